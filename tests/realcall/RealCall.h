#pragma once

// A real call on one machine: the real call model over the real media room
// and client core, joining through the stand-in service, in a room of the
// loopback room server with its stand-in translator and partner, with the
// test session's sound server as the microphone and the speakers. Runs in a
// private network namespace (see tests/roomserver/in-private-network).
#include "KIRUN/room/LiveKitRoom.h"
#include "KirunKit/app/AppModel.h"
#include "KirunKit/call/CallModel.h"
#include "KirunKit/client/AuthSession.h"
#include "KirunKit/client/TokenStore.h"
#include "KirunKit/history/LocalHistory.h"
#include "RoomJoin.h"
#include "RoomServer.h"
#include "ScriptedCallRoom.h"
#include "StandIn.h"
#include "TestSound.h"
#include "Wait.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace kirun::test {

// The seeded member the stand-in signs in, and the partner it brings in.
inline const QString me = QStringLiteral("sam-rivera");
inline const QString partnerIdentity = QStringLiteral("lea-martin");

class RealCall : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A call model over a new real media room for the room code.
    std::unique_ptr<CallModel> makeCall(const QString& room = QStringLiteral("standin-room"));
    // Waits until the model's phase is the one given.
    bool reaches(const CallModel& model, CallModel::PhaseKind phase, std::chrono::milliseconds timeout);
    // The call joined, the partner and the translator are in the room and
    // the app hears the translator's track for it.
    void untilLive(CallModel& model);
    // The app's participant as the server sees it.
    QJsonObject mine(const QString& room = QStringLiteral("standin-room")) const
    {
        return server.participant(room, me);
    }
    // Frames the server received on my microphone track.
    qint64 myMicrophoneFrames(const QString& room = QStringLiteral("standin-room")) const;
    // The text of every turn of the feed, in order ("who: original / text").
    static QStringList feedLines(const CallModel& model);

    RoomServer server;
    standin::StandIn service;
    std::shared_ptr<MemoryTokenStore> tokens = std::make_shared<MemoryTokenStore>();
    std::unique_ptr<AuthSession> session;
    std::unique_ptr<AppModel> app;
    QTemporaryDir folder;
    QTemporaryDir sounds;
    std::shared_ptr<room::LiveKitRoom> mediaRoom;
};

} // namespace kirun::test
