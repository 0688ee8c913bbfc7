/*
 * Reads the pictures and the sound of a WebM clip held in memory. The constructor opens the file
 * and checks its headers; `Next` then draws pictures from the decoder, feeding it packets as it
 * asks for them, and `Seek` winds back to a place from which decoding can start. `Sound` opens the
 * same bytes a second time, so it does not disturb the place of the pictures. Failures are kept in
 * `m_error` as the rest of a sentence about the file.
 */
#include "engine/core/log.h"
#include "engine/video/ffmpeg/ffmpeg.h"
#include "engine/video/ffmpeg/memory_io.h"
#include "engine/video/video_file.h"

#include <cmath>
#include <string_view>

namespace Quorbel::VideoFile {
namespace {

constexpr int LARGEST_SIDE = 4096;
// In seconds: three hours.
constexpr double LONGEST = 3 * 60 * 60;
/// A clip may end this many frames before the length in its headers, for the rounding of its last frame's time.
constexpr int FRAMES_SHORT_AT_END = 2;
/// So many pictures in a row may be missing, for a rate that is not quite steady, before the file counts as damaged.
constexpr int MISSING_AT_MOST = 2;

using Ffmpeg::Describe;

/// One opened file: its demuxer, and a decoder for one of its streams.
struct Demuxed {
    // First, so that it goes last.
    const std::shared_ptr<const Ffmpeg::Library> library = Ffmpeg::Load();
    const Ffmpeg::Library& ff = *library;
    // `io` points at this member, so an opened `Demuxed` has to stay at its address.
    Ffmpeg::MemoryFile file;
    AVIOContext* io = nullptr;
    AVFormatContext* format = nullptr;
    AVCodecContext* decoder = nullptr;
    AVStream* stream = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* frame = nullptr;

    // Works for a file that was opened only in part, since each of these takes a null. The demuxer
    // is closed before the context that it reads through.
    ~Demuxed() {
        ff.util.av_frame_free(&frame);
        ff.codec.av_packet_free(&packet);
        ff.codec.avcodec_free_context(&decoder);
        ff.format.avformat_close_input(&format);
        Ffmpeg::MemoryFile::Free(ff, io);
    }

    /// An error in plain words, or nothing.
    std::string Open(std::span<const std::uint8_t> bytes, AVMediaType type, bool required) {
        // Only a view is kept: the caller's bytes must live as long as this does.
        file.bytes = bytes;
        io = file.Context(ff);
        format = ff.format.avformat_alloc_context();
        packet = ff.codec.av_packet_alloc();
        frame = ff.util.av_frame_alloc();
        if (!io || !format || !packet || !frame)
            return "there is not enough memory to read it";
        format->pb = io;
        // Tells FFmpeg that `pb` is not its own to close.
        format->flags |= AVFMT_FLAG_CUSTOM_IO;
        AVDictionary* options = nullptr;
        // Makes damage come back as an error instead of being passed over.
        ff.util.av_dict_set(&options, "err_detect", "crccheck+bitstream+buffer+explode", 0);
        // On failure this frees `format` and sets it to null, so the destructor does not free it
        // again.
        const int opened = ff.format.avformat_open_input(&format, nullptr, nullptr, &options);
        // The demuxer leaves the options that it did not use in the dictionary, which is freed
        // whether opening worked or not.
        ff.util.av_dict_free(&options);
        if (opened < 0)
            return "it is not a video file that can be read";
        const std::string_view container = format->iformat->name;
        // FFmpeg's name for this demuxer is a list of formats, hence a search and no comparison.
        if (container.find("webm") == std::string_view::npos)
            return "it is not a WebM file";
        if (ff.format.avformat_find_stream_info(format, nullptr) < 0)
            return "its streams can't be read";
        const int index = ff.format.av_find_best_stream(format, type, -1, -1, nullptr, 0);
        // When the stream is not required, its absence is no error, but `stream` and `decoder`
        // stay null.
        if (index < 0)
            return required ? "it has no pictures" : "";
        stream = format->streams[index];
        const AVCodec* codec = ff.codec.avcodec_find_decoder(stream->codecpar->codec_id);
        decoder = codec ? ff.codec.avcodec_alloc_context3(codec) : nullptr;
        if (!decoder || ff.codec.avcodec_parameters_to_context(decoder, stream->codecpar) < 0)
            return "its coding can't be decoded here";
        // Decoding stays on the thread that asks for it.
        decoder->thread_count = 1;
        decoder->err_recognition = AV_EF_CRCCHECK | AV_EF_BITSTREAM | AV_EF_BUFFER | AV_EF_EXPLODE;
        if (ff.codec.avcodec_open2(decoder, codec, nullptr) < 0)
            return "its coding can't be decoded here";
        // The demuxer then drops the packets of the other streams itself.
        for (unsigned other = 0; other < format->nb_streams; ++other) {
            if (int(other) != index)
                format->streams[other]->discard = AVDISCARD_ALL;
        }
        return {};
    }

