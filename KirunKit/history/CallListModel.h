#pragma once

#include "KirunKit/core/ScreenListModel.h"
#include "KirunKit/history/LocalHistory.h"
#include "KirunKit/history/SavedCall.h"

#include <QPointer>
#include <QString>

namespace kirun {

// The calls saved with one person, newest first, from the account's local
// history; drawn again after every write to the history.
class CallListModel : public KIRUN_LIST_MODEL(SavedCall)
{
    Q_OBJECT
    Q_PROPERTY(kirun::LocalHistory* history READ history WRITE setHistory NOTIFY historyChanged)
    // The person's id, and the name the calls were saved under (calls of a
    // partner without an id are found by name).
    Q_PROPERTY(QString personId READ personId WRITE setPersonId NOTIFY personIdChanged)
    Q_PROPERTY(QString personName READ personName WRITE setPersonName NOTIFY personNameChanged)
public:
    enum Role { CallRole = Qt::UserRole + 1, StartedAtRole, SecondsRole, PreviewRole };
    Q_ENUM(Role)

    explicit CallListModel(QObject* parent = nullptr);

    LocalHistory* history() const { return m_history.data(); }
    void setHistory(LocalHistory* history);
    QString personId() const { return m_personId; }
    void setPersonId(const QString& id);
    QString personName() const { return m_personName; }
    void setPersonName(const QString& name);

    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void historyChanged();
    void personIdChanged();
    void personNameChanged();

protected:
    QCoro::Task<QList<SavedCall>> fetch() override;
    QVariant data(const SavedCall& call, int role) const override;

private:
    void dependencyChanged();

    QPointer<LocalHistory> m_history;
    QString m_personId;
    QString m_personName;
};

} // namespace kirun
