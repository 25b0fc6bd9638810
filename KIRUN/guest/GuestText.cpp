/*
 * Turns rooms, times and codes into strings for QML, mostly by passing them to GuestTexts,
 * ClockText and Catalog with the interface locale and device zone filled in. Where such a helper
 * returns no text, QML gets an empty string; in the other direction, present() turns empty strings
 * into nullopt. The calendar address and the after-call model also need the app, which is reached
 * through a CallMaker.
 */
#include "GuestText.h"

#include "KirunKit/api/SchedulingEndpoints.h"
#include "KirunKit/app/AppModel.h"
#include "KirunKit/app/Catalog.h"
#include "KirunKit/call/CallModel.h"
#include "KirunKit/client/AuthSession.h"
#include "KirunKit/core/ZoneID.h"
#include "KirunKit/design/InterfaceLocale.h"
#include "KirunKit/guest/GuestAfterCallModel.h"
#include "KirunKit/guest/GuestTexts.h"
#include "KirunKit/scheduling/CallTimeText.h"
#include "call/CallMaker.h"

#include <QDesktopServices>
#include <QTimeZone>

namespace kirun::guest {

namespace {

std::optional<QString> present(const QString& text)
{
    return text.isEmpty() ? std::nullopt : std::optional(text);
}

QTimeZone deviceTimeZone()
{
    // An id that zoneNamed can't resolve falls back to the system zone, so the texts still have a
    // zone to be worded in.
    return zoneNamed(GuestText::deviceZone()).value_or(QTimeZone::systemTimeZone());
}

} // namespace

QString& GuestText::deviceZone()
{
    // Read from the system once, on the first call. Callers get a reference, so assigning to it
    // changes the zone of every text built afterwards.
    static QString zone = QString::fromUtf8(QTimeZone::systemTimeZoneId());
    return zone;
}

QString GuestText::organiser() const
{
    return GuestTexts::organiser();
}

QString GuestText::hostText(const RoomCard& room, GuestJoinModel* model) const
{
    return GuestTexts::hostText(room.room.hostName, model ? model->hostName() : std::nullopt);
}

QString GuestText::countdown(const QDateTime& start, const QDateTime& now) const
{
    // Positive while the start is ahead: a start at 10:01:30 seen at 10:00:00 gives 90. Once the
    // start has passed, the count is negative.
    return GuestTexts::countdown(now.secsTo(start));
}

QString GuestText::dayText(const QDateTime& start) const
{
    return GuestTexts::dayText(start, interfaceLocaleID(), deviceTimeZone());
}

QString GuestText::clockTime(const QDateTime& start) const
{
    return ClockText::time(start, QString::fromUtf8(deviceTimeZone().id()), interfaceLocaleID()).value_or(QString());
}

QString GuestText::zoneLine(const RoomCard& room, GuestJoinModel* model, bool viewerIsHost) const
{
    // A room may have no start time, and the optional is dereferenced below.
    if (!room.room.startsAt)
        return {};
    return GuestTexts::zoneLine(*room.room.startsAt, QString::fromUtf8(deviceTimeZone().id()), room.room.hostTz,
        hostText(room, model), viewerIsHost, interfaceLocaleID())
        .value_or(QString());
}

QString GuestText::duration(qint64 seconds) const
{
    return GuestTexts::duration(seconds);
}

QString GuestText::languageLine(const QString& myLang, const QString& hostLang) const
{
    return GuestTexts::languageLine(myLang, present(hostLang)).value_or(QString());
}

QString GuestText::displayName(GuestAfterCallModel* model) const
{
    return GuestTexts::displayName(model ? model->hostName() : std::nullopt);
}

QString GuestText::nativeName(const QString& code) const
{
    const std::optional<Language> language = Catalog::language(code);
    return language ? language->native : code;
}

QUrl GuestText::sampleUrl(const QString& voiceId, const QString& hostLang) const
{
    // A guest of an English-speaking host hears the English sample, any other the Russian one.
    return Catalog::sampleURL(voiceId, hostLang == u"en" ? u"ru" : u"en");
}

QUrl GuestText::calendarUrl(const QString& roomID, const QString& lang) const
{
    return Endpoints::calendarFile(app::CallMaker::system().app().session().baseURL(), roomID, lang);
}

void GuestText::openCalendar(const QString& roomID, const QString& lang) const
{
    const QUrl address = calendarUrl(roomID, lang);
    if (address.isValid())
        QDesktopServices::openUrl(address);
}

GuestAfterCallModel* GuestText::afterCall(QObject* maker, QObject* callModel, const QVariant& summaryValue,
    const QString& hostName, const QString& hostLang, const QString& myLang, const QString& roomID) const
{
    auto* call = qobject_cast<CallModel*>(callModel);
    // A CallModel's own summary wins over summaryValue. With a null or different object the
    // variant is read instead, and one that can't convert yields a default-constructed summary.
    const CallSummary summary = call ? call->summary() : qvariant_cast<CallSummary>(summaryValue);
    auto* callMaker = qobject_cast<app::CallMaker*>(maker);
    AppModel& root = callMaker ? callMaker->app() : app::CallMaker::system().app();
    // Created without a parent, so nothing here deletes it. When QML makes the call, its engine
    // takes ownership of the returned object.
    return new GuestAfterCallModel(root, summary, present(hostName), present(hostLang), myLang, roomID);
}

} // namespace kirun::guest

#include "moc_GuestText.cpp"
