/*
 * Filters the people model's conversations by search text and folder and words the extra texts a
 * row draws. A source row passes through filterAcceptsRow into the proxy, and data maps a shown
 * row back to its source row to find the person. Folder counts are taken from all people, apart
 * from the filter, while planned marks come from the calls model. setModels wires both models and
 * may be called again; without a people model no row is shown and the counts are zero.
 */
#include "KirunKit/conversations/ChatRows.h"

#include "KirunKit/conversations/PersonLabels.h"
#include "KirunKit/conversations/RowTexts.h"
#include "KirunKit/design/InterfaceLocale.h"
#include "KirunKit/people/ConversationList.h"
#include "KirunKit/people/PeopleModel.h"
#include "KirunKit/scheduling/CallsModel.h"

#include <QLocale>

namespace kirun {

ChatRows::ChatRows(QObject* parent)
    : QSortFilterProxyModel(parent)
{
    // The proxy filters a row again when the source reports its data changed, so a person can
    // enter or leave the shown folder without a new query.
    setDynamicSortFilter(true);
    connect(&InterfaceLocale::instance(), &InterfaceLocale::localeIDChanged, this, &ChatRows::redrawTexts);
    // A reset or a new layout may leave the number of rows as it was, so m_shown remembers the
    // last count announced and only a real difference is signalled.
    const auto shownCount = [this] {
        if (m_shown == rowCount())
            return;
        m_shown = rowCount();
        Q_EMIT countChanged();
    };
    connect(this, &QAbstractItemModel::rowsInserted, this, shownCount);
    connect(this, &QAbstractItemModel::rowsRemoved, this, shownCount);
    connect(this, &QAbstractItemModel::modelReset, this, shownCount);
    connect(this, &QAbstractItemModel::layoutChanged, this, shownCount);
}

void ChatRows::setModels(PeopleModel* people, CallsModel* calls)
{
    if (m_people)
        disconnect(m_people, nullptr, this, nullptr);
    if (m_calls)
        disconnect(m_calls, nullptr, this, nullptr);
    // Both comparisons need the old state: this one before m_calls is replaced, sameRows before
    // the new source is set.
    const bool callsChanged = calls != m_calls;
    m_people = people;
    m_calls = calls;
    QAbstractItemModel* rows = people ? people->conversations() : nullptr;
    const bool sameRows = rows == sourceModel();
    // m_people is already set here, since filterAcceptsRow reads it and rejects every row while it
    // is null.
    setSourceModel(rows);
    if (people) {
        // The archive mark can flip when a newer note arrives, so every change
        // of a row may move a person between folders.
        connect(people, &PeopleModel::peopleChanged, this, &ChatRows::recount);
        connect(people, &PeopleModel::archiveChanged, this, &ChatRows::recount);
        connect(people->conversations(), &QAbstractItemModel::dataChanged, this, &ChatRows::recount);
    }
    if (calls)
        connect(calls, &CallsModel::upcomingChanged, this, &ChatRows::redrawTexts);
    // Signals tell only of later changes, so the counts for the models just set are taken here.
    recount();
    // The same rows under other planned calls (the calls model handed over
    // after the people): their marks are drawn anew. New rows are drawn anew
    // anyway.
    if (sameRows && callsChanged)
        redrawTexts();
}

void ChatRows::setQuery(const QString& query)
{
    if (query == m_query)
        return;
    m_query = query;
    invalidateRowsFilter();
    Q_EMIT queryChanged();
}

void ChatRows::setMode(ChatListMode mode)
{
    if (mode == m_mode)
        return;
    m_mode = mode;
    invalidateRowsFilter();
    Q_EMIT modeChanged();
}

bool ChatRows::filterAcceptsRow(int sourceRow, const QModelIndex&) const
{
    if (!m_people)
        return false;
    const Person person = m_people->conversations()->person(sourceRow);
    return ChatListRules::shows(person, m_people->isArchived(person), m_query, m_mode);
}

void ChatRows::recount()
{
    // Search text and mode play no part, so typing a query leaves the folder counts unchanged.
    const ChatListRules::FolderCounts counts = m_people
        ? ChatListRules::folderCounts(m_people->people(), [this](const Person& p) { return m_people->isArchived(p); })
        : ChatListRules::FolderCounts {};
    if (counts == m_counts)
        return;
    m_counts = counts;
    Q_EMIT foldersChanged();
}

void ChatRows::redrawTexts()
{
    // Without a role list dataChanged covers every role. An empty model has no last row to name,
    // hence the check.
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, 0));
}

