/*
 * Runs the spelling game as a chain of steps counted in gameStep. The coin raises it to 1, three
 * lever turns bring it to 4, and BallCor opens the capsule and makes it 5; from then on the
 * letters report to CorrectProcess. After the third letter CorrectProcessCor closes the word and
 * either calls GameSetting for the next one or leaves the final count, for which OnGameLoop polls.
 * Fixed waits pace the animations, and the prevent flags turn away repeated touches meanwhile.
 */
#include "games/words_and_toys/capsule/gacha_english_game_manager.h"

namespace Quorbel::Gacha {
namespace {

using Names = GachaEnglishGameNames;

constexpr int WORDS = 2, LETTERS = 3;
constexpr int LAST_TURN = 3, CAPSULE_STEP = 4;
constexpr float IDLE_SECONDS = 5;

std::string Numbered(const char* name, int number) {
    return name + std::to_string(number);
}

}

Task<> GachaEnglishGameManager::SetAddressableBundle() {
    _gameData = co_await LoadGameData<GachaEnglishGameData>(DataKey::ByIndex());
    soundDate = _gameData->GetSoundData();
}

void GachaEnglishGameManager::InitGame() {
    // The coins and letters reach the manager through Instance; one that is already set is kept.
    if (!Instance)
        Instance = Ref<GachaEnglishGameManager>(this);
    QBSoundManager::Instance()->PlayBGM(soundDate->GetBGMClip(Names::BGM));
    gachaMachine->Child(0)->Child(0)->Get<TouchReciever>()->SetOnTouchEnd(
        [this](Touch) { StartRoutine(LeverTouch()); });
    GameSetting();
}

Routine GachaEnglishGameManager::OnGameIntro() {
    PlaySound(Names::OPENING);
    co_await NextFrame();
}

Routine GachaEnglishGameManager::OnGameLoop() {
    TutorialSetting();
    const Ref<Animator> hand = tutorial->Get<Animator>();
    while (gameClearCount < WORDS) {
        // The hand helps only until the first letter is placed. After that it is put away on each
        // frame, for the second word too.
        if (correctCount > 0 || gameClearCount > 0)
            TutorialSetting();
        else if (Time::Now() > beforeTime + IDLE_SECONDS && !tutorial->IsActiveSelf())
            ShowHand(hand);
        co_await NextFrame();
    }
}

Routine GachaEnglishGameManager::OnGameOutro() {
    co_await Seconds(1);
}

Routine GachaEnglishGameManager::OnGameEnding() {
    ShowEnding(true);
    co_await NextFrame();
}

void GachaEnglishGameManager::ShowHand(const Ref<Animator>& hand) {
    tutorial->SetActive(true);
    if (gameStep == CAPSULE_STEP)
        return;
    PlaySound(Names::USER);
    // Steps 1 to 3 point at the lever. Step 0 plays tutorial 1 and step 5 plays tutorial 2, both
    // at the origin.
    const bool atLever = gameStep > 0 && gameStep <= LAST_TURN;
    tutorial->SetPosition(atLever ? Vec3{-1.76f, -3.74f, 0} : Vec3::ZERO);
    hand->Play(atLever ? "ani_finger_touch" : Numbered(Names::ANI_TUTORIAL, gameStep <= 0 ? 1 : 2));
}

void GachaEnglishGameManager::TutorialSetting() {
    beforeTime = Time::Now();
    tutorial->SetActive(false);
}

void GachaEnglishGameManager::GameSetting() {
    gameStep = correctCount = 0;
    Scenes::FindComponent<GachaEnglishCoin>()->SetArmed(true);
    gachaMachine->SetInteger("index", Random::Int(0, 6));

    // Taking the pair out of the list retires both its words. If {4, 5} is drawn and 5 is chosen,
    // 4 can't come up as the second word either.
    const auto [first, second] = pairList.TakeAt(Random::Int(0, pairList.Count()));
    correctSprites = _gameData->GetCorrectData(Random::Int(0, 2) == 0 ? first : second);
    spriteToChange[0]->sprite = correctSprites[0];
    for (int i = 1; i < correctSprites.Count(); ++i) {
        const Ref<Sprite>& letter = correctSprites[i];
        spriteToChange[i]->sprite = letter;
        // The letter's answer and its slot's name must be the same string, because the letter
        // compares them when it is dropped. Slots and hints have no entry for the picture, hence i
        // - 1.
        spriteToChange[i]->Get<GachaEnglishWord>()->correctStr = letter->name;
        nameToChange[i - 1]->name = letter->name;
        hintGroup[i - 1]->Get<SpriteRenderer>()->sprite = letter;
    }
}

void GachaEnglishGameManager::CapsuleSetting() {
    List<int> words = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    // Shuffling the indices, rather than drawing each one, keeps the window free of duplicates. It
    // allows for ten capsules at most.
    Random::Shuffle(words);
    for (int i = 0; i < capsuleToChange.Count(); ++i)
        capsuleToChange[i]->sprite = _gameData->GetCapsuleSprite(words[i]);
}

Routine GachaEnglishGameManager::LeverTouch() {
    if (gameStep < 1 || gameStep > LAST_TURN || preventLeverDoubleClick)
        co_return;
    TutorialSetting();
    // gameStep moves on before the wait below, so it is this flag that keeps the next turn from
    // starting while the current one still runs.
    preventLeverDoubleClick = true;
    tobrek->SetEnabled(true);
    // Uses the step before it is raised: the second turn plays "ani_lever_step02" and leaves
    // gameStep at 3.
    gachaMachine->Play(Numbered(Names::ANI_LEVER_STEP, gameStep));
    tobrek->Play(Numbered(Names::ANI_TOBREK_STEP, gameStep));
    ++gameStep;
    PlaySound(Names::LEVER);

    if (gameStep > LAST_TURN) {
        PlaySound(Names::MIX_THIRD);
        // The delays all count from this moment, and both sounds start within the wait that
        // follows.
        PlaySound(Names::EXIT, 1.66f);
        PlaySound(Names::APPEAR, 2.71f);
        co_await Seconds(3.5834f);
    } else {
        PlaySound(Names::MIX);
        co_await Seconds(1.25f);
    }

    TutorialSetting();
    preventLeverDoubleClick = false;
    // Comes after the flag is cleared, since BallCor returns at once while the lever is still
    // blocked.
    if (gameStep > LAST_TURN)
        StartRoutine(BallCor());
}

Routine GachaEnglishGameManager::BallCor() {
    // Once the capsule has been opened gameStep is 5, and further calls are refused until the next
    // word.
    if (preventBallDoubleClick || preventLeverDoubleClick || gameStep > CAPSULE_STEP)
        co_return;
    preventBallDoubleClick = true;
    co_await Seconds(1);

    TutorialSetting();
    PlaySound(Names::BALL);
    gachaMachine->Play(Names::ANI_BALL_OPEN);
    canvasAim->Play(Names::ANI_BUTTON_SHOW);
    PlaySound(Names::WORDCHANGE, 1.25f);
    PlaySound(SpokenWord(), 2);
    PlaySound(Names::LETTER, 3);
    co_await Seconds(4.5f);

    TutorialSetting();
    preventBallDoubleClick = false;
    // Done after the reveal, because Setting records where each letter is now as its home. Index 0
    // is the picture and can't be dragged.
    for (int i = 1; i < spriteToChange.Count(); ++i)
        spriteToChange[i]->Get<GachaEnglishWord>()->Setting();
    ++gameStep;
    CapsuleSetting();
    PlaySound(Names::HOWTO);
    tobrek->Play(Numbered(Names::ANI_TOBREK_STEP, 1));
    // Stays off during the spelling; CorrectProcessCor turns it on again.
    gachaMachine->SetEnabled(false);
}

void GachaEnglishGameManager::CorrectProcess(Vec3 position) {
    ++correctCount;
    correctParticle->Play();
    correctParticle->SetPosition(position);
    // The first two letters end here; the third goes on to finish the word.
    if (correctCount < LETTERS)
        return PlaySound(Names::RIGHTLETTER);
    HintGroup(false);
    StartRoutine(CorrectProcessCor());
    PlaySound(Names::RIGHTWORD);
}

Routine GachaEnglishGameManager::CorrectProcessCor() {
    co_await Seconds(1);
    gachaMachine->Play(Names::ANI_WORD_END);
    gachaMachine->SetEnabled(true);
    PlaySound(SpokenWord(), 0.5f);
    // Undoes the 0.7 scale that each letter got when it was placed.
    for (int i = 1; i < spriteToChange.Count(); ++i)
        spriteToChange[i]->SetLocalScale(1);
    // Switching it off first gives a fresh activation even if it is still on from the first word.
    particle->SetActive(false);
    particle->SetActive(true);
    co_await Seconds(1.5f);
    canvasAim->Play(Names::ANI_BUTTON_HIDE);
    co_await Seconds(1);
    if (++gameClearCount < WORDS)
        GameSetting();
}

void GachaEnglishGameManager::HintButton(bool soundHint) {
    // No hints while the capsule opens, nor once the word is complete.
    if (preventBallDoubleClick || correctCount >= LETTERS)
        return;
    if (soundHint) {
        PlaySound(Names::BUTTON);
        PlaySound(SpokenWord());
    } else {
        StartRoutine(BlinkCor());
    }
}

Routine GachaEnglishGameManager::BlinkCor() {
    // Tests and sets the flag in one step, so a second press during the 4.5 seconds of blinking
    // (three times 1.5) does nothing.
    if (std::exchange(preventHintDoubleClick, true))
        co_return;
    PlaySound(Names::HINT);
    PlaySound(Names::HINTLETTER, 0.5f);
    for (int blink = 0; blink < 3; ++blink) {
        HintGroup(true);
        co_await Seconds(0.75f);
        HintGroup(false);
        co_await Seconds(0.75f);
    }
    preventHintDoubleClick = false;
}

void GachaEnglishGameManager::HintGroup(bool active) {
    for (const auto& hint : hintGroup)
        hint->SetActive(active);
}

// The name is taken by value because the routine outlives the caller's string, which may be a
// temporary such as the result of SpokenWord.
Routine GachaEnglishGameManager::SoundCor(std::string name, float delay) {
    co_await Seconds(delay);
    QBSoundManager::Instance()->PlaySound(soundDate->GetSFXClip(name), 1);
}

}
