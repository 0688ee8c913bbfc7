#include "content/dinosaur/shared_dinosaurs.h"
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

/// Loose sand with ripples: what the brush sweeps away.
Art Sand() {
    Sketch sand(DIG_SIZE.x, DIG_SIZE.y);
    sand.Oval(0, 0, DIG_SIZE.x, DIG_SIZE.y, SAND);
    for (int row = 0; row < 5; ++row) {
        const float y = -2 + row;
        sand.Line(Format("M -4 {} Q -2 {} 0 {} T 4 {}", -y, -y - 0.3f, -y, -y), SAND_DARK, 0.12f);
    }
    return sand;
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
    quad.Add<Painter::InkCanvas>()->paintSet = {Painter::PaintSet("_AlphaCheck")};
    game->digQuad = quad;

    const Node playable = root.Child("Canvas Playable").CameraCanvas(5).ByHeight(CANVAS_WIDTH);
    const Node paper = playable.Child("Paper").Hidden();
    paper.Add<SpriteRenderer>()->sortingOrder = 10;
    game->papper = paper;
    game->animatorParent = root.Child("DinoParent").At(DIG_AT);
    game->brushParent = root.Child("BrushParent").At(5.6f, -3.4f);
    game->touchArea = root.Child("TouchArea").Trigger(Vec2{40, 12}).TouchOnly().Touchable();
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
    data->m_backgroundTexture = pack.Texture(BackdropArt(fossil.theme), 1400, 500, fossil.key + "_background");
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
        pack.Sounds({{"bgm_digging", Sound(Tune::Jungle).Louder(-1)}}, {{"dig_sand", Effect::Scrub}, {"change", Effect::Magic}});
    data->m_locSoundData = pack.Voices({{fossil.key, Format("It's {}! Hello!", DinosaurName(fossil.kind))}});
}

}

RECIPE("lb_digging") {
    DigScene(pack);
    DigData(pack, {"trex", DinoKind::Trex, Theme::Desert});
    DigData(pack, {"pachy", DinoKind::Pachy, Theme::Jungle});
}

}
