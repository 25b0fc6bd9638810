/*
 * Runs one call from the microphone request to the saved history entry. The start asks for the
 * microphone, joins through the service, listens, connects the room and switches the microphone
 * on, in that order. From then on room events drive the phase, the transcript feed and the turn. A
 * call ends with a summary through finish, while a failed start goes through abort; neither
 * replaces a terminal phase. Coroutines can outlive the model, so they check a weak pointer after
 * a wait before they touch its members.
 */
#include "KirunKit/call/CallModel.h"

#include "KirunKit/api/RoomEndpoints.h"
#include "KirunKit/app/AppModel.h"
#include "KirunKit/client/APIError.h"
#include "KirunKit/client/AuthSession.h"
#include "KirunKit/history/LocalHistory.h"
#include "KirunKit/history/SavedCall.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace kirun {

namespace {

// A room left by someone who no longer waits for it; the task keeps the room.
QCoro::Task<> leaveDetached(std::shared_ptr<CallRoom> room)
{
    co_await room->leave();
}

} // namespace

bool CallModel::Phase::isTerminal() const
{
    switch (kind) {
    case PhaseKind::Ended:
    case PhaseKind::Gone:
    case PhaseKind::Failed:
    case PhaseKind::WrongPassword:
    case PhaseKind::Closed:
        return true;
    case PhaseKind::Connecting:
    case PhaseKind::Waiting:
    case PhaseKind::Live:
    case PhaseKind::Reconnecting:
        return false;
    }
    return false;
}

CallModel::CallModel(AppModel& app, std::shared_ptr<CallRoom> room, QString roomID, QString cid,
    std::shared_ptr<MicPermission> mic, std::optional<GuestProfile> guest, bool isHost, LocalHistory* history,
    Clock now, QObject* parent)
    : QObject(parent)
    , m_app(app)
    , m_room(std::move(room))
    , m_roomID(std::move(roomID))
    , m_cid(std::move(cid))
    , m_mic(std::move(mic))
    , m_guest(std::move(guest))
    , m_now(std::move(now))
    , m_isHost(isHost)
{
    // A guest's call gets no history, even if one was passed in. Otherwise a passed history takes
    // precedence over that of the signed-in account.
    if (m_guest)
        m_history = nullptr;
    else if (history)
        m_history = history;
    else if (m_app.user())
        m_history = LocalHistory::forAccount(m_app.user()->id);
    // The stage line is derived from the feed and the turn, so code that changes either must emit
    // its signal for the line to follow.
    connect(this, &CallModel::feedChanged, this, &CallModel::updateStageLine);
    connect(this, &CallModel::turnChanged, this, &CallModel::updateStageLine);
}

CallModel::~CallModel()
{
    // Buffered events are dropped first. The room is then left even if it was not connected yet,
    // which covers a connection still being made; m_disconnecting shows that a leave has already
    // begun.
    if (m_events)
        m_events->cancel();
    if (!m_disconnecting && m_room)
        leaveDetached(m_room);
}

QDateTime CallModel::systemClock()
{
    return QDateTime::currentDateTimeUtc();
}

QString CallModel::micOffText()
{
    return QCoreApplication::translate("Default", "Microphone access is off");
}

bool CallModel::sameLanguage() const
{
    const std::optional<QString> mine = myLang();
    // Two unknown languages do not count as the same one.
    return m_partnerLang && mine && *m_partnerLang == *mine;
}

// Both sides have to agree: the partner through the latest announcement, this user through the
// account setting. It is evaluated when the call is saved, so the values at the end count.
bool CallModel::keepsTranscript() const
{
    return m_partnerKeeps && m_app.user() && m_app.user()->keepTranscripts;
}

std::optional<QString> CallModel::myLang() const
{
    if (m_guest)
        return m_guest->lang;
    if (m_app.user())
        return m_app.user()->speakingLang;
    return std::nullopt;
}

void CallModel::setPhase(Phase phase)
{
    if (m_phase == phase)
        return;
    m_phase = std::move(phase);
    Q_EMIT phaseChanged();
}

