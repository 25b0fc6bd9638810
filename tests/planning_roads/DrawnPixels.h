#pragma once

// How much of a picture an item really draws: an indicator that is visible
// and sized may still paint nothing.
#include <QColor>
#include <QImage>
#include <QRectF>

#include <algorithm>
#include <cstdlib>

namespace kirun::test {

// The pixels inside `area` (window coordinates) that differ from `ground`
// by more than `tolerance` in a colour channel.
inline int drawnPixels(const QImage& picture, const QRectF& area, const QColor& ground, int tolerance = 40)
{
    const QRect box = area.toAlignedRect().intersected(picture.rect());
    int drawn = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            const QColor seen = picture.pixelColor(x, y);
            drawn += std::max({ std::abs(seen.red() - ground.red()), std::abs(seen.green() - ground.green()),
                         std::abs(seen.blue() - ground.blue()) })
                > tolerance;
        }
    }
    return drawn;
}

} // namespace kirun::test
