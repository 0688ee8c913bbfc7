/*
 * Draws a bracelet recipe, spreads its jewels and some decoys over the board, and judges what the
 * child builds. InitGame starts GameSetting for the draw, and the intro leads through the opening
 * and the request to the board. A dropped jewel goes from the touch system's CheckCorrect to the
 * game's, which counts it and strikes it off the wanted list. The jewel that fills the bracelet
 * starts CheckBtnCor, which shows the success or failure step and then sets gameDone, the flag
 * OnGameLoop waits for. The later phases read the result from whether the failure step is active.
 */
#include "games/makeover/princess/princess_bracelet_game.h"

namespace Quorbel::PrincessBracelet {
namespace {

// Indexes into gameStpes, so the order of that list has to match.
constexpr int OPENING = 0, REQUEST = 1, BOARD = 2, SUCCESS = 3, FAILURE = 4;
// Subtracted from a recipe's length to find the child made for it: 3 jewels give child 0, 4 give
// child 1 and 5 give child 2.
constexpr int SHORTEST = 3;
// Negative, so it cannot be mistaken for a real place, which counts from 0.
constexpr int FULL = -100;

}

const List<List<int>>& PrincessBraceletGame::CorrectIndexLists() {
    // A recipe's position here also picks its balloon and bar sprites, so the three lists must
    // keep the same order. Lengths must stay within 3 to 5, and jewel numbers below JEWEL_COUNT.
    static const List<List<int>> recipes{
        {21, 0, 14, 0, 21}, {35, 21, 11, 21, 34}, {30, 1, 24, 1, 30}, {5, 29, 21, 27, 5}, {35, 19, 17, 18, 35},
        {2, 36, 35, 3},     {5, 8, 0, 11},        {21, 31, 21, 28},   {32, 14, 27, 14},   {17, 0, 2, 17},
        {14, 25, 16},       {39, 27, 5},          {1, 11, 4},
    };
    return recipes;
}

PrincessBraceletGame::PrincessBraceletGame() : _correctIndexList(CorrectIndexLists()) {}

void PrincessBraceletGame::OnCreate() {
    // Holds the opening animation still until OnGameIntro sets the speed back to 1.
    Child(2)->Child(0)->Get<Animator>()->speed = 0;
}

Task<> PrincessBraceletGame::SetAddressableBundle() {
    _princessBraceletGameData = co_await LoadGameData<PrincessBraceletGameData>(DataKey::ByIndex().Released());
    locSoundData = _princessBraceletGameData->GetLocSoundData();
    soundData = _princessBraceletGameData->GetSoundData();
}

void PrincessBraceletGame::InitGame() {
    StartRoutine(GameSetting());
}

void PrincessBraceletGame::PlayEffect(const std::string& name) const {
    QBSoundManager::Instance()->PlaySound(soundData->GetSFXClip(name));
}

// The length lets a caller wait for the sound to end; a missing clip gives 0, which adds nothing
// to the wait.
float PrincessBraceletGame::PlayEffectTimed(const std::string& name) const {
    const Ref<SoundClip> clip = soundData->GetSFXClip(name);
    QBSoundManager::Instance()->PlaySound(clip);
    return clip ? clip->Length() : 0;
}

float PrincessBraceletGame::PlayVoice(const std::string& name) const {
    const Ref<SoundClip> clip = locSoundData->GetLocAudioClip(name);
    QBSoundManager::Instance()->PlaySound(clip);
    return clip ? clip->Length() : 0;
}

Routine PrincessBraceletGame::GameSetting() {
    co_await NextFrame();
    m_recipe = Random::Int(0, _correctIndexList.Count());
    selectedCorrectIndexList = _correctIndexList[m_recipe];
    // This copy shrinks as jewels are placed, while selectedCorrectIndexList stays whole because
    // its length is still needed.
    selectedCorrectIndexListForProcess = selectedCorrectIndexList;

    for (const Ref<SpriteRenderer>& balloon : selectedCorrectBalloonSprite)
        balloon->sprite = _princessBraceletGameData->GetCorrectBalloonSprite(m_recipe);
    selectedCorrectBarSprite->sprite = _princessBraceletGameData->GetCorrextBarSprite(m_recipe);
    gameStpes[BOARD]->Child(1)->Child(selectedCorrectIndexList.Count() - SHORTEST)->SetActive(true);

    List<int> places{0, 1, 2, 3, 4, 5};
    // Each different jewel needs only one place on the board, since it returns home after a drop
    // and can be used again. Recipe {21, 0, 14, 0, 21} gives 21, 0 and 14, which leaves three
    // places for decoys.
    List<int> wanted;
    for (const int jewel : selectedCorrectIndexList) {
        if (!wanted.Contains(jewel))
            wanted.Add(jewel);
    }
    for (const int jewel : wanted) {
        // Taking the place out of the list keeps two jewels from sharing it, and what remains is
        // exactly the places for decoys.
        const int place = places.TakeAt(Random::Int(0, places.Count()));
        touchObjs[place]->mySprite->sprite = _princessBraceletGameData->GetSpriteData(jewel);
        touchObjs[place]->correctIndex = jewel;
    }
    List<int> decoys;
    for (const int place : places) {
        int jewel = Random::Int(0, JEWEL_COUNT);
        // Draws again until the jewel is neither wanted nor already a decoy, so all six differ. A
        // frame passes between tries.
        while (wanted.Contains(jewel) || decoys.Contains(jewel)) {
            co_await NextFrame();
            jewel = Random::Int(0, JEWEL_COUNT);
        }
        touchObjs[place]->mySprite->sprite = _princessBraceletGameData->GetSpriteData(jewel);
        touchObjs[place]->correctIndex = jewel;
        decoys.Add(jewel);
    }
}

Routine PrincessBraceletGame::OnGameIntro() {
    doubleCheckPrevent = false;
    QBSoundManager& sound = *QBSoundManager::Instance();
    Child(2)->Child(0)->Get<Animator>()->speed = 1;
    sound.PlayBGM(soundData->GetBGMClip("intro bgm"));
    co_await Seconds(0.8333f);

    co_await Seconds(PlayEffectTimed("07_cry") + 0.3f);
    // A wait of less than nothing waits none.
    co_await Seconds(1.9167f - PlayEffectTimed("07_cry") - 0.3f);

    PlayVoice("let me help");
    Particles[0]->SetActive(true);
    co_await Seconds(1);
    PlayEffect("change");
    Particles[1]->SetActive(true);
    co_await Seconds(1);
    co_await Seconds(PlayVoice("hurry") + 0.5f);
    co_await Seconds(PlayVoice("bracelet too") + 1);

    gameStpes[REQUEST]->SetActive(true);
    gameStpes[OPENING]->SetActive(false);
    sound.PlayBGM(soundData->GetBGMClip("in game bgm"));
    co_await Seconds(1);
    PlayEffect("open");
    co_await Seconds(0.3334f);
    PlayEffect("xylophone_02");
    co_await Seconds(1);
    co_await Seconds(PlayVoice("could you make") + 1.5f);

    co_await Transition();
    gameStpes[BOARD]->SetActive(true);
    gameStpes[REQUEST]->SetActive(false);
    // Must follow the showing of the board: StartGlowCor does nothing on an inactive jewel, and
    // the chain of glows would end there.
    GlowCall();
    co_await Seconds(1.5f);
    PlayEffect("box");
}

Routine PrincessBraceletGame::Transition() {
    PlayEffect("transition");
    const Ref<SceneObject> curtain = Child(1)->Child(1);
    // Switched off first because nothing here hides the curtain after a transition; without this
    // the second one would find it already active.
    curtain->SetActive(false);
    curtain->SetActive(true);
    co_await Seconds(1.5f);
}

// Keeps one glow going at a time: a random jewel glows, and its GlowCor calls back here when done.
void PrincessBraceletGame::GlowCall() {
    touchObjs[Random::Int(0, touchObjs.Count())]->StartGlowCor();
}

// The place is the count before this jewel is added. For recipe {14, 25, 16}, dropping 25 first
// gives place 0 and leaves 14 and 16 wanted; a decoy dropped next takes place 1 and strikes
// nothing off, so one wanted jewel must remain at the end.
int PrincessBraceletGame::CheckCorrect(int index, Ref<SceneObject>) {
    int place = FULL;
    if (_jewerlyCount < selectedCorrectIndexList.Count()) {
        craftedBraceletIndexList.Add(index);
        place = _jewerlyCount++;
        selectedCorrectIndexListForProcess.Remove(index);
    }
    if (_jewerlyCount == selectedCorrectIndexList.Count())
        CheckBtn();
    Log::Info("{} {}", _jewerlyCount, _correctIndexList.Count());
    return place;
}

void PrincessBraceletGame::CheckBtn() {
    // The exchange returns the old flag, so only the first call goes on. A jewel dropped on a full
    // bracelet gets here again and must not start a second check.
    if (std::exchange(doubleCheckPrevent, true))
        return;
    StartRoutine(CheckBtnCor());
}

Routine PrincessBraceletGame::CheckBtnCor() {
    PlayEffect("check btn");
    Child(1)->Child(0)->Child(0)->Child(0)->Get<Animator>()->Play("ani_btn_check_up");
    co_await Seconds(1);
    co_await Transition();
    // There are as many places as wanted jewels, so an empty list means that no place went to a
    // wrong one. The order of placing does not matter.
    gameStpes[selectedCorrectIndexListForProcess.Empty() ? SUCCESS : FAILURE]->SetActive(true);
    gameStpes[BOARD]->SetActive(false);
    // Set last, because OnGameLoop reads the failure step as soon as this turns true.
    gameDone = true;
}

Routine PrincessBraceletGame::OnGameLoop() {
    co_await Until([this] { return gameDone; });
    if (!gameStpes[FAILURE]->IsActiveSelf())
        co_return;
    // Rebuilds the child's own bracelet in the failure scene, in the order the jewels were placed.
    const Ref<SceneObject> bracelet = gameStpes[FAILURE]->Child(0)->Child(selectedCorrectIndexList.Count() - SHORTEST);
    bracelet->SetActive(true);
    for (int i = 0; i < craftedBraceletIndexList.Count() && i < bracelet->ChildCount(); ++i) {
        bracelet->Child(i)->Child(0)->Get<SpriteRenderer>()->sprite =
            _princessBraceletGameData->GetSpriteData(craftedBraceletIndexList[i]);
    }
}

Routine PrincessBraceletGame::OnGameOutro() {
    co_await Seconds(1.5f);
    if (gameStpes[FAILURE]->IsActiveSelf()) {
        co_await Seconds(PlayEffectTimed("sad ending") + 0.1f);
        PlayVoice("its not what I wanted");
        co_await Seconds(3);
        co_return;
    }
    QBSoundManager::Instance()->PlayBGM(soundData->GetBGMClip("celebrating"));
    PlayVoice(Random::Int(0, 2) == 0 ? "stunning" : "amazing");
    co_await Seconds(3);
}

Routine PrincessBraceletGame::OnGameEnding() {
    // The princess is thanked for trying even when the bracelet was not the one she wanted.
    ShowEnding(true);
    co_await NextFrame();
}

void PrincessBraceletTouchSystem::OnCreate() {
    // Home is where the jewel stands at creation, so it has to be in its place on the board by
    // then.
    ReturnBackPos = Position();
    gameManager = Scenes::FindComponent<PrincessBraceletGame>();
    thisAnimator = Get<Animator>();
}

void PrincessBraceletTouchSystem::TouchBeginCustom() {
    gameManager->PlayEffect("take out");
    thisAnimator->Play("ani_jewelry_touch", 0);
}

void PrincessBraceletTouchSystem::CheckCorrect(Ref<SceneObject> target) {
    // Done before anything else, so the jewel goes home whether or not the drop counts.
    ResetPos();
    Ref<SceneObject> layout;
    for (const Ref<SceneObject>& child : correctParent->Children()) {
        if (child->IsActive())
            layout = child;
    }
    const int place = gameManager->CheckCorrect(correctIndex, target);
    if (place < 0)
        return gameManager->PlayEffect("wrong");
    if (!layout)
        return;
    const Ref<SceneObject> spot = layout->Child(place);
    const Ref<SceneObject> copy = Owner()->CopyAt(spot->Position(), Quat{}, spot);
    // The copy is only for show: with its collider off it does not get in the way of later
    // touches.
    copy->Get<BoxCollider2D>()->SetEnabled(false);
    copy->Get<Animator>()->Play("ani_jewelry_drop");
    gameManager->PlayEffect("right");
    spot->Child(0)->SetActive(true);
}

void PrincessBraceletTouchSystem::StartGlowCor() {
    if (IsActive())
        StartRoutine(GlowCor());
}

Routine PrincessBraceletTouchSystem::GlowCor() {
    // A jewel in the child's hand passes its turn on at once. Otherwise the next turn comes after
    // 0.5 + 1.5 = 2 seconds.
    if (nowTouch) {
        gameManager->GlowCall();
        co_return;
    }
    co_await Seconds(0.5f);
    thisAnimator->Play("ani_jewelry_scale");
    co_await Seconds(1.5f);
    gameManager->GlowCall();
}

void PrincessBraceletTouchSystem::SetSprite(Ref<Sprite> sprite, int index) {
    mySprite->sprite = std::move(sprite);
    correctIndex = index;
}

}
