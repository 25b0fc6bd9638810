#pragma once

#include "KirunKit/api/PeopleSearch.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

#include <optional>

namespace kirun {

class AppModel;

// Looks one person or page up by what the user typed or pasted (a nickname,
// "@nickname" or a page link) and keeps the outcome for a search field. It
// neither delays nor cancels: with lookups overlapping, the last answer to
// arrive decides. Main thread only.
class NickFinder : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Status status READ status NOTIFY stateChanged)
    Q_PROPERTY(QString failureText READ failureText NOTIFY stateChanged)

public:
    enum class Status { Idle, Searching, Found, NotFound, TooMany, Failed };
    Q_ENUM(Status)

    struct State
    {
        Status status = Status::Idle;
        std::optional<FoundPerson> found {}; // Found
        QString message {}; // Failed: the network failure's text

        friend bool operator==(const State&, const State&) = default;
    };

    explicit NickFinder(AppModel& app, QObject* parent = nullptr);

    const State& state() const { return m_state; }
    Status status() const { return m_state.status; }
    QString failureText() const { return m_state.message; }

    // Never raises: every outcome is a state. Text that is no valid nickname
    // sends nothing and leaves Idle.
    QCoro::Task<> find(QString text);
    Q_INVOKABLE void clear();
    // Whether a text looks like a nickname at all (no request).
    Q_INVOKABLE static bool looksLikeNick(const QString& text);

Q_SIGNALS:
    void stateChanged();

private:
    void setState(State state);

    AppModel& m_app;
    State m_state;
};

} // namespace kirun
