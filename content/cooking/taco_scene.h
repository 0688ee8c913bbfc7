#pragma once

#include "content/cooking/shared_cooking.h"
#include "games/cooking/taco/taco_scene_manager.h"

namespace Quorbel::Kit::TacoKit {

/// What the taco's recipes share. The recipe in taco.cpp runs first: it makes the flow, both canvases, the nine
/// pages, the tortilla that pages 7 to 9 work on and the data asset; each page's recipe then fills its page and adds
/// its sounds. Page 1 ("Step1") lies on the overlay canvas and is shown; pages 2 to 9 wait hidden under the holder.
/// Lengths are canvas units, 1920 by 1080 at least, from the middle of the screen.
struct TacoScene {
    Ref<Cooking::TacoSceneManager> game;
    Ref<Cooking::TacoGameData> data;
    Ref<SceneObject> overlay;      ///< The canvas of pages 1 to 7, over the camera's.
    Ref<SceneObject> cameraCanvas; ///< The canvas of pages 8 and 9, with the kitchen behind everything.
    Ref<SceneObject> tortilla;     ///< The game's `pizzaObj`, hidden until the sauce page shows it.
    Ref<Cooking::PizzaMaker> maker;
    Ref<SceneObject> sauce;    ///< The tortilla's raw image that the sauce page paints on.
    Ref<SceneObject> fillings; ///< The parent of the maker's fillings, across the tortilla's middle.
};

/// The fillings on the tortilla and on the plate, in the plate's order; the first three are the cooked fillings.
inline constexpr const char* FILLINGS[] = {"meat", "bean", "egg", "salsa", "lettuce"};

/// The tortilla's place on the camera canvas during pages 8 and 9, and where its picture sits from that place.
inline constexpr Vec2 TORTILLA_AT{129, -267};
inline constexpr Vec2 TORTILLA_MIDDLE{-129, 230};
inline constexpr float TORTILLA_SIZE = 760;

TacoScene& Scene(Pack& pack);
/// The page of that step, 1 to 9.
Node Page(Pack& pack, int step);

/// More clips for the taco's data. A name that it holds already is passed over.
void AddSounds(Pack& pack, const SoundList& effects);
/// More voice lines, each with its Spanish where there is one.
void AddVoices(Pack& pack, const SoundList& english, const Map<std::string, std::string>& spanish = {});

/// A filling of `FILLINGS` as it lies in a strip on the tortilla, twice as wide as it is high.
Art FillingArt(const std::string& name);
/// The same heaped on a plate, as the plate page offers it.
Art FillingHeap(const std::string& name);
/// A round flat tortilla, warmed or still raw.
Art TortillaArt(bool cooked);
/// The sauces in their buttons' order: cheese, jalapeno, sour cream, pepper, ketchup, mustard, guacamole, salt.
Art SauceArt(int sauce);

}