// Rethrows the stored exception to sort it by type, so the pointer must hold one. A forbidden
// answer means a wrong password just for a guest who still has one set; start clears it after
// joining, so later failures are not mistaken for it.
CallModel::Phase CallModel::endPhaseFor(std::exception_ptr error, const std::optional<GuestProfile>& guest)
{
    try {
        std::rethrow_exception(error);
    } catch (const APIError& apiError) {
        switch (apiError.kind()) {
        case APIError::Kind::linkGone:
            return Phase::gone(apiError.message());
        case APIError::Kind::notFound:
            return Phase::gone(u"not_found"_s);
        case APIError::Kind::forbidden:
            if (guest && guest->password)
                return Phase::of(PhaseKind::WrongPassword);
            break;
        default:
            break;
        }
    } catch (const RoomError& roomError) {
        return Phase::failed(roomError.sentence());
    } catch (const std::exception&) { }
    return Phase::failed(QCoreApplication::translate("CallModel", "The operation could not be completed."));
}

QCoro::Task<> CallModel::start()
{
    // The weak pointer tells after a wait whether the model still exists. The local copies keep
    // the microphone and room objects alive in the meantime, which the members could not do once
    // the model is gone.
    const QPointer<CallModel> self(this);
    const std::shared_ptr<MicPermission> mic = m_mic;
    const std::shared_ptr<CallRoom> room = m_room;

    const bool granted = co_await mic->request();
    // The user may have left while the permission question was open. The phase is then terminal
    // and the room must not be joined.
    if (!self || isTerminal())
        co_return;
    if (!granted) {
        if (!m_micDenied) {
            m_micDenied = true;
            Q_EMIT micDeniedChanged();
        }
        setPhase(Phase::failed(micOffText()));
        co_return;
    }

    std::optional<JoinResponse> answer;
    // The exception is carried out of the catch block because co_await is not allowed inside a
    // handler, and abort has to be awaited.
    std::exception_ptr failure;
    try {
        if (m_guest) {
            APIRequest<JoinResponse> request = Endpoints::joinRoomAsGuest(m_roomID, m_cid, *m_guest);
            answer = co_await m_app.session().send(std::move(request), this);
        } else {
            APIRequest<JoinResponse> request = Endpoints::joinRoom(m_roomID, m_cid);
            answer = co_await m_app.session().send(std::move(request), this);
        }
    } catch (const APIError& error) {
        // A cancelled request leaves both the answer and the failure empty, so the start ends
        // quietly and the phase stays as it was.
        if (!error.isCancelled())
            failure = std::current_exception();
    } catch (const std::exception&) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    if (failure) {
        co_await abort(endPhaseFor(failure, m_guest));
        co_return;
    }
    if (!answer || isTerminal())
        co_return;

    // The password has done its work: nothing keeps it once it was accepted.
    if (m_guest)
        m_guest->password.reset();
    Q_EMIT joined();
    // A slot connected to joined may have deleted the model, so the check is needed although
    // nothing was awaited.
    if (!self)
        co_return;

    // Must be set before listening starts: transcript pieces are sorted into mine and the
    // partner's by this identity.
    m_me = answer->identity;
    if (m_isHost != answer->isHost()) {
        m_isHost = answer->isHost();
        Q_EMIT isHostChanged();
    }

    // The listener exists before the connection, so no event of it is missed.
    listen();
    try {
        co_await room->connect(answer->url, answer->token);
    } catch (const std::exception&) {
        failure = std::current_exception();
    }
    if (!self)
        co_return; // the model left the room as it went
    if (failure) {
        co_await abort(endPhaseFor(failure, m_guest));
        co_return;
    }
    // Set before the terminal check, because disconnect does nothing while this is false. A call
    // that ended during connecting had no connection to leave, so it is left here.
    m_connected = true;
    if (isTerminal()) {
        cancelListener();
        co_await disconnect();
        co_return;
    }

    try {
        co_await room->setMicrophone(true);
    } catch (const std::exception&) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    if (failure) {
        co_await abort(endPhaseFor(failure, m_guest));
        co_return;
    }
    // Used as the start of the call in the summary when no partner ever arrived.
    m_startedAt = m_now();
    // The partner may have been announced during the waits above, and a phase that is already Live
    // must not fall back to Waiting.
    if (m_phase.kind == PhaseKind::Connecting)
        setPhase(Phase::of(PhaseKind::Waiting));
}

QCoro::Task<> CallModel::retry()
{
    // Only a refused microphone can be retried. Clearing the flag at once makes a second press do
    // nothing, and the phase has to leave Failed because start stops at a terminal phase.
    if (!m_micDenied)
        co_return;
    m_micDenied = false;
    Q_EMIT micDeniedChanged();
    setPhase(Phase::of(PhaseKind::Connecting));
    co_await start();
}

