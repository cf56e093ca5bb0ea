#pragma once

#include <QString>
#include <QTemporaryDir>

// A program folder of a benchmark's own: a settings file with the default graph settings, the
// coloured background on or off, and a copy of a simulation database as trickle.mdb when one is
// given. Becomes the program folder when made.
class BenchFolder {
public:
    explicit BenchFolder(bool colouredBackground, const QString& database = QString());

    // "" when the folder is ready, else what went wrong.
    QString error() const { return m_error; }
    QString path() const { return m_dir.path(); }

    // The database the build puts into the program folder.
    static QString bundledDatabase();
    // A copy of the program folder the build makes, for the whole run; "" when it failed.
    static QString programFolderCopy();

private:
    QTemporaryDir m_dir;
    QString m_error;
};
