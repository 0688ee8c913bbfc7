#include "tests/engine/render/drawing_fixture.h"

#include "engine/render/gl/skyline.h"
#include "engine/render/plan/batches.h"
#include "engine/render/plan/opaque_rows.h"
#include "engine/render/texture_store.h"
#include "tests/support/no_files.h"

#include <chrono>
#include <optional>
#include <random>
#include <thread>

namespace Quorbel {
namespace {

using Redrawing = DrawingTest;

TEST_F(Redrawing, OnlyWhatChangedIsDrawnAndUploadedAgain) {
    auto canvas = Texture::Create(40, 40, RED);
    Show(canvas, {-5, 0}, 4);
    auto mover = Square(GREEN, {5, 0}), unseen = Square(GREEN, {50, 0});
    Display::Draw();

    unseen->SetPosition({60, 0});
    EXPECT_FALSE(Display::Draw().drawn);
    mover->SetPosition({5.5f, 0});
    EXPECT_EQ(Display::Draw().redrawnPixels, 25 * 20);

    canvas->SetPixel(20, 20, WHITE);
    canvas->SetPixel(22, 21, WHITE);
    const auto patch = Display::Draw();
    EXPECT_EQ(patch.uploadedPixels, 3 * 2);
    EXPECT_LE(patch.redrawnPixels, 12 * 12);
    EXPECT_TRUE(Shows({{{-4.95f, 0.05f}, WHITE}, {{-6, 0}, RED}, {{4.2f, 0}, BLUE}, {{6.2f, 0}, GREEN}}));

    Screen::Resize(120, 90);
    const Bitmap resized = Display::Capture();
    EXPECT_EQ(resized.width, 120);
    const Vec3 moved = camera->WorldToScreen({5.5f, 0, 0});
    EXPECT_EQ(resized.At(int(moved.x), int(moved.y)), Pixel::From(GREEN));
    EXPECT_EQ(resized.At(110, 45), Pixel::From(BLUE)); // a narrower screen sees more of the world
}

TEST_F(Redrawing, APictureFilledInWhileBeingPlannedIsNotDrawnAgain) {
    // Like a page of glyphs: each drawable writes its part of the shared texture as it is planned, where nothing shown
    // before reaches.
    auto page = Texture::Create(24, 8, CLEAR);
    const auto part = [&](int index, Color color, float x) {
        return [=, filled = false](DrawList& out) mutable {
            if (!std::exchange(filled, true)) {
                Bitmap& pixels = page->EditPixels({index * 8, 0, 8, 8});
                for (int y = 0; y < 8; ++y)
                    std::fill_n(pixels.Row(y) + index * 8, 8, Pixel::From(color));
            }
            out.Quad(page.Get(), {x, -1, 2, 2}, {index / 3.0f + 0.05f, 0, 0.23f, 1}, WHITE);
        };
    };
    Sketch(part(0, RED, -6));
    Sketch(part(1, GREEN, 4));
    EXPECT_TRUE(Shows({{{-5, 0}, RED}, {{5, 0}, GREEN}}));
    EXPECT_FALSE(Display::Draw().drawn);

    Sketch(part(2, WHITE, -1));
    EXPECT_EQ(Display::Draw().redrawnPixels, 20 * 20);
    EXPECT_FALSE(Display::Draw().drawn);
    EXPECT_TRUE(Shows({{{-5, 0}, RED}, {{5, 0}, GREEN}, {{0, 0}, WHITE}}));
}

TEST_F(Redrawing, PatchedPicturesMatchOnesDrawnAfresh) {
    std::minstd_rand draws(7);
    const auto any = [&](int count) { return int(draws() % unsigned(count)); };
    const Ref<Texture> textures[] = {Stored(Halves(RED, CLEAR)), Stored(Halves(GREEN, WHITE)),
                                     Texture::Create(8, 8, RED)};
    List<Ref<SpriteRenderer>> sprites;
    for (int index = 0; index < 30; ++index)
        sprites.Add(Show(textures[index % 3], {any(20) - 10, any(10) - 5}, index == 4 ? 30.0f : 3.0f));
    sprites[0]->Owner()->Add<SpriteMask>()->sprite = sprites[0]->sprite;

    for (int round = 0; round < 150; ++round) {
        for (int change = 0; change < 3; ++change) {
            auto sprite = sprites[any(30)];
            const std::function<void()> changes[] = {
                [&] { sprite->SetPosition({float(any(200)) / 9 - 10, float(any(100)) / 9 - 5}); },
                [&] { sprite->Owner()->SetEuler({0, 0, any(3) * 40}); },
                [&] { textures[2]->SetPixel(any(8), any(8), any(2) ? WHITE : CLEAR); },
                [&] { sprite->sortingOrder = any(4); },
                [&] { sprite->color.a = float(any(3)) / 2; },
                [&] { sprite->SetActive(any(3) > 0); },
                [&] { sprite->maskInteraction = MaskInteraction(any(3)); }};
            changes[any(7)]();
        }
        const Bitmap patched = Display::Capture();
        Display::Invalidate();
        ASSERT_LE(Difference(patched, Display::Capture()), 4) << "round " << round;
    }
}

TEST_F(Redrawing, UprightPicturesDrawnInPartAreTheSameToTheBitAsDrawnWhole) {
    // The driver fills a tile that a turned triangle touches a level or so apart from one that only upright quads
    // touch, so only upright pictures are the same to the bit; what the damage missed would differ by far more.
    Display::CompareWithWhole(true);
    struct Off {
        ~Off() { Display::CompareWithWhole(false); }
    } const off;
    std::minstd_rand draws(11);
    const auto any = [&](int count) { return int(draws() % unsigned(count)); };
    Bitmap stripes(30, 15);
    for (int y = 0; y < stripes.height; ++y)
        for (int x = 0; x < stripes.width; ++x)
            stripes.At(x, y) = Pixel{uint8_t(x * 37), uint8_t(x % 2 ? 230 : 20), uint8_t(y * 17), 255};
    Show(Stored(stripes), {}, 20);
    const Ref<Texture> textures[] = {Stored(Halves(RED, CLEAR)), Stored(Halves(GREEN, WHITE)),
                                     Texture::Create(8, 8, RED)};
    List<Ref<SpriteRenderer>> sprites;
    for (int index = 0; index < 20; ++index)
        sprites.Add(Show(textures[index % 3], {any(20) - 10, any(10) - 5}, index == 4 ? 12.0f : 3.0f));

    for (int round = 0; round < 100; ++round) {
        for (int change = 0; change < 2; ++change) {
            auto sprite = sprites[any(20)];
            const std::function<void()> changes[] = {
                [&] { sprite->SetPosition({float(any(200)) / 9 - 10, float(any(100)) / 9 - 5}); },
                [&] { textures[2]->SetPixel(any(8), any(8), any(2) ? WHITE : CLEAR); },
                [&] { sprite->sortingOrder = any(4); }, [&] { sprite->color.a = float(any(3)) / 2; },
                [&] { sprite->SetActive(any(3) > 0); }};
            changes[any(5)]();
        }
        const DrawStats stats = Display::Draw();
        ASSERT_EQ(stats.differingKept.pixels, 0) << "round " << round << ", by " << stats.differingKept.most;
        ASSERT_EQ(stats.differingDrawn.pixels, 0) << "round " << round << ", by " << stats.differingDrawn.most;
    }
}

TEST_F(Redrawing, ManyPicturesShareFewCallsAndKeepTheirOrderAndEdges) {
    const auto large = Texture::Create(8, 8, GREEN);
    for (int index = 0; index < 40; ++index) {
        const Vec3 place{index % 10 * 2 - 9, index / 10 * 2 - 3};
        Show(Stored(Bitmap(4, 4, Pixel::From(index % 2 ? RED : WHITE))), place);
        Show(large, place, 1);
    }
    Show(Stored(Bitmap(4, 4, Pixel::From(RED))), {-9, -3}, 0.4f);
    Display::Invalidate();
    EXPECT_LE(Display::Draw().drawCalls, 4);
    EXPECT_TRUE(Shows({{{-9, -3}, RED}, {{-7, -3}, GREEN}, {{-8.05f, -3}, WHITE}, {{-7.95f, -3}, RED}}));
}

TEST_F(Redrawing, WhatAnOpaqueBackdropHidesIsNeitherDrawnNorDecoded) {
    auto hidden = Stored(Halves(RED, RED));
    hidden->png = Blob(hidden->png.Text().substr(0, 40));
    Show(hidden);
    auto backdrop = Show(Stored(Halves(GREEN, WHITE)), {}, 24);
    Display::Invalidate();
    EXPECT_EQ(Display::Draw().triangles, 2);
    EXPECT_TRUE(log.Errors().empty());
    EXPECT_FALSE(backdrop->sprite->texture->Store()->inMemory);

    backdrop->sprite->texture->Fill(CLEAR);
    EXPECT_TRUE(Shows(BLUE));
    EXPECT_TRUE(log.Has("is damaged"));
    log.Clear();
}

TEST_F(Redrawing, PicturesStayRightWhenTheSharedPagesOverflowAndAreReused) {
    Screen::Resize(600, 300);
    auto lasting = Show(Stored(Halves(GREEN, GREEN)), {9, 0});
    for (int round = 0; round < 2; ++round) {
        List<Ref<SpriteRenderer>> passing;
        for (uint8_t shade = 0; shade < 40; ++shade) {
            passing.Add(Show(Stored(Bitmap(300, 300, {shade, 0, 0, 255})), {}, 10));
            const Bitmap picture = Display::Capture();
            ASSERT_EQ(picture.At(300, 150), Pixel(shade, 0, 0, 255));
        }
        for (const auto& shown : passing)
            shown->Owner()->Destroy();
        Engine::Step();
        Display::Invalidate();
        EXPECT_EQ(Display::Capture().At(570, 150), Pixel::From(GREEN));
    }
}

TEST_F(Redrawing, LargeTexturesThatAreNotShownMakeRoomForNewOnes) {
    // Three of these are more than the device keeps.
    constexpr int SIDE = 1500;
    auto first = Show(Texture::Create(SIDE, SIDE, RED), {-5, 0});
    auto second = Show(Texture::Create(SIDE, SIDE, GREEN), {5, 0});
    EXPECT_TRUE(Shows({{{-5, 0}, RED}, {{5, 0}, GREEN}}));

    first->Owner()->SetActive(false);
    auto third = Show(Texture::Create(SIDE, SIDE, WHITE));
    EXPECT_TRUE(Shows({{{0, 0}, WHITE}, {{5, 0}, GREEN}, {{-5, 0}, BLUE}}));

    third->Owner()->SetActive(false);
    first->Owner()->SetActive(true);
    EXPECT_EQ(Display::Draw().uploadedPixels, SIDE * SIDE);
    EXPECT_TRUE(Shows({{{-5, 0}, RED}, {{5, 0}, GREEN}, {{0, 0}, BLUE}}));
}

TEST_F(Redrawing, APictureWiderThanTheScreenIsKeptAsFarAsItShowsUntilItMoves) {
    // Four stripes of 200 pixels, too large to share a page, a pixel of the picture for a pixel of the screen: the
    // screen shows the last half of the second stripe and the first of the third, and not the top and bottom rows.
    constexpr Color YELLOW{1, 1, 0}, STRIPES[] = {RED, GREEN, WHITE, YELLOW};
    Bitmap pixels(800, 140);
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x)
            pixels.Row(y)[x] = Pixel::From(STRIPES[x / 200]);
    auto wide = Show(Stored(pixels), {}, 80);
    const int uploaded = Display::Draw().uploadedPixels;
    EXPECT_GE(uploaded, 200 * 100);
    EXPECT_LE(uploaded, 210 * 110);
    EXPECT_TRUE(Shows({{{-9.5f, 0}, GREEN}, {{-0.5f, 0}, GREEN}, {{0.5f, 0}, WHITE}, {{9.5f, 0}, WHITE}}));

