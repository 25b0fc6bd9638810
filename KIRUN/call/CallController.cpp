/*
 * Runs one call for a view: it makes the call's model from the parts a `CallMaker` hands over, and
 * turns the model's state into values that announce their changes. `start` runs the coroutine
 * `make`, which creates the model, wires its signals in `connectModel` and starts it; from then on
 * those signals lead to the update methods. A timer brings the clock and the subtitle forward each
 * second. The room, host flag, guest and maker must be set before `start`, as the model gets them
 * only when it is made.
 */
#include "CallController.h"

#include "KirunKit/callscreen/CallScreenText.h"

#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>

namespace kirun::app {

namespace {

// The desktop's sound settings, where an input device is chosen and allowed.
const QString soundSettingsProgram = QStringLiteral("gnome-control-center");

// An empty map means no guest. Otherwise a missing or null optional key becomes nullopt, while an
// empty string stays a value: a map with only a name and a null voice gives a profile with an
// empty language, no voice and `keep` false.
std::optional<GuestProfile> guestProfile(const QVariantMap& guest)
{
    if (guest.isEmpty())
        return std::nullopt;
    const auto optional = [&guest](const char* key) -> std::optional<QString> {
        const QVariant value = guest.value(QLatin1String(key));
        if (!value.isValid() || value.isNull())
            return std::nullopt;
        return value.toString();
    };
    return GuestProfile { guest.value(QStringLiteral("name")).toString(),
        guest.value(QStringLiteral("lang")).toString(), optional("gender"), optional("voice"), optional("password"),
        guest.value(QStringLiteral("keep")).toBool() };
}

} // namespace

// `m_now` calls `m_clock` during initialisation, so `m_clock` must be declared before it in the
// class.
CallController::CallController(QObject* parent)
    : QObject(parent)
    , m_now(m_clock())
{
    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, &CallController::tick);
    m_timer.start();
    // Without a GUI application the cast gives null, and no retry follows from the program coming
    // to the front.
    if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(gui, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) { applicationStateChanged(state); });
    }
}

// The model outlives the controller: it is released, not deleted, so that it can finish leaving by
// itself. It is disconnected first, or signals sent while leaving could reach a controller that is
// being destroyed.
CallController::~CallController()
{
    if (m_model) {
        QObject::disconnect(m_model.get(), nullptr, this, nullptr);
        m_model.release()->leaveAndDispose();
    }
}

void CallController::setRoomID(const QString& roomID)
{
    if (roomID == m_roomID)
        return;
    m_roomID = roomID;
    Q_EMIT inputsChanged();
}

void CallController::setHost(bool host)
{
    if (host == m_host)
        return;
    m_host = host;
    Q_EMIT inputsChanged();
}

void CallController::setGuest(const QVariantMap& guest)
{
    if (guest == m_guest)
        return;
    m_guest = guest;
    Q_EMIT inputsChanged();
}

void CallController::setMaker(CallMaker* maker)
{
    if (maker == m_maker)
        return;
    m_maker = maker;
    Q_EMIT inputsChanged();
}

CallMaker& CallController::currentMaker() const
{
    return m_maker ? *m_maker : CallMaker::system();
}

QString CallController::hearText() const
{
    return callscreen::hearText(m_status.sameLanguage);
}

QString CallController::turn() const
{
    return rawValue(m_model ? m_model->turn() : CallTurnState::wait);
}

QVariant CallController::lastText() const
{
    return m_lastText ? QVariant(*m_lastText) : QVariant();
}

bool CallController::soundSettingsAvailable() const
{
    return !QStandardPaths::findExecutable(soundSettingsProgram).isEmpty();
}

void CallController::openSoundSettings()
{
    // Looked up again at the click; nothing happens when the program isn't installed. Started
    // detached, the settings stay open when this program quits.
    const QString program = QStandardPaths::findExecutable(soundSettingsProgram);
    if (!program.isEmpty())
        QProcess::startDetached(program, { QStringLiteral("sound") });
}

void CallController::start()
{
    QCoro::connect(make(), this, [] {});
}

QCoro::Task<> CallController::make()
{
    // A controller makes one model at most. `m_making` covers the wait, when there is no model
    // yet, and `m_model` the time after it, so a second `start` does nothing.
    if (m_model || m_making)
        co_return;
    m_making = true;
    const QPointer<CallController> self(this);
    // A plain reference held across the wait: the maker must live until its parts have come.
    CallMaker& maker = currentMaker();
    CallMaker::Parts parts = co_await maker.parts();
    if (!self)
        co_return;
    // The maker's clock takes over before the model is made, so that both go by the same time. The
    // `tick` below brings `m_now` over to it.
    m_clock = maker.clock();
    m_model = std::make_unique<CallModel>(maker.app(), std::move(parts.room), m_roomID, parts.cid, std::move(parts.mic),
        guestProfile(m_guest), m_host, maker.history(), m_clock);
    m_making = false;
    // Connected before `startNow`, so that no change made by the start is missed.
    connectModel();
    tick();
    Q_EMIT modelChanged();
    // The call belongs to the model from here: a window that goes hands the
    // model its own leave, and the start checks the phase after every wait.
    m_model->startNow();
}

