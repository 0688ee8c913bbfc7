#pragma once

#include "games/cooking/pasta/pasta_base_game_manager.h"

namespace Quorbel::Cooking {

/// The pasta: pick a noodle shape and cut the dough into noodles, coloured by the special ingredients, pick one of six
/// sauces, place toppings, and hold the pan's flame in the good band while the clock runs.
class PastaGameManager : public PastaBaseGameManager {
public:
    static constexpr float CUT_DOWN_TO = -99, CUT_ACROSS_TO = 690;
    static constexpr int DEFAULT_LAST_CUT = 5, FUSILLI_LAST_CUT = 3;

    Ref<SceneObject> SlicePopup;
    List<Vec3> ToolPosBundle;
    List<float> CutValue;
    int DoughCutStep = 1;
    Ref<Slider> m_doughCutValue;
    Ref<Image> m_doughImage;
    Ref<SceneObject> m_lineParent, m_noodleParent;
    bool m_prevention = false;
    int maxIndex = DEFAULT_LAST_CUT;
    Ref<SoundClip> m_sliceLoop;
    float time = 0;
    int MaxSum = 0;
    CONTENT_FIELDS(PastaGameManager, SlicePopup, ToolPosBundle, CutValue)
    CONTENT_METHODS(PastaGameManager, OnSelectDoughBtn)

    void Step3Awake() override;
    void OnSourceSelectBtn(int index) override;
    void OnToppingSelectBtn(int index) override;
    void FryAwake() override;
    Routine FryUpdate() override;
    void CookingFrame() override;
    bool Cooked() const override;

    /// 0 the long noodles, 1 fusilli.
    void OnSelectDoughBtn(int index);

private:
    Routine SliceTutorialCor();
    Routine SelectCoughCor();
    void OnBeginCutting();
    void OnCutting(Touch touch);
    void OnEndCutting(Touch touch, bool next);
    void PastaAnimAndLineUpdate(int index);
    Routine NoodleSpriteUpdate(int index);
    Routine FrySettingCor();
    Ref<SceneObject> Knife() const;
};

}