    // Moved, it shows what was left out: it is made again whole, and then kept so.
    wide->SetPosition({20, 0});
    EXPECT_EQ(Display::Draw().uploadedPixels, 800 * 140);
    EXPECT_TRUE(Shows({{{-9.5f, 0}, RED}, {{9.5f, 0}, GREEN}}));
    wide->SetPosition({-20, 0});
    EXPECT_EQ(Display::Draw().uploadedPixels, 0);
    EXPECT_TRUE(Shows({{{-9.5f, 0}, WHITE}, {{9.5f, 0}, YELLOW}}));
}

TEST_F(Redrawing, ALargePictureNotShownForAWhileIsMadeAgainWhenItComesBack) {
    // More than the device keeps idle, but less than it keeps in all.
    constexpr int SIDE = 1100;
    auto large = Show(Texture::Create(SIDE, SIDE, RED), {-5, 0});
    auto mover = Square(GREEN, {5, 0});
    Display::Draw();
    const auto hideFor = [&](int drawings) {
        large->Owner()->SetActive(false);
        for (int drawing = 0; drawing < drawings; ++drawing) {
            mover->SetPosition({5, float(drawing % 2)});
            Display::Draw();
        }
        large->Owner()->SetActive(true);
        return Display::Draw().uploadedPixels;
    };
    EXPECT_EQ(hideFor(20), 0);
    EXPECT_EQ(hideFor(200), SIDE * SIDE);
    EXPECT_TRUE(Shows({{{-5, 0}, RED}, {{5, 1}, GREEN}}));
}

TEST_F(Redrawing, APictureDecodedAheadIsTakenOnce) {
    auto texture = Stored(Halves(RED, GREEN));
    const Texture* textures[] = {texture.Get()};
    DecodeAhead(textures);
    texture->png = Blob(texture->png.Text().substr(0, 40));
    EXPECT_EQ(DecodeStoredPicture(*texture).ToBitmap(), Halves(RED, GREEN));
    EXPECT_TRUE(log.Errors().empty());

    DecodeStoredPicture(*texture);
    EXPECT_TRUE(log.Has("is damaged"));
    log.Clear();
}

TEST_F(Redrawing, ACopyOfAStoredPictureIsDecodedBesideTheGameAndComesWithItsFirstUse) {
    auto original = Stored(Halves(RED, GREEN));
    auto drawn = RenderTexture::CopyOf(*original), read = RenderTexture::CopyOf(*original),
         replaced = RenderTexture::CopyOf(*original), released = RenderTexture::CopyOf(*original);
    // The copies keep the picture as it was copied.
    original->png = Blob(original->png.Text().substr(0, 40));
    EXPECT_FALSE(original->Store()->inMemory);

    Show(drawn, {-5, 0}, 4);
    EXPECT_TRUE(Shows({{{-6, 0}, RED}, {{-4, 0}, GREEN}}));
    for (int x = 12; x < 16; ++x)
        for (int y = 8; y < 12; ++y)
            drawn->SetPixel(x, y, WHITE);
    EXPECT_TRUE(Shows({{{-4.2f, 0}, WHITE}, {{-6, 0}, RED}}));
    EXPECT_EQ(read->Pixels(), Halves(RED, GREEN));
    EXPECT_EQ(RenderTexture::CopyOf(*read)->Pixels(), Halves(RED, GREEN));
    replaced->SetPixels(Bitmap(20, 20, Pixel::From(WHITE)));
    EXPECT_EQ(replaced->Pixels(), Bitmap(20, 20, Pixel::From(WHITE)));
    released->Release();
    EXPECT_EQ(released->Pixels(), Bitmap(20, 20));
}

TEST_F(Redrawing, APictureDecodedAsideStaysInMemoryUpToALimitAndADamagedOneIsClear) {
    auto picture = Stored(Halves(RED, GREEN));
    EXPECT_TRUE(picture->DecodeAside());
    EXPECT_FALSE(picture->DecodeAside()); // On its way.
    EXPECT_EQ(picture->Pixels(), Halves(RED, GREEN));
    EXPECT_TRUE(picture->Store()->inMemory);
    EXPECT_FALSE(picture->DecodeAside());
    EXPECT_FALSE(Texture::Create(4, 4, RED)->DecodeAside());

    // Only the size is read before the picture is decoded: 2048 x 2032.
    auto large =
        Texture::FromPng(Blob(std::string("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR\0\0\x08\0\0\0\x07\xF0\x08\x06\0\0\0", 29)));
    auto more = Stored(Halves(RED, GREEN, 200));
    ASSERT_EQ(large->height, 2032);
    EXPECT_TRUE(large->DecodeAside());
    EXPECT_FALSE(more->DecodeAside());
    EXPECT_EQ(large->Pixels(), Bitmap(2048, 2032));
    EXPECT_TRUE(log.Has("is damaged"));
    log.Clear();
    EXPECT_TRUE(more->DecodeAside());
    EXPECT_EQ(more->Pixels(), Halves(RED, GREEN, 200));
}

// The first drawing is planned, and its pictures decoded, while the window is still being made.
TEST_F(Redrawing, AWindowShowsFromItsFirstDrawingWhatIsDrawnOffScreen) {
    const OffscreenWindows offscreen;
    Display::Close();
    Display::OpenWindow("test");
    auto target = RenderTexture::Create(20, 20);
    AddCamera()->targetTexture = target;
    Show(target, {-5, 0}, 4);
    Show(Stored(Halves(RED, GREEN)), {5, 0}, 4);
    Square(WHITE, {0, 3});
    EXPECT_TRUE(Shows({{{-5, 0}, BLUE}, {{4, 0}, RED}, {{6, 0}, GREEN}, {{0, 3}, WHITE}, {{0, -3}, BLUE}}));
    EXPECT_TRUE(Display::HasWindow());

    Display::Close();
}

// Beside the window's device, the driver's compiler is made by a context of its own, which a window closed before it
// draws lets go of at once, rather than after the while that it keeps the compiler for a first frame.
TEST_F(Redrawing, AWindowClosedBeforeItDrawsLetsGoAtOnceOfTheCompilerMadeBesideIt) {
    const OffscreenWindows offscreen;
    Display::Close();
    Display::OpenWindow("test");
    while (Display::IsMakingWindow())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const auto start = std::chrono::steady_clock::now();
    Display::Close();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));

    Display::OpenWindow("test");
    Square(WHITE, {0, 3});
    EXPECT_TRUE(Shows({{{0, 3}, WHITE}, {{0, -3}, BLUE}}));
    Display::Close();
}

