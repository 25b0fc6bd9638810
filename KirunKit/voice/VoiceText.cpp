/*
 * Pure text and number helpers for showing voice messages.
 */
#include "KirunKit/voice/VoiceText.h"

#include <cmath>

namespace kirun {

QString voiceDurationText(double seconds)
{
    // NaN and infinity also count as 0; 75.9 becomes 75 and reads "1:15".
    const qint64 whole = seconds > 0 && std::isfinite(seconds) ? qint64(std::trunc(seconds)) : 0;
    return QStringLiteral("%1:%2").arg(whole / 60).arg(whole % 60, 2, 10, QLatin1Char('0'));
}

QList<int> voiceWaveHeights(const QString& seed, int count)
{
    quint32 h = 7;
    for (char32_t scalar : seed.toUcs4())
        h = h * 31u + quint32(scalar);
    QList<int> heights;
    heights.reserve(count);
    for (int i = 0; i < count; ++i) {
        // Unsigned overflow wraps, as intended; the height uses the upper bits because the low
        // ones repeat quickly.
        h = h * 1103515245u + 12345u;
        heights.append(int((h >> 16) % 17u) + 6);
    }
    return heights;
}

} // namespace kirun
