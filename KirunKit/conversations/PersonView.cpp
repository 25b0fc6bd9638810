/*
 * Drives one open conversation: it turns the models of people, requests and calls into values the
 * interface reads, and user actions into asynchronous calls on those models. The opened person is
 * the centre; setOpened points the kept draft, the timeline and the past calls at that person's
 * history, and most derived values are worked out afresh at each read, so change signals only
 * prompt a new read. Between appear and disappear the view reloads, redraws and scrolls by timed
 * loops that stop once their life number is outdated. Operations take copies and guarded pointers,
 * because view and models may be gone when the answer comes. Text typed but not sent passes
 * between the field, the app's drafts and the history's kept draft, and a send of unknown outcome
 * is settled later from the history.
 */
#include "KirunKit/conversations/PersonView.h"

#include "KirunKit/app/AppModel.h"
#include "KirunKit/conversations/ConversationsSection.h"
#include "KirunKit/conversations/NoteRules.h"
#include "KirunKit/conversations/PersonLabels.h"
#include "KirunKit/conversations/UpcomingCard.h"
#include "KirunKit/core/Clock.h"
#include "KirunKit/design/InterfaceLocale.h"
#include "KirunKit/history/LocalHistory.h"
#include "KirunKit/people/PeopleModel.h"
#include "KirunKit/people/RequestsModel.h"
#include "KirunKit/planning/PlanVariants.h"
#include "KirunKit/scheduling/CallsModel.h"
#include "KirunKit/scheduling/PlannerProblemText.h"
#include "KirunKit/signin/SignInServices.h"
#include "KirunKit/signin/WebBrowser.h"
#include "KirunKit/voice/VoicePlayer.h"
#include "KirunKit/voice/VoiceRecorder.h"

#include <QCoro/QCoroTimer>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace kirun {

namespace {

// Counted from the end of one reload to the start of the next, so a slow reload stretches the
// period instead of overlapping with another.
constexpr auto reloadEvery = 60s;
constexpr auto scrollWait = 150ms;

// Requests are looked up by person and page together, so a person's own request and one made
// through a page stay apart; nullopt stands for no page.
std::optional<QString> pageID(const Person& person)
{
    return person.page ? std::optional<QString>(person.page->id) : std::nullopt;
}

// The text a refused send shows: first contact refusals name the person,
// others show the service's own message.
QString sendErrorText(const APIError& error, const Person& person)
{
    if (const std::optional<QString> text = PersonLabels::requestErrorText(person.name, error))
        return *text;
    return error.userMessage();
}

} // namespace

PersonView::PersonView(QObject* parent)
    : QObject(parent)
    , m_sleeper([](std::chrono::milliseconds duration) -> QCoro::Task<> { co_await QCoro::sleepFor(duration); })
{
    // Older pages coming in above change the count but not the end.
    connect(&m_timeline, &ChatTimeline::newestChanged, this, &PersonView::notesMoved);
    // Names and placeholder are worded in the interface locale at each read, so a new locale needs
    // only the signal to have them read again.
    connect(&InterfaceLocale::instance(), &InterfaceLocale::localeIDChanged, this, &PersonView::personChanged);
    connect(&m_pastCalls, &CallListModel::countChanged, this, &PersonView::pastCallsChanged);
}

// A view destroyed while still shown goes through the same steps as a closed one; otherwise a
// running recording would not be cancelled and the typed text not stored.
PersonView::~PersonView()
{
    if (m_shown)
        disappear();
}

QObject* PersonView::sectionObject() const
{
    return m_section;
}

// An object of another type counts as null. Taking the section away leaves the models followed so
// far in place.
void PersonView::setSection(QObject* section)
{
    auto* chosen = qobject_cast<ConversationsSection*>(section);
    if (chosen == m_section)
        return;
    m_section = chosen;
    if (chosen) {
        // The models come first, because setOpened finds the history through m_people. This call
        // re-attaches the previous person, and the section's chosen one then replaces it.
        follow(chosen->people(), qobject_cast<RequestsModel*>(chosen->requestsObject()),
            qobject_cast<CallsModel*>(chosen->callsObject()));
        if (chosen->chosen())
            setOpened(*chosen->chosen());
    }
    Q_EMIT modelsChanged();
}

void PersonView::setModels(PeopleModel* people, RequestsModel* requests, CallsModel* calls)
{
    follow(people, requests, calls);
    m_kept.follow(history(), chatKey());
    Q_EMIT modelsChanged();
}

