#pragma once

#include <QString>
#include <QtGlobal>

// The data-type codes of the data-access layer's fields.
namespace AdoType {
constexpr int Empty = 0;
constexpr int SmallInt = 2;
constexpr int Integer = 3;
constexpr int Single = 4;
constexpr int Double = 5;
constexpr int Currency = 6;
constexpr int Date = 7;
constexpr int Boolean = 11;
constexpr int Variant = 12;
constexpr int UnsignedTinyInt = 17;
constexpr int BigInt = 20;
constexpr int VarWChar = 202;
constexpr int LongVarWChar = 203;
constexpr int LongVarBinary = 205;
} // namespace AdoType

struct AdoColumnType {
    int Type = AdoType::Variant;
    qint32 DefinedSize = 16;
};

// The type code and defined size for a column's declared type ("TEXT(50)", "CURRENCY",
// "INTEGER"...), as the database engine reports it; Variant for an expression column.
AdoColumnType columnTypeFromDeclaration(const QString& declaredType);

// True for the codes of numeric and Boolean columns, which hold numbers only.
bool isNumericType(int type);
