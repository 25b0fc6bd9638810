/*
 * Keeps the confirmation's lines in step with what they are built from. The setters for the link,
 * person and calls, the calls model's upcomingChanged and a change of interface language all lead
 * to refresh, which rebuilds m_lines whole and emits linesChanged. The url and room are read from
 * the stored link on demand and do not pass through m_lines.
 */
#include "KirunKit/planning/ScheduledViewModel.h"

#include "KirunKit/core/Clock.h"
#include "KirunKit/core/Rewatch.h"
#include "KirunKit/design/InterfaceLocale.h"
#include "KirunKit/planning/PlanVariants.h"
#include "KirunKit/scheduling/CallsModel.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace kirun {

ScheduledViewModel::ScheduledViewModel(QObject* parent)
    : QObject(parent)
    , m_copy(new CopiedFlag(this))
{
    // The lines hold finished, translated text, so a language switch needs a rebuild and not just
    // a repaint.
    connect(&InterfaceLocale::instance(), &InterfaceLocale::localeIDChanged, this, &ScheduledViewModel::refresh);
}

void ScheduledViewModel::setLink(const QVariant& link)
{
    m_link = link;
    Q_EMIT inputsChanged();
    refresh();
}

void ScheduledViewModel::setPerson(const QVariant& person)
{
    m_person = person;
    Q_EMIT inputsChanged();
    refresh();
}

QObject* ScheduledViewModel::callsObject() const
{
    return m_calls.data();
}

void ScheduledViewModel::setCalls(QObject* calls)
{
    // An object of another type casts to null. When rewatch returns false, neither signal is sent
    // and the lines stay as they are.
    if (!rewatch(m_calls, qobject_cast<CallsModel*>(calls), this, [this](CallsModel* model) {
            connect(model, &CallsModel::upcomingChanged, this, &ScheduledViewModel::refresh);
        }))
        return;
    Q_EMIT inputsChanged();
    refresh();
}

std::optional<QString> ScheduledViewModel::theirZone(const QList<UpcomingCall>& upcoming, const QString& room)
{
    for (const UpcomingCall& call : upcoming) {
        // The first call of the room settles the answer, even when it has no other person or no
        // zone.
        if (call.room == room)
            return call.other ? call.other->tz : std::nullopt;
    }
    return std::nullopt;
}

QString ScheduledViewModel::url() const
{
    const std::optional<RoomLink> link = linkFromVariant(m_link);
    return link ? link->url : QString();
}

QString ScheduledViewModel::room() const
{
    const std::optional<RoomLink> link = linkFromVariant(m_link);
    return link ? link->room : QString();
}

QString ScheduledViewModel::shareText() const
{
    return m_lines.invitation + u"\n\n"_s + url();
}

void ScheduledViewModel::refresh()
{
    const std::optional<RoomLink> link = linkFromVariant(m_link);
    if (!link) {
        // Without a usable link the old lines must go, or the view would keep showing the previous
        // call.
        m_lines = {};
        Q_EMIT linesChanged();
        return;
    }
    const std::optional<QString> zone = theirZone(m_calls ? m_calls->upcoming() : QList<UpcomingCall> {}, link->room);
    m_lines = ScheduledLines::make(*link, personFromVariant(m_person), zone, Clock::current().zone(),
        interfaceLocaleID(), QLocale::system().name());
    Q_EMIT linesChanged();
}

} // namespace kirun

#include "moc_ScheduledViewModel.cpp"
