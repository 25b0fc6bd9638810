/*
 * Keeps no contacts of its own, only row numbers into the contacts model's list. A new model, a
 * new query or the model's contactsChanged leads to rebuild, which asks the model for the matching
 * rows, puts those with an account first and resets the view. data and shown then go from a shown
 * row through m_rows to the contact in the model, so the row numbers hold good only for the list
 * they were built from.
 */
#include "KirunKit/linkedin/LinkedInContactList.h"

#include "KirunKit/core/Rewatch.h"
#include "KirunKit/linkedin/LinkedInContactsModel.h"
#include "KirunKit/linkedin/LinkedInPerson.h"

using namespace Qt::StringLiterals;

namespace kirun {

QList<qsizetype> splitOnKirunFirst(const QList<LinkedInContact>& contacts, const QList<qsizetype>& rows, int& onKirun)
{
    QList<qsizetype> split;
    split.reserve(rows.size());
    QList<qsizetype> rest;
    for (qsizetype row : rows) {
        if (contacts.at(row).onKirun)
            split.append(row);
        else
            rest.append(row);
    }
    // The size is taken before the rest is appended, so it counts the first group alone. With rows
    // 0, 1, 2, 3 and accounts at 1 and 3, the result is 1, 3, 0, 2 and the count is 2.
    onKirun = int(split.size());
    split.append(rest);
    return split;
}

LinkedInContactList::LinkedInContactList(QObject* parent)
    : QAbstractListModel(parent)
{ }

QObject* LinkedInContactList::contactsObject() const
{
    return m_contacts;
}

void LinkedInContactList::setContactsObject(QObject* contacts)
{
    setContacts(qobject_cast<LinkedInContactsModel*>(contacts));
}

void LinkedInContactList::setContacts(LinkedInContactsModel* contacts)
{
    if (!rewatch(m_contacts, contacts, this, [this](LinkedInContactsModel* model) {
            connect(model, &LinkedInContactsModel::contactsChanged, this, &LinkedInContactList::rebuild);
        }))
        return;
    Q_EMIT contactsChanged();
    rebuild();
}

void LinkedInContactList::setQuery(const QString& query)
{
    if (query == m_query)
        return;
    m_query = query;
    Q_EMIT queryChanged();
    rebuild();
}

QList<LinkedInContact> LinkedInContactList::shown() const
{
    QList<LinkedInContact> list;
    if (!m_contacts)
        return list;
    for (qsizetype row : m_rows)
        list.append(m_contacts->contacts().at(row));
    return list;
}

void LinkedInContactList::rebuild()
{
    const int before = count();
    const int onKirunBefore = m_onKirun;
    beginResetModel();
    m_onKirun = 0;
    m_rows = m_contacts ? splitOnKirunFirst(m_contacts->contacts(), m_contacts->matchingRows(m_query), m_onKirun)
                        : QList<qsizetype>();
    endResetModel();
    // One signal serves both count and onKirunCount. A contact that gains an account moves to the
    // first group and leaves the total as it was, so the second number is compared too.
    if (count() != before || m_onKirun != onKirunBefore)
        Q_EMIT countChanged();
}

int LinkedInContactList::rowCount(const QModelIndex& parent) const
{
    // The list is flat: a valid parent is itself a row, and rows have no children.
    return parent.isValid() ? 0 : count();
}

QVariant LinkedInContactList::data(const QModelIndex& index, int role) const
{
    // m_contacts turns null when the model is destroyed, while m_rows may still hold its rows. The
    // index check keeps the row within m_rows.
    if (!m_contacts || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const LinkedInContact& contact = m_contacts->contacts().at(m_rows.at(index.row()));
    switch (role) {
    case ContactIdRole:
        return contact.id;
    case FullNameRole:
        return contact.fullName();
    case HeadlineRole:
        return contact.headline();
    case EmailRole:
        return contact.email;
    case PhotoUrlRole:
        return contact.onKirun ? contact.onKirun->photoUrl.value_or(QString()) : QString();
    case OnKirunRole:
        return contact.onKirun.has_value();
    case SectionRole:
        return contact.onKirun ? u"kirun"_s : u"invite"_s;
    case PersonRole:
        return QVariant::fromValue(LinkedInPerson { contact.person().value_or(Person()) });
    default:
        return {};
    }
}

QHash<int, QByteArray> LinkedInContactList::roleNames() const
{
    return { { ContactIdRole, "contactId" }, { FullNameRole, "fullName" }, { HeadlineRole, "headline" },
        { EmailRole, "email" }, { PhotoUrlRole, "photoUrl" }, { OnKirunRole, "onKirun" }, { SectionRole, "section" },
        { PersonRole, "person" } };
}

} // namespace kirun

#include "moc_LinkedInContactList.cpp"
