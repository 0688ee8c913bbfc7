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
#include <cstring>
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
    /// Where the last frame drawn drew the first view in perspective again, the largest of its areas that the view's
    /// pieces reach, and that view and the surface as the last plan had them: see DrawAhead.
    PixelRect aheadArea;
    std::optional<Mat4> lastView;
    PixelRect lastSurface;
    /// How many triangles the last frame drawn ahead handed over that way.
    size_t aheadTriangles = 0;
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
            Display::FinishRun();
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

/// How many triangles of a view's solid parts go to the device at a time, as they are planned. Each hand-over costs
/// the device a draw of some 6 to 25 µs, and the last of them is set up after the planning of the view.
constexpr size_t AHEAD_TRIANGLES = 1500;

/// Hands the device the solid parts of the screen's first view in perspective as they are planned, to draw into the
/// area where the last frame drew that view again: where the view has moved since the last plan, it is likely to be
/// drawn again there. In a frame drawn with depth and stencil, as every frame in perspective is, an area drawn again is
/// cleared and drawn from the back with every piece that reaches it, so its pixels are the same to the bit whatever
/// else is drawn, and however the pieces are split among draws in their order: an area drawn ahead that the damage
/// does not ask for costs only work, and the frame draws it on from where it was left, or whole where the plan begins
/// it otherwise.
class DrawAhead {
public:
    explicit DrawAhead(OpenDisplay& display) : m_display(display) {}

    /// Whether some of the frame was drawn ahead: the area must then be drawn, or forgotten.
    bool Drawn() const { return m_runs > 0; }
    PixelRect Area() const { return m_display.aheadArea; }

    /// As the stage tells of the solid parts planned. `handed` counts the plan's kept draws handed to the device.
    void Planned(const Plan& plan, size_t first, std::span<const uint32_t> ordered, bool whole, const Mat4& view,
                 size_t& handed) {
        if (!m_view)
            m_view = view;
        if (m_stopped || (m_runs > 0 && first != m_first))
            return;
        if (m_runs == 0 && !Begins(plan, first, view)) {
            m_stopped = true;
            return;
        }
        m_first = first;
        size_t end = m_pieces, triangles = 0;
        for (; end < ordered.size(); ++end) {
            const Piece& piece = plan.pieces[ordered[end]];
            // The rest, from one that reads a texture or is seen through another view, goes with the frame.
            if (piece.texture || piece.alphaMap || piece.wholeDigest || (piece.kept >= 0 && piece.view != 0)) {
                m_stopped = true;
                break;
            }
            triangles += piece.indexCount / 3;
        }
        const bool last = whole || m_stopped;
        if (end == m_pieces || (!last && triangles < AHEAD_TRIANGLES))
            return;
        GraphicsDevice::AheadRun run{.surface = plan.surface, .area = m_display.aheadArea, .first = m_runs == 0};
        m_triangles += triangles;
        // Once a third of what the last frame drew ahead is handed over, the driver is let fill what it has set up
        // while the rest is planned, where it would fill all of it only once the frame is handed over. Only once, and
        // not after the last run: each time, it wakes its filling threads one after another, and the frame's hand-over,
        // which lets it fill again, comes soon after the last run.
        if (!m_filled && !last && 3 * m_triangles >= m_display.aheadTriangles)
            run.fill = m_filled = true;
        if (last)
            m_display.aheadTriangles = m_triangles;
        if (run.first) {
            // What comes before them: the clears of the screen and the view, and what cameras before it drew.
            for (uint32_t index = 0; index < first; ++index)
                Add(run, plan, plan.pieces[index]);
            handed = 0;
        }
        for (size_t at = m_pieces; at < end; ++at)
            Add(run, plan, plan.pieces[ordered[at]]);
        run.kept.assign(plan.kept.begin() + ptrdiff_t(handed), plan.kept.end());
        handed = plan.kept.size();
        run.views = plan.views;
        m_display.device->DrawAhead(std::move(run));
        ++m_runs;
        m_pieces = end;
    }

    /// Notes, of a frame drawn, where it drew the view again, for the next.
    static void NoteDrawn(OpenDisplay& display, const Plan& plan, std::span<const PixelRect> areas) {
        PixelRect largest;
        for (const PixelRect& area : areas)
            if (area.Area() > largest.Area() && std::ranges::any_of(plan.pieces, [&](const Piece& piece) {
                    return piece.view == 0 && piece.bounds.Overlaps(area);
                }))
                largest = area;
        display.aheadArea = largest;
    }

    /// Notes, of every plan of the screen, its surface and the view of its first solid parts.
    void NotePlan(const Plan& plan) {
        m_display.lastView = m_view;
        m_display.lastSurface = plan.surface;
    }

private:
    bool Begins(const Plan& plan, size_t first, const Mat4& view) const {
        const PixelRect area = m_display.aheadArea;
        if (g_oneAtATime || area.Empty() || plan.surface != m_display.lastSurface || !plan.surface.Contains(area) ||
            !(plan.views.empty() || (plan.views.size() == 1 && SameView(plan.views.front(), view))) ||
            (m_display.lastView && SameView(*m_display.lastView, view)))
            return false;
        // The device draws ahead only plain colours and kept vertices, whose pictures it places nowhere.
        return std::ranges::none_of(std::span(plan.pieces).first(first), [&](const Piece& piece) {
            return piece.bounds.Overlaps(area) && (piece.kept >= 0 || piece.texture || piece.alphaMap);
        });
    }

