#include "validation/basFormatMask.h"

#include "platform/core/NumberText.h"
#include "validation/basDateText.h"

#include <QDate>
#include <QRegularExpression>
#include <QTime>
#include <cmath>
#include <optional>

namespace {

struct DecimalText {
    bool negative = false;
    QString whole;    // digits before the point, may be empty
    QString fraction; // digits after the point, may be empty
};

struct NumberMask {
    QString prefix, suffix;
    int minWhole = 0, minFraction = 0, maxFraction = 0;
    bool grouping = false, percent = false;
};

std::optional<DecimalText> readDecimal(const QString& text) {
    static const QRegularExpression plain(QStringLiteral("^([+-]?)(\\d*)(?:\\.(\\d*))?$"));
    QString trimmed = text.trimmed();
    const auto number = parseNumber(trimmed);
    if (!number || !std::isfinite(*number))
        return std::nullopt;
    auto match = plain.match(trimmed);
    if (!match.hasMatch()) // exponent forms: spell the number out
        match = plain.match(QString::number(*number, 'f', 12));
    return DecimalText{match.captured(1) == QLatin1String("-"), match.captured(2),
                       match.captured(3)};
}

NumberMask readNumberMask(const QString& mask) {
    static const QRegularExpression pattern(QStringLiteral("[0#.][0#.,]*"));
    const auto match = pattern.match(mask);
    NumberMask result;
    result.prefix = mask.left(match.capturedStart());
    result.suffix = mask.mid(match.capturedEnd());
    const QString body = match.captured();
    const qsizetype point = body.indexOf(QLatin1Char('.'));
    const QString whole = point < 0 ? body : body.left(point);
    const QString fraction = point < 0 ? QString() : body.mid(point + 1);
    result.minWhole = int(whole.count(QLatin1Char('0')));
    result.grouping = whole.contains(QLatin1Char(','));
    result.minFraction = int(fraction.count(QLatin1Char('0')));
    result.maxFraction = result.minFraction + int(fraction.count(QLatin1Char('#')));
    result.percent = mask.contains(QLatin1Char('%'));
    return result;
}

// Adds one unit in the last place of a digit string ("199" -> "200", "99" -> "100").
QString incremented(QString digits) {
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        if (digits[i] != QLatin1Char('9')) {
            digits[i] = QChar(digits[i].unicode() + 1);
            return digits;
        }
        digits[i] = QLatin1Char('0');
    }
    return QLatin1Char('1') + digits;
}

void shiftForPercent(DecimalText& number) {
    const QString fraction = number.fraction.leftJustified(2, QLatin1Char('0'));
    number.whole += fraction.left(2);
    number.fraction = fraction.mid(2);
}

void roundTo(DecimalText& number, int places) {
    if (number.fraction.size() <= places)
        return;
    const bool up = number.fraction[places] >= QLatin1Char('5');
    QString digits = number.whole + number.fraction.left(places);
    if (up)
        digits = incremented(digits);
    number.whole = digits.left(digits.size() - places);
    number.fraction = digits.right(places);
}

QString grouped(const QString& whole) {
    QString result = whole;
    for (qsizetype i = result.size() - 3; i > 0; i -= 3)
        result.insert(i, QLatin1Char(','));
    return result;
}

QString formatNumber(const QString& text, const QString& mask) {
    auto number = readDecimal(text);
    if (!number)
        return text;
    const NumberMask form = readNumberMask(mask);
    if (form.percent)
        shiftForPercent(*number);
    roundTo(*number, form.maxFraction);
    while (number->fraction.size() > form.minFraction && number->fraction.endsWith('0'))
        number->fraction.chop(1);
    number->fraction = number->fraction.leftJustified(form.minFraction, QLatin1Char('0'));
    while (number->whole.startsWith(QLatin1Char('0')))
        number->whole.remove(0, 1);
    QString whole = number->whole.rightJustified(form.minWhole, QLatin1Char('0'));
    if (form.grouping)
        whole = grouped(whole);
    const bool isZero = !(number->whole + number->fraction).contains(QRegularExpression("[1-9]"));
    QString result = (number->negative && !isZero) ? QStringLiteral("-") : QString();
    result += form.prefix + whole;
    if (!number->fraction.isEmpty())
        result += QLatin1Char('.') + number->fraction;
    return result + form.suffix;
}

// One date or time token ("dd", "yyyy", "n"...) for a value; nothing when the value lacks it.
std::optional<QString> dateToken(QChar letter, qsizetype length, const QVariant& value) {
    const QDate date = value.toDate();
    const QTime time = value.toTime();
    auto padded = [length](int n) {
        return QString::number(n).rightJustified(length > 1 ? 2 : 1, '0');
    };
    switch (letter.toLower().unicode()) {
    case 'd':
        return date.isValid() ? std::optional(padded(date.day())) : std::nullopt;
    case 'm':
        return date.isValid() ? std::optional(padded(date.month())) : std::nullopt;
    case 'y':
        if (!date.isValid())
            return std::nullopt;
        return length > 2 ? QString::number(date.year())
                          : QString::number(date.year() % 100).rightJustified(2, '0');
    case 'h':
        return time.isValid() ? std::optional(padded(time.hour())) : std::nullopt;
    case 'n':
        return time.isValid() ? std::optional(padded(time.minute())) : std::nullopt;
    default: // 's'
        return time.isValid() ? std::optional(padded(time.second())) : std::nullopt;
    }
}

QString formatDate(const QString& text, const QString& mask) {
    static const QRegularExpression tokens(QStringLiteral("d+|m+|y+|h+|n+|s+"),
                                           QRegularExpression::CaseInsensitiveOption);
    const auto value = parseDateText(text);
    if (!value)
        return text;
    QString result;
    qsizetype done = 0;
    for (auto it = tokens.globalMatch(mask); it.hasNext();) {
        const auto match = it.next();
        const auto piece = dateToken(match.captured()[0], match.capturedLength(), *value);
        if (!piece)
            return text;
        result += mask.mid(done, match.capturedStart() - done) + *piece;
        done = match.capturedEnd();
    }
    return result + mask.mid(done);
}

} // namespace

QString formatWithMask(const QString& text, const QString& mask) {
    static const QRegularExpression dateLetters(QStringLiteral("[dmyhns]"),
                                                QRegularExpression::CaseInsensitiveOption);
    if (mask.contains(QLatin1Char('0')) || mask.contains(QLatin1Char('#')))
        return formatNumber(text, mask);
    if (mask.contains(dateLetters))
        return formatDate(text, mask);
    if (mask.contains(QLatin1Char('>')))
        return text.toUpper();
    if (mask.contains(QLatin1Char('<')))
        return text.toLower();
    return text;
}
