/*
 * Turns the typed guest text of a plan form into two separate results: the matches among the
 * form's choices, worked out at once on each form change, and one account hit fetched after a
 * pause. A text change runs textChanged, which numbers the run, tests the text as a nickname and
 * starts lookUp. That coroutine compares its number with m_run after each wait and stores its
 * answer through setFound. Choosing either result writes it into the form and clears the hit.
 */
#include "KirunKit/planning/PersonSearch.h"

#include "KirunKit/api/PeopleEndpoints.h"
#include "KirunKit/app/AppModel.h"
#include "KirunKit/client/AuthSession.h"
#include "KirunKit/design/Graphemes.h"
#include "KirunKit/planning/PlanRules.h"
#include "KirunKit/planning/PlanVariants.h"
#include "KirunKit/planning/ScheduleFormModel.h"

#include <QCoro/QCoroTimer>

#include <algorithm>
#include <chrono>

using namespace Qt::StringLiterals;

namespace kirun {

namespace {

// Spaces and tabs only: a line break is no white space to trim here.
QString trimmedOfBlanks(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    const auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    while (first < last && blank(text.at(first)))
        ++first;
    while (last > first && blank(text.at(last - 1)))
        --last;
    return text.mid(first, last - first);
}

QString trimmedOfAts(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == u'@')
        ++first;
    while (last > first && text.at(last - 1) == u'@')
        --last;
    return text.mid(first, last - first);
}

} // namespace

PersonSearch::PersonSearch(ScheduleFormModel* form)
    : QObject(form)
    , m_form(form)
{
    connect(form, &ScheduleFormModel::guestNameChanged, this, &PersonSearch::textChanged);
    connect(form, &ScheduleFormModel::formChanged, this, [this] {
        // The symbol follows the text even when the matches stay.
        m_matches = matches(m_form->guestName(), m_form->choiceList());
        Q_EMIT matchesChanged();
        // showsFound() also reads m_matches, so a new list can hide or reveal the hit while
        // m_found stays the same.
        Q_EMIT foundChanged();
    });
}

QList<Person> PersonSearch::matches(const QString& text, const QList<Person>& choices)
{
    const QString trimmed = trimmedOfBlanks(text);
    if (trimmed.isEmpty())
        return {};
    // " @An " becomes "an". A lone "@" is not blank but leaves an empty query, which passes byNick
    // for each person and so lists the first five choices.
    const QString query = trimmedOfAts(trimmed).toLower();
    QList<Person> found;
    for (const Person& person : choices) {
        const bool byName = !query.isEmpty() && person.name.toLower().contains(query);
        // An absent nick is the empty text, which the empty query begins.
        const bool byNick = query.isEmpty() || person.nick.value_or(QString()).toLower().startsWith(query);
        if (byName || byNick)
            found.append(person);
        if (found.size() == maxMatches)
            break;
    }
    return found;
}

QString PersonSearch::nickname(const QString& text)
{
    // White space goes first, so " @Anna_1 " gives "anna_1", while "@ anna" gives " anna", whose
    // leading space isNick refuses.
    return trimmedOfAts(text.trimmed()).toLower();
}

bool PersonSearch::isNick(const QString& nick)
{
    const qsizetype length = design::graphemeCount(nick);
    // This must stay ahead of front(), which needs a non-empty string.
    if (length < 5 || length > 32)
        return false;
    const auto asciiLetter = [](QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); };
    if (!asciiLetter(nick.front()))
        return false;
    return std::all_of(
        nick.cbegin(), nick.cend(), [&](QChar c) { return asciiLetter(c) || (c >= u'0' && c <= u'9') || c == u'_'; });
}

QVariantList PersonSearch::matchesValue() const
{
    QVariantList list;
    for (const Person& person : m_matches) {
        QVariantMap row = personToVariant(person);
        row.insert(u"details"_s, PlanRules::personDetails(person));
        list.append(row);
    }
    return list;
}

bool PersonSearch::showsFound() const
{
    if (!m_found)
        return false;
    return std::none_of(
        m_matches.cbegin(), m_matches.cend(), [&](const Person& person) { return person.id == m_found->id; });
}

QString PersonSearch::symbol() const
{
    return m_form->guestName().trimmed().isEmpty() ? u"magnifyingglass"_s : u"person"_s;
}

void PersonSearch::choose(int index)
{
    if (index < 0 || index >= m_matches.size())
        return;
    // A copy, not a reference: the calls below go to the form, and its formChanged handler
    // replaces m_matches.
    const Person person = m_matches.at(index);
    m_form->choosePerson(person);
    m_form->setGuestName(QString());
    setFound(std::nullopt);
}

void PersonSearch::chooseFound()
{
    if (!m_found)
        return;
    // Copied before the form is touched: a guest name change runs textChanged, which can reset
    // m_found while the name is still needed.
    const QString name = m_found->name;
    m_form->setGuestName(name);
    setFound(std::nullopt);
}

void PersonSearch::setFound(const std::optional<FoundPerson>& found)
{
    if (found == m_found)
        return;
    m_found = found;
    Q_EMIT foundChanged();
}

void PersonSearch::textChanged()
{
    // Counted before the nickname test, so that text which is no nickname also outdates a waiting
    // lookup.
    const quint64 run = ++m_run;
    const QString nick = nickname(m_form->guestName());
    if (!isNick(nick)) {
        setFound(std::nullopt);
        return;
    }
    // The former hit stays in place until this run answers.
    QCoro::connect(lookUp(this, nick, run), this, [] {});
}

QCoro::Task<void> PersonSearch::lookUp(QPointer<PersonSearch> self, QString nick, quint64 run)
{
    // The coroutine can outlive the search, hence the guarded pointer, tested after each wait
    // before any member is read.
    co_await QCoro::sleepFor(std::chrono::milliseconds(lookupDelayMs));
    if (!self || self->m_run != run || !self->m_form->app())
        co_return;
    std::optional<FoundPerson> found;
    try {
        auto request = Endpoints::findPerson(nick);
        found = co_await self->m_form->app()->session().send(std::move(request), self.data());
    } catch (const std::exception&) {
        // Unknown, offline, signed out or unreadable: no hit.
    }
    // The text may have changed during the request; an outdated run must leave m_found to the
    // newer one. A failed lookup that is still current goes on and clears the old hit.
    if (!self || self->m_run != run)
        co_return;
    self->setFound(found);
}

} // namespace kirun

#include "moc_PersonSearch.cpp"