QCoro::Task<> CallModel::toggleMute()
{
    const QPointer<CallModel> self(this);
    const std::shared_ptr<CallRoom> room = m_room;
    // Muted means the microphone is off, so its value is the switch's new state.
    const bool switchOn = m_muted;
    try {
        co_await room->setMicrophone(switchOn);
    } catch (const std::exception&) {
        co_return;
    }
    if (!self)
        co_return;
    // The flag changes once the room has accepted the switch, so a failure leaves it as it was.
    // Unmuted, switchOn is false and m_muted becomes true.
    m_muted = !switchOn;
    Q_EMIT mutedChanged();
}

QCoro::Task<> CallModel::endForAll()
{
    const QPointer<CallModel> self(this);
    // A guest or invited person skips the request and simply leaves.
    if (m_isHost) {
        try {
            APIRequest<Empty> request = Endpoints::endRoom(m_roomID);
            co_await m_app.session().send(std::move(request), this);
        } catch (const std::exception&) {
            // The user leaves whatever the service said.
        }
        if (!self)
            co_return;
    }
    co_await leave();
}

QCoro::Task<> CallModel::leave()
{
    const QPointer<CallModel> self(this);
    // The phase at the moment of the request decides the outcome, since events may change it
    // during the wait. If a Live call is dropped meanwhile, it is already Ended; finish then does
    // nothing and the summary stays open instead of being closed.
    const PhaseKind before = m_phase.kind;
    m_leaving = true;
    co_await disconnect();
    if (!self)
        co_return;
    switch (before) {
    case PhaseKind::Ended:
    case PhaseKind::Gone:
    case PhaseKind::Failed:
    case PhaseKind::WrongPassword:
        setPhase(Phase::of(PhaseKind::Closed));
        break;
    case PhaseKind::Closed:
        break;
    case PhaseKind::Connecting:
    case PhaseKind::Waiting:
    case PhaseKind::Live:
    case PhaseKind::Reconnecting:
        finish(CallSummary::EndReason::left);
        break;
    }
}

// Starts the coroutine for callers that cannot await it, as the other Now methods do; the outcome
// shows in the model's signals.
void CallModel::startNow()
{
    QCoro::connect(start(), this, [] {});
}

void CallModel::retryNow()
{
    QCoro::connect(retry(), this, [] {});
}

void CallModel::toggleMuteNow()
{
    QCoro::connect(toggleMute(), this, [] {});
}

void CallModel::endForAllNow()
{
    QCoro::connect(endForAll(), this, [] {});
}

void CallModel::leaveNow()
{
    QCoro::connect(leave(), this, [] {});
}

void CallModel::leaveAndDispose()
{
    // Without a parent, the model is not deleted with its former owner halfway through leaving. It
    // deletes itself when the leave is done, so the caller must not.
    setParent(nullptr);
    QCoro::connect(leave(), this, [this] { deleteLater(); });
}

void CallModel::listen()
{
    // m_events stays set after cancelListener, so a model starts listening to its room once.
    if (m_listening || m_events)
        return;
    m_events = m_room->events();
    m_listening = true;
    // The listener holds the model weakly: events after it went are dropped.
    m_events->consume(this, [self = QPointer<CallModel>(this)](const CallEvent& event) {
        if (self)
            self->handle(event);
    });
}

void CallModel::cancelListener()
{
    if (m_events)
        m_events->cancel();
    m_listening = false;
}

QCoro::Task<> CallModel::abort(Phase endPhase)
{
    const QPointer<CallModel> self(this);
    // Cancelled before the room is left, so a Disconnected event caused by leaving cannot turn the
    // failure into a finished call with a summary.
    cancelListener();
    co_await disconnect();
    if (!self)
        co_return;
    // Leaving closes the room under whatever was on its way (the microphone
    // being switched on, say), which then fails: the leave ends the call.
    if (!isTerminal() && !m_leaving)
        setPhase(std::move(endPhase));
}

QCoro::Task<> CallModel::disconnect()
{
    // The flag is set before the wait and not cleared, so the various ways out leave the room once
    // between them. A second caller returns at once, without waiting for the first leave to
    // complete.
    if (!m_connected || m_disconnecting)
        co_return;
    const QPointer<CallModel> self(this);
    const std::shared_ptr<CallRoom> room = m_room;
    m_disconnecting = true;
    co_await room->leave();
    if (self)
        m_connected = false;
}

