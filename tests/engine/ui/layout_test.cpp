/*
 * Checks where layouts put their children and how large fitted rectangles become. The tests fill a
 * holder of 400 by 300, change a layout's fields or children, step a frame and read positions
 * back. These are measured from centre to centre with y upwards, so the holder spans -200 to 200
 * and -150 to 150, and the expected numbers can be worked out from those edges.
 */
#include "tests/support/ui_bench.h"

namespace Quorbel {
namespace {

class LayoutTest : public UiBench {
protected:
    Vec2 Place(int child) { return holder->Child(child)->LocalPosition(); }

    Ref<UiRect> holder = Box(canvas, {}, {400, 300});
};

TEST_F(LayoutTest, AColumnStacksItsActiveChildrenAndFollowsChanges) {
    const auto column = holder->Owner()->Add<VerticalLayout>();
    column->padding = {.right = 20, .top = 10};
    column->spacing = 5;
    column->alignment = Align::TOP;
    for (float height : {40, 60, 20})
        Box(holder, {}, {50, height});
    Engine::Step();
    // The right padding leaves -200 to 180, with its middle at -10. From the top, 150 - 10 - 40 -
    // 5 - 60 - 5 = 30 is the upper edge of the third box, and half its height of 20 gives 20.
    EXPECT_VEC2(Place(2), -10, 20);

    holder->Child(0)->SetActive(false);
    holder->Child(1)->SetLocalScale(0.5f);
    column->useChildScale = true;
    Engine::Step();
    // Without the first box and with the second counted as 30 high: 150 - 10 - 30 - 5 - 10 = 95.
    EXPECT_VEC2(Place(2), -10, 95);
    holder->Child(1)->Add<LayoutItem>()->ignored = true;
    // Lays out at once, without a step. Only the third box counts now: 150 - 10 - 10 = 130.
    column->Rebuild();
    EXPECT_VEC2(Place(2), -10, 130);
}

TEST_F(LayoutTest, AMovedChildStaysUntilItIsPutBack) {
    holder->Owner()->Add<VerticalLayout>();
    const auto piece = Box(holder, {}, {100, 100});
    Engine::Step();
    piece->SetLocalPosition({7, 7});
    Engine::Step(2);
    // Moving a child does not make the layout place it again, but taking it out and putting it
    // back does.
    EXPECT_VEC2(Place(0), 7, 7);

    piece->Owner()->SetParent(canvas->Owner());
    piece->Owner()->SetParent(holder->Owner());
    Engine::Step();
    EXPECT_VEC2(Place(0), -150, 100);
}

TEST_F(LayoutTest, ARowSharesOutSpareRoom) {
    const auto row = holder->Owner()->Add<HorizontalLayout>();
    row->alignment = Align::CENTER;
    for (float width : {50, 150})
        Box(holder, {}, {width, 10})->Owner()->Add<LayoutItem>()->preferredSize = {width, 10};
    Engine::Step();
    // Together the boxes are 200 wide and start at -100, so the first has its centre at -100 + 25.
    EXPECT_VEC2(Place(0), -75, 0);
    row->expandWidth = true;
    Engine::Step();
    // The spare 200 is split evenly, giving slots of 150 and 250. The boxes keep their size and
    // sit in the middle of their slots: -200 + 75.
    EXPECT_VEC2(Place(0), -125, 0);
    row->controlWidth = row->controlHeight = row->expandHeight = true;
    Engine::Step();
    // Now the boxes fill their slots, so the second is 250 wide and as high as the holder.
    EXPECT_VEC2(holder->Child(1)->Get<UiRect>()->Size(), 250, 300);
}

TEST_F(LayoutTest, AGridWrapsByItsConstraint) {
    const auto grid = holder->Owner()->Add<GridLayout>();
    grid->spacing = {50, 0};
    for (int i = 0; i < 5; ++i)
        Box(holder, {}, {1, 1});
    const struct {
        GridConstraint constraint;
        bool columnsFirst;
        Vec2 fourth, size;
    } cases[] = {{GridConstraint::Flexible, false, {-150, 0}, {400, 200}},
                 {GridConstraint::FixedColumns, false, {0, 0}, {250, 300}},
                 {GridConstraint::FixedRows, false, {-150, 0}, {400, 200}},
                 {GridConstraint::FixedRows, true, {0, 0}, {400, 200}}};
    for (const auto& test : cases) {
        grid->constraint = test.constraint;
        grid->columnsFirst = test.columnsFirst;
        Engine::Step();
        EXPECT_VEC2(Place(3), test.fourth);
        EXPECT_VEC2(grid->PreferredSize(), test.size);
    }
}

TEST_F(LayoutTest, NestedFittersSettleWithinAFrameAroundWrappedText) {
    const auto column = holder->Owner()->Add<VerticalLayout>();
    // The column gives the text its width, which decides where lines break and so how high the
    // text and then the holder become.
    column->controlWidth = column->expandWidth = true;
    holder->Owner()->Add<ContentFitter>()->fitHeight = true;
    const auto text = Panel<Text>(holder, {}, {10, 10});
    text->Owner()->Add<ContentFitter>()->fitHeight = true;
    Box(holder, {}, {10, 30});

    const std::pair<const char*, int> cases[] = {{"", 0},
                                                 {"Привет", 1},
                                                 {"one\ntwo", 2},
                                                 {"The quick brown fox jumps over", 2},
                                                 {"一二三四五六七八九十一二三四五六七八九十一", 3},
                                                 {"bad \xE4\xFF bytes", 1}};
    for (const auto& [words, lines] : cases) {
        text->text = words;
        Engine::Step();
        EXPECT_FLOAT_EQ(holder->Height(), 30 + 50 * lines) << words;
        // Finds nothing left to change, so one step was enough for both fitters.
        EXPECT_FALSE(column->Refresh());
    }
}

}
}
