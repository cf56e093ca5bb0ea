/*
 * Reads the input front to back through one position, so the order of the calls decides which
 * bytes each gets.
 */
#include "fuzz/FuzzInput.h"

quint8 FuzzInput::takeByte() {
    if (m_position >= m_data.size())
        return 0;
    return static_cast<quint8>(m_data[m_position++]);
}

QByteArray FuzzInput::takePiece() {
    if (m_position >= m_data.size())
        return QByteArray();
    qsizetype end = m_data.indexOf('\0', m_position);
    if (end < 0)
        end = m_data.size();
    const QByteArray piece = m_data.mid(m_position, end - m_position);
    // Steps over the NUL; after a last piece without one this lies past the end, hence the >=
    // tests.
    m_position = end + 1;
    return piece;
}