TEST_F(Redrawing, PlainColoursShowTheSameInAFrameThatDrawsKeptVerticesAsInAFlatOne) {
    // Across every value of a channel, translucent and opaque, overlapping in each blend.
    auto shades = Sketch([](DrawList& out) {
        float left = -9;
        for (BlendMode blend : {BlendMode::Alpha, BlendMode::Additive, BlendMode::Multiply}) {
            const Vertex corners[] = {{{left, -4, 0}, {}, {0, 0, 0, 1}},
                                      {{left, 4, 0}, {}, {1, 0.3f, 0, 0.5f}},
                                      {{left + 6, 4, 0}, {}, {0.2f, 1, 0.7f, 1}},
                                      {{left + 6, -4, 0}, {}, {1, 1, 1, 0.1f}}};
            out.Quads(Paint(nullptr, blend), corners);
            left += 4.5f;
        }
    });
    const Bitmap flat = Display::Capture();

    // In the corner, clear of the rest.
    auto kept = std::make_shared<KeptVertices>();
    kept->Set({{{8, 3, 0}, {}, RED}, {{8, 5, 0}, {}, RED}, {{10, 5, 0}, {}, RED}});
    auto corner = Sketch([&](DrawList& out) { out.KeptTriangles({}, kept, std::vector{0, 1, 2}); });
    Display::Invalidate();
    const Bitmap withKept = Display::Capture();
    ASSERT_EQ(withKept.At(183, 95), Pixel::From(RED));
    int differing = 0;
    for (int y = 0; y < flat.height; ++y)
        for (int x = 0; x < 170; ++x)
            differing += flat.At(x, y) != withKept.At(x, y);
    EXPECT_EQ(differing, 0);
}

/// A plan of a backdrop filling the surface, a solid square over it that writes depth, and then `after`.
Drawing::Plan BackdropAndSquare(std::function<void(Drawing::Piece&, std::span<Drawing::PlanVertex>)> backdrop,
                                std::vector<Drawing::PieceState> after) {
    using namespace Drawing;
    Plan plan;
    plan.Restart(100, 50);
    const auto add = [&](PieceState state, PixelRect bounds, Pixel colour) -> Piece& {
        Piece& piece = plan.pieces.emplace_back(Piece{.state = state, .bounds = bounds});
        piece.firstVertex = uint32_t(plan.vertices.size());
        piece.vertexCount = 4;
        piece.firstIndex = uint32_t(plan.indices.size());
        piece.indexCount = 6;
        for (auto [x, y] : {std::pair{-1, -1}, {1, -1}, {1, 1}, {-1, 1}})
            plan.vertices.push_back({float(x), float(y), 0, 1, 0.5f, 0.5f, colour.r, colour.g, colour.b, colour.a});
        plan.indices.insert(plan.indices.end(), {0, 1, 2, 0, 2, 3});
        return piece;
    };
    Piece& under = add({.scissor = plan.surface, .mix = Mix::Replace}, plan.surface, {10, 20, 30, 255});
    under.cover = plan.surface;
    backdrop(under, std::span(plan.vertices).first(4));
    add({.scissor = plan.surface, .mix = Mix::Replace, .depth = DepthUse::TestAndWrite}, {40, 20, 10, 10},
        {200, 0, 0, 255});
    for (PieceState state : after) {
        state.scissor = plan.surface;
        add(state, plan.surface, {});
    }
    return plan;
}

