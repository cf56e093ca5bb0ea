#pragma once

#include <QDialog>
#include <QList>
#include <memory>

class PrintDocument;
class PreviewPageArea;
class QLabel;
class QPushButton;

// The print preview: the pages of the open simulation windows' graphs, one at a time, with
// page navigation and printing. Built anew for every preview command, shown modally.
class frmPrintPreview : public QDialog {
    Q_OBJECT
public:
    explicit frmPrintPreview(const QList<QWidget*>& windows, QWidget* parent = nullptr);
    ~frmPrintPreview() override;

    qint16 pageOnShow() const;

private:
    void buildControls();
    void Form_Load();
    void cmdPrev_Click();
    void cmdNext_Click();
    void cmdPrint_Click();
    void showPage();

    QList<QWidget*> m_windows;
    std::unique_ptr<PrintDocument> myPrintpp; // prints
    std::unique_ptr<PrintDocument> mypp;      // builds the preview pages
    qint16 m_page = 1;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdNext = nullptr;
    QPushButton* cmdPrev = nullptr;
    QPushButton* cmdOK = nullptr;
    PreviewPageArea* imgPrintPreview = nullptr;
    QLabel* lblPrintPreview = nullptr;
};
