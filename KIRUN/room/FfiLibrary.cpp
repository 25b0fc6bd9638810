/*
 * Loads the media room library once for the process and shares it between channels. open() checks
 * the file, binds its C functions and registers onEvent(), then hands out a LibraryChannel that
 * adds itself to the shared list. Requests go straight from a channel to the library, while each
 * event comes in through onEvent(), which keeps log batches for the log and passes the rest to the
 * handler of every listed channel. One mutex guards the list, the handlers and the first load.
 */
#include "KIRUN/room/FfiLibrary.h"

#include "KirunKit/call/CallRoom.h"
#include "ffi.pb.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <dlfcn.h>
#include <mutex>
#include <vector>

// The media library reports every step of its protocol at debug and trace
// level: those are shown only on request (QT_LOGGING_RULES="kirun.room.debug=true").
Q_LOGGING_CATEGORY(kirunRoom, "kirun.room", QtInfoMsg)

extern "C" int kirun_napi_stub_present();

using namespace Qt::StringLiterals;

namespace kirun::room {

namespace {

using InitializeFn = void (*)(void (*)(const uint8_t*, size_t), bool, const char*, const char*);
using RequestFn = uint64_t (*)(const uint8_t*, size_t, const uint8_t**, size_t*);
using DropHandleFn = bool (*)(uint64_t);

struct Entry
{
    InitializeFn initialize = nullptr;
    RequestFn request = nullptr;
    DropHandleFn dropHandle = nullptr;
};

// The tables hold these texts under the context lupdate gives a tr() call
// in this namespace.
QString tr(const char* text)
{
    return QCoreApplication::translate("kirun::room", text);
}

// Reads the version from the package.json in the library's own folder. A file that cannot be
// opened or parsed gives an empty string, which load() names as "unknown" in its message.
QString packageVersion(const QString& file)
{
    QFile package(QFileInfo(file).dir().filePath(u"package.json"_s));
    if (!package.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(package.readAll()).object().value("version"_L1).toString();
}

// Loads the file and finds the C interface; the handle stays open on success.
Entry load(const QString& file, void** handleOut)
{
    // The cheap checks come first: opening a library already runs its start-up code, so a missing
    // file or a wrong version is turned away before dlopen.
    if (!QFileInfo::exists(file)) {
        qCWarning(kirunRoom) << "no media room library at" << file;
        throw RoomError(tr("The media room library is missing. Run scripts/setup to install it."));
    }
    const QString version = packageVersion(file);
    if (version != FfiLibrary::expectedVersion()) {
        qCWarning(kirunRoom) << "media room library version" << version << "at" << file;
        throw RoomError(tr("The media room library is version %1, but this build needs %2. Run scripts/setup.")
                            .arg(version.isEmpty() ? tr("unknown") : version, FfiLibrary::expectedVersion()));
    }
    // The Node functions the library imports come from our stand-in library.
    if (kirun_napi_stub_present() != 1)
        throw RoomError(tr("The media room library cannot be loaded."));
    // RTLD_NOW resolves every function the library imports right here, so a missing one fails as a
    // RoomError instead of ending the process at a later call. RTLD_LOCAL keeps its symbols from
    // serving other libraries.
    void* handle = dlopen(QFile::encodeName(file).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        qCWarning(kirunRoom) << "dlopen failed:" << dlerror();
        throw RoomError(tr("The media room library cannot be loaded."));
    }
    Entry entry {
        reinterpret_cast<InitializeFn>(dlsym(handle, "livekit_ffi_initialize")),
        reinterpret_cast<RequestFn>(dlsym(handle, "livekit_ffi_request")),
        reinterpret_cast<DropHandleFn>(dlsym(handle, "livekit_ffi_drop_handle")),
    };
    // All three functions are required, since channels call them without a null check. The handle
    // is closed before the throw because the caller receives it only on success.
    if (!entry.initialize || !entry.request || !entry.dropHandle) {
        dlclose(handle);
        qCWarning(kirunRoom) << file << "lacks the C interface";
        throw RoomError(tr("The media room library is damaged: it lacks functions the app needs."));
    }
    *handleOut = handle;
    return entry;
}

class LibraryChannel;

// The process's one library and the channels that listen to it.
struct Library
{
    std::mutex lock;
    Entry entry;
    bool loaded = false;
    std::vector<LibraryChannel*> channels;
};

Library& library()
{
    static Library* instance = new Library; // lives as long as the library's threads
    return *instance;
}

class LibraryChannel : public FfiChannel
{
public:
    // Listed from construction on, but passed over by onEvent() until a handler is set.
    LibraryChannel()
    {
        const std::lock_guard guard(library().lock);
        library().channels.push_back(this);
    }
    // Waits for the lock, so onEvent() is never walking the list while this entry goes. The lock
    // is not recursive: the last reference to a channel must not be let go while holding it.
    ~LibraryChannel() override
    {
        const std::lock_guard guard(library().lock);
        std::erase(library().channels, this);
    }

    QByteArray request(const QByteArray& bytes) override
    {
        // The response bytes belong to the library until their owner handle is dropped, so they
        // are copied first. No lock is needed for the entry: it is filled in before open() makes a
        // channel and does not change afterwards.
        const uint8_t* response = nullptr;
        size_t length = 0;
        const uint64_t owner = library().entry.request(
            reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()), &response, &length);
        QByteArray copy(reinterpret_cast<const char*>(response), qsizetype(length));
        library().entry.dropHandle(owner);
        return copy;
    }

    void dropHandle(quint64 handle) override { library().entry.dropHandle(handle); }

    void setEventHandler(EventHandler handler) override
    {
        const std::lock_guard guard(library().lock);
        m_handler = std::move(handler);
    }

    // Returns a copy and takes no lock itself; onEvent() calls it with the library's lock held,
    // which keeps setEventHandler() from replacing the handler meanwhile.
    EventHandler handler() const { return m_handler; }

private:
    EventHandler m_handler;
};

void logRecords(const livekit::proto::LogBatch& batch)
{
    for (const auto& record : batch.records()) {
        // Masked before the level is looked at, so no record reaches the log with a token in it,
        // at debug level either.
        const QString text = FfiLibrary::masked(
            QString::fromStdString(record.target()) + u": "_s + QString::fromStdString(record.message()));
        // Each level is logged one step lower than the library rates it: its errors become
        // warnings, its warnings become information, and the rest is debug output.
        switch (record.level()) {
        case livekit::proto::LOG_ERROR:
            qCWarning(kirunRoom).noquote() << text;
            break;
        case livekit::proto::LOG_WARN:
            qCInfo(kirunRoom).noquote() << text;
            break;
        default:
            qCDebug(kirunRoom).noquote() << text;
            break;
        }
    }
}

// Called on the library's threads.
void onEvent(const uint8_t* data, size_t length)
{
    const QByteArray event(reinterpret_cast<const char*>(data), qsizetype(length));
    livekit::proto::FfiEvent parsed;
    // Bytes that cannot be parsed are not dropped here: they go on to the handlers, which do their
    // own parsing.
    if (parsed.ParsePartialFromArray(event.constData(), int(event.size())) && parsed.has_logs()) {
        logRecords(parsed.logs());
        return;
    }
    // The handlers run outside the lock: one may let go of the last room,
    // whose channel then takes the lock to leave the list.
    std::vector<FfiChannel::EventHandler> handlers;
    {
        const std::lock_guard guard(library().lock);
        handlers.reserve(library().channels.size());
        for (const LibraryChannel* channel : library().channels) {
            if (FfiChannel::EventHandler handler = channel->handler())
                handlers.push_back(std::move(handler));
        }
    }
    for (const FfiChannel::EventHandler& handler : handlers)
        handler(event);
}

} // namespace

namespace FfiLibrary {

QString path()
{
    const QString chosen = qEnvironmentVariable("KIRUN_LIVEKIT_FFI");
    return chosen.isEmpty() ? QStringLiteral(KIRUN_LIVEKIT_FFI_LIBRARY) : chosen;
}

QString expectedVersion()
{
    return QStringLiteral(KIRUN_LIVEKIT_FFI_VERSION);
}

void check(const QString& file)
{
    void* handle = nullptr;
    load(file, &handle);
    // A library that is already in use stays loaded (dlopen counts).
    dlclose(handle);
}

std::shared_ptr<FfiChannel> open()
{
    {
        Library& lib = library();
        const std::lock_guard guard(lib.lock);
        // The flag is set last, so when load() throws, the next open() tries again from the start.
        // The lock is held throughout, and a second thread opening at the same time waits and then
        // finds the library loaded.
        if (!lib.loaded) {
            void* handle = nullptr;
            lib.entry = load(path(), &handle);
            lib.entry.initialize(&onEvent, true, "kirun", "0.1");
            lib.loaded = true;
        }
    }
    return std::make_shared<LibraryChannel>();
}

// Works on its own copy of the text. For example, "access_token=abc&x=1" becomes
// "access_token=***&x=1": the value ends at an ampersand, white space or a double quote, and the
// parameter's name is kept by the captured group.
QString masked(QString text)
{
    static const QRegularExpression jwt(u"eyJ[A-Za-z0-9_-]*\\.[A-Za-z0-9_-]+\\.[A-Za-z0-9_-]*"_s);
    static const QRegularExpression tokenParameter(u"(access_token=)[^&\\s\"]+"_s);
    text.replace(jwt, u"***"_s);
    text.replace(tokenParameter, u"\\1***"_s);
    return text;
}

} // namespace FfiLibrary

} // namespace kirun::room
