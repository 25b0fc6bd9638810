#pragma once

#include "KirunKit/api/SealedNotes.h"
#include "KirunKit/notes/LinkCode.h"
#include "KirunKit/notes/NotesSync.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>

#include <chrono>
#include <functional>
#include <optional>

namespace kirun {

class AppModel;

// What the Messages settings section and the sync problem card show of the
// app's one notes model, and their actions. Actions started here finish even
// when the screen has gone; only the section's leaving cancels this
// device's link.
class NotesLinkModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(kirun::NotesSync::State state READ state NOTIFY stateChanged)
    // This device's code in display form while linking ("ABCDE FGHJK").
    Q_PROPERTY(QString code READ code NOTIFY stateChanged)
    // {"id", "label"} of each linked browser, in the service's order.
    Q_PROPERTY(QVariantList browsers READ browsers NOTIFY browsersChanged)
    // The status line of the last look-up, approval or failed disconnect;
    // empty for none.
    Q_PROPERTY(QString said READ said NOTIFY saidChanged)
    // A browser waits for the user's confirmation, and its label (which the
    // service may leave empty).
    Q_PROPERTY(bool asking READ asking NOTIFY askingChanged)
    Q_PROPERTY(QString askingLabel READ askingLabel NOTIFY askingChanged)
    // The browser client's host, named in the texts.
    Q_PROPERTY(QString webHost READ webHost CONSTANT)

public:
    using Sleeper = std::function<QCoro::Task<>(std::chrono::milliseconds)>;

    // Over the shared notes model of the app's model (kirun::appModel()
    // unless one is given).
    explicit NotesLinkModel(QObject* parent = nullptr);
    NotesLinkModel(NotesSync& sync, QObject* parent = nullptr);

    NotesSync::State state() const;
    QString code() const;
    QVariantList browsers() const;
    QString said() const { return m_said; }
    bool asking() const { return m_asking.has_value(); }
    QString askingLabel() const { return m_asking ? m_asking->second.label : QString(); }
    QString webHost() const;

    // The section came on screen: check, then the browser list.
    Q_INVOKABLE void appear();
    // It left: this device's link ends.
    Q_INVOKABLE void disappear();
    Q_INVOKABLE void showCode();
    Q_INVOKABLE void tryAgain();
    // The confirmed start over; a failure shows nothing.
    Q_INVOKABLE void startOver();
    // "Connect a device" clears what was said.
    Q_INVOKABLE void clearSaid();
    // A text from the link code sheet: a link text, or a bare code.
    Q_INVOKABLE void receive(const QString& text);
    Q_INVOKABLE void connectAsked();
    Q_INVOKABLE void dismissAsked();
    Q_INVOKABLE void disconnect(const QString& browserID);

    // The sheet's rule: the text without surrounding spaces and tabs when it
    // is a link text, a bare code, or holds ten letters (of any script);
    // else empty.
    static QString acceptedCode(const QString& typed);
    Q_INVOKABLE QString accepted(const QString& typed) const { return acceptedCode(typed); }

    // How long "Connected" stands before the list is loaded again.
    static constexpr std::chrono::milliseconds reloadDelay { 3000 };
    void setSleeper(Sleeper sleeper);

    // The running actions, for tests to wait on.
    int busy() const { return m_busy; }

Q_SIGNALS:
    void stateChanged();
    void browsersChanged();
    void saidChanged();
    void askingChanged();

private:
    static QCoro::Task<> receiveTask(QPointer<NotesLinkModel> self, QPointer<NotesSync> sync, QString text);
    static QCoro::Task<> connectTask(
        QPointer<NotesLinkModel> self, QPointer<NotesSync> sync, LinkRequest request, LinkInfo info, Sleeper sleeper);
    static QCoro::Task<> disconnectTask(QPointer<NotesLinkModel> self, QPointer<NotesSync> sync, LinkedBrowser browser);
    void setSaid(const QString& said);
    void setAsking(std::optional<std::pair<LinkRequest, LinkInfo>> asking);
    void track(QCoro::Task<> task);

    QPointer<NotesSync> m_sync;
    QString m_said;
    std::optional<std::pair<LinkRequest, LinkInfo>> m_asking;
    Sleeper m_sleeper;
    int m_busy = 0;
};

} // namespace kirun
