/*
 * Encodes pictures and one mono sound track into a WebM file held in memory. The constructor sets
 * up the container and both encoders; each picture is then converted, encoded and handed to the
 * muxer at once, while sound waits in `pendingSound` until `Finish`. `Finish` trims and encodes
 * the sound, flushes both encoders, writes the trailer and moves the bytes out. FFmpeg is reached
 * through the function tables of `Ffmpeg::Library`, and a negative result becomes a thrown `Error`
 * by way of `Check`.
 */
#include "engine/core/log.h"
#include "engine/video/ffmpeg/ffmpeg.h"
#include "engine/video/ffmpeg/memory_io.h"
#include "engine/video/video_file.h"

#include <algorithm>

namespace Quorbel::VideoFile {
namespace {

/// Flat pictures of few colours need little: a constant quality, one key picture a second so that seeking is cheap.
constexpr int QUALITY = 31;
constexpr int SOUND_BITS_PER_SECOND = 64000;

}

struct Writer::Open {
    // First, so that it goes last.
    const std::shared_ptr<const Ffmpeg::Library> library = Ffmpeg::Load();
    const Ffmpeg::Library& ff = *library;
    Ffmpeg::MemoryFile file;
    AVIOContext* io = nullptr;
    AVFormatContext* format = nullptr;
    AVCodecContext* video = nullptr;
    AVCodecContext* sound = nullptr;
    AVStream* videoStream = nullptr;
    AVStream* soundStream = nullptr;
    AVFrame* picture = nullptr;
    AVFrame* samples = nullptr;
    AVPacket* packet = nullptr;
    SwsContext* scaler = nullptr;
    std::int64_t pictures = 0;
    std::vector<float> pendingSound;
    int soundRate = 0;
    bool headerWritten = false;

    // Also cleans up after a `Writer` constructor that throws halfway: `m_open` is complete by
    // then, and these calls accept the pointers that are still null. The streams belong to
    // `format` and go with it, but a custom `io` doesn't, so it is freed separately, after the
    // format that points to it.
    ~Open() {
        ff.scale.sws_freeContext(scaler);
        ff.codec.av_packet_free(&packet);
        ff.util.av_frame_free(&picture);
        ff.util.av_frame_free(&samples);
        ff.codec.avcodec_free_context(&video);
        ff.codec.avcodec_free_context(&sound);
        ff.format.avformat_free_context(format);
        Ffmpeg::MemoryFile::Free(ff, io);
    }

    static void Check(int result, const char* what) {
        if (result < 0)
            throw Error(Format("The clip could not be written: {}: {}", what, Ffmpeg::Describe(result)));
    }

    // Returns a context that isn't open yet: the caller sets size, rate and options first, then
    // calls `avcodec_open2`. The stream is added to `format`, so the container must exist by now.
    AVCodecContext* Encoder(const char* name, AVStream*& stream) {
        const AVCodec* codec = ff.codec.avcodec_find_encoder_by_name(name);
        if (!codec)
            throw Error(Format("The clip could not be written: this FFmpeg has no encoder {}", name));
        AVCodecContext* context = ff.codec.avcodec_alloc_context3(codec);
        stream = ff.format.avformat_new_stream(format, nullptr);
        if (!context || !stream)
            throw Error("The clip could not be written: there is not enough memory");
        context->flags |= AV_CODEC_FLAG_BITEXACT;
        // Some containers keep the codec's setup data in their header instead of in the packets;
        // the encoder must know before it is opened.
        if (format->oformat->flags & AVFMT_GLOBALHEADER)
            context->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        context->thread_count = 1;
        return context;
    }

    /// Hands on every packet that `encoder` has ready.
    void Drain(AVCodecContext* encoder, AVStream* stream) {
        while (true) {
            const int received = ff.codec.avcodec_receive_packet(encoder, packet);
            // EAGAIN means that the encoder wants more input, EOF that it has been flushed and is
            // empty; both end the loop normally.
            if (received == AVERROR(EAGAIN) || received == AVERROR_EOF)
                return;
            Check(received, "encoding");
            // Writing the header may change the stream's time base, so times are converted for
            // each packet. With milliseconds in the stream, picture 15 at 30 a second goes from 15
            // to 500.
            ff.codec.av_packet_rescale_ts(packet, encoder->time_base, stream->time_base);
            packet->stream_index = stream->index;
            // Takes over the packet's data and leaves `packet` blank, ready for the next round.
            Check(ff.format.av_interleaved_write_frame(format, packet), "writing");
        }
    }

