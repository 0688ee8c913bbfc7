/*
 * Checks that painted strokes can be taken back and done again, first on PaintHistory alone and
 * then through a finger on an image. The history tests write pixels directly between BeginStroke
 * and EndStroke and compare whole bitmaps. The image tests feed one finger event per frame, which
 * RawImageCanvas turns into paint, a message and one state in its history.
 */
#include "games/tracing/painter/painter.h"

#include "engine/core/frame.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "framework/events/msg.h"
#include "tests/support/paths.h"

#include <gtest/gtest.h>

namespace Quorbel::Painter {
namespace {

constexpr Pixel CLEAR{}, RED{255, 0, 0, 255}, BLUE{0, 0, 255, 255};

// The area goes to EditPixels before the writing, and no pixel outside it may be touched. Right
// and Top are exclusive: {2, 2, 3, 3} covers 2 to 4.
void Fill(const Ref<Texture>& texture, PixelRect area, Pixel colour) {
    Bitmap& pixels = texture->EditPixels(area);
    for (int y = area.y; y < area.Top(); ++y)
        for (int x = area.x; x < area.Right(); ++x)
            pixels.At(x, y) = colour;
}

TEST(PaintHistory, StrokesComeBackAndGoAgainOneByOneOverEveryTexture) {
    const Ref<Texture> one = Texture::Create(20, 20), two = Texture::Create(10, 10);
    PaintHistory history;
    // Entry 0 is the blank texture and entry n the state after n strokes, so undoing the third
    // stroke must give entry 2.
    List<Bitmap> seen{one->Pixels()};
    const PixelRect strokes[] = {{2, 2, 3, 3}, {4, 4, 6, 2}, {0, 0, 20, 20}};
    for (const PixelRect& area : strokes) {
        history.BeginStroke({one, two});
        Fill(one, area, RED);
        // Gets the same fill in each stroke, so the second and third change nothing here and it
        // turns clear again with the undo of the first.
        Fill(two, {1, 1, 2, 2}, BLUE);
        history.EndStroke();
        seen.Add(one->Pixels());
    }
    EXPECT_EQ(history.UndoCount(), 3);
    for (int back = 2; back >= 0; --back) {
        ASSERT_TRUE(history.Undo());
        EXPECT_EQ(one->Pixels(), seen[back]) << back;
    }
    EXPECT_EQ(two->Pixels().At(1, 1), CLEAR);
    EXPECT_FALSE(history.Undo());
    ASSERT_TRUE(history.Redo());
    ASSERT_TRUE(history.Redo());
    EXPECT_EQ(one->Pixels(), seen[2]);
    EXPECT_EQ(two->Pixels().At(2, 2), BLUE);

    // A new stroke drops what could have been redone, even one that changes nothing.
    history.BeginStroke({one});
    history.EndStroke();
    EXPECT_FALSE(history.CanRedo());
    EXPECT_FALSE(history.Redo());
    // The two redone strokes and the empty one make three. Undoing the empty one succeeds but
    // changes no pixel.
    EXPECT_EQ(history.UndoCount(), 3);
    ASSERT_TRUE(history.Undo());
    EXPECT_EQ(one->Pixels(), seen[2]);
}

TEST(PaintHistory, AnOpenStrokeEndsBeforeAnUndoAndTheOldestStatesAreForgotten) {
    const Ref<Texture> canvas = Texture::Create(8, 8);
    // Keeps two states at most, so the third stroke pushes out the one from before the first.
    PaintHistory history(2);
    // No stroke is ended here: the next BeginStroke closes the one before it, and Undo closes the
    // last. The canvas then goes back from red to blue to the first red, and no further.
    for (const Pixel colour : {RED, BLUE, RED}) {
        history.BeginStroke({canvas});
        Fill(canvas, {0, 0, 8, 8}, colour);
    }
    EXPECT_TRUE(history.Stroking());
    EXPECT_TRUE(history.Undo());
    EXPECT_EQ(canvas->Pixels().At(3, 3), BLUE);
    EXPECT_TRUE(history.Undo());
    EXPECT_EQ(canvas->Pixels().At(3, 3), RED);
    EXPECT_FALSE(history.Undo());
    EXPECT_EQ(history.RedoCount(), 2);
}

/// A 100 by 100 image in the middle of an 800 by 600 overlay, one screen pixel to a texture pixel.
class ImagePainting : public testing::Test {
protected:
    ImagePainting() {
        image->Owner()->SetParent(SceneObject::Create("canvas")->Add<Canvas>()->Owner());
        Canvas::RefreshAll();
        UiRect::Of(image->Owner())->SetSize({100, 100});
        UiRect::Of(image->Owner())->SetAnchoredPosition({});
        // A tenth of 100 pixels makes a stamp 10 pixels wide.
        painter->brush = Brush(Texture::Create(4, 4, Color::WHITE), 0.1f, Color::RED);
        painter->paintedMessage = "Painted";
        Msg::Add("Painted", [this] { ++messages; }, painter);
    }

