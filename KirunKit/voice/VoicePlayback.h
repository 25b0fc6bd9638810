#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

namespace kirun {

// One platform player of voice audio (AAC in MPEG-4), from a file or from
// bytes held in memory.
class VoicePlayback
{
public:
    virtual ~VoicePlayback() = default;

    // Start playing; false when the audio cannot be played.
    virtual bool playFile(const QString& path) = 0;
    virtual bool playBytes(const QByteArray& audio) = 0;
    virtual void stop() = 0;
    // False once the audio has ended (or failed).
    virtual bool isPlaying() const = 0;
    virtual double currentTime() const = 0;
    virtual double duration() const = 0;
};

using VoicePlaybackMaker = std::function<std::unique_ptr<VoicePlayback>()>;

} // namespace kirun