void PersonView::follow(PeopleModel* people, RequestsModel* requests, CallsModel* calls)
{
    // Disconnecting comes before the pointers are replaced, while the old objects are still known.
    // It also matters when the same model is passed again: each of its signals would otherwise be
    // handled twice.
    for (QObject* old :
        { static_cast<QObject*>(m_people), static_cast<QObject*>(m_requests), static_cast<QObject*>(m_calls) }) {
        if (old)
            disconnect(old, nullptr, this, nullptr);
    }
    m_people = people;
    m_requests = requests;
    m_calls = calls;
    if (people) {
        // The person's language may have changed with the list, so the timeline's translation flag
        // is worked out again before the interface is told.
        connect(people, &PeopleModel::peopleChanged, this, [this] {
            m_timeline.setLanguagePair(!translatePair().isEmpty());
            Q_EMIT personChanged();
            Q_EMIT requestChanged();
        });
        connect(people, &PeopleModel::loadedChanged, this, &PersonView::requestChanged);
        connect(people, &PeopleModel::archiveChanged, this, &PersonView::personChanged);
        // A new store needs the draft, timeline, past calls and connection attached again, which
        // setOpened does for the same person.
        connect(people, &PeopleModel::historyChanged, this, [this] { setOpened(m_opened); });
        connect(people, &PeopleModel::ownNoteNotKept, this, [this](const QString& chat, bool diskFull) {
            if (chat != chatKey())
                return;
            // Sent all the same: the person must not send it again.
            setError(diskFull ? interfaceText(StringTable::defaultTable,
                         QT_TRANSLATE_NOOP("Default", "Sent, but the disk is full: this device could not keep it."))
                              : interfaceText(StringTable::defaultTable,
                                  QT_TRANSLATE_NOOP("Default", "Sent, but this device could not keep it.")));
        });
        connect(people->syncObject(), &SealedNotes::stateChanged, this, [this] {
            if (m_shown && m_people)
                [](QPointer<PeopleModel> model) -> QCoro::Task<> {
                    if (model)
                        co_await model->pullNotes();
                }(m_people);
        });
    }
    if (requests)
        connect(requests, &RequestsModel::requestsChanged, this, &PersonView::requestChanged);
    if (calls)
        connect(calls, &CallsModel::upcomingChanged, this, &PersonView::cardChanged);
    // Runs for a null people model too: history() is then null, and the timeline and past calls
    // are detached from the old store.
    setOpened(m_opened);
}

// The one place where the view is bound to a person. Call it again whenever the person or the
// store changes; setting m_opened alone would leave the timeline, past calls and kept draft on the
// old chat.
void PersonView::setOpened(const Person& opened)
{
    m_opened = opened;
    LocalHistory* store = history();
    m_kept.follow(store, chatKey());
    disconnect(m_historyConnection);
    if (store) {
        // The doubtful send is checked against all changed chats, since it may belong to a chat
        // that is no longer the open one; only the open chat is marked read.
        m_historyConnection = connect(store, &LocalHistory::notesChanged, this, [this](const QStringList& keys) {
            settleUnsure(keys);
            if (keys.contains(chatKey()))
                markRead();
        });
    }
    // A person without an account gets an empty key, so the timeline has no chat to show for them.
    m_timeline.setSource(store, opened.hasAccount() ? opened.chatKey() : QString());
    m_pastCalls.setHistory(store);
    m_pastCalls.setPersonId(opened.id.value_or(QString()));
    m_pastCalls.setPersonName(opened.name);
    m_timeline.setLanguagePair(!translatePair().isEmpty());
    Q_EMIT personChanged();
    Q_EMIT requestChanged();
    Q_EMIT cardChanged();
}

QObject* PersonView::recorderObject() const
{
    return m_recorder;
}

void PersonView::setRecorder(QObject* recorder)
{
    auto* chosen = qobject_cast<VoiceRecorder*>(recorder);
    if (chosen == m_recorder)
        return;
    m_recorder = chosen;
    if (chosen) {
        // A recording that reaches its limit waits in the held bar.
        chosen->onLimit = [self = QPointer<PersonView>(this)] {
            // The recorder may outlive this view, so the callback holds a guarded pointer and does
            // nothing once the view is gone.
            if (self)
                self->finishRecording();
        };
    }
    Q_EMIT recorderChanged();
}

// Replaces how the view waits. A wait already running keeps the sleeper it copied; the loops use
// the new one from their next turn.
void PersonView::setSleeper(Sleeper sleeper)
{
    m_sleeper = std::move(sleeper);
}

