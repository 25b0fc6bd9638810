#pragma once

// A room model over the root model and a real session to the stand-in, with
// its waiting language in a settings file of its own, a wall clock fixed by
// the test and a monotonic clock moved by hand.
#include "../setup/AccountFixture.h"
#include "../setup/FakeClock.h"
#include "KirunKit/guest/GuestJoinModel.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTimeZone>

namespace kirun::test {

// A guest flow or link room that takes its root model and room seams as given.
template<typename Screen> class WithParts : public Screen
{
public:
    WithParts(AppModel& app, GuestJoinModel::Seams seams)
        : m_app(app)
        , m_seams(std::move(seams))
    { }

protected:
    AppModel& app() override { return m_app; }
    GuestJoinModel::Seams roomSeams() override { return m_seams; }

private:
    AppModel& m_app;
    GuestJoinModel::Seams m_seams;
};

class GuestTest : public AccountTest
{
protected:
    void SetUp() override
    {
        AccountTest::SetUp();
        settings = std::make_unique<QSettings>(folder.filePath(QStringLiteral("guest.ini")), QSettings::IniFormat);
    }

    GuestJoinModel::Seams seams()
    {
        return { settings.get(), [this] { return now; }, &timer };
    }

    std::unique_ptr<GuestJoinModel> makeModel(std::optional<QString> preferred = QStringLiteral("de"))
    {
        return std::make_unique<GuestJoinModel>(*app, room, std::move(preferred), seams());
    }

    // The room lookup answers this JSON from now on.
    void answerRoom(const QByteArray& body)
    {
        server.answer("GET", "/rooms/" + room.toUtf8(), standin::Answer::json(body));
    }
    void answerVisit(const QByteArray& body)
    {
        server.answer("POST", "/rooms/" + room.toUtf8() + "/visit", standin::Answer::json(body));
    }
    qsizetype lookups() const { return server.count("GET", "/rooms/" + room.toUtf8()); }
    qsizetype visits() const { return server.count("POST", "/rooms/" + room.toUtf8() + "/visit"); }

    // A planned room opening `seconds` after `now`.
    QByteArray planned(qint64 seconds, const QByteArray& extra = {}) const
    {
        return R"({"status":"scheduled","host_name":"Lea","host_lang":"fr","opens_at":")"
            + now.addSecs(seconds).toString(Qt::ISODate).toUtf8() + "\"" + extra + "}";
    }

    // An account already in the device's zone: signing in sends nothing more.
    static QJsonObject settledAccount()
    {
        return accountJson({ { QStringLiteral("time_zone"), QString::fromUtf8(QTimeZone::systemTimeZoneId()) } });
    }

    QString room = QStringLiteral("guestnaw23");
    QDateTime now { QDate(2026, 12, 16), QTime(12, 0), Qt::UTC };
    FakeClock timer;
    QTemporaryDir folder;
    std::unique_ptr<QSettings> settings;
};

} // namespace kirun::test
