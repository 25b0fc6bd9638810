#pragma once

#include "KirunKit/api/People.h"
#include "KirunKit/conversations/ChatTimeline.h"
#include "KirunKit/conversations/KeptDraft.h"
#include "KirunKit/conversations/PersonFace.h"
#include "KirunKit/history/CallListModel.h"
#include "KirunKit/history/LocalHistory.h"
#include "KirunKit/history/LocalNote.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QVariantMap>

#include <chrono>
#include <functional>
#include <optional>

namespace kirun {

class CallsModel;
class ConversationsSection;
class PeopleModel;
class RequestsModel;
class VoiceRecorder;
class WebBrowser;

// The conversation with one person: its view state (the draft, the note
// being edited, what is being sent, the error line, the held recording, the
// header's dialogs), what it derives from the models (the current person,
// the language pair, the first-contact state, the planned call's card) and
// what its controls do. It lives as long as the conversation is shown.
//
// While shown it keeps the chat read, reloads the people list every minute,
// pulls sealed notes when they become readable, loads the planned calls and
// redraws the card at each minute. Those tasks end with the view. What the
// user starts (sending, blocking, reporting, declining) runs to its end even
// when the view has gone, and then changes nothing.
class PersonView : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* section READ sectionObject WRITE setSection NOTIFY modelsChanged)
    Q_PROPERTY(QObject* recorder READ recorderObject WRITE setRecorder NOTIFY recorderChanged)
    Q_PROPERTY(kirun::ChatTimeline* timeline READ timeline CONSTANT)
    Q_PROPERTY(kirun::PersonFace person READ face NOTIFY personChanged)
    Q_PROPERTY(bool hasAccount READ hasAccount NOTIFY personChanged)
    Q_PROPERTY(QString chatKey READ chatKey NOTIFY personChanged)
    Q_PROPERTY(QVariantMap translatePair READ translatePair NOTIFY personChanged)
    Q_PROPERTY(QString placeholder READ placeholder NOTIFY personChanged)
    Q_PROPERTY(bool showsRequest READ showsRequest NOTIFY requestChanged)
    Q_PROPERTY(bool incomingRequest READ incomingRequest NOTIFY requestChanged)
    Q_PROPERTY(bool hasCalls READ hasCalls NOTIFY modelsChanged)
    Q_PROPERTY(QVariantMap card READ card NOTIFY cardChanged)
    Q_PROPERTY(QString draft READ draft WRITE setDraft NOTIFY draftChanged)
    Q_PROPERTY(bool hasText READ hasText NOTIFY draftChanged)
    Q_PROPERTY(QString editingId READ editingId NOTIFY editingChanged)
    Q_PROPERTY(QString editingText READ editingText NOTIFY editingChanged)
    Q_PROPERTY(bool sending READ sending NOTIFY sendingChanged)
    Q_PROPERTY(bool voiceSending READ voiceSending NOTIFY sendingChanged)
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)
    Q_PROPERTY(bool hasHeldVoice READ hasHeldVoice NOTIFY heldVoiceChanged)
    Q_PROPERTY(bool confirmBlock READ confirmBlock NOTIFY dialogsChanged)
    Q_PROPERTY(bool reported READ reported NOTIFY dialogsChanged)
    Q_PROPERTY(bool planning READ planning NOTIFY dialogsChanged)
    Q_PROPERTY(bool archived READ archived NOTIFY personChanged)
    // The calls saved with the person, newest first.
    Q_PROPERTY(QObject* pastCalls READ pastCalls CONSTANT)
    Q_PROPERTY(int pastCallCount READ pastCallCount NOTIFY pastCallsChanged)
    Q_PROPERTY(QObject* people READ peopleObject NOTIFY modelsChanged)
    Q_PROPERTY(QObject* calls READ callsObject NOTIFY modelsChanged)
    // The person as the planning screens take them.
    Q_PROPERTY(QVariantMap personRecord READ personRecord NOTIFY personChanged)
    // A first contact outside a page: the call-proposal card has its place.
    Q_PROPERTY(bool offersProposal READ offersProposal NOTIFY requestChanged)

