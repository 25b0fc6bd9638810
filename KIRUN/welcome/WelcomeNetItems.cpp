#include "WelcomeNetItems.h"

#include "KirunKit/welcome/WelcomeNetCurves.h"

#include <QDateTime>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QSGOpacityNode>
#include <QSGSimpleTextureNode>
#include <QSGTransformNode>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace kirun::welcome {

namespace {

const QColor ink(51, 51, 51);
const QColor accent(245, 128, 15);

QColor withAlpha(QColor colour, double alpha)
{
    colour.setAlphaF(float(alpha));
    return colour;
}

bool valid(int index, size_t size)
{
    return index >= 0 && size_t(index) < size;
}

// The rings, the dashed round of people and the spokes to the hub.
void drawFixedLines(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(withAlpha(ink, 0.07), 1.5));
    painter.drawEllipse(QRectF(120, 100, 240, 240));
    painter.setPen(QPen(withAlpha(ink, 0.05), 1.5));
    painter.drawEllipse(QRectF(50, 30, 380, 380));

    QPolygonF round;
    for (const auto& person : WelcomeNet::people)
        round << person.centre;
    QPen dashed(withAlpha(ink, 0.18), 1.5, Qt::CustomDashLine, Qt::RoundCap, Qt::MiterJoin);
    // Qt's dash pattern is in line widths; the look is 2 on, 7 off in points.
    dashed.setDashPattern({ 2 / 1.5, 7 / 1.5 });
    dashed.setMiterLimit(10);
    painter.setPen(dashed);
    painter.drawPolygon(round);

