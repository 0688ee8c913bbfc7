/*
 * Runs each round as a chain of routines steered by sceneState. A tap in Ready draws a target and
 * spins the wheel, the stop brings in two cards, and the right card leads through the effect and
 * the area's result back to Ready. Taps do nothing in Normal and AnswerActiveTime, which keeps a
 * running step from being started twice. ResetFW clears what belongs to one round, while the used
 * targets and the rounds left carry over.
 */
#include "games/body/random_circle/random_circle_board_manager.h"

#include "games/body/random_circle/mybody_random_circle_framework.h"
#include "games/body/random_circle/random_circle_sound_helper.h"
#include "games/body/shared/sc_input_manager.h"
#include "games/body/shared/sc_scene_manager.h"

namespace Quorbel::MyBody {
namespace {

using Dev::MybodyRandomCircleFramework;

// Scene object names in area order. ActiveAnswer also builds the idle animation's name from them,
// such as "gm02_nose_idle" for area 1.
constexpr const char* FACE_PARTS[RandomCircleBoardManager::nBoardAreaCount] = {"gm02_hands", "gm02_nose", "gm02_eyes",
                                                                               "gm02_ears", "gm02_mouth"};
/// The arrow slows down when this many degrees are left, and the area is named when so few are.
constexpr float SLOWING_DEGREES = 200;
constexpr float NAMING_DEGREES = 2;
// The wheel closes only a share of the gap each frame, so it would creep towards the target
// without quite arriving. Within this margin it is set onto the target instead.
constexpr float STOPPING_DEGREES = 0.5f;
constexpr Vec3 EFFECT_OFFSET = {0.5f, 0.4f, 0};

void PlayClip(const Ref<SoundClip>& clip) {
    QBSoundManager::Instance()->PlaySound(clip);
}

List<Ref<SceneObject>> ChildrenOf(const char* name) {
    const Ref<SceneObject> group = Scenes::Find(name);
    return group ? group->Children() : List<Ref<SceneObject>>();
}

}

const char* RandomCircleBoardManager::FacePartName(int area) {
    return area >= 0 && area < nBoardAreaCount ? FACE_PARTS[area] : "";
}

void RandomCircleBoardManager::InitGame() {
    if (!m_built)
        BuildGame();
    ResetFW();
}

void RandomCircleBoardManager::BuildGame() {
    m_built = true;
    // The order of the children gives the area numbers: child 2 of each group belongs to the eyes.
    // Reordering them in the scene would pair targets with the wrong cards or results.
    lstAnswerObjsL = ChildrenOf("ItemLGroup");
    lstAnswerObjsR = ChildrenOf("ItemRGroup");
    lstAnswerResults = ChildrenOf("AnswerResultGroup");
    // The nose and the mouth are never offered together.
    diAnswerIndex = {{0, {1, 2, 3, 4}}, {1, {0, 2, 3}}, {2, {0, 1, 3, 4}}, {3, {0, 1, 2, 4}}, {4, {0, 2, 3}}};
    // The used targets are cleared here and not in ResetFW, because they must last over all rounds
    // to keep an area from coming twice.
    lstBeforeTargetIndex.Clear();

    circleBoard = Scenes::Find("CircleBoard");
    answerBar = Scenes::Find("Bar");
    barAni = answerBar->Get<Animator>();
    effectCorrect = Scenes::Find("Effect");
    effectCorrect->SetActive(false);
    effectAni = effectCorrect->Child(0)->Get<Animator>();
    arrowAni = Scenes::Find("TargetBar")->Get<Animator>();
    guidPointer = Scenes::Find("GuideHand");

    // Bounds at a tenth and nine tenths of the screen: a width of 1000 pixels gives 100 and 900.
    vMinScreenSize = Screen::Size() * 0.1f;
    vMaxScreenSize = Screen::Size() * 0.9f;
    Sc_SceneManager::Instance()->inputManager->SetScreenSize(vMinScreenSize, vMaxScreenSize);
}

void RandomCircleBoardManager::ResetFW() {
    sceneState = SceneState::Ready;
    nTargetBoardIndex = nNonTargetBoardIndex = -1;
    circleBoard->SetLocalRotation(Quat::IDENTITY);
    // The left list's count bounds both lists, so the two groups must hold the same number of
    // cards.
    for (int i = 0; i < lstAnswerObjsL.Count(); ++i) {
        lstAnswerObjsL[i]->SetActive(false);
        lstAnswerObjsR[i]->SetActive(false);
    }
    for (const Ref<SceneObject>& result : lstAnswerResults)
        result->SetActive(false);
    answerBar->SetActive(false);
    StartRoutine(CorGuide());
}

// Shows the pointing hand until the first tap takes the state out of Ready, then lets its exit
// animation run through once before hiding it. ResetFW sets Ready before starting this, since the
// first loop ends in any other state.
Routine RandomCircleBoardManager::CorGuide() {
    guidPointer->SetActive(true);
    while (sceneState == SceneState::Ready)
        co_await NextFrame();
    const Ref<Animator> hand = guidPointer->Get<Animator>();
    Restart(hand, "gm03_guide_out");
    while (hand->NormalizedTime() < 1)
        co_await NextFrame();
    guidPointer->SetActive(false);
}

void RandomCircleBoardManager::TouchBeganEvent() {
    // Once the third round is over the wheel belongs to the ending: a sixth spin would find no area left to draw.
    if (gameCount <= 0)
        return;
    const Ref<Sc_InputManager> input = Sc_SceneManager::Instance()->inputManager;
    switch (sceneState) {
    case SceneState::Ready:
        if (input->OnClickObj2DByTag("RotationObj")) {
            // Leaving Ready first means that a further tap cannot start a second spin over this
            // one. It also releases the guide hand.
            sceneState = SceneState::Normal;
            circleBoard->SetLocalRotation(Quat::IDENTITY);
            ChooseTarget();
            StartRoutine(CorSpin());
        }
        return;
    case SceneState::AnswerTime:
        if (const Ref<SceneObject> card = input->OnClickObj2DByTag("Target")) {
            const Ref<Animator> animator = card->Get<Animator>();
            // A wrong card leaves the state at AnswerTime, so the child may try again. The
            // suffixes pick the card's own animation, "_o" for right and "_x" for wrong.
            if (CheckAnswer(card->name)) {
                PlayClip(MybodyRandomCircleFramework::Instance()->rightClip);
                animator->Play(card->name + "_o");
                StartRoutine(CorRightAnswer(card));
            } else {
                PlayClip(MybodyRandomCircleFramework::Instance()->wrongClip);
                animator->Play(card->name + "_x");
            }
        }
        return;
    case SceneState::StickerTime:
        return Sc_BaseFW::TouchBeganEvent();
    default:
        return;
    }
}

// Draws again until the area has not been a target before. With three rounds and five areas at
// most two are used at any draw, so a free one remains.
void RandomCircleBoardManager::ChooseTarget() {
    do
        nTargetBoardIndex = Random::Int(0, nBoardAreaCount);
    while (lstBeforeTargetIndex.Contains(nTargetBoardIndex));
    lstBeforeTargetIndex.Add(nTargetBoardIndex);
}

void RandomCircleBoardManager::TurnWheel(float degrees) const {
    circleBoard->SetLocalRotation(Quat::AngleAxis(degrees, {0, 0, -1}));
}

Routine RandomCircleBoardManager::CorSpin() {
    const Ref<MybodyRandomCircleFramework> game = MybodyRandomCircleFramework::Instance();
    // Eight full turns plus 72 degrees for each area: the eyes, area 2, give 144 + 2880 = 3024
    // degrees.
    const float target = static_cast<float>(nTargetBoardIndex) * AREA_DEGREES + 360.0f * nRotateCount;
    float angle = 0;
    PlayClip(game->touchClip);
    PlayClip(game->turnClip);
    Restart(arrowAni, "gm02_wheel_arrow_rotate");
    bool slowed = false, named = false;
    while (true) {
        // Each frame covers the remaining angle times the frame's seconds, so the wheel starts
        // fast and eases out. With 3024 degrees left, a frame of 0.02 seconds turns about 60
        // degrees; with 200 left, only 4. The whole spin takes roughly 8.7 seconds.
        const float left = target - angle;
        angle += left * Time::Delta();
        if (angle >= target - STOPPING_DEGREES) {
            TurnWheel(target);
            break;
        }
        TurnWheel(angle);
        if (!slowed && left < SLOWING_DEGREES) {
            slowed = true;
            arrowAni->SetInteger("state", 1);
        }
        // The flag keeps the narration to one play, as the gap stays below two degrees for many
        // frames. At this easing the voice starts about 1.4 seconds before the wheel stops.
        if (!named && left < NAMING_DEGREES) {
            named = true;
            PlayLocSoundwithNar();
        }
        co_await EndOfFrame();
    }
    // Taps stay ignored while the tray slides in; CorTrayIn opens the answer once its animation is
    // through.
    sceneState = SceneState::AnswerActiveTime;
    Restart(arrowAni, "gm02_wheel_arrow_stop");
    ActiveAnswer();
    StartRoutine(CorTrayIn());
}

void RandomCircleBoardManager::ActiveAnswer() {
    // The lists in diAnswerIndex leave out their own target, so the two cards always show
    // different areas.
    nNonTargetBoardIndex = Random::Pick(diAnswerIndex[nTargetBoardIndex]);
    const Ref<SceneObject> part = Scenes::Find(FacePartName(nTargetBoardIndex));
    answerAni = part->Get<Animator>();
    answerAni->Play(part->name + "_idle");

    answerBar->SetActive(true);
    barAni->Rebind();
    PlayClip(MybodyRandomCircleFramework::Instance()->upClip);
    barAni->Play("gm02_tray_in");

    // A coin toss decides the target's side. ResetFW has hidden all the cards before, so just
    // these two are seen.
    if (Random::Int(0, 2) == 1) {
        lstAnswerObjsL[nNonTargetBoardIndex]->SetActive(true);
        lstAnswerObjsR[nTargetBoardIndex]->SetActive(true);
    } else {
        lstAnswerObjsL[nTargetBoardIndex]->SetActive(true);
        lstAnswerObjsR[nNonTargetBoardIndex]->SetActive(true);
    }
}

Routine RandomCircleBoardManager::CorTrayIn() {
    while (barAni->NormalizedTime() < 1)
        co_await NextFrame();
    sceneState = SceneState::AnswerTime;
}

// Compares names with both of the target's cards, since it may lie on either side. Without a
// target the index is -1 and no card is right.
bool RandomCircleBoardManager::CheckAnswer(const std::string& cmpName) const {
    if (nTargetBoardIndex < 0 || nTargetBoardIndex >= lstAnswerObjsL.Count())
        return false;
    return cmpName == lstAnswerObjsL[nTargetBoardIndex]->name || cmpName == lstAnswerObjsR[nTargetBoardIndex]->name;
}

Routine RandomCircleBoardManager::CorRightAnswer(Ref<SceneObject> card) {
    // Closes the answer, so no other card can be tapped while the effect and the result play.
    sceneState = SceneState::Normal;
    effectCorrect->SetPosition(card->Position() + EFFECT_OFFSET);
    effectCorrect->SetActive(true);
    Restart(effectAni, "comm_effect_01");
    // Waits a fifth of the animation's length past its end before the effect goes.
    while (effectAni->NormalizedTime() < 1.2f)
        co_await NextFrame();
    effectCorrect->SetActive(false);
    StartRoutine(CorResult());
}

Routine RandomCircleBoardManager::CorResult() {
    co_await Seconds(2);
    const Ref<SceneObject> wheel = circleBoard->Parent();
    wheel->SetActive(false);
    const Ref<SceneObject> result = lstAnswerResults[nTargetBoardIndex];
    result->SetActive(true);
    const Ref<Animator> animator = result->Get<Animator>();
    // The hands' sound waits until its result animation is 70 percent through; the other areas
    // sound as the result appears. The result stays until 1.1 times its animation's length.
    const bool soundLater = nTargetBoardIndex == 0;
    if (!soundLater)
        MybodyRandomCircleSoundHelper::PlayNormalSound(nTargetBoardIndex);
    bool sounded = !soundLater;
    while (true) {
        const float played = animator->NormalizedTime();
        if (!sounded && played >= 0.7f) {
            sounded = true;
            MybodyRandomCircleSoundHelper::PlayNormalSound(nTargetBoardIndex);
        }
        if (played >= 1.1f)
            break;
        co_await NextFrame();
    }
    animator->Rebind();
    wheel->SetActive(true);
    result->SetActive(false);
    sceneState = SceneState::Ready;
    // This sets the target back to -1, so it must follow the last use of the index for the result
    // and its sound.
    ResetFW();
    FinishGame();
}

void RandomCircleBoardManager::FinishGame() {
    // Tests the count before lowering it: three rounds see 3, 2 and 1, and the last raises the end
    // flag and leaves 0. From then on TouchBeganEvent ignores taps, although the state is Ready
    // again.
    if (gameCount-- == 1)
        MybodyRandomCircleFramework::Instance()->IsGameEnd = true;
}

void RandomCircleBoardManager::PlayLocSoundwithNar() {
    MybodyRandomCircleSoundHelper::PlayLocSoundwithNar(nTargetBoardIndex);
}

}