/// The batches that draw `area` again, or all of the surface.
Drawing::Batches BatchesOf(const Drawing::Plan& plan, bool depthAndStencilAttached = false,
                           std::optional<PixelRect> area = std::nullopt) {
    const auto place = [](const Texture*, int, Drawing::Placing) {
        return Drawing::TexturePlace{.handle = 1, .opaque = true};
    };
    const PixelRect drawn = area.value_or(plan.surface);
    return Drawing::MakeBatches(plan, {&drawn, 1}, place, {}, depthAndStencilAttached);
}

TEST(Batches, ABackdropOfOneColourIsClearedToRatherThanFilled) {
    using namespace Drawing;
    const auto plain = [](Piece&, std::span<PlanVertex>) {};
    const Batches cleared = BatchesOf(BackdropAndSquare(plain, {}));
    ASSERT_EQ(cleared.passes.size(), 1u);
    const std::vector<Batch>& calls = cleared.passes[0].batches;
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].clear, (Pixel{10, 20, 30, 255}));
    EXPECT_EQ(calls[0].indexCount, 0u);
    EXPECT_FALSE(calls[1].clear);
    EXPECT_EQ(cleared.indices.size(), 6u);

    const Texture* picture = Texture::White().Get();
    const std::pair<const char*, std::function<void(Piece&, std::span<PlanVertex>)>> FILLED[] = {
        {"two colours", [](Piece&, std::span<PlanVertex> corners) { corners[2].green = 21; }},
        {"a picture", [&](Piece& piece, std::span<PlanVertex>) { piece.texture = picture; }},
        {"blended, not opaque",
         [](Piece& piece, std::span<PlanVertex> corners) {
             piece.state.mix = Mix::Over;
             for (PlanVertex& corner : corners)
                 corner.alpha = 128;
         }},
        {"masked", [](Piece& piece, std::span<PlanVertex>) { piece.state.stencilTested = 1; }},
        {"covering less", [](Piece& piece, std::span<PlanVertex>) { piece.cover.width -= 1; }},
    };
    for (const auto& [name, change] : FILLED) {
        const Batches batches = BatchesOf(BackdropAndSquare(change, {}));
        EXPECT_FALSE(batches.passes[0].batches[0].clear) << name;
        EXPECT_EQ(batches.indices.size(), 12u) << name;
    }
}

TEST(Batches, PlainColoursReadNoTextureOnlyInAFrameThatDrawsKeptVertices) {
    using namespace Drawing;
    const Texture* picture = Texture::White().Get();
    const std::pair<const char*, std::function<void(Piece&, std::span<PlanVertex>)>> BACKDROPS[] = {
        {"two colours", [](Piece&, std::span<PlanVertex> corners) { corners[2].green = 21; }},
        {"a picture", [&](Piece& piece, std::span<PlanVertex>) { piece.texture = picture; }},
        {"an alpha map", [&](Piece& piece, std::span<PlanVertex>) { piece.alphaMap = picture; }},
    };
    for (const bool kept : {false, true})
        for (const auto& [name, change] : BACKDROPS) {
            Plan plan = BackdropAndSquare(change, {});
            // Kept vertices are seen through a view; a flat frame has none.
            if (kept)
                plan.views.emplace_back();
            const Batches batches = BatchesOf(plan);
            const std::vector<Batch>& calls = batches.passes.at(0).batches;
            ASSERT_EQ(calls.size(), 2u) << name;
            EXPECT_EQ(calls[0].untextured, kept && std::string_view(name) == "two colours") << name << kept;
            // The square over it is of one plain colour.
            EXPECT_EQ(calls[1].untextured, kept) << name << kept;
        }
}

TEST(Batches, WhatWritesOnlyDepthOrStencilIsLeftOutWhenNothingAfterReadsThem) {
    using namespace Drawing;
    const auto plain = [](Piece&, std::span<PlanVertex>) {};
    const PieceState depth{.mix = Mix::Unseen, .depth = DepthUse::Overwrite},
        stencil{.mix = Mix::Unseen, .stencilWritten = 1, .stencilValue = 1},
        tested{.mix = Mix::Over, .depth = DepthUse::Test};
    const auto unseen = [](const Batches& batches) {
        return std::ranges::count_if(batches.passes[0].batches,
                                     [](const Batch& batch) { return batch.state.mix == Mix::Unseen; });
    };
    EXPECT_EQ(unseen(BatchesOf(BackdropAndSquare(plain, {depth, stencil}))), 0);
    EXPECT_EQ(BatchesOf(BackdropAndSquare(plain, {depth, stencil})).indices.size(), 6u);
    EXPECT_EQ(unseen(BatchesOf(BackdropAndSquare(plain, {depth, tested}))), 1);
    // Nor where what comes after reads neither: flat pictures over a clear of depth, a piece that tests another mask.
    const PieceState flat{.mix = Mix::Over}, otherMask{.mix = Mix::Over, .stencilTested = 2, .stencilValue = 2},
        thisMask{.mix = Mix::Over, .stencilTested = 1, .stencilValue = 1};
    EXPECT_EQ(unseen(BatchesOf(BackdropAndSquare(plain, {depth, flat, flat}))), 0);
    EXPECT_EQ(unseen(BatchesOf(BackdropAndSquare(plain, {depth, stencil, otherMask}))), 0);
    EXPECT_EQ(unseen(BatchesOf(BackdropAndSquare(plain, {depth, stencil, thisMask}))), 1);
    EXPECT_EQ(unseen(BatchesOf(BackdropAndSquare(plain, {stencil, depth, tested, flat}))), 1);
}

/// Adds to a plan of 400 × 200 a piece of `state` that draws `rect` as one quad of `colour` at `depth`, within its
/// scissor, or the surface where it has none.
Drawing::Piece& AddQuad(Drawing::Plan& plan, Drawing::PieceState state, PixelRect rect, Pixel colour, float depth = 0) {
    state.scissor = state.scissor.Empty() ? plan.surface : state.scissor;
    Drawing::Piece& piece = plan.pieces.emplace_back(Drawing::Piece{.state = state,
                                                                    .bounds = rect.Intersection(state.scissor),
                                                                    .firstVertex = uint32_t(plan.vertices.size()),
                                                                    .vertexCount = 4,
                                                                    .firstIndex = uint32_t(plan.indices.size()),
                                                                    .indexCount = 6});
    for (auto [x, y] :
         {std::pair{rect.x, rect.y}, {rect.Right(), rect.y}, {rect.Right(), rect.Top()}, {rect.x, rect.Top()}})
        plan.vertices.push_back(
            {float(x) / 200 - 1, float(y) / 100 - 1, depth, 1, 0.5f, 0.5f, colour.r, colour.g, colour.b, colour.a});
    plan.indices.insert(plan.indices.end(), {0, 1, 2, 0, 2, 3});
    return piece;
}