// For event handlers, which cannot wait. Unlike disconnect it does not ask for m_connected, which
// the Disconnected handler has already cleared.
void CallModel::leaveRoomInBackground()
{
    if (m_disconnecting)
        return;
    m_disconnecting = true;
    leaveDetached(m_room);
}

// Changes to fields that ready depends on go through here: comparing before and after gives one
// signal, and only when the result flips.
void CallModel::setReadyInputs(const std::function<void()>& change)
{
    const bool wasReady = ready();
    change();
    if (ready() != wasReady)
        Q_EMIT readyChanged();
}

struct CallModel::Handler
{
    CallModel& model;

    void operator()(const call::PartnerJoined& joined) const
    {
        model.setReadyInputs([&] {
            // An update without a user keeps the one already known, while name, language and keep
            // are taken as sent.
            const std::optional<QString> user = joined.user ? joined.user : model.m_partnerID;
            const bool changed = model.m_partnerName != joined.name || model.m_partnerLang != joined.lang
                || model.m_partnerID != user || model.m_partnerKeeps != joined.keep;
            model.m_partnerName = joined.name;
            model.m_partnerLang = joined.lang;
            model.m_partnerID = user;
            model.m_partnerKeeps = joined.keep;
            if (changed)
                Q_EMIT model.partnerChanged();
        });
        // Set at the first announcement only, so a partner who drops out and returns does not
        // restart the call's duration.
        if (!model.m_liveSince) {
            model.m_liveSince = model.m_now();
            Q_EMIT model.liveSinceChanged();
        }
        if (!model.isTerminal())
            model.setPhase(Phase::of(PhaseKind::Live));
    }
    void operator()(const call::Transcript& piece) const { model.applyTranscript(piece); }
    void operator()(const call::Levels& sample) const
    {
        model.m_levels = sample;
        Q_EMIT model.levelsChanged();
        model.updateTurn();
    }
    void operator()(const call::Translator& translator) const
    {
        if (model.m_translatorPresent == translator.present)
            return;
        model.setReadyInputs([&] { model.m_translatorPresent = translator.present; });
        Q_EMIT model.translatorPresentChanged();
    }
    void operator()(const call::PartnerLeft&) const
    {
        if (!model.isTerminal())
            model.setPhase(Phase::of(PhaseKind::Waiting));
    }
    void operator()(const call::Reconnecting&) const
    {
        if (!model.isTerminal())
            model.setPhase(Phase::of(PhaseKind::Reconnecting));
    }
    void operator()(const call::Reconnected&) const
    {
        if (!model.isTerminal())
            model.setPhase(Phase::of(model.m_partnerName ? PhaseKind::Live : PhaseKind::Waiting));
    }
    void operator()(const call::Disconnected&) const
    {
        // While connecting, the outcome is left to start, which turns a failed connect into a
        // failure phase rather than a summary.
        if (model.m_phase.kind == PhaseKind::Connecting)
            return;
        model.m_connected = false;
        model.finish(CallSummary::EndReason::left);
        // The room dropped the call, but it is still ours to leave: that
        // closes the microphone and ends its level sampling.
        model.leaveRoomInBackground();
    }
    void operator()(const call::CallEnded&) const
    {
        if (model.isTerminal())
            return;
        model.finish(CallSummary::EndReason::hostEnded);
        // The call is over for everyone: the microphone and the room are let
        // go now, not when the summary is closed. Still connecting, the start
        // leaves once its connection is made.
        if (model.m_connected)
            model.leaveRoomInBackground();
    }
};

void CallModel::handle(const CallEvent& event)
{
    std::visit(Handler { *this }, event);
}

void CallModel::applyTranscript(const call::Transcript& piece)
{
    if (piece.delta.isEmpty())
        return;
    const TranscriptPiece text { piece.speaker, piece.speakerName, piece.delta };
    const bool fromMe = piece.speaker == m_me;
    bool feedGrew = false;
    // The feed takes translations meant for this user and those of the user's own words; others
    // are ignored.
    if (piece.kind == "translation"_L1 && (piece.listener == m_me || fromMe)) {
        Transcript::merge(m_feed, text, Transcript::Field::text, m_me, m_now());
        feedGrew = true;
    }
    if (piece.kind == "original"_L1) {
        Transcript::merge(m_feed, text, Transcript::Field::original, m_me, m_now());
        feedGrew = true;
        if (!fromMe)
            m_peerTextAt = m_now();
        else
            Transcript::merge(m_spoken, text, Transcript::Field::text, m_me, m_now());
    }
    // m_spoken collects what the history may keep: the user's own words as spoken and the
    // partner's as translated for the user. The translation of the user's words goes to the feed
    // alone.
    if (piece.kind == "translation"_L1 && piece.listener == m_me && !fromMe)
        Transcript::merge(m_spoken, text, Transcript::Field::text, m_me, m_now());
    if (feedGrew)
        Q_EMIT feedChanged();
}

