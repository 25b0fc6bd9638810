#pragma once

#include "KirunKit/events/Notifications.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <type_traits>

namespace kirun {

class AppModel;
class AuthSession;

// The account's service session, for models that need no more of the app.
AuthSession& accountSession(AppModel& app);

// A model of the signed-in account's data that the signed-in window keeps
// for as long as its content exists (people, planned calls, the calendar,
// message requests, …). The session creates it once, loads it, reloads it
// when the app comes to the front and when the realtime line names one of
// its topics, and adds its unread count to the badge. A model is a QObject
// that also implements this interface; its requests take the model as their
// context, so a load in flight when the content goes ends without touching
// it.
class SectionModel
{
public:
    virtual ~SectionModel() = default;

    // Loads everything it shows.
    virtual QCoro::Task<void> reload() = 0;
    // The topics it follows, and what it does when one changed (a reload
    // unless it knows better, e.g. fetching only the new notes).
    virtual QList<Topic> topics() const { return {}; }
    virtual QCoro::Task<void> refresh(Topic) { return reload(); }
    // Its part of the unread badge; none for a model without unread things.
    virtual std::optional<int> unread() const { return std::nullopt; }
    // Tells the service the unread count it now shows (only when it changed).
    virtual QCoro::Task<void> syncBadge() { co_return; }

    // Set by the session: how the model says its unread count may have
    // changed.
    void setUnreadListener(std::function<void()> listener) { m_unreadListener = std::move(listener); }

protected:
    void unreadMayHaveChanged()
    {
        if (m_unreadListener)
            m_unreadListener();
    }

private:
    std::function<void()> m_unreadListener;
};

// One line of the list of models the signed-in window keeps: made once per
// content in list order.
struct SectionModelEntry
{
    // When the session's start loads it: not at all (its section loads it
    // when shown), alongside without waiting, or in turn (the realtime line
    // starts after the last of these).
    enum class Start { onShow, alongside, inTurn };

    // The name sections ask the session for it by.
    QString name;
    Start start = Start::onShow;
    // Makes the model, owned by `owner`.
    std::function<std::pair<QObject*, SectionModel*>(AppModel& app, QObject* owner)> make;
};

// The entry of a model class constructed as `Model(AppModel&, QObject* parent)`
// or `Model(AuthSession&, QObject* parent)`:
//     sectionModel<PeopleModel>(u"people"_s, SectionModelEntry::Start::inTurn)
template<typename Model> SectionModelEntry sectionModel(QString name, SectionModelEntry::Start start)
{
    return { std::move(name), start, [](AppModel& app, QObject* owner) -> std::pair<QObject*, SectionModel*> {
                Model* model = nullptr;
                if constexpr (std::is_constructible_v<Model, AppModel&, QObject*>)
                    model = new Model(app, owner);
                else
                    model = new Model(accountSession(app), owner);
                return { model, model };
            } };
}

} // namespace kirun