TEST(Batches, WhatOpaqueQuadsDrawnAfterCoverIsScissoredAwayOrNotSent) {
    using namespace Drawing;
    // A backdrop, a square that writes depth, an opaque band over the lower half, and `after` over all of it.
    const auto planOf = [](PixelRect square, std::vector<PieceState> after) {
        Plan plan;
        plan.Restart(400, 200);
        const auto add = [&](PieceState state, PixelRect rect, Pixel colour) { AddQuad(plan, state, rect, colour); };
        add({}, plan.surface, {10, 20, 30, 255});
        plan.pieces[0].cover = plan.surface;
        add({.depth = DepthUse::TestAndWrite}, square, {200, 0, 0, 255});
        add({}, {0, 0, 400, 100}, {0, 200, 0, 255});
        for (const PieceState& state : after)
            add(state, plan.surface, {0, 0, 200, 128});
        return plan;
    };
    const auto squareOf = [](const Batches& batches) -> const Batch* {
        for (const Batch& batch : batches.passes.at(0).batches)
            if (batch.state.depth == DepthUse::TestAndWrite)
                return &batch;
        return nullptr;
    };
    // The backdrop is cleared to, whole; the square is scissored to what the band leaves of the surface.
    const Batches cut = BatchesOf(planOf({100, 50, 100, 100}, {}));
    ASSERT_TRUE(squareOf(cut));
    EXPECT_TRUE(cut.passes[0].batches[0].clear);
    EXPECT_EQ(squareOf(cut)->state.scissor, (PixelRect{0, 100, 400, 100}));
    EXPECT_EQ(cut.pieces.at(0).bounds, (PixelRect{100, 100, 100, 50}));
    // Inside a clip of its own, the two together.
    Plan clipped = planOf({100, 50, 100, 100}, {});
    clipped.pieces[1].state.scissor = {150, 0, 250, 200};
    clipped.pieces[1].bounds = {150, 50, 50, 100};
    EXPECT_EQ(squareOf(BatchesOf(clipped))->state.scissor, (PixelRect{150, 100, 250, 100}));
    // Wholly under the band, it is not sent.
    EXPECT_FALSE(squareOf(BatchesOf(planOf({100, 20, 100, 60}, {}))));
    // Nor cut where what comes after the band reads the depth that it writes, or a mask that it might have set.
    for (const PieceState& reader : {PieceState{.depth = DepthUse::Test}, PieceState{.stencilTested = 1}}) {
        const Batches read = BatchesOf(planOf({100, 20, 100, 60}, {reader}));
        ASSERT_TRUE(squareOf(read));
        EXPECT_EQ(squareOf(read)->state.scissor, (PixelRect{0, 0, 400, 200}));
    }
    // What is drawn after the band over all of it without reading them leaves it a cover.
    EXPECT_FALSE(squareOf(BatchesOf(planOf({100, 20, 100, 60}, {PieceState{}}))));
    // In an area drawn again that is too small for a cover of its own, one that holds all of it counts: the square
    // under the band is not sent there, but where the area reaches past the band it is.
    EXPECT_FALSE(squareOf(BatchesOf(planOf({100, 20, 100, 60}, {}), false, PixelRect{120, 40, 30, 20})));
    EXPECT_TRUE(squareOf(BatchesOf(planOf({100, 50, 100, 100}, {}), false, PixelRect{120, 90, 30, 20})));

    // A frame drawn without depth and stencil is cut only where the surface has them already: the square, now flat,
    // is sent under the band, and after the backdrop's clear the two share one call of the whole surface.
    Plan flat = planOf({100, 20, 100, 60}, {});
    flat.pieces[1].state.depth = DepthUse::None;
    for (const bool attached : {false, true}) {
        const Batches batches = BatchesOf(flat, attached);
        EXPECT_EQ(batches.depthAndStencil, attached);
        EXPECT_EQ(batches.indices.size(), attached ? 6u : 12u) << attached;
        EXPECT_EQ(batches.passes.at(0).batches.size(), 2u) << attached;
        EXPECT_EQ(batches.passes.at(0).batches.back().state.scissor, flat.surface) << attached;
    }
    EXPECT_TRUE(BatchesOf(planOf({100, 20, 100, 60}, {})).depthAndStencil);
}

/// A plan of 400 by 200 pixels of one kept piece, solid, of a triangle in each of `boxes`, each its box.
Drawing::Plan PlanOfKept(std::vector<Drawing::TriangleBox> boxes, PixelRect bounds) {
    using namespace Drawing;
    Plan plan;
    plan.Restart(400, 200);
    plan.views.emplace_back();
    plan.kept.emplace_back();
    for (uint32_t index = 0; index < 3 * boxes.size(); ++index)
        plan.indices.push_back(index);
    plan.keptBoxes = std::move(boxes);
    plan.pieces.push_back({.state = {.scissor = plan.surface, .mix = Mix::Replace, .depth = DepthUse::TestAndWrite},
                           .bounds = bounds,
                           .indexCount = uint32_t(plan.indices.size()),
                           .kept = 0,
                           .view = 0,
                           .firstBox = 0});
    return plan;
}

/// The sky's triangles, of the plan's own vertices, over the top 40 rows of a surface of 400 x 200: one over each top
/// corner.
Drawing::Plan SkyOverTheTopCorners() {
    using namespace Drawing;
    Plan sky;
    sky.Restart(400, 200);
    sky.views.emplace_back();
    for (auto [x, y] : {std::pair{0, 0}, {40, 0}, {0, 40}, {400, 0}, {400, 40}, {360, 0}})
        sky.vertices.push_back({float(x) / 200 - 1, float(y) / 100 - 1, 0.5f, 1, 0.5f, 0.5f, 90, 90, 200, 255});
    sky.indices = {0, 1, 2, 3, 4, 5};
    sky.pieces.push_back({.state = {.scissor = sky.surface, .mix = Mix::Replace, .depth = DepthUse::TestAndWrite},
                          .bounds = {0, 0, 400, 40},
                          .vertexCount = 6,
                          .indexCount = 6});
    sky.pieces.back().wholeDigest = 1;
    return sky;
}

