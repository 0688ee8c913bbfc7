/*
 * Runs the balloon game from a randomly picked set to its finale. A dropped balloon checks its own
 * target; if it fits, it fills the outline and hands the rest to BalloonGame, which plays the
 * character's joy, shows the next outlines and counts. The loop ends when that count reaches
 * BALLOON_COUNT.
 */
#include "games/park/balloon/balloon_game.h"

namespace Quorbel::BalloonSizes {

using namespace Park;
using Names = BalloonGameSoundNames;

void BalloonGame::SetUpPlay() {
    _gameSet = _data->GetGameSets()->CopyAt({}, {}, Child(2));
    const Ref<SceneObject> scene = _gameSet->Child(0);
    _charAnim = {AnimatorOf(scene)};
    for (const int child : {0, 1, 4})
        _charAnim.Add(AnimatorOf(scene->Child(child)));
    correctCount = 0;
}

Routine BalloonGame::OnGameLoop() {
    co_await Until([this] { return correctCount >= BALLOON_COUNT; });
}

Routine BalloonGame::OnGameOutro() {
    Descendant(_gameSet, {0, 4})->SetActive(true);
    for (const Ref<Animator>& actor : _charAnim) {
        actor->Play("ending");
        if (NameHas(actor, "ch_"))
            actor->Child(1)->SetActive(false);
    }
    PlayJingle();
    PlayEffect(Names::CLEAR);
    PlayVoice(Names::CLEAR_LOC);
    co_await NextFrame();
}

void BalloonGame::CharacterCorrectMotion(List<Ref<SceneObject>> nextGuide, int correctIndex) {
    // The routine belongs to the game and owns its copy of the list, so it goes on after
    // CheckCorrect has destroyed the balloon.
    StartRoutine(CharacterCorrectMotionCor(std::move(nextGuide), correctIndex));
}

Routine BalloonGame::CharacterCorrectMotionCor(List<Ref<SceneObject>> nextGuide, int correctIndex) {
    _charAnim[correctIndex]->Play("happy");
    co_await Seconds(_charAnim[correctIndex]->StateLength());
    for (const Ref<SceneObject>& next : nextGuide) {
        next->SetActive(true);
        Log::Info("{}", next->name);
    }
    // Counted after the happy state has played, so the outro cannot cut off the last one.
    ++correctCount;
}

void BalloonGame::CorrectProcess(bool isSmall) {
    const auto groupOf = [this](bool small) { return _charAnim[0]->Child(small ? 0 : 1)->Get<SortingGroup>(); };
    // Adding the other's order puts this group in front while both are positive: with small 1 and
    // big 2, a small balloon makes it 3 against 2.
    groupOf(isSmall)->sortingOrder += groupOf(!isSmall)->sortingOrder;
}

void BalloonTouchSystem::OnStart() {
    TouchFramework::OnStart();
    // Indexes _charAnim, where 0 is the whole scene.
    _correctIndex = IsSmall() ? 1 : 2;
    _corrextString = IsSmall() ? "small" : "big";
    _effectScale = Vec3::ONE * (IsSmall() ? 1 : 1.25f);
}

void BalloonTouchSystem::TouchBeginCustom() {
    ReturnBackPos = Position();
    BalloonGame::Instance->PlayEffect(Names::TOUCH);
    BalloonGame::Instance->PlayVoice(Names::Named(Format("{0}_{1}", _corrextString, Random::Int(0, 2))));
}

void BalloonTouchSystem::CheckCorrect(Ref<SceneObject> target) {
    if (!NameHas(target, "guide") || !NameHas(target, _corrextString))
        return ResetPos();

    const Ref<BalloonGame> game = BalloonGame::Instance;
    game->PlayEffect(Names::RIGHT);
    game->CharacterCorrectMotion(NextObj, _correctIndex);
    PictureOf(target)->sprite = CorrectSprite;
    // A filled outline must not take a second balloon.
    target->Get<Collider2D>()->SetEnabled(false);
    game->CorrectProcess(IsSmall());

    const Ref<SceneObject> effect = game->correctEffectObj;
    effect->SetParent(target->Parent());
    effect->SetLocalScale(_effectScale);
    RestartAt(effect, target->Position());
    Owner()->Destroy();
}

void BalloonTouchSystem::ResetPos() {
    TouchFramework::ResetPos();
    BalloonGame::Instance->PlayEffect(Names::WRONG);
}

}
