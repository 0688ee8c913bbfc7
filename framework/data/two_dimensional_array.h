#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"

namespace Quorbel {

/// Rows for the tables that content fills: a table is a `List` of them.
struct TwoDimensionalArray {
    struct SceneObjectRowArray {
        List<Ref<SceneObject>> RowArray;
        RECORD_FIELDS(SceneObjectRowArray, RowArray)
    };

    struct SpritesRowArray {
        List<Ref<Sprite>> RowArray;
        RECORD_FIELDS(SpritesRowArray, RowArray)
    };
};

}
