/*
 * Builds the two sea-floor variants of the bubble toy: one frees sea animals, the other recolors
 * an octopus. Both take their scene from SeaFloor and their data from SeaData, then add one bubble
 * prefab per filling. The weeds, the rising bubbles, the light and the octopus are handed to the
 * game hidden. The octopus is built in layers that share tints, so that a change of color can
 * reach its legs, head and spots alike.
 */
#include "content/words_and_toys/bubble/bubble_parts.h"

// The variants that begin at once, on the sea floor.
namespace Quorbel::Kit::Soap {
namespace {

using namespace Kapo::BubbleTap;

// The gray that the octopus wears at first, on its legs and head, and in a lighter shade on its
// spots.
constexpr Ink UNCOLORED = 0xb9bfcc;

Stage SeaFloor(Pack& pack, BubbleType type) {
    // One screen, so there is one background, and the camera is level with it. The view height is
    // the pack's own, as neither recipe here sets it.
    const Stage stage = MakeStage(pack, type, 0, {0});
    const Node weeds = stage.root.Child("bg").Hidden();
    for (const float x : {-10.0f, -7.6f, -5.8f, 5.9f, 7.9f, 10.2f}) {
        // The art is moved up from its pivot, so that a weed sways from low down, as if rooted,
        // and not about its middle.
        const Node weed = weeds.Child("weed").Picture(Scenery::Seaweed().Moved({0, 0.5f}), 3).At(x, -5.2f);
        // The phase comes from the place, from 0 at the left to 20.2 at the right, so the weeds
        // don't sway in step.
        weed.Order(-20).Idle(Sway(3, 7), x + 10);
    }
    stage.game->bg = weeds;
    stage.game->env_bubble =
        stage.root.Child("env_bubble").At(0, -4).Bubbles({24, 2}, 0.7f).Order(-15, "Default").Hidden();
    return stage;
}

Ref<BubbleData> SeaData(Pack& pack, const std::string& topic, const std::string& typeName, const std::string& opening,
                        const List<Filling>& fillings) {
    const auto data = MakeData(pack, topic, typeName, {BackdropArt(Theme::Underwater)}, Tune::Sea, opening, fillings);
    // These variants show none, but an empty list is logged as a fault.
    data->m_bubbleSubBackgroundPrefabs = {pack.Template("Nothing")};
    return data;
}

RECIPE("lb_shark") {
    SeaFloor(pack, BubbleType::gorvanti);
    // A number at the end is the count of taps; without it, one tap is enough. The same list goes
    // to SeaData and to BubbleTemplate, which keeps the names of voices and bubbles alike.
    const List<Filling> friends = {{"shark", Portrait(Who::Shark).Trimmed(), "A shark!", 3},
                                   {"whale", "spouting-whale", "A whale!", 2},
                                   {"fish", "tropical-fish", "A fish!"},
                                   {"crab", "crab", "A crab!"},
                                   {"turtle", "turtle", "A turtle!"},
                                   {"dolphin", "dolphin", "A dolphin!"},
                                   {"octopus", "octopus", "An octopus!"},
                                   {"pufferfish", "blowfish", "A pufferfish!"}};
    const auto data = SeaData(pack, "shark", Variant::SHARK, "Pop the bubbles, and free our sea friends!", friends);
    for (const Filling& filling : friends)
        data->m_bubblePrefabs.Add(BubbleTemplate(pack, BubbleType::gorvanti, filling));
}

/// White, to be tinted; it hangs from its pivot and curls to the right.
Art Leg() {
    // The gray stroke is 0.68 wide and the white one 0.56, which leaves a rim of 0.06 on either
    // side. Under a tint, white takes the full color and the grays become darker shades of it.
    const std::string curl = "M0 0 C0 -1.2 0.3 -1.9 0.9 -1.9 C1.4 -1.9 1.5 -1.4 1.25 -1.2";
    return Sketch(4, 5)
        .Line(curl, 0xc4c4c4, 0.68f)
        .Line(curl, Inks::WHITE, 0.56f)
        .Dot(0.1f, -1, 0.2f, 0xd8d8d8)
        .Dot(0.38f, -1.6f, 0.2f, 0xd8d8d8)
        .Dot(0.95f, -1.88f, 0.2f, 0xd8d8d8)
        .Done()
        .Tight();
}

Node Legs(const Node& body, const std::string& name, Ink ink) {
    const Node legs = body.Child(name);
    // Goes from the outermost pair to the innermost. Pair 3 sits at x = 1.11 and is turned by 70
    // degrees, pair 0 at 0.3 and by -8, so the legs fan out.
    for (int pair = 3; pair >= 0; --pair) {
        for (const float side : {-1.0f, 1.0f}) {
            // The hip is mirrored, not the leg, so the place, turn and sway of the leg below it
            // are mirrored along with it.
            const Node hip = legs.Child("hip").At(side * (0.3f + 0.27f * pair), -0.7f + 0.1f * pair).Scaled({side, 1});
            hip.Child("leg").Picture(Leg()).Tint(ink).Turned(-8 + 26.0f * pair).Idle(Sway(2, 8), 0.4f * pair);
        }
    }
    return legs;
}

Node Octopus(const Node& root) {
    const Node octopus = root.Child("octopus").At(0, 0.2f).Group(-5).Hidden();
    const auto controller = octopus.Add<Bubble_Octopus_Controller>();
    const Node body = octopus.Child("body").Idle(Bob(3, 0.25f));
    Legs(body, "gray", UNCOLORED);
    // The three lists are filled together, so that one index means one color in all of them. The
    // colored legs start hidden over the gray ones, and Inks::Named has to know every name in
    // COLOR_NAMES.
    for (const char* name : Bubble_Octopus_Controller::COLOR_NAMES) {
        controller->listLegs.Add(Legs(body, name, Inks::Named(name)).Hidden());
        controller->listColor1.Add(Inks::Named(name));
        controller->listColor2.Add(Inks::Named(name).Lighter(0.5f));
    }
    const Art head = Sketch(4.2f, 4).Pen(0xc4c4c4, 0.06f).Oval(0, 0, 4, 3.7f, Inks::WHITE);
    const Art spots = Sketch(3, 1.2f)
                          .Oval(-0.8f, 0.1f, 0.8f, 0.55f, Inks::WHITE)
                          .Dot(0.2f, 0.35f, 0.4f, Inks::WHITE)
                          .Dot(0.9f, -0.05f, 0.5f, Inks::WHITE);
    // The first list holds what takes the full color, the second what takes the lighter one. The
    // starting grays stand in the same relation, with the spots lighter by 0.5.
    controller->listSR1 = {body.Child("head").Picture(head).At(0, 0.7f).Tint(UNCOLORED)};
    controller->listSR2 = {body.Child("spots").Picture(spots).At(0, 1.7f).Tint(UNCOLORED.Lighter(0.5f))};
    body.Child("face").Picture(Face(), 2.4f).At(0, 0.2f);

    // Swaps the sprite of the face and leaves the head and its tint alone.
    const auto looking = [&](Mood mood) { return Swap(root.GetPack().Sprite(Face(mood), 2.4f)).On("body/face"); };
    return octopus.StartState("Idle", Breathe().Loop())
        .Reaction("Angry", (looking(Mood::Surprised) + Squash(0.6f, 0.25f)).Event(0.1f, "ChangeColor"))
        .Reaction("Laugh", looking(Mood::Joyful) + (Hop(0.6f, 0.7f) + Wobble(0.6f)).Repeat(5));
}

RECIPE("lb_rode") {
    const Stage stage = SeaFloor(pack, BubbleType::rode);
    stage.game->octopus = Octopus(stage.root);
    const Node light = stage.root.Child("env_light").Picture(Art::Glow(Inks::WHITE.Faded(0.6f)), 3).Scaled(3.3f);
    stage.game->env_light = light.Order(-30).Idle(Twinkle(4, 0.6f)).Hidden();

    List<Filling> colors;
    // Copied into a std::string, so that the text below can be joined with +.
    for (const std::string name : Bubble_Octopus_Controller::COLOR_NAMES) {
        // Flat color under a film of the same ink. This art is also the bubble's picture, so
        // BubbleTemplate, which would wrap it in another film, isn't used.
        const Art ball = Art::Circle(Inks::Named(name), Finish::Flat).With(Film(Inks::Named(name)));
        colors.Add({"bubble_" + name, ball, name + "!"});
    }
    const auto data = SeaData(pack, "colors", Variant::RODE, "Pop a bubble, and change my color!", colors);
    for (const Filling& color : colors) {
        // The spawner scales it to between a quarter and two fifths.
        const Node bubble = pack.Template(color.name).CircleTrigger(3.3f).TouchOnly();
        bubble.Add<BubbleTapInteractive>()->bubbleType = BubbleType::rode;
        // The ball is 2.3 * 2.5 = 5.75 wide, a radius of 2.875 inside the trigger's 3.3. Scaled by
        // the spawner, that makes about 1.44 to 2.3 across.
        bubble.Child("bubble").Picture(color.picture, 2.3f).Scaled(2.5f).Idle(Breathe(1.2f, 0.05f));
        data->m_bubblePrefabs.Add(bubble);
    }
}

}
}
