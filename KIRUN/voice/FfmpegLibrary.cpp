/*
 * Opens three FFmpeg libraries at run time and fills a table of function pointers from them. The
 * macro list in the header drives both the table's members and the lookups here, so a function
 * added there is declared and resolved together. The result is all or nothing: callers get a
 * complete table or null.
 */
#include "FfmpegLibrary.h"

#include <QLibrary>
#include <QLoggingCategory>

#include <memory>
#include <optional>

namespace kirun::voice {

namespace {

Q_LOGGING_CATEGORY(ffmpegLog, "kirun.voice.ffmpeg")

std::optional<FfmpegLibrary> load()
{
    // The libraries stay loaded for the rest of the process: the encoder's
    // state lives in them between recordings.
    static QLibrary codec(QStringLiteral("avcodec"), LIBAVCODEC_VERSION_MAJOR);
    static QLibrary format(QStringLiteral("avformat"), LIBAVFORMAT_VERSION_MAJOR);
    static QLibrary util(QStringLiteral("avutil"), LIBAVUTIL_VERSION_MAJOR);
    // Dependencies come first: avcodec needs avutil, and avformat needs both.
    for (QLibrary* library : { &util, &codec, &format }) {
        if (!library->load()) {
            qCWarning(ffmpegLog) << "cannot open" << library->errorString();
            return std::nullopt;
        }
    }
    FfmpegLibrary functions;
    bool complete = true;
// A missing function does not end the lookup, so the log names each one that is absent.
#define KIRUN_FFMPEG_RESOLVE(library, name)                                                                            \
    functions.name = reinterpret_cast<decltype(&::name)>((library).resolve(#name));                                    \
    if (!functions.name) {                                                                                             \
        qCWarning(ffmpegLog) << "missing" << #name;                                                                    \
        complete = false;                                                                                              \
    }
    KIRUN_FFMPEG_FUNCTIONS(KIRUN_FFMPEG_RESOLVE)
#undef KIRUN_FFMPEG_RESOLVE
    if (!complete)
        return std::nullopt;
    return functions;
}

} // namespace

const FfmpegLibrary* FfmpegLibrary::get()
{
    // The static makes this a single attempt, even with several threads calling. A failure is
    // remembered too, so libraries installed later are found only after a restart.
    static const std::optional<FfmpegLibrary> loaded = load();
    return loaded ? &*loaded : nullptr;
}

} // namespace kirun::voice
