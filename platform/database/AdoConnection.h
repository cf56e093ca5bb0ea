#pragma once

#include "platform/database/DatabaseFile.h"

#include <QString>

// The database connection: takes a connection text of the form
// "Provider=Microsoft.Jet.OLEDB.4.0;Data Source= <Windows-style path>", opens the file it
// names for reading and closes it again. "Data Source" is the last entry and runs to the end
// of the text, so a folder name may hold semicolons.
class AdoConnection {
public:
    AdoConnection() = default;
    AdoConnection(const AdoConnection&) = delete;
    AdoConnection& operator=(const AdoConnection&) = delete;

    QString ConnectionString() const { return m_connectionString; }
    void setConnectionString(const QString& connectionString);

    // user, password and options are accepted for the caller's sake; no account is checked.
    void Open(const QString& user = {}, const QString& password = {}, int options = -1);
    void Close();
    int State() const; // 1 open, 0 closed

    // The native path of the file the connection text names.
    QString databasePath() const;
    sqlite3* handle() const; // raises a NumberedError when closed

private:
    QString m_connectionString;
    SqliteHandle m_handle;
};
