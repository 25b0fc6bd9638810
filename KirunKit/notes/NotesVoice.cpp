// Voice messages: the sealed audio downloaded once, opened and kept as a file.
#include "KirunKit/api/PeopleEndpoints.h"
#include "KirunKit/app/AppModel.h"
#include "KirunKit/client/AuthSession.h"
#include "KirunKit/notes/NoteBox.h"
#include "KirunKit/notes/NotesSync.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUuid>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace kirun {

namespace {

// Reports disk errors as std::runtime_error, apart from the ClipProblem and Problem that voiceFile
// raises for a bad note or a sync that is not ready.
[[noreturn]] void fileFailed(const QString& what)
{
    throw std::runtime_error(what.toStdString());
}

// The folder and every file in it are the user's alone: opened audio is
// no longer sealed.
void makePrivateFolder(const QString& path)
{
    if (!QDir().mkpath(path))
        fileFailed(u"The voice folder cannot be made: "_s + path);
    // mkpath also succeeds for a folder that already exists, so the permissions are set again on
    // each download.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace

QString NotesSync::voiceFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u"/Voice"_s;
}

QCoro::Task<QString> NotesSync::voiceFile(LocalNote note)
{
    // QUuid also parses an id in braces, which has 38 characters. The length test leaves only the
    // bare form, so the id can become a file name without separators or dots.
    if (!note.voice || QUuid::fromString(*note.voice).isNull() || note.voice->size() != 36)
        throw ClipProblem();
    const QString voice = *note.voice;
    const QString folder = voiceFolder();
    const QString path = folder + u'/' + voice.toLower() + u".m4a"_s;
    // A file kept earlier is returned before the state and key are looked at, so it plays without
    // either and without the network.
    if (QFileInfo::exists(path))
        co_return path;
    if (m_state != State::Ready || !m_key)
        throw Problem(Problem::Kind::notReady);
    // Copied into the coroutine's frame, so the key stays the same across the co_await even if
    // m_key changes meanwhile.
    const P256PrivateKey key = *m_key;

    const auto request = Endpoints::voiceAudio(voice);
    const RawBytes box = co_await m_app.session().send(request, this);
    const QByteArray audio = NoteBox::open(box.data, key, NoteBox::voiceLabel);

    makePrivateFolder(folder);
    // QSaveFile writes to a temporary file and renames it in commit(). A failed write therefore
    // leaves nothing at `path` that the exists() test above would later take for a whole
    // recording.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        fileFailed(file.errorString());
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    if (file.write(audio) != audio.size() || !file.commit())
        fileFailed(file.errorString());
    co_return path;
}

} // namespace kirun
