// Zone texts as other people send them (a partner's or a guest's "tz"),
// through every place of the app that makes a zone from one: ids of the
// tz database keep working, anything else is an unknown zone at once and
// is never opened as a file.
#include "../client/SessionFixture.h"
#include "KirunKit/calls/CallsList.h"
#include "KirunKit/core/ZoneID.h"
#include "KirunKit/design/DateWords.h"
#include "KirunKit/guest/GuestTexts.h"
#include "KirunKit/scheduling/BusyCalendar.h"
#include "KirunKit/scheduling/CallTimeText.h"
#include "KirunKit/scheduling/ScheduleForm.h"
#include "calendar/BusyStripLayout.h"
#include "calls/CallsTools.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace kirun::test {
namespace {

// Relative to Qt's zone folder: up to the root whatever the folder's depth.
const QString toRoot = u"../../../../../../../.."_s;

// A FIFO of the test's own, which freezes whoever opens it to read. The
// watchdog opens it to write when a case has taken too long, so a reader
// stuck in it gets its end of file and the case fails instead of hanging.
class Trap
{
public:
    Trap()
    {
        fifo = folder.filePath(u"fifo"_s);
        ready = ::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0;
        watchdog = std::thread([this] { watch(); });
    }
    ~Trap()
    {
        {
            const std::scoped_lock lock(mutex);
            stop = true;
        }
        wake.notify_all();
        watchdog.join();
    }
    Trap(const Trap&) = delete;
    Trap& operator=(const Trap&) = delete;

    // Starts timing a case; false when the last one had to be freed.
    void arm()
    {
        const std::scoped_lock lock(mutex);
        armedAt = std::chrono::steady_clock::now();
        armed = true;
        freed = false;
        wake.notify_all();
    }
    bool disarm()
    {
        const std::scoped_lock lock(mutex);
        armed = false;
        return !freed;
    }

    QTemporaryDir folder;
    QString fifo;
    bool ready = false;

private:
    void watch()
    {
        std::unique_lock lock(mutex);
        while (!stop) {
            if (!armed) {
                wake.wait(lock);
                continue;
            }
            if (std::chrono::steady_clock::now() - armedAt < 3s) {
                wake.wait_for(lock, 100ms);
                continue;
            }
            freed = true;
            // Succeeds only while a reader waits in open(); each close is its
            // end of file.
            const int end = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
            if (end >= 0)
                ::close(end);
            wake.wait_for(lock, 10ms);
        }
    }

    std::thread watchdog;
    std::mutex mutex;
    std::condition_variable wake;
    std::chrono::steady_clock::time_point armedAt;
    bool armed = false;
    bool freed = false;
    bool stop = false;
};

// Standard input made the FIFO for the test's length, so "/dev/stdin" is a
// reader's trap wherever the tests run.
class StdinOnFifo
{
public:
    explicit StdinOnFifo(const QString& fifo)
    {
        saved = ::dup(STDIN_FILENO);
        const int reading = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK);
        if (reading >= 0) {
            ::dup2(reading, STDIN_FILENO);
            ::close(reading);
        }
    }
    ~StdinOnFifo()
    {
        if (saved >= 0) {
            ::dup2(saved, STDIN_FILENO);
            ::close(saved);
        }
    }
    StdinOnFifo(const StdinOnFifo&) = delete;
    StdinOnFifo& operator=(const StdinOnFifo&) = delete;

private:
    int saved = -1;
};

struct ZoneCase
{
    QString id;
    bool known;
};

class OutsideZoneTexts : public SessionTest
{
protected:
    QDateTime at = QDateTime(QDate(2026, 7, 15), QTime(12, 0), Qt::UTC);
    QTimeZone berlin { "Europe/Berlin" };
    Trap trap;
};

