#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The fuzz targets. Each feeds one input to a reader or checker of the program and checks
// what must hold whatever the input is; it returns "" or a description of what did not
// hold. The fuzzers and the regression test run the same functions.
struct FuzzTarget {
    const char* name;
    QString (*run)(const QByteArray& data);
};

// Private-profile reader and writer: a settings file and one read and write in it.
QString fuzzPrivateProfile(const QByteArray& data);
// Text validators: value conversion, bounds, dates, display masks and the typed text box.
// Needs a QApplication.
QString fuzzValidators(const QByteArray& data);
// Contents and index files of the help.
QString fuzzHelpSitemap(const QByteArray& data);

// Dataset filter and the data layer's value conversions.
QString fuzzDatasetFilter(const QByteArray& data);
// Access database import into SQLite.
QString fuzzAccessImport(const QByteArray& data);
// The same import of a sample database with one of its table-definition pages changed: a
// byte choosing the page, then pairs of bytes, each the place of a byte in its first 256
// and the new value.
QString fuzzAccessTableDefinition(const QByteArray& data);

const QList<FuzzTarget>& fuzzTargets();
// The target of that name; nullptr when there is none.
const FuzzTarget* findFuzzTarget(const QString& name);