LocalHistory* PersonView::history() const
{
    return m_people ? m_people->history() : nullptr;
}

// --- Derived values.

Person PersonView::person() const
{
    // The opened person is only a starting point: the current list is consulted at every call.
    // Asynchronous operations therefore take the result once, at their start, and stay with that
    // person.
    return m_people ? NoteRules::currentPerson(m_opened, m_people->people()) : m_opened;
}

PersonFace PersonView::face() const
{
    return PersonFace::of(person(), interfaceLocaleID());
}

// An empty map means no translation, be it for want of a model, a signed-in user or two differing
// languages. The placeholder and the timeline's language flag rely on that emptiness.
QVariantMap PersonView::translatePair() const
{
    if (!m_people || !m_people->app().user())
        return {};
    const std::optional<TranslatePair> pair
        = TranslatePair::make(m_people->app().user()->speakingLang, person().lang, interfaceLocaleID());
    if (!pair)
        return {};
    return { { u"mine"_s, pair->mine }, { u"theirs"_s, pair->theirs } };
}

QString PersonView::placeholder() const
{
    return translatePair().isEmpty()
        ? interfaceText(StringTable::defaultTable, QT_TRANSLATE_NOOP("Default", "A short note"))
        : interfaceText(StringTable::defaultTable, QT_TRANSLATE_NOOP("Default", "Write in your language"));
}

bool PersonView::showsRequest() const
{
    return m_people && NoteRules::showsRequest(person(), m_people->people(), m_people->loaded());
}

bool PersonView::incomingRequest() const
{
    const Person current = person();
    // Without an id there is nothing to look up, so such a person has no incoming request.
    return m_requests && current.id && m_requests->requestFrom(current.id, pageID(current)).has_value();
}

QObject* PersonView::callsObject() const
{
    return m_calls;
}

QVariantMap PersonView::personRecord() const
{
    return personToVariant(person());
}

// Left out for a person reached through a page; proposalAccepted relies on this when it forgets
// the request with no page.
bool PersonView::offersProposal() const
{
    return showsRequest() && !person().page;
}

// An empty map means no card. The time is read at each call, so the same planned call can give
// another control or time line a minute later; redrawMinute prompts that new read.
QVariantMap PersonView::card() const
{
    if (!m_calls)
        return {};
    const std::optional<UpcomingCall> call = NoteRules::plannedCallWithPerson(person(), m_calls->upcoming());
    if (!call)
        return {};
    const Clock& clock = Clock::current();
    const UpcomingCard card = UpcomingCard::of(*call, clock.now(), interfaceLocaleID(), clock.zone());
    return {
        { u"control"_s, int(card.control) },
        { u"timeLine"_s, card.timeLine },
        { u"detailLine"_s, card.detailLine },
        { u"accent"_s, card.detailAccent },
        { u"url"_s, call->url },
        { u"room"_s, call->room },
    };
}

// --- View state.

void PersonView::setDraft(const QString& draft)
{
    if (draft == m_draft)
        return;
    m_draft = draft;
    Q_EMIT draftChanged();
    // The text of a note being edited is no draft of a new one.
    if (!m_editing)
        m_kept.change(m_draft);
}

bool PersonView::hasText() const
{
    return NoteRules::hasText(m_draft);
}

void PersonView::setSending(bool sending)
{
    if (sending == m_sending)
        return;
    m_sending = sending;
    Q_EMIT sendingChanged();
}

void PersonView::setVoiceSending(bool sending)
{
    if (sending == m_voiceSending)
        return;
    m_voiceSending = sending;
    // Text and voice sends share this signal, so a listener must read both flags to know which one
    // moved.
    Q_EMIT sendingChanged();
}

void PersonView::setError(const QString& error)
{
    if (error == m_error)
        return;
    m_error = error;
    Q_EMIT errorChanged();
}

void PersonView::setEditing(std::optional<LocalNote> note)
{
    if (note == m_editing)
        return;
    m_editing = std::move(note);
    Q_EMIT editingChanged();
}

void PersonView::setHeldVoice(std::optional<QByteArray> audio)
{
    if (audio == m_heldVoice)
        return;
    m_heldVoice = std::move(audio);
    Q_EMIT heldVoiceChanged();
}

void PersonView::setConfirmBlock(bool shown)
{
    if (shown == m_confirmBlock)
        return;
    m_confirmBlock = shown;
    // The block question, the report acknowledgement and the planning panel share this one signal.
    Q_EMIT dialogsChanged();
}

