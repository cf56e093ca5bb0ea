#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVector>
#include <memory>

class QWidget;
class clsDataLayer;
class clsUserConLayer;

// The query layer of one window: builds the SQL text of each request, loads its rows as a
// named dataset into the window's own store and hands them to the binding layer, which puts
// them into the window's controls or graph. Each operation returns "" or the first status
// text a step returned; database failures raise a NumberedError.
class clsBusinessLayer : public QObject {
    Q_OBJECT
public:
    static constexpr const char* SoilSql = "Select * from SoilTypeData Order by SoilTypeNo";
    static constexpr const char* FlowSql = "Select * from FlowRateData Order by FlowRateNo";
    static constexpr const char* TimeSql = "Select * from TimeData Order by ID";
    static constexpr const char* SoilListSql =
        "Select Name,Texture,[Clay (%)],[Soil Classification] from SoilTypeData Order by "
        "SoilTypeNo";

    explicit clsBusinessLayer(QObject* parent = nullptr);
    ~clsBusinessLayer() override;

    [[nodiscard]] QString ShowComboSoil(QWidget* window);
    [[nodiscard]] QString ShowComboFlow(QWidget* window);
    [[nodiscard]] QString ShowComboTime(QWidget* window);
    [[nodiscard]] QString ShowGraph(QWidget* window);
    [[nodiscard]] QString ShowSoilLV(QWidget* window);
    // Every time step of the window's case, indexed [column][row]; rows is left untouched when
    // the status is not "".
    [[nodiscard]] QString ReturnDataForPrint(QWidget* window, QVector<QVector<QVariant>>& rows);

    // When the soils change (the user's own soils): "Soil" loaded afresh without touching the
    // window's label, and the window's soil list view emptied and filled afresh.
    [[nodiscard]] QString ReloadSoils();
    [[nodiscard]] QString RefreshSoilLV(QWidget* window);
    // Between a soil's number (SoilTypeNo, the soil label's tag) and its position in "Soil"
    // counted from 1 (the soil list's row): the same for the bundled soils, whose numbers run
    // 1, 2, 3...; 0 when "Soil" has no such soil.
    qint64 SoilNumberAt(int position);
    int SoilPosition(qint64 number);
    // The name of the soil of that number in "Soil"; "" when it has none.
    QString SoilName(qint64 number);

    // The data table for the window's emitter placement and water content, in brackets.
    static QString SimulationTable(const QWidget* window);
    // The rows of the window's case up to its maximum time, and all of them.
    static QString SimulationSql(const QWidget* window);
    static QString ExportSql(const QWidget* window);

    // The window's datasets.
    clsDataLayer& DataLayer();

private:
    clsUserConLayer& UserConLayer();
    // Loads a choice list's dataset and fills the window's bound list controls from it.
    [[nodiscard]] QString showList(QWidget* window, const QString& name, const QString& sql);

    std::unique_ptr<clsDataLayer> m_dataLayer;
    std::unique_ptr<clsUserConLayer> m_userConLayer;
};
