#pragma once

#include "KIRUN/room/FfiChannel.h"

#include <QThread>

#include <memory>

namespace kirun::room {

class LiveKitRoom;
class AudioWorker;

// The call's sound on a thread of its own: the microphone (48 kHz mono, 10 ms
// frames) through the library's echo cancellation, noise suppression and
// high-pass filter into the native source of the published track; the
// subscribed streams mixed into one speaker output, which is also the
// processing's far end.
class AudioPath
{
public:
    AudioPath(LiveKitRoom& room, std::shared_ptr<FfiChannel> channel, quint64 source);
    ~AudioPath();
    AudioPath(const AudioPath&) = delete;
    AudioPath& operator=(const AudioPath&) = delete;

    void startCapture();
    void stopCapture();

    // 48 kHz mono samples of one subscribed stream; any thread.
    void play(quint64 stream, const qint16* samples, qsizetype count);
    void forgetStream(quint64 stream);

private:
    QThread m_thread;
    AudioWorker* m_worker; // lives on m_thread
};

} // namespace kirun::room