    // The image's lower left corner is at (350, 250) on the screen, so a finger at (380, 300)
    // paints at (30, 50).
    Pixel At(int x, int y) const { return painter->PaintTexture()->Pixels().At(x, y); }
    // Feeds the input first and then runs the frame that handles it. Two events in one step would
    // not be seen as two frames.
    void Step(auto feed) {
        feed();
        Engine::Step();
    }

    // Members are built in this order: the log catches what the engine says, and the engine must
    // be there before a scene object is created.
    LogCapture log;
    Engine engine{{.width = 800, .height = 600, .builtinPath = Testing::BuildDir() + "/builtin.zip"}};
    Ref<RawImage> image = SceneObject::Create("sauce")->Add<RawImage>();
    Ref<RawImageCanvas> painter = image->Owner()->Add<RawImageCanvas>();
    int messages = 0;
};

TEST_F(ImagePainting, AFingerPaintsOneUndoableStrokeFromItsFirstPoint) {
    painter->Initalize();
    EXPECT_EQ(image->texture, painter->PaintTexture());
    EXPECT_EQ(painter->PaintTexture()->width, 100);
    int starts = 0;
    // The listener runs before the first paint and its message, and gets the brush by reference,
    // so the first dab is already blue.
    painter->OnStrokeStart.Add([&](auto, Brush& brush) {
        ++starts;
        EXPECT_EQ(messages, 0);
        brush.SetColor(Color::BLUE);
    });

    Step([] { InputFeed::FingerDown(0, {380, 300}); });
    EXPECT_EQ(At(30, 50), BLUE);
    EXPECT_EQ(At(70, 50), CLEAR);
    // Jumps 40 pixels in a single frame. The stamps are 10 wide, so the points between are covered
    // only if the stroke is filled in along the way.
    Step([] { InputFeed::FingerMove(0, {420, 300}); });
    for (const int x : {40, 50, 60, 70})
        EXPECT_EQ(At(x, 50), BLUE) << x;
    Step([] {}); // a resting finger paints nothing more
    Step([] { InputFeed::FingerUp(0, {420, 300}); });
    EXPECT_EQ(starts, 1);
    // One message for the touch and one for the move; resting and lifting send none, and neither
    // do the undo and redo below.
    EXPECT_EQ(messages, 2);

    // Off the image nothing begins, nor on an image that no longer takes pointers.
    Step([] { InputFeed::FingerDown(0, {100, 100}); });
    Step([] { InputFeed::FingerUp(0, {100, 100}); });
    image->raycastTarget = false;
    Step([] { InputFeed::FingerDown(0, {400, 300}); });
    Step([] { InputFeed::FingerUp(0, {400, 300}); });
    image->raycastTarget = true;
    EXPECT_EQ(starts, 1);

    // A single undo takes back the touch and the move together.
    EXPECT_TRUE(painter->Undo());
    EXPECT_EQ(At(50, 50), CLEAR);
    EXPECT_FALSE(painter->CanUndo());
    EXPECT_TRUE(painter->Redo());
    EXPECT_EQ(At(50, 50), BLUE);
    EXPECT_EQ(messages, 2);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(ImagePainting, EachStrokeIsItsOwnStateAndANewOneDropsTheRedoStates) {
    // With a texture of its own the image is painted at that size, here one texture pixel to two
    // screen pixels, in place of the size of its rectangle.
    image->texture = Texture::Create(50, 50, Color::WHITE);
    painter->Initalize();
    EXPECT_EQ(painter->PaintTexture()->width, 50);
    // On the texture these are rows 10, 25 and 40. Two undos take away 40 and 25 and leave 10.
    const float rows[] = {270, 300, 330};
    for (const float y : rows) {
        Step([y] { InputFeed::FingerDown(0, {360, y}); });
        Step([y] { InputFeed::FingerMove(0, {440, y}); });
        Step([y] { InputFeed::FingerUp(0, {440, y}); });
    }
    EXPECT_EQ(painter->History().UndoCount(), 3);
    painter->Undo();
    painter->Undo();
    EXPECT_EQ(At(25, 25), (Pixel{255, 255, 255, 255}));
    EXPECT_EQ(At(25, 10), RED);
    // A cancelled finger ends its stroke too.
    Step([] { InputFeed::FingerDown(0, {400, 300}); });
    Step([] { InputFeed::FingerCancel(0); });
    EXPECT_FALSE(painter->Stroking());
    EXPECT_FALSE(painter->CanRedo());
    // One stroke was left after the undos, and the cancelled one adds the second.
    EXPECT_EQ(painter->History().UndoCount(), 2);
    // Brings back the white picture and empties the history, so the reset itself cannot be undone.
    painter->ResetPaint();
    EXPECT_EQ(At(25, 10), (Pixel{255, 255, 255, 255}));
    EXPECT_FALSE(painter->CanUndo());
}

}
}
