#pragma once

#include "games/puzzle/carriage/carriage_data.h"
#include "games/puzzle/carriage/drag_ctrl.h"

namespace Quorbel::Carriage {

/// A part of the carriage, which shrinks on its way back to the tray.
class PumItem : public DragKit::DragItem {
public:
    CONTENT_FIELDS(PumItem)

    void Init() override;

protected:
    void Returning() override;
};

class PumSlot : public DragKit::DragSlot {
public:
    CONTENT_FIELDS(PumSlot)
};

}

namespace Quorbel::Dev {

/// A pumpkin carriage, blue (layout 0) or pink, flies apart; the child puts it together and it drives away.
class PumpkinCtrl : public DragCtrl {
public:
    Ref<Skeleton> skeletonGraphic;  ///< The final scene: "animation1" and "animation2".
    List<Ref<SceneObject>> carList; ///< One for each layout; only the chosen one shows.
    List<Ref<SceneObject>> farPos;  ///< The tray places.
    List<Ref<SceneObject>> cars;    ///< The board of each layout. The picture on its child 0 fades at the end.
    Ref<SceneObject> m_sufEffect;   ///< The sparkle.
    Ref<SceneObject> skinObj;       ///< The whole carriage, until its parts have flown apart.
    CONTENT_FIELDS(PumpkinCtrl, skeletonGraphic, carList, farPos, cars, m_sufEffect, skinObj)

    Task<> SetAddressableBundle() override;
    void InitGame() override;
    Routine OnGameIntro() override;

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDragPointerDown(Item item) override;
    void OnDragPointerUp(Item item) override;
    void AttachedItem(Item item) override;
    Routine GameWin() override;

private:
    bool IsPink() const { return r == 1; }
    void InitData();
    void RandomCar();
    void ShowCar();
    void InitShowCar(const List<Ref<Sprite>>& itemsList);
    template <class T>
    static void Shuffle(List<T>& list) {
        Random::Shuffle(list);
    }
    void RecordTrans();
    Ref<Sprite> GetSwichShadowItem(bool isShadow, int index) const;

    Routine PlayBGM();
    void GoToFarPos();
    void HideSkinObj();
    Routine ShakeItems();
    void SetEffectPos(const Item& item);
    void StopAni();

    Routine PlayDoneSound();
    Routine BGFadeInAndOut();
    void State_Event(const SkeletonEntry& entry, const ClipEvent& event) const;
    void ShowGameWin() { ShowEnding(true); }

    void UserClick() const { PlayEffect(Carriage::PumSoundNames::SFX_BUTTON); }
    void PlayCorrectSound() const { PlayEffect(Carriage::PumSoundNames::SFX_CORRECT_PUZZLE); }
    void PlayWrongSound() const { PlayEffect(Carriage::PumSoundNames::SFX_WRONG); }
    void PlayPuzzleAlert() const { PlayEffect(Carriage::PumSoundNames::SFX_PUZZLE_ALERT); }
    void PlayItemReturingSound(const Item& item) const;
    void PlayItemAttachedSound(const Item& item) const;
    void PlayEffect(const std::string& name) const;

    Ref<SoundData> m_soundData;
    Ref<LocSoundData> m_locSoundData;
    Ref<Carriage::PumpkinCarriageData> m_PumpkinCarriageData;
    Ref<Animator> m_sufEffectAni;
    Quat dragBefore;
    Carriage::PumSoundNames m_soundNames;
    float timeCount = 0;   ///< Idle seconds.
    bool tipClick = false; ///< Whether they are being counted.
};

}
