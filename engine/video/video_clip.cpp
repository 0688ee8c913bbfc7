/*
 * Makes clips from bytes, or from a path by reading the whole file into memory first; the bytes
 * are stored unchecked, so a file that isn't a video still gives a clip.
 */
#include "engine/video/video_clip.h"

#include "engine/core/log.h"
#include "engine/store/files.h"

namespace Quorbel {

Ref<VideoClip> VideoClip::FromBytes(std::string name, Blob file) {
    Ref<VideoClip> clip = Make<VideoClip>();
    clip->name = std::move(name);
    clip->m_file.bytes = std::move(file);
    return clip;
}

Ref<VideoClip> VideoClip::FromFile(const std::string& path) {
    const std::optional<std::string> bytes = Files::Read(path);
    if (!bytes) {
        Log::Error("[Video] The clip {} could not be read", path);
        return nullptr;
    }
    return FromBytes(Files::NameOf(path), Blob(std::string_view(*bytes)));
}

}