void PersonView::setReported(bool shown)
{
    if (shown == m_reported)
        return;
    m_reported = shown;
    Q_EMIT dialogsChanged();
}

void PersonView::setPlanning(bool planning)
{
    if (planning == m_planning)
        return;
    m_planning = planning;
    Q_EMIT dialogsChanged();
}

// --- Life.

void PersonView::appear()
{
    if (m_shown)
        return;
    m_shown = true;
    // Each loop remembers the life it began in. If this makes it 5, disappear makes it 6 and the
    // next appear 7; a loop still asleep from life 5 then ends on waking, although the view is
    // shown again. With m_shown alone, two loops would run side by side.
    const quint64 life = ++m_life;
    // Needs m_shown to be set already, as markRead does nothing for a hidden view.
    markRead();
    if (m_people) {
        const QString saved = m_people->app().takeDraft(chatKey());
        // Text already in the field wins, then the app's draft, then the one kept in the history.
        if (m_draft.isEmpty() && !saved.isEmpty())
            setDraft(saved);
        // After a restart only the store still has it.
        if (m_draft.isEmpty())
            setDraft(m_kept.kept());
        // The coroutine takes the model as a parameter and captures nothing: parameters are copied
        // into its frame, while captures would go with the lambda object at the end of this
        // statement. The other coroutine lambdas here follow the same rule.
        [](QPointer<PeopleModel> model) -> QCoro::Task<> {
            if (model)
                co_await model->pullNotes();
        }(m_people);
    }
    reloadEveryMinute(this, life);
    if (m_calls) {
        [](QPointer<CallsModel> calls) -> QCoro::Task<> {
            if (calls)
                co_await calls->load();
        }(m_calls);
        redrawEachMinute(this, life);
    }
    scrollSoon(this, life, ++m_scrollTurn);
}

void PersonView::disappear()
{
    if (!m_shown)
        return;
    m_shown = false;
    // Ends the loops and a pending scroll at their next check, without having to cancel their
    // sleep.
    ++m_life;
    // Cancels only in these two phases. Audio already finished and held in m_heldVoice is not
    // touched and is still there when the view appears again.
    if (m_recorder
        && (m_recorder->phase() == VoiceRecorder::Phase::Holding
            || m_recorder->phase() == VoiceRecorder::Phase::Locked))
        m_recorder->cancel();
    VoicePlayer::shared().stop();
    // A text being sent is skipped here; if that send fails after closing, keepUnsent puts it
    // back.
    storeDraft();
    m_kept.flush();
}

void PersonView::storeDraft()
{
    // The text being edited is not a new note's draft, nor is the text being
    // sent: the send clears or gives it back itself.
    if (m_people && !m_editing && !m_sending && hasText())
        m_people->app().setDraft(chatKey(), m_draft);
}

// m_people can be used unchecked because history() gives a store only when there is a model. The
// unread check keeps a notesChanged with nothing new from asking for another marking.
void PersonView::markRead()
{
    LocalHistory* store = history();
    const std::optional<QString> chatID = person().chatID();
    if (m_shown && store && chatID && store->unreadCount(*chatID) > 0)
        m_people->markRead(*chatID);
}

void PersonView::notesMoved()
{
    // Every change takes a new turn, and only the latest turn scrolls. Three notes within 150 ms
    // take turns 7, 8 and 9; after their waits 7 and 8 no longer match m_scrollTurn, so the view
    // scrolls once.
    if (m_shown)
        scrollSoon(this, m_life, ++m_scrollTurn);
}

QCoro::Task<> PersonView::wait(std::chrono::milliseconds duration)
{
    // A copy: the view may go while it sleeps.
    const Sleeper sleeper = m_sleeper;
    // The sleeper and duration live in this coroutine's own frame, so the wait goes on without
    // touching the view even if it is destroyed meanwhile.
    return [](Sleeper sleep, std::chrono::milliseconds d) -> QCoro::Task<> {
        try {
            co_await sleep(d);
        } catch (const std::exception&) {
            // A failed sleep ends the wait early; the caller checks whether it still runs.
        }
    }(sleeper, duration);
}

// The first reload happens at once, the wait comes after it. The view is checked again after each
// await, since it may have closed, reopened or been destroyed in between.
QCoro::Task<> PersonView::reloadEveryMinute(QPointer<PersonView> self, quint64 life)
{
    while (self && self->m_life == life) {
        if (QPointer<PeopleModel> people = self->m_people)
            co_await people->reloadPeople();
        if (!self || self->m_life != life)
            co_return;
        co_await self->wait(reloadEvery);
    }
}

