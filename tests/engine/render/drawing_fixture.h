#pragma once

#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/render/render.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

namespace Quorbel {

/// While it lives, windows are opened by the video driver that shows nothing, whatever display the machine has.
class OffscreenWindows {
public:
    OffscreenWindows() {
        if (const char* driver = getenv("SDL_VIDEODRIVER"))
            m_before = driver;
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
    }
    ~OffscreenWindows() { m_before ? setenv("SDL_VIDEODRIVER", m_before->c_str(), 1) : unsetenv("SDL_VIDEODRIVER"); }
    OffscreenWindows(const OffscreenWindows&) = delete;
    OffscreenWindows& operator=(const OffscreenWindows&) = delete;

private:
    std::optional<std::string> m_before;
};

/// A ball of radius 1 about its middle, of 24 rows and 32 columns, each vertex's normal pointing out.
inline Ref<Mesh> Ball() {
    auto mesh = Make<Mesh>();
    constexpr int ROWS = 24, COLUMNS = 32;
    for (int row = 0; row <= ROWS; ++row)
        for (int column = 0; column <= COLUMNS; ++column) {
            const float up = Math::PI * float(row) / ROWS, around = 2 * Math::PI * float(column) / COLUMNS;
            const Vec3 at{std::sin(up) * std::cos(around), -std::cos(up), std::sin(up) * std::sin(around)};
            mesh->vertices.Add(at);
            mesh->normals.Add(at);
            if (row > 0 && column > 0) {
                const int corner = row * (COLUMNS + 1) + column, below = corner - COLUMNS - 1;
                for (const int index : {below - 1, corner - 1, corner, below - 1, corner, below})
                    mesh->triangles.Add(index);
            }
        }
    return mesh;
}

/// A drawable whose triangles a test writes.
class Sketched : public Drawable {
public:
    std::function<void(DrawList&)> draw;
    bool overlay = false;

    void Draw(DrawList& out) override { draw(out); }
    bool IsOverlay() const override { return overlay; }
};

/// A screen of 200 x 100 pixels, and a camera with a blue background that shows x -10 to 10 and y -5 to 5 on it.
class DrawingTest : public testing::Test {
protected:
    static constexpr Color RED{1, 0, 0}, GREEN{0, 1, 0}, BLUE{0, 0, 1}, WHITE{1, 1, 1}, CLEAR{0, 0, 0, 0};

    DrawingTest() : DrawingTest({.width = 200, .height = 100}) {}
    /// On an engine of those settings, whose screen stays 200 x 100 for the points that `Shows` reads.
    explicit DrawingTest(EngineSettings settings) : engine(settings) { camera->Owner()->tag = Camera::MAIN_TAG; }
    ~DrawingTest() override { EXPECT_EQ(log.Errors(), std::vector<std::string>()); }

    static Ref<Camera> AddCamera() {
        auto added = SceneObject::Create("camera")->Add<Camera>();
        added->backgroundColor = BLUE;
        added->SetPosition({0, 0, -10});
        return added;
    }

    /// Lit by the key light; solid, or translucent in render queue `queue`.
    static Ref<Material> Lit(Color color, int queue = -1) {
        auto material = Material::Create({}, color);
        material->solid = queue < 0;
        material->lit = true;
        material->renderQueue = queue;
        return material;
    }
    /// A texture as a package holds it.
    static Ref<Texture> Stored(const Bitmap& pixels) { return Texture::FromPng(EncodePng(pixels)); }
    static Bitmap Halves(Color left, Color right, int side = 20) {
        Bitmap pixels(side, side, Pixel::From(left));
        for (int y = 0; y < side; ++y)
            std::fill_n(pixels.Row(y) + side / 2, side / 2, Pixel::From(right));
        return pixels;
    }

    static Ref<SpriteRenderer> Show(Ref<Texture> texture, Vec3 position = {}, float side = 2,
                                    Ref<SceneObject> parent = {}) {
        auto renderer = SceneObject::Create("sprite", parent)->Add<SpriteRenderer>();
        renderer->sprite = Sprite::Whole(texture, {0.5f, 0.5f}, float(texture->width) / side);
        renderer->SetPosition(position);
        return renderer;
    }
    static Ref<SpriteRenderer> Square(Color color, Vec3 position = {}, float side = 2, Ref<SceneObject> parent = {}) {
        auto renderer = Show(Texture::White(), position, side, parent);
        renderer->color = color;
        return renderer;
    }
    static Ref<Sketched> Sketch(std::function<void(DrawList&)> draw) {
        auto sketched = SceneObject::Create("sketch")->Add<Sketched>();
        sketched->draw = std::move(draw);
        return sketched;
    }

    /// In the channel that differs most.
    static int Difference(Pixel a, Pixel b) {
        return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
    }
    static int Difference(const Bitmap& a, const Bitmap& b) {
        int most = 0;
        for (size_t index = 0; index < a.pixels.size(); ++index)
            most = std::max(most, Difference(a.pixels[index], b.pixels.at(index)));
        return most;
    }
    /// Between the left half of the screen and the right.
    static int HalvesDiffer(const Bitmap& screen) {
        int most = 0;
        for (int y = 0; y < screen.height; ++y)
            for (int x = 0; x < screen.width / 2; ++x)
                most = std::max(most, Difference(screen.At(x, y), screen.At(x + screen.width / 2, y)));
        return most;
    }
    static bool Near(Pixel a, Pixel b) { return Difference(a, b) <= 4; }
    /// Whether the screen has those colours at those points of the first camera's world.
    static testing::AssertionResult Shows(std::initializer_list<std::pair<Vec2, Color>> expected) {
        const Bitmap picture = Display::Capture();
        for (const auto& [point, color] : expected) {
            const Pixel seen = picture.At(int(100 + point.x * 10), int(50 + point.y * 10));
            if (!Near(seen, Pixel::From(color)))
                return testing::AssertionFailure()
                       << Format("at ({}, {}) it is {} {} {} {}", point.x, point.y, seen.r, seen.g, seen.b, seen.a);
        }
        return testing::AssertionSuccess();
    }
    static testing::AssertionResult Shows(Color middle) { return Shows({{{0, 0}, middle}}); }

    LogCapture log;
    Engine engine;
    Ref<Camera> camera = AddCamera();
};

}