Person ChatRows::personAt(int row) const
{
    if (!m_people || row < 0 || row >= rowCount())
        return {};
    // A shown row is not a source row: if the filter hides source row 0 alone, shown row 0 is
    // source row 1.
    return m_people->conversations()->person(mapToSource(index(row, 0)).row());
}

QVariant ChatRows::data(const QModelIndex& index, int role) const
{
    // Roles below TimeTextRole belong to the conversation itself and are answered by the source
    // model.
    if (role < TimeTextRole || !m_people || !index.isValid())
        return QSortFilterProxyModel::data(index, role);
    const int sourceRow = mapToSource(index).row();
    const ConversationList* list = m_people->conversations();
    const Person person = list->person(sourceRow);
    const QString localeID = interfaceLocaleID();
    const QDateTime now = QDateTime::currentDateTime();
    switch (Role(role)) {
    case TimeTextRole:
        return ConversationTexts::rowTimeText(person.lastAt, now, QLocale::system().name(), localeID);
    case SubtitleRole:
        return ConversationTexts::conversationSubtitle(person, list->summary(sourceRow).newest, localeID);
    case BadgeRole: {
        const std::optional<SpaceBadgeKind> badge = SpaceBadgeKind::of(person);
        return badge ? int(badge->kind) : -1;
    }
    case BadgeNameRole: {
        const std::optional<SpaceBadgeKind> badge = SpaceBadgeKind::of(person);
        return badge ? badge->name : QString();
    }
    case LanguageTagRole:
        // No tag for a conversation through someone else's page.
        if (!person.lang || (person.page && !person.page->mine.value_or(false)))
            return QString();
        return person.lang->toUpper();
    case PlannedAtRole:
    case PlannedLabelRole: {
        const std::optional<UpcomingCall> call
            = ConversationTexts::nextPlannedCall(person, m_calls ? m_calls->upcoming() : QList<UpcomingCall>(), now);
        // The empty answer keeps the role's type: an invalid QDateTime or an empty string inside
        // the QVariant, not an invalid QVariant.
        if (!call)
            return role == PlannedAtRole ? QVariant(QDateTime()) : QVariant(QString());
        if (role == PlannedAtRole)
            return call->startsAt;
        return ConversationTexts::plannedMarkLabel(call->startsAt, now, localeID);
    }
    case AvatarNameRole:
        return PersonLabels::avatarLook(person).name;
    case AvatarSquareRole:
        return PersonLabels::avatarLook(person).square;
    }
    return {};
}

QHash<int, QByteArray> ChatRows::roleNames() const
{
    // The inherited names are the source model's, so a delegate reads the conversation's roles and
    // these from one row.
    QHash<int, QByteArray> names = QSortFilterProxyModel::roleNames();
    names.insert(TimeTextRole, "timeText");
    names.insert(SubtitleRole, "subtitle");
    names.insert(BadgeRole, "badge");
    names.insert(BadgeNameRole, "badgeName");
    names.insert(LanguageTagRole, "languageTag");
    names.insert(PlannedAtRole, "plannedAt");
    names.insert(PlannedLabelRole, "plannedLabel");
    names.insert(AvatarNameRole, "avatarName");
    names.insert(AvatarSquareRole, "avatarSquare");
    return names;
}

} // namespace kirun

#include "moc_ChatRows.cpp"