QCoro::Task<> PersonView::redrawEachMinute(QPointer<PersonView> self, quint64 life)
{
    while (self && self->m_life == life) {
        const QDateTime now = Clock::current().now();
        // The wait ends on the minute change instead of drifting: at 12:34:56.250 the rest is
        // 56250, leaving 3750 ms. Exactly on the minute the rest is 0 and the wait a full 60000
        // ms, so the loop does not spin.
        const qint64 intoMinute = now.toMSecsSinceEpoch() % 60000;
        co_await self->wait(std::chrono::milliseconds(60000 - intoMinute));
        if (!self || self->m_life != life)
            co_return;
        self->redrawMinute();
    }
}

QCoro::Task<> PersonView::scrollSoon(QPointer<PersonView> self, quint64 life, quint64 turn)
{
    if (!self)
        co_return;
    co_await self->wait(scrollWait);
    // A newer change scrolls on its own; a closed view scrolls nothing.
    if (self && self->m_life == life && self->m_scrollTurn == turn)
        Q_EMIT self->scrollToEnd();
}

void PersonView::redrawMinute()
{
    Q_EMIT cardChanged();
    m_timeline.redrawDays();
}

// --- The composer.

void PersonView::send()
{
    // One send at a time, whatever starts it: the draft stays in the field
    // until the answer, and a second press would send it again.
    if (m_sending)
        return;
    // A copy, because the field can change before the answer comes, and the later steps must
    // compare with what was really sent.
    const QString text = m_draft;
    setSending(true);
    setError(QString());
    // A new send gives up the doubt about an earlier one; only one uncertain text is tracked at a
    // time.
    m_unsure.reset();
    if (m_editing) {
        [](QPointer<PersonView> self, QPointer<PeopleModel> people, LocalNote note, QString edited,
            Person who) -> QCoro::Task<> {
            try {
                if (people)
                    co_await people->editNote(note, edited, who);
                if (self) {
                    // The field is emptied while m_editing is still set, so setDraft leaves the
                    // kept draft alone. After a failure neither line runs, and the edited text
                    // stays open for another try.
                    self->setDraft(QString());
                    self->setEditing(std::nullopt);
                }
            } catch (const APIError& error) {
                if (self && !error.isCancelled())
                    self->setError(error.userMessage());
            } catch (const std::exception&) { }
            if (self)
                self->setSending(false);
        }(this, m_people, *m_editing, text, person());
        return;
    }
    // Person and chat are fixed at the start. If another conversation is opened during the send,
    // drafts and requests are still settled for the one it was meant for.
    [](QPointer<PersonView> self, QPointer<PeopleModel> people, QPointer<RequestsModel> requests, QString note,
        Person who, QString chat) -> QCoro::Task<> {
        try {
            if (people)
                co_await people->sendNote(note, who);
            if (self)
                self->setDraft(QString());
            // Done through the people model and not through the view, so the kept copy goes even
            // if the view was destroyed during the send.
            if (people)
                KeptDraft::forget(people->history(), chat, note);
            // Sent: a copy kept as the chat's draft would invite a second send.
            if (people && (!self || !self->m_shown) && people->app().draft(chat) == note)
                people->app().setDraft(chat, QString());
            // Writing to someone who had sent a request settles it: the request is dropped here
            // and the people are loaded anew. Without a request the extra reload is spared.
            if (requests && who.id && requests->requestFrom(who.id, pageID(who))) {
                requests->forget(*who.id, pageID(who));
                if (people)
                    co_await people->reloadPeople();
            }
        } catch (const APIError& error) {
            if (self && !error.isCancelled())
                self->setError(sendErrorText(error, who));
            // Until the history says whether it arrived, the text stays as the
            // draft, with the doubt in the error line.
            if (self && error.mayHaveActed())
                self->m_unsure = UnsureText { chat, note.trimmed(), self->ownNotesWithText(chat, note.trimmed()) };
            keepUnsent(self, people, chat, note);
        } catch (const std::exception&) {
            keepUnsent(self, people, chat, note);
        }
        // Reached after success and after both kinds of failure; without it send() and
        // pressRound() would refuse every later press.
        if (self)
            self->setSending(false);
    }(this, m_people, m_requests, text, person(), chatKey());
}