TEST(Batches, EachAreaIsHandedOnlyTheKeptTrianglesThatReachIt) {
    using namespace Drawing;
    // A kept piece of three triangles along the foot: one in each corner and one across, drawn again in both corners.
    Plan plan = PlanOfKept({{0, 0, 30, 30}, {370, 0, 400, 30}, {0, 0, 400, 30}}, {0, 0, 400, 30});
    const auto place = [](const Texture*, int, Placing) { return TexturePlace{.handle = 1, .opaque = true}; };
    const PixelRect corners[] = {{0, 0, 40, 40}, {360, 0, 40, 40}};
    const uint32_t keptAt[] = {100};
    const Batches batches = MakeBatches(plan, corners, place, keptAt, true);
    ASSERT_EQ(batches.passes.size(), 2u);
    const auto handedBy = [](const Batches& batches, const Pass& pass) {
        std::vector<uint32_t> indices;
        for (const Batch& batch : pass.batches)
            indices.insert(indices.end(), batches.indices.begin() + batch.firstIndex,
                           batches.indices.begin() + batch.firstIndex + batch.indexCount);
        return indices;
    };
    const auto handed = [&](const Pass& pass) { return handedBy(batches, pass); };
    EXPECT_EQ(handed(batches.passes[0]), (std::vector<uint32_t>{100, 101, 102, 106, 107, 108}));
    EXPECT_EQ(handed(batches.passes[1]), (std::vector<uint32_t>{103, 104, 105, 106, 107, 108}));
    // Drawn whole, or without the boxes, all of them.
    const Batches whole = MakeBatches(plan, {&plan.surface, 1}, place, keptAt, true);
    EXPECT_EQ(handedBy(whole, whole.passes.at(0)).size(), 9u);
    plan.pieces[0].firstBox = Piece::NO_BOXES;
    const Batches unboxed = MakeBatches(plan, corners, place, keptAt, true);
    EXPECT_EQ(handedBy(unboxed, unboxed.passes.at(0)).size(), 9u);

    // The sky's triangles, of the plan's own vertices, by where their corners lie: one over each corner.
    const Plan sky = SkyOverTheTopCorners();
    const Batches skies = MakeBatches(sky, corners, place, {}, true);
    ASSERT_EQ(skies.passes.size(), 2u);
    EXPECT_EQ(handedBy(skies, skies.passes[0]), (std::vector<uint32_t>{0, 1, 2}));
    EXPECT_EQ(handedBy(skies, skies.passes[1]), (std::vector<uint32_t>{9, 10, 11}));
}

TEST(Batches, APictureOfWhichLittleLiesInTheAreaIsDrawnTintedWithTheTintedOnesOverIt) {
    using namespace Drawing;
    // A large picture untinted, a small one tinted red over it, and a small one untinted over both, on one page.
    Plan plan;
    plan.Restart(400, 200);
    AddQuad(plan, {}, {0, 0, 300, 150}, {255, 255, 255, 255});
    AddQuad(plan, {}, {50, 50, 100, 100}, {255, 0, 0, 255});
    AddQuad(plan, {}, {60, 60, 20, 20}, {255, 255, 255, 255});
    const auto tints = [](const Plan& plan, bool attached, std::optional<PixelRect> area) {
        std::vector<bool> tinted;
        const Batches batches = BatchesOf(plan, attached, area);
        for (const Batch& batch : batches.passes.at(0).batches)
            tinted.push_back(batch.tinted);
        return tinted;
    };
    // Drawn whole, the large one is drawn untinted on its own; within a small area of a surface with depth and
    // stencil, all three in one tinted call; without them, as a flat picture, the large one keeps its own.
    const PixelRect small{40, 40, 100, 100};
    EXPECT_EQ(tints(plan, true, std::nullopt), (std::vector<bool>{false, true}));
    EXPECT_EQ(tints(plan, true, small), (std::vector<bool>{true}));
    EXPECT_EQ(tints(plan, false, small), (std::vector<bool>{false, true}));
    // Alone it is tinted nowhere, since that saves no call.
    Plan alone = plan;
    alone.pieces.resize(1);
    EXPECT_EQ(tints(alone, true, small), (std::vector<bool>{false}));
}

TEST(Batches, APieceCutUnderACoverIsHandedOnlyTheTrianglesThatReachWhatTheCoverLeaves) {
    using namespace Drawing;
    // Along the foot, an opaque flat picture over all of the area but its last 20 pixels, drawn after a kept piece of
    // a triangle in each corner and one across, or after the sky, of a triangle over each corner: what is left of
    // either lies within the area, and only what reaches it is handed over.
    const PixelRect area{0, 0, 400, 40};
    const auto covered = [&](Plan plan) {
        AddQuad(plan, {}, {0, 0, 380, 40}, {0, 200, 0, 255}).cover = {0, 0, 380, 40};
        const auto place = [](const Texture*, int, Placing) { return TexturePlace{.handle = 1, .opaque = true}; };
        const uint32_t keptAt[] = {100};
        const Batches batches = MakeBatches(plan, {&area, 1}, place, keptAt, true);
        const Batch& under = batches.passes.at(0).batches.at(0);
        EXPECT_EQ(under.state.scissor, (PixelRect{380, 0, 20, 40}));
        return std::vector<uint32_t>(batches.indices.begin() + under.firstIndex,
                                     batches.indices.begin() + under.firstIndex + under.indexCount);
    };
    EXPECT_EQ(covered(PlanOfKept({{0, 0, 30, 30}, {370, 0, 400, 30}, {0, 0, 400, 30}}, {0, 0, 400, 30})),
              (std::vector<uint32_t>{103, 104, 105, 106, 107, 108}));

    const Plan sky = SkyOverTheTopCorners();
    EXPECT_EQ(covered(sky), (std::vector<uint32_t>{3, 4, 5}));
}

TEST(Batches, ASkyTriangleIsHandedOnlyToTheAreasThatWhatOfItLiesBeyondTheNearPlaneReaches) {
    using namespace Drawing;
    const auto place = [](const Texture*, int, Placing) { return TexturePlace{.handle = 1, .opaque = true}; };
    // Corners in pixels of a surface of 400 by 200, ahead of the eye; or in clip space as they stand.
    const auto ahead = [](float x, float y) {
        return PlanVertex{x / 200 - 1, y / 100 - 1, 0.5f, 1, 0.5f, 0.5f, 90, 90, 200, 255};
    };
    const auto handed = [&](std::vector<PlanVertex> corners, PixelRect area) {
        Plan sky;
        sky.Restart(400, 200);
        sky.views.emplace_back();
        sky.vertices = std::move(corners);
        sky.indices = {0, 1, 2};
        sky.pieces.push_back({.state = {.scissor = sky.surface, .mix = Mix::Replace, .depth = DepthUse::TestAndWrite},
                              .bounds = sky.surface,
                              .vertexCount = 3,
                              .indexCount = 3});
        sky.pieces.back().wholeDigest = 1;
        const Batches batches = MakeBatches(sky, {&area, 1}, place, {}, true);
        size_t count = 0;
        for (const Pass& pass : batches.passes)
            for (const Batch& batch : pass.batches)
                count += batch.indexCount;
        return count / 3;
    };
    // Above the diagonal from the top left to the foot on the right: its box holds the whole surface.
    const std::vector<PlanVertex> upper = {ahead(0, 200), ahead(400, 200), ahead(400, 0)};
    EXPECT_EQ(handed(upper, {0, 0, 40, 40}), 0u) << "the corner under it";
    EXPECT_EQ(handed(upper, {180, 80, 40, 40}), 1u) << "across the diagonal";
    EXPECT_EQ(handed(upper, {0, 0, 40, 178}), 0u) << "more than a pixel short of it";
    EXPECT_EQ(handed(upper, {0, 0, 40, 180}), 1u) << "a pixel short of it";
    // One corner behind the eye: what lies beyond the near plane is in the top right, from x = 360 on.
    const PlanVertex behind{0.5f, 0.5f, -2, -1, 0.5f, 0.5f, 90, 90, 200, 255};
    const std::vector<PlanVertex> running = {ahead(360, 180), ahead(380, 120), behind};
    EXPECT_EQ(handed(running, {0, 0, 200, 200}), 0u) << "the left half";
    EXPECT_EQ(handed(running, {300, 150, 100, 50}), 1u) << "the top right";
    // Wholly nearer than the near plane, though ahead of the eye.
    const PlanVertex near{0, 0, -0.9f, 0.5f, 0.5f, 0.5f, 90, 90, 200, 255};
    EXPECT_EQ(handed({near, behind, {0.2f, 0, -0.8f, 0.5f, 0.5f, 0.5f, 90, 90, 200, 255}}, {0, 0, 200, 100}), 0u);
}

