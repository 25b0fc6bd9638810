#include "KirunKit/people/SealedNotes.h"

#include "KirunKit/app/AppModel.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QStandardPaths>
#include <QUuid>

namespace kirun {

namespace {

class SealedNotesHolder : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    std::shared_ptr<SealedNotes> sync;
};

SealedNotes::Maker& sealedMaker()
{
    static SealedNotes::Maker maker;
    return maker;
}

TranscriptSource::Maker& transcriptMaker()
{
    static TranscriptSource::Maker maker;
    return maker;
}

} // namespace

std::shared_ptr<SealedNotes> SealedNotes::shared(AppModel& app)
{
    // One per app model, held by a child of it: it goes with the app model
    // and no registry outlives (or dies before) the models it names, as a
    // static one did at exit when an app model was itself a static's.
    static const QString holderName = QStringLiteral("kirun-sealed-notes");
    if (const auto* holder = app.findChild<SealedNotesHolder*>(holderName, Qt::FindDirectChildrenOnly))
        return holder->sync;
    std::shared_ptr<SealedNotes> sync = sealedMaker() ? sealedMaker()(app) : nullptr;
    if (!sync)
        sync = std::make_shared<UnlinkedSealedNotes>();
    auto* holder = new SealedNotesHolder(&app);
    holder->setObjectName(holderName);
    holder->sync = sync;
    return sync;
}

void SealedNotes::setMaker(Maker maker)
{
    sealedMaker() = std::move(maker);
}

QString voiceCacheFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/Voice");
}

QCoro::Task<QString> UnlinkedSealedNotes::voiceFile(LocalNote note)
{
    // The voice id names the file, so only a UUID may: nothing else can reach
    // outside the folder.
    const QUuid id = note.voice ? QUuid::fromString(*note.voice) : QUuid();
    if (id.isNull())
        throw VoiceFileMissing("The note has no voice id.");
    const QString path
        = voiceCacheFolder() + u'/' + id.toString(QUuid::WithoutBraces).toLower() + QStringLiteral(".m4a");
    if (!QFileInfo(path).isFile())
        throw VoiceFileMissing("This device cannot open voice messages yet.");
    co_return path;
}

std::shared_ptr<TranscriptSource> TranscriptSource::make(AppModel& app)
{
    std::shared_ptr<TranscriptSource> source = transcriptMaker() ? transcriptMaker()(app) : nullptr;
    return source ? source : std::make_shared<NoTranscripts>();
}

void TranscriptSource::setMaker(Maker maker)
{
    transcriptMaker() = std::move(maker);
}

} // namespace kirun

#include "SealedNotes.moc"
