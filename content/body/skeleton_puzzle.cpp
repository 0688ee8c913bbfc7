#include "content/kit/kit.h"
#include "games/body/shared/animation_event_controller.h"
#include "games/body/shared/my_body_adapters.h"
#include "games/body/skeleton_puzzle/mb_skeleton_puzzle.h"

#include <functional>

namespace Quorbel::Kit {
namespace {

using namespace MyBody;
using Dev::MybodySkeletonPuzzleGameFramework;

// White bones with a dark rim, on the dark glass of a doctor's light board, so that each stands out clearly.
constexpr Ink BONE = 0xfffdf7, BONE_EDGE = 0x27305c, FACE = 0x27305c, CHEEK = 0xffb3c6;
constexpr float EDGE = 0.075f;
constexpr Ink BOARD = 0x26407a, BOARD_FRAME = 0xe8eef7, BODY = {0x6f9be6, 0.55f}, GHOST = {0xd6e6ff, 0.42f};
constexpr Ink TRAY = 0xffc764, TRAY_EDGE = 0xd9913a;

/// The body stands left of the middle and the bone list right of it, both within x = ±4.4.
constexpr float BODY_X = -1.9f, LIST_X = 3.05f;
/// A dragged bone is half as large again as in the list, and so is its place.
constexpr float LIST_SHARE = 1 / MBSkeletonPuzzle::PICKED_GROWTH;
constexpr float SLOT_GAP = 2.1f;
constexpr float TRAY_WIDTH = 2.7f, TRAY_HEIGHT = 9.6f;
/// The list holder's home lies on the lowest of its limits, which come in units of a 3.8th of a slot.
constexpr float FRAME_SCALE = SLOT_GAP / MB_ScrollView::SLOT_SPAN;

/// Draws the parts twice, first a little wider in the edge's ink, so that they share one outline.
using Parts = std::function<void(Sketch&, Ink, float)>;
Sketch Bones(float width, float height, const Parts& parts) {
    Sketch sketch(width, height);
    parts(sketch, BONE_EDGE, 2 * EDGE);
    parts(sketch, BONE, 0);
    return sketch;
}

/// A rounded bone between two points, with two bumps at each end.
void Bone(Sketch& sketch, Vec2 from, Vec2 to, float thick, Ink ink, float wider) {
    sketch.Line(std::vector<Vec2>{from, to}, ink, thick + wider);
    const Vec2 along = (to - from).Normalized(), across = {-along.y, along.x};
    for (const auto& [end, out] : {std::pair{from, -along}, std::pair{to, along}}) {
        for (const float side : {-1.f, 1.f}) {
            const Vec2 knob = end + across * (side * thick * 0.45f) + out * 0.04f;
            sketch.Dot(knob.x, knob.y, thick * 1.05f + wider, ink);
        }
    }
}

Art SkullArt() {
    Sketch skull = Bones(2.1f, 2.1f, [](Sketch& sketch, Ink ink, float wider) {
        sketch.Box(0, -0.5f, 1.16f + wider, 0.7f + wider, ink, 0.3f).Oval(0, 0.2f, 1.86f + wider, 1.58f + wider, ink);
    });
    for (const float side : {-1.f, 1.f}) {
        skull.Oval(side * 0.4f, 0.2f, 0.5f, 0.58f, FACE)
            .Dot(side * 0.4f - 0.08f, 0.32f, 0.18f, Inks::WHITE)
            .Dot(side * 0.4f + 0.08f, 0.08f, 0.08f, Inks::WHITE)
            .Dot(side * 0.68f, -0.2f, 0.28f, CHEEK);
    }
    return skull.Polygon({{-0.09f, -0.1f}, {0.09f, -0.1f}, {0, -0.25f}}, FACE, 0.03f)
        .Line("M-0.36 -0.46Q0 -0.74 0.36 -0.46", FACE, 0.08f)
        .Done();
}

Art RibsArt() {
    return Bones(2.6f, 2.6f, [](Sketch& sketch, Ink ink, float wider) {
        for (const float side : {-1.f, 1.f}) {
            Bone(sketch, {side * 0.2f, 1.02f}, {side * 1.02f, 0.9f}, 0.18f, ink, wider);
            for (int rib = 0; rib < 3; ++rib) {
                const float y = 0.6f - 0.45f * rib, reach = 0.98f - 0.1f * rib;
                sketch.Line(Format("M{0} {1}C{2} {3} {4} {5} {6} {7}", side * 0.1f, y, side * 0.75f, y + 0.18f,
                                   side * (reach + 0.12f), y - 0.05f, side * reach, y - 0.42f),
                            ink, 0.2f + wider);
            }
        }
        for (int bone = 0; bone < 6; ++bone)
            sketch.Box(0, 1.0f - 0.4f * bone, 0.42f + wider, 0.34f + wider, ink, 0.12f);
    });
}

Art PelvisArt() {
    Sketch pelvis = Bones(2.3f, 1.4f, [](Sketch& sketch, Ink ink, float wider) {
        for (const float side : {-1.f, 1.f})
            sketch.Oval(side * 0.5f, 0, 1.12f + wider, 0.92f + wider, ink);
        sketch.Box(0, 0.32f, 0.42f + wider, 0.5f + wider, ink, 0.12f);
    });
    for (const float side : {-1.f, 1.f})
        pelvis.Dot(side * 0.5f, -0.04f, 0.34f, 0xd9e2f2);
    return pelvis.Done();
}

/// The arm on the left of the screen, its thumb towards the body.
Art ArmArt() {
    // The frame leaves room round the thumb and the knobs for their rims.
    return Bones(1.1f, 2.8f, [](Sketch& sketch, Ink ink, float wider) {
        Bone(sketch, {0, 1.08f}, {0, -0.5f}, 0.26f, ink, wider);
        sketch.Oval(0, -0.86f, 0.52f + wider, 0.44f + wider, ink);
        for (const float finger : {-0.15f, 0.f, 0.15f})
            sketch.Line(std::vector<Vec2>{{finger, -0.95f}, {finger * 1.4f, -1.26f}}, ink, 0.12f + wider);
        sketch.Line(std::vector<Vec2>{{0.2f, -0.78f}, {0.37f, -0.94f}}, ink, 0.12f + wider);
    });
}

/// The leg on the left of the screen, its toes outwards.
Art LegArt() {
    return Bones(1.1f, 3.3f, [](Sketch& sketch, Ink ink, float wider) {
        Bone(sketch, {0, 1.28f}, {0, -0.98f}, 0.32f, ink, wider);
        sketch.Oval(-0.16f, -1.3f, 0.7f + wider, 0.36f + wider, ink);
    });
}

/// One bone of the puzzle: its place in the body and the picture of it there.
struct Piece {
    std::string name; ///< Bones of one name fit either of its places.
    std::string holder;
    Art art;
    float size;     ///< At its place.
    Vec2 at;        ///< From the body's middle.
    Vec2 catchArea; ///< The place's collider; no two overlap.
    float listTurn; ///< Long bones lie aslant in the list.
};

List<Piece> Pieces() {
    const Vec2 arm = {0.8f, 2.1f}, leg = {0.8f, 2.3f};
    return {
        {"skull", "gm05_skull", SkullArt(), 2.2f, {0, 3.3f}, {1.7f, 1.6f}, 0},
        {"ribs", "gm05_ribs", RibsArt(), 2.6f, {0, 0.95f}, {1.7f, 1.8f}, 0},
        {"arm", "gm05_arm_l", ArmArt(), 2.8f, {-1.8f, 0.55f}, arm, 65},
        {"pelvis", "gm05_pelvis", PelvisArt(), 2.3f, {0, -0.95f}, {1.7f, 0.8f}, 0},
        {"arm", "gm05_arm_r", ArmArt().FlippedX(), 2.8f, {1.8f, 0.55f}, arm, -65},
        {"leg", "gm05_leg_l", LegArt(), 3.3f, {-0.62f, -3.2f}, leg, 65},
        {"leg", "gm05_leg_r", LegArt().FlippedX(), 3.3f, {0.62f, -3.2f}, leg, -65},
    };
}

/// A soft figure behind the places, so that the child sees a body to fill.
Art BodyArt() {
    Sketch body(6, 10);
    body.Dot(0, 3.3f, 2.7f, BODY)
        .Box(0, 0.4f, 2.9f, 3.9f, BODY, 0.9f)
        .Box(-1.8f, 0.5f, 1.15f, 3.2f, BODY, 0.55f)
        .Box(1.8f, 0.5f, 1.15f, 3.2f, BODY, 0.55f)
        .Box(-0.62f, -3.05f, 1.15f, 3.7f, BODY, 0.55f)
        .Box(0.62f, -3.05f, 1.15f, 3.7f, BODY, 0.55f);
    return body.Done();
}

/// The whole skeleton, for the dance at the end.
Art SkeletonArt(const List<Piece>& pieces) {
    Art whole = Art::Blank(6, 10);
    for (const Piece& piece : pieces)
        whole = whole.With(piece.art, piece.at, piece.size);
    return whole;
}

/// The doctor's light board on the wall, whose glowing blue glass the body is drawn on.
Art LightBoard() {
    return Sketch(5.9f, 9.9f)
        .Pen(Ink(BOARD_FRAME).Darker(0.3f), 0.06f)
        .Box(0, 0, 5.8f, 9.8f, BOARD_FRAME, 0.45f)
        .Pen(Inks::NONE, 0)
        .Path("M-2.62 4.58V-4.58H2.62V4.58Z", Ink(BOARD).Lighter(0.12f), Ink(BOARD).Darker(0.1f))
        .Dot(-2.35f, 4.36f, 0.16f, 0x9aa6b8)
        .Dot(2.35f, 4.36f, 0.16f, 0x9aa6b8)
        .Dot(2.4f, -4.44f, 0.18f, 0x8fe388);
}

void AddPlaces(const Node& stage, MBSkeletonPuzzle& game, const List<Piece>& pieces) {
    // The board goes with the body when the finished skeleton steps out to dance.
    const Node body = stage.Child("gm05_body").At(BODY_X, 0);
    body.Child("light_board").At(0, -0.02f).Picture(LightBoard(), 0).Order(0);
    body.Child("figure").Picture(BodyArt(), 0).Order(1);
    game.puzzleTarget = body;
    for (const Piece& piece : pieces) {
        const Node holder = body.Child(piece.holder).At(piece.at);
        holder.Child(piece.name).Picture(piece.art, piece.size).Order(4).Tag("Target").Trigger(piece.catchArea);
        holder.Child("ghost").Picture(piece.art.Silhouette(GHOST), piece.size).Order(3);
        holder.Child("sparkle").Sparkles(1.2f).Hidden();
        holder.StartState(piece.holder + "_idle", Hold(0.1f))
            .State(piece.holder + "_on", Squash(0.45f, 0.25f).Then(Pulse(0.35f, 1.08f)) + Show("sparkle"));
        game.lstPuzzleTarget.Add(holder);
    }
}

void AddList(const Node& stage, MBSkeletonPuzzle& game, const List<Piece>& pieces) {
    const Node tray = stage.Child("gm05_bones_in").At(LIST_X, 0);
    tray.StartState("gm05_bones_in", SlideIn(0.8f, {5, 0}));
    tray.Child("gm05_boneBg")
        .Picture(Sketch(TRAY_WIDTH, TRAY_HEIGHT)
                     .Pen(TRAY_EDGE, 0.1f)
                     .Box(0, 0, TRAY_WIDTH - 0.1f, TRAY_HEIGHT - 0.1f, TRAY, 0.5f)
                     .Pen(Inks::NONE, 0)
                     .Box(0, 0, TRAY_WIDTH - 0.5f, TRAY_HEIGHT - 0.5f, Ink(TRAY).Lighter(0.25f), 0.35f),
                 TRAY_HEIGHT)
        .Order(5);
    tray.Child("touch_area").Tag("RotationObj").Trigger({TRAY_WIDTH, TRAY_HEIGHT}).TouchOnly();

    const Node frame = tray.Child("frame").At(0, -MB_ScrollView::LOWEST * FRAME_SCALE).Scaled(FRAME_SCALE);
    const Node group = frame.Child("slotGroup").At(0, MB_ScrollView::LOWEST).Scaled(1 / FRAME_SCALE);
    // Where laying the list out puts each slot, so that the first placement moves nothing else.
    const float top = SLOT_GAP * float(pieces.Count() / 2) - 1.8f * SLOT_GAP;
    for (int slot = 0; slot < pieces.Count(); ++slot) {
        const Piece& piece = pieces[slot];
        const float size = piece.size * LIST_SHARE;
        const Vec2 area = piece.listTurn == 0 ? Vec2{1.7f, 1.6f} : Vec2{1.1f, size + 0.2f};
        group.Child(Format("slot_{}", slot))
            .At(0, top - SLOT_GAP * float(slot))
            .Child(piece.name)
            .Picture(piece.art, size)
            .Turned(piece.listTurn)
            .Order(6)
            .Tag("sticky")
            .Layer("Point")
            .Trigger(area);
    }
    const auto scroll = tray.Add<MB_ScrollView>();
    scroll->gap = {0, SLOT_GAP};
    scroll->slotGroup = group;
    game.scroll = scroll;
}

Node AddResult(Pack& pack, const Node& stage, const List<Piece>& pieces) {
    const Node effect = pack.Template("gm05_result_fx");
    effect.Child("ring")
        .Picture(Art::Ring(Inks::GOLD, 0.1f), 6)
        .Order(9)
        .StartState("burst", Scale(0.8f, 0.3f, 1.4f) + Fade(0.8f, 1, 0));
    effect.StartState("burst", Hold(0.8f));
    effect.Child("stars").Sparkles(2.2f);

    const Node result = stage.Child("gm05_result").At(BODY_X, 0);
    result.Picture(SkeletonArt(pieces), 0).Order(8);
    result.With<AnimationEventController>([&](AnimationEventController& events) {
        events.mybodyType = AnimationEventController::MyBodyType::SKELETONPUZZLE;
        events.effectObj = effect;
    });
    // It sways while it speaks, at a fifth of the way, and dances to a jingle after.
    const Motion dance = (Hop(0.55f, 0.35f) + Sway(0.55f, 8)).Repeat(3);
    result.StartState("gm05_result", Slide(0.7f, {}, {-BODY_X, 0})
                                         .Then(Sway(1.4f, 6).Repeat(3))
                                         .Then(dance)
                                         .Then(Hold(0.35f))
                                         .Event(0.7f, "ActiveEffect")
                                         .Event(4.9f, "PlayAudio", 9));
    return result;
}

/// A hand that shows twice how the first bone goes to its place, carrying a picture of it.
void AddHint(const Node& stage, const Piece& first) {
    const Vec2 from = {LIST_X, SLOT_GAP * 3 - 1.8f * SLOT_GAP};
    const Vec2 to = Vec2{BODY_X, 0} + first.at - from;
    const Motion sweep = (FadeIn(0.25f) + Slide(1.3f, {}, to)).Then(FadeOut(0.3f));
    const Node hint = stage.Child("hint").At(from).Picture(PointingHand(), 1.6f).Order(30);
    hint.Child("carried").Picture(first.art.Faded(0.8f), first.size * LIST_SHARE).Order(29);
    hint.StartState("hint", Fade(1.0f, 0, 0).Then(sweep).Then(Fade(0.3f, 0, 0)).Then(sweep).Then(Hide()));
}

}

RECIPE("lb_skeletonpuzzle") {
    const Node root = pack.Controller();
    const auto adapter = root.Add<MybodySkeletonPuzzleGameFramework>();
    adapter->_gamePlayingPrefabParentObj = root.Child("GamePlaying");
    adapter->BGMName = "bgm";

    // The piece under the finger takes a scale of a hundred, so the scene's top is a hundredth.
    const Node top = pack.Template("SkeletonPuzzle").Scaled(0.01f);
    const auto game = top.Add<MBSkeletonPuzzle>();
    const Node stage = top.Child("Stage").Scaled(100);
    stage.Backdrop(Theme::Clinic);

    const List<Piece> pieces = Pieces();
    AddPlaces(stage, *game, pieces);
    AddList(stage, *game, pieces);
    game->resultObj = AddResult(pack, stage, pieces);
    AddHint(stage, pieces[0]);
    stage.Child("hello").Plays(Say("Let's build a skeleton! Drag each bone to its place.", Voice::Narrator));
    game->pickObj = top.Child("pickObj")
                        .Scaled(100)
                        .Picture(pieces[0].art, pieces[0].size * LIST_SHARE)
                        .Order(40)
                        .Layer(Layers::IGNORE_RAYCAST)
                        .CircleTrigger(0.18f)
                        .With<Kapo::Mybody::CollisionDetect>();

    const std::string line = "Hooray! You built a skeleton! Bones help you stand and dance!";
    const auto data = pack.Asset<MyBodyGameDataContainer>("mybody_skeletonpuzzle_1");
    data->m_gameObject = top;
    // The closing line by language comes first; this game has no voices of its own, and no Korean, Chinese or
    // Japanese voice is made here, so those hear the English.
    // The puzzle's tune fills the pauses of the closing line, the quietest voice: a little softer, the lines stand
    // about 12 dB above it.
    data->m_soundData = pack.Sounds(
        {{"bgm", Sound(Tune::Puzzle).Louder(-1)}},
        {{"line_en", line},
         {"line_ko", line},
         {"line_zh", line},
         {"line_ja", line},
         {"line_es", Say("¡Hurra! ¡Armaste un esqueleto! ¡Los huesos te ayudan a pararte y bailar!", Voice::Spanish)},
         {"pick", Effect::Pick},
         {"place", Sound(Effect::Snap).With(Effect::Chime, 0.05f)},
         {"back", Effect::Whoosh},
         {"done", Effect::Fanfare},
         {"dance", Melody(Instrument::Xylophone, "C5 E5 G5 E5 C5 G4 C5 -", 0.15f)}});
}

}
