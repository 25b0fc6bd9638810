#pragma once

#include "KirunKit/api/Rooms.h"
#include "KirunKit/call/CallEvent.h"
#include "KirunKit/call/CallRoom.h"
#include "KirunKit/call/CallSummary.h"
#include "KirunKit/call/CallTurn.h"
#include "KirunKit/call/Transcript.h"
#include "KirunKit/history/LocalHistory.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QPointer>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace kirun {

class AppModel;

// One translated call: asks for the microphone, joins the room at the
// service, connects the media room and applies its events one by one (the
// partner, the translator, live text, levels, reconnection, the end). It
// publishes the call's phase, the partner, the live transcript and whose turn
// it is, and at the end leaves a CallSummary in its phase and saves the call.
// Lives on the main thread; every wait is followed by a look at the phase,
// because events and the user's actions run in between.
class CallModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(PhaseKind phase READ phaseKind NOTIFY phaseChanged)
    Q_PROPERTY(QString phaseText READ phaseText NOTIFY phaseChanged)
    Q_PROPERTY(kirun::CallSummary summary READ summary NOTIFY phaseChanged)
    Q_PROPERTY(bool micDenied READ micDenied NOTIFY micDeniedChanged)
    Q_PROPERTY(bool muted READ muted NOTIFY mutedChanged)
    Q_PROPERTY(QString partnerName READ partnerNameText NOTIFY partnerChanged)
    Q_PROPERTY(QString partnerLang READ partnerLangText NOTIFY partnerChanged)
    Q_PROPERTY(kirun::CallTurnState turn READ turn NOTIFY turnChanged)
    Q_PROPERTY(QDateTime liveSince READ liveSinceTime NOTIFY liveSinceChanged)
    Q_PROPERTY(bool isHost READ isHost NOTIFY isHostChanged)
    Q_PROPERTY(bool translatorPresent READ translatorPresent NOTIFY translatorPresentChanged)
    Q_PROPERTY(bool sameLanguage READ sameLanguage NOTIFY partnerChanged)
    Q_PROPERTY(bool ready READ ready NOTIFY readyChanged)
    Q_PROPERTY(bool keepsTranscript READ keepsTranscript NOTIFY partnerChanged)
    Q_PROPERTY(QString stageLine READ stageLine NOTIFY stageLineChanged)
    Q_PROPERTY(float levelMe READ levelMe NOTIFY levelsChanged)
    Q_PROPERTY(float levelTranslation READ levelTranslation NOTIFY levelsChanged)
    Q_PROPERTY(float levelPeer READ levelPeer NOTIFY levelsChanged)

