#pragma once

// A signed-in account over the stand-in's notes service, with the notes model
// over a memory key store.
#include "KirunKit/app/AppModel.h"
#include "KirunKit/notes/NotesSync.h"
#include "NodePeer.h"
#include "SealedNotesService.h"
#include "tests/client/SessionFixture.h"

#include <QSettings>

namespace kirun::test {

inline const QString accountA = QStringLiteral("6f1c2a3e-1b2c-4d5e-8f90-0123456789ab");
inline const QString accountB = QStringLiteral("0a0b0c0d-1111-4222-8333-444455556666");
// The person the pulled and bridged notes are with.
inline const QString person = QStringLiteral("A1B2C3D4-0000-4000-8000-00000000000F");

inline User userOf(const QString& id)
{
    User user;
    user.id = QUuid::fromString(id);
    user.name = QStringLiteral("Ann");
    user.uiLang = QStringLiteral("en");
    user.onboarded = true;
    return user;
}

class NotesTest : public SessionTest
{
protected:
    void SetUp() override
    {
        SessionTest::SetUp();
        storePair(oldPair);
        QSettings().clear();
        notes = new standin::SealedNotesService(server);
        app = std::make_unique<AppModel>(*session);
        app->apply(userOf(accountA));
        sync = std::make_unique<NotesSync>(*app, keys);
    }

    // Makes the service hold `key` as the account's and this device `ready` with it.
    void readyWith(const P256PrivateKey& key)
    {
        notes->publicKey = key.publicKey().text();
        run(keys->save(key.rawScalar(), accountA));
        run(sync->check());
        ASSERT_EQ(sync->state(), NotesSync::State::Ready);
    }

    qsizetype count(const char* method, const char* path) const { return server.count(method, path); }

    // The "replace" flags of every key registration, in order.
    QList<bool> registrations() const
    {
        QList<bool> flags;
        for (const auto& request : server.requests()) {
            if (request.method == "PUT" && request.path == "/notes/key")
                flags.append(request.json().object().value(QStringLiteral("replace")).toBool());
        }
        return flags;
    }

    NodePeer node;
    standin::SealedNotesService* notes = nullptr;
    std::shared_ptr<MemoryAccountKeyStore> keys = std::make_shared<MemoryAccountKeyStore>();
    std::unique_ptr<AppModel> app;
    std::unique_ptr<NotesSync> sync;
};

} // namespace kirun::test
