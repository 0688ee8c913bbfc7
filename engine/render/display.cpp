#include "engine/render/display.h"

#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/render/gl/graphics_device.h"
#include "engine/render/plan/damage.h"
#include "engine/render/plan/stage.h"
#include "engine/render/sdl/window.h"
#include "engine/render/texture_store.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <future>
#include <memory>
#include <optional>

#include <unistd.h>

namespace Quorbel {
namespace {

using namespace Drawing;

/// What was last drawn into a render texture.
struct TargetHistory {
    uint64_t stamp = 0;
    DamageTracker damage;
};

struct OpenDisplay {
    OpenDisplay(const std::optional<std::string>& title, int width, int height) : window(title, width, height) {}

    Window window;
    /// A window's is made at once, and makes the window on its thread; one off screen once the window is made.
    std::optional<GraphicsDevice> device;
    /// While the device makes the window.
    std::future<void> making;
    /// Once the window is made and the device can be used.
    bool ready = false;
    Plan plan, targetPlan;
    DamageTracker damage;
    std::map<const Texture*, TargetHistory> targets;
    /// A frame sent to the window that ShowIfDrawn has not told of.
    bool unshown = false;
    /// A process started from this one by forking has none of the device's thread, which it would wait for forever.
    const pid_t process = getpid();
};

/// Not per run: a context is slow to make, and a host's window stays up between games. Never destroyed at exit, when
/// the driver may be gone already.
OpenDisplay* g_display = nullptr;

/// See Display::DrawOneFrameAtATime.
bool g_oneAtATime = false;
/// See Display::CompareWithWhole.
bool g_compareWithWhole = false;

/// The display outlives the run, but what the run handed the device is drawn by its end: a process that ends after
/// it would otherwise tear the driver's libraries down while the device's thread still draws, or the driver still
/// compiles its ways of drawing, which crashes or corrupts the memory. Last, after whatever else the run does as it
/// ends. Not in a process forked from the one that opened the display, as a content builder's workers are.
const FrameHook finishAtUnload(
    Phase::Unload,
    [] {
        if (g_display && g_display->process == getpid())
            Display::Finish();
    },
    300);

/// Opens off screen when nothing is open, and waits for a window that is still being made.
OpenDisplay& Ready() {
    if (!g_display) {
        auto display = std::make_unique<OpenDisplay>(std::nullopt, 1, 1);
        display->window.Make();
        g_display = display.release();
    }
    OpenDisplay& display = *g_display;
    if (!display.ready) {
        try {
            if (display.making.valid())
                display.making.get();
            display.window.Open();
            if (!display.device)
                display.device.emplace(display.window);
            display.ready = true;
        } catch (...) {
            Display::Close();
            throw;
        }
    }
    return display;
}

std::vector<const Texture*> TexturesOf(const Plan& plan) {
    std::vector<const Texture*> textures;
    for (const Piece& piece : plan.pieces)
        for (const Texture* texture : {piece.texture, piece.alphaMap})
            if (texture && std::ranges::find(textures, texture) == textures.end())
                textures.push_back(texture);
    return textures;
}

/// Sets the screen's picture, drawn again in `areas` over the one before, against the plan drawn whole.
void SetAgainstWhole(OpenDisplay& display, std::span<const PixelRect> areas, DrawStats& stats) {
    const Bitmap part = display.device->ReadScreen();
    const Bitmap whole = display.device->DrawWhole(display.plan);
    for (int y = 0; y < part.height; ++y) {
        for (int x = 0; x < part.width; ++x) {
            const Pixel a = part.At(x, y), b = whole.At(x, y);
            const int most =
                std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
            if (!most)
                continue;
            const PixelRect pixel{x, y, 1, 1};
            const bool drawn = std::ranges::any_of(areas, [&](const PixelRect& area) { return area.Contains(pixel); });
            PixelDifference& difference = drawn ? stats.differingDrawn : stats.differingKept;
            ++difference.pixels;
            difference.bounds = difference.bounds.Union(pixel);
            difference.most = std::max(difference.most, most);
        }
    }
}

void DrawTargets(OpenDisplay& display, const Stage& stage, DrawStats& stats) {
    const List<Ref<Camera>> cameras = Camera::All();
    std::map<const Texture*, TargetHistory> histories;
    for (const Ref<Camera>& first : cameras) {
        const Texture* target = first->Target().Get();
        if (!target || target->width <= 0 || target->height <= 0 || histories.contains(target))
            continue;
        std::vector<Ref<Camera>> sharing;
        for (const Ref<Camera>& camera : cameras)
            if (camera->Target().Get() == target)
                sharing.push_back(camera);

        TargetHistory& history = histories[target] = std::move(display.targets[target]);
        stage.PlanTarget(display.targetPlan, *target, sharing);
        if (!history.damage.Advance(display.targetPlan).empty() || history.stamp != target->Store()->stamp)
            display.device->DrawInto(*target, display.targetPlan, stats);
        history.stamp = target->Store()->stamp;
    }
    display.targets = std::move(histories);
}

}

void Display::OpenWindow(const std::string& title) {
    if (HasWindow())
        return;
    Close();
    auto display = std::make_unique<OpenDisplay>(title, Screen::Width(), Screen::Height());
    // The engine goes on meanwhile: the first drawing waits for the window, and its first program for the driver's
    // compiler, which is made beside the device once the window is.
    display->device.emplace(display->window, GraphicsDevice::MakeWindow{});
    display->making = display->device->TakeMade();
    g_display = display.release();
}

void Display::OpenOffscreen() {
    Ready();
}

void Display::Close() {
    delete std::exchange(g_display, nullptr);
}

bool Display::IsOpen() {
    return g_display != nullptr;
}

bool Display::HasWindow() {
    return g_display && g_display->window.IsShown();
}

void* Display::WindowHandle() {
    if (!g_display || !g_display->ready || !g_display->window.IsShown())
        return nullptr;
    return g_display->window.Handle();
}

bool Display::IsMakingWindow() {
    return g_display && g_display->making.valid() &&
           g_display->making.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

DrawStats Display::Draw() {
    const auto start = std::chrono::steady_clock::now();
    const bool early = IsMakingWindow();
    OpenDisplay& display = early ? *g_display : Ready();
    struct Forget {
        ~Forget() { ForgetDecodedAhead(); }
    } const forget;

    DrawStats stats;
    const Stage stage;
    if (early) {
        // The window isn't made yet: the screen is planned, and its pictures decoded, meanwhile. The targets are
        // drawn after; nothing of the first screen's plan depends on them.
        stage.PlanScreen(display.plan);
        DecodeAhead(TexturesOf(display.plan));
        Ready();
    }
    DrawTargets(display, stage, stats);
    if (!early) {
        const auto planning = std::chrono::steady_clock::now();
        // The kept vertices of each camera go to the device as soon as the camera is planned: it places them in the
        // world while the rest of the frame is planned, rather than while the hand-over waits. What it draws, and in
        // what order, is decided only once the whole frame is planned, as the last picture and the pieces drawn after
        // each decide what of it is drawn, and how.
        size_t handed = 0;
        const auto handOver = [&](const Plan& plan) {
            if (plan.kept.size() > handed)
                display.device->PlaceKeptAhead(std::span(plan.kept).subspan(handed), g_oneAtATime);
            handed = plan.kept.size();
        };
        stage.PlanScreen(display.plan, handOver);
        stats.planningMilliseconds =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - planning).count();
    }
    // A picture drawn in part is not always the same to the last bit as one drawn whole: without depth and stencil the
    // driver fills a tile by a way of its own where all that is drawn into it suits it, as upright quads do, and a tile
    // drawn in part is handed only the pieces that reach what is drawn. So what later opaque pictures cover is left out
    // only of a picture in perspective, drawn with depth and stencil, whether all of it or a part would be drawn
    // again: what is drawn of it is then as it would be drawn whole, and the rest as the last picture left it.
    const bool perspective = !display.plan.views.empty();
    const std::vector<PixelRect> covered =
        display.damage.Advance(display.plan, perspective ? CoversOf(display.plan) : std::vector<Cover>{});
    const std::vector<PixelRect>& seen = display.damage.Seen();
    const std::vector<PixelRect>& areas = perspective ? covered : seen;
    bool show = false;
    if (!seen.empty() && !display.plan.surface.Empty()) {
        display.device->oneAtATime = g_oneAtATime;
        display.device->DrawScreen(display.plan, areas, seen, stats);
        show = !areas.empty() && HasWindow();
        display.unshown |= show;
    }
    if (stats.drawn)
        display.device->Send(show);
    // Also where nothing was drawn: a picture that the damage takes for the same must be.
    if (g_compareWithWhole && !display.plan.surface.Empty())
        SetAgainstWhole(display, stats.drawn ? areas : std::span<const PixelRect>{}, stats);
    stats.milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return stats;
}

Bitmap Display::Capture() {
    Draw();
    return Ready().device->ReadScreen();
}

void Display::Finish() {
    if (g_display && g_display->ready)
        g_display->device->Finish();
}

bool Display::ShowIfDrawn() {
    // The device shows a frame as soon as it is drawn: this tells of it.
    if (!g_display || !g_display->ready || !g_display->unshown || !g_display->device->IsShown())
        return false;
    g_display->unshown = false;
    return true;
}

void Display::Invalidate() {
    if (g_display)
        g_display->damage.Forget();
}

void Display::DrawOneFrameAtATime(bool oneAtATime) {
    g_oneAtATime = oneAtATime;
}

bool Display::DrawsOneFrameAtATime() {
    return g_oneAtATime;
}

void Display::CompareWithWhole(bool compare) {
    g_compareWithWhole = compare;
}

void Camera::Render() {
    if (!targetTexture || targetTexture->width <= 0 || targetTexture->height <= 0)
        throw Error("A camera can render by itself only into a target texture");
    OpenDisplay& display = Ready();
    std::vector<Ref<Camera>> cameras{this};
    for (const Ref<Camera>& stacked : stack)
        if (stacked && stacked->overlay)
            cameras.push_back(stacked);
    for (const Ref<Camera>& camera : cameras)
        camera->m_rendering = this;
    struct Done {
        std::vector<Ref<Camera>>& cameras;
        ~Done() {
            for (const Ref<Camera>& camera : cameras)
                if (camera)
                    camera->m_rendering = nullptr;
        }
    } const done{cameras};
    DrawStats stats;
    Stage().PlanTarget(display.plan, *targetTexture, cameras);
    display.device->DrawInto(*targetTexture, display.plan, stats);
    display.device->Send(false);
}

}
