#pragma once

// The call-link types as QML sees them: the room model and its room cards,
// the guest flow and the link room made over the app's parts (or a test's),
// the after-call model and the sign-up buttons' state.
#include "GuestSeams.h"
#include "KirunKit/guest/GuestAfterCallModel.h"
#include "KirunKit/guest/GuestFlow.h"
#include "KirunKit/guest/LinkRoom.h"
#include "KirunKit/scheduling/GuestReplyModel.h"
#include "call/CallMaker.h"

#include <QPointer>
#include <QtQml/qqml.h>

namespace kirun::guest {

struct GuestJoinModelForeign
{
    Q_GADGET
    QML_FOREIGN(kirun::GuestJoinModel)
    QML_NAMED_ELEMENT(GuestJoinModel)
    QML_UNCREATABLE("The guest flow and the link room make their room model")
};

struct RoomCardForeign
{
    Q_GADGET
    QML_FOREIGN(kirun::RoomCard)
    QML_VALUE_TYPE(roomCard)
};

struct GuestAfterCallModelForeign
{
    Q_GADGET
    QML_FOREIGN(kirun::GuestAfterCallModel)
    QML_NAMED_ELEMENT(GuestAfterCallModel)
    QML_UNCREATABLE("GuestText.afterCall makes it")
};

// The parts both screens take: the call maker (the app) and the seams.
class GuestParts
{
public:
    app::CallMaker& callMaker() const { return m_maker ? *m_maker : app::CallMaker::system(); }
    GuestSeams& guestSeams() const { return m_seams ? *m_seams : GuestSeams::system(); }

protected:
    // True when the maker changed.
    bool assignMaker(QObject* maker)
    {
        auto* callMaker = qobject_cast<app::CallMaker*>(maker);
        if (m_maker == callMaker)
            return false;
        m_maker = callMaker;
        return true;
    }

    QPointer<app::CallMaker> m_maker;
    QPointer<GuestSeams> m_seams;
};

// `GuestFlow { roomID: …; maker: …; seams: … }`: starts on completion.
class GuestFlowItem : public kirun::GuestFlow, public GuestParts
{
    Q_OBJECT
    QML_NAMED_ELEMENT(GuestFlow)
    // The call maker (a CallMaker); none: the app's own.
    Q_PROPERTY(QObject* maker READ maker WRITE setMaker NOTIFY partsChanged)
    Q_PROPERTY(kirun::guest::GuestSeams* seams READ seams WRITE setSeams NOTIFY partsChanged)

public:
    using GuestFlow::GuestFlow;
    QObject* maker() const { return m_maker; }
    void setMaker(QObject* maker);
    GuestSeams* seams() const { return m_seams; }
    void setSeams(GuestSeams* seams);

Q_SIGNALS:
    void partsChanged();

protected:
    AppModel& app() override { return callMaker().app(); }
    GuestJoinModel::Seams roomSeams() override { return guestSeams().roomSeams(); }
};

class LinkRoomItem : public kirun::LinkRoom, public GuestParts
{
    Q_OBJECT
    QML_NAMED_ELEMENT(LinkRoom)
    // The call maker (a CallMaker); none: the app's own.
    Q_PROPERTY(QObject* maker READ maker WRITE setMaker NOTIFY partsChanged)
    Q_PROPERTY(kirun::guest::GuestSeams* seams READ seams WRITE setSeams NOTIFY partsChanged)

public:
    using LinkRoom::LinkRoom;
    QObject* maker() const { return m_maker; }
    void setMaker(QObject* maker);
    GuestSeams* seams() const { return m_seams; }
    void setSeams(GuestSeams* seams);

Q_SIGNALS:
    void partsChanged();

protected:
    AppModel& app() override { return callMaker().app(); }
    GuestJoinModel::Seams roomSeams() override { return guestSeams().roomSeams(); }
};

// The sign-up buttons' state, sending the proof to the after-call model or,
// in the waiting room, to the room model (which keeps the room pending).
class GuestSignUpItem : public kirun::GuestSignUp
{
    Q_OBJECT
    QML_NAMED_ELEMENT(GuestSignUpState)
    Q_PROPERTY(kirun::GuestAfterCallModel* afterCall READ afterCall WRITE setAfterCall NOTIFY targetChanged)
    Q_PROPERTY(kirun::GuestJoinModel* room READ room WRITE setRoom NOTIFY targetChanged)
    Q_PROPERTY(kirun::guest::GuestSeams* seams READ seams WRITE setSeams NOTIFY targetChanged)

public:
    explicit GuestSignUpItem(QObject* parent = nullptr);
    GuestAfterCallModel* afterCall() const { return m_afterCall; }
    void setAfterCall(GuestAfterCallModel* model);
    GuestJoinModel* room() const { return m_room; }
    void setRoom(GuestJoinModel* model);
    GuestSeams* seams() const { return m_seams; }
    void setSeams(GuestSeams* seams);

Q_SIGNALS:
    void targetChanged();

private:
    void connectParts();

    QPointer<GuestAfterCallModel> m_afterCall;
    QPointer<GuestJoinModel> m_room;
    QPointer<GuestSeams> m_seams;
};

// `GuestReplyState { room: …; initial: …; name: … }`: the invitee's answer.
class GuestReplyItem : public kirun::GuestReplyModel, public GuestParts
{
    Q_OBJECT
    QML_NAMED_ELEMENT(GuestReplyState)
    // The call maker (a CallMaker); none: the app's own.
    Q_PROPERTY(QObject* maker READ maker WRITE setMaker NOTIFY partsChanged)

public:
    using GuestReplyModel::GuestReplyModel;
    QObject* maker() const { return m_maker; }
    void setMaker(QObject* maker)
    {
        if (!assignMaker(maker))
            return;
        Q_EMIT partsChanged();
    }

Q_SIGNALS:
    void partsChanged();

protected:
    AppModel& app() override { return callMaker().app(); }
};

} // namespace kirun::guest
