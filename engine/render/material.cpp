/*
 * Holds a material's named properties and draws triangles once for each of its coats. CoatsToDraw
 * turns the coats and properties into paints, tints and dissolve levels, leaving out coats that
 * would show nothing. Draw applies these to fresh copies of the vertices, cutting them first where
 * a coat is partly dissolved. DrawKept reuses coloured vertices between calls while the source and
 * tints stay the same, and falls back on Draw when a coat needs a texture, an alpha map or a cut.
 */
#include "engine/render/material.h"

#include "engine/core/log.h"
#include "engine/render/hull_rim.h"
#include "engine/render/shade.h"

#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

namespace Quorbel {

Ref<Material> Material::Create(Ref<Texture> mainTexture, Color color) {
    auto material = Make<Material>();
    material->SetMainTexture(mainTexture);
    material->SetMainColor(color);
    return material;
}

Ref<Material> Material::Copy() const {
    // Fields are copied one by one, so a new field of the class must be added here too, or copies
    // will silently keep its default.
    auto copy = Make<Material>();
    copy->name = name;
    copy->coats = coats;
    copy->shader = shader;
    copy->solid = solid;
    copy->renderQueue = renderQueue;
    copy->lit = lit;
    copy->cull = cull;
    copy->textureScale = textureScale;
    copy->textureOffset = textureOffset;
    copy->textures = textures;
    copy->vectors = vectors;
    copy->numbers = numbers;
    copy->keywords = keywords;
    return copy;
}

int Material::RenderQueue() const {
    // Any negative queue means that none was set; 0 counts as a choice.
    return renderQueue >= 0 ? renderQueue : solid ? GEOMETRY_QUEUE : TRANSPARENT_QUEUE;
}

bool Material::HasProperty(const std::string& property) const {
    return textures.Find(property) || vectors.Find(property) || numbers.Find(property);
}

Ref<Texture> Material::GetTexture(const std::string& property) const {
    const auto* texture = textures.Find(property);
    return texture ? *texture : Ref<Texture>();
}

Color Material::GetColor(const std::string& property) const {
    // Colours and vectors share one map, so a name set as either can be read as both. Only the
    // fallback differs: white here, which leaves a product unchanged, and zeros in GetVector.
    const Vec4* color = vectors.Find(property);
    return color ? Color{color->x, color->y, color->z, color->w} : Color{1, 1, 1, 1};
}

Vec4 Material::GetVector(const std::string& property) const {
    const Vec4* vector = vectors.Find(property);
    return vector ? *vector : Vec4{0, 0, 0, 0};
}

float Material::GetFloat(const std::string& property) const {
    // A missing number reads as 0. Code that must tell the two apart, as CoatsToDraw does for
    // dissolve levels, looks in `numbers` itself.
    const float* number = numbers.Find(property);
    return number ? *number : 0;
}

void Material::SetTexture(const std::string& property, Ref<Texture> texture) {
    textures.Set(property, texture);
}

void Material::SetColor(const std::string& property, Color color) {
    vectors.Set(property, {color.r, color.g, color.b, color.a});
}

void Material::SetVector(const std::string& property, Vec4 vector) {
    vectors.Set(property, vector);
}

void Material::SetFloat(const std::string& property, float number) {
    numbers.Set(property, number);
}

void Material::EnableKeyword(const std::string& keyword) {
    // Adding a keyword only once means that a single removal is enough to disable it.
    if (!IsKeywordEnabled(keyword))
        keywords.Add(keyword);
}

void Material::DisableKeyword(const std::string& keyword) {
    keywords.Remove(keyword);
}

bool Material::IsKeywordEnabled(const std::string& keyword) const {
    return keywords.Contains(keyword);
}

namespace {

/// The part of the triangles whose height, 0 at `span.low` and 1 at `span.high`, is below `level`.
void Uncover(std::span<const Vertex> vertices, std::span<const int> indices, float level, HeightSpan span,
             TriangleSet& out) {
    // With a span from 2 to 6, a level of 0.25 cuts at y = 3. A span without height puts every
    // vertex at 0, so that any level above 0 shows the whole.
    const float low = span.low, high = span.high;
    std::vector<float> heights;
    heights.reserve(vertices.size());
    for (const Vertex& vertex : vertices)
        heights.push_back(high > low ? (vertex.position.y - low) / (high - low) : 0);
    // One edge makes two bands: the lower keeps its colours, and the upper gets alpha 0.
    const float edges[] = {level};
    const Color tones[] = {{1, 1, 1, 1}, {1, 1, 1, 0}};
    CutIntoBands(vertices, indices, heights, edges, tones, out);
}

}

namespace {

/// What one coat draws.
struct CoatDraw {
    Paint paint;
    Color tint;
    std::optional<float> dissolve; ///< Between 0 and 1, where the coat is uncovered in part.
};

void CoatsToDraw(const Material& material, std::vector<CoatDraw>& drawn) {
    drawn.clear();
    bool first = true;
    for (const MaterialCoat& coat : material.coats) {
        // A level of 0 or less drops the coat, one between 0 and 1 is passed on for cutting, and a
        // missing level or one from 1 up draws it whole. A coat dropped here leaves `first` set,
        // so the next one takes over its role.
        const float* level = material.numbers.Find(coat.dissolve);
        if (level && *level <= 0)
            continue;
        Paint paint(material.GetTexture(coat.texture).Get(), coat.blend);
        paint.cull = material.cull;
        const float* width = material.numbers.Find(HULL_WIDTH);
        const bool hull = material.cull == FaceCull::Front && width && *width > 0;
        // The first coat is there even without a texture, as plain colour; a later one would only blot it out.
        if (!first && !paint.texture && !coat.texture.empty())
            continue;
        paint.alphaMap = material.GetTexture(coat.alphaMap).Get();
        paint.invertAlphaMap = coat.invertAlphaMap;
        // Later coats lie over the same triangles as the first, so only the first can be solid.
        paint.solid = material.solid && first;
        // A solid part's triangle that what was planned nearer hides wholly fails the depth test at every pixel, as a
        // hull's does behind its model: a far kerb's end behind the tile before it, a house's side behind another.
        paint.eachHidden = hull || paint.solid;
        first = false;

        Color tint = material.GetColor(coat.color);
        if (!coat.tint.empty())
            tint = tint * material.GetColor(coat.tint);
        // The number scales the alpha instead of replacing it: 0.8 in the colour and 0.5 here give
        // 0.4.
        if (const float* alpha = material.numbers.Find(coat.alpha))
            tint.a *= *alpha;
        drawn.push_back({paint, tint, level && *level < 1 ? std::optional(*level) : std::nullopt});
    }
}

std::vector<CoatDraw> CoatsToDraw(const Material& material) {
    std::vector<CoatDraw> drawn;
    CoatsToDraw(material, drawn);
    return drawn;
}

}

bool Material::DissolvesInPart() const {
    // Only the levels are looked at, so this can be true for a coat that CoatsToDraw leaves out
    // because its texture is missing.
    return std::ranges::any_of(coats, [&](const MaterialCoat& coat) {
        const float* level = coat.dissolve.empty() ? nullptr : numbers.Find(coat.dissolve);
        return level && *level > 0 && *level < 1;
    });
}

void Material::Draw(DrawList& out, std::span<const Vertex> vertices, std::span<const int> indices, bool culled,
                    const std::optional<HeightSpan>& heights) const {
    std::vector<Vertex> coated;
    TriangleSet uncovered;
    std::optional<HeightSpan> span = heights;
    for (CoatDraw& coat : CoatsToDraw(*this)) {
        // The cull is replaced only now because CoatsToDraw needs the material's own cull to
        // recognise a hull.
        if (culled)
            coat.paint.cull = FaceCull::None;
        std::span<const Vertex> source = vertices;
        std::span<const int> shown = indices;
        if (coat.dissolve) {
            // Measured at most once, over all the vertices given, so that every dissolving coat
            // shares the same heights.
            if (!span) {
                span = HeightSpan{INFINITY, -INFINITY};
                for (const Vertex& vertex : vertices) {
                    span->low = std::min(span->low, vertex.position.y);
                    span->high = std::max(span->high, vertex.position.y);
                }
            }
            Uncover(vertices, indices, *coat.dissolve, *span, uncovered);
            source = uncovered.vertices;
            shown = uncovered.indices;
        }
        // Each coat starts again from the source vertices, so tints do not pile up from coat to
        // coat. Texture coordinates are scaled before they are shifted: 0.5 with scale 2 and
        // offset 0.25 becomes 1.25.
        coated.resize(source.size());
        for (size_t index = 0; index < source.size(); ++index) {
            const Vertex& vertex = source[index];
            coated[index] = {
                vertex.position,
                {vertex.uv.x * textureScale.x + textureOffset.x, vertex.uv.y * textureScale.y + textureOffset.y},
                vertex.color * coat.tint};
        }
        out.Triangles(coat.paint, coated, shown);
    }
}

void Material::DrawKept(DrawList& out, const std::shared_ptr<const std::vector<Vertex>>& shared,
                        std::span<const int> indices, uint64_t source, KeptCoats& kept, bool culled,
                        const std::shared_ptr<const KeyTones>& tones, const std::optional<HeightSpan>& heights) const {
    const std::vector<Vertex>& vertices = *shared;
    // Drawn for each part of each model in every picture, so the coats' list is not made anew each time.
    static thread_local std::vector<CoatDraw> coats;
    std::vector<CoatDraw>& drawn = coats;
    CoatsToDraw(*this, drawn);
    if (culled)
        for (CoatDraw& coat : drawn)
            coat.paint.cull = FaceCull::None;
    // The kept path is given neither the texture's scale and offset nor a dissolve level, so one
    // coat that needs them sends the whole material through Draw.
    const bool plain = std::ranges::none_of(
        drawn, [](const CoatDraw& coat) { return coat.paint.texture || coat.paint.alphaMap || coat.dissolve; });
    if (!plain) {
        // The vertices drawn are first gathered: a dissolve takes its heights from them where none are given, and lit
        // ones are cut into their tones, each coat then drawn over the same cut.
        std::vector<int> renumbered(vertices.size(), -1);
        std::vector<Vertex> gathered;
        std::vector<float> facing;
        std::vector<int> named;
        named.reserve(indices.size());
        for (int index : indices) {
            if (index < 0 || size_t(index) >= vertices.size())
                throw Error(Format("A triangle names vertex {} of {}", index, vertices.size()));
            int& at = renumbered[size_t(index)];
            if (at < 0) {
                at = int(gathered.size());
                gathered.push_back(vertices[size_t(index)]);
                // Grows in step with `gathered`, since the cut matches facings to vertices by
                // index.
                if (tones)
                    facing.push_back(tones->facing.at(size_t(index)));
            }
            named.push_back(at);
        }
        if (!tones) {
            Draw(out, gathered, named, culled, heights);
            return;
        }
        TriangleSet cut;
        CutIntoBands(gathered, named, facing, tones->edges, tones->tones, cut);
        Draw(out, cut.vertices, cut.indices, culled, heights);
        return;
    }
    // Neither `shared` nor `tones` is compared, so the caller must pass a different `source` when
    // either changes, or the old colours stay. Comparing the counts first keeps the loop within
    // `kept.tints`.
    bool same = kept.source == source && kept.tints.size() == drawn.size();
    for (size_t coat = 0; coat < drawn.size() && same; ++coat)
        same = std::memcmp(&kept.tints[coat], &drawn[coat].tint, sizeof(Color)) == 0;
    if (!same) {
        // Each coat takes the colours of the one it replaces where they are the same.
        const std::vector<std::shared_ptr<KeptVertices>> before = std::move(kept.coats);
        kept.source = source;
        kept.tints.clear();
        kept.coats.clear();
        for (const CoatDraw& coat : drawn) {
            kept.tints.push_back(coat.tint);
            kept.coats.push_back(std::make_shared<KeptVertices>());
            const size_t at = kept.coats.size() - 1;
            kept.coats.back()->Set(shared, coat.tint, tones, at < before.size() ? before[at].get() : nullptr);
        }
    }
    // Paints are taken fresh on each call, so a changed blend or cull needs no new vertices.
    for (size_t coat = 0; coat < drawn.size(); ++coat)
        out.KeptTriangles(drawn[coat].paint, kept.coats[coat], indices);
}

Color Material::Tint() const {
    // Gives the first coat's own colour, without the further tint and alpha that CoatsToDraw
    // multiplies in.
    return coats.Empty() ? Color{1, 1, 1, 1} : GetColor(coats[0].color);
}

BlendMode Material::Blend() const {
    return coats.Empty() ? BlendMode::Alpha : coats[0].blend;
}

}
