/*
 * Builds the sounds, backdrop and scene nodes that the park's games have in common. The node
 * functions hang their result under the parent they get and return it, so that a recipe can hand
 * it to its game. Fireworks and Awning measure in tenths of the view height, which ties them to
 * the screen and not to a game's layout.
 */
#include "content/park/shared.h"
#include "framework/props/camera_props.h"

#include "content/kit/backdrops/painter.h"

namespace Quorbel::Kit::Fair {

// `effects` comes by value, so the two entries added here stay out of the caller's list. Number 2
// gives "bgm_game2" and "ending_game2".
void AddSounds(Pack& pack, BaseActivityData& data, int number, Tune music, SoundList effects, const SoundList& voices) {
    effects.push_back({"mover", Effect::Pick});
    effects.push_back({Format("ending_game{}", number), Effect::Fanfare});
    // The park speaks its lines at 0.7 of their level, some of them softer still: its music goes down with them.
    data.soundData =
        pack.Sounds({{Format("bgm_game{}", number), Sound(music).Louder(-MUSIC_UNDER_SOFT_LINES)}}, effects);
    data.locSoundData = pack.Voices(voices);
}

SoundList Words(const List<std::string>& words) {
    SoundList voices;
    for (const std::string& word : words)
        voices.push_back({word, word + "!"});
    return voices;
}

std::string Html(Ink ink) {
    // The padding to six digits keeps leading zeros: 0x0000ff becomes "#0000ff", not "#ff".
    return Format("#{:06x}", ink.rgb);
}

Art Grounds(Ink sky, Ink horizon) {
    Painter p;
    p.Band(5, -2, sky, horizon);
    p.Clouds(0.6f);
    p.Humps(-1.5f, 18, 0xb5e5ac);
    for (const float side : {-1.0f, 1.0f}) {
        p.Plant(Scenery::Tent(side < 0 ? 0x8fb4f5 : 0xff9a98), side * 8.2f, -2, 3.4f);
        p.Plant(Scenery::Tree(), side * 11, -2, 3);
    }
    p.Band(-1.85f, -2.4f, 0xa5df72);
    p.Hills(-2.3f, 0.06f, 3, 0, 0xffeccb, 0xfbd9a8);
    p.Scatter(Art::Oval(2, 0.7f, {0xe8b878, 0.35f}, Finish::Flat), 26, -2.7f, -4.8f, 0.6f);
    p.Bunting(-12, -6.6f, 5.05f);
    p.Bunting(6.6f, 12, 5.05f);
    return p;
}

Node Opening(const Node& parent, const std::string& line, float delay) {
    const Node opening = parent.Child("opening");
    // The games play their own voices at 0.7.
    opening.Child("voice").Plays(parent.GetPack().Clip("opening", Sound(line).Louder(-3))).Hidden();
    // The voice starts hidden, and showing it is what starts the line, so the delay is a plain
    // hold before Show.
    return opening.StartState("say", Hold(delay).Then(Show("voice")).Then(Hold(0.1f)));
}

Node CorrectEffect(const Node& parent, float size, float seconds) {
    const Node effect = parent.Child("correct effect").Group(200);
    effect.Child("ring").Picture(Art::Ring(Inks::WHITE, 0.06f), 3 * size);
    effect.Child("sparkles").Sparkles(size);
    return effect.StartState("shine", (Scale(seconds, 0.3f, 1) + FadeOut(seconds)).On("ring")).Hidden();
}

Node Fireworks(const Node& parent, int order) {
    const float unit = parent.GetPack().ViewHeight() / 10;
    const Node show = parent.Child("fireworks").Group(order);
    const List<Vec2> places = {{-5, 2.8f}, {4.6f, 3.2f}, {-1.8f, 3.8f}, {6, 1.2f}, {1.6f, 2.6f}};
    for (int i = 0; i < places.Count(); ++i) {
        const auto rocket = show.Child("rocket").At(places[i] * unit).Firework(unit).Get<ParticleEmitter>();
        rocket->loop = true;
        rocket->duration = 2;
        // The five rockets burst at 0, 0.4, 0.8, 1.2 and 1.6 s of a 2 s loop, so the rhythm runs
        // on evenly when the loop restarts. A sixth place would reach 2 s and need a longer loop.
        rocket->bursts[0].time = 0.4f * float(i);
    }
    return show.Plays(Sound(Effect::Firework).Louder(-6)).Hidden();
}

Node Awning(const Node& parent, Ink ink, int order) {
    Pack& pack = parent.GetPack();
    const float unit = pack.ViewHeight() / 10;
    const auto stripe = [](float left) { return Format("M{} .6v-.7a.5 .45 0 0 1 1 0v.7z", left); };
    const Art stripes = Sketch(2, 1.2f).Path(stripe(-1), ink.Darker(0.1f), ink).Path(stripe(0), 0xf3e6dc, Inks::WHITE);
    const auto sprite = pack.Sprite(stripes, 2.02f * unit, "awning");
    const Node awning = parent.Child("awning").At(0, 4.5f * unit);
    // Thirteen pairs of stripes, 2 units apart but 2.02 wide, overlap a little and so leave no
    // seam. They reach 13 units to each side, enough for a view 2.6 times as wide as it is high.
    for (const Vec2 place : Row(13, {-12 * unit, 0}, {12 * unit, 0}))
        awning.Child("stripes").At(place).Picture(sprite).Order(order);
    return awning;
}

Node KeepsSides(const Node& parent) {
    const Node camera = parent.Child("Main Camera").MainCamera();
    camera.Add<CameraKeepsWidth>();
    return camera;
}

}
