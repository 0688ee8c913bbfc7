/*
 * Builds six packages of one digging game, in which stones on a patch of ground are tapped with a
 * hammer to find a dinosaur's bones. Each recipe passes a Dig to DigPackage, which builds the
 * scene, hands its nodes, effects and clips to GameDigBrake and stores the sounds and the greeting
 * in a data asset. The board's shadow, the cut bones and the living dinosaur come from the same
 * kind of dinosaur and share one place and size, so that they cover each other.
 */
#include "content/dinosaur/shared_dinosaurs.h"
#include "games/dinosaur/dig_brake/game_dig_brake.h"

namespace Quorbel::Kit {
namespace {

using namespace Fossara::Game::DigBrake;

// DINO_SIZE is in world units and must be the same for shadow, bones and dinosaur, or they no
// longer line up. STONE_SIZE is in the canvas's units.
constexpr float DINO_SIZE = 5.4f, STONE_SIZE = 210;
constexpr Vec2 BOARD_AT{0, 2.4f};
constexpr Ink BONE = 0xf6ead0, BONE_EDGE = 0xa88a62;
constexpr std::uint32_t DIRT = 0xb7834f;

struct Dig {
    // The recipe's id without "dino_" and "_1": "digbrakeankylo" gives the asset
    // "dino_digbrakeankylo_1". The two have to be kept in step by hand.
    std::string topic;
    // The type goes to the game and names the voice, while the kind chooses the drawing. Nothing
    // checks that both mean the same animal.
    DinosaurType type;
    DinoKind kind;
    Theme theme;
    // The whole sentence that is spoken, not the bare name.
    std::string name;
};

Art Fossil(DinoKind kind) {
    return DinosaurBody(kind).Silhouette(BONE).Outlined(BONE_EDGE, 0.012f);
}

Art Board(DinoKind kind) {
    const Art panel = Sketch(7.2f, 5.0f)
                          .Pen(0x8a6440, 0.08f)
                          .Box(0, 0, 7.0f, 4.8f, 0xe9cf9c, 0.5f)
                          .Pen(Inks::NONE, 0)
                          .Box(0, 0, 6.5f, 4.3f, 0xf2ddb0, 0.35f);
    // The shadow is mostly see-through and 5.4 in size, so it stays inside the inner panel, which
    // is 6.5 wide.
    return panel.With(DinosaurBody(kind).Silhouette(Ink(0x7a5a3a, 0.35f)), {}, DINO_SIZE);
}

/// The dug ground that the stones lie in, seen from the side: grass on top and layers of earth below it, with
/// pebbles and roots in them, 10.4 by 4.4.
Art DigGround() {
    constexpr float W = 10.4f, H = 4.4f;
    Sketch ground(W, H);
    // The lowest layer fills the whole box first, and what the bands below leave uncovered stays
    // in its colour.
    ground.Pen(0x5a3a22, 0.08f).Box(0, 0, W - 0.1f, H - 0.1f, EARTH_LAYERS[4], 0.45f).Pen(Inks::NONE, 0);
    // Each layer a wavy band, the upper ones drawn over the lower.
    for (int layer = 3; layer >= 0; --layer) {
        // y is the band's lower edge: -0.65 for layer 3, then 0.15, 0.95 and 1.75 for layer 0.
        // Every band is filled from there up to the top, so the loop has to run downwards or the
        // lower layers would hide the upper ones. The sign of the wave alternates, so neighbouring
        // edges do not run parallel.
        const float y = -1.45f + 0.8f * float(4 - layer), wave = 0.12f * float(layer % 2 ? 1 : -1);
        ground.Path(Format("M{} {}Q{} {} {} {}T{} {}V{}Q{} {} {} {}Z", -W / 2 + 0.06f, y, -W / 4, y + wave, 0, y,
                           W / 2 - 0.06f, y, H / 2 - 0.3f, 0, H / 2 - 0.06f, -W / 2 + 0.06f, H / 2 - 0.3f),
                    EARTH_LAYERS[layer]);
    }
    for (int i = 0; i < 16; ++i) {
        // Multiplying by 7 and taking the rest by 11 scatters the heights without chance, so the
        // ground looks the same each time: the steps go 0, 7, 3, 10, 6, which gives -1.8, 0.51,
        // -0.81, 1.5 and 0.18.
        const float x = -4.6f + 0.61f * float(i), y = -1.8f + 0.33f * float((i * 7) % 11);
        ground.Pen(0x5a4a40, 0.03f).Oval(x, y, 0.22f + 0.06f * float(i % 3), 0.14f + 0.04f * float(i % 2), 0xa69a8e);
    }
    ground.Pen(Inks::NONE, 0);
    // The roots hang from 1.75, where the grass drawn later begins, down to 0.7.
    for (const float x : {-3.9f, -0.4f, 2.9f})
        ground.Line(Format("M{} 1.75Q{} 1.2 {} .7", x, x + 0.3f, x - 0.15f), 0x5b3a22, 0.07f);
    // The grass along the top.
    ground.Pen(0x4f9a3a, 0.06f)
        .Path(Format("M{} {}H{}V{}Q{} {} 0 {}T{} {}Z", -W / 2 + 0.05f, H / 2 - 0.05f, W / 2 - 0.05f, H / 2 - 0.45f,
                     W / 4, H / 2 - 0.6f, H / 2 - 0.4f, -W / 2 + 0.05f, H / 2 - 0.45f),
              0x79c257);
    return ground;
}

void DigPackage(Pack& pack, const Dig& dig) {
    const Node root = pack.Controller().Touches();
    root.Backdrop(dig.theme);
    const auto game = root.Add<GameDigBrake>();
    game->dinoType = dig.type;

    game->boneFrame = root.Child("BoneFrame").At(BOARD_AT).Picture(Board(dig.kind), 7.2f).Order(1);
    const Node bones = root.Child("Bones").At(BOARD_AT);
    game->boneParent = bones;
    int count = 0;
    // The fossil is brought to its full size before it is cut, so each piece's own position puts
    // it back in its place over the shadow. Order 12 keeps the pieces in front of the board and
    // behind the dinosaur at 14.
    for (const ArtPiece& piece : Fossil(dig.kind).Sized(DINO_SIZE).Cut(2, 2))
        bones.Child(Format("bone_{}", count++)).At(piece.at).Picture(piece.art.Outlined(BONE_EDGE, 0.02f), 0).Order(12);

    const Node alive = root.Child("Dinosaur").At(BOARD_AT);
    game->animatorParent = alive;
    Dinosaur(alive.Child("dino"), dig.kind, DINO_SIZE).Order(14).Acts({{"alive", Act::Celebrate}});

    const Node ui = root.Child("Canvas").CameraCanvas(5).ByHeight();
    const Node area = ui.Child("DigArea").At(0, -318).Size(1080, 440);
    // The ground, the tools and the stones are all children of this area, so moving its rect takes
    // them along together.
    game->endingMovingRects.Add(area.Get<UiRect>());
    const Node back = area.Child("StoneBack").Picture(DigGround(), 1040);
    // The dig's tools and grass beside the ground, which fade with it at the end.
    struct Tool {
        Art art;
        float size;
        Vec2 at;
        float degrees;
    };
    // The ground is 1040 wide and so 440 high: tools at about 640 to either side stand clear of
    // its edge at 520, and the grass and rocks at 235 to 245 stand on its top edge at 220.
    const Tool tools[] = {
        {Spade(), 300, {-655, 120}, 8},         {Art("bucket"), 150, {-650, -100}, 0},
        {Art("pick"), 170, {640, 80}, -20},     {Art("magnifying-glass-tilted-left"), 130, {640, -100}, 0},
        {Scenery::Grass(), 90, {-430, 235}, 0}, {Scenery::Grass(), 80, {60, 240}, 0},
        {Scenery::Grass(), 90, {470, 235}, 0},  {Scenery::Rock(0xa59c92), 110, {-250, 245}, 0},
        {Scenery::Rock(), 90, {300, 240}, 0},
    };
    for (const Tool& tool : tools)
        back.Child("tool").Picture(tool.art.Rotated(tool.degrees), tool.size).At(tool.at);
    // The ground and its tools take no touches, so that taps reach the stones. The stones are
    // children of the area and not of the ground, which keeps them apart from its fading.
    game->stoneBack = back.Untouchable();
    for (const Vec2 at : Grid(3, 2, {330, 215})) {
        const Node stone = area.Child("stone").At(at).Picture(Art("rock"), STONE_SIZE).Trigger().Touchable();
        game->stones.Add(stone.Get<TouchReciever>());
    }

    const Node hammerParent = root.Child("HammerParent").At(3.4f, 0.2f);
    game->hammerParent = hammerParent;
    // The picture is set up and to the left of "Hammer", so turning that node swings the hammer
    // about a point at its lower right.
    hammerParent.Child("Hammer").At(1.8f, 0.5f).Child("picture").At(-0.7f, 0.7f).Picture(Art("hammer"), 2).Order(30);

    game->stoneBreakEffect = pack.Template("fx_break").Puff(Ink(DIRT), 1.4f);
    game->emptyDustEffect = pack.Template("fx_dust").Puff(Inks::WHITE, 1.2f);
    game->hitDustEffect = pack.Template("fx_hit").Puff(Ink(0xd9c4a0), 0.6f);
    game->clearEffect = pack.Template("fx_clear").Firework(1.5f);
    game->correctEffect = pack.Template("fx_bone").Sparkles(1.2f);

    // The stones' lines and the dinosaur's name are played at 0.7 of their level: the music goes under them, so that
    // they stand about 12 dB above it as the lines of other games do.
    const Sound music = Sound(Tune::Jungle).Louder(-2);
    game->bgm = pack.Clip("bgm_dig", music);
    game->soundStoneTouch = pack.Clips(
        {{"knock", Effect::Knock}, {"crack", Effect::Crack}, {"knock_high", Sound(Effect::Knock).Pitched(3)}});
    game->soundFail = pack.Clip("empty", Sound(Effect::Puff).With(Sound("Nothing in there!"), 0.2f));
    game->soundBone = pack.Clip("bone", Sound(Effect::Chime).With(Sound("A bone!"), 0.2f));
    game->soundClear = pack.Clip("clear", Effect::Fanfare);
    root.Child("Hello").Plays(Sound("Tap the stones with the hammer to find the bones!"));

    const auto data = pack.Asset<DinoDigBrakeGameData>("dino_" + dig.topic + "_1");
    data->m_soundData = pack.Sounds({{"bgm_dig", music}}, {{"clear", Effect::Fanfare}});
    // The greeting is stored under the name of the type, the same type that the game was given
    // above.
    data->m_locSoundData = pack.Voices({{NameOf(dig.type), dig.name}});
}

}

RECIPE("dino_digbrakeankylo_1") {
    DigPackage(pack,
               {"digbrakeankylo", DinosaurType::ankylo, DinoKind::Ankylo, Theme::Desert, "It's Ankylosaurus! Hello!"});
}

RECIPE("dino_digbrakegalli_1") {
    DigPackage(pack, {"digbrakegalli", DinosaurType::galli, DinoKind::Galli, Theme::Meadow, "It's Gallimimus! Hello!"});
}

RECIPE("dino_digbraketricera_1") {
    DigPackage(
        pack, {"digbraketricera", DinosaurType::tricera, DinoKind::Tricera, Theme::Jungle, "It's Triceratops! Hello!"});
}

RECIPE("dino_digbrakestego_1") {
    DigPackage(pack,
               {"digbrakestego", DinosaurType::stego, DinoKind::Stego, Theme::Forest, "It's Stegosaurus! Hello!"});
}

RECIPE("dino_digbrakepterano_1") {
    DigPackage(pack,
               {"digbrakepterano", DinosaurType::pterano, DinoKind::Pterano, Theme::Beach, "It's Pteranodon! Hello!"});
}

// The theme only chooses the backdrop, so two dinosaurs can share one, as here with the desert.
RECIPE("dino_digbrakeargentino_1") {
    DigPackage(pack, {"digbrakeargentino", DinosaurType::argentino, DinoKind::Argentino, Theme::Desert,
                      "It's Argentinosaurus! Hello!"});
}

}
