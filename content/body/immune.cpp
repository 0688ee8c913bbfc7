/*
 * Builds the scene and data for a game in which a white blood cell bumps germs away inside a blood
 * vessel. The recipe at the end creates the root and fills it through the helpers: the vessel at
 * the back, then the germs, then the effects. The hero takes another path: it is made as a
 * template and reaches the game through the data asset, along with the sounds and voices. Drawing
 * orders run from 1 for the walls to 9 for the pointing hand, so a new part needs a place in that
 * range.
 */
#include "content/kit/kit.h"
#include "games/body/immune/game_immune.h"

namespace Quorbel::Kit {
namespace {

using namespace Dev;
using Names = ImmuneSoundNames;

constexpr int GERMS = 12;
constexpr Ink CELL = 0xfff3f6, CELL_EDGE = 0xf2a7bd;
/// A warm inside-the-body red, soft enough to be no wound.
constexpr Ink BLOOD = 0xf7a1a8, VESSEL = 0xe9808f, RED_CELL = 0xef7580;

Art CellArt() {
    // The canvas is wider than it is tall because the headband's tails reach about x = 1, past the
    // cell's edge at 0.92. The pen drops to zero width after the body so that the spots get no
    // outline.
    return Sketch(2.2f, 2)
        .Pen(CELL_EDGE, 0.08f)
        .Path(
            "M0 0.95C0.55 0.95 0.95 0.6 0.92 0.05C0.9 -0.5 0.5 -0.92 0 -0.92C-0.55 -0.92 -0.95 -0.5 -0.92 0C-0.9 0.55 "
            "-0.5 0.95 0 0.95Z",
            CELL)
        .Pen(CELL_EDGE, 0)
        .Dot(-0.45f, -0.45f, 0.28f, 0xffdbe4)
        .Dot(0.5f, -0.35f, 0.2f, 0xffdbe4)
        .Dot(0.45f, 0.55f, 0.22f, 0xffdbe4)
        // A hero's headband, its knot and tails on one side.
        .Line("M-0.8 0.5Q0 0.78 0.8 0.5", Inks::RED, 0.2f)
        .Line("M0.78 0.52Q1 0.55 0.98 0.25", Inks::RED, 0.12f)
        .Line("M0.8 0.5Q1.05 0.7 0.98 0.85", Inks::RED, 0.12f);
}

/// A red blood cell, round with a hollow in its middle.
Art RedCell() {
    return Sketch(1, 1)
        .Pen(Ink(RED_CELL).Darker(0.2f), 0.05f)
        .Dot(0, 0, 0.92f, RED_CELL)
        .Pen(Inks::NONE, 0)
        .Dot(0, 0, 0.46f, Ink(RED_CELL).Darker(0.12f))
        .Dot(-0.22f, 0.22f, 0.14f, Ink(RED_CELL).Lighter(0.35f))
        .Done();
}

/// The wall of a blood vessel along the top or the bottom of the screen, wide enough for 21:9.
Art VesselWall() {
    // The wavy edge is written twice, once closed as the fill and once as an open line, so that
    // only the inner side gets a dark rim. Change both curves together.
    return Sketch(26, 1.6f)
        .Path("M-13-.8V.1Q-9.75.55-6.5.1T0 .1T6.5 .1T13 .1V-.8Z", VESSEL)
        .Line("M-13 .1Q-9.75.55-6.5.1T0 .1T6.5 .1T13 .1", Ink(VESSEL).Darker(0.15f), 0.12f)
        .Done();
}

/// Inside a blood vessel: its walls, and red cells drifting slowly by behind the germs, so that the fight is in the
/// body.
void AddVessel(const Node& root) {
    // The drawing has its wavy edge upwards, so the top wall is flipped to turn that edge into the
    // vessel.
    root.Child("wall_top").Picture(VesselWall(), 26).FlipY().At(0, 4.45f).Order(1);
    root.Child("wall_bottom").Picture(VesselWall(), 26).At(0, -4.45f).Order(1);
    const Vec2 cells[] = {{-7.8f, 2.6f}, {-6.2f, -2.8f}, {-4.6f, 3.4f}, {-2.4f, -3.6f}, {1.9f, 3.6f},  {4.4f, -3.3f},
                          {6.3f, 2.2f},  {7.6f, -1.4f},  {9.6f, 3.1f},  {-9.8f, -0.6f}, {10.4f, -3.2f}};
    // Sizes repeat every 3 cells and drift times every 4, so the pair repeats only after 12. The
    // 11 cells therefore all move differently; cell 5 gets size 1.4 and times 6 and 5.
    for (size_t i = 0; i < std::size(cells); ++i)
        root.Child("red_cell")
            .Picture(RedCell(), 0.9f + 0.25f * float(i % 3))
            .At(cells[i])
            .Order(2)
            .Idle(Drift(5 + float(i % 4)) + Bob(3 + float(i % 3)));
}

Node AddHero(Pack& pack) {
    const Node hero = pack.Template("WhiteCell").Tag("Player").CircleTrigger(1).Touchable();
    hero.With<MyBody::Sc_CollisionDetect>();
    hero.Child("gm09_wbc")
        .Puppet(CellArt(), 2.3f, 0.5f, {0, 0.05f})
        .Order(6)
        .StartState("gm09_wbc_idle", Breathe(1.6f, 0.05f).Loop())
        .State("gm09_wbc_end", Acting(Act::Cheer, 1.2f) + Hop(0.6f, 0.6f).Repeat(2));
    // Same drawing, size, offset and order as the resting look, so that changing from one to the
    // other does not make the cell jump.
    const Node punch = hero.Child("gm09_wbc_punch");
    punch.Child("body").Puppet(CellArt(), 2.3f, 0.5f, {0, 0.05f}).Order(6).Reacts({{"punch", Act::Hit}});
    punch.Child("glove")
        .Picture("boxing-glove", 1.2f)
        .At(1.1f, 0.1f)
        .Turned(-90)
        .Order(7)
        .Idle(Keys(Property::X, {{0, 0}, {0.12f, 0.25f}, {0.25f, 0}}));
    return hero;
}

void AddGerms(const Node& root) {
    // The places are bare position markers on an ellipse, and their number comes from the game
    // class. GERMS is a separate count, so changing one does not change the other.
    const Node places = root.Child("EnemyPosGroup");
    for (const Vec2 place : Around(GameImmune::nFirstEnemyCount, {0, -0.2f}, {3.4f, 2.7f}, 90))
        places.Child("place").At(place);

    const Node germs = root.Child("EnemyGroup");
    const Ink inks[] = {Inks::GREEN, Inks::PURPLE, Inks::MINT, Inks::ORANGE};
    for (int i = 0; i < GERMS; ++i) {
        // The name also begins the germ's exit state, as in "germ_0_grn_out", so renaming the node
        // renames the state.
        const std::string name = Format("germ_{}", i);
        const Node germ = germs.Child(name).Tag("Target");
        // The exit lasts 0.8 seconds: the shake and shrink take 0.25 + 0.35 = 0.6, the same as the
        // spin beside them, and a hold adds 0.2.
        germ.Child("look")
            .Puppet(Art("microbe").Repainted(inks[i % 4]), 1.7f, 0.45f)
            .Order(4)
            .StartState("wiggle", Wobble(1.2f, 8).Loop())
            .State(name + "_grn_out", (Shake(0.25f, 0.2f).Then(Shrink(0.35f)) + Spin(0.6f, 1)).Then(Hold(0.2f)));
        // The trigger is on the germ and not on its look, so wiggling and shrinking the picture
        // leave the touch area as it is.
        germ.Trigger({1.3f, 1.1f});
    }
}

}

RECIPE("lb_immune") {
    const Node root = pack.Controller().Touches();
    root.Add<GameImmune>();
    root.Backdrop(RayBackdrop(BLOOD));
    AddVessel(root);
    // An empty marker; the hero itself is handed over below as m_player.
    root.Child("Player").At(0, -0.3f);
    AddGerms(root);

    root.Child("DeadEffect")
        .Picture(Art::Star(Inks::YELLOW), 1.4f)
        .Order(8)
        .StartState("pop", Scale(0.4f, 0.4f, 1.3f) + Spin(0.5f, 0.5f) + Fade(0.5f, 1, 0))
        .Child("puff")
        .Puff(Inks::WHITE, 0.8f);
    root.Child("Guide")
        .At(0.3f, -0.9f)
        .Picture(PointingHand(), 1.6f)
        .Order(9)
        .StartState("point", Keys(Property::Y, {{0, 0}, {0.35f, 0.25f}, {0.7f, 0}}).Loop())
        .State("gm03_guide_out", FadeOut(0.4f));

    const auto data = pack.Asset<ImmuneData>("immune_body_default");
    data->m_player = AddHero(pack);
    data->m_soundData =
        pack.Sounds({{Names::BGM, Tune::March}}, {{Names::SFX_APPEAR, Effect::Magic},
                                                  {Names::SFX_TOUCH, Effect::PowerUp},
                                                  {Names::SFX_DIE, Sound(Effect::Bump).Then(Effect::Pop)},
                                                  {Names::SFX_LAST, Effect::Fanfare},
                                                  {Names::SFX_VICTORY, Effect::Cheer},
                                                  {Names::SFX_PUNCH, Effect::Bump}});
    // English lines come first, then the Spanish ones under the same three keys. A new line needs
    // an entry in both lists.
    data->m_locSoundData =
        pack.Voices({{Names::LOC_OPENING, "Germs! Drag the white blood cell and bump them all away!"},
                     {Names::LOC_BEAT, "Bump the germs!"},
                     {Names::LOC_FANTASTIC, "Fantastic!"}},
                    {{Names::LOC_OPENING, "¡Gérmenes! ¡Arrastra el glóbulo blanco y échalos a todos!"},
                     {Names::LOC_BEAT, "¡Echa a los gérmenes!"},
                     {Names::LOC_FANTASTIC, "¡Fantástico!"}});
}

}
