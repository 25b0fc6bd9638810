#pragma once

#include "KirunKit/history/LocalNote.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <stdexcept>

namespace kirun {

class AppModel;
class LocalHistory;

// The account's sealed notes as the people model and the voice player use
// them: whether this device can open them, pulling the sealed history into
// the local history, and the opened audio of voice notes. The sealed-notes
// sync implements it; until a device is linked the app runs on
// UnlinkedSealedNotes.
class SealedNotes : public QObject
{
    Q_OBJECT
    Q_PROPERTY(State state READ state NOTIFY stateChanged)

public:
    // Unknown until the first check; Failed when that check could not reach
    // the service.
    enum class State { Unknown, Ready, NeedsLink, Linking, Failed };
    Q_ENUM(State)

    using QObject::QObject;

    virtual State state() const = 0;
    // Makes sure the account's notes key exists here, or records that this
    // device must be linked. Reports no failure.
    virtual QCoro::Task<> check() = 0;
    // Pulls the sealed history into `history`; raises on failure.
    virtual QCoro::Task<> pull(LocalHistory* history) = 0;
    // A local file holding the opened audio of a voice note; raises when
    // there is none.
    virtual QCoro::Task<QString> voiceFile(LocalNote note) = 0;
    // Seals and sends one note this device made itself (such as a planned
    // call's note) for the conversation `chatKey`; does nothing unless the
    // key is here, and reports no failure.
    virtual QCoro::Task<> upload(LocalNote note, QString chatKey) = 0;

    // The one instance of an app model, made on first use by the maker set
    // with setMaker (UnlinkedSealedNotes when none is set).
    static std::shared_ptr<SealedNotes> shared(AppModel& app);
    using Maker = std::function<std::shared_ptr<SealedNotes>(AppModel& app)>;
    static void setMaker(Maker maker);

Q_SIGNALS:
    void stateChanged();
};

// A voice note whose audio cannot be had here.
class VoiceFileMissing : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The folder of opened voice messages: "Voice" in the app's data folder.
QString voiceCacheFolder();

// A device that holds no notes key: nothing to check or pull; voice notes
// play only when their audio is already in the voice folder.
class UnlinkedSealedNotes : public SealedNotes
{
    Q_OBJECT

public:
    using SealedNotes::SealedNotes;

    State state() const override { return State::NeedsLink; }
    QCoro::Task<> check() override { co_return; }
    QCoro::Task<> pull(LocalHistory*) override { co_return; }
    QCoro::Task<QString> voiceFile(LocalNote note) override;
    QCoro::Task<> upload(LocalNote, QString) override { co_return; }
};

// Call transcripts relayed to this device, saved as calls of the history.
class TranscriptSource
{
public:
    virtual ~TranscriptSource() = default;
    virtual QCoro::Task<> fetch(LocalHistory* history) = 0;

    // A new source for an app model (NoTranscripts when no maker is set).
    static std::shared_ptr<TranscriptSource> make(AppModel& app);
    using Maker = std::function<std::shared_ptr<TranscriptSource>(AppModel& app)>;
    static void setMaker(Maker maker);
};

// Without a device key nothing is relayed here.
class NoTranscripts : public TranscriptSource
{
public:
    QCoro::Task<> fetch(LocalHistory*) override { co_return; }
};

} // namespace kirun