public:
    using Sleeper = std::function<QCoro::Task<>(std::chrono::milliseconds)>;

    explicit PersonView(QObject* parent = nullptr);
    ~PersonView() override;

    // --- Inputs: the section it is shown in (which hands over the models
    // and the chosen person), or the models and the person one by one.
    QObject* sectionObject() const;
    void setSection(QObject* section);
    void setModels(PeopleModel* people, RequestsModel* requests, CallsModel* calls);
    void setOpened(const Person& opened);
    QObject* recorderObject() const;
    void setRecorder(QObject* recorder);
    // How the view waits (tests wait on their own terms).
    void setSleeper(Sleeper sleeper);
    // Where received https links open; by default the app's own browser.
    void setBrowser(WebBrowser* browser) { m_browser = browser; }

    // --- Derived values.
    Person person() const;
    PersonFace face() const;
    bool hasAccount() const { return person().hasAccount(); }
    QString chatKey() const { return m_opened.chatKey(); }
    QVariantMap translatePair() const;
    QString placeholder() const;
    bool showsRequest() const;
    bool incomingRequest() const;
    bool hasCalls() const { return m_calls != nullptr; }
    QObject* callsObject() const;
    QVariantMap personRecord() const;
    bool offersProposal() const;
    QVariantMap card() const;
    ChatTimeline* timeline() { return &m_timeline; }

    // --- View state.
    const QString& draft() const { return m_draft; }
    void setDraft(const QString& draft);
    bool hasText() const;
    QString editingId() const { return m_editing ? m_editing->id : QString(); }
    QString editingText() const { return m_editing ? m_editing->text : QString(); }
    bool sending() const { return m_sending; }
    bool voiceSending() const { return m_voiceSending; }
    const QString& error() const { return m_error; }
    bool hasHeldVoice() const { return m_heldVoice.has_value(); }
    const std::optional<QByteArray>& heldVoice() const { return m_heldVoice; }
    bool confirmBlock() const { return m_confirmBlock; }
    bool reported() const { return m_reported; }
    bool planning() const { return m_planning; }
    bool archived() const;
    LocalHistory* history() const;
    QObject* pastCalls() { return &m_pastCalls; }
    int pastCallCount() const { return m_pastCalls.count(); }
    QObject* peopleObject() const;

    // --- Life: shown and gone.
    Q_INVOKABLE void appear();
    Q_INVOKABLE void disappear();

    // --- The composer.
    Q_INVOKABLE void send();
    // Return: sends only when there is text.
    Q_INVOKABLE void submit();
    // The round button: send the text, finish the recording, or start one.
    Q_INVOKABLE void pressRound();
    // The delete control and Escape: throw away a running recording.
    Q_INVOKABLE void discardRecording();
    void sendVoice(QByteArray audio);

    // --- The held recording.
    Q_INVOKABLE void listenHeld();
    Q_INVOKABLE void recordAgain();
    Q_INVOKABLE void deleteHeld();
    Q_INVOKABLE void sendHeld();

    // --- Note actions.
    Q_INVOKABLE QVariantList menuItems(const QString& noteID) const;
    Q_INVOKABLE void startEdit(const QString& noteID);
    Q_INVOKABLE void cancelEdit();
    Q_INVOKABLE void removeNote(const QString& noteID, bool forEveryone);
    Q_INVOKABLE QString copyText(const QString& noteID) const;
    Q_INVOKABLE void join(const QString& noteID);

    // --- Header and first contact.
    // The header menu's chat items.
    Q_INVOKABLE void setArchived(bool archived);
    Q_INVOKABLE void askDeleteChat();
    Q_INVOKABLE void report();
    Q_INVOKABLE void closeReported();
    Q_INVOKABLE void askBlock();
    Q_INVOKABLE void cancelBlock();
    Q_INVOKABLE void block();
    Q_INVOKABLE void decline();
    Q_INVOKABLE void proposalAccepted();
    Q_INVOKABLE void setPlanning(bool planning);
    // A call at once with the person the plan sheet chose (nothing without
    // one): the room opens as the app's own link and its address comes
    // through roomReady; a failure, or a person who was not told, shows in
    // `error`.
    Q_INVOKABLE void callNow(const QVariant& chosen);
    // The planned call's "Join".
    Q_INVOKABLE void joinPlanned();
    // The texts of the upcoming card's "Again" menu.
    Q_INVOKABLE QString plannedLink() const;

    // The store moments: the view re-reads its clock-bound texts.
    Q_INVOKABLE void redrawMinute();

