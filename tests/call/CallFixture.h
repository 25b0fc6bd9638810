#pragma once

// A call model over a scripted room and microphone, a real session talking
// HTTP to the stand-in service, a manual clock and a real store.
#include "KirunKit/app/AppModel.h"
#include "KirunKit/call/CallModel.h"
#include "KirunKit/client/AuthSession.h"
#include "KirunKit/client/TokenStore.h"
#include "KirunKit/history/LocalHistory.h"
#include "ScriptedCallRoom.h"
#include "StandIn.h"
#include "Wait.h"

#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sqlite3.h>

namespace kirun::test {

inline const QUuid accountID { QStringLiteral("6a1f2a4e-58f5-4b43-9c21-9d1f1a7b0a01") };

class CallFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.start());
        session = std::make_unique<AuthSession>(server.baseUrl(), store);
        run(store->save({ QStringLiteral("access-1"), QStringLiteral("refresh-1"), 3600 }));
        app = std::make_unique<AppModel>(*session);
    }

    // Applies the user straight to the app model, without a request. With "de" here and partner()
    // defaulting to "fr", a plain call is a translated one.
    void signIn(std::optional<QString> lang = QStringLiteral("de"), bool keepTranscripts = true)
    {
        User user;
        user.id = accountID;
        user.name = QStringLiteral("Ann");
        user.uiLang = QStringLiteral("en");
        user.onboarded = true;
        user.speakingLang = std::move(lang);
        user.keepTranscripts = keepTranscripts;
        app->apply(user);
    }

    // Uses the same account id as signIn(), so tests read the store the model writes to.
    LocalHistory* store_() { return LocalHistory::forAccount(accountID, folder->path()); }
    // Stores are opened once per folder: a new folder gives an empty one.
    void freshStore()
    {
        // QTemporaryDir deletes its directory when destroyed. The old folder is kept because a
        // store may still be open in it.
        oldFolders.push_back(std::move(folder));
        folder = std::make_unique<QTemporaryDir>();
    }

    void answerJoin(const char* role = "member", const char* identity = "me-1")
    {
        server.answer("POST", "/rooms/R1/join",
            standin::Answer::json(QByteArray(R"({"url":"wss://media.test","token":"tok-1","identity":")") + identity
                + R"(","role":")" + role + R"("})"));
    }

    // Guests get no history. A moved-from std::optional still holds a value, so the check of guest
    // gives the same result whichever argument is evaluated first.
    std::unique_ptr<CallModel> makeModel(std::optional<GuestProfile> guest = {}, bool isHost = false)
    {
        return std::make_unique<CallModel>(*app, room, QStringLiteral("R1"), QStringLiteral("c1"), mic,
            std::move(guest), isHost, guest ? nullptr : store_(), [this] { return now; });
    }

    // The model joined, connected and switched the microphone on.
    std::unique_ptr<CallModel> startedModel(std::optional<GuestProfile> guest = {})
    {
        answerJoin();
        auto model = makeModel(std::move(guest));
        run(model->start());
        return model;
    }

    void advance(double seconds) { now = now.addMSecs(qint64(std::llround(seconds * 1000))); }

    // Hands every yielded event to the model.
    void deliver()
    {
        // An empty buffer means the last event was taken, not that it was handled; the short spin
        // after it lets the model finish.
        waitUntil([this] { return room->stream()->buffered() == 0; }, std::chrono::seconds(2));
        spin(std::chrono::milliseconds(1));
    }
    void send(CallEvent event)
    {
        room->emitEvent(std::move(event));
        deliver();
    }
    void say(const char* speaker, const char* listener, const char* kind, const char* delta)
    {
        // The text is pasted in unescaped, so quotes or backslashes would break the JSON. The
        // speaker doubles as speaker_name, which is why saved lines carry the id as their name.
        const QByteArray message = QByteArray(R"({"type":"transcript","speaker":")") + speaker + R"(","speaker_name":")"
            + speaker + R"(","listener":")" + listener + R"(","kind":")" + kind + R"(","delta":")" + delta + R"("})";
        room->emitData(QStringLiteral("kirun"), QStringLiteral("kirun-translator"), message);
        deliver();
    }

    // The saved calls with one partner (a guest partner by name), newest first.
    QList<SavedCall> savedCalls(const QString& partnerID = QStringLiteral("U2"))
    {
        return store_()->calls(partnerID, QString());
    }
    // Every saved call, whoever the partner was.
    int savedCallCount()
    {
        // Asks SQLite directly, since calls() needs to know the partner. A failure gives -1, which
        // cannot pass for "nothing saved".
        sqlite3_stmt* count = nullptr;
        if (sqlite3_prepare_v2(store_()->sqliteHandle(), "SELECT COUNT(*) FROM calls", -1, &count, nullptr)
            != SQLITE_OK)
            return -1;
        const int calls = sqlite3_step(count) == SQLITE_ROW ? sqlite3_column_int(count, 0) : -1;
        sqlite3_finalize(count);
        return calls;
    }

    standin::StandIn server;
    std::shared_ptr<MemoryTokenStore> store = std::make_shared<MemoryTokenStore>();
    std::unique_ptr<AuthSession> session;
    std::unique_ptr<AppModel> app;
    std::shared_ptr<ScriptedCallRoom> room = std::make_shared<ScriptedCallRoom>();
    std::shared_ptr<ScriptedMic> mic = std::make_shared<ScriptedMic>();
    std::unique_ptr<QTemporaryDir> folder = std::make_unique<QTemporaryDir>();
    std::vector<std::unique_ptr<QTemporaryDir>> oldFolders;
    QDateTime now { QDate(2026, 12, 16), QTime(10, 0), QTimeZone::utc() };
};

// The default account is the one savedCalls() looks up.
inline call::PartnerJoined partner(const char* name = "Lea", std::optional<QString> lang = QStringLiteral("fr"),
    std::optional<QString> user = QStringLiteral("U2"), bool keep = true)
{
    return { QString::fromUtf8(name), std::move(lang), std::move(user), keep };
}

} // namespace kirun::test
