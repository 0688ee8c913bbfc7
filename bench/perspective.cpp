// bench_perspective: prints the milliseconds that a perspective frame takes to draw whole at 1280 x 720, the median of
// many, and on standard error what it held and the median and the longest time that the thread that draws took to plan
// a frame. The device draws a frame while the next is planned, so a frame's time runs from its start to the next one's:
// what it costs the frame rate. The last frame runs until it is drawn. The street is the kit's own: road tiles, the
// small town along them, three of its vehicles in their lanes and the rigged child, dressed, on the pavement, lit in
// flat tones and outlined, over a sky.
//   bench_perspective [--picture FILE]   FILE gets the last frame as PNG
//   bench_perspective --window           draws in a window, shown after each frame, where there is a display
//   bench_perspective --kinds            also prints on standard error the triangles that each kind of thing sends in
//                                        the last frame, alone in the street, and of them its outlines'

#include "content/kit/kit.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace Quorbel;
using namespace Quorbel::Kit;

constexpr int FRAMES = 61;
constexpr Vec3 LOOK_AT{0, 1, 4};

/// The kinds of things in the street, by the names of their objects.
const std::pair<const char*, std::vector<std::string_view>> KINDS[] = {
    {"trees and firs", {"tree", "fir"}},
    {"vehicles", {"school_bus", "fire_truck", "police_car"}},
    {"child", {"child"}},
    {"houses", {"house"}},
    {"lamp posts", {"lamp_post"}},
    {"road", {"road"}},
};

/// The triangles of the last frame drawn again, from what is kept, with only the things of `shown` active; with
/// `outlines` false, their outlines are left out too.
int TrianglesOf(const Ref<SceneObject>& scene, const std::vector<std::string_view>& shown, bool outlines) {
    std::vector<std::pair<Ref<MeshRenderer>, List<Ref<Material>>>> taken;
    const std::function<void(const Ref<SceneObject>&)> visit = [&](const Ref<SceneObject>& object) {
        for (const Ref<SceneObject>& child : object->Children()) {
            if (child->name == "town") {
                visit(child);
                continue;
            }
            if (child->Get<Camera>() || child->Get<Light>())
                continue;
            child->SetActive(std::ranges::find(shown, std::string_view(child->name)) != shown.end());
            for (const Ref<MeshRenderer>& renderer : child->GetAllInChildren<MeshRenderer>(Hidden::Include)) {
                if (outlines || renderer->materials.Empty() || renderer->materials.Last()->name != "outline")
                    continue;
                taken.emplace_back(renderer, renderer->materials);
                renderer->materials.RemoveAt(renderer->materials.Count() - 1);
            }
        }
    };
    visit(scene);
    int triangles = 0;
    for (int frame = 0; frame < 3; ++frame) {
        Display::Invalidate();
        triangles = Display::Draw().triangles;
    }
    for (auto& [renderer, materials] : taken)
        renderer->materials = materials;
    return triangles;
}

}

int main(int count, char** arguments) {
    const Engine engine({.width = 1280, .height = 720});
    if (count == 2 && std::string_view(arguments[1]) == "--window")
        Display::OpenWindow("bench_perspective");
    Pack pack("bench");
    Node street = pack.Template("street");
    street.Child("camera").PerspectiveCamera({0, 4.5f, -14}, LOOK_AT, 45);
    street.Child("key").KeyLight();
    for (int tile = 0; tile < 3; ++tile)
        street.Child("road").Model3D(Street::Road(), Inks::NONE)->SetLocalPosition({0, 0, -10 + 20 * float(tile)});
    street.Child("town").Town(60, 7, {0, 0, 20});
    const std::pair<const char*, Vec3> DRIVING[] = {
        {"school_bus", {-2.5f, 0, 6}}, {"fire_truck", {0, 0, 0}}, {"police_car", {2.5f, 0, -5}}};
    for (const auto& [name, place] : DRIVING)
        street.Child(name).Model3D(Vehicles::Make(name))->SetLocalPosition(place);
    // On the pavement beside the road, turned a little towards the camera.
    street.Child("child")
        .RiggedChild()
        .Dress(Outfits::TShirt())
        .Dress(Outfits::Shorts())
        .Dress(Outfits::Trainers())
        ->SetLocalPosition({-4.4f, 0.12f, -6.5f});
    const Ref<SceneObject> scene = street->Copy();
    scene->Find("child")->SetLocalEuler({0, -30, 0});
    const Ref<SceneObject> camera = Camera::Main()->Owner();

    using Clock = std::chrono::steady_clock;
    std::vector<Clock::time_point> starts;
    std::vector<double> planning;
    DrawStats most, last;
    for (int frame = 0; frame < FRAMES; ++frame) {
        starts.push_back(Clock::now());
        // The camera sways, so that every frame is a new picture.
        camera->SetPosition({std::sin(float(frame) * 0.05f) * 2, 4.5f, -14});
        camera->SetRotation(Quat::LookRotation(LOOK_AT - camera->Position()));
        Display::Invalidate();
        const DrawStats stats = Display::Draw();
        if (frame > 0)
            planning.push_back(stats.planningMilliseconds);
        most.drawCalls = std::max(most.drawCalls, stats.drawCalls);
        most.triangles = std::max(most.triangles, stats.triangles);
        last = stats;
    }
    Display::Finish();
    starts.push_back(Clock::now());
    // The first frames are drawn before anything is kept.
    std::vector<double> times;
    for (size_t frame = 1; frame + 1 < starts.size(); ++frame)
        times.push_back(std::chrono::duration<double, std::milli>(starts[frame + 1] - starts[frame]).count());
    if (count == 3 && std::string_view(arguments[1]) == "--picture") {
        const Blob png = EncodePng(Display::Capture());
        std::ofstream(arguments[2], std::ios::binary)
            .write(reinterpret_cast<const char*>(png.Data()), std::streamsize(png.Size()));
    }
    if (count == 2 && std::string_view(arguments[1]) == "--kinds")
        for (const auto& [kind, names] : KINDS) {
            const int all = TrianglesOf(scene, names, true);
            std::fprintf(stderr, "%s: %d triangles, of which outlines %d\n", kind, all,
                         all - TrianglesOf(scene, names, false));
        }
    std::ranges::sort(times);
    std::ranges::sort(planning);
    std::fprintf(stderr,
                 "%d draw calls, %d triangles; the last frame %d triangles; planning %.2f ms a frame, the slowest "
                 "%.2f\n",
                 most.drawCalls, most.triangles, last.triangles, planning[planning.size() / 2], planning.back());
    std::printf("%.2f\n", times[times.size() / 2]);
    return 0;
}
