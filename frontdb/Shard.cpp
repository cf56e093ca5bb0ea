/*
 * Reads a share such as "2/8", with spaces allowed around either number; at most nine digits keep
 * both within an int.
 */
#include "frontdb/Shard.h"

#include <QRegularExpression>

std::optional<Shard> Shard::parse(const QString& text) {
    static const QRegularExpression form("^\\s*(\\d{1,9})\\s*/\\s*(\\d{1,9})\\s*$");
    const QRegularExpressionMatch match = form.match(text);
    const Shard shard{match.captured(1).toInt(), match.captured(2).toInt()};
    // Without a match both numbers are 0, and an index between 1 and the count rules out a count
    // of 0.
    if (!match.hasMatch() || shard.index < 1 || shard.index > shard.count)
        return std::nullopt;
    return shard;
}
