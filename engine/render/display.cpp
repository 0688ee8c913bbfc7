#include "engine/render/display.h"

#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/render/gl/graphics_device.h"
#include "engine/render/plan/damage.h"
#include "engine/render/plan/stage.h"
#include "engine/render/sdl/window.h"

#include <chrono>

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
    GraphicsDevice device;
    Plan plan;
    DamageTracker damage;
    std::map<const Texture*, TargetHistory> targets;
};

/// Not per run: a context is slow to make, and a host's window stays up between games. Never destroyed at exit, when
/// the driver may be gone already.
OpenDisplay* g_display = nullptr;

void DrawTargets(OpenDisplay& display, const Stage& stage, DrawStats& stats) {
    const List<Ref<Camera>> cameras = Camera::All();
    std::map<const Texture*, TargetHistory> histories;
    for (const Ref<Camera>& first : cameras) {
        const Texture* target = first->targetTexture.Get();
        if (!target || target->width <= 0 || target->height <= 0 || histories.contains(target))
            continue;
        std::vector<Ref<Camera>> sharing;
        for (const Ref<Camera>& camera : cameras)
            if (camera->targetTexture.Get() == target)
                sharing.push_back(camera);

        TargetHistory& history = histories[target] = std::move(display.targets[target]);
        stage.PlanTarget(display.plan, *target, sharing);
        if (!history.damage.Advance(display.plan).empty() || history.stamp != target->Store()->stamp)
            display.device.DrawInto(*target, display.plan, stats);
        history.stamp = target->Store()->stamp;
    }
    display.targets = std::move(histories);
}

}

void Display::OpenWindow(const std::string& title) {
    if (HasWindow())
        return;
    Close();
    g_display = new OpenDisplay(title, Screen::Width(), Screen::Height());
}

void Display::OpenOffscreen() {
    if (!g_display)
        g_display = new OpenDisplay(std::nullopt, 1, 1);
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

DrawStats Display::Draw() {
    OpenOffscreen();
    OpenDisplay& display = *g_display;
    const auto start = std::chrono::steady_clock::now();

    DrawStats stats;
    const Stage stage;
    DrawTargets(display, stage, stats);
    stage.PlanScreen(display.plan);
    if (const auto areas = display.damage.Advance(display.plan); !areas.empty() && !display.plan.surface.Empty()) {
        display.device.DrawScreen(display.plan, areas, stats);
        if (HasWindow()) {
            display.device.CopyScreenToWindow();
            display.window.Present();
        } else {
            display.device.Finish();
        }
    }
    stats.milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return stats;
}

Bitmap Display::Capture() {
    Draw();
    return g_display->device.ReadScreen();
}

void Display::Invalidate() {
    if (g_display)
        g_display->damage.Forget();
}

void Camera::Render() {
    if (!targetTexture || targetTexture->width <= 0 || targetTexture->height <= 0)
        throw Error("A camera can render by itself only into a target texture");
    Display::OpenOffscreen();
    const Ref<Camera> self = this;
    DrawStats stats;
    Stage().PlanTarget(g_display->plan, *targetTexture, {&self, 1});
    g_display->device.DrawInto(*targetTexture, g_display->plan, stats);
}

}
