#pragma once

#include "games/makeover/yusko/make_over_yusko_framework.h"

namespace Quorbel::Dev_makeoverYusko {

/// Yusko's makeover: a hello, a bath with shampoo and shower, brushing the teeth, a bath bomb of the child's colour,
/// face paint and an accessory, and bubbles to pop at the end.
class YuskoGameManager : public MakeOverYuskoFramework {
public:
    CONTENT_FIELDS(YuskoGameManager)
    CONTENT_METHODS(YuskoGameManager, BubbleTap)

    YuskoGameManager();

    Ref<SceneObject> m_endingBubble, m_germsParent;
    int m_colorChoiceCount = 0, m_endingCount = 0;
    float m_cleanPer = 0;
    List<int> m_germs;
    Vec3 endingPos;

    void InitGame() override;
    void AwakeStage01() override;
    Routine StartMotion(Vec3 pos) override;
    void AwakeStage02() override;
    void AwakeStage03() override;
    void AwakeStage04() override;
    void Ending() override;
    void UpdateStage03() override {}
    void CharacterSpwanEvent() override;
    void NextProcess() override;
    void WashStep02Exception() override;
    void Dry(std::string name) override;
    Routine BehaviorInduce() override;
    void OnColorButton(Ref<ButtonInfo> btn) override;
    void ItemBtnAction(Ref<ButtonInfo> btn) override;

    /// A bubble of the ending was tapped: `anim` is its animator.
    void BubbleTap(Ref<Animator> anim);
    Routine ItemOneUpdate(int index, List<Element> parent);

private:
    Routine MoodWatch();
    Routine Stage03Voice();
    Routine BathBombTutorial();
    Routine EndingRoutine();
    Routine BubbleRoutine(bool replay);
};

}
