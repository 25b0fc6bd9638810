#pragma once

#include "KirunKit/api/Scheduling.h"

#include <QCoro/QCoroTask>
#include <QObject>

namespace kirun {

class AppModel;

// The invitee's answer to a planned call ("I'll come" / "Can't make it"):
// one request at a time, the answer sent last shown from then on, failures
// silent. Works for a guest (without a token) and a signed-in user.
class GuestReplyModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString room READ room WRITE setRoom NOTIFY inputsChanged)
    Q_PROPERTY(QString initial READ initial WRITE setInitial NOTIFY inputsChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY inputsChanged)
    // The answer shown: the one sent last, else the recorded one ("coming", "cant", …).
    Q_PROPERTY(QString shown READ shown NOTIFY shownChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    explicit GuestReplyModel(QObject* parent = nullptr);

    const QString& room() const { return m_room; }
    void setRoom(const QString& room);
    const QString& initial() const { return m_initial; }
    void setInitial(const QString& initial);
    const QString& name() const { return m_name; }
    void setName(const QString& name);
    QString shown() const { return m_reply.isEmpty() ? m_initial : m_reply; }
    bool busy() const { return m_busy; }

    QCoro::Task<> answer(GuestReply reply);
    // "coming" or "cant"; anything else is ignored.
    Q_INVOKABLE void answerNow(const QString& reply);

Q_SIGNALS:
    void inputsChanged();
    void shownChanged();
    void busyChanged();

protected:
    virtual AppModel& app() = 0;

private:
    void setBusy(bool busy);

    QString m_room;
    QString m_initial;
    QString m_name;
    QString m_reply;
    bool m_busy = false;
};

} // namespace kirun
