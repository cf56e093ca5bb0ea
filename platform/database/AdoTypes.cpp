/*
 * Turns the type text of a column declaration into a data-access type code and a defined size. The
 * first word is looked up in a fixed table; a spelling the table lacks falls back to substring
 * rules over the whole declaration, and text that matches neither keeps the Variant default. The
 * table and the pattern are built on first use and shared by later calls.
 */
#include "platform/database/AdoTypes.h"

#include <QHash>
#include <QRegularExpression>

namespace {
const qint32 MemoSize = 536870910;

// Declared type names, Jet's and SQLite's usual spellings, by their first word.
const QHash<QString, AdoColumnType>& namedTypes() {
    // Keys must be upper case: the lookup converts the declared word to upper case, and QHash
    // compares keys exactly.
    static const QHash<QString, AdoColumnType> types{
        {"TEXT", {AdoType::VarWChar, 255}},
        {"VARCHAR", {AdoType::VarWChar, 255}},
        {"CHAR", {AdoType::VarWChar, 255}},
        {"NVARCHAR", {AdoType::VarWChar, 255}},
        {"STRING", {AdoType::VarWChar, 255}},
        {"MEMO", {AdoType::LongVarWChar, MemoSize}},
        {"LONGTEXT", {AdoType::LongVarWChar, MemoSize}},
        {"CLOB", {AdoType::LongVarWChar, MemoSize}},
        {"CURRENCY", {AdoType::Currency, 8}},
        {"MONEY", {AdoType::Currency, 8}},
        {"DATETIME", {AdoType::Date, 8}},
        {"DATE", {AdoType::Date, 8}},
        {"TIMESTAMP", {AdoType::Date, 8}},
        {"BIT", {AdoType::Boolean, 2}},
        {"BOOLEAN", {AdoType::Boolean, 2}},
        {"YESNO", {AdoType::Boolean, 2}},
        {"BYTE", {AdoType::UnsignedTinyInt, 1}},
        {"TINYINT", {AdoType::UnsignedTinyInt, 1}},
        {"SMALLINT", {AdoType::SmallInt, 2}},
        {"SHORT", {AdoType::SmallInt, 2}},
        {"INTEGER", {AdoType::Integer, 4}},
        {"INT", {AdoType::Integer, 4}},
        {"LONG", {AdoType::Integer, 4}},
        {"COUNTER", {AdoType::Integer, 4}},
        {"AUTOINCREMENT", {AdoType::Integer, 4}},
        {"BIGINT", {AdoType::BigInt, 8}},
        {"SINGLE", {AdoType::Single, 4}},
        {"FLOAT4", {AdoType::Single, 4}},
        {"REAL", {AdoType::Double, 8}},
        {"DOUBLE", {AdoType::Double, 8}},
        {"FLOAT", {AdoType::Double, 8}},
        {"NUMERIC", {AdoType::Double, 8}},
        {"DECIMAL", {AdoType::Double, 8}},
        {"BLOB", {AdoType::LongVarBinary, MemoSize}},
        {"LONGBINARY", {AdoType::LongVarBinary, MemoSize}},
    };
    return types;
}

// The engine's own affinity rules for any other spelling.
AdoColumnType byAffinity(const QString& name) {
    // The order decides when several fragments occur: "FLOATING POINT" holds INT as well as FLOA
    // and becomes Integer, not Double.
    if (name.contains(QLatin1String("INT")))
        return {AdoType::Integer, 4};
    if (name.contains(QLatin1String("CHAR")) || name.contains(QLatin1String("TEXT")))
        return {AdoType::VarWChar, 255};
    if (name.contains(QLatin1String("REAL")) || name.contains(QLatin1String("FLOA")) ||
        name.contains(QLatin1String("DOUB")))
        return {AdoType::Double, 8};
    return {};
}
} // namespace

AdoColumnType columnTypeFromDeclaration(const QString& declaredType) {
    // Group 1 is the first word, group 2 the digits that open the parentheses: "VARCHAR(50)" gives
    // VARCHAR and 50, "NUMERIC(10,2)" gives NUMERIC and 10. Without parentheses the text still
    // matches, with group 2 empty.
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*([A-Za-z0-9_]+)[^(]*(?:\\(\\s*(\\d+))?"));
    const QRegularExpressionMatch match = pattern.match(declaredType);
    if (!match.hasMatch())
        return {};
    const QString name = match.captured(1).toUpper();
    AdoColumnType type = namedTypes().value(name, byAffinity(declaredType.toUpper()));
    // A declared length replaces the size of VarWChar alone, so "NUMERIC(10,2)" stays at 8 and a
    // plain "TEXT" at 255.
    if (type.Type == AdoType::VarWChar && !match.captured(2).isEmpty())
        type.DefinedSize = match.captured(2).toInt();
    return type;
}

bool isNumericType(int type) {
    switch (type) {
    case AdoType::SmallInt:
    case AdoType::Integer:
    case AdoType::Single:
    case AdoType::Double:
    case AdoType::Currency:
    case AdoType::Boolean:
    case AdoType::UnsignedTinyInt:
    case AdoType::BigInt:
        return true;
    default:
        return false;
    }
}