Q_SIGNALS:
    void roomReady(const QString& url);
    void modelsChanged();
    void recorderChanged();
    void personChanged();
    void requestChanged();
    void cardChanged();
    void draftChanged();
    void editingChanged();
    void sendingChanged();
    void errorChanged();
    void heldVoiceChanged();
    void dialogsChanged();
    void pastCallsChanged();
    // Scroll the timeline to its end (0.15 s after its notes changed).
    void scrollToEnd();
    // Focus the composer (Edit).
    void focusComposer();
    // The conversation closes (after a block or a decline).
    void dismissed();

private:
    void follow(PeopleModel* people, RequestsModel* requests, CallsModel* calls);
    void setSending(bool sending);
    void setVoiceSending(bool sending);
    void setError(const QString& error);
    void setEditing(std::optional<LocalNote> note);
    void setHeldVoice(std::optional<QByteArray> audio);
    void setConfirmBlock(bool shown);
    void setReported(bool shown);
    void markRead();
    void notesMoved();
    void startRecording();
    void finishRecording();
    void dismiss();
    void storeDraft();
    static void keepUnsent(
        const QPointer<PersonView>& self, PeopleModel* people, const QString& chat, const QString& text);
    // A text whose sending ended in doubt: the service may have taken it.
    struct UnsureText
    {
        QString chat;
        QString text;
        QSet<QString> knownIds; // own notes with that text before it was sent
    };
    QSet<QString> ownNotesWithText(const QString& chat, const QString& text) const;
    void settleUnsure(const QStringList& changedChats);
    QCoro::Task<> wait(std::chrono::milliseconds duration);

    static QCoro::Task<> reloadEveryMinute(QPointer<PersonView> self, quint64 life);
    static QCoro::Task<> redrawEachMinute(QPointer<PersonView> self, quint64 life);
    // Closes the conversation once the operation worked; a refusal shows in
    // the error line and the conversation stays.
    static QCoro::Task<> closeAfter(QPointer<PersonView> self, QCoro::Task<> operation);
    static QCoro::Task<> scrollSoon(QPointer<PersonView> self, quint64 life, quint64 turn);

    QPointer<ConversationsSection> m_section;
    QPointer<PeopleModel> m_people;
    QPointer<RequestsModel> m_requests;
    QPointer<CallsModel> m_calls;
    QPointer<VoiceRecorder> m_recorder;
    WebBrowser* m_browser = nullptr;
    Sleeper m_sleeper;
    Person m_opened;
    ChatTimeline m_timeline;
    CallListModel m_pastCalls;

    QString m_draft;
    KeptDraft m_kept; // the new note's draft in the store
    std::optional<LocalNote> m_editing;
    bool m_sending = false;
    bool m_voiceSending = false;
    QString m_error;
    std::optional<UnsureText> m_unsure;
    std::optional<QByteArray> m_heldVoice;
    bool m_confirmBlock = false;
    bool m_reported = false;
    bool m_planning = false;

    bool m_shown = false;
    quint64 m_life = 0; // goes up when the view is shown or gone: older tasks stop
    quint64 m_scrollTurn = 0;
    QMetaObject::Connection m_historyConnection;
};

} // namespace kirun