// While the view is shown the text is still in its field, so nothing is stored. A draft the app
// already has for the chat is not overwritten.
void PersonView::keepUnsent(
    const QPointer<PersonView>& self, PeopleModel* people, const QString& chat, const QString& text)
{
    // A closed view did not keep the text being sent as its draft; a send
    // that failed gives it back so that nothing typed is lost.
    if (people && (!self || !self->m_shown) && people->app().draft(chat).isEmpty())
        people->app().setDraft(chat, text);
}

// The ids serve as a snapshot to compare with later. The text must match exactly, so callers pass
// it trimmed.
QSet<QString> PersonView::ownNotesWithText(const QString& chat, const QString& text) const
{
    QSet<QString> ids;
    if (!m_people)
        return ids;
    const QList<LocalNote> chatNotes = m_people->notes(chat);
    for (const LocalNote& n : chatNotes) {
        if (n.mine && n.kind == u"text" && n.text == text)
            ids.insert(n.id);
    }
    return ids;
}

// Decides whether a send that ended in doubt arrived after all, by looking for an own note with
// the same text that was not there when the doubt arose.
void PersonView::settleUnsure(const QStringList& changedChats)
{
    if (!m_unsure || !m_people || !changedChats.contains(m_unsure->chat))
        return;
    // A copy, since m_unsure is reset below while its chat and text are still needed.
    const UnsureText unsure = *m_unsure;
    // Ids known before do not count, so an older note with the same words proves nothing. With
    // known {a} and now {a, b}, b is left and the text has arrived; with only {a} the doubt
    // remains.
    QSet<QString> now = ownNotesWithText(unsure.chat, unsure.text);
    if (now.subtract(unsure.knownIds).isEmpty())
        return;
    // The service took it after all: a draft kept as unsent would be sent twice.
    m_unsure.reset();
    // Clears the field only if it still holds that text, ignoring outer spaces: "Hi " matches
    // "Hi", but a draft the user has since changed to "Hi Ana" stays, as does the error line.
    if (unsure.chat == chatKey() && m_draft.trimmed() == unsure.text) {
        setDraft(QString());
        setError(QString());
    }
    // Checked apart from the field, because a view closed during the send may have left the text
    // among the app's drafts.
    if (m_people->app().draft(unsure.chat).trimmed() == unsure.text)
        m_people->app().setDraft(unsure.chat, QString());
    KeptDraft::forget(history(), unsure.chat, unsure.text);
}

void PersonView::submit()
{
    if (hasText())
        send();
}

// One button with three meanings, tried in this order: text is sent, otherwise a recording under
// way is finished, otherwise one begins. Typed text thus goes first even while the recorder runs,
// and a press during either send does nothing.
void PersonView::pressRound()
{
    if (m_sending || m_voiceSending)
        return;
    if (hasText())
        send();
    else if (m_recorder && m_recorder->phase() != VoiceRecorder::Phase::Idle)
        finishRecording();
    else
        startRecording();
}

void PersonView::discardRecording()
{
    if (m_recorder && m_recorder->phase() != VoiceRecorder::Phase::Idle)
        m_recorder->cancel();
}

void PersonView::startRecording()
{
    if (!m_recorder)
        return;
    [](QPointer<VoiceRecorder> recorder) -> QCoro::Task<> {
        // The recorder is checked again after the await, as it may be deleted while starting. A
        // start that returns false is not locked.
        if (recorder && co_await recorder->start() && recorder)
            recorder->lock();
    }(m_recorder);
}

// Ends the recording without sending it: the audio waits in m_heldVoice until the user sends,
// repeats or deletes it. When the recorder gives no audio, what was held before stays.
void PersonView::finishRecording()
{
    if (!m_recorder)
        return;
    if (std::optional<QByteArray> audio = m_recorder->finish())
        setHeldVoice(std::move(audio));
}

// The held audio is not cleared at the start but only after success, so a failed send leaves it
// there to try again.
void PersonView::sendVoice(QByteArray audio)
{
    setVoiceSending(true);
    setError(QString());
    [](QPointer<PersonView> self, QPointer<PeopleModel> people, QByteArray sound, Person who) -> QCoro::Task<> {
        try {
            if (people)
                co_await people->sendVoice(sound, who);
            if (self)
                self->setHeldVoice(std::nullopt);
        } catch (const APIError& error) {
            if (self && !error.isCancelled()) {
                // The held audio may have been deleted during the send; the failed recording is
                // put back so that it can be sent again.
                self->setHeldVoice(sound);
                const std::optional<QString> request = PersonLabels::requestErrorText(who.name, error);
                self->setError(request ? *request : NoteRules::voiceErrorText(error, who.name));
            }
        } catch (const std::exception&) { }
        if (self)
            self->setVoiceSending(false);
    }(this, m_people, std::move(audio), person());
}

