#pragma once

#include "engine/render/material.h"
#include "engine/ui/ui_rect.h"

namespace Quorbel {

/// Something that a canvas draws in its object's rectangle, and that pointers can hit there. One to an object.
class Graphic : public EngineComponent {
public:
    /// A material with this number set to OUTSIDE_MASK turns the nearest mask inside out for its graphic.
    static constexpr const char* MASK_TEST = "_StencilComp";
    static constexpr float OUTSIDE_MASK = 6;

    Color color = {1, 1, 1, 1};
    bool raycastTarget = true; ///< Whether pointers hit it. Its alpha plays no part.
    float raycastMargin = 0;   ///< Units that it can be hit beyond its edges.
    bool invertMask = false;   ///< Shows only outside the nearest mask above it.
    bool maskable = true;   ///< False draws it whole, whatever masks and clips lie above it. Pointers still obey them.
    Ref<Material> material; ///< Optional: gives a further tint and the blend.
    CONTENT_FIELDS(Graphic, color, raycastTarget, raycastMargin, invertMask, maskable, material)

    Ref<UiRect> Area() const;
    void SetAlpha(float alpha) { color.a = alpha; }

    /// The size that layouts give it when they may choose, for a rectangle of the present width.
    virtual Vec2 PreferredSize() const { return {}; }
    virtual Ref<Material> DrawMaterial() { return material; }
    /// Adds the triangles in the object's own space. `tint` is `color` with what groups and controls make of it.
    virtual void DrawGraphic(DrawList& out, Color tint) = 0;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

}
