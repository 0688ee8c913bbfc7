#include "games/dinosaur/shared/cover_brush.h"

#include <gtest/gtest.h>

namespace Quorbel::Dev {
namespace {

// With the games' interval of 10, the dust puffs on the 12th drag event and every 12th after.
TEST(CoverBrush, DustPuffsOnEveryTwelfthDrag) {
    CoverBrushState state;
    List<int> puffs;
    for (int drag = 1; drag <= 36; ++drag)
        if (CoverBrush::DustDue(state, 10))
            puffs.Add(drag);
    EXPECT_EQ(puffs, (List<int>{12, 24, 36}));
}

// With the interval of 30, the cover is measured on the 31st drag event and every 31st after, and the share is what
// is left of the starting alpha.
TEST(CoverBrush, MeasuresOnEveryThirtyFirstDrag) {
    const Ref<Material> material = Material::Create();
    const Ref<RenderTexture> mask = RenderTexture::CopyOf(*Texture::Create(4, 4, Color(1, 1, 1, 1)));
    material->SetTexture("_AlphaCheck", mask);
    CoverBrushState state;
    state.isClear = true;
    CoverBrush::Measure(state, material);
    EXPECT_FALSE(state.isClear);
    EXPECT_FLOAT_EQ(state.originalAlpha, 1);

    List<int> checks;
    for (int drag = 1; drag <= 62; ++drag)
        if (const std::optional<float> share = CoverBrush::CheckDue(state, 30)) {
            checks.Add(drag);
            EXPECT_FLOAT_EQ(*share, 1);
        }
    EXPECT_EQ(checks, (List<int>{31, 62}));
}

// A cover that had no alpha at the start never counts as clear.
TEST(CoverBrush, NoStartingAlphaNeverClears) {
    const Ref<Material> material = Material::Create();
    material->SetTexture("_AlphaCheck", RenderTexture::CopyOf(*Texture::Create(4, 4)));
    CoverBrushState state;
    CoverBrush::Measure(state, material);
    std::optional<float> share;
    for (int drag = 0; drag <= 30; ++drag)
        share = CoverBrush::CheckDue(state, 30);
    ASSERT_TRUE(share);
    EXPECT_FALSE(*share <= 0.05f);
}

}
}