TEST_F(OutsideZoneTexts, OnlyTheSystemsZoneIdsAreMadeIntoZones)
{
    ASSERT_TRUE(trap.ready);
    const QString fifoFromZones = toRoot + trap.fifo;
    const QString zoneFile = toRoot + u"/usr/share/zoneinfo/Asia/Tokyo"_s;
    StdinOnFifo stdinTrap(trap.fifo);
    const ZoneCase cases[] = {
        { fifoFromZones, false },
        { toRoot + u"/dev/stdin"_s, false },
        { u"../../dev/stdin"_s, false },
        { zoneFile, false },
        { u"America/../Europe/Berlin"_s, false },
        { u"./Europe/Berlin"_s, false },
        { u"Europe//Berlin"_s, false },
        { u"/usr/share/zoneinfo/Europe/Berlin"_s, false },
        { u":Europe/Berlin"_s, false },
        { u"Europe/Berlin/"_s, false },
        { u""_s, false },
        { QString(300, u'A'), false },
        { u"Europe/Berlin\u0000x"_s, false },
        { u"Europe/Bérlin"_s, false },
        { u"localtime"_s, false }, // a file of the folder, no zone
        { u"zone.tab"_s, false },
        { u"Mars/Olympus"_s, false },
        { u"EST5EDT,M3.2.0,M11.1.0"_s, false }, // a rule, not an id
        { u"Europe/Berlin"_s, true },
        { u"Etc/GMT+3"_s, true },
        { u"US/Eastern"_s, true },
        { u"Asia/Calcutta"_s, true },
        { u"America/Argentina/ComodRivadavia"_s, true },
        { u"UTC"_s, true },
    };

    BusyCalendar busy(*session);
    calendar::BusyStripLayout strip;
    strip.setDay(at);
    strip.setLocaleId(u"en"_s);
    strip.setLengthSeconds(45 * 60);
    strip.setDayState(QVariantList {});
    CallsTools tools;
    const QVariantList ownCells = tools.timeCellsIn(at, QString(), 9, 0);

    for (const ZoneCase& zone : cases) {
        SCOPED_TRACE(zone.id.left(60).toStdString());
        trap.arm();

        EXPECT_EQ(isKnownZoneID(zone.id), zone.known);
        EXPECT_EQ(zoneNamed(zone.id).has_value(), zone.known);

        // Their clock, city and offset (calls, planning, proposals).
        EXPECT_EQ(ClockText::time(at, zone.id, u"en"_s).has_value(), zone.known);
        EXPECT_EQ(ClockText::offset(zone.id, at).has_value(), zone.known);
        if (!zone.known) {
            EXPECT_FALSE(ClockText::city(zone.id, u"en"_s));
            EXPECT_FALSE(DateWords::exemplarCity(zone.id, u"en"_s));
        }

        // The schedule form's "their time".
        ScheduleForm form;
        form.day = at;
        form.hour = 15;
        form.zone = berlin;
        EXPECT_EQ(form.theirTime(zone.id, u"en"_s).has_value(), zone.known);

        // The calls list's "for them …", shown for a clock other than Berlin's.
        UpcomingCall call;
        call.startsAt = at.addDays(2);
        call.other = UpcomingCall::Other { .name = u"Ann"_s, .tz = zone.id, .hasApp = true };
        const CallsList::Timing timing = CallsList::timing(call, at, berlin, u"en"_s);
        EXPECT_EQ(timing.text.contains(u"for them"_s), zone.known && zone.id != u"Europe/Berlin")
            << timing.text.toStdString();

        // The guest's line with the host's clock.
        const std::optional<QString> line
            = GuestTexts::zoneLine(at.addDays(1), u"Europe/Berlin"_s, zone.id, u"Ann"_s, false, u"en"_s);
        ASSERT_TRUE(line);
        EXPECT_EQ(line->contains(u"Ann"_s), zone.known) << line->toStdString();

        // The busy calendar: an unknown zone is no day at all and asks the
        // service nothing.
        const std::size_t asked = server.requests().size();
        EXPECT_EQ(busy.dayStateFor(at, zone.id).isValid(), zone.known);
        busy.requestDay(at, zone.id);
        if (!zone.known) {
            EXPECT_EQ(server.requests().size(), asked);
        }

        // The strip: an unknown zone never lays out.
        strip.setZoneId(zone.id);
        EXPECT_EQ(strip.status() == u"ready"_s, zone.known);

        // The time grid falls back to the device's zone.
        if (!zone.known) {
            EXPECT_EQ(tools.timeCellsIn(at, zone.id, 9, 0), ownCells);
        }

        EXPECT_TRUE(trap.disarm()) << "a zone text was opened as a file and blocked";
    }
}

} // namespace
} // namespace kirun::test
