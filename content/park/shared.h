#pragma once

#include "content/kit/kit.h"
#include "framework/data/base_activity_data.h"

/// What the recipes of the amusement park share.
namespace Quorbel::Kit::Fair {

/// Gives the data of game `number` its music "bgm_gameN", its jingle "ending_gameN" and the pick-up effect "mover",
/// beside its own effects and voices.
void AddSounds(Pack& pack, BaseActivityData& data, int number, Tune music, SoundList effects, const SoundList& voices);

/// The data asset of a topic, with its sounds.
template <class Data>
Ref<Data> GameData(Pack& pack, const std::string& topic, int number, Tune music, const SoundList& effects,
                   const SoundList& voices) {
    const std::string key = "shapes_colors_" + topic + "_1";
    const Ref<Data> data = pack.Asset<Data>(key);
    data->key = key;
    AddSounds(pack, *data, number, music, effects, voices);
    return data;
}

/// Voices that say their own names: colours, shapes.
SoundList Words(const List<std::string>& words);

/// "#rrggbb", for a data asset's colour strings.
std::string Html(Ink ink);

/// A backdrop with open sky in the middle, for a ride or things that fly. The ground is below y = -2.3.
Art Grounds(Ink sky, Ink horizon);

// Each of these adds one last child to `parent`, and returns it: mind the games that count children.

/// Says what to do, once, `delay` seconds after it is shown.
Node Opening(const Node& parent, const std::string& line, float delay = 0.5f);
/// Hidden; sparkles in front of everything each time it is shown. Its animator's state lasts `seconds`.
Node CorrectEffect(const Node& parent, float size = 1, float seconds = 0.6f);
/// Hidden; once shown, rockets burst over the upper half of the screen without end.
Node Fireworks(const Node& parent, int order = 50);
/// A striped, scalloped awning along the top of any screen.
Node Awning(const Node& parent, Ink ink, int order = 30);
/// The main camera of a game laid out for a 4:3 screen, which keeps that width in view on a narrower one, a square
/// screen too, by showing more height.
Node KeepsSides(const Node& parent);

}
