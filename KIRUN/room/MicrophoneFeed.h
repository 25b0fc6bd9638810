#pragma once

#include "KIRUN/room/FfiChannel.h"

#include <functional>
#include <memory>
#include <vector>

namespace kirun::room {

class VoiceProcessing;

// The microphone's way into the published track: captured bytes in any
// sizes are cut into 10 ms frames, each processed and handed to the
// library's native source, then to `sent` (for the level).
class MicrophoneFeed
{
public:
    using FrameHandler = std::function<void(const qint16* samples, qsizetype count)>;

    // `processing` may be null (frames go out as captured); it must outlive the feed.
    MicrophoneFeed(
        std::shared_ptr<FfiChannel> channel, quint64 source, VoiceProcessing* processing, FrameHandler sent = {});

    void append(const char* bytes, qsizetype size);
    // Forgets a partial frame (capture stopped).
    void clear() { m_pending.clear(); }

private:
    void submit();

    std::shared_ptr<FfiChannel> m_channel;
    quint64 m_source;
    VoiceProcessing* m_processing;
    FrameHandler m_sent;
    std::vector<char> m_pending; // captured bytes short of a whole frame
    std::vector<qint16> m_frame;
};

} // namespace kirun::room
