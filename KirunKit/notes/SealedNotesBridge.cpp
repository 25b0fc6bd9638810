/*
 * Adapts NotesSync and TranscriptInbox to the SealedNotes and TranscriptSource interfaces and
 * registers makers for both. The sealed notes adapter only watches a sync owned elsewhere and
 * forwards to it, while the transcript adapter owns its inbox. State changes travel the other way,
 * from the sync's signal to the adapter's own.
 */
#include "KirunKit/notes/SealedNotesBridge.h"

#include "KirunKit/notes/AccountKeyStore.h"
#include "KirunKit/notes/NotesSync.h"
#include "KirunKit/notes/TranscriptInbox.h"

#include <QPointer>

namespace kirun {

namespace {

// The switch has no default, so a compiler can warn when a new sync state is not mapped. The
// return after it covers values outside the enumeration.
SealedNotes::State stateOf(NotesSync::State state)
{
    switch (state) {
    case NotesSync::State::Unknown:
        return SealedNotes::State::Unknown;
    case NotesSync::State::Ready:
        return SealedNotes::State::Ready;
    case NotesSync::State::NeedsLink:
        return SealedNotes::State::NeedsLink;
    case NotesSync::State::Linking:
        return SealedNotes::State::Linking;
    case NotesSync::State::Failed:
        return SealedNotes::State::Failed;
    }
    return SealedNotes::State::Unknown;
}

// The app model's notes sync seen through the people model's seam. The sync
// belongs to the app model; once that is gone every operation does nothing.
class SyncedSealedNotes final : public SealedNotes
{
    Q_OBJECT

public:
    explicit SyncedSealedNotes(NotesSync& sync)
        : m_sync(&sync)
    {
        // Signal to signal: listeners of the adapter hear of changes without knowing the sync. Qt
        // drops the connection when either object is destroyed.
        connect(&sync, &NotesSync::stateChanged, this, &SealedNotes::stateChanged);
    }

    State state() const override { return m_sync ? stateOf(m_sync->state()) : State::Unknown; }

    QCoro::Task<> check() override
    {
        // The QPointer turns null when the sync is destroyed but does not keep it alive. It is
        // tested when the coroutine starts to run, before the sync is called.
        if (const QPointer<NotesSync> sync = m_sync)
            co_await sync->check();
    }

    QCoro::Task<> pull(LocalHistory* history) override
    {
        if (const QPointer<NotesSync> sync = m_sync)
            co_await sync->pull(history);
    }

    QCoro::Task<QString> voiceFile(LocalNote note) override
    {
        const QPointer<NotesSync> sync = m_sync;
        // The other operations can return quietly without a sync, but this one owes its caller a
        // path, so it throws.
        if (!sync)
            throw VoiceFileMissing("The app is closing.");
        co_return co_await sync->voiceFile(std::move(note));
    }

    QCoro::Task<> upload(LocalNote note, QString chatKey) override
    {
        if (const QPointer<NotesSync> sync = m_sync)
            co_await sync->upload(std::move(note), std::move(chatKey));
    }

private:
    QPointer<NotesSync> m_sync;
};

class RelayedTranscripts final : public TranscriptSource
{
public:
    RelayedTranscripts(AppModel& app, std::shared_ptr<DeviceKeyStore> keys)
        : m_inbox(app, std::move(keys))
    { }

    QCoro::Task<> fetch(LocalHistory* history) override { co_await m_inbox.fetch(history); }

private:
    TranscriptInbox m_inbox;
};

} // namespace

std::shared_ptr<SealedNotes> sealedNotesOver(NotesSync& sync)
{
    return std::make_shared<SyncedSealedNotes>(sync);
}

std::shared_ptr<TranscriptSource> relayedTranscripts(AppModel& app, std::shared_ptr<DeviceKeyStore> keys)
{
    return std::make_shared<RelayedTranscripts>(app, std::move(keys));
}

void useSealedNotesSync()
{
    // The makers capture nothing and build their objects only when called with an app model. Each
    // call makes a new adapter, here over the sync that NotesSync::shared returns for that app.
    SealedNotes::setMaker([](AppModel& app) { return sealedNotesOver(NotesSync::shared(app)); });
    TranscriptSource::setMaker(
        [](AppModel& app) { return relayedTranscripts(app, std::make_shared<KeychainDeviceKeyStore>()); });
}

} // namespace kirun

#include "SealedNotesBridge.moc"
