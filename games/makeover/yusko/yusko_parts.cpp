/*
 * Supplies the scene parts around the makeover: the record of choices, the brush contact that
 * drives Dry through the physics events, and the hook that tells list items their index.
 */
#include "games/makeover/yusko/make_over_yusko_framework.h"

namespace Quorbel::Dev_makeoverYusko {

// The choices.

void DataManager::OnCreate() {
    NowData = DataStructure();
}

void DataManager::DataUpdate(int index, int page) {
    NowData->DataUpdate(index, page);
}

// The brush on the teeth.

void DryTrigger::OnCreate() {
    m_main = Scenes::FindComponent<MakeOverYuskoFramework>();
    StartRoutine(WaitForBrush());
}

bool DryTrigger::Counts(const Ref<Collider2D>& other) {
    return other && (other->Name() == "Trigger" || other->Name() == "head");
}

// The contact object is looked up only once the brushing stage has been created, so this polls
// each frame until then.
Routine DryTrigger::WaitForBrush() {
    while (!Scenes::Find("yusko_stage_2(Clone)"))
        co_await NextFrame();
    // The framework may not have been there yet when this component was created, so it is sought
    // once more before the handlers use it.
    if (!m_main)
        m_main = Scenes::FindComponent<MakeOverYuskoFramework>();
    const Ref<SceneObject> fast = Scenes::Find("Fast");
    if (!fast)
        throw Error("the brushing has no \"Fast\"");
    m_fast = fast->Get<Physics2DEventSender>();
    m_fast
        ->SetOnTriggerEnter2D([this](Ref<Collider2D> other) {
            if (Counts(other))
                m_main->DryAnimationStart();
        })
        ->SetOnTriggerStay2D([this](Ref<Collider2D> other) {
            if (Counts(other))
                m_main->Dry(m_fastStr);
        })
        ->SetOnTriggerExit2D([this](Ref<Collider2D> other) {
            if (Counts(other))
                m_main->DryAnimationEnd();
        });
}

// The lists.

void InfiniteScrollRect::TellItem(const Ref<SceneObject>& item, int index) {
    TellEach<IContent>(item, index);
}

}
