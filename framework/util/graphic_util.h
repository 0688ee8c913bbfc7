#pragma once

#include "engine/render/sprite.h"

namespace Quorbel::InteractiveCore::Utils {

class GraphicUtil {
public:
    /// For a sprite renderer or a UI graphic.
    template <class T>
    static void SetAlpha(const Ref<T>& target, float value) {
        target->color.a = value;
    }

    /// Over the whole texture; held by its lower left corner unless told otherwise.
    static Ref<Sprite> ConvertTextureToSprite(Ref<Texture> tex, Vec2 pivot = {}, float pixelUnit = 100) {
        return Sprite::Whole(tex, pivot, pixelUnit);
    }
};

}

namespace Quorbel {

using InteractiveCore::Utils::GraphicUtil;

}
