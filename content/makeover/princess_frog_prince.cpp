/*
 * Builds the stages of a game in which a prince hides as a frog whenever the princess looks round:
 * opening, tutorial, play and two endings. The recipe makes the empty stage nodes first and adds
 * them to gameStep, then hands them by index to the builders that fill them, so the order of the
 * stage names and the indexes must agree. Tutorial and play share their builders and differ in how
 * long the princess waits before turning and in whether the finger shows at once. Movements are
 * attached to the nodes under state names, while the warning mark and the touch area belong to the
 * root.
 */
#include "content/kit/kit.h"
#include "games/makeover/princess/princess_frog_prince_game.h"

namespace Quorbel::Kit {
namespace {

using namespace FrogPrince;

// Positions are centres, so figures of different heights need different y values to share the
// ground: the prince, 3.8 high at -2, has his feet at -3.9, and the princess, 4.6 high at -1.5, at
// -3.8.
constexpr float PRINCESS_HEIGHT = 4.6f, PRINCE_HEIGHT = 3.8f, FROG_HEIGHT = 2.6f;
constexpr Vec2 PRINCE_AT{-3.6f, -2}, PRINCESS_AT{3.4f, -1.5f};
constexpr Ink DRESS = 0xc9a0ff, HAIR = 0xa8613a, SKIN = 0xffd9bf, ROYAL = 0x3d6fd9;

/// The princess from behind: hair, crown and dress, 10 high around her middle.
Art PrincessBack() {
    Sketch back(8, 10);
    back.Pen(0x5a3d60, 0.14f);
    // Later shapes cover earlier ones, so the order is the depth: shoes and arms go under the
    // dress, and the hair, whose lower edge is at 0.9 - 1.6 = -0.7, falls over the dress top at
    // -0.4.
    back.Oval(-0.8f, -4.6f, 1.3f, 0.8f, 0xe05a6a).Oval(0.8f, -4.6f, 1.3f, 0.8f, 0xe05a6a);
    back.Oval(-1.9f, -1.3f, 0.9f, 2.4f, SKIN).Oval(1.9f, -1.3f, 0.9f, 2.4f, SKIN);
    back.Path("M-1.2 -0.4L1.2 -0.4L1.5 -1.6Q2.9 -3 3.1 -4.2Q0 -4.8 -3.1 -4.2Q-2.9 -3 -1.5 -1.6z", DRESS);
    // This lighter lens closes on the same lower curve as the dress, with its control point at
    // -4.8. If one changes, the other has to follow.
    back.Path("M-3.1 -4.2Q0 -4.8 3.1 -4.2Q0 -3.6 -3.1 -4.2z", DRESS.Lighter(0.4f));
    back.Box(0, 0.9f, 4.4f, 3.2f, HAIR, 1.4f);
    back.Dot(0, 2.5f, 4.8f, HAIR);
    back.Line("M0 4.3Q.3 2.4 0 .2", HAIR.Darker(0.25f), 0.12f);
    return back.Put(Art("crown"), 0, 4.6f, 1.9f);
}

// Only the dress is coloured here. HAIR is used by PrincessBack alone, so a new hair colour for
// the figure must be matched there by hand.
Figure Princess() {
    return Figure(Who::Princess).Wearing(DRESS);
}

Figure Prince() {
    return Figure(Who::Boy).Wearing(ROYAL).Hat(Art("crown"));
}

Figure FrogKing() {
    return Figure(Who::Frog).Hat(Art("crown"));
}

/// The prince, who becomes a frog and back in a puff.
Node AddPrince(const Node& scene) {
    const Node prince = scene.Child("prince").At(PRINCE_AT);
    prince.Child("prince").Character(Prince(), PRINCE_HEIGHT).Acts({{"sneak", Act::Walk}});
    // (2.6 - 3.8) / 2 = -0.6 lowers the smaller frog's centre, so that its feet stay at the
    // prince's foot height when they swap.
    prince.Child("frog")
        .At(0, (FROG_HEIGHT - PRINCE_HEIGHT) / 2)
        .Character(FrogKing(), FROG_HEIGHT)
        .Acts({{"idle", Act::Idle}})
        .Hidden();
    prince.Child("puff").Puff(Inks::MINT, 1.8f).Hidden();
    prince.State("02_game_change_2", Hide("prince").With(Show("frog")).With(Show("puff")).With(Squash(0.3f).On("frog")))
        .State("02_game_change", Show("puff").With(Pop(0.3f).On("prince")));
    return prince;
}

/// She turns like a card: to look back after `wait` seconds, and away again.
Node AddPrincess(const Node& scene, float wait) {
    const Node princess = scene.Child("princess").At(PRINCESS_AT);
    princess.Child("back").Picture(PrincessBack(), PRINCESS_HEIGHT, "princess_back");
    princess.Child("front").Character(Princess(), PRINCESS_HEIGHT).Acts({{"idle", Act::Idle}}).Hidden();
    princess.Child("surprised")
        .Picture(Portrait(Princess(), Mood::Surprised), PRINCESS_HEIGHT * 1.04f, "princess_surprised")
        .Hidden();
    // The pictures swap at 0.15 s, half of the 0.3 s flip, when the card is edge on. A new flip
    // time needs new delays here and in the surprised turn below.
    const Motion look = Flip(0.3f) + Hide("back").Delay(0.15f) + Show("front").Delay(0.15f);
    // With a wait of 2.6 the flip starts at 2.6 s and her face comes at 2.75 s. Zero skips the
    // hold altogether.
    princess.State("ani_side_princess_turn_2", wait > 0 ? Hold(wait).Then(look) : look)
        .State("ani_side_princess_turn", Flip(0.3f))
        .State("ani_side_princess_turn_surprised", Flip(0.3f) + Hide("back").Delay(0.15f) +
                                                       Show("surprised").Delay(0.15f) +
                                                       Hop(0.4f, 0.5f).Delay(0.3f).On("surprised"));
    return princess;
}

Node Garden(const Node& scene) {
    const Node garden = scene.Child("garden");
    garden.Child("bush").Picture(Scenery::Bush(), 2.6f).At(-0.2f, -3.6f).Order(3);
    garden.Child("tulip").Picture(Art("tulip"), 1.2f).At(-1.3f, -3.9f).Order(4);
    garden.Child("rose").Picture(Art("rose"), 1.1f).At(0.9f, -3.9f).Order(4);
    return garden;
}

/// A finger that presses and stays down.
Node HoldHint(const Node& scene, float y) {
    const Node hint = scene.Child("finger").At(0, y);
    hint.Child("hand").Picture(PointingHand(), 2).At(0.2f, -0.6f).Order(30);
    hint.Child("ring").Picture(Art::Ring(Inks::WHITE, 0.14f), 1.2f, "hold_ring").Order(29);
    hint.State("ani_finger_touchhold", SlideIn(0.4f, {0.6f, -0.6f}).On("hand").Then(Pulse(1, 1.3f).On("ring").Loop()));
    hint.StartState("press", Pulse(1, 1.3f).On("ring").Loop());
    return hint;
}

void Opening(const Node& scene) {
    scene.Child("prince").At(-1.5f, -2).Character(Prince(), PRINCE_HEIGHT).Acts({{"laugh", Act::Laugh}});
    scene.Child("frog")
        .At(-1.5f, -2 + (FROG_HEIGHT - PRINCE_HEIGHT) / 2)
        .Character(FrogKing(), FROG_HEIGHT)
        .Acts({{"hop", Hop(0.5f).Loop()}})
        .Hidden();
    scene.Child("puff").At(-1.5f, -1.6f).Puff(Inks::MINT, 2.4f).Hidden();
    scene.Child("sparkles").At(-1.5f, -1).Sparkles(1.4f).Hidden();
    scene.Child("princess").At(PRINCESS_AT).Picture(PrincessBack(), PRINCESS_HEIGHT, "princess_back");
    // The puff comes 0.1 s before the prince and the frog change places at 1.6 s. Those last two
    // delays must stay equal, or both figures or neither would show for a moment.
    scene.StartState("opening", Show("sparkles")
                                    .Delay(1.3f)
                                    .With(Show("puff").Delay(1.5f))
                                    .With(Hide("prince").Delay(1.6f))
                                    .With(Show("frog").Delay(1.6f)));
}

void Ending(const Node& scene, bool happy) {
    if (happy) {
        scene.Child("prince").At(-1.6f, -2).Character(Prince(), PRINCE_HEIGHT).Acts({{"dance", Act::Dance}});
        scene.Child("princess").At(1.6f, -1.5f).Character(Princess(), PRINCESS_HEIGHT).Acts({{"dance", Act::Dance}});
        scene.Child("hearts").At(0, 1.5f).Hearts(2);
        scene.Child("confetti").At(0, 4.6f).ConfettiRain({16, 1});
        return;
    }
    scene.Child("prince").At(-3.2f, -2).Character(Prince(), PRINCE_HEIGHT).Acts({{"sad", Act::Sad}});
    scene.Child("princess")
        .At(2.4f, -1.5f)
        .Picture(Portrait(Princess(), Mood::Surprised), PRINCESS_HEIGHT * 1.04f, "princess_surprised");
}

RECIPE("lb_princess_frogprince") {
    const Node root = pack.Controller().Touches();
    const auto game = root.Add<PrincessFrogPrinceGame>();
    root.Backdrop(Theme::Meadow);
    root.Child("castle").Picture(Art("castle"), 4.2f).At(7.4f, 1.4f).Order(-1);

    const char* names[] = {"opening", "tutorial", "game", "happy_end", "sad_end"};
    for (const char* name : names)
        game->gameStep.Add(root.Child(name).Hidden(std::string(name) != "opening"));
    Opening(Node(pack, game->gameStep[0]));
    for (const int scene : {1, 2}) {
        const Node node(pack, game->gameStep[scene]);
        AddPrince(node);
        AddPrincess(node, scene == 1 ? 2.6f : 0);
        Garden(node);
        HoldHint(node, -2.6f).Hidden(scene == 1);
    }
    Ending(Node(pack, game->gameStep[3]), true);
    Ending(Node(pack, game->gameStep[4]), false);
    // One mark on the root serves both tutorial and play. It sits 0.9 above the princess's head,
    // at -1.5 + 2.3 + 0.9 = 1.7, and moves with her constants.
    game->bangObj = root.Child("bang")
                        .At(PRINCESS_AT + Vec2{0, PRINCESS_HEIGHT / 2 + 0.9f})
                        .Picture(Art("red-exclamation-mark"), 1.6f)
                        .Order(20)
                        .Idle(Wobble(0.5f, 14))
                        .Hidden();
    game->touch = root.Child("touch").Trigger({40, 12}).TouchOnly().Touchable();

    const auto data = pack.Asset<PrincessFrogPrinceGameData>("princess_frogprince_1");
    data->m_soundData =
        pack.Sounds({{"bgm_frog", Sound(Tune::Sneak).Louder(-MUSIC_UNDER_SOFT_LINES)}},
                    {{"hahaha", Say("Ha ha ha! Watch this!", Voice::Child)},
                     {"prince to frog", Effect::Magic},
                     {"when fail", Effect::Oops},
                     {"frog", Effect::Croak},
                     {"try to touch", "Hold your finger down, and the prince hides as a frog!"},
                     {"touch", Effect::Tap},
                     {"whistle", Effect::Whistle},
                     {"guess", Say("Hmm? Who is there?", Voice::Child)},
                     {"when look back", Effect::Whoosh},
                     {"happy ending", Sound(Effect::Fanfare).Then(Say("You found my frog prince!", Voice::Child))},
                     {"sad ending", Sound(Effect::Sad).Then(Say("Oh! I saw you, prince!", Voice::Child))}});
    // These words repeat the entry of the same key in the sound list above; edit both together to
    // keep them alike.
    data->m_locSoundData = pack.Voices({{"try to touch", "Hold your finger down, and the prince hides as a frog!"}});
}

}
}