void CallModel::updateTurn()
{
    const bool inCall = m_partnerName && (m_phase.kind == PhaseKind::Live || m_phase.kind == PhaseKind::Reconnecting);
    const bool same = sameLanguage();
    // A muted microphone counts as silence whatever the sample says. The partner's level counts in
    // a shared language alone, where the partner is heard directly, and such a call needs no
    // translator.
    const CallTurnState decided = m_turnDecider.decide(m_now(), inCall, same || m_translatorPresent, m_peerTextAt,
        m_muted ? 0.0f : m_levels.me, m_levels.translation, same ? m_levels.peer : 0.0f);
    if (decided == m_turn)
        return;
    m_turn = decided;
    Q_EMIT turnChanged();
}

void CallModel::updateStageLine()
{
    const TranscriptTurn* partnerLast = nullptr;
    const TranscriptTurn* mineLast = nullptr;
    // Ends with the last turn of each side. The pointers lead into m_feed, so it must not change
    // before the text is copied.
    for (const TranscriptTurn& turn : m_feed)
        (turn.isMe ? mineLast : partnerLast) = &turn;
    QString text;
    int limit = 180;
    // For tr and you the partner's translation is shown, or the original until one exists. The
    // original is shown for peer, with the limit at 140 instead of 180, and the user's own words
    // for me. The remaining states leave the text empty, which clears the line.
    switch (m_turn) {
    case CallTurnState::tr:
    case CallTurnState::you:
        if (partnerLast)
            text = partnerLast->text.isEmpty() ? partnerLast->original : partnerLast->text;
        break;
    case CallTurnState::peer:
        limit = 140;
        if (partnerLast)
            text = partnerLast->original;
        break;
    case CallTurnState::me:
        if (mineLast)
            text = mineLast->original;
        break;
    case CallTurnState::wait:
    case CallTurnState::mic:
    case CallTurnState::connecting:
        break;
    }
    QString line = captionTail(text, limit);
    if (line == m_stageLine)
        return;
    m_stageLine = std::move(line);
    Q_EMIT stageLineChanged();
}

void CallModel::finish(CallSummary::EndReason reason)
{
    // The first reason to end wins; a later one changes neither the summary nor the history.
    if (isTerminal())
        return;
    cancelListener();
    // Time counts from the partner's first arrival, else from when the microphone went on, else
    // from now. A partner arriving 20 seconds after the start of a 60 second call gives 40
    // seconds.
    const QDateTime start = m_liveSince.value_or(m_startedAt.value_or(m_now()));
    const QDateTime end = m_now();
    CallSummary summary {
        .seconds = Transcript::roundedSeconds(start, end),
        .partnerName = m_partnerName,
        .turns = m_feed,
        .reason = reason,
        .roomID = m_roomID,
        .isHost = m_isHost,
        .sameLanguage = sameLanguage(),
        .startedAt = start,
    };
    setPhase(Phase::ended(summary));
    saveToHistory(summary);
}

void CallModel::saveToHistory(const CallSummary& summary)
{
    // A call that no partner joined is not saved.
    if (!m_history || !m_liveSince)
        return;
    QList<SavedLine> lines;
    // Without consent from both sides the call is still saved, but with no lines.
    if (keepsTranscript()) {
        for (const TranscriptTurn& turn : std::as_const(m_spoken)) {
            const QString text = Transcript::lineText(turn.text);
            if (!text.isEmpty())
                lines.append(
                    SavedLine { .id = turn.id, .isMe = turn.isMe, .name = turn.name, .text = text, .at = turn.last });
        }
    }
    const SavedCall call(QUuid::createUuid(), m_roomID, m_partnerID, m_partnerName.value_or(QString()), m_partnerLang,
        summary.startedAt.value_or(*m_liveSince), summary.seconds, lines);
    m_history->saveCall(call);
}

} // namespace kirun

#include "moc_CallModel.cpp"
