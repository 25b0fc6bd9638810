#include "WelcomeNetItems.h"

#include "KirunKit/welcome/WelcomeNetCurves.h"

#include <QDateTime>
#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>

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
    : design::PaintedImageItem(parent)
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

void WelcomeNetLines::redrawIfMoved()
{
    // Most of the loop no talk fades: the lines then stay as drawn.
    std::vector<double> opacities = talkOpacities();
    if (opacities == m_drawnOpacities)
        return;
    m_drawnOpacities = std::move(opacities);
    update();
}

void WelcomeNetLines::setClock(double clock)
{
    if (m_clock == clock)
        return;
    m_clock = clock;
    Q_EMIT clockChanged();
    redrawIfMoved();
}

void WelcomeNetLines::setStill(bool still)
{
    if (m_still == still)
        return;
    m_still = still;
    Q_EMIT stillChanged();
    redrawIfMoved();
}

void WelcomeNetLines::paint(QPainter* painter)
{
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const QSize pixels = (size() * ratio).toSize();
    if (m_fixedLines.size() != pixels) {
        m_fixedLines = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        m_fixedLines.setDevicePixelRatio(ratio);
        m_fixedLines.fill(Qt::transparent);
        QPainter fixed(&m_fixedLines);
        drawFixedLines(fixed);
    }
    painter->drawImage(QRectF(QPointF(0, 0), size()), m_fixedLines);

    painter->setRenderHint(QPainter::Antialiasing);
    painter->setBrush(Qt::NoBrush);
    m_drawnOpacities = talkOpacities();
    for (size_t i = 0; i < WelcomeNet::talks.size(); ++i) {
        const auto& talk = WelcomeNet::talks[i];
        const double opacity = m_drawnOpacities[i];
        if (opacity <= 0)
            continue; // an unlit talk is not stroked at all
        painter->setPen(QPen(withAlpha(accent, opacity), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->drawPolyline(talk.path.data(), int(talk.path.size()));
    }
}

} // namespace kirun::welcome
