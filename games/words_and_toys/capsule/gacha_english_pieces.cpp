/*
 * Turns touches on the coins and letters into progress in the word game. The overrides add their
 * own conditions, sounds and looks and leave the dragging to TouchFramework. CheckCorrect judges
 * the target: a hit advances the manager's step or its letter count, and a miss sends the piece
 * back through ResetPos.
 */
#include "games/words_and_toys/capsule/gacha_english_pieces.h"

#include "games/words_and_toys/capsule/gacha_english_game_manager.h"

namespace Quorbel::Gacha {
namespace {

using Names = GachaEnglishGameNames;

constexpr int LIFTED_ORDER = 10;

Ref<GachaEnglishGameManager> Game() {
    return *GachaEnglishGameManager::Instance;
}

// False without a manager and from the moment a coin is in, so later touches on a coin are
// ignored.
bool WantsCoin() {
    return Game() && Game()->gameStep <= 0;
}

}

void GachaEnglishCoin::OnCreate() {
    m_animator = Child(0)->Get<Animator>();
    order = Get<SortingGroup>();
    collider = Get<BoxCollider2D>();
    ReturnBackPos = Position();
}

void GachaEnglishCoin::TouchBeginCustom() {
    if (!WantsCoin())
        return;
    Game()->PlaySound(Names::LETTERTOUCH);
    Game()->TutorialSetting();
    m_animator->Play(Names::ANI_COIN_GLOW);
    // Freezes the glow while the coin is carried; ResetPos lets it run again.
    m_animator->speed = 0;
    TouchFramework::TouchBeginCustom();
}

void GachaEnglishCoin::DragCustom(const Touch& touch) {
    if (WantsCoin())
        TouchFramework::DragCustom(touch);
}

void GachaEnglishCoin::TouchEndCustom() {
    if (WantsCoin())
        TouchFramework::TouchEndCustom();
}

void GachaEnglishCoin::CheckCorrect(Ref<SceneObject> target) {
    // Part of the name is enough, so any target with "machine_R" in its name takes the coin.
    if (target->name.find("machine_R") == std::string::npos)
        return ResetPos();
    ++Game()->gameStep;
    Game()->gachaMachine->Play(Names::ANI_MACHINE_COIN);
    Game()->PlaySound(Names::COIN);
    // The other coin is disarmed and this one hidden, so a word uses just one coin.
    otherCoin->CoinProgress();
    SetActive(false);
}

void GachaEnglishCoin::ResetPos() {
    m_animator->speed = 1;
    TouchFramework::ResetPos();
}

void GachaEnglishCoin::SetArmed(bool armed) {
    m_animator->SetInteger("step", armed ? 0 : 1);
    order->sortingOrder = armed ? 10 : 5;
    collider->SetEnabled(armed);
    // An earlier drop on the other coin, which now lies hidden on the slot, would count against the slot.
    NearObjectTrans = {};
}

void GachaEnglishWord::TouchBeginCustom() {
    // Added here and taken off again on release, so the letter keeps its own order underneath.
    Get<SpriteRenderer>()->sortingOrder += LIFTED_ORDER;
    Game()->PlaySound(Names::LETTERTOUCH);
    Game()->TutorialSetting();
    TouchFramework::TouchBeginCustom();
}

void GachaEnglishWord::TouchEndCustom() {
    Get<SpriteRenderer>()->sortingOrder -= LIFTED_ORDER;
    TouchFramework::TouchEndCustom();
}

void GachaEnglishWord::CheckCorrect(Ref<SceneObject> target) {
    if (target->name != correctStr) {
        Game()->PlaySound(Names::WRONG);
        return ResetPos();
    }
    SetPosition(target->Position());
    SetLocalScale(0.7f);
    // Touch goes off before the letter is reported, so a placed letter can't be dragged and
    // counted again.
    ActiveTouch(false);
    Game()->CorrectProcess(target->Position());
}

void GachaEnglishWord::Setting() {
    ReturnBackPos = Position();
    ActiveTouch(true);
}

}
