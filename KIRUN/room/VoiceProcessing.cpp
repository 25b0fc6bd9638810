/*
 * Runs call audio through the library's processing module, which sits behind the FFI channel and
 * is known here only by a handle. The constructor creates it, farEnd() and nearEnd() pass it
 * frames by address, and the destructor drops it. A zero handle means that set-up failed, and both
 * frame methods then leave the audio untouched.
 */
#include "KIRUN/room/VoiceProcessing.h"

#include "KIRUN/room/FfiLibrary.h"
#include "ffi.pb.h"

namespace proto = livekit::proto;

namespace kirun::room {

namespace {

// The partial calls do not insist on required fields. An empty answer parses to a default
// response, in which the handle id reads 0.
proto::FfiResponse send(FfiChannel& channel, const proto::FfiRequest& request)
{
    const QByteArray answer = channel.request(QByteArray::fromStdString(request.SerializePartialAsString()));
    proto::FfiResponse response;
    response.ParsePartialFromArray(answer.constData(), int(answer.size()));
    return response;
}

} // namespace

VoiceProcessing::VoiceProcessing(std::shared_ptr<FfiChannel> channel)
    : m_channel(std::move(channel))
{
    proto::FfiRequest request;
    auto* apm = request.mutable_new_apm();
    apm->set_echo_canceller_enabled(true);
    apm->set_gain_controller_enabled(false);
    apm->set_high_pass_filter_enabled(true);
    apm->set_noise_suppression_enabled(true);
    m_apm = send(*m_channel, request).new_apm().apm().handle().id();
    if (!m_apm)
        qCWarning(kirunRoom) << "the voice processing could not be set up; the microphone goes out unprocessed";
}

VoiceProcessing::~VoiceProcessing()
{
    if (m_apm)
        m_channel->dropHandle(m_apm);
}

void VoiceProcessing::farEnd(qint16* frame)
{
    if (!m_apm)
        return;
    proto::FfiRequest request;
    auto* reverse = request.mutable_apm_process_reverse_stream();
    reverse->set_apm_handle(m_apm);
    reverse->set_data_ptr(quintptr(frame));
    // Counted in bytes, not samples: 48000 / 100 = 480 samples of 2 bytes make 960, and the frame
    // must hold that many.
    reverse->set_size(quint32(callAudio::frameBytes));
    reverse->set_sample_rate(callAudio::sampleRate);
    reverse->set_num_channels(1);
    send(*m_channel, request);
}

void VoiceProcessing::nearEnd(qint16* frame)
{
    if (!m_apm)
        return;
    proto::FfiRequest request;
    auto* process = request.mutable_apm_process_stream();
    process->set_apm_handle(m_apm);
    // The address crosses as a plain integer, so the frame must stay valid until the request
    // returns.
    process->set_data_ptr(quintptr(frame));
    process->set_size(quint32(callAudio::frameBytes));
    process->set_sample_rate(callAudio::sampleRate);
    process->set_num_channels(1);
    send(*m_channel, request);
}

} // namespace kirun::room
