#include "CallMaker.h"

#include "KirunKit/app/AppInstance.h"
#include "KirunKit/client/Keychain.h"
#include "room/LiveKitRoom.h"
#include "room/SystemMicPermission.h"

#include <exception>

namespace kirun::app {

namespace {

// The room when the media library cannot be opened: the call fails at its
// connection with the library's own sentence, as any other room error.
class UnavailableRoom : public CallRoom
{
public:
    explicit UnavailableRoom(RoomError error)
        : m_error(std::make_exception_ptr(std::move(error)))
    { }

    QCoro::Task<> connect(QString, QString) override
    {
        std::rethrow_exception(m_error);
        co_return;
    }
    QCoro::Task<> setMicrophone(bool) override { co_return; }
    QCoro::Task<> leave() override
    {
        m_events->finish();
        co_return;
    }
    std::shared_ptr<CallEventStream> events() override { return m_events; }

private:
    // What every connection attempt throws.
    std::exception_ptr m_error;
    std::shared_ptr<CallEventStream> m_events = CallEventStream::create();
};

} // namespace

AppModel& CallMaker::app()
{
    return appModel();
}

QCoro::Task<CallMaker::Parts> CallMaker::parts()
{
    std::shared_ptr<CallRoom> room;
    try {
        room = room::LiveKitRoom::create();
    } catch (const RoomError& error) {
        room = std::make_shared<UnavailableRoom>(error);
    }
    Parts made { std::move(room), std::make_shared<room::SystemMicPermission>(), {} };
    made.cid = co_await InstallID::value();
    co_return made;
}

CallModel::Clock CallMaker::clock()
{
    return CallModel::systemClock;
}

CallMaker& CallMaker::system()
{
    static CallMaker maker;
    return maker;
}

} // namespace kirun::app

#include "moc_CallMaker.cpp"
