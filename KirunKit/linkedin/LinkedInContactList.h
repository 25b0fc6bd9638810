#pragma once

#include "KirunKit/api/LinkedIn.h"

#include <QAbstractListModel>
#include <QList>
#include <QPointer>
#include <QString>

namespace kirun {

class LinkedInContactsModel;

// The contacts the screen shows for a query: those already on KIRUN first,
// then the rest, each group in list order, with the group as the `section`
// role ("kirun" or "invite") for the list's section titles. It follows the
// contacts model and the query; the search texts are folded once per list
// by the contacts model, so a keystroke only compares.
class LinkedInContactList : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(QObject* contacts READ contactsObject WRITE setContactsObject NOTIFY contactsChanged)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(int onKirunCount READ onKirunCount NOTIFY countChanged)

public:
    enum Role {
        ContactIdRole = Qt::UserRole + 1,
        FullNameRole,
        HeadlineRole,
        EmailRole,
        PhotoUrlRole, // the matched account's picture; empty without one
        OnKirunRole,
        SectionRole,
        PersonRole, // a LinkedInPerson, invalid when not on KIRUN
    };
    Q_ENUM(Role)

    explicit LinkedInContactList(QObject* parent = nullptr);

    QObject* contactsObject() const;
    void setContactsObject(QObject* contacts);
    void setContacts(LinkedInContactsModel* contacts);
    QString query() const { return m_query; }
    void setQuery(const QString& query);
    int count() const { return int(m_rows.size()); }
    int onKirunCount() const { return m_onKirun; }
    // The shown contacts in shown order.
    QList<LinkedInContact> shown() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void contactsChanged();
    void queryChanged();
    void countChanged();

private:
    void rebuild();

    QPointer<LinkedInContactsModel> m_contacts;
    QString m_query;
    QList<qsizetype> m_rows; // rows of the contacts model, in shown order
    int m_onKirun = 0;
};

// The split of matched rows into those on KIRUN and the rest, each in list
// order, the first group first; `onKirun` counts the first group.
QList<qsizetype> splitOnKirunFirst(const QList<LinkedInContact>& contacts, const QList<qsizetype>& rows, int& onKirun);

} // namespace kirun
