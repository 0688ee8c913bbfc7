#include "framework/ui/infinite_scroll_rect.h"
#include "tests/support/ui_bench.h"

namespace Quorbel {
namespace {

/// Remembers what the list told it last.
class TellingItem : public Component, public Dev::IContent {
public:
    CONTENT_FIELDS(TellingItem)
    bool Update(int index) override {
        told = index;
        return true;
    }
    int told = -100;
};

/// A window of 200 at the top of ten items of 100, each anchored at the content's top.
class InfiniteScrollTest : public UiBench {
protected:
    static constexpr int ITEMS = 10;

    InfiniteScrollTest() {
        const Ref<SceneObject> holder = Panel(canvas, {}, {200, 200})->Owner();
        holder->SetActive(false);
        list = holder->Add<Dev::InfiniteScrollRect>();
        list->horizontal = false;
        list->content = Box(holder, {}, {200, 1000}, "content");
        list->content->SetAnchor(Align::TOP);
        list->content->SetPivot(Align::TOP);
        for (int index = 0; index < ITEMS; ++index) {
            const Ref<UiRect> item = Box(list->content, {}, {200, 100}, Format("item_{}", index));
            item->SetAnchor(Align::TOP);
            item->SetAnchoredPosition({0, -50 - 100.0f * float(index)});
            items.Add(item->Owner()->Add<TellingItem>());
        }
        list->content->SetAnchoredPosition({0, -300});
        holder->SetActive(true);
        Engine::Step();
    }

    List<int> Told() const {
        List<int> told;
        for (const auto& item : items)
            told.Add(item->told);
        return told;
    }
    static List<int> Run(int from) {
        List<int> run;
        for (int index = 0; index < ITEMS; ++index)
            run.Add(from + index);
        return run;
    }

    Ref<Dev::InfiniteScrollRect> list;
    List<Ref<TellingItem>> items;
};

TEST_F(InfiniteScrollTest, OpensAtItsStartAndShowsAndTellsEveryItemWhenEnabled) {
    EXPECT_EQ(list->m_buffer, 300);
    EXPECT_NEAR(list->content->AnchoredPosition().y, 0, 0.01f) << "it opens at its top";
    EXPECT_EQ(Told(), Run(0));
    EXPECT_EQ(list->IndexMax(), ITEMS);

    items[3]->SetActive(false);
    items[3]->told = -1;
    list->SetEnabled(false);
    list->SetEnabled(true);
    EXPECT_FALSE(items[3]->IsActive()) << "the refresh waits for the next frame";
    Engine::Step();
    EXPECT_TRUE(items[3]->IsActive());
    EXPECT_EQ(items[3]->told, 3);
}

TEST_F(InfiniteScrollTest, SnapshotModeMovesTheWindowOnAndTheContentBackAsViewsPass) {
    for (const bool snapshot : {false, true}) {
        SCOPED_TRACE(snapshot);
        list->m_snapshotMode = snapshot;
        list->content->SetAnchoredPosition({});
        list->StopMovement();
        Engine::Step();
        Down({0, -80});
        for (int step = 1; step <= 12; ++step)
            Move({0, -80 + 50.0f * float(step)});
        const float dragged = list->content->AnchoredPosition().y;
        if (snapshot) {
            EXPECT_GT(list->IndexMin(), 0) << "no view passed the buffer";
            EXPECT_EQ(list->IndexMax(), list->IndexMin() + ITEMS);
            EXPECT_EQ(Told(), Run(list->IndexMin()));
            EXPECT_LT(dragged, 500) << "the content was not moved back";
        } else {
            EXPECT_EQ(list->IndexMin(), 0);
            EXPECT_GT(dragged, 500);
        }
        Up({0, 520});
        EXPECT_EQ(list->Delta(), Vec2());
        for (int frame = 0; frame < 240; ++frame)
            Engine::Step();
        EXPECT_EQ(items.Count(), list->content->Owner()->ChildCount()) << "no view is made or lost";
    }
}

TEST_F(InfiniteScrollTest, AFlingPastTwoViewsMovesTheWindowByTwoAndPlacesTheContentByTheThirdView) {
    list->m_snapshotMode = true;
    // The top of the content 550 above the window's: the first two views lie beyond the buffer of 300 over it.
    list->content->SetAnchoredPosition({0, 550});
    list->velocity = {0, 1000};
    list->onValueChanged(list->NormalizedPosition());
    EXPECT_EQ(list->IndexMin(), 2);
    EXPECT_EQ(list->IndexMax(), ITEMS + 2);
    EXPECT_EQ(Told(), Run(2));
    // The third view's top, 200 below the content's, is where the content's top now is.
    EXPECT_NEAR(list->content->AnchoredPosition().y, 350, 0.01f);
    EXPECT_EQ(list->Delta(), Vec2()) << "no finger is dragging";

    // Going down, the last view (its top 900 below the content's) is beyond the buffer under the window: the window
    // steps back by one, and the content's bottom goes where the lower edge of the view before it was.
    list->velocity = {0, -1000};
    list->onValueChanged(list->NormalizedPosition());
    EXPECT_EQ(list->IndexMin(), 1);
    EXPECT_EQ(Told(), Run(1));
    EXPECT_NEAR(list->content->AnchoredPosition().y, 450, 0.01f);
}
}
}
