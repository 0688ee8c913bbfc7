// bench_perspective: prints the milliseconds that a perspective frame takes to draw whole at 1280 x 720, the median of
// many, and on standard error what it held. The street stands in for the kit's child and three of its vehicles with
// models of their sizes, as many parts, lit in flat tones and outlined, over a sky, the ground and some houses and
// trees.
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

Model Vehicle(Vec3 size, Ink body) {
    const float wheel = size.y * 0.55f;
    Model vehicle = Model::RoundedBox({size.x, size.y * 0.55f, size.z}, body, "body")
                        .With(Model::RoundedBox({size.x * 0.55f, size.y * 0.45f, size.z * 0.92f}, body, "body")
                                  .At({-size.x * 0.12f, size.y * 0.48f, 0}))
                        .With(Model::RoundedBox({size.x * 0.56f, size.y * 0.22f, size.z * 0.94f}, Inks::SKY, "windows")
                                  .At({-size.x * 0.12f, size.y * 0.5f, 0}))
                        .With(Model::Sphere(size.y * 0.18f, Inks::YELLOW, "lights").At({-size.x / 2, 0, -size.z / 3}))
                        .With(Model::Sphere(size.y * 0.18f, Inks::YELLOW, "lights").At({-size.x / 2, 0, size.z / 3}));
    for (float x : {-size.x * 0.32f, size.x * 0.32f})
        for (float z : {-size.z / 2, size.z / 2})
            vehicle = vehicle.With(Model::Wheel(wheel, wheel * 0.45f).Turned({0, 90, 0}).At({x, -size.y * 0.3f, z}));
    return vehicle;
}

Model House(Ink walls, Ink roof) {
    return Model::RoundedBox({2.4f, 2, 2}, walls, "walls")
        .At({0, 1, 0})
        .With(Model::Extrusion("triangle", 2.8f, 2.2f, roof, "roof").Scaled({1, 0.6f, 1}).At({0, 2.55f, 0}))
        .With(Model::RoundedBox({0.6f, 1, 0.1f}, Inks::BROWN, "door").At({0, 0.5f, -1}));
}

Model Tree() {
    return Model::Cylinder(0.3f, 1, Inks::BROWN, "trunk")
        .At({0, 0.5f, 0})
        .With(Model::Sphere(1.4f, Inks::GREEN, "leaves").At({0, 1.5f, 0}));
}

}

int main(int count, char** arguments) {
    const Engine engine({.width = 1280, .height = 720});
    Pack pack("bench");
    Node street = pack.Template("street");
    street.Child("camera").PerspectiveCamera({0, 4, -12}, {0, 0.8f, 0}, 45);
    street.Child("key").KeyLight();
    street.Child("ground").Model3D(Model::RoundedBox({60, 0.4f, 40}, 0x9ad86a), Inks::NONE).At(0, -0.2f);
    street.Child("road").Model3D(Model::RoundedBox({60, 0.1f, 4}, 0x6d6f7d), Inks::NONE).At(0, 0.02f);
    street.Child("child")
        .RiggedChild()
        .Dress(Outfits::TShirt())
        .Dress(Outfits::Shorts())
        .Dress(Outfits::Trainers())
        .At(-1.2f, 0)
        .Depth(-6.5f);
    const Ink colours[] = {Inks::RED, Inks::YELLOW, Inks::BLUE};
    for (int index = 0; index < 3; ++index)
        street.Child("vehicle")
            .Model3D(Vehicle({3.4f + 0.5f * float(index), 1.5f, 1.7f}, colours[index]))
            .At(-5.2f + 5.2f * float(index), 0.6f)
            .Depth(float(index % 2));
    for (int index = 0; index < 4; ++index) {
        street.Child("house").Model3D(House(Inks::CREAM, Inks::Rainbow(index))).At(-9 + 6 * float(index), 0).Depth(7);
        street.Child("tree").Model3D(Tree()).At(-6 + 6 * float(index), 0).Depth(4.5f);
    }
    const Ref<SceneObject> scene = street->Copy();
    const Ref<SceneObject> camera = Camera::Main()->Owner();

    std::vector<double> times;
    DrawStats most;
    for (int frame = 0; frame < FRAMES; ++frame) {
        // The camera sways, so that every frame is a new picture.
        camera->SetPosition({std::sin(float(frame) * 0.05f) * 2, 4, -12});
        camera->SetRotation(Quat::LookRotation(Vec3{0, 0.8f, 0} - camera->Position()));
        Display::Invalidate();
        const DrawStats stats = Display::Draw();
        if (frame > 0)
            times.push_back(stats.milliseconds);
        most.drawCalls = std::max(most.drawCalls, stats.drawCalls);
        most.triangles = std::max(most.triangles, stats.triangles);
    }
    if (count == 3 && std::string_view(arguments[1]) == "--picture") {
        const Blob png = EncodePng(Display::Capture());
        std::ofstream(arguments[2], std::ios::binary)
            .write(reinterpret_cast<const char*>(png.Data()), std::streamsize(png.Size()));
    }
    std::ranges::sort(times);
    std::fprintf(stderr, "%d draw calls, %d triangles\n", most.drawCalls, most.triangles);
    std::printf("%.2f\n", times[times.size() / 2]);
    return 0;
}
