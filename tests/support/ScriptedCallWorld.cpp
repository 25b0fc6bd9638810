#include "ScriptedCallWorld.h"

#include <QCoro/QCoroTask>
#include <QUuid>

namespace kirun::test {

namespace {

const QUuid annId { QStringLiteral("6a1f2a4e-58f5-4b43-9c21-9d1f1a7b0a01") };

} // namespace

ScriptedCallWorld::ScriptedCallWorld()
{
    server.start();
    session = std::make_unique<AuthSession>(server.baseUrl(), tokens);
    QCoro::waitFor(tokens->save({ QStringLiteral("access-1"), QStringLiteral("refresh-1"), 3600 }));
    appModel = std::make_unique<AppModel>(*session);
}

User ScriptedCallWorld::ann()
{
    User user;
    user.id = annId;
    user.name = QStringLiteral("Ann");
    user.uiLang = QStringLiteral("en");
    user.onboarded = true;
    user.speakingLang = QStringLiteral("de");
    return user;
}

void ScriptedCallWorld::newCall()
{
    room = std::make_shared<ScriptedCallRoom>();
    mic = std::make_shared<ScriptedMic>();
    server.clearRequests();
    server.clearAnswers();
}

LocalHistory* ScriptedCallWorld::history()
{
    return LocalHistory::forAccount(annId, storeFolder.path());
}

QCoro::Task<app::CallMaker::Parts> ScriptedCallMaker::parts()
{
    co_return scriptedParts();
}

CallModel::Clock ScriptedCallMaker::clock()
{
    // Holds the world's address, not the time: setting `now` later moves this clock too, and the
    // world must outlive it.
    return [world = &m_world] { return world->now; };
}

} // namespace kirun::test
