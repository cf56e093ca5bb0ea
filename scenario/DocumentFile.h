#pragma once

#include "physics/RowScenario.h"
#include "physics/SoilLayer.h"
#include "physics/WettingCase.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <initializer_list>
#include <map>
#include <utility>
#include <vector>

// The SQLite file of a scenario document: tables of keys and values, the layers of the soil
// profile, the rows of the hours (and of an emitter row's extents) and the fields as blobs. A
// created file is written under a temporary name and takes its own only at commit; one dropped
// before that is removed. Failures of the file throw DocumentError naming it; missing or malformed
// values throw std::invalid_argument saying what is wrong (the document names the file).
class DocumentFile {
public:
    // The values of one key-value table.
    class Values {
    public:
        QString text(const QString& key) const;
        double number(const QString& key) const; // finite
        std::map<QString, QVariant> entries;
    };

    static DocumentFile create(const QString& path);
    static DocumentFile open(const QString& path);
    DocumentFile(DocumentFile&& other) noexcept;
    DocumentFile(const DocumentFile&) = delete;
    DocumentFile& operator=(const DocumentFile&) = delete;
    DocumentFile& operator=(DocumentFile&&) = delete;
    ~DocumentFile();

    void setValues(const QString& table,
                   std::initializer_list<std::pair<QString, QVariant>> values);
    void addLayer(const SoilLayer& layer);
    void addHour(const HourResult& hour);
    void addRowHour(const RowHour& hour);
    void addField(int hour, const QByteArray& blob);
    void commit();

    Values values(const QString& table) const;
    std::vector<SoilLayer> layers() const;
    std::vector<HourResult> hours() const;
    std::vector<RowHour> rowHours() const;
    std::vector<std::pair<int, QByteArray>> fields() const;

private:
    DocumentFile(QString path, QString workPath, bool writing);
    [[noreturn]] void fail(const QString& why) const;
    void exec(const QString& sql) const;
    void close();

    QString target;     // the document's path
    QString working;    // the file open now: the temporary one while writing
    QString connection; // the Qt SQL connection's name; empty once closed
    bool writing;
};
