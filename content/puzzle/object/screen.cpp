#include "content/kit/art/markup.h"
#include "content/puzzle/object/figures.h"
#include "content/puzzle/shared_tray.h"
#include "games/puzzle/object/object_puzzle_manager.h"

namespace Quorbel::Kit {
namespace {

using namespace ObjectParts;

constexpr float UNIT = 100; ///< Canvas units to one of a figure.
constexpr Vec2 BOARD_AT{0, -90};
constexpr float TITLE_Y = 430;
/// How far from the middle a part waits beside the board; a wide one waits nearer, so that all of it shows.
constexpr float HOME_X = 725, SHOWN_X = 960, HOME_MARGIN = 30;

Art Whole(const PartedFigure& figure) {
    Art whole = Art::Blank(9, 7);
    for (const auto& part : figure.parts)
        whole = whole.With(part.art);
    return whole.Scaled(UNIT);
}

/// The part framed by itself, and where its middle lies on the canvas.
ArtPiece Lifted(const Art& inWhole) {
    const Art tight = inWhole.Scaled(UNIT).Tight();
    const Vec2 middle = (tight.Source().low + tight.Source().high) / 2, size = tight.Source().Extent();
    // A thin part still gets a rectangle that a finger can hit.
    return {tight.Cropped(middle, Math::Max(size.x, 200.0f), Math::Max(size.y, 200.0f)), BOARD_AT + middle};
}

Node GameCanvas(Pack& pack, const PartedFigure& figure) {
    const Node ui = pack.Template("Game").CameraCanvas();
    ui.Backdrop(figure.theme);
    const Node board = ui.Child("board").Panel(970, 800).At(BOARD_AT);
    Art shadow = Art::Blank(9, 7);
    for (const auto& part : figure.parts)
        shadow = shadow.With(part.art.Silhouette(0xc9b596).Outlined(Inks::CREAM, 0.004f));
    board.Child("Shadow").Picture(shadow.Scaled(UNIT));
    ui.Child("logo").Size(520, 170).At(0, TITLE_Y).Wash(Inks::WHITE).Get<Image>()->preserveAspect = true;

    const Node targets = ui.Child("targets"), objects = ui.Child("objects");
    for (const auto& part : figure.parts) {
        const auto [art, at] = Lifted(part.art);
        const Node target = targets.Child("Outline").Picture(art).At(at).Tint(Inks::WHITE.Faded(0));
        target.Trigger().Layer(Layers::IGNORE_RAYCAST).With<TargetPuzzle>();

        // The game shows the part's own image, its white rim, once it can be picked up.
        // Turned a little, a part needs a tenth of its height more room sideways.
        const Vec2 frame = art.Source().frame;
        const float away = Math::Min(HOME_X, SHOWN_X - HOME_MARGIN - frame.x / 2 - frame.y / 10);
        const Vec2 home{part.home < 3 ? -away : away, 315 - 315 * float(part.home % 3)};
        const Node piece = objects.Child("Part").Picture(art.Outlined(Inks::WHITE, 14 / art.Source().Longer()));
        piece.At(home).Turned(part.home % 2 ? 6 : -6).Trigger().Add<ObjectPuzzle>()->targetObj = target;
        piece.Child("Picture").Picture(art);
        if (&part == &figure.parts.Last())
            DragGuide(ui, home, at, 2.2f);
    }
    return ui.Untouchable();
}

Node EndingCanvas(Pack& pack, const PartedFigure& figure) {
    const Node ui = pack.Template("Ending").CameraCanvas(2);
    const auto lively = [](const Node& node) { node.Trigger().TouchOnly().Add<PuzzleObjEndingMotion>()->anim = node; };
    lively(ui.Child("Figure")
               .Picture(Whole(figure))
               .At(BOARD_AT)
               .StartState("idle", Breathe().Loop())
               .Reaction("anim", Hop(0.7f, 90) + Wobble(1.2f, 6)));
    for (const auto& [who, x] : {std::pair{Who::Girl, -700}, {Who::Boy, 700}})
        lively(ui.Child("Friend")
                   .Character(who, 430)
                   .At(float(x), -220)
                   .Reacts({{"idle", Act::Idle}, {"anim", Act::Cheer}}));
    ui.Child("Confetti").At(0, 200).Confetti(2);
    return ui.Untouchable();
}

Art Title(const std::string& text) {
    return Art::Box(520, 150, Inks::PURPLE, 75)
        .With(Art("puzzle-piece").Recolored(Inks::YELLOW), {-170, 0}, 105)
        .With(Art::Text(text, Inks::WHITE).Scaled(95), {55, 0});
}

RECIPE("lb_puzzle_obj") {
    const Node root = pack.Controller().With<TollivexPuzzleFramework>();
    const auto game = root.Add<ObjectPuzzleManager>();
    // Each figure's sound and name are played at 0.7 of their level: the music goes down with them.
    game->bgm_animal = pack.Clip("bgm_animal", Sound(Tune::Jungle).Louder(-MUSIC_UNDER_SOFT_LINES));
    game->bgm_vehicle = pack.Clip("bgm_vehicle", Sound(Tune::March).Louder(-MUSIC_UNDER_SOFT_LINES));
    game->moverClip = pack.Clip("mover", Effect::Click);
    game->board_En = pack.UiSprite(Title("Puzzle"), 0, "board_En");
    game->board_Ko = pack.UiSprite(Title("퍼즐"), 0, "board_Ko");
    game->particleObj = pack.Template("Hearts").Hearts(2);
    game->particleObjChange = pack.Template("Sparkles").Sparkles(2);

    const Node title = root.Child("Title").CameraCanvas(1).Hidden();
    title.Child("Voice").Plays("Look, it comes apart! Can you put it back together?");
    const HintControl hint = HintLamp(title, {385, TITLE_Y}, game, "DoHint");
    game->titleObj = title;
    game->HintBtn = hint.toggle;
    game->glowObj = hint.glow;

    const auto data = pack.Asset<ObjPuzzleData>("puzzle_obj_0");
    SoundList effects = {{"puzzle", Effect::Pick}, {"right", Effect::Chime}, {"wrong", Effect::Boing}};
    List<PartedFigure> figures = PartedAnimals();
    figures.AddAll(PartedVehicles());
    for (const PartedFigure& figure : figures) {
        data->m_GameCanvasPrefab.Add(GameCanvas(pack, figure));
        data->m_EndingGameCanvasPrefab.Add(EndingCanvas(pack, figure));
        effects.push_back({figure.soundName, figure.sound});
    }
    data->m_soundData = pack.Sounds({}, effects);
}

}
}
