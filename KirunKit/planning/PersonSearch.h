#pragma once

#include "KirunKit/api/People.h"
#include "KirunKit/api/PeopleSearch.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QVariantList>

#include <optional>

namespace kirun {

class AuthSession;
class ScheduleFormModel;

// The "With whom" field of a plan form: the people of the user's
// conversations that match the typed text, and a nickname looked up among
// all users 0.4 s after the last change. Only one lookup is live: each
// change of the text supersedes the waiting or running one, whose answer is
// then dropped. Every lookup failure just leaves no hit. Main thread only.
class PersonSearch : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList matches READ matchesValue NOTIFY matchesChanged)
    Q_PROPERTY(bool hasFound READ hasFound NOTIFY foundChanged)
    // The hit shows unless a listed match is the same account.
    Q_PROPERTY(bool showsFound READ showsFound NOTIFY foundChanged)
    Q_PROPERTY(QString foundName READ foundName NOTIFY foundChanged)
    Q_PROPERTY(QString foundNick READ foundNick NOTIFY foundChanged)
    // "magnifyingglass" while nothing is typed, else "person".
    Q_PROPERTY(QString symbol READ symbol NOTIFY matchesChanged)

public:
    static constexpr int lookupDelayMs = 400;
    static constexpr int maxMatches = 5;

    // Made by its form, whose guest name it follows.
    explicit PersonSearch(ScheduleFormModel* form);

    QVariantList matchesValue() const;
    bool hasFound() const { return m_found.has_value(); }
    bool showsFound() const;
    QString foundName() const { return m_found ? m_found->name : QString(); }
    QString foundNick() const { return m_found ? m_found->nick : QString(); }
    QString symbol() const;
    const std::optional<FoundPerson>& found() const { return m_found; }

    // A conversation match: the chosen person, no typed name, no hit.
    Q_INVOKABLE void choose(int index);
    // The hit: its name becomes the typed guest name; no person is chosen.
    Q_INVOKABLE void chooseFound();

    // The people of `choices` that match the text: a name containing the
    // query or a nickname beginning with it; at most five, in order.
    static QList<Person> matches(const QString& text, const QList<Person>& choices);
    // The text as a nickname: trimmed of white space, then of "@" signs,
    // lower-cased.
    static QString nickname(const QString& text);
    // 5 to 32 characters, a letter first, only ASCII letters, digits and "_".
    static bool isNick(const QString& nick);

Q_SIGNALS:
    void matchesChanged();
    void foundChanged();

private:
    void textChanged();
    void setFound(const std::optional<FoundPerson>& found);
    static QCoro::Task<void> lookUp(QPointer<PersonSearch> self, QString nick, quint64 run);

    ScheduleFormModel* m_form;
    QList<Person> m_matches;
    std::optional<FoundPerson> m_found;
    quint64 m_run = 0;
};

} // namespace kirun
