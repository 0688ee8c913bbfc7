/*
 * Paints on the picture of a quad, by texture coordinates, world points, hits or the pointer, and
 * compares the pixels with results worked out by hand. The fixture sets up a camera, the quad and
 * an InkCanvas. Initalize puts a paint texture on the material, which Shown and At read, while
 * picture stays as it was for Painted to compare with. Later tests go below the canvas to the
 * stamp kernel, the grab and the merging and averaging of textures, and check two of these against
 * a plainer way to the same pixels.
 */
#include "games/tracing/painter/painter.h"

#include "engine/core/frame.h"
#include "engine/input/input.h"
#include "engine/render/texture_store.h"
#include "engine/ui/image.h"
#include "games/tracing/painter/grab_area.h"
#include "games/tracing/painter/kernels.h"
#include "games/tracing/painter/pixel_math.h"
#include "tests/support/paths.h"

#include <gtest/gtest.h>

namespace Quorbel::Painter {
namespace {

constexpr Pixel GREY{100, 100, 100, 255}, RED{255, 0, 0, 255}, GREEN{0, 255, 0, 255}, BLUE{0, 0, 255, 255};

Ref<Texture> Plain(int width, int height, Pixel fill) {
    return Texture::FromBitmap(Bitmap(width, height, fill));
}

/// A grey quad of one unit and 100 by 100 pixels before the main camera.
class Painting : public testing::Test {
protected:
    Painting() {
        // The camera looks at the origin, where the quad stands, from ten units in front.
        const Ref<SceneObject> eye = SceneObject::Create("camera");
        eye->tag = Camera::MAIN_TAG;
        eye->SetPosition({0, 0, -10});
        camera = eye->Add<Camera>();
        renderer->mesh = Mesh::Quad();
        renderer->materials = {Material::Create(picture)};
        renderer->materials[0]->name = "Paper";
        canvas->paintSet = {PaintSet()};
    }

    // Looks the texture up afresh each time, as Initalize and ResetPaint may put another one on
    // the material.
    Ref<Texture> Shown() const { return renderer->materials[0]->MainTexture(); }
    Pixel At(int x, int y) const { return Shown()->Pixels().At(x, y); }
    /// Around all that differs from the unpainted picture.
    PixelRect Painted() const {
        // Starts empty and stays so when no pixel differs, which is how the tests ask whether
        // everything is back to the unpainted picture.
        PixelRect area;
        for (int y = 0; y < picture->height; ++y)
            for (int x = 0; x < picture->width; ++x)
                if (At(x, y) != picture->Pixels().At(x, y))
                    area = area.Union({x, y, 1, 1});
        return area;
    }

