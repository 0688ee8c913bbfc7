/*
 * Runs the claw game in rounds. CorrestSetting picks a word and fills the capsules; GrabButton
 * starts Grab, which lowers the claw and carries a catch to the chute; CheckCorrect then opens it
 * and either ends the game or brings the crane home and sets up the next round. nowGrab is held
 * from the press until Grab has missed or CheckCorrect has finished the new setup. Right and wrong
 * words both count towards the two that end the game, while a fun capsule gives another try.
 */
#include "games/words_and_toys/claw/claw_machine_game_manager.h"

namespace Quorbel::ClawMachine {
namespace {

using Names = ClawMachineName;

constexpr int CAPSULES = 5;
// The child after the five capsules. It is replayed and dropped along with them but gets no
// picture.
constexpr int PILE = 6;
constexpr float CHUTE_X = 6, HOME_X = -6.55f;
constexpr float WHEEL_SECONDS = 4.1666f, VERDICT_SECONDS = 2.625f, IDLE_SECONDS = 5;

void Replay(const Ref<SceneObject>& object) {
    object->SetActive(false);
    object->SetActive(true);
}

bool IsFun(const std::string& name) {
    return name.find("balloon") != std::string::npos || name.find("paint") != std::string::npos;
}

}

Task<> ClawMachineGameManager::SetAddressableBundle() {
    clawMachineGameData = co_await LoadGameData<ClawMachineGameData>(DataKey::ByIndex().Released());
    locSoundData = clawMachineGameData->GetLocSoundData();
    soundData = clawMachineGameData->GetSoundData();
}

void ClawMachineGameManager::InitGame() {
    if (!Instance)
        Instance = Ref<ClawMachineGameManager>(this);
    loopMoveSound = Get<SoundSource>();
    loopMoveSound->SetClip(soundData->GetSFXClip(Names::MOVE));
    CorrestSetting();
}

Routine ClawMachineGameManager::OnGameIntro() {
    // Keeps the claw and the hint from being used until the opening has had its time.
    nowGrab = true;
    QBSoundManager::Instance()->PlayBGM(soundData->GetBGMClip(Names::BGM));
    PlayEffect(Names::RESET);
    co_await Seconds(1);
    PlayVoice(Names::OPENING);
    co_await Seconds(3);
    nowGrab = false;
    co_await NextFrame();
}

Routine ClawMachineGameManager::OnGameLoop() {
    float idleSince = Time::Now();
    while (!gameEnd) {
        // A touch or a lock hides the hand and restarts the five seconds.
        if (Input::TouchCount() > 0 || IsLocked()) {
            idleSince = Time::Now();
            tutorialObject->SetActive(false);
        } else if (Time::Now() > idleSince + IDLE_SECONDS) {
            idleSince = Time::Now();
            // The hand stays up until the next touch, and this branch comes round every five
            // seconds, so the sound is played only when the hand appears.
            if (!tutorialObject->IsActiveSelf())
                PlayEffect(Names::USER);
            tutorialObject->SetActive(true);
        }
        co_await NextFrame();
    }
}

Routine ClawMachineGameManager::OnGameOutro() {
    co_await NextFrame();
}

Routine ClawMachineGameManager::OnGameEnding() {
    co_await Seconds(1);
    ShowEnding(true);
}

void ClawMachineGameManager::CorrestSetting() {
    const ClawMachineGameData& data = *clawMachineGameData;
    if (_correctIndex >= 0)
        _beforeCorrectIndex = _correctIndex;
    // Draws until the word differs from the last one, which needs a table of at least two words.
    do
        _correctIndex = Random::Int(0, _correctStringArray.Count());
    while (_correctIndex == _beforeCorrectIndex);
    _correctString = _correctStringArray[_correctIndex];
    Log::Info("{}", _correctString);

    const List<int> otherWords = GetSelectedIndexList(_correctStringArray.Count(), 4, false);
    const List<int> decoys = GetSelectedIndexList(ClawMachineGameData::CAPSULE_PICTURES, 3, true);
    // Child 0 is not a capsule slot. If the word takes slot 4 and the fun picture slot 1, then 2,
    // 3 and 5 are left for the three decoys.
    List<int> slots = {1, 2, 3, 4, 5};
    const int wordSlot = slots.TakeAt(Random::Int(0, slots.Count()));
    const int funSlot = slots.TakeAt(Random::Int(0, slots.Count()));

    HintPanel()->Child(1)->Get<Image>()->sprite = data.GetHintImageData(_correctIndex);
    Replay(txtImageParent->Parent());
    StartRoutine(DelaySound(3.5f, Names::SPIN));
    // The last argument makes this one also bring up the ready panel when the wheel's time is
    // over.
    StartRoutine(DelaySound(WHEEL_SECONDS, Names::WORD, false, true));
    StartRoutine(DelaySound(WHEEL_SECONDS, _correctString, true));

    txtImageParent->Child(0)->Get<SpriteRenderer>()->sprite = data.GetTextImageData(_correctIndex);
    for (int i = 0; i < otherWords.Count(); ++i)
        txtImageParent->Child(i + 1)->Get<SpriteRenderer>()->sprite = data.GetTextImageData(otherWords[i]);

    const auto capsuleAt = [&](int slot) { return ballImageParent->Child(slot)->Get<ClawMachineCapsule>(); };
    capsuleAt(wordSlot)->CapsuleSetting(data.GetDefaultImageData(0, _correctString, true));
    capsuleAt(funSlot)->CapsuleSetting(data.GetFunImageData());
    for (int i = 0; i < slots.Count(); ++i)
        capsuleAt(slots[i])->CapsuleSetting(data.GetDefaultImageData(decoys[i], "", false));
    for (int child = 1; child <= PILE; ++child)
        Replay(ballImageParent->Child(child));
}

// Draws distinct indices and rejects those that would pass for the word. The range must hold at
// least count acceptable entries, or the loop would never end.
List<int> ClawMachineGameManager::GetSelectedIndexList(int range, int count, bool isBall) const {
    const auto passesForTheWord = [&](int index) {
        if (!isBall)
            return index == _correctIndex;
        // Capsule pictures are in a different order from the words, so they are compared by name.
        // "quackquack" is kept out when the word is "duck", as its name would be judged wrong.
        const std::string& name = clawMachineGameData->m_defaultData[index]->name;
        return name == _correctString || (_correctString == "duck" && name == "quackquack");
    };
    List<int> selected;
    while (selected.Count() < count) {
        const int index = Random::Int(0, range);
        if (!selected.Contains(index) && !passesForTheWord(index))
            selected.Add(index);
    }
    return selected;
}

void ClawMachineGameManager::GrabButton(Ref<Animator> buttonAnimation) {
    if (IsLocked())
        return;
    // Set before Grab's first wait, so the hint button is refused from the moment of the press.
    nowGrab = true;
    PlayEffect(Names::CHOOSE);
    buttonAnimation->Play(Names::CRANE_BTN);
    StartRoutine(Grab());
}

Routine ClawMachineGameManager::Grab() {
    const Ref<Animator> claw = crane->Get<Animator>();
    const Ref<SceneObject> grabPoint = crane->Child(1)->Child(0)->Child(2);
    const Ref<BoxCollider2D> collider = grabPoint->Get<BoxCollider2D>();
    ShowReady(false);
    co_await Seconds(0.5f);

    collider->SetEnabled(true);
    claw->Play(Names::CRANE_DOWN);
    RestartMoveSound();
    co_await Seconds(1.5f);

    loopMoveSound->Stop();
    // A caught capsule hangs on the grab point as a child, so having no children means a miss. The
    // round then goes on with the same word and capsules.
    const bool empty = grabPoint->ChildCount() == 0;
    claw->SetBool("GrabFail", empty);
    if (empty) {
        co_await Seconds(1);
        nowGrab = false;
    } else {
        co_await Seconds(0.5f);
        // Waits for the whole ride, so that the capsule is let go over the chute.
        co_await CraneMoveForce(CHUTE_X, true);
        const auto capsule = grabPoint->Child(0)->Get<ClawMachineCapsule>();
        // Picture and name are read before the capsule drops and are handed over by value.
        // CheckCorrect runs on its own while Grab finishes letting go.
        StartRoutine(CheckCorrect(capsule->spriteRenderer->sprite, capsule->myObjectStr));
        capsule->SetGravity();
        co_await Seconds(0.4f);
        claw->SetBool("GrabFail", true);
    }
    collider->SetEnabled(false);
}

Routine ClawMachineGameManager::CraneMoveForce(float targetX, bool moveRight) {
    crane->Get<Animator>()->Play(moveRight ? "ani_move_R_grab" : Names::CRANE_MOVE_LEFT);
    const Ref<SceneObject> carriage = crane->Parent();
    const float fromX = carriage->Position().x, start = Time::Now();
    // The time grows with the distance, which keeps the speed at moveSpeed / 120 units a second.
    // From -6.55 to 6 is 12.55 units, or 1506 / moveSpeed seconds.
    const float journey = std::abs(targetX - fromX) / moveSpeed * 120;
    RestartMoveSound();
    // The test is for exact equality, so the last step sets targetX itself. A crane that is
    // already there skips the loop, and with it a division by a zero journey.
    while (carriage->Position().x != targetX) {
        const float x = Math::Lerp(fromX, targetX, (Time::Now() - start) / journey);
        const bool arrived = Math::Approximately(x, targetX);
        carriage->SetPosition(carriage->Position().WithX(arrived ? targetX : x));
        if (arrived)
            break;
        co_await NextFrame();
    }
    loopMoveSound->Stop();
}

Routine ClawMachineGameManager::CheckCorrect(Ref<Sprite> picture, std::string name) {
    co_await Seconds(0.5f);
    co_await Seconds(OpenCapsule(picture, name));
    // The second judged word ends the game. nowGrab stays set, so no new round can begin.
    if (gameClear > 1) {
        gameEnd = true;
        co_return;
    }

    co_await CraneMoveForce(HOME_X, false);
    const auto animatorAt = [this](int child) { return ballImageParent->Child(child)->Child(0)->Get<Animator>(); };
    for (int child = 1; child <= CAPSULES; ++child)
        animatorAt(child)->Play(Format("{}{}_out", Names::BALL_DROP, child));
    animatorAt(PILE)->Play(Names::BG_BALL_DROP);
    // Gives the old capsules time to drop out before CorrestSetting changes their pictures.
    co_await Seconds(1);

    PlayEffect(Names::RESET);
    CorrestSetting();
    co_await Seconds(1);
    // After a judged word the lock lasts four seconds in all, close to the wheel's time; after a
    // fun capsule in the first round it lasts only one.
    if (gameClear > 0)
        co_await Seconds(3);
    nowGrab = false;
}

// Starts the display and its sounds, and returns how many seconds CheckCorrect should wait before
// moving on. Fun pictures are tested first, and they leave gameClear alone.
float ClawMachineGameManager::OpenCapsule(const Ref<Sprite>& picture, const std::string& name) {
    const Ref<SceneObject> display = correctObjects[0], prize = display->Child(4)->Child(2);
    std::string state;
    float seconds;
    if (IsFun(name)) {
        // The capsule's name serves both as the effect's clip and as the end of the animation's
        // name, so all three must agree.
        StartRoutine(DelaySound(VERDICT_SECONDS, name));
        state = Format("{}_{}", Names::WRONG_CAPSULE, name);
        seconds = 4;
    } else if (name == _correctString) {
        prize->Child(1)->Child(0)->Get<Text>()->text = _correctString;
        Replay(correctObjects[1]);
        StartRoutine(DelaySound(3, _correctString, true));
        // The verdict sounds first, at 2.625 seconds, and the word is spoken at 3.
        StartRoutine(DelaySound(VERDICT_SECONDS, Names::RIGHT));
        state = Names::CORRECT_CAPSULE;
        seconds = 5;
        ++gameClear;
    } else {
        StartRoutine(DelaySound(VERDICT_SECONDS, Names::WRONG));
        Replay(correctObjects[2]);
        state = Names::WRONG_CAPSULE;
        seconds = 3.3f;
        ++gameClear;
    }

    SetPictureOf(*prize->Child(0), picture);
    display->SetActive(true);
    Replay(display->Child(6));
    display->Get<Animator>()->Play(state);
    PlayEffect(Names::EXIT);
    StartRoutine(DelaySound(1.5f, Names::BALL));
    return seconds;
}

void ClawMachineGameManager::HintButton(bool open) {
    if (nowGrab)
        return;
    hintOpen = open;
    // Closing takes effect at once. Opening runs through HintButtonCor, and hintProgress keeps a
    // second press from starting it twice.
    if (!open) {
        ShowHint(false);
        PlayEffect(Names::HINTOFF);
    } else if (!std::exchange(hintProgress, true)) {
        StartRoutine(HintButtonCor());
        PlayEffect(Names::HINT);
    }
}

Routine ClawMachineGameManager::HintButtonCor() {
    HintOpener()->Get<Animator>()->Play(Names::HINT_BTN);
    co_await Seconds(1.333f);
    ShowHint(true);
    PlayEffect(Names::HINTSHADOW);
    hintProgress = false;
}

void ClawMachineGameManager::ShowHint(bool shown) const {
    ShowReady(!shown);
    HintOpener()->SetActive(!shown);
    HintPanel()->SetActive(shown);
}

// The ready panel and the object at Child(2)->Child(0) are always switched to opposite states.
void ClawMachineGameManager::ShowReady(bool ready) const {
    ReadyPanel()->SetActive(ready);
    Child(2)->Child(0)->SetActive(!ready);
}

void ClawMachineGameManager::SoundButton() {
    if (!IsLocked())
        PlayVoice(_correctString);
}

// The name is by value because it must survive the delay. A voice returns early, so vibration and
// the ready panel belong to effects only.
Routine ClawMachineGameManager::DelaySound(float delay, std::string name, bool loc, bool soundbtn) {
    co_await Seconds(delay);
    if (loc) {
        PlayVoice(name);
        co_return;
    }
    PlayEffect(name);
    if (name == Names::WRONG)
        Vibrator::Vibrate();
    if (soundbtn && !ReadyPanel()->IsActiveSelf())
        ShowReady(true);
}

void ClawMachineGameManager::PlayEffect(const std::string& name) const {
    QBSoundManager::Instance()->PlaySound(soundData->GetSFXClip(name), 1);
}

void ClawMachineGameManager::PlayVoice(const std::string& name) const {
    QBSoundManager::Instance()->PlaySound(locSoundData->GetLocAudioClip(name), 1.5f);
}

void ClawMachineGameManager::RestartMoveSound() const {
    // Stopping first makes the loop start from its beginning even if it is still playing.
    loopMoveSound->Stop();
    loopMoveSound->Play();
}

}
