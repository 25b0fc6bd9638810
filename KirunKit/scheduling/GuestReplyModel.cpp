/*
 * Holds the inputs of an invitee's reply, sends it and keeps the answer the service accepted.
 * answerNow() is the guarded way in: it turns a string into a GuestReply and starts answer(),
 * which raises the busy flag, awaits the request and stores the reply only on success. The shown
 * value is derived from the stored reply, else the initial one, so code that changes either
 * compares it before and after to decide whether to signal.
 */
#include "KirunKit/scheduling/GuestReplyModel.h"

#include "KirunKit/api/SchedulingEndpoints.h"
#include "KirunKit/app/AppModel.h"
#include "KirunKit/client/APIError.h"
#include "KirunKit/client/AuthSession.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace kirun {

GuestReplyModel::GuestReplyModel(QObject* parent)
    : QObject(parent)
{ }

void GuestReplyModel::setRoom(const QString& room)
{
    if (m_room == room)
        return;
    m_room = room;
    Q_EMIT inputsChanged();
}

void GuestReplyModel::setInitial(const QString& initial)
{
    if (m_initial == initial)
        return;
    // Once a reply is stored it hides the initial answer, so a change here may leave the shown
    // value as it was.
    const QString before = shown();
    m_initial = initial;
    Q_EMIT inputsChanged();
    if (shown() != before)
        Q_EMIT shownChanged();
}

void GuestReplyModel::setName(const QString& name)
{
    if (m_name == name)
        return;
    m_name = name;
    Q_EMIT inputsChanged();
}

void GuestReplyModel::setBusy(bool busy)
{
    if (m_busy == busy)
        return;
    m_busy = busy;
    Q_EMIT busyChanged();
}

QCoro::Task<> GuestReplyModel::answer(GuestReply reply)
{
    // The model may be destroyed during the wait, so members are touched afterwards only if this
    // pointer still holds.
    const QPointer<GuestReplyModel> self(this);
    setBusy(true);
    // Spaces and tabs go, line breaks would stay: a name is one line anyway.
    QString name = m_name;
    // A name of "  Ann " goes out as "Ann"; one of blanks alone ends up empty and is sent as no
    // name.
    while (!name.isEmpty() && name.front().isSpace() && name.front() != u'\n')
        name.remove(0, 1);
    while (!name.isEmpty() && name.back().isSpace() && name.back() != u'\n')
        name.chop(1);
    AppModel& root = app();
    const QString raw = reply == GuestReply::coming ? u"coming"_s : u"cant"_s;
    try {
        APIRequest<GuestReplyOut> request = Endpoints::replyToCall(
            m_room, reply, name.isEmpty() ? std::nullopt : std::optional(name), root.user().has_value());
        co_await root.session().send(std::move(request), this);
    } catch (const std::exception&) {
        // The stored reply is untouched, so the earlier answer stays on show and another attempt
        // is possible.
        if (self)
            setBusy(false);
        co_return;
    }
    if (!self)
        co_return;
    const QString before = shown();
    m_reply = raw;
    if (shown() != before)
        Q_EMIT shownChanged();
    setBusy(false);
}

void GuestReplyModel::answerNow(const QString& reply)
{
    // answer() does not look at the busy flag itself; overlapping requests are held off here.
    if (m_busy || (reply != u"coming" && reply != u"cant"))
        return;
    // The lambda captures nothing on purpose: it is gone after this statement, while its
    // parameters live on in the coroutine's frame until the request ends.
    [](QPointer<GuestReplyModel> model, GuestReply answer) -> QCoro::Task<> {
        if (model)
            co_await model->answer(answer);
    }(this, reply == u"coming" ? GuestReply::coming : GuestReply::cant);
}

} // namespace kirun

#include "moc_GuestReplyModel.cpp"
