#include "SoftShadowPainter.h"

#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace kirun::design {

namespace {

// Widths of three box blurs whose sum of passes approximates a Gaussian of
// deviation `sigma`.
std::array<int, 3> boxWidths(qreal sigma)
{
    const qreal ideal = std::sqrt(12 * sigma * sigma / 3 + 1);
    int lower = int(std::floor(ideal));
    if (lower % 2 == 0)
        --lower;
    const int upper = lower + 2;
    const qreal m = std::round((12 * sigma * sigma - 3 * lower * lower - 12 * lower - 9) / (-4 * lower - 4));
    std::array<int, 3> widths {};
    for (int i = 0; i < 3; ++i)
        widths[std::size_t(i)] = std::max(1, i < m ? lower : upper);
    return widths;
}

// Division by a box's width as a multiplication: exact for every sum a box
// of up to 255 pixels of 255 can hold.
struct Divider
{
    explicit Divider(int divisor)
        : half(divisor / 2)
        , factor((std::uint64_t(1) << 32) / std::uint64_t(divisor) + 1)
    { }
    uchar operator()(int sum) const { return uchar((std::uint64_t(sum + half) * factor) >> 32); }
    int half;
    std::uint64_t factor;
};

// One box blur along each row, in place. `line` holds a row with `radius`
// zeros on either side, so the running sum needs no bounds checks.
void boxBlurRows(QImage& mask, int radius, std::vector<int>& line)
{
    const int width = mask.width();
    const Divider divide(2 * radius + 1);
    const int paddedWidth = width + 2 * radius + 1;
    line.assign(std::size_t(paddedWidth), 0);
    for (int y = 0; y < mask.height(); ++y) {
        uchar* row = mask.scanLine(y);
        int* padded = line.data() + radius;
        std::copy(row, row + width, padded);
        int sum = 0;
        for (int i = -radius; i <= radius; ++i)
            sum += padded[i];
        for (int x = 0; x < width; ++x) {
            row[x] = divide(sum);
            sum += padded[x + radius + 1] - padded[x - radius];
        }
    }
}

// One box blur down each column, in place, a row at a time: `sums` holds
// each column's running sum and `rows` the unblurred rows still needed.
void boxBlurColumns(QImage& mask, int radius, std::vector<int>& sums, std::vector<uchar>& rows)
{
    const int width = mask.width();
    const int height = mask.height();
    const Divider divide(2 * radius + 1);
    const std::size_t stride = std::size_t(width);
    // Rows from -radius to height + radius, zero outside the image.
    rows.assign(stride * std::size_t(height + 2 * radius + 1), 0);
    for (int y = 0; y < height; ++y)
        std::copy(mask.constScanLine(y), mask.constScanLine(y) + width, rows.data() + stride * std::size_t(y + radius));
    const auto rowAt = [&](int y) { return rows.data() + stride * std::size_t(y + radius); };
    sums.assign(stride, 0);
    for (int y = -radius; y <= radius; ++y) {
        const uchar* row = rowAt(y);
        for (int x = 0; x < width; ++x)
            sums[std::size_t(x)] += row[x];
    }
    for (int y = 0; y < height; ++y) {
        uchar* out = mask.scanLine(y);
        const uchar* entering = rowAt(y + radius + 1);
        const uchar* leaving = rowAt(y - radius);
        for (int x = 0; x < width; ++x) {
            out[x] = divide(sums[std::size_t(x)]);
            sums[std::size_t(x)] += entering[x] - leaving[x];
        }
    }
}

void blurAlpha(QImage& mask, qreal sigma)
{
    if (sigma <= 0)
        return;
    std::vector<int> line;
    std::vector<uchar> rows;
    for (const int width : boxWidths(sigma)) {
        const int radius = (width - 1) / 2;
        if (radius == 0)
            continue;
        boxBlurRows(mask, radius, line);
        boxBlurColumns(mask, radius, line, rows);
    }
}

// How far the blur reaches, in pixels: the sum of its boxes' radii.
int blurReach(qreal sigma)
{
    if (sigma <= 0)
        return 0;
    int reach = 0;
    for (const int width : boxWidths(sigma))
        reach += (width - 1) / 2;
    return reach;
}

// One axis of the parts: the canvas' `size` pixels along it, the shape from
// `start` to `end`. Pixels from `first` to `last` (inclusive) are alike: the
// blur around each sees only full rows (or columns) of the shape, away from
// its rounded corners, its antialiased edges and the canvas' ends. All of
// them but the first are left out of the small image and drawn by repeating
// it.
struct AxisParts
{
    int size = 0; // of the canvas
    int first = 0; // the one kept pixel of the uniform run
    int removed = 0; // pixels of the run left out
};

AxisParts axisParts(int size, qreal start, qreal end, qreal cornerRadius, int reach)
{
    const int first = int(std::ceil(start + cornerRadius)) + 1 + reach;
    const int last = int(std::floor(end - cornerRadius)) - 2 - reach;
    if (first < 0 || last >= size || last - first < 1)
        return { size, 0, 0 };
    return { size, first, last - first };
}

// Source and target spans along one axis: before the uniform pixel, the
// pixel repeated over the run, after it.
struct Span
{
    int source = 0;
    int sourceLength = 0;
    int target = 0;
    int targetLength = 0;
};

std::array<Span, 3> spans(const AxisParts& axis)
{
    if (axis.removed == 0)
        return { Span { 0, axis.size, 0, axis.size }, Span {}, Span {} };
    const int small = axis.size - axis.removed;
    return { Span { 0, axis.first, 0, axis.first }, Span { axis.first, 1, axis.first, axis.removed + 1 },
        Span { axis.first + 1, small - axis.first - 1, axis.first + axis.removed + 1, small - axis.first - 1 } };
}

// The parts last made, shared between painters: the welcome screen's people
// and the cards of a list cast the same shadow at the same size.
struct MadeParts
{
    QSize canvas;
    QRectF shape;
    qreal cornerRadius = 0;
    qreal sigma = 0;
    QRgb color = 0;
    SoftShadowParts parts;
};

SoftShadowParts sharedParts(QSize canvas, const QRectF& shape, qreal cornerRadius, qreal sigma, const QColor& color)
{
    static std::vector<MadeParts> made; // the most recent last; painting is on the GUI thread
    constexpr std::size_t kept = 24;
    const QRgb rgba = color.rgba();
    const auto found = std::ranges::find_if(made, [&](const MadeParts& entry) {
        return entry.canvas == canvas && entry.shape == shape && entry.cornerRadius == cornerRadius
            && entry.sigma == sigma && entry.color == rgba;
    });
    if (found != made.end()) {
        std::rotate(found, found + 1, made.end());
        return made.back().parts;
    }
    if (made.size() == kept)
        made.erase(made.begin());
    made.push_back(
        { canvas, shape, cornerRadius, sigma, rgba, softShadowParts(canvas, shape, cornerRadius, sigma, color) });
    return made.back().parts;
}

} // namespace

