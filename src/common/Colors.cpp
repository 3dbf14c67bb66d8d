// Lexiparc — GPL-3.0-or-later.
#include "common/Colors.h"

QColor colorFromNumber(qint32 bgr)
{
    const quint32 u = quint32(bgr);
    // Red sits in the low byte and the top byte is dropped: 0x0000C0 gives red 192, green 0, blue
    // 0.
    return QColor(int(u & 0xFF), int((u >> 8) & 0xFF), int((u >> 16) & 0xFF));
}

qint32 numberFromColor(const QColor& color)
{
    return qint32(quint32(color.red()) | (quint32(color.green()) << 8) | (quint32(color.blue()) << 16));
}
