#pragma once

#include "engine/render/texture.h"
#include "engine/routine/routine.h"

#include <functional>

namespace Quorbel::ColoringBook {

class TextureSaver {
public:
    /// The folder of saved pictures, in the data folder and named after the app; empty when nothing is to be kept.
    static std::string Album();
    /// Keeps memory ready for a picture of that size, so that taking the first one costs its frame no more than a copy.
    static void MakeRoomFor(int width, int height);
    /// Writes a PNG file of the texture as it is now to the album, whole or not at all, named with `prefix` and the
    /// local time. The encoding and the writing go on beside the game; the routine ends when the file is there. A
    /// failure is logged, and `onSaved` is not called.
    static Routine SaveRenderTexture(Ref<RenderTexture> texture, std::string prefix,
                                     std::function<void()> onSaved = {});
};

}