public:
    // QML reads enumerators only when they begin with a capital letter.
    enum class PhaseKind {
        Ended, // the call is over; `summary` is for the after-call screen
        Gone, // the room cannot be joined; `phaseText` is the service's reason or "not_found"
        Failed, // the call did not start; `phaseText` says why
        Connecting,
        Waiting, // in the room; the other person is not there (yet, or any more)
        Live, // both people are in the room
        Reconnecting,
        WrongPassword, // a guest's room password was refused
        Closed, // finished: the window should close
    };
    Q_ENUM(PhaseKind)

    struct Phase
    {
        PhaseKind kind = PhaseKind::Connecting;
        std::optional<CallSummary> summary {}; // Ended only
        QString text {}; // Gone and Failed only

        static Phase ended(CallSummary summary) { return { PhaseKind::Ended, std::move(summary), {} }; }
        static Phase gone(QString reason) { return { PhaseKind::Gone, {}, std::move(reason) }; }
        static Phase failed(QString reason) { return { PhaseKind::Failed, {}, std::move(reason) }; }
        static Phase of(PhaseKind kind) { return { kind, {}, {} }; }
        bool isTerminal() const;
        friend bool operator==(const Phase&, const Phase&) = default;
    };

    using Clock = std::function<QDateTime()>;

    // `history` is where a finished call is saved; none means the signed-in
    // account's own store. A guest's call is never saved.
    CallModel(AppModel& app, std::shared_ptr<CallRoom> room, QString roomID, QString cid,
        std::shared_ptr<MicPermission> mic, std::optional<GuestProfile> guest, bool isHost,
        LocalHistory* history = nullptr, Clock now = systemClock, QObject* parent = nullptr);
    // Leaves the room in the background when nobody did.
    ~CallModel() override;

    static QDateTime systemClock();

    // Joins and connects. Called once right after creation (retry runs it again).
    QCoro::Task<> start();
    // Starts over after a microphone refusal; nothing otherwise.
    QCoro::Task<> retry();
    QCoro::Task<> toggleMute();
    // The host ends the call for everyone (errors ignored); anyone else leaves.
    QCoro::Task<> endForAll();
    // Leaves the call; after its end, closes it.
    QCoro::Task<> leave();

    // For QML: the same operations, run without being awaited.
    Q_INVOKABLE void startNow();
    Q_INVOKABLE void retryNow();
    Q_INVOKABLE void toggleMuteNow();
    Q_INVOKABLE void endForAllNow();
    Q_INVOKABLE void leaveNow();
    // For a closing window: the model takes itself over, leaves the call to
    // its end (the call is saved) and then deletes itself. Whoever held it
    // lets it go.
    Q_INVOKABLE void leaveAndDispose();

    const Phase& phase() const { return m_phase; }
    PhaseKind phaseKind() const { return m_phase.kind; }
    QString phaseText() const { return m_phase.text; }
    CallSummary summary() const { return m_phase.summary.value_or(CallSummary {}); }
    bool micDenied() const { return m_micDenied; }
    bool muted() const { return m_muted; }
    const std::optional<QString>& partnerName() const { return m_partnerName; }
    const std::optional<QString>& partnerLang() const { return m_partnerLang; }
    const std::optional<QString>& partnerID() const { return m_partnerID; }
    bool partnerKeeps() const { return m_partnerKeeps; }
    QString partnerNameText() const { return m_partnerName.value_or(QString()); }
    QString partnerLangText() const { return m_partnerLang.value_or(QString()); }
    const QList<TranscriptTurn>& feed() const { return m_feed; }
    const QList<TranscriptTurn>& spoken() const { return m_spoken; }
    const call::Levels& levels() const { return m_levels; }
    float levelMe() const { return m_levels.me; }
    float levelTranslation() const { return m_levels.translation; }
    float levelPeer() const { return m_levels.peer; }
    CallTurnState turn() const { return m_turn; }
    const CallTurnDecider& turnDecider() const { return m_turnDecider; }
    bool translatorPresent() const { return m_translatorPresent; }
    const std::optional<QDateTime>& peerTextAt() const { return m_peerTextAt; }
    const std::optional<QDateTime>& liveSince() const { return m_liveSince; }
    QDateTime liveSinceTime() const { return m_liveSince.value_or(QDateTime()); }
    const std::optional<QDateTime>& startedAt() const { return m_startedAt; }
    bool isHost() const { return m_isHost; }
    const QString& me() const { return m_me; }
    const QString& roomID() const { return m_roomID; }
    bool connected() const { return m_connected; }
    bool isListening() const { return m_listening; }
    LocalHistory* history() const { return m_history; }

    bool sameLanguage() const;
    bool ready() const { return sameLanguage() || m_translatorPresent; }
    bool keepsTranscript() const;
    // The stage's caption: the end of the words that matter for the turn
    // (the partner's while they speak or are translated, mine while I speak).
    QString stageLine() const { return m_stageLine; }

    // One room event, applied at once (the listener calls it).
    void handle(const CallEvent& event);

    // The text of a refused microphone.
    static QString micOffText();

Q_SIGNALS:
    void phaseChanged();
    void micDeniedChanged();
    void mutedChanged();
    void partnerChanged();
    void feedChanged();
    void levelsChanged();
    void turnChanged();
    void liveSinceChanged();
    void isHostChanged();
    void translatorPresentChanged();
    void readyChanged();
    void stageLineChanged();
    // The service let this call into the room; a guest's room password is
    // forgotten from here on.
    void joined();

private:
    struct Handler;
    friend struct Handler;

    static Phase endPhaseFor(std::exception_ptr error, const std::optional<GuestProfile>& guest);

    void setPhase(Phase phase);
    bool isTerminal() const { return m_phase.isTerminal(); }
    void listen();
    void cancelListener();
    QCoro::Task<> abort(Phase endPhase);
    QCoro::Task<> disconnect();
    void leaveRoomInBackground();
    void updateTurn();
    void updateStageLine();
    void finish(CallSummary::EndReason reason);
    void applyTranscript(const call::Transcript& piece);
    void saveToHistory(const CallSummary& summary);
    std::optional<QString> myLang() const;
    void setReadyInputs(const std::function<void()>& change);

    AppModel& m_app;
    std::shared_ptr<CallRoom> m_room;
    std::shared_ptr<CallEventStream> m_events;
    QString m_roomID;
    QString m_cid;
    std::shared_ptr<MicPermission> m_mic;
    std::optional<GuestProfile> m_guest;
    Clock m_now;
    QPointer<LocalHistory> m_history;

    Phase m_phase;
    bool m_micDenied = false;
    bool m_muted = false;
    std::optional<QString> m_partnerName;
    std::optional<QString> m_partnerLang;
    std::optional<QString> m_partnerID;
    bool m_partnerKeeps = false;
    QList<TranscriptTurn> m_feed;
    call::Levels m_levels;
    CallTurnState m_turn = CallTurnState::wait;
    CallTurnDecider m_turnDecider;
    bool m_translatorPresent = false;
    std::optional<QDateTime> m_peerTextAt;
    std::optional<QDateTime> m_liveSince;
    bool m_isHost = false;
    QList<TranscriptTurn> m_spoken;
    QString m_me;
    std::optional<QDateTime> m_startedAt;
    bool m_listening = false;
    bool m_connected = false;
    bool m_disconnecting = false;
    // The person left: that, not a failure of what was under way, ends the call.
    bool m_leaving = false;
    QString m_stageLine;
};

} // namespace kirun
