#pragma once

#include "framework/singleton/singleton.h"
#include "games/tracing/painter/command_buffer.h"
#include "games/tracing/painter/paintable.h"

#include <optional>

namespace Quorbel::Painter {

/// Spreads cream on a Paintable, by distance in the world, so that it follows the mesh's shape.
class PaintManager : public Singleton<PaintManager> {
public:
    /// Optional: the starting values of the materials that steer the two kernels.
    Ref<Material> texturePaint, extendIslands;
    CONTENT_FIELDS(PaintManager, texturePaint, extendIslands)

    /// Whether the newest layer of any paintable has had a dab.
    bool painted = false;

    /// Prepares a new layer.
    void initTextures(const Ref<Paintable>& paintable);
    /// One dab, red unless told otherwise. `radius` is in world units; it is at full `strength` (0 to 1) within
    /// `hardness` (0 to 1) of that, and fades out beyond.
    void paint(const Ref<Paintable>& paintable, Vec3 position, float radius, float hardness, float strength,
               std::optional<Color> color = {});
    /// Resets the materials.
    void Clear();
    /// The layer that `material` shows, as one picture: its cream wherever `mask` is painted. Without a mask, that of
    /// the paintable's top layer.
    Ref<Texture> GetTextureMerge(const Ref<Paintable>& paintable, const Ref<Material>& material,
                                 const Ref<RenderTexture>& mask) const;

    /// Where each call writes down its work, which it then does and forgets.
    std::optional<CommandBuffer> command;

protected:
    void OnCreate() override;

private:
    void MakeMaterials();

    Ref<Material> paintMaterial, extendMaterial; ///< Absent until it is created.
    List<PixelRect> m_dabAreas;                  ///< What the last dab drew, for the copies after it.
};

}
