#pragma once

#include "KirunKit/call/CallSummary.h"
#include "KirunKit/guest/GuestAfterCallModel.h"
#include "KirunKit/guest/GuestJoinModel.h"
#include "KirunKit/guest/RoomCard.h"

#include <QDateTime>
#include <QObject>
#include <QUrl>
#include <QtQml/qqml.h>

namespace kirun::guest {

// The guest screens' texts built in code, in the interface language, and
// their few platform actions (the calendar file, the after-call model).
class GuestText : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE QString organiser() const;
    // The waiting room's host: the card's, else the model's, else "The organiser".
    Q_INVOKABLE QString hostText(const kirun::RoomCard& room, kirun::GuestJoinModel* model) const;
    Q_INVOKABLE QString countdown(const QDateTime& start, const QDateTime& now) const;
    Q_INVOKABLE QString dayText(const QDateTime& start) const;
    Q_INVOKABLE QString clockTime(const QDateTime& start) const;
    // Empty when there is no line.
    Q_INVOKABLE QString zoneLine(const kirun::RoomCard& room, kirun::GuestJoinModel* model, bool viewerIsHost) const;
    Q_INVOKABLE QString duration(qint64 seconds) const;
    // Empty when there is no line.
    Q_INVOKABLE QString languageLine(const QString& myLang, const QString& hostLang) const;
    Q_INVOKABLE QString displayName(kirun::GuestAfterCallModel* model) const;
    // The language's own name, else the code itself.
    Q_INVOKABLE QString nativeName(const QString& code) const;
    Q_INVOKABLE QUrl sampleUrl(const QString& voiceId, const QString& hostLang) const;
    // The room's calendar file under the service's address.
    Q_INVOKABLE QUrl calendarUrl(const QString& roomID, const QString& lang) const;
    Q_INVOKABLE void openCalendar(const QString& roomID, const QString& lang) const;
    // The after-call model of a guest's ended call, owned by the caller.
    // The summary is the call model's (a CallModel) when one is given.
    Q_INVOKABLE kirun::GuestAfterCallModel* afterCall(QObject* maker, QObject* callModel, const QVariant& summary,
        const QString& hostName, const QString& hostLang, const QString& myLang, const QString& roomID) const;

    // The device's zone; tests pin it.
    static QString& deviceZone();
};

} // namespace kirun::guest
