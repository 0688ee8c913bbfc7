// What the kit's rigged child costs in one frame of rules: its clip turns its head and arms and moves all 51 shapes
// of its face, and then, as a picture is about to be made, each of its skinned meshes is bent.

#include "content/kit/kit.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Quorbel;
using namespace Quorbel::Kit;

/// Every shape of the face between 0 and 100 within two seconds, each at its own beat, and the head and arms moving.
Motion Restless() {
    Motion motion =
        Sway(2, 12).On(ChildRig::HEAD) + Wobble(1, 30).On(ChildRig::ARM_L) + Wobble(1.3f, 30).On(ChildRig::ARM_R);
    for (int shape = 0; shape < ChildFaceShapes().Count(); ++shape) {
        const float peak = 0.2f + 1.6f * float(shape) / float(ChildFaceShapes().Count());
        motion = motion + Keys(Property::BlendShape, {shape}, {{0, 0}, {peak, 100}, {2, 0}}).On(ChildRig::FACE);
    }
    return motion.Loop();
}

void ChildFrame(benchmark::State& state) {
    const Engine engine;
    Pack pack{"bench"};
    const Node child = pack.Template("child")
                           .RiggedChild()
                           .Dress(Outfits::TShirt())
                           .Dress(Outfits::Shorts())
                           .Dress(Outfits::Trainers())
                           .StartState("play", Restless());
    const Ref<SceneObject> live = child->Copy();
    const List<Ref<SkinnedMeshRenderer>> meshes = live->GetAllInChildren<SkinnedMeshRenderer>();
    const bool bend = state.range(0) != 0;
    int vertices = 0;
    for (const Ref<SkinnedMeshRenderer>& mesh : meshes)
        vertices += mesh->mesh->vertices.Count();
    for (auto _ : state) {
        Engine::Step();
        if (bend)
            for (const Ref<SkinnedMeshRenderer>& mesh : meshes)
                benchmark::DoNotOptimize(mesh->Deformed().vertices.Data());
    }
    state.counters["meshes"] = double(meshes.Count());
    state.counters["vertices"] = double(vertices);
}
BENCHMARK(ChildFrame)->ArgName("bend")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}

BENCHMARK_MAIN();
