#pragma once

#include <QString>
#include <QTemporaryDir>

// A copy of a simulation database with every data table a hundred times as long: the original
// rows stay as they are and 99 copies follow under soil numbers no soil list holds, so that
// every query of the program returns what it returns on the original. Same tables, columns and
// indexes.
class ScaledDatabase {
public:
    static constexpr int Factor = 100;

    explicit ScaledDatabase(const QString& original);
    // The lengthened copy of the bundled database, made on first use for the whole run.
    static const ScaledDatabase& ofBundled();

    // "" when the copy is ready, else what went wrong.
    QString error() const { return m_error; }
    QString path() const;

private:
    QTemporaryDir m_dir;
    QString m_error;
};
