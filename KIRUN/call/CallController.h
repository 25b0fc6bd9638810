#pragma once

#include "CallMaker.h"
#include "KirunKit/call/CallModel.h"
#include "SummaryScreen.h"
#include "TranscriptRows.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace kirun::app {

// The call window's logic: it makes the room, the microphone permission and
// the call model once, however often it is asked to start; ticks the call's
// clock every second; and words what the live screen shows from the model
// (status note, subtitle, hear line, keep note, the transcript rows). When
// the window goes, a running call is handed to its own leave, which runs to
// its end after the window is gone.
class CallController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString roomID READ roomID WRITE setRoomID NOTIFY inputsChanged)
    Q_PROPERTY(bool host READ host WRITE setHost NOTIFY inputsChanged)
    // A guest's profile ({name, lang, gender, voice, password, keep}); empty for a member.
    Q_PROPERTY(QVariantMap guest READ guest WRITE setGuest NOTIFY inputsChanged)
    Q_PROPERTY(bool isGuest READ isGuest NOTIFY inputsChanged)
    Q_PROPERTY(kirun::app::CallMaker* maker READ maker WRITE setMaker NOTIFY inputsChanged)

    Q_PROPERTY(kirun::CallModel* model READ model NOTIFY modelChanged)
    Q_PROPERTY(QDateTime now READ now NOTIFY nowChanged)
    Q_PROPERTY(QString statusText READ statusText NOTIFY statusChanged)
    Q_PROPERTY(bool statusOk READ statusOk NOTIFY statusChanged)
    Q_PROPERTY(bool statusFailed READ statusFailed NOTIFY statusChanged)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY subtitleChanged)
    // The model's turn by its raw name ("wait" … "me").
    Q_PROPERTY(QString turn READ turn NOTIFY turnChanged)
    // The partner has joined (their name may still be empty).
    Q_PROPERTY(bool hasPartner READ hasPartner NOTIFY partnerChanged)
    Q_PROPERTY(QString hearText READ hearText NOTIFY statusChanged)
    Q_PROPERTY(QString keepNoteText READ keepNoteText NOTIFY keepNoteChanged)
    Q_PROPERTY(QString keepNoteSymbol READ keepNoteSymbol NOTIFY keepNoteChanged)
    Q_PROPERTY(kirun::app::TranscriptRows* turns READ turns CONSTANT)
    // The translated text of the last turn; null without turns. The sheet
    // follows the conversation when it changes.
    Q_PROPERTY(QVariant lastText READ lastText NOTIFY lastTextChanged)
    Q_PROPERTY(kirun::app::SummaryScreen* summary READ summary NOTIFY summaryChanged)
    Q_PROPERTY(bool soundSettingsAvailable READ soundSettingsAvailable CONSTANT)
    // Why a call that failed to start failed, in one plain sentence (a broken
    // install reads differently from a server out of reach); empty otherwise
    // and after a refused microphone, which the prompt explains.
    Q_PROPERTY(QString failure READ failure NOTIFY statusChanged)

public:
    explicit CallController(QObject* parent = nullptr);
    // A call still running is left in the background.
    ~CallController() override;

    QString roomID() const { return m_roomID; }
    void setRoomID(const QString& roomID);
    bool host() const { return m_host; }
    void setHost(bool host);
    QVariantMap guest() const { return m_guest; }
    void setGuest(const QVariantMap& guest);
    bool isGuest() const { return !m_guest.isEmpty(); }
    CallMaker* maker() const { return m_maker; }
    void setMaker(CallMaker* maker);

    CallModel* model() const { return m_model.get(); }
    QDateTime now() const { return m_now; }
    QString statusText() const { return m_status.text; }
    bool statusOk() const { return m_status.ok; }
    bool statusFailed() const { return m_status.failed; }
    QString subtitle() const { return m_subtitle; }
    QString hearText() const;
    QString turn() const;
    bool hasPartner() const { return m_model && m_model->partnerName().has_value(); }
    QString keepNoteText() const { return m_keepNote.text; }
    QString keepNoteSymbol() const { return m_keepNote.symbol; }
    TranscriptRows* turns() { return &m_turns; }
    QVariant lastText() const;
    SummaryScreen* summary() const { return m_summary.get(); }
    bool soundSettingsAvailable() const;
    QString failure() const { return m_status.failure; }

    // Makes the call and starts it; later calls do nothing.
    Q_INVOKABLE void start();
    // After a refused microphone, asks again (the app came back to the front).
    Q_INVOKABLE void retry();
    // The application's state changed (Qt::ApplicationState): back in front,
    // a call stopped by a refused microphone starts again.
    Q_INVOKABLE void applicationStateChanged(int state);
    Q_INVOKABLE void toggleMute();
    // Ends the call for both (host) or leaves it; `linkEnded` follows for a host.
    Q_INVOKABLE void endCall();
    // Leaves the call; an ended or gone call closes.
    Q_INVOKABLE void leave();
    // The window that shows the call was closed: a running call is left (the
    // app may live on behind a closed window, where nobody sees or hears the
    // call). A call that ended keeps its summary for when the window is back.
    Q_INVOKABLE void windowClosed();
    // Opens the desktop's sound settings (where the microphone is allowed).
    Q_INVOKABLE void openSoundSettings();
    // Advances the clock (the timer does it every second).
    Q_INVOKABLE void tick();

Q_SIGNALS:
    void inputsChanged();
    void modelChanged();
    void nowChanged();
    void statusChanged();
    void subtitleChanged();
    void turnChanged();
    void partnerChanged();
    void keepNoteChanged();
    void lastTextChanged();
    void summaryChanged();
    // The host ended the call for both.
    void linkEnded();
    // The service let the call in; a guest's password is no longer held.
    void joined();

private:
    QCoro::Task<> make();
    QCoro::Task<> runEnd();
    CallMaker& currentMaker() const;
    void connectModel();
    void updateStatus();
    void updateSubtitle();
    void updateKeepNote();
    void updateTurns();
    void updateSummary();

    QString m_roomID;
    bool m_host = false;
    QVariantMap m_guest;
    QPointer<CallMaker> m_maker;
    bool m_making = false;
    std::unique_ptr<CallModel> m_model;
    CallModel::Clock m_clock = CallModel::systemClock;
    QDateTime m_now;
    QTimer m_timer;
    struct
    {
        QString text;
        bool ok = false;
        bool failed = false;
        bool sameLanguage = false;
        QString failure;
    } m_status;
    QString m_subtitle;
    struct
    {
        QString text;
        QString symbol;
    } m_keepNote;
    TranscriptRows m_turns;
    std::optional<QString> m_lastText;
    std::unique_ptr<SummaryScreen> m_summary;
};

} // namespace kirun::app
