#pragma once

#include "engine/render/texture.h"
#include "engine/routine/routine.h"

#include <functional>

namespace Quorbel::ColoringBook {

class TextureSaver {
public:
    /// The folder of saved pictures, in the data folder and named after the app; empty when nothing is to be kept.
    static std::string Album();
    /// Writes a PNG file to the album, whole or not at all, named with `prefix` and the local time. A failure is
    /// logged, and `onSaved` is not called.
    static Routine SaveRenderTexture(Ref<RenderTexture> texture, std::string prefix,
                                     std::function<void()> onSaved = {});
};

}
