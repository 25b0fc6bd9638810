#pragma once

#include <QDateTime>
#include <QObject>
#include <QPointF>
#include <QQuickItem>
#include <QRectF>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace kirun {

// The calls screens' words and desktop actions that are not tied to one
// screen: the confirmation's texts, the link's short form, the time grid's
// cells, where popups open, copying to the clipboard and sending an
// invitation by e-mail.
class CallsTools : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // `link`: { room, url, startsAt?, inviteText? }; `name`, `theirZone` and
    // `userName` (the signed-in inviter) text or undefined.
    Q_INVOKABLE QVariantMap scheduled(const QVariantMap& link, const QVariant& name, bool hasApp,
        const QVariant& theirZone, const QVariant& userName) const;
    Q_INVOKABLE QString linkText(const QString& url) const;
    // Whether the text reads as a web address (scheme and host).
    Q_INVOKABLE bool isWebAddress(const QString& url) const;
    // The 96 quarter hours of `day`; `hour`/`minute` numbers or undefined.
    Q_INVOKABLE QVariantList timeCells(const QDateTime& day, const QVariant& hour, const QVariant& minute) const;
    // The same for a form that keeps its own zone (an empty id: the device's).
    Q_INVOKABLE QVariantList timeCellsIn(
        const QDateTime& day, const QString& zoneID, const QVariant& hour, const QVariant& minute) const;
    Q_INVOKABLE int openingHour(const QVariant& hour) const;

    // Where a popup of that size opens by `anchor`, wholly inside the
    // anchor's window where it fits (PopupPlace), as a position in the
    // anchor's own coordinates: beside it, or under (or over) it.
    Q_INVOKABLE QPointF popupBeside(QQuickItem* anchor, qreal width, qreal height, bool rightToLeft, qreal gap) const;
    // (The place and the height it has room for.)
    Q_INVOKABLE QRectF popupUnder(
        QQuickItem* anchor, qreal width, qreal height, bool rightToLeft, bool alignEnd, qreal gap) const;

    // Replaces the clipboard's text.
    Q_INVOKABLE void copy(const QString& text) const;
};

} // namespace kirun
