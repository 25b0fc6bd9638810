/*
 * Turns 16-bit samples into AAC packets in an MP4 container, using FFmpeg functions looked up at
 * run time. open() prepares encoder, stream, file and header; write() converts samples to float,
 * queues them and encodes each whole frame; finish() encodes the rest, flushes the encoder and
 * writes the trailer. The queue and the running timestamp live in State, which exists only after a
 * successful open(), so the other calls return false before that.
 */
#include "AacFileWriter.h"

#include "FfmpegLibrary.h"

#include <QFile>

#include <vector>

namespace kirun::voice {

struct AacFileWriter::State
{
    explicit State(const FfmpegLibrary& library)
        : av(library)
    { }

    const FfmpegLibrary& av;
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVStream* stream = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    std::vector<float> pending; // samples not yet a whole frame
    qint64 nextPts = 0;
    bool headerWritten = false;
    bool finished = false;

    // Also cleans up after an open() that stopped halfway: the FFmpeg free functions accept
    // pointers that are still null. The file is closed before the format context goes, because the
    // context holds the pointer to it.
    ~State()
    {
        av.av_packet_free(&packet);
        av.av_frame_free(&frame);
        av.avcodec_free_context(&codec);
        if (format) {
            if (format->pb)
                av.avio_closep(&format->pb);
            av.avformat_free_context(format);
        }
    }

