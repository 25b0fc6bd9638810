/*
 * Decides what a person sees between opening a call link and being in the call. prepare() builds
 * the room model once and wires its signals. A phase change first updates m_waited and then emits
 * screenChanged, upon which screen() and room() work out their answers afresh from the phase and
 * the flags, so no screen is stored. The room id has to be set before prepare(), because it is
 * fixed once the model exists.
 */
#include "KirunKit/guest/LinkRoom.h"

#include "KirunKit/app/AppModel.h"
#include "KirunKit/events/AppNotifier.h"
#include "KirunKit/setup/DeviceLanguage.h"

#include <QPointer>

namespace kirun {

using Kind = GuestJoinModel::PhaseKind;

LinkRoomScreen linkRoomScreen(std::optional<Kind> phase, bool inCall, bool waited, bool fromOutside)
{
    if (phase && !inCall && *phase == Kind::Waiting)
        return LinkRoomScreen::Waiting;
    // A room that is Ready at once through a link inside the app has both flags false and falls
    // through to Call. The same room after a wait stops here for the press.
    if (phase && !inCall && *phase == Kind::Ready && (waited || fromOutside))
        return LinkRoomScreen::WaitingToJoin;
    if (phase && !inCall && *phase == Kind::Failed && fromOutside)
        return LinkRoomScreen::WaitingToJoin;
    // Keeps the dereferences below valid. It does not look at inCall, so a Loading phase shows
    // Loading even after join().
    if (!phase || *phase == Kind::Loading)
        return LinkRoomScreen::Loading;
    if (!inCall && *phase == Kind::Gone)
        return LinkRoomScreen::Gone;
    return LinkRoomScreen::Call;
}

RoomInfo joinCardRoom(const std::optional<RoomInfo>& waited, const GuestJoinModel& model)
{
    if (waited)
        return *waited;
    if (model.lastRoom())
        return *model.lastRoom();
    RoomInfo known;
    known.hostName = model.hostName();
    known.hostLang = model.hostLang();
    return known;
}

LinkRoom::LinkRoom(QObject* parent)
    : QObject(parent)
{ }

LinkRoom::~LinkRoom() = default;

void LinkRoom::setRoomID(const QString& roomID)
{
    if (m_roomID == roomID || m_model)
        return;
    m_roomID = roomID;
    Q_EMIT roomIDChanged();
}

LinkRoom::Screen LinkRoom::screen() const
{
    const std::optional<Kind> phase = m_model ? std::optional(m_model->phaseKind()) : std::nullopt;
    // The cast goes by position, so Screen and LinkRoomScreen must list the same values in the
    // same order.
    return Screen(int(linkRoomScreen(phase, m_inCall, m_waited.has_value(), m_fromOutside)));
}

RoomCard LinkRoom::room() const
{
    if (!m_model)
        return {};
    if (m_model->phaseKind() == Kind::Waiting)
        return m_model->waitingRoom();
    return RoomCard(joinCardRoom(m_waited, *m_model));
}

void LinkRoom::noteWaiting()
{
    // A phase without a room leaves the earlier value in place, so the last room waited for is
    // still known when the phase moves on.
    if (m_model && m_model->phase().room)
        m_waited = m_model->phase().room;
}

QCoro::Task<> LinkRoom::prepare()
{
    if (m_model) {
        noteWaiting();
        Q_EMIT screenChanged();
        co_return;
    }
    AppModel& root = app();
    std::optional<QString> language = deviceLanguageCode();
    if (root.user() && root.user()->speakingLang)
        language = root.user()->speakingLang;
    // Whether the person opened the link outside the app is read once, as
    // the room is made: a later link does not change this room's road.
    m_fromOutside = root.pendingRoomFromOutside();
    // Set before the co_await below, so a second prepare() during the load takes the early return
    // instead of making another model.
    m_model = std::make_unique<GuestJoinModel>(root, m_roomID, language, roomSeams());
    GuestJoinModel* model = m_model.get();
    connect(model, &GuestJoinModel::phaseChanged, this, [this] {
        noteWaiting();
        Q_EMIT screenChanged();
    });
    connect(model, &GuestJoinModel::lastRoomChanged, this, &LinkRoom::screenChanged);
    connect(model, &GuestJoinModel::inviteeAnswersChanged, this,
        [] { AppNotifier::instance().post(AppNotification::kirunCallsChanged); });
    Q_EMIT modelChanged();
    Q_EMIT screenChanged();
    // The model's invitee count went from none to zero.
    AppNotifier::instance().post(AppNotification::kirunCallsChanged);

    const QPointer<LinkRoom> self(this);
    co_await model->load();
    if (self)
        noteWaiting();
}

void LinkRoom::prepareNow()
{
    // The pointer is a parameter, not a capture: parameters are copied into the coroutine's frame,
    // while captures would die with this temporary lambda.
    [](QPointer<LinkRoom> room) -> QCoro::Task<> {
        if (room)
            co_await room->prepare();
    }(this);
}

void LinkRoom::join()
{
    // A repeated press emits nothing, and no method here sets m_inCall back to false.
    if (m_inCall)
        return;
    m_inCall = true;
    Q_EMIT screenChanged();
}

} // namespace kirun

#include "moc_LinkRoom.cpp"