    static bool SameView(const Mat4& a, const Mat4& b) { return std::memcmp(a.m, b.m, sizeof a.m) == 0; }

    static void Add(GraphicsDevice::AheadRun& run, const Plan& plan, Piece piece) {
        const std::span<const uint32_t> indices = std::span(plan.indices).subspan(piece.firstIndex, piece.indexCount);
        const std::span<const TriangleBox> boxes = plan.BoxesOf(piece);
        const std::span<const PlanVertex> vertices = plan.VerticesOf(piece);
        piece.firstIndex = uint32_t(run.indices.size());
        run.indices.insert(run.indices.end(), indices.begin(), indices.end());
        piece.firstVertex = uint32_t(run.vertices.size());
        run.vertices.insert(run.vertices.end(), vertices.begin(), vertices.end());
        piece.firstBox = boxes.empty() ? Piece::NO_BOXES : uint32_t(run.boxes.size());
        run.boxes.insert(run.boxes.end(), boxes.begin(), boxes.end());
        run.pieces.push_back(piece);
    }

    OpenDisplay& m_display;
    std::optional<Mat4> m_view;
    bool m_stopped = false;
    size_t m_first = 0, m_runs = 0;
    /// Of the solid parts in their order, how many were handed, and their triangles.
    size_t m_pieces = 0, m_triangles = 0;
    /// Whether the driver was let fill what was handed so far.
    bool m_filled = false;
};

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
    DrawAhead ahead(display);
    // An area drawn in part ahead is drawn whole by the next frame where this one is not drawn after all.
    struct Forgotten {
        OpenDisplay& display;
        const DrawAhead& ahead;
        bool drawn = false;
        ~Forgotten() {
            if (ahead.Drawn() && !drawn)
                display.damage.Forget();
        }
    } forgotten{display, ahead};
    if (!early) {
        const auto planning = std::chrono::steady_clock::now();
        // The kept vertices of each camera go to the device as soon as the camera is planned: it places them in the
        // world while the rest of the frame is planned, rather than while the hand-over waits. Of the first view in
        // perspective, the solid parts may go sooner, to be drawn where that view is likely to be drawn again. What
        // else is drawn, and in what order, is decided only once the whole frame is planned, as the last picture and
        // the pieces drawn after each decide what of it is drawn, and how.
        size_t handed = 0;
        const auto handOver = [&](const Plan& plan) {
            if (plan.kept.size() > handed)
                display.device->PlaceKeptAhead(std::span(plan.kept).subspan(handed), g_oneAtATime);
            handed = plan.kept.size();
        };
        const auto solids = [&](const Plan& plan, size_t first, std::span<const uint32_t> ordered, bool whole,
                                const Mat4& view) { ahead.Planned(plan, first, ordered, whole, view, handed); };
        stage.PlanScreen(display.plan, handOver, solids);
        stats.planningMilliseconds =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - planning).count();
    }
    ahead.NotePlan(display.plan);
    // A picture drawn in part is not always the same to the last bit as one drawn whole: without depth and stencil the
    // driver fills a tile by a way of its own where all that is drawn into it suits it, as upright quads do, and a tile
    // drawn in part is handed only the pieces that reach what is drawn. So what later opaque pictures cover is left out
    // only of a picture in perspective, drawn with depth and stencil, whether all of it or a part would be drawn
    // again: what is drawn of it is then as it would be drawn whole, and the rest as the last picture left it.
    const bool perspective = !display.plan.views.empty();
    const std::vector<PixelRect> covered =
        display.damage.Advance(display.plan, perspective ? CoversOf(display.plan) : std::vector<Cover>{});
    const std::vector<PixelRect>& seen = display.damage.Seen();
    std::vector<PixelRect> areas = perspective ? covered : seen;
    // The area drawn ahead is drawn whole where the damage does not ask for it: as what the damage asks, but for work.
    // Where one of the areas holds it, that one draws it.
    if (ahead.Drawn() &&
        std::ranges::none_of(areas, [&](const PixelRect& area) { return area.Contains(ahead.Area()); }))
        areas.push_back(ahead.Area());
    bool show = false;
    if ((!seen.empty() || ahead.Drawn()) && !display.plan.surface.Empty()) {
        display.device->oneAtATime = g_oneAtATime;
        display.device->DrawScreen(display.plan, areas, seen, stats, ahead.Drawn());
        forgotten.drawn = true;
        show = !areas.empty() && HasWindow();
        display.unshown |= show;
    }
    if (stats.drawn && perspective)
        DrawAhead::NoteDrawn(display, display.plan, areas);
    else if (stats.drawn)
        display.aheadArea = {};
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

void Display::FinishRun() {
    if (g_display && g_display->ready)
        g_display->device->Finish(GraphicsDevice::LetGo::EarlierFrames);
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