    // Counts from the stream's own start: with a time base of 1/1000 and a start of 20, timestamp
    // 520 is 0.5 s.
    double Seconds(std::int64_t timestamp) const {
        const std::int64_t start = stream->start_time == AV_NOPTS_VALUE ? 0 : stream->start_time;
        return double(timestamp - start) * av_q2d(stream->time_base);
    }
};

}

// The state between calls of `Next`. `endOfFile` says that the demuxer has no more packets,
// `flushed` that the decoder has been told so.
struct Reader::Open {
    Demuxed video;
    Blob file;
    SwsContext* scaler = nullptr;
    // The pixel format that `scaler` was made for.
    int scalerFormat = AV_PIX_FMT_NONE;
    bool endOfFile = false;
    bool flushed = false;
    // The last picture given out; -1 before the first and after a seek, when there is nothing to
    // measure a gap from.
    int lastIndex = -1;

    ~Open() { video.ff.scale.sws_freeContext(scaler); }
};

Reader::Reader(Blob file) {
    try {
        m_open = std::make_unique<Open>();
    } catch (const Quorbel::Error& error) {
        // Libraries that can't be loaded count as a failure of this clip, so the constructor does
        // not throw that error on.
        m_error = error.what();
        return;
    }
    // Moved to its final place before opening, because the demuxer reads from these bytes from
    // then on.
    m_open->file = std::move(file);
    if (m_open->file.Empty()) {
        m_error = "the file is empty";
        return;
    }
    m_error = m_open->video.Open(m_open->file.Bytes(), AVMEDIA_TYPE_VIDEO, true);
    if (Failed())
        return;
    const Demuxed& video = m_open->video;
    const AVCodecParameters& picture = *video.stream->codecpar;
    if (picture.codec_id != AV_CODEC_ID_VP9) {
        m_error = "its pictures are not VP9";
        return;
    }
    // The average rate is preferred; the stream's base rate stands in when there is none.
    AVRational rate = video.stream->avg_frame_rate.num > 0 ? video.stream->avg_frame_rate : video.stream->r_frame_rate;
    m_info.width = picture.width;
    m_info.height = picture.height;
    // A rate of 0 marks an unusable one and fails the check of the headers below.
    m_info.frameRate = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 0;
    // The container's length is in units of `AV_TIME_BASE`, the stream's in its own time base.
    if (video.format->duration > 0)
        m_info.length = double(video.format->duration) / AV_TIME_BASE;
    else if (video.stream->duration > 0)
        m_info.length = double(video.stream->duration) * av_q2d(video.stream->time_base);
    // The clock and the pictures agree: the clip lasts as long as its pictures do.
    m_info.frameCount = int(std::lround(m_info.length * m_info.frameRate));
    // 10.01 s at 30 frames a second round to 300 frames, which makes the length 10 s.
    if (m_info.frameRate > 0)
        m_info.length = m_info.frameCount / m_info.frameRate;
    m_info.hasSound = video.ff.format.av_find_best_stream(video.format, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0) >= 0;
    // Later code leans on these limits: `Next` clamps to `frameCount - 1`, and `Next` and `Seek`
    // multiply and divide by the rate.
    const bool plausible = m_info.width > 0 && m_info.height > 0 && m_info.width <= LARGEST_SIDE &&
                           m_info.height <= LARGEST_SIDE && m_info.frameRate >= 1 && m_info.frameRate <= 240 &&
                           m_info.length > 0 && m_info.length <= LONGEST && m_info.frameCount > 0;
    if (!plausible)
        m_error = Format("its headers give no usable size, rate or length ({}x{}, {:.3} frames a second, {:.3} s)",
                         m_info.width, m_info.height, m_info.frameRate, m_info.length);
}

Reader::~Reader() = default;

// Gives the next picture in order, or nothing both at the end and on failure; only a failure sets
// `m_error`. Pictures before `convertFrom` are decoded, since later ones build on them, but come
// back with an index and no picture. `memory` is a bitmap to reuse.
std::optional<VideoFrame> Reader::Next(int convertFrom, Bitmap memory) {
    if (Failed())
        return std::nullopt;
    Open& open = *m_open;
    Demuxed& video = open.video;
    const Ffmpeg::Library& ff = video.ff;
    while (true) {
        // The decoder is asked first, because one packet need not yield exactly one picture.
        const int received = ff.codec.avcodec_receive_frame(video.decoder, video.frame);
        if (received == 0) {
            const std::int64_t timestamp = video.frame->best_effort_timestamp != AV_NOPTS_VALUE
                                               ? video.frame->best_effort_timestamp
                                               : video.frame->pts;
            VideoFrame frame{.index = int(std::lround(video.Seconds(timestamp) * m_info.frameRate))};
            // Rounding at the end of the clip could otherwise give an index past the last frame.
            frame.index = std::clamp(frame.index, 0, m_info.frameCount - 1);
            // Pictures come at a steady rate: a gap is a part of the file that the demuxer could not read.
            if (open.lastIndex >= 0 && frame.index > open.lastIndex + MISSING_AT_MOST + 1) {
                // After picture 10, picture 13 still passes, while 14 reports 11 to 13 as missing.
                m_error = Format("it is damaged: pictures {} to {} are missing", open.lastIndex + 1, frame.index - 1);
                return std::nullopt;
            }
            open.lastIndex = frame.index;
            const bool convert = frame.index >= convertFrom;
            // The scaler is set up for the size in the headers and would read a smaller picture
            // past its edge.
            const bool sized = video.frame->width == m_info.width && video.frame->height == m_info.height;
            if (convert && !sized) {
                m_error = Format("a picture is {}x{} in a clip of {}x{}", video.frame->width, video.frame->height,
                                 m_info.width, m_info.height);
                return std::nullopt;
            }
            if (convert) {
                // Made at the first converted picture and again when the pixel format changes.
                if (!open.scaler || open.scalerFormat != video.frame->format) {
                    ff.scale.sws_freeContext(open.scaler);
                    open.scalerFormat = video.frame->format;
                    open.scaler = ff.scale.sws_getContext(m_info.width, m_info.height, AVPixelFormat(open.scalerFormat),
                                                          m_info.width, m_info.height, AV_PIX_FMT_RGBA, SWS_BILINEAR,
                                                          nullptr, nullptr, nullptr);
                }
                if (!open.scaler) {
                    m_error = "its pictures can't be converted";
                    return std::nullopt;
                }
                // The given bitmap is taken over only when it has exactly the clip's size;
                // otherwise a new one is made.
                const bool fits = memory.width == m_info.width && memory.height == m_info.height &&
                                  memory.pixels.size() == std::size_t(m_info.width) * std::size_t(m_info.height);
                // Every byte of every row is written.
                frame.picture = fits ? std::move(memory) : Bitmap(m_info.width, m_info.height);
                // Rows go from the bottom in a bitmap, and from the top in the clip.
                std::uint8_t* target[4] = {reinterpret_cast<std::uint8_t*>(frame.picture.Row(m_info.height - 1))};
                // Four bytes a pixel, going backwards: for a width of 640 each row starts 2560
                // bytes before the last.
                const int targetStride[4] = {-4 * m_info.width};
                ff.scale.sws_scale(open.scaler, video.frame->data, video.frame->linesize, 0, m_info.height, target,
                                   targetStride);
            }
            ff.util.av_frame_unref(video.frame);
            return frame;
        }
        if (received == AVERROR_EOF) {
            // Of 300 frames, the last one seen must have index 298 or 299.
            if (open.lastIndex < m_info.frameCount - FRAMES_SHORT_AT_END)
                m_error = Format("it ends after {} of its {} frames", open.lastIndex + 1, m_info.frameCount);
            return std::nullopt;
        }
        // `EAGAIN` only means that the decoder wants another packet, which the rest of the loop
        // fetches.
        if (received != AVERROR(EAGAIN)) {
            m_error = Format("a picture after frame {} can't be decoded: {}", open.lastIndex, Describe(received));
            return std::nullopt;
        }
        if (open.endOfFile) {
            // An empty packet makes the decoder give out the pictures that it still holds, and
            // then the end. It is sent once for each run to the end.
            if (!std::exchange(open.flushed, true))
                ff.codec.avcodec_send_packet(video.decoder, nullptr);
            continue;
        }
        const int read = ff.format.av_read_frame(video.format, video.packet);
        if (read == AVERROR_EOF) {
            open.endOfFile = true;
            continue;
        }
        if (read < 0) {
            m_error = Format("it is damaged after frame {}: {}", open.lastIndex, Describe(read));
            return std::nullopt;
        }
        const bool ours = video.packet->stream_index == video.stream->index;
        const int sent = ours ? ff.codec.avcodec_send_packet(video.decoder, video.packet) : 0;
        // The decoder holds its own reference to what it needs, so the packet can be reused at
        // once.
        ff.codec.av_packet_unref(video.packet);
        if (sent < 0 && sent != AVERROR(EAGAIN)) {
            m_error = Format("a picture after frame {} can't be decoded: {}", open.lastIndex, Describe(sent));
            return std::nullopt;
        }
    }
}

// Winds to a point at or before `frame` from which decoding can start. `Next` may therefore give
// earlier pictures first; passing it the same frame as `convertFrom` spares converting them.
bool Reader::Seek(int frame) {
    if (Failed())
        return false;
    Open& open = *m_open;
    Demuxed& video = open.video;
    const AVStream& stream = *video.stream;
    const std::int64_t start = stream.start_time == AV_NOPTS_VALUE ? 0 : stream.start_time;
    // Frame 45 at 30 a second is 1.5 s, or 1500 in a time base of 1/1000. Rounding down keeps the
    // target from falling after the picture; a negative frame counts as 0.
    const auto timestamp =
        start + std::int64_t(std::floor(std::max(frame, 0) / m_info.frameRate / av_q2d(stream.time_base)));
    // The target is also the upper limit, so the demuxer may not land after it.
    const int sought = video.ff.format.avformat_seek_file(video.format, stream.index, INT64_MIN, timestamp, timestamp,
                                                          AVSEEK_FLAG_BACKWARD);
    if (sought < 0) {
        m_error = Format("it can't be wound to frame {}: {}", frame, Describe(sought));
        return false;
    }
    // Drops the pictures held from the old place, and lets a decoder that has reached its end take
    // packets again.
    video.ff.codec.avcodec_flush_buffers(video.decoder);
    open.endOfFile = false;
    open.flushed = false;
    // Keeps the jump from being taken for missing pictures.
    open.lastIndex = -1;
    return true;
}

// Decodes the whole sound at once into mono samples at `SOUND_RATE`. A clip without sound gives an
// empty list; nothing is returned only on failure.
std::optional<std::vector<float>> Reader::Sound() {
    if (Failed())
        return std::nullopt;
    std::vector<float> samples;
    if (!m_info.hasSound)
        return samples;
    // A demuxer and decoder of its own, freed on return.
    Demuxed sound;
    if (const std::string error = sound.Open(m_open->file.Bytes(), AVMEDIA_TYPE_AUDIO, false); !error.empty()) {
        m_error = error;
        return std::nullopt;
    }
    const Ffmpeg::Library& ff = sound.ff;
    AVChannelLayout mono = AV_CHANNEL_LAYOUT_MONO;
    SwrContext* resampler = nullptr;
    AVCodecContext& decoder = *sound.decoder;
    if (ff.resample.swr_alloc_set_opts2(&resampler, &mono, AV_SAMPLE_FMT_FLT, SOUND_RATE, &decoder.ch_layout,
                                        decoder.sample_fmt, decoder.sample_rate, 0, nullptr) < 0 ||
        ff.resample.swr_init(resampler) < 0) {
        ff.resample.swr_free(&resampler);
        m_error = "its sound can't be converted";
        return std::nullopt;
    }
    // Room for the clip's length and a second more, rounded up: 9.5 s allow 11 s of samples.
    const std::size_t largest = std::size_t(std::ceil(m_info.length + 1)) * SOUND_RATE;
    const auto convert = [&](const std::uint8_t** input, int count) {
        // The count at the new rate, with a margin for what the resampler still holds. The product
        // is taken in 64 bits, where an int could overflow.
        const int room = int(std::int64_t(count) * SOUND_RATE / std::max(decoder.sample_rate, 1)) + 4096;
        const std::size_t at = samples.size();
        samples.resize(at + std::size_t(room));
        // Taken after the list has grown, since growing may move the samples.
        std::uint8_t* output = reinterpret_cast<std::uint8_t*>(samples.data() + at);
        const int made = ff.resample.swr_convert(resampler, &output, room, input, count);
        // Cuts the list back to what was made; an error adds nothing.
        samples.resize(at + std::size_t(std::max(made, 0)));
    };
    std::string failure;
    bool endOfFile = false;
    while (failure.empty()) {
        const int received = ff.codec.avcodec_receive_frame(sound.decoder, sound.frame);
        if (received == 0) {
            // `extended_data` has a pointer for each channel of planar sound, however many there
            // are.
            convert(const_cast<const std::uint8_t**>(sound.frame->extended_data), sound.frame->nb_samples);
            ff.util.av_frame_unref(sound.frame);
            // Checked after each decoded frame, so that a wrong length can't fill the memory.
            if (samples.size() > largest)
                failure = "its sound is longer than its pictures";
            continue;
        }
        if (received == AVERROR_EOF)
            break;
        if (received != AVERROR(EAGAIN)) {
            failure = Format("its sound can't be decoded: {}", Describe(received));
            break;
        }
        if (endOfFile) {
            // Asks for the frames still held; after them the decoder reports its end, which leaves
            // the loop.
            ff.codec.avcodec_send_packet(sound.decoder, nullptr);
            continue;
        }
        const int read = ff.format.av_read_frame(sound.format, sound.packet);
        if (read == AVERROR_EOF) {
            endOfFile = true;
            continue;
        }
        if (read < 0) {
            failure = Format("its sound is damaged: {}", Describe(read));
            break;
        }
        const int sent = sound.packet->stream_index == sound.stream->index
                             ? ff.codec.avcodec_send_packet(sound.decoder, sound.packet)
                             : 0;
        ff.codec.av_packet_unref(sound.packet);
        if (sent < 0 && sent != AVERROR(EAGAIN))
            failure = Format("its sound can't be decoded: {}", Describe(sent));
    }
    // No input makes the resampler give out the samples that it kept back.
    if (failure.empty())
        convert(nullptr, 0);
    // Failures inside the loop leave it without returning, so that they pass here too.
    ff.resample.swr_free(&resampler);
    if (!failure.empty()) {
        m_error = failure;
        return std::nullopt;
    }
    return samples;
}

}
