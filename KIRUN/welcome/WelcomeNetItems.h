#pragma once

#include "design/RedrawnItem.h"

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
// spokes to the hub and the lit paths of the talks. The lines that never move
// are drawn once per size into a picture of their own (the dashed round alone
// cost more than the rest of a frame); each talk is a picture of its path
// alone, made when it lights and dropped when it goes out, that fades by its
// opacity without being drawn again.
class WelcomeNetLines : public kirun::design::RedrawnItem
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

    // The lines as they show now, drawn over (0, 0, width, height) in item
    // coordinates: what the item's pictures add up to.
    void paint(QPainter* painter) const;

Q_SIGNALS:
    void clockChanged();
    void stillChanged();

protected:
    QSGNode* redraw(QSGNode* old, bool stale) override;

private:
    std::vector<double> talkOpacities() const;
    void followTalks();
    void showTalks(QSGNode* root);

    double m_clock = 0;
    bool m_still = false;
    std::vector<double> m_shownOpacities; // of the talks, as last shown
};

} // namespace kirun::welcome