// --- The held recording.

void PersonView::listenHeld()
{
    if (m_heldVoice)
        VoicePlayer::shared().toggleHeld(*m_heldVoice);
}

// Playback stops before the microphone starts, or the old recording could be heard in the new one.
void PersonView::recordAgain()
{
    VoicePlayer::shared().stop();
    setHeldVoice(std::nullopt);
    startRecording();
}

void PersonView::deleteHeld()
{
    VoicePlayer::shared().stop();
    setHeldVoice(std::nullopt);
}

void PersonView::sendHeld()
{
    // The audio stays held during a send, so without the second check another press would send it
    // twice.
    if (!m_heldVoice || m_voiceSending)
        return;
    VoicePlayer::shared().stop();
    sendVoice(*m_heldVoice);
}

// --- Note actions.

QVariantList PersonView::menuItems(const QString& noteID) const
{
    QVariantList items;
    if (const std::optional<LocalNote> note = m_timeline.note(noteID)) {
        for (NoteMenu::Item item : NoteMenu::items(*note))
            items.append(int(item));
    }
    return items;
}

void PersonView::startEdit(const QString& noteID)
{
    const std::optional<LocalNote> note = m_timeline.note(noteID);
    if (!note)
        return;
    // Editing replaces the new note's draft, here and in the store.
    m_kept.change(QString());
    // Must come before setDraft, which saves the text as the chat's draft whenever no note is
    // being edited. In the other order the old note's text would be kept as a new note's draft.
    setEditing(note);
    setDraft(note->text);
    Q_EMIT focusComposer();
}

void PersonView::cancelEdit()
{
    // The edit ends first, so that emptying the field also reaches the kept draft. The draft from
    // before the edit does not come back; startEdit had already replaced it.
    setEditing(std::nullopt);
    setDraft(QString());
}

void PersonView::removeNote(const QString& noteID, bool forEveryone)
{
    const std::optional<LocalNote> note = m_timeline.note(noteID);
    if (!note)
        return;
    [](QPointer<PersonView> self, QPointer<PeopleModel> people, LocalNote gone, bool both,
        Person who) -> QCoro::Task<> {
        try {
            if (people)
                co_await people->deleteNote(gone, both, who);
            // Success clears an error left by an earlier action; a cancelled removal leaves the
            // error line as it was.
            if (self)
                self->setError(QString());
        } catch (const APIError& error) {
            if (self && !error.isCancelled())
                self->setError(error.userMessage());
        } catch (const std::exception&) { }
    }(this, m_people, *note, forEveryone, person());
}

QString PersonView::copyText(const QString& noteID) const
{
    const std::optional<LocalNote> note = m_timeline.note(noteID);
    return note ? note->text : QString();
}

void PersonView::join(const QString& noteID)
{
    const std::optional<LocalNote> note = m_timeline.note(noteID);
    if (!note || !NoteRules::offersJoin(*note) || !m_people)
        return;
    // Relies on offersJoin, checked above, accepting only notes that have a roomUrl.
    const QString address = *note->roomUrl;
    // The app is offered the address first, and whether it took it decides if the browser is
    // needed.
    const bool taken = m_people->app().open(address, AppModel::LinkOrigin::InApp);
    // A browser set on the view goes before the general one. Strict parsing turns a malformed
    // address into an invalid QUrl instead of correcting it.
    if (NoteRules::joinRoute(address, taken) == NoteRules::JoinRoute::Browser)
        (m_browser ? *m_browser : webBrowser()).open(QUrl(address, QUrl::StrictMode));
}

// --- Header and first contact.

bool PersonView::archived() const
{
    return m_people && m_people->isArchived(person());
}

QObject* PersonView::peopleObject() const
{
    return m_people;
}

void PersonView::setArchived(bool archived)
{
    // Archiving marks at once and shows no failure.
    [](QPointer<PeopleModel> people, Person who, bool archive) -> QCoro::Task<> {
        try {
            if (people)
                co_await people->setArchived(who, archive);
        } catch (const std::exception&) { }
    }(m_people, person(), archived);
}

void PersonView::askDeleteChat()
{
    if (m_section)
        m_section->askDeletePerson(person());
}

