#include "engine/render/spline_line_renderer.h"
#include "tests/engine/render/drawing_fixture.h"

namespace Quorbel {
namespace {

class Lines : public DrawingTest {
protected:
    /// From x -8 to 8 along y 0.
    static Ref<LineRenderer> Across(float width = 2) {
        const auto line = SceneObject::Create("line")->Add<LineRenderer>();
        line->points = {{-8, 0, 0}, {8, 0, 0}};
        line->rounded = false;
        line->startWidth = line->endWidth = width;
        return line;
    }
};

TEST(Gradients, BlendOrHoldTheirColourAndAlphaKeysApart) {
    Gradient gradient{{{Color::RED, 0.2f}, {Color::BLUE, 0.6f}}, {{1, 0}, {0, 1}}};
    const struct {
        float time;
        // At 0.4 the colour is halfway between its keys at 0.2 and 0.6, while alpha, keyed at 0
        // and 1, has fallen to 0.6. Past the last keys both hold.
        Color expected;
    } cases[] = {{0, Color::RED}, {0.4f, {0.5f, 0, 0.5f, 0.6f}}, {0.6f, {0, 0, 1, 0.4f}}, {2, {0, 0, 1, 0}}};
    for (const auto& test : cases) {
        const Color seen = gradient.Evaluate(test.time);
        EXPECT_NEAR(seen.r, test.expected.r, 1e-5f) << test.time;
        EXPECT_NEAR(seen.b, test.expected.b, 1e-5f) << test.time;
        EXPECT_NEAR(seen.a, test.expected.a, 1e-5f) << test.time;
    }
    gradient.mode = GradientMode::Fixed;
    // Fixed takes the next key: blue at 0.6, alpha 0 at 1.
    EXPECT_EQ(gradient.Evaluate(0.4f), Color::BLUE.WithAlpha(0));
    EXPECT_EQ(Gradient{}.Evaluate(0.3f), Color::WHITE);
}

TEST_F(Lines, AGradientAndAWidthCurveReplaceTheTwoEnds) {
    const auto line = Across();
    // Each key has a point of its own, even on a line of two points.
    line->colorGradient = {{{RED, 0}, {RED, 0.25f}, {GREEN, 0.75f}, {GREEN, 1}}, {{1, 0}}};
    // x -6 is an eighth of the way along, before the key at 0.25, so no green is mixed in yet.
    EXPECT_TRUE(Shows({{{-6, 0}, RED}, {{0, 0}, {0.5f, 0.5f, 0}}, {{6, 0}, GREEN}, {{-6, 1.5f}, BLUE}}));

    line->widthCurve = Curve::Between(0.5f, 4);
    line->widthMultiplier = 1;
    // The half width now grows from 0.25 to 2, so 0.6 falls outside near the start and 1.6 inside
    // near the end.
    EXPECT_TRUE(Shows({{{-7, 0.6f}, BLUE}, {{-7, 0}, RED}, {{7, 1.6f}, GREEN}}));
}

TEST_F(Lines, ATiledTextureRepeatsOncePerStartWidth) {
    const auto texture = Stored(Halves(RED, GREEN));
    texture->wrap = TextureWrap::Repeat;
    const auto line = Across();
    line->material = Material::Create(texture);
    EXPECT_TRUE(Shows({{{-7.5f, 0}, RED}, {{-4.5f, 0}, RED}, {{7.5f, 0}, GREEN}}));
    line->textureMode = LineTextureMode::Tile;
    // Each repeat is 2 long, one unit red and one green.
    EXPECT_TRUE(Shows({{{-7.5f, 0}, RED}, {{-6.5f, 0}, GREEN}, {{-5.5f, 0}, RED}, {{7.5f, 0}, GREEN}}));
}

TEST_F(Lines, ASplineIsSampledEvenlyBetweenTwoFractions) {
    const auto line = Across(1);
    const auto spline = line->Owner()->Add<SplineLineRenderer>();
    // A straight spline whose handles crowd its parameter near the ends, so only sampling by length spaces it evenly.
    spline->spline.knots = {{{-8, 0, 0}, {}, {15, 0, 0}}, {{8, 0, 0}, {-15, 0, 0}, {}}};
    spline->SetSmoothness(4);
    spline->SetRange(0, 0.5f);
    ASSERT_EQ(line->points.Count(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(line->points[i].x, -8 + 2 * i, 0.05f) << i;
    EXPECT_TRUE(Shows({{{-4, 0}, WHITE}, {{4, 0}, BLUE}}));

    spline->SetRange(0.5f, 0.5f);
    EXPECT_EQ(line->points.Count(), 0);
    // Written without SetRange, so the step must refresh the points, which follow the owner's move
    // in world space.
    spline->rangeEnd = 1;
    line->Owner()->SetPosition({0, 2, 0});
    Engine::Step();
    EXPECT_NEAR(line->points[0].y, 2, 1e-5f);
    EXPECT_TRUE(Shows({{{4, 2}, WHITE}, {{-4, 2}, BLUE}}));
}

}
}
