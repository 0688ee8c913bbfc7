#pragma once

#include "framework/ui/infinite_scroll_rect.h"
#include "games/makeover/shared/makeover_engine.h"

namespace Quorbel::Dev_makeoverYusko {

// What every makeover shares.
using Dev::ButtonInfo;
using Dev::Container;
using Dev::DataStructure;
using Dev::Element;
using Dev::MakeoverCharacterType;
using Dev::MakeoverStage;
using Dev::MakeOverYuskoData;
using Dev::NOT_CHOSEN;
using Dev::Shampoo;
using Dev::ToolObject;
using Dev::TutorialTouch;
using Dev::TwoDimensionalContainer;
/// The bath's patches of bubbles: they foam after enough rubs of the shampoo, and pop under the shower.
using Dev::WashTrigger;

class MakeOverYuskoFramework;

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
