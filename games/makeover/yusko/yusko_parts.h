#pragma once

#include "framework/ui/infinite_scroll_rect.h"
#include "games/makeover/shared/makeover_store.h"
#include "games/makeover/shared/makeover_tools.h"

namespace Quorbel::Dev_makeoverYusko {

// What every makeover shares.
using Dev::ButtonInfo;
using Dev::Container;
using Dev::DataStructure;
using Dev::Element;
using Dev::MakeOverYuskoData;
using Dev::NOT_CHOSEN;
using Dev::Shampoo;
using Dev::ToolObject;
using Dev::TwoDimensionalContainer;

class MakeOverYuskoFramework;

/// The stages of the makeover, in the order they come.
enum class MakeoverStage { None = -1, Intro = 0, Stage01 = 1, Stage02 = 2, Stage03 = 3, Stage04 = 4, Ending = 5 };
/// Which character a makeover dresses; it chooses the prefixes of the stage and character keys.
enum class MakeoverCharacterType { Empty = 0, Tamsel = 1, Trex = 2, Yusko = 3 };

const char* StageName(MakeoverStage stage);

/// Keeps the choices of this play. A new, empty record is made each time the scene's store wakes.
class DataManager : public Component {
public:
    static inline PerRun<DataStructure> NowData;
    CONTENT_FIELDS(DataManager)

    /// Stores `index` in slot `page`. On the last two pages choosing what is stored already takes it off.
    static void DataUpdate(int index, int page);

protected:
    void OnCreate() override;
};

/// The hand that shows the child what to do: child 0 is the finger lifted, child 1 pressed.
class TutorialTouch : public Component {
public:
    Ref<MakeOverYuskoFramework> m_main;
    Ref<SceneObject> m_UpFinger, m_DownFinger;
    bool m_isDown = false;
    Vec3 m_pointPosition;
    CONTENT_FIELDS(TutorialTouch)

    Routine ClickTutorial(Vec3 Position, int TouchCount, float TouchDelay);
    Routine DragTutorial(Vec3 StartPosition, Vec3 MovePosition, float MoveTime, int LoopCount);
    void TutorialStop();

protected:
    void OnCreate() override;
    void OnStart() override;
};

/// A patch of bubbles on the character. It foams after enough rubs of the shampoo, and pops under the shower.
class WashTrigger : public Component {
public:
    Ref<MakeOverYuskoFramework> m_main;
    Ref<Physics2DEventSender> m_shampoo;
    int m_bubbleCount = 0, m_bubbleIndex = 0;
    bool m_AllBubbleOn = false;
    Ref<Animator> Anim;
    int m_randomMax = 11;
    CONTENT_FIELDS(WashTrigger, Anim, m_randomMax)

    Routine BubblePop();
    void OnOverlapBegin(Ref<Collider2D> other) override;

protected:
    void OnCreate() override;

private:
    Routine WaitForGame();
    void FoamAll();
    void ShowBubbles();
};

/// Where the toothbrush's contact meets the teeth: it tells the game for every step the brush stays.
class DryTrigger : public Component {
public:
    Ref<MakeOverYuskoFramework> m_main;
    Ref<Physics2DEventSender> m_fast;
    std::string m_fastStr = "Fast";
    CONTENT_FIELDS(DryTrigger, m_fastStr)

protected:
    void OnCreate() override;

private:
    Routine WaitForBrush();
    static bool Counts(const Ref<Collider2D>& other);
};

/// An item of a makeover list that wants to know which data index it shows. The answer is not used.
class IContent {
public:
    virtual ~IContent() = default;
    virtual bool Update(int index) = 0;
};

/// The makeover's choice lists.
class InfiniteScrollRect : public InfiniteScrollBase {
public:
    CONTENT_FIELDS(InfiniteScrollRect)

protected:
    void TellItem(const Ref<SceneObject>& item, int index) override;
};

}