    // The log comes before the engine and the engine before the scene objects, as members are
    // built in this order and taken down in reverse.
    LogCapture log;
    Engine engine{{.width = 800, .height = 600, .builtinPath = Testing::BuildDir() + "/builtin.zip"}};
    Ref<Camera> camera;
    Ref<Texture> picture = Plain(100, 100, GREY);
    Ref<SceneObject> quad = SceneObject::Create("quad");
    Ref<MeshRenderer> renderer = quad->Add<MeshRenderer>();
    Ref<InkCanvas> canvas = quad->Add<InkCanvas>();
    // Green shape, red colour and, where a test sets one, a blue pattern: the painted colour tells
    // which of the three a blend has used.
    Brush brush{Plain(4, 4, GREEN), 0.2f, Color::RED};
};

TEST_F(Painting, EachBlendHasItsEffectWhateverCameBefore) {
    // The blends are out of order so that a setting left over from the case before would show.
    // With an alpha of 0.4, blend 0 gives 255 * 0.4 + 100 * 0.6 = 162 for red and 100 * 0.6 = 60
    // for the others, blend 5 leaves an alpha of 102 and blend 6 one of 153.
    const struct {
        int blend;
        float alpha;
        Pixel expected;
    } cases[] = {{6, 0.4f, {100, 100, 100, 153}},
                 {0, 1, RED},
                 {2, 1, BLUE},
                 {1, 1, GREEN},
                 {4, 1, {128, 0, 127, 255}},
                 {3, 1, {128, 127, 0, 255}},
                 {5, 0.4f, {100, 100, 100, 102}},
                 {7, 1, {0, 0, 0, 255}},
                 {9, 1, RED},
                 {0, 0.4f, {162, 60, 60, 255}}};
    canvas->Initalize();
    // Stays set for every case, also for those blends that must take no notice of it.
    brush.SetPatternTexture(Plain(8, 8, BLUE));
    for (const auto& [blend, alpha, expected] : cases) {
        canvas->ResetPaint();
        brush.SetColorBlending(ColorBlendType(blend));
        brush.SetColor(Color::RED.WithAlpha(alpha));
        canvas->PaintUVDirect(brush, {0.5f, 0.5f});
        EXPECT_EQ(At(50, 50), expected) << blend;
    }
}

TEST_F(Painting, AStampCoversAndUploadsOnlyItsOwnRectangle) {
    // On 200 by 100 pixels a scale of 0.2 is 40 by 20, and 20 by 20 when the ratio is kept. Turned
    // by 45 degrees, that square is 28.3 across. At the corner (1, 0) a quarter of the stamp
    // remains. The scale of 1.7 paints no more than a scale of 1 would, and a negative scale, a
    // far-off place or NaN paints nothing.
    const struct {
        float scale, degrees;
        bool keepRatio;
        Vec2 uv;
        PixelRect expected;
    } cases[] = {{0.2f, 0, false, {0.25f, 0.5f}, {30, 40, 40, 20}},
                 {0.2f, 0, true, {0.25f, 0.5f}, {40, 40, 20, 20}},
                 {0.2f, 45, true, {0.25f, 0.5f}, {36, 36, 28, 28}},
                 {0.2f, 0, false, {1, 0}, {180, 0, 20, 10}},
                 {1.7f, 0, false, {0, 0}, {0, 0, 100, 50}},
                 {-0.5f, 0, false, {0.5f, 0.5f}, {}},
                 {0.2f, 0, false, {1e30f, -4.0f}, {}},
                 {0.2f, 0, false, {NAN, 0.5f}, {}}};
    // Has to come before Initalize, which makes the paint texture in the picture's size.
    picture->SetPixels(Bitmap(200, 100, GREY));
    canvas->Initalize();
    for (const auto& [scale, degrees, keepRatio, uv, expected] : cases) {
        canvas->ResetPaint();
        // Emptied after the reset, so that what is waiting below comes from the stamp alone.
        Shown()->Store()->unsent = {};
        brush.brushScale = scale;
        brush.rotateAngle = degrees;
        brush.autoBrushRatio = keepRatio;
        canvas->PaintUVDirect(brush, uv);
        EXPECT_EQ(Painted(), expected) << scale << " " << degrees << " " << uv.x;
        // Allows one pixel more on each side. For the cases that paint nothing, this leaves at
        // most four pixels.
        EXPECT_LE(Shown()->Store()->unsent.Area(), (expected.width + 2) * (expected.height + 2));
    }
}

TEST_F(Painting, PatternsLieStillOnTheCanvas) {
    canvas->Initalize();
    // A scale of 1 covers the whole canvas, so every pixel looked at below is under the stamp.
    brush = Brush(brush.BrushTexture(), 1, Color::WHITE, ColorBlendType::UsePattern);
    brush.patternTexture = Plain(2, 1, RED);
    brush.patternTexture->SetPixel(1, 0, Color::BLUE);
    canvas->PaintUVDirect(brush, {0.5f, 0.5f});
    // Without repeating, the two pattern pixels are stretched over the canvas: columns 0 to 49 are
    // red and the rest blue.
    EXPECT_TRUE(At(10, 0) == RED && At(11, 0) == RED && At(90, 0) == BLUE);
    brush.patternTexture->wrap = TextureWrap::Repeat;
    // Repeated, the pattern goes pixel for pixel, so even columns are red and odd ones blue. The
    // stamp has moved by one pixel, which would swap the two if the pattern moved with it.
    canvas->PaintUVDirect(brush, {0.51f, 0.5f});
    EXPECT_TRUE(At(10, 0) == RED && At(11, 0) == BLUE && At(90, 0) == RED);
}

TEST_F(Painting, ErasingBringsThePictureBackForOneCallOnly) {
    // Half grey and half blue, so that erasing across the middle has to find each place's own
    // pixel and cannot fill in one colour.
    for (int y = 0; y < 100; ++y)
        for (int x = 50; x < 100; ++x)
            picture->SetPixel(x, y, Color::BLUE);
    canvas->eraserDebug = true;
    canvas->Initalize();
    brush = Brush(Plain(20, 20, GREEN), 0.2f, Color::RED);
    canvas->PaintUVDirect(brush, {0.5f, 0.5f});
    // A quarter turn covers the same square, but the picture must come back unturned.
    brush.rotateAngle = 90;
    canvas->EraseUVDirect(brush, {0.5f, 0.5f});
    EXPECT_TRUE(Painted().Empty());
    Engine::Step();
    EXPECT_EQ(Scenes::FindComponent<RawImage>()->Area()->ScreenRect().Min(), Vec2(0, 500));

    canvas->PaintUVDirect(brush, {0.2f, 0.2f});
    // A hit with nothing in it is refused. The dab after it must still be red, so neither erase
    // may leave the brush in its erasing state.
    EXPECT_FALSE(canvas->Erase(brush, Hit3D{}));
    canvas->PaintUVDirect(brush, {0.8f, 0.8f});
    EXPECT_TRUE(At(20, 20) == RED && At(80, 80) == RED);
}

TEST_F(Painting, SetUpHappensOnceAndListenersGetACopyOfTheBrush) {
    int setUps = 0;
    canvas->OnInitializedAfter.Add([&](auto) { ++setUps; });
    canvas->OnPaintStart.Add([](auto, Brush& used) { used.SetColor(Color::BLUE); });
    // Before the set-up the call reports success, yet the material still shows the picture itself.
    EXPECT_TRUE(canvas->PaintUVDirect(brush, {0.5f, 0.5f}));
    EXPECT_EQ(Shown(), picture);

    canvas->Initalize();
    // A brush without a texture is refused with a message in the log.
    EXPECT_FALSE(canvas->PaintUVDirect({}, {0.5f, 0.5f}));
    EXPECT_TRUE(log.Has("Do not set the brush."));
    // The check refuses the one paint set there is, so the pixel at (20, 20) keeps its grey.
    canvas->PaintUVDirect(brush, {0.2f, 0.2f}, [](const PaintSet&) { return false; });
    canvas->PaintUVDirect(brush, {0.5f, 0.5f});
    // Runs a frame after the explicit Initalize; the count below shows that the frame does not set
    // the canvas up again.
    Engine::Step();
    EXPECT_EQ(setUps, 1);
    // The listener turned its copy blue and that is what got painted, while the caller's brush is
    // still red.
    EXPECT_TRUE(At(50, 50) == BLUE && At(20, 20) == GREY && brush.Color() == Color::RED);
    EXPECT_EQ(canvas->GetPaintMainTexture("Paper"), Shown());
    // Instance endings do not count when a material is looked up by name.
    EXPECT_EQ(canvas->GetMainTexture("Paper (Instance) (Instance)"), picture);

    canvas->ResetPaint();
    // A reset tells the listeners of OnInitializedAfter again, hence two.
    EXPECT_TRUE(setUps == 2 && Painted().Empty());
}

/// A stored picture of one colour is kept as that colour; any other stays decoded. Either comes back on a clear.
TEST_F(Painting, AClearBringsThePictureBackIntoTheSameTexture) {
    for (const bool plain : {true, false}) {
        Bitmap pixels(100, 100, GREY);
        // One pixel of another colour is enough to make the picture no longer plain.
        if (!plain)
            pixels.At(99, 99) = BLUE;
        // Sent through PNG so that the texture has stored bytes to be decoded from, unlike one
        // made from a bitmap.
        picture = Texture::FromPng(Texture::FromBitmap(pixels)->EncodePng());
        renderer->materials[0]->SetMainTexture(picture);
        canvas->Initalize();
        EXPECT_EQ(picture->Store()->inMemory, !plain) << plain;
        const Ref<Texture> painted = Shown();
        canvas->PaintUVDirect(brush, {0.5f, 0.5f});
        // The stamp spans 20 pixels around 99 and is cut off at the edge, so it covers the odd
        // pixel at (99, 99), which the clear has to bring back.
        canvas->PaintUVDirect(brush, {0.99f, 0.99f});
        canvas->ResetPaint();
        EXPECT_TRUE(Shown() == painted && Painted().Empty()) << plain;

        // A canvas of another size is replaced by a copy of the picture.
        canvas->SetPaintMainTexture("Paper", RenderTexture::Create(10, 10));
        canvas->ResetPaint();
        EXPECT_TRUE(Shown()->width == 100 && Painted().Empty()) << plain;
    }
}

TEST_F(Painting, AWorldPointIsFoundInPerspectiveOrGivenUpAfterOneRetry) {
    canvas->Initalize();
    camera->orthographic = false;
    // Enlarged and turned sideways to the camera, so that a lookup that leaves out perspective
    // would miss the place.
    quad->SetLocalScale(8);
    quad->SetLocalEuler({0, 60, 0});
    EXPECT_TRUE(canvas->Paint(brush, quad->ToWorld({0.2f, -0.3f, 0})));
    // The local point (0.2, -0.3) is (0.7, 0.2) on the texture, or pixel (70, 20), with ten pixels
    // to each side.
    EXPECT_EQ(Painted(), (PixelRect{60, 10, 20, 20}));

    canvas->ResetPaint();
    // A box gives no texture coordinates, so the world point is used in their place. It lies half
    // a unit before the quad, and the nearest point on the quad is near pixel (80, 20).
    const Hit3D onBox{quad->Add<BoxCollider3D>(), quad->ToWorld({0.3f, -0.3f, -0.5f})};
    EXPECT_TRUE(canvas->Paint(brush, onBox));
    EXPECT_TRUE(log.Has("need set MeshCollider") && At(78, 22) == RED);

    // On a mesh this large, the estimate of the nearest point lands far outside it every time.
    renderer->mesh = Mesh::Quad({100, 100});
    canvas->Initalize();
    // The search reports failure and does not paint at a wrong place.
    EXPECT_FALSE(canvas->Paint(brush, quad->ToWorld({40, -30, -20})));
}

/// As a brushing game uses the kit: a cover on a property of its own, worn away until a share of its alpha is left.
TEST_F(Painting, BrushingAwayACoverLowersItsAverageAlpha) {
    renderer->materials[0]->SetTexture("_AlphaCheck", Plain(32, 32, {255, 255, 255, 255}));
    canvas->paintSet = {PaintSet("_AlphaCheck")};
    canvas->Initalize();
    // The paint set names _AlphaCheck, so the main texture is left alone.
    EXPECT_EQ(Shown(), picture);
    // The cast holds because Initalize has replaced the plain texture on this property by one that
    // can be painted.
    const Ref<RenderTexture> cover = renderer->materials[0]->GetTexture("_AlphaCheck").As<RenderTexture>();
    ASSERT_TRUE(cover);
    const float start = TexturePixelData::GetAverageAlpha(cover);
    EXPECT_FLOAT_EQ(start, 1);

    // A quarter of 32 pixels is 8, so the strokes below go over a grid of four by four cells and
    // clear one cell each.
    const Brush bristles(Plain(8, 8, {255, 255, 255, 255}), 0.25f, Color::WHITE, ColorBlendType::EraseByAlpha);
    int strokes = 0;
    for (; TexturePixelData::GetAverageAlpha(cover) / start > 0.3f && strokes < 100; ++strokes)
        canvas->PaintUVDirect(bristles, {0.125f + 0.25f * float(strokes % 4), 0.125f + 0.25f * float(strokes / 4 % 4)});
    // Eleven cells leave 5 / 16 = 0.3125, still above 0.3; the twelfth leaves 0.25. The limit of
    // 100 ends the loop should nothing be worn away.
    EXPECT_EQ(strokes, 12);
}

TEST_F(Painting, TheMousePainterPaintsUnderThePointer) {
    canvas->Initalize();
    quad->Add<MeshCollider3D>()->mesh = renderer->mesh;
    const Ref<MousePainter> painter = quad->Add<MousePainter>();
    painter->brush = brush;
    // At 60 screen pixels to a unit, this is 0.2 right of and 0.3 below the screen's middle, which
    // is pixel (70, 20) of the picture. The finger stays down, so every frame below paints again.
    InputFeed::FingerDown(0, {412, 282});
    // All three methods must find the same place, and the reset makes sure that each one paints it
    // anew.
    for (const int method : {0, 1, 3}) {
        canvas->ResetPaint();
        painter->useMethodType = MousePainter::UseMethodType(method);
        Engine::Step();
        EXPECT_EQ(Painted(), (PixelRect{60, 10, 20, 20})) << method;
    }
    // The next frame erases under the same pointer and takes away what the last method painted.
    painter->erase = true;
    Engine::Step();
    EXPECT_TRUE(Painted().Empty());
}

/// A stamp that is not turned, painted pixel by pixel as a turned one is: each pixel's place on the shape, its
/// bilinear sample and its blend, with nothing found once for a row or passed over.
class PlainStamp {
public:
    enum Blend { COLOUR, PATTERN, BRUSH_COLOURS, ALPHA };

