/*
 * Makes the parts that the bubble recipes share: the scene with its camera, spawner and manager, a
 * topic's data with its sounds and score, and the bubbles. A recipe calls MakeStage once, then
 * MakeData for a topic, and then adds its bubbles to that data. The fillings link the two: a
 * filling's name is given both to its voice and to its bubble template. The view height has to be
 * settled before MakeStage, which sizes the camera, the backgrounds and the touch effects by it.
 */
#include "content/words_and_toys/bubble/bubble_parts.h"

namespace Quorbel::Kit::Soap {
namespace {

using namespace Kapo::BubbleTap;

// The backgrounds are rendered at this size, 2.4 times as wide as high. MakeStage divides by the
// height to scale them to the view.
constexpr int BACKGROUND_WIDTH = 2160, BACKGROUND_HEIGHT = 900;
// Lowers both the words and the music, so that changing it keeps the balance between them.
constexpr float BUBBLE_WORD_DB = -5;

// Returns the label rather than the badge, since that is what the manager writes the count to. The
// badge takes no touches, so it can't steal a tap.
Ref<Text> RunningCount(const Node& play) {
    const Node badge = play.Child("Hud").OverlayCanvas().Child("count").Anchor(Align::TOP_RIGHT).At(-140, -130);
    badge.Picture(Art::Circle(Inks::WHITE.Faded(0.75f), Finish::Flat).With(Film()), 190).Untouchable();
    return badge.Child("text").Label("00", 100, Inks::NAVY);
}

Node ScoreTemplate(Pack& pack) {
    const Node score = pack.Template("Score").With<ScoreManager>();
    const Node canvas = score.Child("Canvas").OverlayCanvas();
    canvas.Child("confetti").ConfettiRain({2500, 1400});
    const Node ball = canvas.Child("ball").StartState("appear", Pop(0.5f)).Idle(Bob(2));
    ball.Child("film").Picture(Art::Circle(Inks::WHITE.Faded(0.8f), Finish::Flat).With(Film()), 640);
    ball.Child("count").Label("0", 320, Inks::ORANGE, Inks::WHITE).With<ScoreUtility>();
    // Gives x = -220, 0 and 220, with the middle star higher at 330, and starts their swaying 0.3
    // seconds apart.
    for (const int side : {-1, 0, 1}) {
        const Node star = ball.Child("star").Picture(Art::Star(Inks::YELLOW).With(Face(Mood::Joyful), {}, 0.4f), 210);
        star.At(side * 220, side ? 250 : 330).Idle(Sway(1.2f, 10), 0.3f * (side + 1));
    }
    // Late enough not to sound when the game makes its copy, which it hides at once.
    canvas.Child("cheer").Plays(Effect::Cheer).Hidden();
    canvas.StartState("cheer", Show("cheer").Delay(0.1f));
    return score;
}

/// The litter hops into a bin that appears for it.
void AddTidying(const Node& character, float size) {
    // The bin's order 3 is above the picture's 2, so the litter drops behind its front.
    character.Child("bin")
        .Picture(Art("wastebasket").Recolored(Inks::GREEN).Outlined(), size * 0.8f)
        .At(0, -0.7f)
        .Order(3)
        .Hidden();
    character.State("bubble_habit_touch", Wobble(0.5f, 20))
        .State("habit_trash",
               Show("bin") + Pop(0.3f).On("bin") +
                   SlideTo(0.4f, {0, 1.5f}).Then(SlideTo(0.3f, {0, -0.6f}) + ScaleTo(0.3f, 0)).On("picture") +
                   Squash(0.3f).Delay(0.7f).On("bin") + Hold(1).Then(Shrink(0.2f)).Then(Hold(0.15f)));
}

}

Art Film(Ink tint) {
    // Drawn in a box 1 wide, so the size given to Picture is the bubble's width. The rim is mixed
    // from the tint, so a colored film gets an edge to match.
    return Sketch(1, 1)
        .Dot(0, 0, 0.98f, tint.Faded(0.55f))
        .Put(Art::Ring(tint.Mixed(Inks::BLUE, 0.3f).Darker(0.2f), 0.045f), 0, 0, 1)
        .Put(Art::Ring(Inks::WHITE, 0.02f), 0, 0, 0.95f)
        .Line("M-0.37 0.13 Q-0.32 0.32 -0.13 0.38", Inks::WHITE, 0.05f)
        .Dot(-0.39f, 0.02f, 0.05f, Inks::WHITE)
        .Line("M0.4 -0.12 Q0.34 -0.34 0.13 -0.4", Inks::PINK.Faded(0.6f), 0.035f);
}

Stage MakeStage(Pack& pack, BubbleType type, float cameraY, const List<float>& backgroundHeights) {
    const Node root = pack.Controller();
    const auto game = root.Add<Dev::GameBubbleTap>();
    // The camera takes half the view height: 7.2 for a view of 14.4.
    root.Child("MainCamera").MainCamera(pack.ViewHeight() / 2).At(0, cameraY).Depth(-50);
    // The recipes list the heights in the same order as the backgrounds they give to MakeData. For
    // a view of 14.4, a background comes out 14.4 * 1.04 = 14.976 high.
    for (const float height : backgroundHeights) {
        const Node background =
            root.Child("Background").At(0, height).With<SpriteRenderer>().Order(-1000, "Background");
        game->backgroundObjs.Add(background.Scaled(pack.ViewHeight() * BACKGROUND_SPARE / BACKGROUND_HEIGHT));
    }
    root.Child("WorldObj");
    root.Child("TouchEffects").Add<TouchParticle>()->particleObj =
        pack.Template("sparkles").Sparkles(pack.ViewHeight() / 10);

    const Node play = root.Child("Play"), spawner = play.Child("BubbleSpawnController");
    const auto spawning = spawner.Add<BubbleSpawnController>();
    spawning->bubbleType = type;
    spawning->nExceptCount = 1;
    spawning->fRate = 0.55f;
    spawning->fSpawnTime = 0.3f;

    Ref<BubbleTapManager> manager;
    // The bug and Christmas topics are built with the alphabet type too, so they come under this
    // manager as well.
    if (type == BubbleType::alphabet || type == BubbleType::habit)
        manager = root.Child("Manager").Add<ExBubbleTapManager>();
    else
        manager = root.Child("Manager").Add<BubbleTapManager>();
    // The node that holds both the spawner and the running count.
    manager->gameObj = play;
    manager->scoreText = RunningCount(play);
    return {root, spawner, game};
}

Ref<BubbleData> MakeData(Pack& pack, const std::string& topic, const std::string& typeName,
                         const List<Art>& backgrounds, Tune tune, const std::string& opening,
                         const List<Filling>& fillings) {
    // The topic names the asset, as in "bubbletap_shark_1", so two topics must not share a name.
    auto data = pack.Asset<BubbleData>("bubbletap_" + topic + "_1");
    data->m_bubbleTypeStr = typeName;
    for (const Art& background : backgrounds)
        data->m_backgroundTexs.Add(pack.Texture(background, BACKGROUND_WIDTH, BACKGROUND_HEIGHT));
    data->m_bubbleScorePrefab = ScoreTemplate(pack);

    // Decided by the type name, not by a BubbleType, so the caller must pass Variant::RODE to get
    // the octopus's sounds.
    const bool octopus = typeName == Variant::RODE;
    Kit::SoundList effects, voices;
    // The three versions differ in pitch: the sparkles go 2, 4, 6 and the pops 0, 2, 4. The first
    // touch is a plain pop, and the other two are squeaks at 3 and 0.
    for (int i = 1; i <= 3; ++i) {
        if (octopus) {
            effects.push_back({Format("02.change{}", i),
                               Sound(Effect::Pop).With(Sound(Effect::Sparkle).Pitched(2 * i).Louder(-6), 0.05f)});
        } else {
            effects.push_back({Format("bubblepop{}", i), Sound(Effect::Pop).Pitched(2 * i - 2)});
            effects.push_back(
                {Format("touch{}", i), i == 1 ? Sound(Effect::Pop) : Sound(Effect::Squeak).Pitched(9 - 3 * i)});
        }
    }
    if (octopus) {
        effects.push_back({BubbleSoundNames::SFX_BUBBLE, Sound(Effect::Bubbles).Lasting(1)});
        effects.push_back({BubbleSoundNames::SFX_ENDING, Sound(Effect::Giggle).Then(Effect::Giggle)});
    }
    // Bubbles popped close together speak at once: the words sit lower, so that two of them together still don't clip.
    for (const Filling& filling : fillings)
        voices.push_back({filling.name, Sound(filling.spoken).Louder(BUBBLE_WORD_DB)});
    // Added without the lowering, so the opening stands 5 dB above the words.
    voices.push_back({BubbleSoundNames::SFX_OPENING, opening});
    // The music goes down with the words, so that they stand above it as the kit levels a line over its music.
    data->m_soundList = pack.Sounds(
        {{octopus ? BubbleSoundNames::BGM_RODE : BubbleSoundNames::BGM, Sound(tune).Louder(BUBBLE_WORD_DB)}}, effects);
    data->m_locSoundData = pack.Voices(voices);
    return data;
}

Node BubbleTemplate(Pack& pack, BubbleType type, const Filling& filling) {
    // A bubble that needs several taps is a quarter larger: the shark's is 2.2 * 1.25 = 2.75 wide.
    // The trigger's radius of 0.55 of the width reaches a tenth beyond the film, which forgives a
    // near miss.
    const float size = (type == BubbleType::gorvanti ? 2.2f : 3.7f) * (filling.taps > 1 ? 1.25f : 1);
    const Node root = pack.Template(filling.name).CircleTrigger(size * 0.55f).TouchOnly();
    const auto bubble = root.Add<BubbleTapInteractive>();
    bubble->nTouchCount = filling.taps;
    bubble->bubbleType = type;
    bubble->bubbleMove = type == BubbleType::habit ? BubbleMove::down : BubbleMove::up;

    // A letter is always shown by its own animated picture; the others are part of the still one.
    const Art inside = filling.picture.Sized(0.66f);
    const auto still = [&](const Art& film) {
        return pack.Sprite(type == BubbleType::alphabet ? film : film.With(inside), size);
    };
    const Node ch = root.Child("ch").Picture(still(Film())).Idle(Sway(2, 7) + Breathe(1.3f));
    // One sprite fewer than the taps: three taps give yellow and then pink, two give yellow alone,
    // and one gives none.
    for (int left = 1; left < filling.taps; ++left)
        bubble->stopMotionColorSprites.Add(still(Film(left == 1 ? Inks::YELLOW : Inks::PINK)));

    const Node character = ch.Child("character");
    // The same 0.66 as in the still picture, so that the two agree in size.
    character.Child("picture").Picture(filling.picture, size * 0.66f).Order(2);
    // The state names differ by type, so a new type needs its own branch here if it is played by
    // other names.
    if (type == BubbleType::habit)
        AddTidying(character, size);
    else if (type == BubbleType::alphabet)
        character.StartState("free", ScaleTo(0.2f, 1.5f) + Wobble(0.6f, 20));
    else
        character.State("touch", Wobble(0.5f, 20)).State("pop", ScaleTo(0.3f, 1.4f) + Wobble(0.8f, 25));

    const Node skin = root.Child("bubble");
    skin.Child("skin").Child("Bubble").Picture(Film(), size).Order(1);
    // The drops are beside the inner skin, not in it, so they neither swell nor fade with it when
    // the bubble pops. In world space they also stay where they burst, even if the bubble moves
    // on.
    const Node drops = skin.Child("drops").Burst({Film()}, size / 2, 10).Hidden();
    drops.Get<ParticleEmitter>()->worldSpace = true;
    skin.State("touch", Squash(0.5f, 0.25f).On("skin"))
        .State("pop", Show("drops") + (Scale(0.2f, 1, 1.5f) + FadeOut(0.2f)).On("skin"));
    return root;
}

}
