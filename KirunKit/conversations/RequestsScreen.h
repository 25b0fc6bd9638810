#pragma once

#include "KirunKit/api/PeopleSearch.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>

#include <optional>

namespace kirun {

class RequestsModel;

// The view state of the message requests screen and its actions: the cards
// it draws (sender, page, language, age, last text), the problem line left
// by the last decline or block that the service refused, and the request
// whose sender is about to be blocked. Decline and block run on after the
// screen has gone; the next success clears the problem line.
class RequestsScreen : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* model READ modelObject WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(QVariantList cards READ cards NOTIFY cardsChanged)
    Q_PROPERTY(bool loaded READ loaded NOTIFY cardsChanged)
    Q_PROPERTY(QString problem READ problem NOTIFY problemChanged)
    Q_PROPERTY(bool blocking READ blocking NOTIFY blockingChanged)
    Q_PROPERTY(QString blockingName READ blockingName NOTIFY blockingChanged)

public:
    explicit RequestsScreen(QObject* parent = nullptr);

    QObject* modelObject() const;
    void setModel(QObject* model);
    // One map per pending request: id, name, photoUrl, lang (upper-cased),
    // nick ("@" included), pageName, age, lastText; absent texts are empty.
    QVariantList cards() const;
    bool loaded() const;
    QString problem() const { return m_problem; }
    bool blocking() const { return m_blocking.has_value(); }
    QString blockingName() const;

    // Loads the list again (each time the screen shows).
    Q_INVOKABLE void load();
    Q_INVOKABLE void decline(const QString& requestID);
    Q_INVOKABLE void askBlock(const QString& requestID);
    // The confirmation's "Block", and its dismissal.
    Q_INVOKABLE void confirmBlock();
    Q_INVOKABLE void cancelBlock();

Q_SIGNALS:
    void modelChanged();
    void cardsChanged();
    void problemChanged();
    void blockingChanged();

private:
    std::optional<MessageRequest> find(const QString& requestID) const;
    void setProblem(const QString& problem);
    // Awaits the action: success clears the problem, a service refusal shows
    // its text, and nothing else changes it.
    template<typename Action> void run(MessageRequest request, Action action);

    QPointer<RequestsModel> m_model;
    QString m_problem;
    std::optional<QString> m_blocking; // request id
    QString m_blockingName;
};

} // namespace kirun
