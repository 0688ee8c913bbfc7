/*
 * Plays ten vehicle colouring contents with one shared routine. The bin comes first, because an
 * earlier picture may be on the page and the checks measure what is painted there. Each tool then
 * scribbles in a band of its own, so that no stroke spoils the measure of another, and the
 * finished picture is compared across a reopening.
 */
#include "tests/games/vehicletown/coloring_page.h"

namespace Quorbel::Testing {
namespace {

using namespace VehicleTown;

const Pixel BLUE = Pixel::From(Color::Hex(0x2f86f0));

/// Each tool paints, the bin wipes the page, and what is on it comes back at the next launch.
void ColourTheVehicle(Play& play) {
    const VehiclePage page{play};
    page.WaitForStart();
    page.ShowTray();
    play.Tap(page.Manager()->ResetBtn);
    play.Wait(0.3f);
    play.Expect(page.PaintedPixels() == 0, "the bin wipes the page white");

    page.Choose(page.Manager()->PaintBtn, "ActivePaint");
    page.Scribble(0.04f, 0.26f);
    // White may be one of the colours counted, so more than 3 means at least three painted ones.
    play.Expect(page.ColorsAcross(0.15f) > 3, "the paint with no colour brings out the vehicle's own colours");
    page.Choose(page.Manager()->PaintBtn, "paint_2f86f0");
    page.Scribble(0.3f, 0.42f);
    play.Expect(page.Count(0.3f, 0.42f, [](Pixel pixel) { return pixel == BLUE; }) > 2000, "the paint paints blue");
    page.Choose(page.Manager()->SprayBtn, "spray_3cb94b");
    page.Scribble(0.48f, 0.6f);
    // Green is judged by a margin and not by an exact colour: (20, 200, 60) passes, while (180,
    // 200, 60) fails because 200 is not above 210.
    play.Expect(page.Count(0.48f, 0.6f, [](Pixel pixel) { return pixel.g > pixel.r + 30 && pixel.g > pixel.b + 30; }) >
                    1000,
                "the spray sprays green");
    page.Choose(page.Manager()->GlitterBtn, "glitter_1");
    page.Scribble(0.66f, 0.8f);
    play.Expect(page.ColorsAcross(0.73f) > 8, "the glitter sparkles");
    play.Shot("painted");

    const std::size_t painted = page.Digest();
    play.Reopen();
    // The page looks up its manager anew at each call, so it can be used again after the
    // reopening, once it is ready.
    page.WaitForStart();
    play.Expect(page.Digest() == painted, "the picture comes back at the next launch");
}

}

PLAYER("lb_coloring_policecar", Outcome::FreePlay) {
    ColourTheVehicle(play);
}
PLAYER("lb_coloring_car", Outcome::FreePlay) {
    ColourTheVehicle(play);
}
PLAYER("lb_coloring_firetruck", Outcome::FreePlay) {
    ColourTheVehicle(play);
}
PLAYER("lb_coloring_bulldozer", Outcome::FreePlay) {
    ColourTheVehicle(play);
}
PLAYER("lb_coloring_excavator", Outcome::FreePlay) {
    ColourTheVehicle(play);
}
PLAYER("lb_coloring_garbagetruck", Outcome::FreePlay) {
    ColourTheVehicle(play);
}
PLAYER("lb_coloring_sedan", Outcome::FreePlay) {
    ColourTheVehicle(play);
}
PLAYER("lb_coloring_helicopter", Outcome::FreePlay) {
    ColourTheVehicle(play);
}
PLAYER("lb_coloring_ambulance", Outcome::FreePlay) {
    ColourTheVehicle(play);
}
PLAYER("lb_coloring_mailtruck", Outcome::FreePlay) {
    ColourTheVehicle(play);
}

}
