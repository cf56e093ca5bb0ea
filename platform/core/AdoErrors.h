#pragma once

// Error numbers the data-access layer raises besides the database engine's own result codes.
namespace AdoErrors {
constexpr int TypeMismatch = 13;             // a value that is not a number where one is needed
constexpr int Overflow = 6;                  // a number outside the range of its target type
constexpr int InvalidUseOfNull = 94;         // a null value where a number or text is needed
constexpr int BadArguments = 3001;           // a malformed filter or connection text
constexpr int NoCurrentRecord = 3021;        // BOF or EOF is true: there is no current row
constexpr int SyntaxErrorInDate = 3075;      // a date literal in SQL that names no date
constexpr int ItemNotFound = 3265;           // no column of that name or position
constexpr int ObjectClosed = 3704;           // the record set or connection is closed
constexpr int ProviderNotFound = 3706;       // a provider other than the Jet provider
constexpr int CannotHoldValue = -2147217887; // a value a dataset column cannot hold
} // namespace AdoErrors
