/*
 * Turns a typed room password into the form a new call link is created with, sends that request
 * through the root model's session, and shortens a link's address for display. createLink runs its
 * argument through roomPassword first, so a blank password and a missing one make the same
 * request.
 */
#include "KirunKit/app/CallLinks.h"

#include "KirunKit/api/RoomEndpoints.h"
#include "KirunKit/app/AppModel.h"
#include "KirunKit/client/AuthSession.h"

using namespace Qt::StringLiterals;

namespace kirun {

QString displayURL(const RoomLink& link)
{
    QString text = link.url;
    text.remove(u"https://"_s);
    text.remove(u"http://"_s);
    return text;
}

HomeModel::HomeModel(AppModel& app, QObject* parent)
    : QObject(parent)
    , m_app(app)
{ }

std::optional<QString> HomeModel::roomPassword(const std::optional<QString>& typed)
{
    if (!typed)
        return std::nullopt;
    const auto isBlank = [](QChar c) { return c == u' ' || c == u'\t'; };
    qsizetype begin = 0;
    qsizetype end = typed->size();
    while (begin < end && isBlank(typed->at(begin)))
        ++begin;
    while (end > begin && isBlank(typed->at(end - 1)))
        --end;
    // Both loops stop here for blank or empty text; "  a b " instead leaves begin 2 and end 5,
    // giving "a b".
    if (begin == end)
        return std::nullopt;
    return typed->sliced(begin, end - begin);
}

QCoro::Task<RoomLink> HomeModel::createLink(std::optional<QString> password)
{
    Endpoints::NewRoom room;
    room.password = roomPassword(password);
    co_return co_await m_app.session().send(Endpoints::createRoom(room));
}

} // namespace kirun

#include "moc_CallLinks.cpp"
