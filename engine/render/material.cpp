#include "engine/render/material.h"

#include <vector>

namespace Quorbel {

Ref<Material> Material::Create(Ref<Texture> mainTexture, Color color) {
    auto material = Make<Material>();
    material->SetMainTexture(mainTexture);
    material->SetMainColor(color);
    return material;
}

Ref<Material> Material::Copy() const {
    auto copy = Make<Material>();
    copy->name = name;
    copy->coats = coats;
    copy->solid = solid;
    copy->textureScale = textureScale;
    copy->textureOffset = textureOffset;
    copy->textures = textures;
    copy->vectors = vectors;
    copy->numbers = numbers;
    copy->keywords = keywords;
    return copy;
}

bool Material::HasProperty(const std::string& property) const {
    return textures.Find(property) || vectors.Find(property) || numbers.Find(property);
}

Ref<Texture> Material::GetTexture(const std::string& property) const {
    const auto* texture = textures.Find(property);
    return texture ? *texture : Ref<Texture>();
}

Color Material::GetColor(const std::string& property) const {
    const Vec4* color = vectors.Find(property);
    return color ? Color{color->x, color->y, color->z, color->w} : Color{1, 1, 1, 1};
}

Vec4 Material::GetVector(const std::string& property) const {
    const Vec4* vector = vectors.Find(property);
    return vector ? *vector : Vec4{0, 0, 0, 0};
}

float Material::GetFloat(const std::string& property) const {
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
    if (!IsKeywordEnabled(keyword))
        keywords.Add(keyword);
}

void Material::DisableKeyword(const std::string& keyword) {
    keywords.Remove(keyword);
}

bool Material::IsKeywordEnabled(const std::string& keyword) const {
    return keywords.Contains(keyword);
}

void Material::Draw(DrawList& out, std::span<const Vertex> vertices, std::span<const int> indices) const {
    std::vector<Vertex> coated;
    bool first = true;
    for (const MaterialCoat& coat : coats) {
        Paint paint(GetTexture(coat.texture).Get(), coat.blend);
        // The first coat is there even without a texture, as plain colour; a later one would only blot it out.
        if (!first && !paint.texture && !coat.texture.empty())
            continue;
        paint.alphaMap = GetTexture(coat.alphaMap).Get();
        paint.invertAlphaMap = coat.invertAlphaMap;
        paint.solid = solid && first;
        first = false;

        Color tint = GetColor(coat.color);
        if (const float* alpha = numbers.Find(coat.alpha))
            tint.a *= *alpha;
        coated.assign(vertices.begin(), vertices.end());
        for (Vertex& vertex : coated) {
            vertex.uv = {vertex.uv.x * textureScale.x + textureOffset.x,
                         vertex.uv.y * textureScale.y + textureOffset.y};
            vertex.color = vertex.color * tint;
        }
        out.Triangles(paint, coated, indices);
    }
}

Color Material::Tint() const {
    return coats.Empty() ? Color{1, 1, 1, 1} : GetColor(coats[0].color);
}

BlendMode Material::Blend() const {
    return coats.Empty() ? BlendMode::Alpha : coats[0].blend;
}

}
