#pragma once

#include "content/kit/art/art.h"
#include "engine/render/sprite.h"

#include <map>

namespace Quorbel::Kit {

/// All that `art` paints, stretched over a new texture. Cached on the disk.
Ref<Texture> DrawTexture(const Art& art, int width, int height);

/// The sprites of one package. Each picture is a texture of its own, decoded only if it is shown; the renderer gathers
/// the small ones into atlas pages as it meets them.
class Gallery {
public:
    /// The picture's centre becomes the pivot. The same request gives the same sprite, and equal pictures under other
    /// names share a texture. `border`, in the picture's units, is what slicing does not stretch.
    Ref<Sprite> Add(const Art& art, float pixelsPerUnit, const std::string& name, float border = 0);

private:
    std::map<std::string, Ref<Texture>> m_textures;
    std::map<std::string, Ref<Sprite>> m_sprites;
};

}
