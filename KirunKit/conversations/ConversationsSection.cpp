/*
 * Keeps the view state behind the conversation list and the pane beside it, and turns row numbers
 * and button taps into operations on the people model. The setters take a model in, hand it to the
 * row list where that needs it, and announce the properties that read from it. Each change of the
 * chosen person or the pane flags goes through choosePane, and followEmptyText works out the empty
 * and error sentences together. Deleting takes two steps: askDelete or askDeletePerson stores a
 * copy of the person, then deleteChat or removeGuest takes it and starts the operation.
 */
#include "KirunKit/conversations/ConversationsSection.h"

#include "KirunKit/app/AppModel.h"
#include "KirunKit/conversations/PersonLabels.h"
#include "KirunKit/core/Rewatch.h"
#include "KirunKit/design/InterfaceLocale.h"
#include "KirunKit/events/AppNotifier.h"
#include "KirunKit/people/PeopleModel.h"
#include "KirunKit/people/RequestsModel.h"
#include "KirunKit/scheduling/CallsModel.h"

namespace kirun {

namespace {

// Runs a model operation whose outcome the list does not show: a failure
// leaves the model as it was, so the row stays.
template<typename Operation> void runQuietly(QPointer<PeopleModel> people, Person person, Operation operation)
{
    // Everything is passed as a parameter and nothing is captured: parameters are moved into the
    // coroutine's frame, while captures would die with this temporary lambda at the end of the
    // statement.
    [](QPointer<PeopleModel> model, Person who, Operation op) -> QCoro::Task<> {
        if (!model)
            co_return;
        try {
            // The operation lives in the coroutine's frame, so the values it captured stay valid
            // until the awaited task has finished, even when the section is gone by then.
            co_await op(*model, std::move(who));
        } catch (const APIError&) {
            // Shown nowhere: the model kept its list.
        }
    }(std::move(people), std::move(person), std::move(operation));
}

} // namespace

ConversationsSection::ConversationsSection(QObject* parent)
    : QObject(parent)
{
    connect(&m_rows, &ChatRows::countChanged, this, &ConversationsSection::followEmptyText);
    connect(&m_rows, &ChatRows::queryChanged, this, &ConversationsSection::followEmptyText);
    // The faces and language names are worded when they are read, so a language change stores
    // nothing new here and only makes the bindings read them again.
    connect(&InterfaceLocale::instance(), &InterfaceLocale::localeIDChanged, this, [this] {
        followEmptyText();
        Q_EMIT paneChanged();
        Q_EMIT deletingChanged();
    });
}

QObject* ConversationsSection::peopleObject() const
{
    return m_people;
}

void ConversationsSection::setPeople(QObject* people)
{
    // The lambda connects this section to the new model; a false result ends the setter before
    // anything is announced.
    if (!rewatch(m_people, qobject_cast<PeopleModel*>(people), this, [this](PeopleModel* model) {
            connect(model, &PeopleModel::loadedChanged, this, [this] {
                Q_EMIT loadedChanged();
                followEmptyText();
            });
            connect(model, &PeopleModel::errorChanged, this, &ConversationsSection::followEmptyText);
            connect(model, &PeopleModel::loadingChanged, this, &ConversationsSection::followEmptyText);
        }))
        return;
    m_rows.setModels(m_people, m_calls);
    Q_EMIT modelsChanged();
    // The new model may have finished loading before it was set and would then send no signal of
    // its own, so loaded and the empty text are brought up to date by hand.
    Q_EMIT loadedChanged();
    followEmptyText();
}

QObject* ConversationsSection::requestsObject() const
{
    return m_requests;
}

void ConversationsSection::setRequests(QObject* requests)
{
    if (!rewatch(m_requests, qobject_cast<RequestsModel*>(requests), this, [this](RequestsModel* model) {
            connect(model, &RequestsModel::requestsChanged, this, &ConversationsSection::requestCountChanged);
        }))
        return;
    Q_EMIT modelsChanged();
    Q_EMIT requestCountChanged();
    // showRequests() is true only while a requests model is set, so swapping the model can change
    // the pane although m_showRequests stays the same.
    Q_EMIT paneChanged();
}

QObject* ConversationsSection::callsObject() const
{
    return m_calls;
}

void ConversationsSection::setCalls(QObject* calls)
{
    // An object of another type casts to null, so it clears the model just as passing null does.
    auto* model = qobject_cast<CallsModel*>(calls);
    if (model == m_calls)
        return;
    m_calls = model;
    m_rows.setModels(m_people, m_calls);
    Q_EMIT modelsChanged();
}

void ConversationsSection::setQuery(const QString& query)
{
    if (query == m_rows.query())
        return;
    m_rows.setQuery(query);
    Q_EMIT queryChanged();
}

void ConversationsSection::setMode(ChatListMode mode)
{
    if (mode == m_rows.mode())
        return;
    m_rows.setMode(mode);
    Q_EMIT modeChanged();
}

QString ConversationsSection::chosenKey() const
{
    return m_chosen ? m_chosen->chatKey() : QString();
}

PersonFace ConversationsSection::chosenFace() const
{
    return m_chosen ? PersonFace::of(*m_chosen, interfaceLocaleID()) : PersonFace();
}

TranslatePair ConversationsSection::chosenLanguages() const
{
    if (!m_chosen || !m_people || !m_people->app().user())
        return {};
    // No pair is made when both languages are the same ("en" and "EN") or one has no name in the
    // interface language; the property then holds empty texts.
    return TranslatePair::make(m_people->app().user()->speakingLang, m_chosen->lang, interfaceLocaleID())
        .value_or(TranslatePair());
}

PersonFace ConversationsSection::deletingFace() const
{
    return m_deleting ? PersonFace::of(*m_deleting, interfaceLocaleID()) : PersonFace();
}

int ConversationsSection::requestCount() const
{
    return m_requests ? m_requests->count() : 0;
}

bool ConversationsSection::loaded() const
{
    return m_people && m_people->loaded();
}

QString ConversationsSection::emptyText() const
{
    return m_emptyText;
}

QString ConversationsSection::errorText() const
{
    return m_errorText;
}

void ConversationsSection::retry()
{
    if (m_people)
        m_people->load();
}

void ConversationsSection::followEmptyText()
{
    // A failed load never reads as an empty list: it says why, with "Try
    // again", and says nothing while the next attempt runs.
    const QString error = m_people && !m_people->loading() ? m_people->errorText() : QString();
    QString text;
    // While a load runs, the error text above is blanked, so it cannot tell a retry from a first
    // attempt. The check for loading with an error still set keeps "Invite someone" from appearing
    // during a retry.
    if (loaded() && error.isEmpty() && !(m_people && m_people->loading() && m_people->error()) && m_rows.count() == 0) {
        text = m_rows.query().isEmpty()
            ? interfaceText(StringTable::mac, QT_TRANSLATE_NOOP("Mac", "Invite someone"))
            : interfaceText(StringTable::mac, QT_TRANSLATE_NOOP("Mac", "Nobody found. Change the search."));
    }
    // Both texts share one signal, so they are compared and stored as a pair; the many triggers of
    // this method emit nothing when the outcome is the same.
    if (text == m_emptyText && error == m_errorText)
        return;
    m_emptyText = text;
    m_errorText = error;
    Q_EMIT emptyTextChanged();
}

void ConversationsSection::choosePane(std::optional<Person> chosen, bool requests, bool linkedIn)
{
    // std::optional compares the persons themselves, so choosing an equal person again with the
    // same flags emits nothing.
    if (chosen == m_chosen && requests == m_showRequests && linkedIn == m_showLinkedIn)
        return;
    // All three fields are set before the single signal, so a handler never reads the new person
    // with the old flags.
    m_chosen = std::move(chosen);
    m_showRequests = requests;
    m_showLinkedIn = linkedIn;
    Q_EMIT paneChanged();
}

void ConversationsSection::choose(int row)
{
    if (row < 0 || row >= m_rows.count())
        return;
    choosePane(m_rows.personAt(row), false, false);
}

void ConversationsSection::closeConversation()
{
    // Without this check, a close arriving while no person is chosen would also shut the requests
    // or LinkedIn pane.
    if (m_chosen)
        choosePane(std::nullopt, false, false);
}

void ConversationsSection::openRequests()
{
    choosePane(std::nullopt, true, false);
}

void ConversationsSection::openLinkedIn()
{
    choosePane(std::nullopt, false, true);
}

void ConversationsSection::answer(const QString& requestID)
{
    if (!m_requests)
        return;
    for (const MessageRequest& request : m_requests->requests()) {
        if (request.id == requestID) {
            // The person is built from the request itself, so no row is needed. The LinkedIn flag
            // is kept while the requests flag is cleared; an unknown id changes nothing.
            choosePane(request.person(), false, m_showLinkedIn);
            return;
        }
    }
}

void ConversationsSection::write(const Person& person)
{
    // The reverse of answer(): the requests flag is kept and the LinkedIn flag cleared, so a
    // person can be chosen while showRequests is still true.
    choosePane(person, m_showRequests, false);
}

void ConversationsSection::writeTo(const LinkedInPerson& person)
{
    if (person.valid())
        write(person.person);
}

void ConversationsSection::scheduleCall()
{
    AppNotifier::instance().post(AppNotification::kirunShowCalls);
}

QVariantList ConversationsSection::menuItems(int row) const
{
    QVariantList items;
    if (!m_people || row < 0 || row >= m_rows.count())
        return items;
    const Person person = m_rows.personAt(row);
    // The cast through int relies on both MenuItem enums listing their values in the same order; a
    // value added to one must be added to the other at the same place.
    for (ChatListRules::MenuItem item : ChatListRules::rowMenu(person, m_people->isArchived(person)))
        items.append(QVariant::fromValue(MenuItem(int(item))));
    return items;
}

void ConversationsSection::setArchived(int row, bool archived)
{
    if (!m_people || row < 0 || row >= m_rows.count())
        return;
    runQuietly(m_people, m_rows.personAt(row),
        [archived](PeopleModel& model, Person person) { return model.setArchived(std::move(person), archived); });
}

void ConversationsSection::askDelete(int row)
{
    if (!m_people || row < 0 || row >= m_rows.count())
        return;
    // A copy is kept instead of the row number, so the dialog goes on asking about the same person
    // when the rows move under it.
    m_deleting = m_rows.personAt(row);
    Q_EMIT deletingChanged();
}

void ConversationsSection::askDeletePerson(const Person& person)
{
    if (!m_people)
        return;
    m_deleting = person;
    Q_EMIT deletingChanged();
}

void ConversationsSection::deleteChat(bool forEveryone)
{
    if (!m_deleting)
        return;
    // Copied first, because cancelDelete() empties m_deleting and a reference into it would
    // dangle.
    const Person person = *m_deleting;
    cancelDelete();
    // For a guest the dialog just closes; removeGuest() is the counterpart that acts on guests and
    // skips account holders.
    if (person.hasAccount()) {
        runQuietly(m_people, person,
            [forEveryone](PeopleModel& model, Person who) { return model.deleteChat(std::move(who), forEveryone); });
    }
}

void ConversationsSection::removeGuest()
{
    if (!m_deleting)
        return;
    const Person person = *m_deleting;
    cancelDelete();
    if (!person.hasAccount())
        runQuietly(m_people, person, [](PeopleModel& model, Person who) { return model.removeGuest(std::move(who)); });
}

void ConversationsSection::cancelDelete()
{
    if (!m_deleting)
        return;
    m_deleting.reset();
    Q_EMIT deletingChanged();
}

} // namespace kirun

#include "moc_ConversationsSection.cpp"