    painter.setPen(QPen(withAlpha(ink, 0.14), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    for (const auto& person : WelcomeNet::people)
        painter.drawLine(person.centre, WelcomeNet::hubCentre);
}

QPen talkPen(double opacity)
{
    return QPen(withAlpha(accent, opacity), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void drawTalk(QPainter& painter, const WelcomeNet::Talk& talk, double opacity)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(talkPen(opacity));
    painter.drawPolyline(talk.path.data(), int(talk.path.size()));
}

// The part of the item a drawing covers, in whole points, with room for the
// pens and their antialiasing.
QRect coveredBy(const QRectF& shapes, const QSizeF& itemSize)
{
    return shapes.adjusted(-3, -3, 3, 3).toAlignedRect().intersected(QRect(QPoint(0, 0), itemSize.toSize()));
}

QRectF fixedLinesBounds()
{
    QPolygonF round;
    for (const auto& person : WelcomeNet::people)
        round << person.centre;
    return QRectF(50, 30, 380, 380).united(round.boundingRect()).united(QRectF(WelcomeNet::hubCentre, QSizeF(0, 0)));
}

QRectF talkBounds(const WelcomeNet::Talk& talk)
{
    return QPolygonF(QList<QPointF>(talk.path.begin(), talk.path.end())).boundingRect();
}

// A picture of `rect` (item points) drawn by `draw` in item coordinates, at
// `ratio` pixels a point.
template<typename Draw> QImage drawnPicture(qreal ratio, const QRect& rect, Draw draw)
{
    QImage image((QSizeF(rect.size()) * ratio).toSize().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.scale(qreal(image.width()) / rect.width(), qreal(image.height()) / rect.height());
        painter.translate(-rect.topLeft());
        draw(painter);
    }
    return image;
}

} // namespace

QVariantList WelcomeNetMotion::people() const
{
    QVariantList list;
    for (const auto& person : WelcomeNet::people)
        list.append(QVariantMap { { u"x"_s, person.centre.x() }, { u"y"_s, person.centre.y() },
            { u"portrait"_s, QString::fromLatin1(person.portrait) }, { u"badge"_s, person.badge } });
    return list;
}

QVariantList WelcomeNetMotion::bubbles() const
{
    QVariantList list;
    for (const auto& bubble : WelcomeNet::bubbles)
        list.append(QVariantMap { { u"text"_s, QString::fromUtf16(bubble.text) }, { u"x"_s, bubble.at.x() },
            { u"y"_s, bubble.at.y() }, { u"corner"_s, bubble.corner }, { u"said"_s, bubble.said } });
    return list;
}

QVariantList WelcomeNetMotion::bars() const
{
    QVariantList list;
    for (const auto& bar : WelcomeNet::bars)
        list.append(bar.height);
    return list;
}

double WelcomeNetMotion::clockNow() const
{
    return WelcomeNet::clockAt(QDateTime::currentDateTimeUtc());
}

double WelcomeNetMotion::bubbleOpacity(int index, double clock, bool still) const
{
    if (!valid(index, WelcomeNet::bubbles.size()))
        return 0;
    const auto& bubble = WelcomeNet::bubbles[size_t(index)];
    return still ? WelcomeNet::stillBubbleFade(bubble).opacity : WelcomeNet::bubbleFade(clock - bubble.delay).opacity;
}

double WelcomeNetMotion::bubbleGrow(int index, double clock, bool still) const
{
    if (!valid(index, WelcomeNet::bubbles.size()))
        return 1;
    const auto& bubble = WelcomeNet::bubbles[size_t(index)];
    return still ? 1 : WelcomeNet::bubbleFade(clock - bubble.delay).grow;
}

double WelcomeNetMotion::pulseScale(int index, double clock) const
{
    return valid(index, WelcomeNet::pulseOffsets.size())
        ? WelcomeNet::pulse(clock, WelcomeNet::pulseOffsets[size_t(index)]).scale
        : 1;
}

double WelcomeNetMotion::pulseOpacity(int index, double clock) const
{
    return valid(index, WelcomeNet::pulseOffsets.size())
        ? WelcomeNet::pulse(clock, WelcomeNet::pulseOffsets[size_t(index)]).opacity
        : 0;
}

double WelcomeNetMotion::barScale(int index, double clock, bool still) const
{
    if (!valid(index, WelcomeNet::bars.size()))
        return 0.8;
    const auto& bar = WelcomeNet::bars[size_t(index)];
    return WelcomeNet::barScale(clock, bar.period, bar.phase, still);
}

WelcomeNetLines::WelcomeNetLines(QQuickItem* parent)
    : design::RedrawnItem(parent)
{
    setAntialiasing(true);
    setImplicitSize(WelcomeNet::fieldWidth, WelcomeNet::fieldHeight);
}

std::vector<double> WelcomeNetLines::talkOpacities() const
{
    std::vector<double> opacities;
    opacities.reserve(WelcomeNet::talks.size());
    for (const auto& talk : WelcomeNet::talks)
        opacities.push_back(
            m_still ? WelcomeNet::stillTalkOpacity(talk) : WelcomeNet::talkOpacity(m_clock - talk.start));
    return opacities;
}

void WelcomeNetLines::setClock(double clock)
{
    if (m_clock == clock)
        return;
    m_clock = clock;
    Q_EMIT clockChanged();
    followTalks();
}

void WelcomeNetLines::setStill(bool still)
{
    if (m_still == still)
        return;
    m_still = still;
    Q_EMIT stillChanged();
    followTalks();
}

void WelcomeNetLines::followTalks()
{
    // Most of the loop no talk fades: the pictures then stay as they are.
    // Only the talks' nodes change, so the pictures are not made again.
    if (talkOpacities() != m_shownOpacities)
        QQuickItem::update();
}

void WelcomeNetLines::paint(QPainter* painter) const
{
    drawFixedLines(*painter);
    const std::vector<double> opacities = talkOpacities();
    for (size_t i = 0; i < WelcomeNet::talks.size(); ++i) {
        if (opacities[i] > 0) // an unlit talk is not stroked at all
            drawTalk(*painter, WelcomeNet::talks[i], opacities[i]);
    }
}

QSGNode* WelcomeNetLines::redraw(QSGNode* old, bool stale)
{
    // The root holds the fixed lines' picture, then one opacity node per talk.
    if (old && stale) {
        delete old;
        old = nullptr;
    }
    if (!old) {
        // A transform node, though it moves nothing: the software scene
        // graph finds where a changed node stands from its parent's state,
        // which it keeps for transform, clip and opacity nodes only. Under a
        // plain node a talk that lit or faded was drawn as if the item stood
        // unscaled at the window's corner.
        old = new QSGTransformNode;
        const QSizeF itemSize(qRound(width()), qRound(height()));
        const qreal ratio = window()->effectiveDevicePixelRatio();
        const QRect covered = coveredBy(fixedLinesBounds(), itemSize);
        old->appendChildNode(
            pictureNode(drawnPicture(ratio, covered, [](QPainter& p) { drawFixedLines(p); }), covered, smooth()));
        for (size_t i = 0; i < WelcomeNet::talks.size(); ++i)
            old->appendChildNode(new QSGOpacityNode);
        m_shownOpacities.assign(WelcomeNet::talks.size(), 0);
    }
    showTalks(old);
    return old;
}

void WelcomeNetLines::showTalks(QSGNode* root)
{
    const std::vector<double> opacities = talkOpacities();
    const QSizeF itemSize(qRound(width()), qRound(height()));
    const qreal ratio = window()->effectiveDevicePixelRatio();
    QSGNode* child = root->firstChild()->nextSibling();
    for (size_t i = 0; i < WelcomeNet::talks.size() && child; ++i, child = child->nextSibling()) {
        auto* fade = static_cast<QSGOpacityNode*>(child);
        const auto& talk = WelcomeNet::talks[i];
        if (opacities[i] <= 0) {
            // Out: its picture goes until the talk lights again.
            if (QSGNode* picture = fade->firstChild()) {
                fade->removeChildNode(picture);
                delete picture;
            }
        } else if (!fade->firstChild()) {
            const QRect covered = coveredBy(talkBounds(talk), itemSize);
            fade->appendChildNode(pictureNode(
                drawnPicture(ratio, covered, [&talk](QPainter& p) { drawTalk(p, talk, 1); }), covered, smooth()));
        }
        fade->setOpacity(std::clamp(opacities[i], 0.0, 1.0));
    }
    m_shownOpacities = opacities;
}

} // namespace kirun::welcome

#include "moc_WelcomeNetItems.cpp"
