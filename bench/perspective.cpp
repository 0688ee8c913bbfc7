// bench_perspective: prints the milliseconds that a perspective frame takes to draw whole at 1280 x 720, the median of
// many, and on standard error what it held. The street is the kit's own: road tiles, the small town along them, three
// of its vehicles in their lanes and the rigged child, dressed, on the pavement, lit in flat tones and outlined, over
// a sky.
//   bench_perspective [--picture FILE]   FILE gets the last frame as PNG

#include "content/kit/kit.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string_view>
#include <vector>

namespace {

using namespace Quorbel;
using namespace Quorbel::Kit;

constexpr int FRAMES = 61;
constexpr Vec3 LOOK_AT{0, 1, 4};

}

int main(int count, char** arguments) {
    const Engine engine({.width = 1280, .height = 720});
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

    std::vector<double> times;
    DrawStats most, last;
    for (int frame = 0; frame < FRAMES; ++frame) {
        // The camera sways, so that every frame is a new picture.
        camera->SetPosition({std::sin(float(frame) * 0.05f) * 2, 4.5f, -14});
        camera->SetRotation(Quat::LookRotation(LOOK_AT - camera->Position()));
        Display::Invalidate();
        const DrawStats stats = Display::Draw();
        if (frame > 0)
            times.push_back(stats.milliseconds);
        most.drawCalls = std::max(most.drawCalls, stats.drawCalls);
        most.triangles = std::max(most.triangles, stats.triangles);
        last = stats;
    }
    if (count == 3 && std::string_view(arguments[1]) == "--picture") {
        const Blob png = EncodePng(Display::Capture());
        std::ofstream(arguments[2], std::ios::binary)
            .write(reinterpret_cast<const char*>(png.Data()), std::streamsize(png.Size()));
    }
    std::ranges::sort(times);
    // The first frames are drawn before anything is kept.
    std::fprintf(stderr, "%d draw calls, %d triangles; the last frame %d triangles\n", most.drawCalls, most.triangles,
                 last.triangles);
    std::printf("%.2f\n", times[times.size() / 2]);
    return 0;
}
