#pragma once

#include "content/cooking/taco_scene.h"

/// The taco's pages of ingredients and mixing, filling choice and stir-fry, plate and sauce. Each fills its page of
/// the taco's scene, which the taco's recipe has made, and adds the sounds and lines that it needs to the taco's data.
namespace Quorbel::Kit::TacoKit {

/// Page 1: four ingredients over a bowl, the whisk and the stirring spots.
void MixPage(Pack& pack);
/// Page 5: the meat, the egg and the beans to tap.
void FillingPage(Pack& pack);
/// Page 6: the pan on the stove with the three fillings' stirring skeletons, the spatula and the bar.
void StirPage(Pack& pack);
/// Page 7: the plate that brings the cooked filling, the salsa and the lettuce to the tortilla.
void PlatePage(Pack& pack);
/// Page 8: the eight sauces to paint on the tortilla, with undo and redo.
void SaucePage(Pack& pack);

}
