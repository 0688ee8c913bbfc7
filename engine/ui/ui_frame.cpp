/*
 * Settles the whole interface once in each layout phase: canvases first, then the layouts and
 * fitters that depend on one another, then scroll views over the settled sizes.
 */
#include "engine/core/frame.h"
#include "engine/core/time.h"
#include "engine/scene/roster.h"
#include "engine/ui/canvas.h"
#include "engine/ui/inside_fitter.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"

namespace Quorbel {
namespace {

/// Nested layouts and fitters settle by a level in each pass. What is left waits for the next frame.
constexpr int MAX_LAYOUT_PASSES = 6;

const FrameHook layOutUi(Phase::Layout, [] {
    Canvas::RefreshAll();
    Roster<ScrollView>::ForEach([](ScrollView& view) { view.Advance(Time::FRAME_SECONDS); });
});

}

void Canvas::RefreshAll() {
    Roster<Canvas>::ForEach([](Canvas& canvas) { canvas.Refresh(); });
    bool changed = true;
    // Stops after the first pass in which nothing changed.
    for (int pass = 0; changed && pass < MAX_LAYOUT_PASSES; ++pass) {
        changed = false;
        Roster<ContentFitter>::ForEach([&](ContentFitter& fitter) { changed |= fitter.Refresh(); });
        Roster<Layout>::ForEach([&](Layout& layout) { changed |= layout.Refresh(); });
    }
    // These run once, after the passes, so a size they change reaches the layouts in a later
    // refresh.
    Roster<CoverFitter>::ForEach([](CoverFitter& fitter) { fitter.Refresh(); });
    Roster<InsideFitter>::ForEach([](InsideFitter& fitter) { fitter.Refresh(); });
}

}
