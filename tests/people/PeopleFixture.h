#pragma once

// A signed-in app over the stand-in service, with the account's local history
// in a temporary folder and sealed notes that the test controls.
#include "../client/SessionFixture.h"
#include "FakeSealedNotes.h"
#include "KirunKit/app/AppModel.h"
#include "KirunKit/history/LocalHistory.h"
#include "KirunKit/people/PeopleModel.h"
#include "KirunKit/people/SealedNotes.h"

#include <QCoro/QCoroSignal>
#include <QTemporaryDir>
#include <QTimeZone>

namespace kirun {
// GoogleTest finds this by the namespace of the argument, so it has to stay in kirun. The time is
// added with milliseconds, as two notes may differ in nothing else.
inline void PrintTo(const LocalNote& n, std::ostream* os)
{
    *os << apiEncoder.encode(n).toStdString() << " at " << n.at.toString(Qt::ISODateWithMs).toStdString();
}
} // namespace kirun

namespace kirun::test {

class CountingTranscripts : public TranscriptSource
{
public:
    QCoro::Task<> fetch(LocalHistory*) override
    {
        ++fetches;
        co_return;
    }
    int fetches = 0;
};

// Texts written as ASCII literals.
inline QStringList strings(std::initializer_list<const char*> texts)
{
    QStringList list;
    for (const char* text : texts)
        list.append(QString::fromLatin1(text));
    return list;
}

// The id is fixed because history() uses it to find the store of this account.
inline User signedInUser()
{
    User user;
    user.id = QUuid(QStringLiteral("6f1c2a3e-1b2c-4d5e-8f90-0123456789ab"));
    user.name = QStringLiteral("Ann");
    user.uiLang = QStringLiteral("en");
    user.onboarded = true;
    return user;
}

inline QDateTime utc(const char* text)
{
    // Text that cannot be parsed gives an invalid date, not a failure.
    return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODateWithMs).toUTC();
}

// By default a received, unread note, the kind that makes a conversation unread.
inline LocalNote stored(const QString& id, const char* at, bool mine = false, bool read = false,
    const QString& text = QStringLiteral("hello"))
{
    LocalNote n;
    n.id = id;
    n.mine = mine;
    n.text = text;
    n.at = utc(at);
    n.read = read;
    return n;
}

class PeopleTest : public SessionTest
{
protected:
    void SetUp() override
    {
        SessionTest::SetUp();
        storePair(oldPair);
        app = std::make_unique<AppModel>(*session);
        app->apply(signedInUser());
        sync = std::make_shared<FakeSealedNotes>();
        transcripts = std::make_shared<CountingTranscripts>();
        model = std::make_unique<PeopleModel>(*app, dir.path(), sync, transcripts);
    }

    // Stays the store of this account even after a test signs out, when the model's own history()
    // is null.
    LocalHistory* history() const { return LocalHistory::forAccount(signedInUser().id, dir.path()); }

    // Paths of the requests that arrived, as "METHOD path[?query]".
    QStringList sent() const
    {
        QStringList lines;
        for (const auto& r : server.requests())
            lines.append(
                QString::fromLatin1(r.method + ' ' + r.path + (r.query.isEmpty() ? QByteArray() : '?' + r.query)));
        return lines;
    }

    // Members are destroyed from the bottom up: the model goes before the app it was built on, and
    // the folder goes last.
    QTemporaryDir dir;
    std::unique_ptr<AppModel> app;
    std::shared_ptr<FakeSealedNotes> sync;
    std::shared_ptr<CountingTranscripts> transcripts;
    std::unique_ptr<PeopleModel> model;
};

// One person of the people list as the service sends it.
inline QByteArray personJson(const char* id, const char* name, const char* page = nullptr)
{
    // A null id or page leaves its key out, and a person without an id is a guest. The texts are
    // not escaped, so quotes in them would break the JSON.
    QByteArray json = "{";
    if (id)
        json += R"("id":")" + QByteArray(id) + "\",";
    json += R"("name":")" + QByteArray(name)
        + R"(","calls":0,"seconds":0,"first_at":"2026-12-01T10:00:00Z","last_at":"2026-12-15T10:00:00Z")";
    if (page)
        json += R"(,"page":{"id":")" + QByteArray(page) + "\"}";
    return json + "}";
}

// Decoded from the service's form, so a test's person is read the same way as one from the list.
inline Person person(const char* id, const char* name = "Bo", const char* page = nullptr)
{
    return apiDecoder.decode<Person>(personJson(id, name, page));
}

} // namespace kirun::test
