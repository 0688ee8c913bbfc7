#include "content/dinosaur/shared_dinosaurs.h"
#include "content/kit/backdrops/painter.h"
#include "framework/props/camera_props.h"
#include "games/dinosaur/dig_brush/game_dig_brush.h"

namespace Quorbel::Kit {
namespace {

using namespace Fossara::Game::DigBrush;

constexpr Vec2 DIG_SIZE{9.4f, 5.8f}, DIG_AT{0, -0.5f};
constexpr int DIG_WIDTH = 300, DIG_HEIGHT = 185;
constexpr float DINO_SIZE = 5.6f;
/// The brush waits at the lower right, out to 7.4 from the middle: the camera keeps that in view, and the canvases
/// stay in step with it.
constexpr float HALF_WIDTH = 7.4f, CANVAS_WIDTH = HALF_WIDTH * 216;
// The bones are bone-white with a dark rim on dark earth, so that they stand out wherever the sand is gone.
constexpr Ink SAND = 0xe8c987, SAND_DARK = 0xc9a15c, GROUND = 0x6b4a2e;

struct Fossil {
    std::string key;
    DinoKind kind;
    Theme theme;
};

/// The trodden ground round the pit, which suits the desert and the jungle alike.
constexpr Ink LIP = 0xd9a96b;
constexpr Vec2 SITE_SIZE{12.8f, 8.6f};

/// Packed earth with pebbles, in the dig's frame.
Art Ground() {
    Sketch ground(DIG_SIZE.x, DIG_SIZE.y);
    ground.Pen(Ink(0x4a3220), 0.12f).Oval(0, 0, DIG_SIZE.x - 0.2f, DIG_SIZE.y - 0.2f, GROUND).Pen(Inks::NONE, 0);
    for (int i = 0; i < 18; ++i) {
        const float x = -4.2f + float(i * 47 % 84) / 10.0f, y = -2.2f + float(i * 29 % 44) / 10.0f;
        // Only within the pit: the corners of its box lie on the desert round it.
        const Vec2 reach{DIG_SIZE.x / 2 - 0.5f, DIG_SIZE.y / 2 - 0.5f};
        if ((x * x) / (reach.x * reach.x) + (y * y) / (reach.y * reach.y) <= 1)
            ground.Dot(x, y, 0.25f + float(i % 3) * 0.1f, GROUND.Darker(0.18f));
    }
    return ground;
}

/// Loose sand with ripples and pebbles, darker where it meets the pit's wall: what the brush sweeps away.
Art Sand() {
    Sketch sand(DIG_SIZE.x, DIG_SIZE.y);
    sand.Oval(0, 0, DIG_SIZE.x, DIG_SIZE.y, Ink(SAND).Darker(0.08f))
        .Oval(0, 0.12f, DIG_SIZE.x - 0.5f, DIG_SIZE.y - 0.6f, SAND);
    for (int row = 0; row < 5; ++row) {
        const float y = -2 + row;
        sand.Line(Format("M -4 {} Q -2 {} 0 {} T 4 {}", -y, -y - 0.3f, -y, -y), SAND_DARK, 0.12f);
    }
    for (const Vec2 at : {Vec2{-3.1f, 1.4f}, Vec2{2.6f, -1.5f}, Vec2{0.7f, 0.5f}, Vec2{-1.6f, -1.9f}, Vec2{3.5f, 0.9f}})
        sand.Pen(Ink(SAND_DARK).Darker(0.2f), 0.04f).Oval(at.x, at.y, 0.34f, 0.22f, Ink(SAND).Darker(0.22f));
    return sand;
}

/// The pit dug into the ground, seen from above and in front: a lip of ground, the far wall's layers of earth with
/// stones and roots in them, and stakes with a string round it. The sand and the bones lie on its floor.
Art DigSite() {
    Sketch site(SITE_SIZE.x, SITE_SIZE.y);
    site.Pen(Ink(LIP).Darker(0.25f), 0.08f).Oval(0, 0.1f, 12.4f, 8.2f, LIP).Pen(Inks::NONE, 0);
    // Each layer a little smaller and lower, down to the floor, so that the far wall shows bands.
    for (int layer = 0; layer < 5; ++layer) {
        const float share = float(layer) / 4;
        site.Oval(0, 0.75f - 0.55f * share, 10.9f - 1.3f * share, 6.9f - 0.8f * share, EARTH_LAYERS[layer]);
    }
    for (const Vec2 at : {Vec2{-3.6f, 2.85f}, Vec2{-1.2f, 3.2f}, Vec2{2.2f, 3.05f}, Vec2{4.2f, 2.3f}, Vec2{-4.9f, 1.2f},
                          Vec2{5.1f, 0.6f}, Vec2{0.6f, 3.35f}})
        site.Pen(0x5a4a40, 0.04f).Oval(at.x, at.y, 0.46f, 0.3f, 0xa69a8e);
    site.Pen(Inks::NONE, 0);
    for (const float x : {-2.4f, 1.4f, 3.3f})
        site.Line(Format("M{} 3.6Q{} 3.2 {} 2.8", x, x + 0.25f, x - 0.1f), 0x5b3a22, 0.07f);
    // Stakes with a string between them, on the lip.
    const Vec2 stakes[] = {{-5.75f, 1.3f}, {-3.4f, 3.3f}, {0, 3.65f}, {3.4f, 3.3f}, {5.75f, 1.3f}};
    for (size_t i = 0; i + 1 < std::size(stakes); ++i) {
        const Vec2 from = stakes[i] + Vec2{0, 0.45f}, to = stakes[i + 1] + Vec2{0, 0.45f};
        site.Line(
            Format("M{} {}Q{} {} {} {}", from.x, from.y, (from.x + to.x) / 2, (from.y + to.y) / 2 - 0.3f, to.x, to.y),
            0xf2e6c8, 0.06f);
    }
    for (const Vec2 stake : stakes)
        site.Pen(0x6b4a2e, 0.04f).Box(stake.x, stake.y + 0.25f, 0.16f, 0.7f, 0xc9925a, 0.05f);
    site.Pen(Inks::NONE, 0);
    for (const Vec2 at : {Vec2{-5.4f, -2.2f}, Vec2{-2.6f, -4}, Vec2{2.8f, -4.05f}, Vec2{5.6f, -1.6f}, Vec2{-6, 0.2f},
                          Vec2{6, 0.5f}, Vec2{-1.8f, 3.75f}, Vec2{1.7f, 3.8f}})
        site.Put(Scenery::Grass(), at.x, at.y, 0.75f);
    return site;
}

/// The land behind the dig, in bands that the game stretches to the screen's shape, which turns no round thing oval:
/// the sky, dunes and flat-topped rocks or a volcano and green hills, and the ground. The sun and the clouds stand in
/// the scene.
Art Land(Theme theme) {
    Painter p;
    if (theme == Theme::Jungle) {
        p.Band(5, -2, 0x7fd8f5, 0xfffde6);
        p.Path("M-.6-1.5Q2 0 2.8 2.2H4.2Q5 0 7.8-1.5z", 0xb58f9c, 0xcfb09c);
        p.Path("M2.8 2.25H4.2L4.55 1.4Q4.2 1 4 1.5Q3.7 .6 3.4 1.4Q3 1.7 2.8 1.3Q2.5 1.1 2.48 1.45z", 0xff9a6b);
        p.Hills(-0.6f, 0.5f, 3, -1, 0xaadfae, 0xaadfae);
        p.Hills(-1.3f, 0.3f, 5, 2, 0x8fd694, 0x7fcf88);
        p.Hills(-1.9f, 0.1f, 3, 0, 0xc5e27a, 0x9acb58);
    } else {
        p.Band(5, -2, 0x84d4f8, 0xfffbe6);
        p.Polygon({{2, -1.5f}, {3, 1.1f}, {4.8f, 1.1f}, {5.2f, 0.2f}, {6.3f, 0.2f}, {7, -1.5f}}, 0xf0bb98, 0.3f);
        p.Polygon({{-11.6f, -1.5f}, {-10.6f, 1.4f}, {-8.4f, 1.4f}, {-7.4f, -1.5f}}, 0xf0bb98, 0.3f);
        p.Hills(-0.7f, 0.4f, 2, 5, 0xf9d595, 0xf2bf72);
        p.Hills(-1.5f, 0.2f, 3, 1, 0xffe3a3, 0xf7c877);
    }
    return p;
}

Art Bones(DinoKind kind) {
    return Art::Blank(DIG_SIZE.x, DIG_SIZE.y).With(FossilArt(kind), {0, 0}, DINO_SIZE);
}

Art Paper() {
    return Art::Box(18, 9.5f, Ink(0xfbf1d8), 0.6f, Finish::Matte).Outlined(Ink(0xd9c39a), 0.01f);
}

/// One scene for every fossil: what differs comes with each one's data.
void DigScene(Pack& pack) {
    const Node root = pack.Controller().Touches();
    root.Backdrop(Theme::Desert);
    const auto game = root.Add<GameDigBrush>();
    game->brushScale = 0.1f; // a toddler's strokes are broad

    const Node back = root.Child("Canvas Background").CameraCanvas(-5).ByHeight(CANVAS_WIDTH);
    const Node background = back.Child("Background");
    game->backgroundSprite = background.Add<SpriteRenderer>();
    game->backgroundSprite->sortingOrder = -10;

    const auto material = Material::Create();
    material->coats = {{.texture = "_GroundTex", .alpha = "_GroundAlpha"},
                       {.texture = "_BoneTex", .alpha = "_BoneAlpha"},
                       {.texture = "_CoverTex", .alpha = "_CoverAlpha", .alphaMap = "_AlphaCheck"}};
    for (const char* alpha : {"_GroundAlpha", "_BoneAlpha", "_CoverAlpha"})
        material->SetFloat(alpha, 1);
    const Node quad = root.Child("DigQuad").At(DIG_AT).Quad(DIG_SIZE, material).MeshTarget();
    quad.Add<Quorbel::Painter::InkCanvas>()->paintSet = {Quorbel::Painter::PaintSet("_AlphaCheck")};
    game->digQuad = quad;

    // The dig site round the pit, and the tools of the dig at its sides, clear of the brush at the lower right.
    const Node site = root.Child("Site").At(DIG_AT + Vec2{0, 0.1f});
    site.Child("pit").Picture(DigSite(), 0).Order(-2);
    struct Tool {
        Art art;
        float size;
        Vec2 at;
        float degrees;
    };
    root.Child("sun").Picture(Scenery::Sun(), 2.6f).At(-6.4f, 3.7f).Order(-4).Idle(Breathe(4, 0.03f));
    for (const Vec3 cloud : {Vec3{4.6f, 4.2f, 2.2f}, Vec3{8.6f, 3.3f, 1.8f}, Vec3{-9.6f, 4.2f, 2}})
        root.Child("cloud").Picture(Scenery::Cloud(), cloud.z).At(cloud.x, cloud.y).Order(-4).Idle(Drift(9));
    const Tool tools[] = {
        {Spade(), 3, {-6.3f, 0.6f}, 12},
        {Art("bucket"), 1.6f, {-6.2f, -2.7f}, 0},
        {Art("pick"), 1.7f, {6.25f, 1.7f}, -20},
        {Art("magnifying-glass-tilted-left"), 1.3f, {-5.3f, -3.85f}, 0},
        {Scenery::Rock(0xa59c92), 1.2f, {5.4f, -0.9f}, 0},
        {Scenery::Rock(), 0.9f, {-5.5f, 2.6f}, 0},
        {Scenery::Rock(0xb9ab98), 0.8f, {4.5f, 2.9f}, 0},
    };
    for (const Tool& tool : tools)
        site.Child("tool").Picture(tool.art.Rotated(tool.degrees), tool.size).At(tool.at).Order(2);

    const Node playable = root.Child("Canvas Playable").CameraCanvas(5).ByHeight(CANVAS_WIDTH);
    const Node paper = playable.Child("Paper").Hidden();
    paper.Add<SpriteRenderer>()->sortingOrder = 10;
    game->papper = paper;
    game->animatorParent = root.Child("DinoParent").At(DIG_AT);
    game->brushParent = root.Child("BrushParent").At(5.6f, -3.4f);
    game->touchArea = root.Child("TouchArea").Trigger(Vec2{40, 12}).TouchOnly().Touchable();
    // A hand sweeps to and fro over the sand twice, as the brush is to go.
    const Motion sweep = (FadeIn(0.2f) + Slide(1.6f, {}, {-3.2f, 0.4f}).Then(Slide(1.2f, {-3.2f, 0.4f}, {-1, -0.6f})))
                             .Then(FadeOut(0.3f));
    root.Child("hint")
        .At(2, -1.2f)
        .Picture(PointingHand(), 1.6f)
        .Order(30)
        .StartState("hint", Fade(1.2f, 0, 0).Then(sweep).Then(Fade(0.4f, 0, 0)).Then(sweep).Then(Hide()));
    root.Child("Hello").Plays(Sound("Brush away the sand! Who is hiding under it?"));
    root.Child("Main Camera").MainCamera().Add<CameraKeepsWidth>()->halfWidth = HALF_WIDTH;
}

void DigData(Pack& pack, const Fossil& fossil) {
    const auto data = pack.Asset<DiggingData>("digging_dino_" + fossil.key);
    data->m_diggingName = DinosaurName(fossil.kind);
    data->m_resName = fossil.key;
    data->m_brushTexture = pack.Texture(Art::Circle(Inks::WHITE, Finish::Flat), 64, 64, fossil.key + "_brush_stamp");
    data->m_groundTexture = pack.Texture(Ground(), DIG_WIDTH * 2, DIG_HEIGHT * 2, fossil.key + "_ground");
    data->m_boneTexture = pack.Texture(Bones(fossil.kind), DIG_WIDTH * 2, DIG_HEIGHT * 2, fossil.key + "_bones");
    data->m_coverTexture = pack.Texture(Sand(), DIG_WIDTH * 2, DIG_HEIGHT * 2, fossil.key + "_sand");
    data->m_alphaCheckTexture = pack.Texture(Art::Oval(DIG_SIZE.x, DIG_SIZE.y, Inks::WHITE, Finish::Flat), DIG_WIDTH,
                                             DIG_HEIGHT, fossil.key + "_sand_mask");
    data->m_backgroundTexture = pack.Texture(Land(fossil.theme), 1400, 500, fossil.key + "_background");
    data->m_paperTexture = pack.Texture(Paper(), 900, 460, fossil.key + "_paper");
    data->m_brush = pack.Template(fossil.key + "_brush")
                        .Child("picture")
                        .At(1.05f, 1.05f) // its tip under the finger
                        .Picture(Art("paintbrush"), 2.6f)
                        .Order(30)
                        .Parent();
    const Node alive = pack.Template(fossil.key + "_dinosaur");
    Dinosaur(alive.Child("dino"), fossil.kind, DINO_SIZE).Order(14).Acts({{"alive", Act::Celebrate}});
    data->m_animationObj = alive;
    data->m_brushDustEffect = pack.Template(fossil.key + "_fx_dust").Puff(SAND, 0.8f);
    data->m_clearEffect = pack.Template(fossil.key + "_fx_clear").Firework(1.5f);
    data->m_soundData =
        // The jungle's drums fill the short lines' pauses: a little softer, the lines stand about 12 dB above it.
        pack.Sounds({{"bgm_digging", Sound(Tune::Jungle).Louder(-1)}},
                    {{"dig_sand", Effect::Scrub}, {"change", Effect::Magic}});
    data->m_locSoundData = pack.Voices({{fossil.key, Format("It's {}! Hello!", DinosaurName(fossil.kind))}});
}

}

RECIPE("lb_digging") {
    DigScene(pack);
    DigData(pack, {"trex", DinoKind::Trex, Theme::Desert});
    DigData(pack, {"pachy", DinoKind::Pachy, Theme::Jungle});
}

}
