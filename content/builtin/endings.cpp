// The screens that close every game: two for a success, and a kind one for a failure.

#include "content/kit/kit.h"
#include "framework/game/ending_screen.h"
#include "host/launch/kapo_game_scene_manager.h"

namespace Quorbel::Kit {
namespace {

constexpr int ABOVE_THE_GAME = 1000;
constexpr float FEET = -170;
/// The game turns the mixer up by this much for the failure's sound.
constexpr float FAILURE_GAIN_DB = 15;

/// Plays once, whenever the screen is shown.
Node Entering(Node node, float delay, const Motion& motion = Pop(0.45f)) {
    return node.StartState("enter", motion.Delay(delay));
}

/// A veil over the game, and a stage that pops up on it. Returns the stage.
Node Stage(Node screen) {
    // The veil is made first and so lies behind the stage. It starts to fade in at once, and the
    // stage pops up 0.05 later.
    screen.OverlayCanvas(ABOVE_THE_GAME);
    Entering(screen.Child("Veil").Stretch().Wash({0x4a78f0, 0.72f}), 0, FadeIn(0.35f));
    return Entering(screen.Child("Stage").Size(1200, 900), 0.05f, Pop(0.5f));
}

Art Sunburst(Ink ink) {
    // Twelve rays, 30 degrees apart, close the circle. Each is 0.3 wide at a length of 0.98, about
    // 17 degrees, which leaves some 13 degrees open between neighbours.
    Sketch burst(2, 2);
    for (int ray = 0; ray < 12; ++ray)
        burst.Put(Art::Polygon({{0, 0}, {-0.15f, 0.98f}, {0.15f, 0.98f}}, ink, Finish::Flat), 0, 0, 0,
                  30.0f * float(ray));
    return burst.Done()
        .Inside(Art::Glow(Inks::WHITE).Sized(2))
        .Inside(Art::Circle(Inks::WHITE).Sized(2))
        .With(Art::Glow(ink), {}, 1.2f);
}

Art CloudBank() {
    Art cloud = Scenery::Cloud();
    return Art::Blank(1100, 260)
        .With(cloud, {-350, 0}, 400)
        .With(cloud.FlippedX(), {350, 0}, 400)
        .With(cloud.Stretched(620, 240), {0, 5});
}

// Puts the middle of the figure half its height above FEET, so that figures of different sizes
// stand on one line: at a height of 330 the middle is at -5, at 410 it is at 35.
void Actor(Node stage, const std::string& name, const Figure& figure, float x, float height, const Motion& act) {
    stage.Child(name).Character(figure, height).At(x, FEET + height / 2).StartState("act", act);
}

/// Drawn as images, since particles belong to a camera and would lie under the veil.
void Shower(Node screen, const std::vector<Art>& pictures, int count, float size, float seconds, bool rising) {
    // `pictures` must not be empty, as its size divides the index below. Each piece starts at
    // `from` and slides by twice that the other way: falling goes from 760 to -760, rising from
    // -880 to 880.
    Node shower = screen.Child("Shower").Size(0, 0);
    float from = rising ? -880 : 760;
    for (int i = 0; i < count; ++i) {
        // The pieces share a width of 2300 evenly. The remainders scatter them, yet give the same
        // shower on each run: paces lie between 0.8 and 1.2 of `seconds`, and the delays below
        // between 0 and 2.04.
        float x = -1150 + 2300 * (float(i) + 0.5f) / float(count), pace = seconds * (0.8f + 0.1f * float(i * 3 % 5));
        Motion travel = Slide(pace, {}, {0, -2 * from}).Eased(Ease::Linear).Loop().Delay(0.17f * float(i * 7 % 13));
        Motion flutter = rising ? Sway(pace / 2, 8) : Spin(pace / 2, i % 2 ? 1 : -1) + Drift(pace / 2, 45);
        shower.Child("Piece")
            .Picture(pictures[i % pictures.size()], size)
            .At(x, from)
            .StartState("travel", travel + flutter.Loop());
    }
}

/// Comes late, so that the game's last taps do not start it again.
void ReplayButton(Node screen) {
    // The veil is switched on again after this call, so that it catches the taps that would reach
    // the game beneath. Stage must have made it by now. The button comes last of all, to lie on
    // top.
    screen.Untouchable();
    screen.Find("Veil").Get<Image>()->raycastTarget = true;
    Node holder = Entering(screen.Child("Replay").Size(220, 220).At(0, -400), 1.2f);
    Node button = holder.Child("ReplayButton").IconButton(Icon::Replay, 220).Idle(Pulse(1.2f, 1.07f));
    // The method is given by name, so renaming it means changing this text too.
    button.OnClick(screen.Add<KapoGameSceneManager>(), "ReplayGame");
}

// Both paths come from EndingScreen, so the sound and the screen are stored under the keys that it
// derives from that same name.
Node Screen(Pack& pack, const std::string& name, const Sound& sound) {
    pack.Put(EndingScreen::SoundPath(name), pack.Clip(name, sound));
    return pack.Keyed(EndingScreen::TemplatePath(name));
}

void Stars(Pack& pack) {
    Node screen = Screen(pack, "Ending_01", Sound(Effect::Fanfare).Then(Say("Great job!")));
    Node stage = Stage(screen);
    // Drawn at 500 and enlarged to 1150. It is made before the clouds and the actors, to lie
    // behind them.
    stage.Child("Rays").Picture(Sunburst(0xffe680), 500).Scaled(2.3f).At(0, 60).Idle(Spin(24));
    stage.Child("Clouds").Picture(CloudBank()).At(0, FEET - 30);
    Actor(stage, "Rabbit", Who::Rabbit, -340, 330, Acting(Act::Dance));
    Actor(stage, "Cat", Who::Cat, 340, 330, Acting(Act::Dance).Delay(0.45f));
    Actor(stage, "Bear", Who::Bear, 0, 410, Acting(Act::Celebrate));
    Art star = Art::Star(Inks::YELLOW).With(Face(Mood::Joyful), {0, -0.05f}, 0.42f).Outlined(Inks::WHITE, 0.03f);
    // From left to right the stars are at x -235, 0 and 235, the middle one larger and 60 higher,
    // the outer ones turned by 14 either way. They enter at 0.45, 0.7 and 0.95.
    for (int i : {-1, 0, 1}) {
        Node place = stage.Child("Star")
                         .Picture(star, i == 0 ? 220 : 175)
                         .At(235.0f * float(i), i == 0 ? 405 : 345)
                         .Turned(-14.0f * float(i));
        Entering(place, 0.7f + 0.25f * float(i)).Idle(Sway(2, 6), float(i + 1) * 0.4f);
    }
    std::vector<Art> papers;
    for (int i = 0; i < 8; ++i)
        papers.push_back(i % 3 ? Art::Box(1, 0.55f, Inks::Rainbow(i), 0.1f, Finish::Flat)
                               : Art::Star(Inks::Rainbow(i), Finish::Flat));
    Shower(screen, papers, 44, 40, 3.6f, false);
    ReplayButton(screen);
}

void Balloons(Pack& pack) {
    Node screen = Screen(pack, "Ending_02", Sound(Effect::Cheer).Then(Say("Hooray! You did it!")));
    Node stage = Stage(screen);
    std::vector<Art> balloons;
    for (int i = 0; i < 8; ++i)
        balloons.push_back(Scenery::Balloon(Inks::Rainbow(3 * i)));
    Shower(screen, balloons, 16, 300, 4.5f, true);
    // The balloons were made after the stage and would cover it. This lifts the stage over them,
    // and the replay button, made later, lies over both.
    stage->SetAsLastSibling();
    Art sky = Art::Path(1, 0.5f, "M-.4-.25A.4 .4 0 0 0 .4-.25z", 0xd9f2ff, Finish::Flat);
    stage.Child("Rainbow").Picture(Scenery::Rainbow().Over(sky), 1000).At(0, FEET + 190);
    stage.Child("Clouds").Picture(CloudBank()).At(0, FEET - 30);
    Actor(stage, "Penguin", Figure(Who::Penguin).Hat(Hats::Party(Inks::RED)), -330, 300, Acting(Act::Celebrate));
    Actor(stage, "Fox", Figure(Who::Fox).Hat(Hats::Party()), 330, 300, Acting(Act::Celebrate).Delay(0.3f));
    Actor(stage, "Panda", Who::Panda, 0, 380, Acting(Act::Dance));
    Entering(stage.Child("Trophy").Picture(Art("trophy").Outlined(Inks::WHITE, 0.03f), 240).At(0, 360), 0.6f)
        .Idle(Sway(2, 6));
    ReplayButton(screen);
}

void TryAgain(Pack& pack) {
    // The clip is stored 15 dB quieter, which evens out the gain that the mixer adds when it
    // plays.
    Node screen = Screen(pack, "Ending_fail",
                         Sound(Effect::Oops).Then(Say("Good try! Let's play again!")).Louder(-FAILURE_GAIN_DB));
    Node stage = Stage(screen);
    Art sun = Art::Star(Inks::ORANGE.Lighter(), Finish::Flat, 12)
                  .With(Art::Circle(Inks::YELLOW, Finish::Flat), {}, 0.68f)
                  .With(Face(), {}, 0.46f);
    stage.Child("Glow").Picture(Art::Glow({0xfff2c0, 0.6f}), 250).Scaled(4).At(0, 60);
    Entering(stage.Child("Sun").Picture(sun, 300).At(340, 310), 1.1f).Idle(Sway(3, 8));
    stage.Child("Clouds").Picture(CloudBank()).At(0, FEET - 30);
    Actor(stage, "Bear", Who::Bear, 0, 450, Acting(Act::Surprise).Then(Acting(Act::Nod)).Then(Acting(Act::Wave)));
    ReplayButton(screen);
}

}

RECIPE(Pack::BUILT_IN) {
    Stars(pack);
    Balloons(pack);
    TryAgain(pack);
}

}
