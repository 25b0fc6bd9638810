#pragma once

#include "KirunKit/app/AppModel.h"
#include "KirunKit/client/AuthSession.h"
#include "KirunKit/client/TokenStore.h"
#include "KirunKit/history/LocalHistory.h"
#include "ScriptedCallRoom.h"
#include "StandIn.h"
#include "call/CallMaker.h"

#include <QDateTime>
#include <QTemporaryDir>

#include <memory>

namespace kirun::test {

// What the call window's screen tests run over: a root model whose session
// talks HTTP to the stand-in service with stored tokens, the scripted room and
// microphone the window's maker hands out, a clock the test sets and a store
// in a fresh folder.
class ScriptedCallWorld
{
public:
    ScriptedCallWorld();

    // The account the tests sign in: Ann, English interface, speaking German.
    static User ann();
    // A new room and microphone; the stand-in forgets its requests and answers.
    void newCall();
    // Hands a room event to the call model before returning.
    void deliver(CallEvent event) { room->deliverEvent(std::move(event)); }
    // The signed-in account's store.
    LocalHistory* history();

    standin::StandIn server;
    std::shared_ptr<MemoryTokenStore> tokens = std::make_shared<MemoryTokenStore>();
    std::unique_ptr<AuthSession> session;
    std::unique_ptr<AppModel> appModel;
    std::shared_ptr<ScriptedCallRoom> room = std::make_shared<ScriptedCallRoom>();
    std::shared_ptr<ScriptedMic> mic = std::make_shared<ScriptedMic>();
    QTemporaryDir storeFolder;
    QDateTime now;
};

// The window's maker over a scripted world: its room, microphone, clock and store.
class ScriptedCallMaker : public app::CallMaker
{
public:
    explicit ScriptedCallMaker(ScriptedCallWorld& world)
        : m_world(world)
    { }
    AppModel& app() override { return *m_world.appModel; }
    QCoro::Task<Parts> parts() override;
    CallModel::Clock clock() override;
    LocalHistory* history() override { return m_world.history(); }

protected:
    Parts scriptedParts() const { return { m_world.room, m_world.mic, QStringLiteral("c1") }; }

    ScriptedCallWorld& m_world;
};

} // namespace kirun::test
