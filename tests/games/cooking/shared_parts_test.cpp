/*
 * Checks the glow effects and the sauce painting that the cooking games share, one engine frame or
 * one brush stroke at a time. The glow tests follow the alpha values over counted frames. The
 * sauce tests build a paintable surface and a PaintCustom beside it, then check that each stroke
 * changes the brush picture and that the record of sauces keeps step with the surface's undo
 * history.
 */
#include "games/cooking/shared/cooking_parts.h"
#include "games/cooking/shared/paint_custom.h"

#include "engine/core/frame.h"
#include "engine/ui/canvas.h"
#include "tests/support/paths.h"

#include <gtest/gtest.h>

namespace Quorbel::Cooking {
namespace {

class CookingParts : public testing::Test {
protected:
    void Frames(int count) {
        for (int index = 0; index < count; ++index)
            Engine::Step();
    }

    LogCapture log;
    Engine engine{{.width = 800, .height = 600, .builtinPath = Testing::BuildDir() + "/builtin.zip"}};
};

TEST_F(CookingParts, AGlowPulsesItsImageBetweenItsBoundsWhileShown) {
    const Ref<SceneObject> owner = SceneObject::Create("glow");
    const Ref<Image> image = owner->Add<Image>();
    // Starts red so that the glow's own change to white can be seen.
    image->color = Color::RED;
    owner->Add<GlowObj>();
    // White from a clear start, and the first rise comes at once.
    EXPECT_EQ(image->color.WithAlpha(0), Color::WHITE.WithAlpha(0));
    EXPECT_NEAR(image->color.a, 2.0f / 60, 1e-4f);

    float highest = 0, lowest = 1;
    bool fell = false;
    for (int frame = 0; frame < 90; ++frame) {
        const float before = image->color.a;
        Engine::Step();
        // Every frame moves the alpha by one whole step, also where it turns round, so it
        // overshoots a bound instead of stopping on it.
        EXPECT_NEAR(std::abs(image->color.a - before), 2.0f / 60, 1e-4f) << frame;
        fell = fell || image->color.a < before;
        highest = std::max(highest, image->color.a);
        // Counted from the first fall onwards, since the start from clear lies below the lower
        // bound.
        if (fell)
            lowest = std::min(lowest, image->color.a);
    }
    // A bound may be passed by less than one step of 0.033: up to about 0.933 at the top and down
    // to about 0.067 at the bottom.
    EXPECT_GE(highest, 0.9f);
    EXPECT_LT(highest, 0.94f);
    EXPECT_LE(lowest, 0.1f);
    EXPECT_GT(lowest, 0.06f);

    owner->SetActive(false);
    const float kept = image->color.a;
    Frames(5);
    EXPECT_EQ(image->color.a, kept);
}

TEST_F(CookingParts, ASpriteGlowTakesItsShownRenderersInTurnAndWaitsAFrameARound) {
    const Ref<SceneObject> owner = SceneObject::Create("glows");
    const auto renderer = [&](const char* name) {
        const Ref<SpriteRenderer> made = SceneObject::Create(name, owner)->Add<SpriteRenderer>();
        made->color = Color::WHITE.WithAlpha(0);
        return made;
    };
    const Ref<SpriteRenderer> hidden = renderer("hidden"), first = renderer("first"), second = renderer("second");
    hidden->Owner()->SetActive(false);
    owner->SetActive(false);
    // Added while the owner is inactive, so the list is filled before the glow begins its first
    // round.
    owner->Add<SpriteGlowObj>()->GlowRenderers = {hidden, first, second};
    owner->SetActive(true);

    // Two frames past the first one's peak at 18, so it is still bright and the second has not
    // begun.
    Frames(20);
    EXPECT_GT(first->color.a, 0.5f);
    EXPECT_EQ(second->color.a, 0);
    Frames(40); // up in 18 frames, down in 16
    EXPECT_EQ(first->color, Color::WHITE.WithAlpha(0));
    EXPECT_GT(second->color.a, 0);
    EXPECT_EQ(hidden->color.a, 0);

    // With nothing to glow the frames still end.
    first->Owner()->SetActive(false);
    second->Owner()->SetActive(false);
    // The second is hidden in the middle of its glow and still has to run down to clear. Later
    // rounds find no shown renderer; without a frame's wait in such a round, the step would never
    // return.
    Frames(40);
    EXPECT_EQ(second->color, Color::WHITE.WithAlpha(0));
    EXPECT_TRUE(log.Errors().empty());
}

/// A sauce surface over the whole screen, with four stamp pictures cut from one atlas.
class SauceStrokes : public CookingParts {
protected:
    SauceStrokes() {
        const Ref<SceneObject> ui = SceneObject::Create("canvas");
        ui->Add<Canvas>();
        Canvas::RefreshAll();
        const Ref<SceneObject> sauce = SceneObject::Create("sauce", ui);
        UiRect::Of(sauce)->Stretch();
        sauce->Add<RawImage>();
        surface = sauce->Add<Painter::RawImageCanvas>();
        sauce->Add<SaucePaintSurface>();
        surface->brush = Painter::Brush(Texture::White(), 0.05f, Color::RED);
        surface->Initalize();
        const Ref<Texture> atlas = Texture::Create(16, 4, Color::WHITE);
        // The cuts start at x 0, 4, 8 and 12, so the four pictures share one texture but no
        // pixels.
        for (int index = 0; index < 4; ++index)
            custom->change.Add(Sprite::Create(atlas, {index * 4, 0, 4, 4}));
        Frames(1);
    }

