/*
 * Holds what a guest sees after a call and runs the sign-up from there. The host name is settled
 * once in the constructor; afterwards only the accepted and busy flags change, each signalling
 * real changes only. signUp() needs acceptance first and uses the busy flag to keep a second run
 * out.
 */
#include "KirunKit/guest/GuestAfterCallModel.h"

#include "KirunKit/app/AppModel.h"

#include <QPointer>

namespace kirun {

QString trimSpacesAndTabs(const QString& text)
{
    const auto edge = [](QChar c) { return c == u' ' || c == u'\t'; };
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && edge(text.at(from)))
        ++from;
    // The bound on `from` makes an all-blank text end as an empty one instead of running past its
    // start.
    while (to > from && edge(text.at(to - 1)))
        --to;
    return text.mid(from, to - from);
}

GuestAfterCallModel::GuestAfterCallModel(AppModel& app, CallSummary summary, std::optional<QString> hostName,
    std::optional<QString> hostLang, QString myLang, QString roomID, QObject* parent)
    : QObject(parent)
    , m_app(app)
    , m_summary(std::move(summary))
    , m_hostName(std::move(hostName))
    , m_hostLang(std::move(hostLang))
    , m_myLang(std::move(myLang))
    , m_roomID(std::move(roomID))
{
    // Reads the member, as the parameter has been moved from. A blank partner name leaves the
    // link's host name in place.
    if (m_summary.partnerName) {
        const QString partner = trimSpacesAndTabs(*m_summary.partnerName);
        if (!partner.isEmpty())
            m_hostName = partner;
    }
}

void GuestAfterCallModel::setAccepted(bool accepted)
{
    if (m_accepted == accepted)
        return;
    m_accepted = accepted;
    Q_EMIT acceptedChanged();
}

void GuestAfterCallModel::setBusy(bool busy)
{
    if (m_busy == busy)
        return;
    m_busy = busy;
    Q_EMIT busyChanged();
}

QCoro::Task<> GuestAfterCallModel::signUp(SignInEndpoint endpoint)
{
    if (!m_accepted || m_busy)
        co_return;
    // The model may be destroyed while the sign-in is suspended, so members are touched after the
    // await only if this pointer still holds.
    const QPointer<GuestAfterCallModel> self(this);
    setBusy(true);
    try {
        co_await m_app.signIn(std::move(endpoint), m_roomID, false);
    } catch (const std::exception&) {
        if (self)
            setBusy(false);
        throw;
    }
    if (self)
        setBusy(false);
}

} // namespace kirun

#include "moc_GuestAfterCallModel.cpp"