QImage softShadowImage(QSize canvas, const QRectF& shape, qreal cornerRadius, qreal sigma, const QColor& color)
{
    if (canvas.isEmpty() || shape.isEmpty())
        return {};
    QImage mask(canvas, QImage::Format_Alpha8);
    mask.fill(0);
    {
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        const qreal r = std::min({ cornerRadius, shape.width() / 2, shape.height() / 2 });
        painter.drawRoundedRect(shape, r, r);
    }
    blurAlpha(mask, sigma);

    QImage shadow(canvas, QImage::Format_ARGB32_Premultiplied);
    shadow.fill(color);
    QPainter painter(&shadow);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawImage(0, 0, mask);
    return shadow;
}

SoftShadowParts softShadowParts(QSize canvas, const QRectF& shape, qreal cornerRadius, qreal sigma, const QColor& color)
{
    SoftShadowParts parts;
    parts.canvas = canvas;
    if (canvas.isEmpty() || shape.isEmpty())
        return parts;
    const qreal r = std::min({ cornerRadius, shape.width() / 2, shape.height() / 2 });
    const int reach = blurReach(sigma);
    const AxisParts across = axisParts(canvas.width(), shape.left(), shape.right(), r, reach);
    const AxisParts down = axisParts(canvas.height(), shape.top(), shape.bottom(), r, reach);
    parts.middle = QPoint(across.first, down.first);
    parts.removed = QSize(across.removed, down.removed);
    parts.image = softShadowImage(
        canvas - parts.removed, shape.adjusted(0, 0, -across.removed, -down.removed), cornerRadius, sigma, color);
    return parts;
}

void drawSoftShadow(QPainter& painter, const SoftShadowParts& parts)
{
    if (parts.image.isNull())
        return;
    const auto columns = spans({ parts.canvas.width(), parts.middle.x(), parts.removed.width() });
    const auto rows = spans({ parts.canvas.height(), parts.middle.y(), parts.removed.height() });
    // Repeating one pixel needs no smoothing, and smoothing would blend in
    // the pixels beside it.
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    for (const Span& row : rows) {
        for (const Span& column : columns) {
            if (row.sourceLength <= 0 || column.sourceLength <= 0)
                continue;
            painter.drawImage(QRect(column.target, row.target, column.targetLength, row.targetLength), parts.image,
                QRect(column.source, row.source, column.sourceLength, row.sourceLength));
        }
    }
    painter.restore();
}

SoftShadowPainter::SoftShadowPainter(QQuickItem* parent)
    : PaintedImageItem(parent)
{ }

void SoftShadowPainter::setShape(const QRectF& shape)
{
    if (shape == m_shape)
        return;
    m_shape = shape;
    changed();
    Q_EMIT lookChanged();
}

void SoftShadowPainter::setCornerRadius(qreal radius)
{
    if (qFuzzyCompare(radius, m_cornerRadius))
        return;
    m_cornerRadius = radius;
    changed();
    Q_EMIT lookChanged();
}

void SoftShadowPainter::setSigma(qreal sigma)
{
    if (qFuzzyCompare(sigma, m_sigma))
        return;
    m_sigma = sigma;
    changed();
    Q_EMIT lookChanged();
}

void SoftShadowPainter::setColor(const QColor& color)
{
    if (color == m_color)
        return;
    m_color = color;
    changed();
    Q_EMIT lookChanged();
}

void SoftShadowPainter::changed()
{
    m_parts = {};
    update();
}

void SoftShadowPainter::paint(QPainter* painter)
{
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const QSize pixels = (size() * ratio).toSize();
    // A new size is made anew; a new look has dropped the parts.
    if (m_parts.image.isNull() || m_parts.canvas != pixels) {
        const QRectF shape(m_shape.topLeft() * ratio, m_shape.size() * ratio);
        m_parts = sharedParts(pixels, shape, m_cornerRadius * ratio, m_sigma * ratio, m_color);
    }
    painter->save();
    painter->scale(1 / ratio, 1 / ratio);
    drawSoftShadow(*painter, m_parts);
    painter->restore();
}

} // namespace kirun::design

#include "moc_SoftShadowPainter.cpp"
