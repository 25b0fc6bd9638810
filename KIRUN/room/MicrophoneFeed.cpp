/*
 * Cuts captured bytes of any length into fixed-size frames: append() queues them and submit()
 * takes each full frame through the one buffer m_frame, to processing, then the library, then the
 * level handler.
 */
#include "KIRUN/room/MicrophoneFeed.h"

#include "KIRUN/room/VoiceProcessing.h"
#include "ffi.pb.h"

#include <algorithm>

namespace proto = livekit::proto;

namespace kirun::room {

MicrophoneFeed::MicrophoneFeed(
    std::shared_ptr<FfiChannel> channel, quint64 source, VoiceProcessing* processing, FrameHandler sent)
    : m_channel(std::move(channel))
    , m_source(source)
    , m_processing(processing)
    , m_sent(std::move(sent))
    , m_frame(size_t(callAudio::frameSamples))
{ }

void MicrophoneFeed::append(const char* bytes, qsizetype size)
{
    m_pending.insert(m_pending.end(), bytes, bytes + size);
    const auto frameBytes = size_t(callAudio::frameBytes);
    size_t used = 0;
    // With two and a half frames pending, this submits two and leaves the half to be completed by
    // the next append().
    while (m_pending.size() >= used + frameBytes) {
        std::copy_n(m_pending.data() + used, frameBytes, reinterpret_cast<char*>(m_frame.data()));
        used += frameBytes;
        submit();
    }
    // Erasing once after the loop moves the leftover bytes only once, however many frames went
    // out.
    m_pending.erase(m_pending.begin(), m_pending.begin() + std::ptrdiff_t(std::min(used, m_pending.size())));
}

void MicrophoneFeed::submit()
{
    // Must come first: the library and m_sent read this same buffer afterwards.
    if (m_processing)
        m_processing->nearEnd(m_frame.data());
    proto::FfiRequest request;
    auto* capture = request.mutable_capture_audio_frame();
    capture->set_source_handle(m_source);
    auto* buffer = capture->mutable_buffer();
    buffer->set_data_ptr(quintptr(m_frame.data())); // copied by the library before it answers
    buffer->set_num_channels(1);
    buffer->set_sample_rate(callAudio::sampleRate);
    buffer->set_samples_per_channel(quint32(callAudio::frameSamples));
    m_channel->request(QByteArray::fromStdString(request.SerializePartialAsString()));
    if (m_sent)
        m_sent(m_frame.data(), callAudio::frameSamples);
}

} // namespace kirun::room
