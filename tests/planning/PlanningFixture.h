#pragma once

// A signed-in app over the stand-in service with the planning models: the
// people model (with a local history and sealed notes that count uploads),
// the planned calls and the busy calendar, and a clock standing still in
// Berlin. Texts are worded in English.
#include "../people/PeopleFixture.h"
#include "KirunKit/core/Clock.h"
#include "KirunKit/design/InterfaceLocale.h"
#include "KirunKit/scheduling/BusyCalendar.h"
#include "KirunKit/scheduling/CallsModel.h"

#include <QJsonArray>
#include <QJsonObject>

namespace kirun::test {

inline const QTimeZone berlin("Europe/Berlin");

// A wall-clock reading in Berlin ("2025-03-10T10:00:30").
inline QDateTime inBerlin(const char* text)
{
    const QDateTime read = QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate);
    return QDateTime(read.date(), read.time(), berlin);
}

// The reading of an instant in Berlin, to the minute.
inline QString berlinText(const QDateTime& at)
{
    return at.toTimeZone(berlin).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

// One planned call as the service writes it.
inline QByteArray plannedCall(const char* room, const char* startsAt, const char* extra = "")
{
    return QByteArray(R"({"room":")") + room + R"(","url":"https://kirun.example/r/)" + room + R"(","starts_at":")"
        + startsAt + R"(","opens_at":")" + startsAt + R"(","role":"host")" + extra + "}";
}

// Sealed notes that keep what they were asked to upload.
class RecordingSync : public FakeSealedNotes
{
public:
    QCoro::Task<> upload(LocalNote note, QString chatKey) override
    {
        uploads.append({ note, chatKey });
        co_return;
    }
    QList<std::pair<LocalNote, QString>> uploads;
};

class PlanningTest : public PeopleTest
{
protected:
    void SetUp() override
    {
        PeopleTest::SetUp();
        previousLocale = InterfaceLocale::instance().localeID();
        InterfaceLocale::instance().setLocaleID(QStringLiteral("en"));
        recording = std::make_shared<RecordingSync>();
        model = std::make_unique<PeopleModel>(*app, dir.path(), recording, transcripts);
        calls = std::make_unique<CallsModel>(*session);
        busy = std::make_unique<BusyCalendar>(*session);
    }
    void TearDown() override
    {
        InterfaceLocale::instance().setLocaleID(previousLocale);
        PeopleTest::TearDown();
    }

    // The planned calls as the service lists them, loaded.
    void listCalls(const QByteArray& json)
    {
        server.answer("GET", "/calls/upcoming", standin::Answer::json(json));
        run(calls->load());
    }

    // The bodies of the recorded requests to one path, in order.
    QList<QJsonObject> bodies(const QByteArray& method, const QByteArray& path) const
    {
        QList<QJsonObject> list;
        for (const auto& request : server.requests()) {
            if (request.method == method && request.path == path)
                list.append(request.json().object());
        }
        return list;
    }

    FixedClock clock { inBerlin("2025-03-10T10:00:30"), berlin };
    ScopedClock usingClock { clock };
    QString previousLocale;
    std::shared_ptr<RecordingSync> recording;
    std::unique_ptr<CallsModel> calls;
    std::unique_ptr<BusyCalendar> busy;
};

} // namespace kirun::test