TEST(Batches, AnAreaThatAnotherHoldsIsDrawnByThatOneAlone) {
    using namespace Drawing;
    // A kept piece of a triangle in each of five areas: the first, one within it, one across its edge, the first again
    // and one apart.
    const PixelRect areas[] = {
        {0, 0, 200, 100}, {20, 20, 50, 50}, {150, 50, 100, 100}, {0, 0, 200, 100}, {300, 0, 50, 50}};
    Plan plan =
        PlanOfKept({{30, 30, 40, 40}, {100, 10, 120, 30}, {220, 120, 240, 140}, {180, 60, 190, 70}, {310, 10, 320, 20}},
                   {0, 0, 350, 150});
    const auto place = [](const Texture*, int, Placing) { return TexturePlace{.handle = 1, .opaque = true}; };
    const uint32_t keptAt[] = {0};
    for (const bool attached : {true, false}) {
        // Kept vertices come only with depth; without it, as a flat picture would be, every area is drawn.
        if (!attached)
            plan.pieces[0].state.depth = DepthUse::None;
        const Batches batches = MakeBatches(plan, areas, place, keptAt, attached);
        std::vector<PixelRect> drawn;
        for (const Pass& pass : batches.passes)
            drawn.push_back(pass.area);
        const std::vector<PixelRect> expected = attached ? std::vector<PixelRect>{areas[0], areas[2], areas[4]}
                                                         : std::vector<PixelRect>(std::begin(areas), std::end(areas));
        EXPECT_EQ(drawn, expected) << attached;
        // Every triangle that reaches an area is handed to a pass that holds all of it.
        for (const PixelRect& area : areas)
            for (uint32_t triangle = 0; triangle < plan.keptBoxes.size(); ++triangle) {
                if (!plan.keptBoxes[triangle].Overlaps(area))
                    continue;
                const auto hands = [&](const Pass& pass) {
                    if (!pass.area.Contains(area))
                        return false;
                    for (const Batch& batch : pass.batches)
                        for (uint32_t at = batch.firstIndex; at < batch.firstIndex + batch.indexCount; at += 3)
                            if (batches.indices[at] == 3 * triangle)
                                return true;
                    return false;
                };
                EXPECT_TRUE(std::ranges::any_of(batches.passes, hands)) << attached << " " << triangle;
            }
    }
}

