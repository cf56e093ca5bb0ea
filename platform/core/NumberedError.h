#pragma once

#include <QString>
#include <exception>
#include <string>

// A numbered error with a description: the program's own usage errors and the failures of
// the platform layers (database, files). Raised, never returned as a status text; the
// handler of the event that started the work catches it and tells the user.
class NumberedError : public std::exception {
public:
    NumberedError(int number, QString description)
        : m_number(number), m_description(std::move(description)),
          m_what(m_description.toStdString()) {}

    int number() const noexcept { return m_number; }
    const QString& description() const noexcept { return m_description; }
    const char* what() const noexcept override { return m_what.c_str(); }

private:
    int m_number;
    QString m_description;
    std::string m_what;
};

// The numbers the program's errors carry, each named once. The database engine's failures
// carry the engine's own result codes instead (SQLITE_CANTOPEN, SQLITE_NOTADB, ...).
namespace ErrorNumbers {
// Run-time errors of the program's own objects.
constexpr int InvalidArgument = 5;     // a call with an argument it cannot take
constexpr int Overflow = 6;            // a number outside the range of its target type
constexpr int SubscriptOutOfRange = 9; // an index past the end of a list
constexpr int TypeMismatch = 13;       // a value that is not a number where one is needed
constexpr int InvalidUseOfNull = 94;   // a null value where a number or text is needed
constexpr int SetNotPermitted = 387;   // a property set while the control is not running
constexpr int ObjectRequired = 424;    // a control the window does not have
constexpr int DuplicateKey = 457;      // a key the collection already holds
constexpr int KeyNotUnique = 35602;    // a list view key that is already in use
// Failures of the data-access layer.
constexpr int BadArguments = 3001;           // a malformed filter or connection text
constexpr int NoCurrentRecord = 3021;        // BOF or EOF is true: there is no current row
constexpr int SyntaxErrorInDate = 3075;      // a date literal in SQL that names no date
constexpr int ItemNotFound = 3265;           // no column of that name or position
constexpr int ObjectClosed = 3704;           // the record set or connection is closed
constexpr int ProviderNotFound = 3706;       // a provider other than the Jet provider
constexpr int CannotHoldValue = -2147217887; // a value a dataset column cannot hold
// The number in the status line of a dataset move that failed (never raised).
constexpr int MoveFailed = -46;
} // namespace ErrorNumbers