    Blend blend;
    Bitmap shape, pattern;
    // COLOUR takes all of it, ALPHA just its alpha, and the other two leave it unused.
    Pixel control;

    // Walks over the canvas and asks for each pixel where it falls on the shape. The scale is a
    // share of the canvas on each axis, so the stamp takes the canvas's proportions and not those
    // of the shape.
    void Put(Bitmap& canvas, Vec2 uv, float scale) const {
        const Vec2 shapeSize(shape.width, shape.height), canvasSize(canvas.width, canvas.height);
        const Vec2 size = canvasSize * scale, middle = uv * canvasSize;
        const Vec2 turn = Vec2::RIGHT.Rotated(0);
        // Half the size at no turn; at 45 degrees the same formula would give 1.41 times as much,
        // enough to hold the corners.
        const Vec2 reach = size * ((std::abs(turn.x) + std::abs(turn.y)) / 2);
        const PixelRect area = PixelsWithin(canvas, middle - reach, middle + reach);
        // Steps on the shape for one canvas pixel. With 23 shape pixels, a canvas 150 wide and a
        // scale of 0.41, the stamp is 61.5 wide and a step is 23 / 61.5 = 0.37.
        const Vec2 across = Vec2(turn.x, -turn.y) * shapeSize / size.x, up = Vec2(turn.y, turn.x) * shapeSize / size.y;
        for (int y = area.y; y < area.Top(); ++y) {
            // Measured from pixel middle to stamp middle. Along the row the place is moved on by
            // adding, and the rounding of those sums is part of the result to be matched.
            Vec2 place = shapeSize / 2 + across * (float(area.x) + 0.5f - middle.x) + up * (float(y) + 0.5f - middle.y);
            for (int x = area.x; x < area.Right(); ++x, place += across) {
                // Put as a negation, so that a place of NaN is passed over too.
                if (!(place.x >= 0 && place.y >= 0 && place.x < shapeSize.x && place.y < shapeSize.y))
                    continue;
                const Neighbours sample(shape, place);
                const int cover = sample.Alpha();
                Pixel& pixel = canvas.At(x, y);
                // Nothing of the shape here, so the pixel stays exactly as it was.
                if (cover == 0)
                    continue;
                const Pixel own = sample.Blend();
                switch (blend) {
                case COLOUR:
                    pixel = Over(pixel, control, cover);
                    break;
                case PATTERN:
                    // Goes by the canvas pixel and not by the stamp, so the pattern repeats from
                    // the canvas's corner and lies still under a moving brush.
                    pixel = Over(pixel, pattern.At(x % pattern.width, y % pattern.height), cover);
                    break;
                case BRUSH_COLOURS:
                    // The shape's alpha is already in cover; with its own alpha kept here as well
                    // it would count twice.
                    pixel = Over(pixel, {own.r, own.g, own.b, 255}, cover);
                    break;
                case ALPHA:
                    // The colour channels are not touched.
                    pixel.a = Mix(pixel.a, control.a, cover);
                    break;
                }
            }
        }
    }
};

TEST_F(Painting, AStampThatIsNotTurnedPaintsWhatItsEveryPixelWouldPaintAlone) {
    // A fixed start gives the same pixels on every run, so a failure can be repeated.
    std::uint32_t seed = 7;
    const auto random = [&](int below) {
        // Unsigned, so overflow wraps around and is well defined. The lowest eight bits are
        // dropped below because they repeat after short runs in such a generator.
        seed = seed * 1664525 + 1013904223;
        return int((seed >> 8) % unsigned(below));
    };
    const auto anyPixel = [&] {
        // Values in braces are worked out from left to right, so the calls come in a fixed order.
        // About two pixels in three are opaque.
        return Pixel{std::uint8_t(random(256)), std::uint8_t(random(256)), std::uint8_t(random(256)),
                     std::uint8_t(random(3) ? 255 : random(256))};
    };
    // A shape with a soft rim and holes, and a canvas as wide as several runs of columns, partly already the pattern,
    // partly the pattern's colours with less alpha, partly anything.
    Bitmap shape(23, 17);
    for (int y = 0; y < shape.height; ++y)
        for (int x = 0; x < shape.width; ++x) {
            // From 0 at the middle to 1 at the rim. The alpha 600 * (1 - from) stays at 255 up to
            // about 0.575 and falls to 0 at 1; one pixel in nine is a hole.
            const float from = Vec2::Distance({x + 0.5f, y + 0.5f}, {11.5f, 8.5f}) / 8.5f;
            shape.At(x, y) = {std::uint8_t(random(256)), 90, 200,
                              std::uint8_t(from > 1 || random(9) == 0 ? 0 : std::min(255.0f, 600 * (1 - from)))};
        }
    // The pattern is as large as the canvas, while the tile has to repeat and fits neither side
    // evenly.
    Bitmap pattern(150, 70), tile(7, 5);
    for (Pixel& pixel : pattern.pixels)
        pixel = anyPixel();
    for (Pixel& pixel : tile.pixels)
        pixel = anyPixel();
    Bitmap start(150, 70);
    for (std::size_t i = 0; i < start.pixels.size(); ++i) {
        // The kind changes every 700 pixels, which is not a whole number of rows of 150, so the
        // borders between kinds fall inside rows. The last kind draws its alpha from 0 to 254 and
        // so is never opaque.
        const int kind = int(i / 700) % 3;
        start.pixels[i] = kind == 0 ? pattern.pixels[i] : kind == 1 ? anyPixel() : pattern.pixels[i];
        if (kind == 2)
            start.pixels[i].a = std::uint8_t(random(255));
    }

    const Ref<Material> material = Kernels::LoadMaterial(Kernels::PAINT_MAIN);
    const struct {
        PlainStamp::Blend blend;
        const char* keyword;
        const Bitmap* pattern;
        Pixel control;
    } cases[] = {{PlainStamp::COLOUR, Kernels::USE_CONTROL, nullptr, {200, 40, 90, 255}},
                 {PlainStamp::COLOUR, Kernels::USE_CONTROL, nullptr, {200, 40, 90, 140}},
                 {PlainStamp::PATTERN, Kernels::USE_BRUSH, &pattern, {}},
                 {PlainStamp::PATTERN, Kernels::USE_BRUSH, &tile, {}},
                 {PlainStamp::BRUSH_COLOURS, Kernels::USE_BRUSH, nullptr, {}},
                 {PlainStamp::ALPHA, Kernels::ALPHA_ONLY, nullptr, {0, 0, 0, 30}}};
    for (const auto& [blend, keyword, over, control] : cases) {
        const Color colour(float(control.r) / 255, float(control.g) / 255, float(control.b) / 255,
                           float(control.a) / 255);
        // The control goes through Color and back, as the material is given a Color too, so both
        // sides start from the same bytes.
        const PlainStamp plain{blend, shape, over ? *over : Bitmap(), Pixel::From(colour)};
        const Ref<Texture> canvas = Texture::FromBitmap(start);
        Bitmap expected = start;
        // One material serves all cases, so the keyword of the case before must go first.
        material->keywords.Clear();
        material->EnableKeyword(keyword);
        material->SetTexture(Kernels::BRUSH, Texture::FromBitmap(shape));
        material->SetFloat(Kernels::USE_DRAW_TEX, over ? 1 : 0);
        if (over) {
            material->SetTexture(Kernels::DRAW_TEX, Texture::FromBitmap(*over));
            // Matches the remainder by which PlainStamp repeats its pattern.
            material->GetTexture(Kernels::DRAW_TEX)->wrap = TextureWrap::Repeat;
        }
        material->SetColor(Kernels::CONTROL_COLOR, colour);
        material->SetFloat(Kernels::BRUSH_ROTATE, 0);
        material->SetVector(Kernels::TILING_OFFSET, {1, 1, 0, 0});
        // A stroke in small steps over its own paint, then stamps of other sizes, cut off by the edges.
        std::vector<std::pair<Vec2, float>> stamps;
        // A step is 0.021 * 150, about 3 pixels, under a stamp 61 wide, so most of each stamp
        // falls on paint from those before.
        for (int step = 0; step < 40; ++step)
            stamps.emplace_back(Vec2(0.1f + 0.021f * float(step), 0.3f + 0.0113f * float(step % 13)), 0.41f);
        for (const Vec2 uv : {Vec2(0.013f, 0.97f), {0.99f, 0.02f}, {0.5f, 0.5f}, {0.37f, 0.61f}})
            for (const float scale : {0.05f, 0.173f, 1.3f})
                stamps.emplace_back(uv, scale);
        for (const auto& [uv, scale] : stamps) {
            material->SetVector(Kernels::PAINT_UV, {uv.x, uv.y, 0, 0});
            material->SetFloat(Kernels::BRUSH_SCALE, scale);
            Kernels::Stamp(*material, *canvas);
            plain.Put(expected, uv, scale);
            int differing = 0;
            for (std::size_t i = 0; i < expected.pixels.size(); ++i)
                differing += canvas->Pixels().pixels[i] != expected.pixels[i];
            // Both canvases carry on from stamp to stamp, so a difference would spread; stopping
            // here names the first stamp that made one.
            ASSERT_EQ(differing, 0) << keyword << " " << int(blend) << " " << uv.x << " " << scale;
        }
        // Two untouched canvases would agree as well, so the case must also have painted
        // something.
        EXPECT_NE(expected, start);
    }
}

TEST_F(Painting, AGrabBeyondTheEdgeFollowsTheWrapMode) {
    picture->SetPixels(Bitmap(4, 1, RED));
    picture->SetPixel(0, 0, Color::BLUE);
    const Ref<RenderTexture> grabbed = RenderTexture::Create(4, 4);
    const Pixel beyond[] = {RED, BLUE, {}};
    for (int mode = 0; mode < 3; ++mode) {
        // The grab is as wide as the picture and centred on its right edge: columns 0 and 1 show
        // the picture's 2 and 3, and column 2 is the first beyond. There mode 0 holds the edge's
        // red, mode 1 starts over at the blue first pixel and mode 2 gives clear.
        GrabArea::Clip(Plain(4, 4, {}), 1, picture, {1, 0.5f}, 0, GrabArea::GrabTextureWrapMode(mode), grabbed, false);
        EXPECT_EQ(grabbed->Pixels().At(1, 1), RED);
        EXPECT_EQ(grabbed->Pixels().At(2, 1), beyond[mode]) << mode;
    }
}

TEST_F(Painting, LinesOfOneColourMergeFromTheirAlphaAsTheirPictureWould) {
    // Clear runs of eight and more, lone pixels among them, and a row's last few pixels.
    Bitmap lines(21, 3, {20, 30, 40, 0});
    for (const auto& [x, y, alpha] : {std::tuple{0, 0, 255}, {9, 0, 128}, {19, 0, 1}, {20, 2, 77}, {5, 1, 255}})
        lines.At(x, y).a = std::uint8_t(alpha);
    const std::optional<Coverage> coverage = Coverage::Of(lines);
    ASSERT_TRUE(coverage);
    // Nothing is lost by keeping just the colour and the alpha.
    EXPECT_EQ(coverage->Picture(), lines);
    // Once at the size of the lines and once larger, where they have to be stretched and the edges
    // fall between pixels.
    for (const auto& [width, height] : {std::pair{21, 3}, {30, 7}}) {
        Bitmap painting(width, height);
        // The products wrap at 256, so colours and alpha vary across the painting without a random
        // source.
        for (std::size_t i = 0; i < painting.pixels.size(); ++i)
            painting.pixels[i] = {std::uint8_t(i * 7), std::uint8_t(i * 13), 90, std::uint8_t(i * 29)};
        const Ref<RenderTexture> fromAlpha = RenderTexture::CopyOf(*Texture::FromBitmap(painting));
        // Copied before either merge, so both start from the same pixels.
        const Ref<RenderTexture> fromPicture = RenderTexture::CopyOf(*fromAlpha);
        TextureUtils::MergeTexture(fromAlpha, *coverage);
        TextureUtils::MergeTexture(fromPicture, Texture::FromBitmap(lines));
        EXPECT_EQ(fromAlpha->Pixels(), fromPicture->Pixels()) << width;
        EXPECT_NE(fromAlpha->Pixels(), painting) << width;
    }

    // Another colour anywhere, even where nothing shows, is more than alpha.
    lines.At(3, 2).b = 41;
    EXPECT_FALSE(Coverage::Of(lines));
    // A bitmap without pixels has no colour to keep and gives no coverage.
    EXPECT_FALSE(Coverage::Of({}));
}

TEST_F(Painting, MergingAndAveragingCountEveryPixel) {
    const Ref<RenderTexture> paint = RenderTexture::CopyOf(*Plain(5, 2, {255, 0, 0, 51}));
    const Ref<Texture> lines = Plain(5, 2, {});
    // The last of ten pixels, at index 1 * 5 + 4 = 9, so an average that stops short would miss
    // it.
    lines->SetPixel(4, 1, Color::BLUE);
    TextureUtils::MergeTexture(paint, lines);
    EXPECT_EQ(TexturePixelData::GetRenderTexturePixels(paint)[9], Color::BLUE);
    // Nine pixels at 51 / 255 = 0.2 and one at 1 make 2.8 / 10.
    EXPECT_FLOAT_EQ(TexturePixelData::GetAverageAlpha(paint), 0.28f);
    // The colours are averaged without regard to alpha: nine red pixels in ten give 0.9, although
    // they are mostly see-through.
    EXPECT_EQ(TexturePixelData::GetAverageColor(paint), Color(0.9f, 0, 0.1f, 0.28f));
}

}
}
