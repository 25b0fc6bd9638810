#pragma once

#include "KirunKit/guest/GuestJoinModel.h"

#include <QObject>

#include <memory>
#include <optional>

namespace kirun {

// What the link room shows.
enum class LinkRoomScreen { Waiting, WaitingToJoin, Loading, Gone, Call };

// The link room's content rule, first match wins: a waiting room; a room
// that opened (or, for a link from outside the app, was open or could not be
// read) offered with "Join the conversation"; loading; a gone link; the call.
LinkRoomScreen linkRoomScreen(
    std::optional<GuestJoinModel::PhaseKind> phase, bool inCall, bool waited, bool fromOutside);

// The room a waiting room with "Join the conversation" draws: the last one
// waited for, else the last answer, else what the model knows of the host.
RoomInfo joinCardRoom(const std::optional<RoomInfo>& waited, const GuestJoinModel& model);

// A signed-in user's path through a call link: makes the room model once,
// loads it, remembers the last waiting room, and says which screen shows.
// Every change of the model's invitee answers (its making included) tells
// the calls list to reload. A link that came from outside the app never
// starts the call before the person's press.
class LinkRoom : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString roomID READ roomID WRITE setRoomID NOTIFY roomIDChanged)
    Q_PROPERTY(kirun::GuestJoinModel* model READ model NOTIFY modelChanged)
    Q_PROPERTY(Screen screen READ screen NOTIFY screenChanged)
    // The room the waiting room draws (valid in the two waiting screens).
    Q_PROPERTY(kirun::RoomCard room READ room NOTIFY screenChanged)
    Q_PROPERTY(bool inCall READ inCall NOTIFY screenChanged)
    Q_PROPERTY(bool fromOutside READ fromOutside NOTIFY modelChanged)

public:
    enum class Screen { Waiting, WaitingToJoin, Loading, Gone, Call };
    Q_ENUM(Screen)

    explicit LinkRoom(QObject* parent = nullptr);
    ~LinkRoom() override;

    const QString& roomID() const { return m_roomID; }
    void setRoomID(const QString& roomID);
    GuestJoinModel* model() const { return m_model.get(); }
    Screen screen() const;
    RoomCard room() const;
    bool inCall() const { return m_inCall; }
    bool fromOutside() const { return m_fromOutside; }
    const std::optional<RoomInfo>& waited() const { return m_waited; }

    // Makes the model (once) and loads it; later calls only refresh `waited`.
    QCoro::Task<> prepare();
    Q_INVOKABLE void prepareNow();
    // "Join the conversation": the call from now on.
    Q_INVOKABLE void join();

Q_SIGNALS:
    void roomIDChanged();
    void modelChanged();
    void screenChanged();

protected:
    // Where the model's parts come from (the app, its settings and clocks).
    virtual AppModel& app() = 0;
    virtual GuestJoinModel::Seams roomSeams() = 0;

private:
    void noteWaiting();

    QString m_roomID;
    std::unique_ptr<GuestJoinModel> m_model;
    std::optional<RoomInfo> m_waited;
    bool m_inCall = false;
    bool m_fromOutside = false;
};

} // namespace kirun