TEST(Batches, EachPieceIsPlacedOnceInTheOrderInWhichAnAreaFirstNeedsIt) {
    using namespace Drawing;
    // Three quads, told apart by their levels: one over the whole surface, one over each of the two areas.
    Plan plan;
    plan.Restart(200, 100);
    for (const PixelRect bounds : {PixelRect{0, 0, 200, 100}, {0, 0, 60, 60}, {140, 0, 60, 60}}) {
        const auto first = uint32_t(plan.vertices.size());
        for (int corner = 0; corner < 4; ++corner)
            plan.vertices.push_back({float(corner & 1), float(corner >> 1), 0, 1, 0, 0, 255, 255, 255, 255});
        plan.pieces.push_back({.state = {.scissor = plan.surface},
                               .level = int(plan.pieces.size()) + 1,
                               .bounds = bounds,
                               .firstVertex = first,
                               .vertexCount = 4,
                               .firstIndex = uint32_t(plan.indices.size()),
                               .indexCount = 6});
        plan.indices.insert(plan.indices.end(), {0, 1, 2, 2, 1, 3});
    }
    std::vector<int> asked;
    const auto place = [&](const Texture*, int level, Placing) {
        asked.push_back(level);
        return TexturePlace{.handle = unsigned(level)};
    };
    const PixelRect areas[] = {{0, 0, 50, 50}, {150, 0, 50, 50}};
    const Batches alone = MakeBatches(plan, areas, place);
    EXPECT_EQ(asked, (std::vector<int>{2, 1, 3}));

    // What is seen looked at first places them for what is drawn of it, which asks for none again.
    asked.clear();
    PiecePlaces places(plan, place);
    PlaceTextures(plan, std::span(&plan.surface, 1), places);
    Batches shared;
    MakeBatches(shared, plan, areas, places);
    EXPECT_EQ(asked, (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(shared.indices, alone.indices);
    EXPECT_EQ(shared.DrawCalls(), alone.DrawCalls());
    ASSERT_EQ(shared.passes.size(), 2u);
    for (size_t at = 0; at < 2; ++at)
        for (size_t batch = 0; batch < alone.passes[at].batches.size(); ++batch)
            EXPECT_EQ(shared.passes[at].batches.at(batch).texture, alone.passes[at].batches[batch].texture);
}

TEST(Batches, TheSkyIsDrawnWithoutDepthWhereNothingElseOfTheAreaTestsOrWritesIt) {
    using namespace Drawing;
    // A solid square in the lower half, the sky behind it over all of the surface, and a flat picture over both.
    const auto planOf = [](std::optional<DepthUse> after) {
        Plan plan;
        plan.Restart(400, 200);
        plan.views.emplace_back();
        const auto add = [&](PieceState state, PixelRect rect) -> Piece& {
            return AddQuad(plan, state, rect, {90, 90, 200, 255}, 0.5f);
        };
        add({.mix = Mix::Replace, .depth = DepthUse::TestAndWrite}, {100, 10, 100, 80});
        Piece& sky = add({.mix = Mix::Replace, .depth = DepthUse::TestAndWrite}, plan.surface);
        sky.wholeDigest = 1;
        sky.fills = plan.surface;
        add({.depth = after.value_or(DepthUse::None)}, {150, 60, 100, 100});
        return plan;
    };
    const auto skyOf = [](const Pass& pass) -> const Batch& { return pass.batches.at(pass.batches.size() - 2); };
    const auto place = [](const Texture*, int, Placing) { return TexturePlace{.handle = 1, .opaque = true}; };
    // Above the square, the sky alone tests depth; where the square is drawn too, or a piece after it tests depth, it
    // keeps its test.
    const PixelRect above{0, 120, 400, 80}, below{0, 0, 400, 100};
    for (const auto& [after, area, tested] : {std::tuple{std::optional<DepthUse>{}, above, false},
                                              {std::optional<DepthUse>{}, below, true},
                                              {std::optional(DepthUse::Test), above, true}}) {
        const Batches batches = MakeBatches(planOf(after), {&area, 1}, place, {}, true);
        const Pass& pass = batches.passes.at(0);
        EXPECT_EQ(skyOf(pass).state.depth, tested ? DepthUse::TestAndWrite : DepthUse::None) << area.y;
        EXPECT_EQ(
            std::ranges::any_of(pass.batches, [](const Batch& batch) { return batch.state.NeedsDepthOrStencil(); }),
            tested)
            << area.y;
    }
}

TEST(OpaqueRows, TellWhichRectanglesOfAPictureAreOpaque) {
    using namespace Drawing;
    // A dome: each row from the bottom opaque two pixels narrower at either side than the one below, over a clear
    // margin of one pixel all round, and a row of two opaque runs, of which the longer counts.
    Bitmap dome(20, 8, Pixel{0, 0, 0, 0});
    for (int y = 1; y < 6; ++y)
        std::fill(dome.Row(y) + 1 + 2 * (y - 1), dome.Row(y) + 19 - 2 * (y - 1), Pixel{9, 9, 9, 255});
    dome.At(2, 7) = dome.At(3, 7) = Pixel{9, 9, 9, 255};
    std::fill(dome.Row(7) + 10, dome.Row(7) + 15, Pixel{9, 9, 9, 255});
    dome.At(10, 1).a = 254;
    const auto rows = OpaqueRows::Of(PixelView::Borrowing(dome), {0, 0, 20, 8});
    ASSERT_TRUE(rows);
    const std::pair<PixelRect, bool> HOLDS[] = {
        {{1, 1, 9, 1}, true},  {{10, 1, 8, 1}, false}, {{11, 1, 8, 2}, false}, {{1, 2, 17, 1}, false},
        {{3, 2, 14, 1}, true}, {{5, 2, 10, 2}, true},  {{5, 2, 10, 3}, false}, {{10, 7, 5, 1}, true},
        {{2, 7, 2, 1}, false}, {{15, 1, 6, 1}, false}, {{0, 0, 0, 0}, false},
    };
    for (const auto& [area, holds] : HOLDS)
        EXPECT_EQ(rows->Holds(area), holds) << area.x << ' ' << area.y << ' ' << area.width << ' ' << area.height;
    // The largest opaque rectangle within a part of it.
    const std::pair<PixelRect, PixelRect> LARGEST[] = {
        {{0, 0, 20, 8}, {5, 2, 10, 2}},
        {{0, 0, 20, 3}, {3, 1, 7, 2}},
        {{12, 0, 8, 8}, {12, 2, 3, 2}},
        {{0, 6, 20, 1}, {}},
    };
    for (const auto& [within, largest] : LARGEST)
        EXPECT_EQ(rows->Largest(within), largest) << within.x << ' ' << within.y << ' ' << within.width;
    // Outside what is known, nothing is opaque.
    EXPECT_FALSE(OpaqueRows::Of(PixelView::Borrowing(dome), {0, 0, 1, 8}));
    const auto lower = OpaqueRows::Of(PixelView::Borrowing(dome), {0, 0, 20, 4});
    EXPECT_TRUE(lower->Holds({5, 2, 10, 2}));
    EXPECT_FALSE(lower->Holds({7, 4, 6, 1}));
}

TEST(Skyline, HandsOutEachPixelOnceAndFillsMostOfThePage) {
    std::minstd_rand draws(3);
    Drawing::Skyline room(1024, 1024);
    std::vector<PixelRect> taken;
    int area = 0;
    while (true) {
        const int width = 8 + int(draws() % 320), height = 8 + int(draws() % 320);
        const auto place = room.Take(width, height);
        if (!place)
            break;
        EXPECT_EQ(place->width, width);
        EXPECT_EQ(place->height, height);
        EXPECT_TRUE((PixelRect{0, 0, 1024, 1024}.Contains(*place)));
        for (const PixelRect& other : taken)
            ASSERT_TRUE(other.Intersection(*place).Empty());
        taken.push_back(*place);
        area += place->Area();
    }
    EXPECT_GT(area, 1024 * 1024 * 6 / 10);
    EXPECT_FALSE(room.Take(1025, 1));
}

TEST(Png, KeepsPixelsAndRefusesBadFiles) {
    Bitmap pixels(3, 2, {1, 2, 3, 0});
    pixels.At(2, 0) = {200, 100, 50, 128};
    const Blob png = EncodePng(pixels);
    EXPECT_EQ(DecodeImage(png), pixels);

    std::string huge(png.Text());
    huge[17] = 1;
    for (std::string_view bad : {std::string_view(), png.Text().substr(0, 45), std::string_view(huge),
                                 std::string_view("\xFF\xD8\xFF\xE0\xFF\xFF no picture"), std::string_view("GIF89a")})
        EXPECT_FALSE(DecodeImage(Blob(bad)));
    EXPECT_THROW(Texture::FromPng(Blob(huge)), Error);
}

TEST(Png, WithoutItsLibraryEachPictureIsClearAfterOnePlainError) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto withoutTheLibrary = [] {
        const Engine engine({.headless = true});
        const LogCapture log;
        // Only the header is read before the library is needed.
        const auto header = [](uint8_t width) {
            return Blob(std::string("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR\0\0\0", 19) + char(width) +
                        std::string("\0\0\0\x02\x08\x06\0\0\0", 9));
        };
        std::vector<Ref<Texture>> pictures;
        std::vector<const Texture*> ahead;
        for (uint8_t width = 1; width <= 9; ++width)
            ahead.push_back(pictures.emplace_back(Texture::FromPng(header(width))).Get());
        ahead.pop_back(); // Left to be decoded when it is drawn.
        Testing::OpenNoFiles();
        DecodeAhead(ahead); // On helper threads too.
        bool clear = true;
        for (const Ref<Texture>& picture : pictures)
            clear = clear && DecodeStoredPicture(*picture).ToBitmap() == Bitmap(picture->width, 2);
        const auto lines = log.Lines();
        const bool told = lines.size() == 1 && lines[0].level == LogLevel::Error &&
                          lines[0].text.starts_with("No picture can be shown: ") &&
                          lines[0].text.find("could not be loaded") != std::string::npos;
        std::_Exit(clear && told ? 0 : 1);
    };
    EXPECT_EXIT(withoutTheLibrary(), testing::ExitedWithCode(0), "");
}

TEST(Window, WithoutADisplayOpeningFailsInPlainWords) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto open = [](const char* display) {
        for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
            unsetenv(variable);
        if (display)
            setenv("DISPLAY", display, 1);
        std::_Exit(Guard([] { Display::OpenWindow("test"); }) || Display::IsOpen() ? 0 : 1);
    };
    // That line alone, with nothing from the libraries beneath.
    const char* plain = "^error: There is no display to open a window on.\n$";
    EXPECT_EXIT(open(nullptr), testing::ExitedWithCode(1), plain);
    EXPECT_EXIT(open(":4711"), testing::ExitedWithCode(1), plain);
}

}
}
