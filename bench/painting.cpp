// What painting costs, by the size of the canvas and of the brush in pixels.

#include "games/tracing/painter/painter.h"

#include "engine/core/frame.h"
#include "tests/support/paths.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Quorbel;
using namespace Quorbel::Painter;

EngineSettings Settings() {
    return {.builtinPath = Testing::BuildDir() + "/builtin.zip"};
}

// An empty texture is accepted, as CreamDab passes one and has the Paintable create its own
// afterwards.
Ref<SceneObject> Quad(const Ref<Texture>& texture) {
    const Ref<MeshRenderer> renderer = SceneObject::Create("quad")->Add<MeshRenderer>();
    renderer->mesh = Mesh::Quad();
    renderer->materials = {Material::Create(texture)};
    return renderer->Owner();
}

// The middle of 64 pixels lies at 31.5. Alpha comes to 1 at a distance of 24, 0.5 at 28 and 0 at
// 32, which makes a soft rim 8 pixels wide.
Ref<Texture> SoftDot() {
    Bitmap dot(64, 64);
    for (int y = 0; y < dot.height; ++y)
        for (int x = 0; x < dot.width; ++x)
            dot.At(x, y) = Pixel::From(Color::WHITE.WithAlpha((32 - Vec2::Distance({x, y}, {31.5f, 31.5f})) / 8));
    return Texture::FromBitmap(dot);
}

/// Round the middle of the canvas, so that no stamp is cut off and a large canvas is not always in the cache.
Vec2 PlaceOf(int stamp) {
    // Stamp 0 lands at (0.7, 0.5), and the places repeat after 360 stamps.
    return Vec2(0.5f, 0.5f) + Vec2(0.2f, 0).Rotated(float(stamp % 360));
}

void Stamp(benchmark::State& state, ColorBlendType blend) {
    // Declared first so that it outlives the canvas, brush and textures made below.
    const Engine engine(Settings());
    const int side = int(state.range(0));
    const Ref<InkCanvas> canvas = Quad(Texture::Create(side, side, Color::WHITE))->Add<InkCanvas>();
    canvas->paintSet = {PaintSet()};
    canvas->Initalize();
    // The brush size is a share of the canvas side: 64 pixels are 0.25 of a 256 canvas, but
    // 0.03125 of a 2048 one.
    Brush brush(SoftDot(), float(state.range(1)) / float(side), Color::RED, blend);
    brush.patternTexture = Texture::Create(100, 100, Color::BLUE);
    brush.patternTexture->wrap = TextureWrap::Repeat;

    int stamp = 0;
    // Only this loop is timed; the setup above it is not.
    for (auto _ : state)
        canvas->PaintUVDirect(brush, PlaceOf(stamp++));
}

// Two canvases by three brushes make six runs for each blend.
void StampSizes(benchmark::internal::Benchmark* run) {
    run->ArgNames({"canvas", "brush"})->ArgsProduct({{256, 2048}, {16, 64, 128}})->Unit(benchmark::kMicrosecond);
}

BENCHMARK_CAPTURE(Stamp, color, ColorBlendType::UseColor)->Apply(StampSizes);
BENCHMARK_CAPTURE(Stamp, pattern, ColorBlendType::UsePattern)->Apply(StampSizes);
BENCHMARK_CAPTURE(Stamp, erase, ColorBlendType::EraseByAlpha)->Apply(StampSizes);

void AverageAlpha(benchmark::State& state) {
    const Engine engine(Settings());
    const Ref<Texture> canvas = Texture::Create(int(state.range(0)), int(state.range(0)), Color::WHITE);
    // Keeps the compiler from dropping a result that nothing reads.
    for (auto _ : state)
        benchmark::DoNotOptimize(TexturePixelData::GetAverageAlpha(canvas));
}
BENCHMARK(AverageAlpha)->Arg(1024)->Unit(benchmark::kMicrosecond);

void CreamDab(benchmark::State& state) {
    const Engine engine(Settings());
    const Ref<Paintable> cake = Quad({})->Add<Paintable>();
    cake->CreateTexture();
    const float radius = float(state.range(0)) / Paintable::TEXTURE_SIZE;
    int dab = 0;
    // Places here are measured from the middle, so half is taken off each axis: dab 0 goes to
    // (0.2, 0).
    for (auto _ : state)
        PaintManager::Instance()->paint(cake, PlaceOf(dab++) - Vec2(0.5f, 0.5f), radius, 0.5f, 1);
}
BENCHMARK(CreamDab)->Arg(8)->Arg(32)->Unit(benchmark::kMicrosecond);

}

BENCHMARK_MAIN();