    void WriteHeader() {
        if (std::exchange(headerWritten, true))
            return;
        format->flags |= AVFMT_FLAG_BITEXACT;
        Check(ff.format.avformat_write_header(format, nullptr), "its header");
    }

    void EncodeSound() {
        if (!sound || pendingSound.empty())
            return;
        // The encoder takes its own rate; resampling would be needed for any other.
        const int frameSize = sound->frame_size > 0 ? sound->frame_size : 960;
        std::int64_t at = 0;
        for (std::size_t first = 0; first < pendingSound.size(); first += std::size_t(frameSize)) {
            // The encoder may still hold the buffer of the block sent before; this gives the frame
            // a fresh one if so.
            Check(ff.util.av_frame_make_writable(samples), "its sound");
            auto* values = reinterpret_cast<float*>(samples->data[0]);
            const std::size_t count = std::min<std::size_t>(frameSize, pendingSound.size() - first);
            // Silence fills what the last block lacks. With blocks of 960, 2000 samples make
            // three, at 0, 960 and 1920, the last with 80 samples and 880 zeros.
            std::fill_n(values, frameSize, 0.0f);
            std::copy_n(pendingSound.begin() + std::ptrdiff_t(first), count, values);
            samples->pts = at;
            at += frameSize;
            Check(ff.codec.avcodec_send_frame(sound, samples), "its sound");
            Drain(sound, soundStream);
        }
        pendingSound.clear();
    }
};

Writer::Writer(int width, int height, int frameRate) : m_open(std::make_unique<Open>()) {
    Open& open = *m_open;
    const Ffmpeg::Library& ff = open.ff;
    // YUV420P halves the colour planes both ways, hence the even sizes.
    if (width <= 0 || height <= 0 || width % 2 || height % 2 || frameRate <= 0)
        throw Error(Format("A clip can't be {}x{} at {} frames a second", width, height, frameRate));
    open.file.writing = true;
    Open::Check(ff.format.avformat_alloc_output_context2(&open.format, nullptr, "webm", nullptr), "its container");
    open.io = open.file.Context(ff);
    open.packet = ff.codec.av_packet_alloc();
    open.picture = ff.util.av_frame_alloc();
    open.samples = ff.util.av_frame_alloc();
    if (!open.io || !open.packet || !open.picture || !open.samples)
        throw Error("The clip could not be written: there is not enough memory");
    open.format->pb = open.io;
    open.format->flags |= AVFMT_FLAG_CUSTOM_IO;

    AVCodecContext& video = *(open.video = open.Encoder("libvpx-vp9", open.videoStream));
    video.width = width;
    video.height = height;
    video.pix_fmt = AV_PIX_FMT_YUV420P;
    video.time_base = {1, frameRate};
    video.framerate = {frameRate, 1};
    video.gop_size = frameRate;
    // For this encoder, a bit rate of 0 together with `crf` means constant quality without a
    // ceiling.
    video.bit_rate = 0;
    ff.util.av_opt_set_int(video.priv_data, "crf", QUALITY, 0);
    ff.util.av_opt_set(video.priv_data, "deadline", "realtime", 0);
    ff.util.av_opt_set_int(video.priv_data, "cpu-used", 8, 0);
    ff.util.av_opt_set_int(video.priv_data, "lag-in-frames", 0, 0);
    Open::Check(ff.codec.avcodec_open2(&video, video.codec, nullptr), "its pictures' encoder");
    // Copied only after opening, since opening fills in the setup data that the header needs.
    Open::Check(ff.codec.avcodec_parameters_from_context(open.videoStream->codecpar, &video), "its pictures");
    open.videoStream->time_base = video.time_base;
    open.videoStream->avg_frame_rate = video.framerate;
    open.picture->format = video.pix_fmt;
    open.picture->width = width;
    open.picture->height = height;
    Open::Check(ff.util.av_frame_get_buffer(open.picture, 0), "its pictures");
    open.scaler = ff.scale.sws_getContext(width, height, AV_PIX_FMT_RGBA, width, height, AV_PIX_FMT_YUV420P,
                                          SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!open.scaler)
        throw Error("The clip could not be written: its pictures can't be converted");

    AVCodecContext& sound = *(open.sound = open.Encoder("libopus", open.soundStream));
    sound.sample_fmt = AV_SAMPLE_FMT_FLT;
    sound.sample_rate = SOUND_RATE;
    sound.bit_rate = SOUND_BITS_PER_SECOND;
    sound.time_base = {1, SOUND_RATE};
    ff.util.av_channel_layout_default(&sound.ch_layout, 1);
    Open::Check(ff.codec.avcodec_open2(&sound, sound.codec, nullptr), "its sound's encoder");
    Open::Check(ff.codec.avcodec_parameters_from_context(open.soundStream->codecpar, &sound), "its sound");
    open.soundStream->time_base = sound.time_base;
    open.samples->format = sound.sample_fmt;
    open.samples->sample_rate = SOUND_RATE;
    // `frame_size` is known only once the encoder is open. `EncodeSound` uses the same rule, so
    // its blocks fit this buffer.
    open.samples->nb_samples = sound.frame_size > 0 ? sound.frame_size : 960;
    ff.util.av_channel_layout_default(&open.samples->ch_layout, 1);
    Open::Check(ff.util.av_frame_get_buffer(open.samples, 0), "its sound");
}

Writer::~Writer() = default;

void Writer::AddPicture(const Bitmap& picture) {
    Open& open = *m_open;
    if (picture.width != open.video->width || picture.height != open.video->height)
        throw Error(Format("A picture of {}x{} can't go in a clip of {}x{}", picture.width, picture.height,
                           open.video->width, open.video->height));
    open.WriteHeader();
    Open::Check(open.ff.util.av_frame_make_writable(open.picture), "its pictures");
    // Rows go from the bottom in a bitmap, and from the top in the clip.
    const std::uint8_t* source[4] = {reinterpret_cast<const std::uint8_t*>(picture.Row(picture.height - 1))};
    const int sourceStride[4] = {-4 * picture.width};
    open.ff.scale.sws_scale(open.scaler, source, sourceStride, 0, picture.height, open.picture->data,
                            open.picture->linesize);
    // Counted in the encoder's time base of one frame, so pictures are evenly spaced.
    open.picture->pts = open.pictures++;
    Open::Check(open.ff.codec.avcodec_send_frame(open.video, open.picture), "its pictures");
    open.Drain(open.video, open.videoStream);
}

void Writer::SetSound(std::span<const float> samples, int rate) {
    if (rate != SOUND_RATE)
        throw Error(Format("A clip's sound is {} samples a second, not {}", SOUND_RATE, rate));
    // Replaces sound set earlier; nothing is encoded before `Finish`.
    m_open->pendingSound.assign(samples.begin(), samples.end());
}

// Works once: flushed encoders take no more input, so a later `AddPicture` or `Finish` throws.
Blob Writer::Finish() {
    Open& open = *m_open;
    open.WriteHeader();
    // Sound that outlasts the pictures would make the clip longer than they are; the encoder pads its last block.
    const auto lastSample = std::max<std::int64_t>(open.pictures * SOUND_RATE / open.video->time_base.den - 960, 0);
    if (std::int64_t(open.pendingSound.size()) > lastSample)
        open.pendingSound.resize(std::size_t(lastSample));
    open.EncodeSound();
    for (auto [encoder, stream] : {std::pair(open.video, open.videoStream), std::pair(open.sound, open.soundStream)}) {
        // A null frame starts the flush, and `Drain` then collects what is left.
        Open::Check(open.ff.codec.avcodec_send_frame(encoder, nullptr), "its end");
        open.Drain(encoder, stream);
    }
    // Also writes packets still held back for interleaving, so the bytes are complete only after
    // this.
    Open::Check(open.ff.format.av_write_trailer(open.format), "its end");
    return Blob(std::move(open.file.written));
}

}
