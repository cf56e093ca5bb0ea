#pragma once

#include <QByteArray>
#include <QFile>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>

// The page sizes (in points) of a PDF file written by Qt's PDF writer, in page order.
inline QList<QSizeF> pdfPageSizes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromLatin1(file.readAll());
    QList<QSizeF> sizes;
    static const QRegularExpression page(
        R"(/Type /Page\b[^>]*?/MediaBox \[0 0 ([\d.]+) ([\d.]+)\])",
        QRegularExpression::DotMatchesEverythingOption);
    for (auto match = page.globalMatch(text); match.hasNext();) {
        const auto m = match.next();
        sizes.append(QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()));
    }
    return sizes;
}