void CallController::connectModel()
{
    CallModel* model = m_model.get();
    for (auto signal : { &CallModel::phaseChanged, &CallModel::partnerChanged, &CallModel::readyChanged,
             &CallModel::micDeniedChanged }) {
        connect(model, signal, this, &CallController::updateStatus);
    }
    connect(model, &CallModel::turnChanged, this, &CallController::turnChanged);
    connect(model, &CallModel::partnerChanged, this, &CallController::partnerChanged);
    connect(model, &CallModel::partnerChanged, this, &CallController::updateSubtitle);
    connect(model, &CallModel::liveSinceChanged, this, &CallController::updateSubtitle);
    connect(model, &CallModel::partnerChanged, this, &CallController::updateKeepNote);
    // The keep note also depends on the user, who belongs to the app and not to the model.
    connect(&currentMaker().app(), &AppModel::userChanged, this, &CallController::updateKeepNote);
    connect(model, &CallModel::feedChanged, this, &CallController::updateTurns);
    connect(model, &CallModel::partnerChanged, this, &CallController::updateTurns);
    connect(model, &CallModel::phaseChanged, this, &CallController::updateSummary);
    // The password is removed before `joined` goes out, so whoever reads the guest on that signal
    // no longer finds it.
    connect(model, &CallModel::joined, this, [this] {
        m_guest.remove(QStringLiteral("password"));
        Q_EMIT joined();
    });
    // Signals tell only of later changes, so what the model says already is read once here.
    updateStatus();
    updateSubtitle();
    updateKeepNote();
    updateTurns();
}

void CallController::retry()
{
    if (m_model)
        m_model->retryNow();
}

// Each return to the front asks for a retry without looking at the phase; that is left to the
// model.
void CallController::applicationStateChanged(int state)
{
    if (state == Qt::ApplicationActive)
        retry();
}

void CallController::toggleMute()
{
    if (m_model)
        m_model->toggleMuteNow();
}

void CallController::leave()
{
    if (m_model)
        m_model->leaveNow();
}

// Unlike `leave`, this does nothing once the call has reached a terminal phase.
void CallController::windowClosed()
{
    if (m_model && !m_model->phase().isTerminal())
        m_model->leaveNow();
}

void CallController::endCall()
{
    if (m_model)
        QCoro::connect(runEnd(), this, [] {});
}

// Needs a model; `endCall` checks for one before it calls this.
QCoro::Task<> CallController::runEnd()
{
    const QPointer<CallController> self(this);
    // Read before ending: the end itself may change what the model says.
    const bool wasHost = m_model->isHost();
    co_await m_model->endForAll();
    if (self && wasHost)
        Q_EMIT self->linkEnded();
}

void CallController::tick()
{
    // Updates that come between two ticks use the `m_now` of the last one.
    const QDateTime now = m_clock();
    if (now != m_now) {
        m_now = now;
        Q_EMIT nowChanged();
    }
    updateSubtitle();
}

void CallController::updateStatus()
{
    // Needs a model, and so runs only from `connectModel` and the signals connected there.
    const CallModel& model = *m_model;
    const callscreen::StatusNote note
        = callscreen::statusNote(model.phaseKind(), model.sameLanguage(), model.ready(), model.micDenied());
    const bool same = model.sameLanguage();
    // Only a failed phase has a failure text. With the microphone denied it stays empty, and
    // `statusNote` is told of the denial instead.
    const QString failure
        = model.phaseKind() == CallModel::PhaseKind::Failed && !model.micDenied() ? model.phaseText() : QString();
    if (note.text == m_status.text && note.ok == m_status.ok && note.failed == m_status.failed
        && same == m_status.sameLanguage && failure == m_status.failure)
        return;
    m_status = { note.text, note.ok, note.failed, same, failure };
    Q_EMIT statusChanged();
}

void CallController::updateSubtitle()
{
    // The timer runs from the constructor on, so ticks come here before there is a model.
    if (!m_model)
        return;
    const QString subtitle = callscreen::subtitle(m_model->partnerLang(), m_model->liveSince(), m_now);
    if (subtitle == m_subtitle)
        return;
    m_subtitle = subtitle;
    Q_EMIT subtitleChanged();
}

void CallController::updateKeepNote()
{
    if (!m_model)
        return;
    const std::optional<callscreen::KeepNote> note = callscreen::keepNote(
        m_model->partnerName().has_value(), isGuest(), currentMaker().app().user(), m_model->keepsTranscript());
    // No note becomes two empty strings, so a note that goes away counts as a change too.
    const QString text = note ? note->text : QString();
    const QString symbol = note ? note->symbol : QString();
    if (text == m_keepNote.text && symbol == m_keepNote.symbol)
        return;
    m_keepNote = { text, symbol };
    Q_EMIT keepNoteChanged();
}

void CallController::updateTurns()
{
    const QList<TranscriptTurn>& feed = m_model->feed();
    m_turns.setTurns(feed, m_model->partnerName());
    // The list is set each time, since the partner's name can change without the feed, but
    // `lastTextChanged` goes by the text alone: two turns in a row that both say "Yes" emit it
    // once. An empty feed gives nullopt, which differs from a last turn with an empty text.
    const std::optional<QString> last = feed.isEmpty() ? std::nullopt : std::optional(feed.last().text);
    if (last == m_lastText)
        return;
    m_lastText = last;
    Q_EMIT lastTextChanged();
}

void CallController::updateSummary()
{
    // Made once, at the first `Ended` phase, and kept through later phase changes. A call in the
    // `Failed` phase gets no summary.
    if (m_summary || m_model->phaseKind() != CallModel::PhaseKind::Ended)
        return;
    m_summary = std::make_unique<SummaryScreen>(m_model->summary());
    Q_EMIT summaryChanged();
}

} // namespace kirun::app

#include "moc_CallController.cpp"