void PersonView::report()
{
    [](QPointer<PersonView> self, QPointer<PeopleModel> people, Person who) -> QCoro::Task<> {
        try {
            if (!people)
                co_return;
            co_await people->report(who, u"user_report"_s);
            if (self)
                self->setReported(true);
        } catch (const std::exception&) {
            // The acknowledgement shows only after the service took the report.
        }
    }(this, m_people, person());
}

void PersonView::closeReported()
{
    setReported(false);
}

void PersonView::askBlock()
{
    setConfirmBlock(true);
}

void PersonView::cancelBlock()
{
    setConfirmBlock(false);
}

void PersonView::block()
{
    // The question closes at once, but the conversation closes only after the service has accepted
    // the block; on a refusal it stays open with the error.
    setConfirmBlock(false);
    if (m_people)
        closeAfter(this, m_people->block(person()));
}

void PersonView::decline()
{
    const Person current = person();
    if (!m_requests || !current.id)
        return;
    // The request is looked up at the time of the press; if it is gone by then, nothing is sent
    // and the conversation stays open.
    if (const std::optional<MessageRequest> request = m_requests->requestFrom(current.id, pageID(current)))
        closeAfter(this, m_requests->decline(*request));
}

// Waits for the operation and closes the conversation only if it succeeded. It owns the task and
// holds the view by a guarded pointer, so the operation may finish after the view is gone.
QCoro::Task<> PersonView::closeAfter(QPointer<PersonView> self, QCoro::Task<> operation)
{
    try {
        co_await std::move(operation);
    } catch (const APIError& error) {
        // What did not happen must not look as if it had.
        if (self && !error.isCancelled())
            self->setError(error.userMessage());
        co_return;
    } catch (const std::exception&) {
        co_return;
    }
    if (self)
        self->dismiss();
}

void PersonView::callNow(const QVariant& chosen)
{
    // The person chosen in the plan-call panel, who need not be this chat's.
    const std::optional<Person> callee = personFromVariant(chosen);
    if (!m_people || !callee)
        return;
    // Not tied to the view: the room still opens after it closed.
    QCoro::connect(
        [](QPointer<PersonView> self, QPointer<PeopleModel> people, Person person) -> QCoro::Task<> {
            // Declared outside the try because the steps below need it; they are reached only when
            // the call really started.
            StartedCall started;
            try {
                started = co_await people->startCall(person);
            } catch (const APIError& error) {
                if (self && !error.isCancelled())
                    self->setError(plannerProblemMessage(plannerProblem(error)));
                co_return;
            } catch (const std::exception&) {
                co_return;
            }
            // A call can start although its note was refused. The refusal is then shown while the
            // room still opens; with no refusal an earlier error is cleared.
            if (self)
                self->setError(started.noteError ? sendErrorText(*started.noteError, person) : QString());
            // Goes through the people model's app, so it needs no living view; only the roomReady
            // signal below does.
            if (started.url && people)
                people->app().open(started.url->toString(), AppModel::LinkOrigin::InApp);
            if (self && started.url)
                Q_EMIT self->roomReady(started.url->toString());
        }(this, m_people, *callee),
        this, [] {});
}

void PersonView::proposalAccepted()
{
    const Person current = person();
    // The page is nullopt because a proposal is offered only to a person without one; another page
    // value would look for a different request.
    if (current.id && m_requests)
        m_requests->forget(*current.id, std::nullopt);
    // The calls are loaded before the people, one after the other, so the planned call can appear
    // on the card without waiting for the people list.
    [](QPointer<CallsModel> calls, QPointer<PeopleModel> people) -> QCoro::Task<> {
        if (calls)
            co_await calls->load();
        if (people)
            co_await people->reloadPeople();
    }(m_calls, m_people);
}

void PersonView::joinPlanned()
{
    // Takes the card as it stands at the press. If the planned call has vanished since it was
    // drawn, the map is empty and nothing opens.
    const QVariantMap planned = card();
    if (planned.isEmpty() || !m_people)
        return;
    // The planned room opens as the app's own room link.
    m_people->app().open(planned.value(u"url"_s).toString(), AppModel::LinkOrigin::InApp);
}

QString PersonView::plannedLink() const
{
    // With no card the key is missing, and the invalid QVariant turns into an empty string, which
    // callers can read as no link.
    return card().value(u"url"_s).toString();
}

void PersonView::dismiss()
{
    // Sent whether or not a section is set, so a view used on its own can be closed by its owner;
    // with a section, the conversation is closed there as well.
    Q_EMIT dismissed();
    if (m_section)
        m_section->closeConversation();
}

} // namespace kirun

#include "moc_PersonView.cpp"
