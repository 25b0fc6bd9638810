#pragma once

#include <QObject>
#include <QUrl>

#include <functional>
#include <memory>

namespace kirun {

// One sample's playback, the seam between the sample player and the audio
// system: the app plays through its media backend, tests through a fake.
class SamplePlayback : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Loads the address and plays it from its start.
    virtual void play(const QUrl& source) = 0;
    // Pauses; the playback is dropped right after.
    virtual void pause() = 0;

Q_SIGNALS:
    // The sample played to its end.
    void ended();
    // The sample cannot be loaded or played.
    void failed();
};

using SamplePlaybackFactory = std::function<std::unique_ptr<SamplePlayback>()>;

} // namespace kirun
