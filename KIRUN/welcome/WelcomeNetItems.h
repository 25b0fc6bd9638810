#pragma once

#include "design/PaintedImageItem.h"

#include <QImage>
#include <QObject>
#include <QQmlEngine>
#include <QVariantList>

#include <vector>

namespace kirun::welcome {

// The welcome illustration's fixed tables and per-frame values for QML; every
// value is a pure function of the clock (seconds since 2001) and the still flag.
class WelcomeNetMotion : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(WelcomeNet)
    QML_SINGLETON
    Q_PROPERTY(QVariantList people READ people CONSTANT)
    Q_PROPERTY(QVariantList bubbles READ bubbles CONSTANT)
    Q_PROPERTY(QVariantList bars READ bars CONSTANT)
public:
    using QObject::QObject;

    QVariantList people() const;
    QVariantList bubbles() const;
    QVariantList bars() const;

    Q_INVOKABLE double clockNow() const;
    Q_INVOKABLE double bubbleOpacity(int index, double clock, bool still) const;
    Q_INVOKABLE double bubbleGrow(int index, double clock, bool still) const;
    Q_INVOKABLE double pulseScale(int index, double clock) const;
    Q_INVOKABLE double pulseOpacity(int index, double clock) const;
    Q_INVOKABLE double barScale(int index, double clock, bool still) const;
};

// The illustration's lines: the two rings, the dashed round of people, the
// spokes to the hub and the lit paths of the talks. The item is repainted
// when a talk's light changes; the lines that never move are drawn once per
// size into an image (the dashed round alone cost more than the rest of a frame).
class WelcomeNetLines : public kirun::design::PaintedImageItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double clock READ clock WRITE setClock NOTIFY clockChanged)
    Q_PROPERTY(bool still READ still WRITE setStill NOTIFY stillChanged)
public:
    explicit WelcomeNetLines(QQuickItem* parent = nullptr);

    double clock() const { return m_clock; }
    void setClock(double clock);
    bool still() const { return m_still; }
    void setStill(bool still);

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void clockChanged();
    void stillChanged();

private:
    std::vector<double> talkOpacities() const;
    void redrawIfMoved();

    double m_clock = 0;
    bool m_still = false;
    QImage m_fixedLines; // at the item's size in device pixels
    std::vector<double> m_drawnOpacities; // of the talks, as last drawn
};

} // namespace kirun::welcome
