#include "tests/engine/render/drawing_fixture.h"

namespace Quorbel {
namespace {

using Sprites = DrawingTest;

/// The triangles sent in a drawing of the whole screen anew.
int TrianglesSentAnew() {
    Display::Invalidate();
    return Display::Draw().triangles;
}

TEST_F(Sprites, FollowTheirPivotPoseAndFlip) {
    Bitmap pixels = Halves(RED, GREEN);
    std::fill_n(pixels.Row(15), 5 * 20, Pixel::From(WHITE));
    auto shown = Show(Stored(pixels), {}, 4);
    EXPECT_TRUE(Shows({{{-1, -1}, RED}, {{1, -1}, GREEN}, {{0, 1.7f}, WHITE}, {{2.1f, 0}, BLUE}}));

    shown->sprite->pivot = {0, 0};
    shown->flipX = true;
    EXPECT_TRUE(Shows({{{-1, 1}, RED}, {{-3, 1}, GREEN}, {{1, 1}, BLUE}}));

    shown->Owner()->SetEuler({0, 0, 90});
    EXPECT_TRUE(Shows({{{-1, -1}, RED}, {{-1, -3}, GREEN}, {{-3.7f, -2}, WHITE}}));
    EXPECT_EQ(shown->WorldBounds().center, Vec3(-2, -2, 0));
}

TEST_F(Sprites, BlendWithoutDarkFringes) {
    camera->backgroundColor = {0.5f, 0.5f, 0.5f};
    auto shown = Square({1, 0, 0, 0.5f});
    EXPECT_TRUE(Shows({0.75f, 0.25f, 0.25f}));
    shown->material = Material::Create();
    shown->material->coats[0].blend = BlendMode::Additive;
    EXPECT_TRUE(Shows({1, 0.5f, 0.5f}));
    shown->material->coats[0].blend = BlendMode::Multiply;
    EXPECT_TRUE(Shows({0.5f, 0.25f, 0.25f}));

    camera->backgroundColor = WHITE;
    Show(Stored(Halves(WHITE, CLEAR, 2)), {5, 0}, 4);
    EXPECT_TRUE(Shows({{{5, 0}, WHITE}}));
}

TEST_F(Sprites, SortByLayerThenOrderThenDistanceThenHierarchy) {
    auto red = Square(RED), green = Square(GREEN);
    EXPECT_TRUE(Shows(GREEN));
    red->Owner()->SetAsLastSibling();
    EXPECT_TRUE(Shows(RED));
    green->SetPosition({0, 0, -1});
    EXPECT_TRUE(Shows(GREEN));
    red->sortingOrder = 1;
    EXPECT_TRUE(Shows(RED));
    red->sortingLayer = "Background";
    EXPECT_TRUE(Shows(GREEN));
    green->SetPosition({0, 0, -9.9f}); // Nearer than the near plane.
    EXPECT_TRUE(Shows(RED));
    red->SetEnabled(false);
    EXPECT_TRUE(Shows(BLUE));
}

TEST_F(Sprites, AGroupSortsAsOneUntilItIsDisabled) {
    auto group = SceneObject::Create("group")->Add<SortingGroup>();
    Square(RED, {}, 4, group->Owner())->sortingOrder = 9;
    Square(WHITE, {}, 6, group->Owner())->sortingOrder = -9;
    Square(GREEN)->sortingOrder = 1;
    EXPECT_TRUE(Shows({{{0, 0}, GREEN}, {{1.5f, 0}, RED}, {{2.5f, 0}, WHITE}}));
    group->SetEnabled(false);
    EXPECT_TRUE(Shows(RED));
}

TEST_F(Sprites, SlicingKeepsTheBorderAndTilingRepeats) {
    auto shown = Show(Stored(Halves(RED, GREEN)));
    shown->size = {8, 2};
    shown->fit = SpriteFit::Tiled;
    EXPECT_TRUE(Shows({{{-3.5f, 0}, RED}, {{-2.5f, 0}, GREEN}, {{2.5f, 0}, RED}, {{3.5f, 0}, GREEN}}));
    shown->fit = SpriteFit::Sliced;
    shown->sprite->border = {12, 0, 0, 0};
    EXPECT_TRUE(Shows({{{-3.5f, 0}, RED}, {{-2.5f, 0}, GREEN}, {{2.5f, 0}, GREEN}, {{4.2f, 0}, BLUE}}));
}

TEST_F(Sprites, WhatTheOpaquePartsOfPicturesHideIsNotDrawnAndWhatShowsThroughThemIs) {
    // Yellow under white leaves red and green full wherever it is blended; the blue background or the red square,
    // left drawn where they should not be or cut where they show, leaves less.
    Screen::Resize(900, 500);
    constexpr Color YELLOW{1, 1, 0};
    const auto drawsOnlyWhiteOverYellow = [] {
        const Bitmap screen = Display::Capture();
        int wrong = 0;
        for (const Pixel& pixel : screen.pixels)
            wrong += pixel.r != 255 || pixel.g != 255;
        return wrong;
    };
    Show(Texture::White(), {}, 30)->color = YELLOW;
    auto hidden = Square(RED, {0, 0.5f}, 2);
    // A panel whose top two rows are soft and whose top left corner is clear, sliced so that each of its quads spans
    // more than a cover's least area.
    Bitmap panel(80, 80, Pixel::From(WHITE));
    std::fill_n(panel.Row(79), 80, Pixel::From(WHITE.WithAlpha(0.5f)));
    std::fill_n(panel.Row(78), 80, Pixel::From(WHITE.WithAlpha(0.99f)));
    for (int y = 40; y < 80; ++y)
        for (int x = 0; x < 40; ++x)
            if (x + (79 - y) < 30)
                panel.At(x, y) = Pixel::From(CLEAR);
    auto sliced = Show(Stored(panel), {0, 0.5f}, 8);
    sliced->fit = SpriteFit::Sliced;
    sliced->sprite->border = {20, 20, 20, 20};
    sliced->size = {16, 7};
    // A picture with a clear seam down its middle, stretched, which hides nothing.
    Bitmap seamed(40, 40, Pixel::From(WHITE));
    for (int y = 0; y < 40; ++y)
        seamed.At(20, y) = Pixel::From(CLEAR);
    auto stretched = Show(Stored(seamed), {0, -4}, 2);
    stretched->Owner()->SetLocalScale({8, 1, 1});

    // The red square lies wholly under the opaque middle of the panel. A frame without depth and stencil sends it all
    // the same: the driver fills each tile of such a frame by a way that depends on all that is drawn into it.
    const int flat = TrianglesSentAnew();
    EXPECT_EQ(drawsOnlyWhiteOverYellow(), 0);
    hidden->SetEnabled(false);
    EXPECT_EQ(TrianglesSentAnew(), flat - 2);
    hidden->SetEnabled(true);
    // One that masks a yellow square in a corner has them, and there it is not sent.
    auto mask = SceneObject::Create("mask")->Add<SpriteMask>();
    mask->sprite = Sprite::Whole(Texture::White(), {0.5f, 0.5f}, float(Texture::White()->width) / 0.6f);
    mask->SetPosition({9.3f, 4.5f});
    Square(YELLOW, {9.3f, 4.5f}, 0.6f)->maskInteraction = MaskInteraction::VisibleInside;
    const int sent = TrianglesSentAnew();
    EXPECT_EQ(drawsOnlyWhiteOverYellow(), 0);
    hidden->SetEnabled(false);
    EXPECT_EQ(TrianglesSentAnew(), sent);
    EXPECT_EQ(drawsOnlyWhiteOverYellow(), 0);
    // Under the panel's corner it is sent, and shows where the corner is clear.
    hidden->SetEnabled(true);
    hidden->SetPosition({-7, 3});
    EXPECT_EQ(TrianglesSentAnew(), sent + 2);
    EXPECT_EQ(Display::Capture().At(94, 425), Pixel::From(RED));
}

TEST_F(Sprites, AFinePatternShownSmallIsAveraged) {
    Bitmap stripes(160, 160, Pixel::From({0, 0, 0}));
    for (int y = 0; y < 160; y += 4)
        std::fill_n(stripes.Row(y), 160, Pixel::From(WHITE));
    Show(Stored(stripes), {}, 4);
    EXPECT_TRUE(Shows({0.25f, 0.25f, 0.25f}));
}

TEST_F(Sprites, LargeUntintedOnesTakeAFasterRoadToTheSamePixels) {
    Screen::Resize(900, 500);
    Bitmap pattern(300, 300);
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 300; ++x)
            pattern.At(x, y) = Pixel::From({float(x) / 300, float(y) / 300, (x / 9 + y / 9) % 2, x < 200 ? 1 : 0.5f});
    for (const Ref<Texture>& texture : {Stored(pattern), Texture::FromBitmap(pattern)}) {
        auto shown = Show(texture, {0.013f, 0.37f}, 6);
        for (Vec3 pose : {Vec3{1, 1, 0}, {0.7f, 0.7f, 0}, {-1.3f, 1, 0}, {4, -4, 0}, {1.5f, 1, 90}, {1, 1, 25}}) {
            shown->SetLocalScale({pose.x, pose.y, 1});
            shown->Owner()->SetEuler({0, 0, pose.z});
            shown->color = WHITE;
            const Bitmap fast = Display::Capture();
            shown->color = Color::Bytes(254, 255, 255);
            EXPECT_LT(Difference(fast, Display::Capture()), 16) << pose.x << ' ' << pose.y << ' ' << pose.z;
        }
        shown->SetActive(false);
    }
}

TEST_F(Sprites, PicturesOfOneColourLookTheSameKeptAsTheirCoverage) {
    // Only a stored picture of a texture of its own is kept so: the same pixels made in memory, on the right, are not.
    for (const Color color : {WHITE, Color{0.3f, 0.6f, 0.9f}, Color::Bytes(74, 64, 95)}) {
        Bitmap pixels(64, 64);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                pixels.At(x, y) = Pixel::From(color.WithAlpha(float(std::max(0, (x * 5 + y * 3) % 300 - 44)) / 255));
        for (const bool another : {false, true}) {
            if (another)
                pixels.At(20, 30) = Pixel::From(RED);
            std::vector<Ref<SpriteRenderer>> shown;
            for (const Ref<Texture>& texture : {Stored(pixels), Texture::FromBitmap(pixels)}) {
                texture->wrap = TextureWrap::Repeat;
                texture->mipmaps = true;
                shown.push_back(Show(texture, {shown.empty() ? -5.0f : 5.0f, 0}, 8.3f));
            }
            for (const auto& [side, tint] :
                 {std::pair{8.3f, WHITE}, {8.3f, Color{1, 0.5f, 0.8f, 0.7f}}, {2.7f, WHITE}}) {
                for (const Ref<SpriteRenderer>& each : shown) {
                    each->SetLocalScale({side / 8.3f, side / 8.3f, 1});
                    each->color = tint;
                }
                EXPECT_LE(HalvesDiffer(Display::Capture()), color == WHITE ? 0 : 2)
                    << color.r << ' ' << another << ' ' << side;
            }
            for (const Ref<SpriteRenderer>& each : shown)
                each->SetActive(false);
        }
    }
}

TEST_F(Sprites, ACoatsTintMultipliesItsColourAndItsAlpha) {
    auto quad = SceneObject::Create("quad")->Add<MeshRenderer>();
    quad->mesh = Mesh::Quad({30, 20});
    quad->materials = {Material::Create({}, {1, 1, 0, 1})};
    quad->materials[0]->coats[0].tint = "_Tint";
    quad->SetPosition({0, 0, 1});
    EXPECT_TRUE(Shows({1, 1, 0})) << "a tint never set is white";
    quad->materials[0]->SetColor("_Tint", {0.5f, 1, 1, 0.5f});
    EXPECT_TRUE(Shows({0.25f, 0.5f, 0.5f})) << "half of (0.5, 1, 0) over the blue background";
}

TEST_F(Sprites, PicturesLookTheSameWithoutTheirClearMargins) {
    // As above, the stored picture on the left leaves its margins out; where it is an alpha map too, it is kept whole.
    Screen::Resize(1000, 400);
    Bitmap pixels(400, 300);
    for (int y = 60; y < 200; ++y)
        for (int x = 90; x < 330; ++x)
            pixels.At(x, y) =
                Pixel::From({float(x) / 400, float(y) / 300, (x / 7 + y / 7) % 2, (x + y) % 3 ? 1 : 0.4f});
    const Ref<Texture> stored = Stored(pixels), inMemory = Texture::FromBitmap(pixels);
    inMemory->mipmaps = true;
    std::vector<Ref<SpriteRenderer>> shown = {Show(stored, {-6.25f, 0}, 8), Show(inMemory, {6.25f, 0}, 8)};
    for (const Vec2 pose : {Vec2{0.37f, 0}, {0.9f, 30}, {1, 0}}) {
        for (const Ref<SpriteRenderer>& each : shown) {
            each->SetLocalScale({pose.x, pose.x, 1});
            each->Owner()->SetEuler({0, 0, pose.y});
        }
        // The driver rounds its filter's weights a little differently at the other coordinates.
        EXPECT_LE(HalvesDiffer(Display::Capture()), 3) << pose.x << ' ' << pose.y;
    }

    // Behind the pictures, in the same drawing: what is in front is placed first.
    for (const auto& [map, x] : {std::pair{stored, -6.25f}, {inMemory, 6.25f}}) {
        auto quad = SceneObject::Create("quad")->Add<MeshRenderer>();
        quad->mesh = Mesh::Quad({8, 6});
        quad->materials = {Material::Create(Texture::Create(4, 4, RED.WithAlpha(0.3f)))};
        quad->OwnMaterial()->coats.Add({.texture = "_CoverTex", .alphaMap = "_AlphaMap"});
        quad->OwnMaterial()->SetTexture("_CoverTex", Texture::Create(4, 4, GREEN.WithAlpha(0.6f)));
        quad->OwnMaterial()->SetTexture("_AlphaMap", map);
        quad->SetPosition({x, 0, 1});
    }
    EXPECT_LE(HalvesDiffer(Display::Capture()), 3);
}

using Masks = DrawingTest;

TEST_F(Masks, SpriteMasksAddUpAndKeepToTheirRangeAndGroup) {
    const auto addMask = [](Vec3 position) {
        auto mask = SceneObject::Create("mask")->Add<SpriteMask>();
        mask->sprite = Sprite::Whole(Stored(Halves(WHITE, CLEAR)), {0.5f, 0.5f}, 5);
        mask->SetPosition(position);
        return mask;
    };
    auto left = addMask({-5, 0}), right = addMask({5, 0});
    auto shown = Square(RED, {}, 20);
    shown->maskInteraction = MaskInteraction::VisibleInside;
    EXPECT_TRUE(Shows({{{-6, 0}, RED}, {{-4, 0}, BLUE}, {{4, 0}, RED}, {{0, 0}, BLUE}}));

    shown->maskInteraction = MaskInteraction::VisibleOutside;
    EXPECT_TRUE(Shows({{{-6, 0}, BLUE}, {{-4, 0}, RED}, {{4, 0}, BLUE}}));

    left->limitedRange = true;
    left->frontOrder = 5;
    auto inRange = Square(GREEN, {-5, 0}, 3);
    inRange->maskInteraction = MaskInteraction::VisibleInside;
    inRange->sortingOrder = 5;
    EXPECT_TRUE(Shows({{{-6.8f, 0}, RED}, {{-6, 0}, GREEN}, {{-4, 0}, RED}, {{4, 0}, BLUE}}));

    right->Owner()->Add<SortingGroup>();
    EXPECT_TRUE(Shows({{{4, 0}, RED}}));
}

TEST_F(Masks, NestInvertAndLeaveNothingBehind) {
    const auto fill = [](DrawList& out, Rect area, Color color) { out.Quad({}, area, {}, color); };
    const auto mask = [&](DrawList& out, Rect area) {
        out.BeginMask();
        fill(out, area, WHITE);
        out.EndMask();
    };
    const Rect all{-10, -5, 20, 10};
    Sketch([&](DrawList& out) {
        mask(out, {-9, -2, 8, 4});
        fill(out, all, RED);
        mask(out, {-6, -4, 2, 8});
        out.InvertMask(true);
        fill(out, all, GREEN);
    });
    Sketch([&](DrawList& out) {
        mask(out, {2, -2, 7, 4});
        out.PushClip({-10, -5, 16, 10});
        fill(out, all, WHITE);
    });
    EXPECT_TRUE(
        Shows({{{-8, 0}, GREEN}, {{-5, 0}, RED}, {{-5, 3}, BLUE}, {{0, 0}, BLUE}, {{4, 0}, WHITE}, {{7, 0}, BLUE}}));
}

TEST_F(Masks, ADrawableThatThrowsSpoilsNothingElse) {
    Sketch([](DrawList& out) {
        out.PushClip({5, 0, 1, 1});
        out.BeginMask();
        const Vertex corners[3];
        const int indices[] = {0, 1, 3};
        out.Triangles({}, corners, indices);
    });
    Square(RED);
    EXPECT_TRUE(Shows(RED));
    EXPECT_EQ(log.Errors().size(), 1u);
    log.Clear();
}

}
}
