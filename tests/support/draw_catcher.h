#pragma once

#include "engine/render/draw_list.h"

#include <vector>

namespace Quorbel::Testing {

/// A drawing list that keeps the vertices it is given, in the space they come in, and does nothing else: it has no
/// camera, and clips and masks pass it by. A test that wants more of what is drawn overrides that call.
struct DrawCatcher : DrawList {
    std::vector<Vertex> caught;

    void Triangles(const Paint&, std::span<const Vertex> vertices, std::span<const int>) override {
        caught.insert(caught.end(), vertices.begin(), vertices.end());
    }
    Ref<Camera> CurrentCamera() const override { return {}; }
    void SetTransform(const Mat4&) override {}
    void PushClip(Rect) override {}
    void PopClip() override {}
    void BeginMask(float) override {}
    void EndMask() override {}
    void PopMask() override {}
    void InvertMask(bool) override {}
    void IgnoreMasks(bool) override {}
    void UseSpriteMasks(MaskInteraction) override {}
};

}
