#pragma once

#include <QByteArray>
#include <QString>

// Splits one fuzz input into its pieces: single bytes for choices, and runs of bytes ended
// by a NUL (or by the end of the input) for texts. An exhausted input gives zeros and
// empty pieces, so that every input, however short, drives the code the same way.
class FuzzInput {
public:
    explicit FuzzInput(const QByteArray& data) : m_data(data) {}

    quint8 takeByte();
    QByteArray takePiece();
    QString takeLatin1() { return QString::fromLatin1(takePiece()); }
    QString takeUtf8() { return QString::fromUtf8(takePiece()); }

private:
    QByteArray m_data;
    qsizetype m_position = 0;
};
