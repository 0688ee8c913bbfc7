#include "engine/video/ffmpeg/ffmpeg.h"

#include "engine/core/late_library.h"

namespace Quorbel::Ffmpeg {
namespace {

#define QUORBEL_FFMPEG_FIND(name) library.Find(functions.name, #name);

template <class Functions>
const Functions& Table(const char* file, void (*find)(const LateLibrary&, Functions&)) {
    return LateLibrary::Once<Functions>(file, find);
}

}

const Library& Load() {
    static const Library loaded = [] {
        Library library;
        // The others need avutil, and avformat needs avcodec: loading in this order finds each one's own.
        library.util = Table<AvUtil>(QUORBEL_LATE_AVUTIL, [](const LateLibrary& library, AvUtil& functions) {
            QUORBEL_AVUTIL(QUORBEL_FFMPEG_FIND)
        });
        library.codec = Table<AvCodec>(QUORBEL_LATE_AVCODEC, [](const LateLibrary& library, AvCodec& functions) {
            QUORBEL_AVCODEC(QUORBEL_FFMPEG_FIND)
        });
        library.format = Table<AvFormat>(QUORBEL_LATE_AVFORMAT, [](const LateLibrary& library, AvFormat& functions) {
            QUORBEL_AVFORMAT(QUORBEL_FFMPEG_FIND)
        });
        library.scale = Table<SwScale>(QUORBEL_LATE_SWSCALE, [](const LateLibrary& library, SwScale& functions) {
            QUORBEL_SWSCALE(QUORBEL_FFMPEG_FIND)
        });
        library.resample =
            Table<SwResample>(QUORBEL_LATE_SWRESAMPLE, [](const LateLibrary& library, SwResample& functions) {
                QUORBEL_SWRESAMPLE(QUORBEL_FFMPEG_FIND)
            });
        // Failures reach the log in our own words, once.
        library.util.av_log_set_level(AV_LOG_QUIET);
        return library;
    }();
    return loaded;
}

std::string Describe(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    Load().util.av_strerror(code, text, sizeof text);
    return text;
}

}