    // Begins and ends on the same spot; even such a dab counts as a full stroke for the undo
    // history.
    void Stroke(float x) {
        surface->BeginStroke({x, 300});
        surface->EndStroke();
    }

    // Made by its initializer, after the base class has its engine and before the constructor
    // body, which already fills its picture list.
    Ref<PaintCustom> custom = SceneObject::Create("paint")->Add<PaintCustom>();
    Ref<Painter::RawImageCanvas> surface;
};

TEST_F(SauceStrokes, EachStrokeTakesTheNextPictureAndRecordsTheChosenSauce) {
    int hints = 0;
    custom->OnStrokeHint.Add([&] { ++hints; });
    List<Ref<Texture>> used;
    for (const float x : {100, 200, 300, 400, 500}) {
        Stroke(x);
        used.Add(surface->brush.BrushTexture());
    }
    // Pictures 1, 2, 3, 0 and 1 again, each a 4 by 4 cut.
    EXPECT_EQ(used[0], used[4]);
    for (int one = 0; one < 4; ++one) {
        // A width of 4 and not 16 shows that the brush got the cut and not the whole atlas.
        EXPECT_EQ(used[one]->width, 4);
        for (int other = one + 1; other < 4; ++other)
            EXPECT_NE(used[one], used[other]);
    }
    EXPECT_EQ(hints, 5);
    EXPECT_EQ(custom->LastUseColorIndex.size(), 5u);
    EXPECT_EQ(custom->LastUseColorIndex.top(), 0); // the starting sauce

    custom->NowChoiceColorIndex = 4;
    EXPECT_EQ(custom->LastUseColorIndex.top(), 0);
    // The sauce records are moved by hand along with each undo of the surface, leaving 5 - 3 = 2
    // of them.
    for (int undo = 0; undo < 3; ++undo) {
        custom->undoStack.push(custom->LastUseColorIndex.top());
        custom->LastUseColorIndex.pop();
        surface->Undo();
    }
    // A new stroke drops what could be redone, on both the surface and the sauce stack, and adds
    // the third record, now with sauce 4.
    Stroke(600);
    EXPECT_TRUE(custom->undoStack.empty());
    EXPECT_FALSE(surface->CanRedo());
    EXPECT_EQ(custom->LastUseColorIndex.size(), 3u);
    EXPECT_EQ(custom->LastUseColorIndex.top(), 4);
    EXPECT_EQ(surface->History().UndoCount(), 3);
    EXPECT_FLOAT_EQ(custom->drawTimeSave, Time::Now());
}

TEST_F(SauceStrokes, TheFirstLivePaintCustomIsTheInstance) {
    EXPECT_EQ(*PaintCustom::Instance, custom);
    SceneObject::Create("second")->Add<PaintCustom>();
    EXPECT_EQ(*PaintCustom::Instance, custom);
}

}
}