    // Moves every packet the encoder has ready into the file.
    bool drain()
    {
        for (;;) {
            const int received = av.avcodec_receive_packet(codec, packet);
            // EAGAIN means the encoder wants more input, and EOF that it is fully flushed; both
            // are the normal end of draining.
            if (received == AVERROR(EAGAIN) || received == AVERROR_EOF)
                return true;
            if (received < 0)
                return false;
            // Writing the header may have changed the stream's time base, so timestamps counted in
            // the encoder's base are converted before muxing.
            av.av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
            packet->stream_index = stream->index;
            const int written = av.av_interleaved_write_frame(format, packet);
            av.av_packet_unref(packet);
            if (written < 0)
                return false;
        }
    }
};

AacFileWriter::AacFileWriter() = default;

AacFileWriter::~AacFileWriter()
{
    finish();
}

// Everything is built in a local State and moved to m_state as the last step, so a failure at any
// point frees the parts made so far and leaves m_state as it was.
bool AacFileWriter::open(const QString& path, int sampleRate, int bitRate)
{
    const FfmpegLibrary* library = FfmpegLibrary::get();
    if (!library)
        return false;
    const FfmpegLibrary& av = *library;
    auto state = std::make_unique<State>(av);
    const AVCodec* encoder = av.avcodec_find_encoder_by_name("aac");
    const AVOutputFormat* muxer = av.av_guess_format("ipod", nullptr, nullptr);
    if (!encoder || !muxer)
        return false;
    // The library's notes (encoder statistics) are no part of the app's output.
    av.av_log_set_level(AV_LOG_ERROR);
    const QByteArray fileName = QFile::encodeName(path);
    if (av.avformat_alloc_output_context2(&state->format, muxer, nullptr, fileName.constData()) < 0)
        return false;
    state->codec = av.avcodec_alloc_context3(encoder);
    if (!state->codec)
        return false;
    AVCodecContext* codec = state->codec;
    // FFmpeg's AAC encoder takes planar float. With one channel there is one plane, which is why
    // encodeFrame() fills only data[0].
    codec->sample_fmt = AV_SAMPLE_FMT_FLTP;
    codec->sample_rate = sampleRate;
    codec->bit_rate = bitRate;
    codec->profile = FF_PROFILE_AAC_LOW;
    // One tick is one sample, so timestamps are plain sample counts: at 48000 Hz, 48000 stands for
    // one second.
    codec->time_base = AVRational { 1, sampleRate };
    av.av_channel_layout_default(&codec->ch_layout, 1);
    // MP4 keeps the codec's configuration in the file header rather than in the packets. The flag
    // has to be set before the encoder is opened.
    if (state->format->oformat->flags & AVFMT_GLOBALHEADER)
        codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (av.avcodec_open2(codec, encoder, nullptr) < 0)
        return false;

    state->stream = av.avformat_new_stream(state->format, nullptr);
    if (!state->stream || av.avcodec_parameters_from_context(state->stream->codecpar, codec) < 0)
        return false;
    state->stream->time_base = codec->time_base;

    // The file was made private beforehand; opening it for writing keeps its mode.
    if (av.avio_open(&state->format->pb, fileName.constData(), AVIO_FLAG_WRITE) < 0)
        return false;
    if (av.avformat_write_header(state->format, nullptr) < 0)
        return false;
    state->headerWritten = true;

    state->frame = av.av_frame_alloc();
    state->packet = av.av_packet_alloc();
    if (!state->frame || !state->packet)
        return false;
    state->frame->format = codec->sample_fmt;
    state->frame->sample_rate = sampleRate;
    av.av_channel_layout_copy(&state->frame->ch_layout, &codec->ch_layout);
    // The encoder sets frame_size when it is opened, 1024 for AAC-LC, and the buffer allocated
    // below is sized from it.
    state->frame->nb_samples = codec->frame_size;
    if (av.av_frame_get_buffer(state->frame, 0) < 0)
        return false;
    m_state = std::move(state);
    return true;
}

// Takes one frame from the front of the queue, or with last set whatever remains. With 1024-sample
// frames, 2500 samples give frames at 0 and 1024 and leave 452, which finish() sends with
// timestamp 2048. An empty remainder is a success.
bool AacFileWriter::encodeFrame(bool last)
{
    State& s = *m_state;
    const int frameSize = s.codec->frame_size;
    const int count = last ? int(s.pending.size()) : frameSize;
    if (count == 0)
        return true;
    // The encoder may still hold a reference to the previous contents; this gives the frame a
    // buffer of its own before it is overwritten.
    if (s.av.av_frame_make_writable(s.frame) < 0)
        return false;
    s.frame->nb_samples = count;
    auto* out = reinterpret_cast<float*>(s.frame->data[0]);
    std::copy(s.pending.begin(), s.pending.begin() + count, out);
    s.pending.erase(s.pending.begin(), s.pending.begin() + count);
    s.frame->pts = s.nextPts;
    s.nextPts += count;
    return s.av.avcodec_send_frame(s.codec, s.frame) >= 0 && s.drain();
}

bool AacFileWriter::write(const qint16* samples, qsizetype count)
{
    if (!m_state || m_state->finished)
        return false;
    State& s = *m_state;
    s.pending.reserve(s.pending.size() + std::size_t(count));
    // Dividing by 32768 maps -32768 to exactly -1.0 and 32767 to just under 1.0.
    for (qsizetype i = 0; i < count; ++i)
        s.pending.push_back(float(samples[i]) / 32768.0f);
    while (s.pending.size() >= std::size_t(s.codec->frame_size)) {
        if (!encodeFrame(false))
            return false;
    }
    return true;
}

bool AacFileWriter::finish()
{
    // A repeated call does no work and returns true, whatever the first call returned; without an
    // opened file the result is false.
    if (!m_state || m_state->finished)
        return m_state != nullptr;
    State& s = *m_state;
    s.finished = true;
    bool ok = encodeFrame(true);
    // The empty frame flushes the encoder's delayed packets.
    ok = s.av.avcodec_send_frame(s.codec, nullptr) >= 0 && s.drain() && ok;
    // The earlier result stands last in these conditions, so the flush and the trailer are still
    // attempted after a failure. An MP4 file gets its index with the trailer and cannot normally
    // be played without it.
    if (s.headerWritten)
        ok = s.av.av_write_trailer(s.format) >= 0 && ok;
    s.av.avio_closep(&s.format->pb);
    return ok;
}

} // namespace kirun::voice
