/*
 * Plays the scene itself: it draws three of the seven characters, runs the opening animations,
 * turns touches into bends and shakes of the tree, and lets the characters fall with their sounds.
 * The touch areas raise events and the manager offers the methods that carry them out. Both sides
 * share the flags of `ShakeTreeData`: touches are ignored until the opening sets `isGameStart`,
 * and a fall clears `isShakeTree` until its character has left. The sound routine of the third
 * fall sets `isGameEnd`, which stops all further input.
 */
#include "games/words_and_toys/shake_tree/shake_tree_game_manager.h"

#include "games/words_and_toys/shake_tree/shake_tree_game_framework.h"

#include <array>

namespace Quorbel::Kapo::ShakeTree {
namespace {

using Dev::ShakeTreeGameFramework;

constexpr float HINT_SECONDS = 2;
/// Idle checks, a second apart, before the drag hint shows again.
constexpr int IDLE_CHECKS = 6;

/// A sound of a fall, played once its animation has got that far.
struct Cue {
    // Null marks an unused slot, which the sound loop skips.
    const char* name = nullptr;
    // A fraction of the animation's length, not seconds: 0.4 starts the sound once more than four
    // tenths have played.
    float after = 0;
    bool loop = false;
};

/// What each character sounds like as it falls and leaves.
struct FallScript {
    // Null where the character adds no sound of its own at the start; `FallenEvent` plays the
    // common one in any case.
    const char* atStart;
    std::array<Cue, 2> cues;
    /// The cue whose source is paused once the animation is nearly over; -1 for none.
    int paused = -1;
};

using Names = ShakeTreeData;

// The row is the character's index, so the order must match `willFallenCh`, `willFallenChEvidance`
// and `starParticleObjPosList`. In the third row, `DOTORI` starts past 0.17, `SQUIRRELLEAVING`
// loops from past 0.34, and the final 1 picks that second cue to be paused, as a loop would not
// end by itself.
const std::array<FallScript, ShakeTreeGameManager::CHARACTER_COUNT> FALL_SCRIPTS = {{
    {Names::DROP, {{{Names::APPEARING, 0.4f}, {Names::ROLLING, 0.7f}}}},
    {Names::DROP, {{{Names::WINGWING, 0.4f}}}},
    {nullptr, {{{Names::DOTORI, 0.17f}, {Names::SQUIRRELLEAVING, 0.34f, true}}}, 1},
    {Names::TOLLIVEXDROPPED, {{{Names::TOLLIVEXWAVES, 0.15f}, {Names::MONKEYLEAVING, 0.4f}}}, 1},
    {Names::WORMDROPPED, {{{Names::WORMLEAVING, 0.4f, true}}}, 0},
    {nullptr, {{{Names::SPIDER, 0.2f}, {Names::SPIDERLEAVING, 0.55f}}}},
    {nullptr, {{{Names::MONKEYDROPPED, 0.15f}, {Names::MONKEYLEAVING, 0.55f}}}, 1},
}};

Ref<SoundSource> PlayEffect(const char* name, bool loop = false) {
    return ShakeTreeGameFramework::Instance()->PlaySFXClip(name, loop);
}

}

void ShakeTreeGameManager::OnCreate() {
    chStep = 0;
    isShowTouchGuide = false;
    fallenChIndexList.Clear();
    for (int index = 0; index < CHARACTER_COUNT; ++index)
        fallenChIndexList.Add(index);
    chIndexList.Clear();
    starParticleObj->SetActive(false);
    tipObj->SetActive(false);
    tipTouchObj->SetActive(false);
    for (const auto& trace : willFallenChEvidance)
        trace->SetActive(false);
    for (int drawn = 0; drawn < FALL_COUNT; ++drawn) {
        // Draws a position in the shrinking list, not a character. Once character 2 is taken from
        // 0 to 6, position 2 holds character 3, so nobody is drawn twice.
        const int at = Random::Int(0, fallenChIndexList.Count());
        const int index = fallenChIndexList[at];
        fallenChIndexList.RemoveAt(at);
        chIndexList.Add(index);
        willFallenChEvidance[index]->SetActive(true);
    }
    // Runs from the beginning, but counts no idle time until `DoPrepareGame` has set
    // `isGameStart`.
    StartRoutine(WaitAndShowGuide());
}

void ShakeTreeGameManager::OnStart() {
    StartRoutine(DoPrepareGame());
}

Routine ShakeTreeGameManager::DoPrepareGame() {
    co_await NextFrame();
    SoundPlayer::Instance()->Play(scrollAClip, 1);
    co_await WaitForAnimation(backgroundAnimator);
    treeDragAnimator->Play("tree_drag_Intro");
    co_await WaitForAnimation(treeDragAnimator);
    treeDragAnimator->Play("tree_drag_hang_Intro");
    co_await WaitForAnimation(treeDragAnimator);
    treeDragAnimator->Play("tree_bounce_Intro");
    PlayEffect(Names::TREEDOING);
    co_await WaitForAnimation(treeDragAnimator);
    tipObj->SetActive(true);
    co_await Seconds(HINT_SECONDS);
    tipObj->SetActive(false);
    // Touches are ignored up to here, so a drag during the opening or its hint neither bends the
    // tree nor counts.
    ShakeTreeData::isGameStart = true;
}

Routine ShakeTreeGameManager::WaitForAnimation(Ref<Animator> animator) {
    while (animator->NormalizedTime() <= 0.9f)
        co_await NextFrame();
    co_await Seconds(0.1f);
}

Routine ShakeTreeGameManager::WaitAndShowGuide() {
    int countdown = IDLE_CHECKS;
    while (true) {
        co_await Seconds(1);
        co_await EndOfFrame();
        const bool idle = !*ShakeTreeGameFramework::isGameEnd && *ShakeTreeData::isGameStart &&
                          *ShakeTreeData::isShakeTree && !*ShakeTreeData::isDrag;
        // The hint comes at the seventh idle check in a row: six take the countdown from 6 to 0,
        // and the next takes it below zero. A single busy check, such as one during a fall, starts
        // the count again.
        if (!idle) {
            countdown = IDLE_CHECKS;
        } else if (--countdown < 0) {
            countdown = IDLE_CHECKS;
            // A routine of its own, so the checks go on while the hint is visible.
            StartRoutine(ShowTouchGuideCor());
        }
    }
}

Routine ShakeTreeGameManager::ShowTouchGuideCor() {
    tipObj->SetActive(true);
    co_await Seconds(HINT_SECONDS);
    tipObj->SetActive(false);
}

void ShakeTreeGameManager::ShowTouchGuide() {
    // Only leaves a request. `PlayFallenSound` shows the hint when the current fall is nearly
    // over, so the call may come after `FallenEvent`.
    isShowTouchGuide = true;
    Log::Info("Show Touch Guide");
}

void ShakeTreeGameManager::DisableTouchGuide() {
    if (tipObj)
        tipObj->SetActive(false);
}

void ShakeTreeGameManager::DoTouchGuide() {
    StartRoutine(ShowTouchGuideCor());
}

void ShakeTreeGameManager::FallenEvent() {
    ShakeTreeData::isShakeTree = false;
    _fallenCharacterObj = nullptr;
    starParticleObj->SetActive(false);
    // Valid for `chStep` 0 to 2 only, since three characters were drawn.
    const int index = chIndexList[chStep];
    PlayEffect(Names::DROPPEDALL);
    willFallenChEvidance[index]->SetActive(false);
    const Ref<SceneObject> character = willFallenCh[index];
    character->SetActive(true);
    character->Add<CharacterLifeManager>();
    _fallenCharacterObj = character;
    // Counted before the sound routine starts, because that routine compares `chStep` with
    // `FALL_COUNT` to recognise the last fall.
    ++chStep;
    StartRoutine(PlayFallenSound(index));
    // Moved while switched off, so the effect does not show at the previous character's place.
    starParticleObj->SetLocalPosition(starParticleObjPosList[index]);
    starParticleObj->SetActive(true);
}

Routine ShakeTreeGameManager::PlayFallenSound(int index) {
    // The table is static, so the reference stays valid across the waits below.
    const FallScript& script = FALL_SCRIPTS[index];
    const Ref<Animator> animator = willFallenCh[index]->GetInChildren<Animator>();
    if (script.atStart)
        PlayEffect(script.atStart);

    std::array<Ref<SoundSource>, 2> sources;
    std::array<Ref<SoundClip>, 2> clips;
    // Kept apart from `sources`, which stay null when a clip is missing. Without these flags such
    // a cue would be tried again on each frame.
    std::array<bool, 2> started{};
    while (animator->NormalizedTime() <= 0.9f) {
        for (size_t cue = 0; cue < script.cues.size(); ++cue) {
            const Cue& sound = script.cues[cue];
            if (!sound.name || started[cue] || animator->NormalizedTime() <= sound.after)
                continue;
            started[cue] = true;
            sources[cue] = PlayEffect(sound.name, sound.loop);
            if (sources[cue])
                clips[cue] = sources[cue]->Clip();
        }
        co_await NextFrame();
    }
    // A sound that has ended gives its source back to the pool, which may have lent it to another since.
    if (script.paused >= 0 && started[script.paused]) {
        const Ref<SoundSource>& source = sources[script.paused];
        if (source && source->Clip() == clips[script.paused] && source->IsPlaying())
            ShakeTreeGameFramework::Instance()->PauseClip(source);
    }

    if (isShowTouchGuide) {
        isShowTouchGuide = false;
        // Shuts out touches, and with them the next fall, while the tap hint is shown. It also
        // keeps the idle check from showing the drag hint on top.
        ShakeTreeData::isGameStart = false;
        tipTouchObj->SetActive(true);
        co_await Seconds(HINT_SECONDS);
        tipTouchObj->SetActive(false);
        ShakeTreeData::isGameStart = true;
    }
    if (chStep >= FALL_COUNT)
        ShakeTreeGameFramework::isGameEnd = true;
}

// The tree's touch areas.

void DragTree::OnCreate() {
    isDrag = false;
    _shakeTreeDirection = ShakeTreeDirection::None;
    xStart = xMove = 0;
    // Shared by the touch areas: a fall in the `LeftRight` area sets it, and the `Center` area
    // reads it.
    isTouch = false;
    mainCam = Camera::Main();
    _touchReceiver = Get<TouchReciever>();
    _touchReceiver->SetOnTouchBegin([this](Touch touch) { OnTouchBegin(touch); })
        ->SetOnTouchDrag([this](Touch touch) { OnTouchDrag(touch); })
        ->SetOnTouchEnd([this](Touch touch) { OnTouchEnd(touch); });
}

bool DragTree::IsListening() const {
    return !*ShakeTreeGameFramework::isGameEnd && *ShakeTreeData::isGameStart;
}

float DragTree::PointerX(const Touch& touch) const {
    // In world units, so that the distance moved can be compared with `DRAG_DISTANCE`.
    return mainCam->ScreenToWorld({touch.position.x, touch.position.y, 10}).x;
}

void DragTree::OnTouchBegin(const Touch& touch) {
    if (!IsListening())
        return;
    Log::Info("[DragTree] TouchBegin");
    xStart = PointerX(touch);
}

void DragTree::OnTouchDrag(const Touch& touch) {
    if (!IsListening())
        return;
    ShakeTreeData::isDrag = true;
    // The member, unlike the shared flag of the same name set above, says that this drag already
    // has its side. Later moves then neither restart the animation nor change the side.
    if (isDrag)
        return;
    Log::Info("[DragTree] TouchDrag");
    xMove = PointerX(touch);
    DisableTouchGuideEvent();
    if (_animeType != PlayTreeAnimeType::LeftRight)
        return;
    // Negative means to the right: from 1 to 3.5 gives -2.5, which is below -2 and bends the tree
    // right. A move of exactly 2 is not enough.
    const float moved = xStart - xMove;
    if (moved < -DRAG_DISTANCE) {
        Log::Info("RIGHT : {}, {}", xStart, xMove);
        _treeAnimator->Play("tree_drag_right");
        _shakeTreeDirection = ShakeTreeDirection::Right;
        isDrag = true;
    } else if (moved > DRAG_DISTANCE) {
        Log::Info("LEFT");
        _treeAnimator->Play("tree_drag_left");
        _shakeTreeDirection = ShakeTreeDirection::Left;
        isDrag = true;
    } else {
        // Also clears the side left over from an earlier drag.
        _shakeTreeDirection = ShakeTreeDirection::None;
    }
}

void DragTree::OnTouchEnd(const Touch&) {
    if (!IsListening())
        return;
    isDrag = false;
    Log::Info("[DragTree] TouchEnd");
    const bool over = _animeType == PlayTreeAnimeType::LeftRight ? EndLeftRight() : EndCenter();
    if (over)
        ShakeTreeData::isDrag = false;
}

bool DragTree::EndLeftRight() {
    // Every side but `Left` bounces right, `None` included.
    _treeAnimator->Play(_shakeTreeDirection == ShakeTreeDirection::Left ? "tree_bounce_left" : "tree_bounce_right");
    PlaySFX(ShakeTreeData::TREEDOING);
    // Releases during a fall play the bounce but are not counted.
    if (*ShakeTreeData::isShakeTree)
        ShakeTreeData::treeDragCount = *ShakeTreeData::treeDragCount + 1;
    // The first counted release gives 1 and stops here; the second gives 2 and may drop a
    // character. If that one had no side, the count stays, so the next sideways drag can still do
    // it.
    if (*ShakeTreeData::treeDragCount < 2)
        return true;
    if (_shakeTreeDirection == ShakeTreeDirection::None || !*ShakeTreeData::isShakeTree)
        return false;
    FallenEvent();
    // True at the first fall only, so the tap hint is asked for once. The event follows
    // `FallenEvent`, whose sound routine picks up the request at its end.
    if (!*isTouch) {
        ShowTouchGuideEvent();
        isTouch = true;
    }
    // The next fall through drags needs two new ones.
    ShakeTreeData::treeDragCount = 0;
    return true;
}

bool DragTree::EndCenter() {
    if (!*isTouch)
        return true;
    _treeAnimator->Rebind();
    _treeAnimator->Play("tree_shake");
    PlaySFX(ShakeTreeData::TREESWING);
    // The tree still shakes while a character is falling, but nobody else drops.
    if (!*ShakeTreeData::isShakeTree)
        return false;
    FallenEvent();
    return true;
}

void DragTree::PlaySFX(const char* name) const {
    ShakeTreeGameFramework::Instance()->PlaySFXClip(name, false);
}

}
