#pragma once

#include "framework/framework.h"

namespace Quorbel::Gacha {

/// One of two. Either starts the machine; the other then waits for the second word.
class GachaEnglishCoin : public TouchFramework {
public:
    Ref<GachaEnglishCoin> otherCoin;
    CONTENT_FIELDS(GachaEnglishCoin, otherCoin)

    void TouchBeginCustom() override;
    void DragCustom(const Touch& touch) override;
    void TouchEndCustom() override;
    void CheckCorrect(Ref<SceneObject> target) override;
    void ResetPos() override;

    void CoinProgress() { SetArmed(false); }
    void SetArmed(bool armed);

protected:
    void OnCreate() override;

private:
    Ref<Animator> m_animator;
    Ref<SortingGroup> order;
    Ref<BoxCollider2D> collider;
};

/// A letter, which belongs on the slot that is named after it.
class GachaEnglishWord : public TouchFramework {
public:
    std::string correctStr;
    CONTENT_FIELDS(GachaEnglishWord)

    void TouchBeginCustom() override;
    void TouchEndCustom() override;
    void CheckCorrect(Ref<SceneObject> target) override;

    /// Makes it touchable, with its home where it is now.
    void Setting();
};

}
