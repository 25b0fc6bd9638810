/*
 * Connects the QML-facing guest items to their parts. Setters do nothing when the value is
 * unchanged; otherwise they store it and signal. The sign-up item also rebuilds its routine, timer
 * and proof handler on each change, because those are set on the base class rather than looked up
 * when used.
 */
#include "GuestTypes.h"

namespace kirun::guest {

namespace {

// Where a sign-up's proof goes: the after-call model, else the room model.
QCoro::Task<> sendProof(QPointer<GuestAfterCallModel> afterCall, QPointer<GuestJoinModel> room, SignInEndpoint proof)
{
    // The pointers turn null when their model is deleted, so a proof that arrives after both are
    // gone is dropped.
    if (afterCall)
        co_await afterCall->signUp(std::move(proof));
    else if (room)
        co_await room->signIn(std::move(proof));
}

} // namespace

void GuestFlowItem::setMaker(QObject* maker)
{
    if (assignMaker(maker))
        Q_EMIT partsChanged();
}

void GuestFlowItem::setSeams(GuestSeams* seams)
{
    if (m_seams == seams)
        return;
    m_seams = seams;
    Q_EMIT partsChanged();
}

void LinkRoomItem::setMaker(QObject* maker)
{
    if (assignMaker(maker))
        Q_EMIT partsChanged();
}

void LinkRoomItem::setSeams(GuestSeams* seams)
{
    if (m_seams == seams)
        return;
    m_seams = seams;
    Q_EMIT partsChanged();
}

GuestSignUpItem::GuestSignUpItem(QObject* parent)
    : GuestSignUp(parent)
{
    connectParts();
}

void GuestSignUpItem::setAfterCall(GuestAfterCallModel* model)
{
    if (m_afterCall == model)
        return;
    m_afterCall = model;
    // Rewired before the signal, so listeners already find the new target in place.
    connectParts();
    Q_EMIT targetChanged();
}

void GuestSignUpItem::setRoom(GuestJoinModel* model)
{
    if (m_room == model)
        return;
    m_room = model;
    connectParts();
    Q_EMIT targetChanged();
}

void GuestSignUpItem::setSeams(GuestSeams* seams)
{
    if (m_seams == seams)
        return;
    m_seams = seams;
    connectParts();
    Q_EMIT targetChanged();
}

void GuestSignUpItem::connectParts()
{
    GuestSeams& parts = m_seams ? *m_seams : GuestSeams::system();
    setRoutine(parts.providers());
    setTimer(parts.timer());
    // The handler captures copies of these pointers, not this item, so it keeps the old targets
    // until connectParts runs again.
    const QPointer<GuestAfterCallModel> afterCall = m_afterCall;
    const QPointer<GuestJoinModel> room = m_room;
    setSignIn([afterCall, room](SignInEndpoint proof) { return sendProof(afterCall, room, std::move(proof)); });
}

} // namespace kirun::guest

#include "moc_GuestTypes.cpp"
