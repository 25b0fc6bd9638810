/*
 * Supplies a view with the calls saved with one person. A changed history, id or name emits its
 * signal and then passes through dependencyChanged(), while a write to the history calls reload()
 * directly. fetch() reads the rows with the values held at that moment, and data() hands out their
 * fields by role.
 */
#include "KirunKit/history/CallListModel.h"

#include "KirunKit/core/Rewatch.h"

namespace kirun {

CallListModel::CallListModel(QObject* parent)
    : ListModel<SavedCall>(parent)
{ }

void CallListModel::setHistory(LocalHistory* history)
{
    // Every write may have changed the calls.
    if (!rewatch(m_history, history, this, [this](LocalHistory* model) {
            connect(model, &LocalHistory::revisionChanged, this, &CallListModel::reload);
        }))
        return;
    Q_EMIT historyChanged();
    dependencyChanged();
}

void CallListModel::setPersonId(const QString& id)
{
    // An equal value costs no reload. Changing both id and name calls reload() twice, the first
    // time with one old value.
    if (id == m_personId)
        return;
    m_personId = id;
    Q_EMIT personIdChanged();
    dependencyChanged();
}

void CallListModel::setPersonName(const QString& name)
{
    if (name == m_personName)
        return;
    m_personName = name;
    Q_EMIT personNameChanged();
    dependencyChanged();
}

void CallListModel::dependencyChanged()
{
    // The QPointer is null before a history is set and after it has been destroyed.
    if (m_history)
        reload();
    else
        reset();
}

QCoro::Task<QList<SavedCall>> CallListModel::fetch()
{
    // The store reads on the main thread without waiting.
    const std::optional<QString> person = m_personId.isEmpty() ? std::nullopt : std::optional(m_personId);
    // An empty id is passed as none, which leaves the name to find the calls by.
    co_return m_history ? m_history->calls(person, m_personName) : QList<SavedCall>();
}

QVariant CallListModel::data(const SavedCall& call, int role) const
{
    switch (role) {
    case CallRole:
        return QVariant::fromValue(call);
    case StartedAtRole:
        return call.startedAt;
    case SecondsRole:
        return call.seconds;
    case PreviewRole:
        return call.preview;
    default:
        return {};
    }
}

QHash<int, QByteArray> CallListModel::roleNames() const
{
    // Delegates use these names; a new role needs an entry here and a case in data().
    return { { CallRole, "call" }, { StartedAtRole, "startedAt" }, { SecondsRole, "seconds" },
        { PreviewRole, "preview" } };
}

} // namespace kirun

#include "moc_CallListModel.cpp"
