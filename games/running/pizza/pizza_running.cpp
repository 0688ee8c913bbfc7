/*
 * Runs the pizza delivery from intro to ending: the framework loads the data, plays sounds and
 * polls the flags of the controller, which keeps hearts and score. Obstacles call DoObstacle, and
 * the last hit leads to DoGameEnd. That sets gameEnd, which releases the loop, and after the
 * ending sound gameShowEnding, which releases OnGameEnding. Scores are read back from the text
 * labels, so those must hold plain whole numbers.
 */
#include "games/running/pizza/pizza_running.h"

namespace Quorbel::PizzaRunning {
namespace {

constexpr float RUNNER_X = -3.09f;

// A label that does not parse, such as an empty one, counts as 0.
int NumberIn(const Ref<Text>& label) {
    return ParseInt(label->text).value_or(0);
}

void Show(const Ref<Text>& label, auto number) {
    label->text = Format("{}", number);
}

/// Returns its length.
float PlayEndingSound(const std::string& name) {
    const auto game = PizzaRunningFramework::Instance();
    const Ref<SoundClip> clip = game->GetSFXClip(name);
    game->PlayAudio(name);
    // A missing clip gives 0, and DoGameEnd then goes on without waiting.
    return clip ? clip->Length() : 0;
}

}

// The first framework keeps the place; a later one destroys its own object.
void PizzaRunningFramework::OnCreate() {
    if (s_instance)
        Owner()->Destroy();
    else
        s_instance = this;
}

Task<> PizzaRunningFramework::SetAddressableBundle() {
    m_runningData = co_await LoadGameData<PizzaRunningData>(DataKey::ByIndex().Unlogged().Released());
    m_soundData = m_runningData->GetSoundData();
    m_locSoundData = m_runningData->GetLocSoundData();
}

Routine PizzaRunningFramework::OnGameIntro() {
    co_await m_Controller->GameIntro();
}

Routine PizzaRunningFramework::OnGameLoop() {
    while (!m_Controller->gameEnd)
        co_await NextFrame();
}

Routine PizzaRunningFramework::OnGameOutro() {
    co_await wait;
}

Routine PizzaRunningFramework::OnGameEnding() {
    while (!m_Controller->gameShowEnding)
        co_await NextFrame();
    ShowEnding(true);
}

Ref<SoundSource> PizzaRunningFramework::PlayAudio(const std::string& name) {
    const Ref<SoundClip> clip = GetSFXClip(name);
    return clip ? SoundPlayer::Instance()->Play(clip, 1) : nullptr;
}

Ref<SoundClip> PizzaRunningFramework::GetSFXClip(const std::string& name) {
    return m_soundData ? m_soundData->GetSFXClip(name) : nullptr;
}

void PizzaRunningFramework::PlayBGM(const std::string& name) {
    if (m_soundData)
        SoundPlayer::Instance()->PlayBGM(m_soundData->GetBGMClip(name), 1);
}

void PizzaRunningFramework::PlayLocalAudio(const std::string& name) {
    if (m_locSoundData)
        SoundPlayer::Instance()->Play(m_locSoundData->GetLocAudioClip(name), 1);
}

void PizzaRunningController::InitGame() {
    if (!Instance)
        Instance = this;
    oldMaxScore = GameData::GetGameMaxScore();
    Show(maxScore, oldMaxScore);

    scroeBoardObj->SetActive(true);
    LifeObjs->SetActive(true);
    for (const Ref<SceneObject>& heart : LifeObjs->Children())
        heart->Get<Image>()->sprite = heartOn;
    curObstacleState = 0;
    gameEnd = gameStop = gameShowEnding = false;
}

Routine PizzaRunningController::GameIntro() {
    // Holds the street and the jumps during the intro. DoGameGo clears it, not this routine.
    gameStop = true;
    PizzaRunningFramework::Instance()->PlayBGM("delivergame_bgm");
    PizzaRunningFramework::Instance()->PlayLocalAudio("lets");
    co_await Seconds(4.15f);

    while (playerObj->LocalPosition().x < RUNNER_X) {
        playerObj->Translate(Vec3::RIGHT * (10 * Time::Delta()));
        co_await NextFrame();
    }
    // The last step may overshoot, by up to 0.17 units at 60 frames a second, so he is set back to
    // the exact place.
    playerObj->SetLocalPosition(playerObj->LocalPosition().WithX(RUNNER_X));
    canvasGo->SetActive(true);
}

void PizzaRunningController::DoGameGo() {
    PizzaRunningFramework::Instance()->PlayAudio("Go");
    gameStop = false;
    canvasGo->SetActive(false);
}

// With a best of 100 and 100 on the current label, a score of 101 copies "100" to the best and
// then shows 101. CorObstacle passes the same 101 again, and this time "101" is copied.
void PizzaRunningController::SetCurScore(int score) {
    if (NumberIn(maxScore) < score) {
        // The flag keeps the sound to the first time the best is passed.
        if (!std::exchange(hitScoreSoundFlag, true))
            PizzaRunningFramework::Instance()->PlayAudio("hit_highscore");
        maxScore->text = curScore->text; // One update behind; a hit brings it level.
    }
    Show(curScore, score);
}

void PizzaRunningController::DoObstacle() {
    // The handle stays set until CorObstacle finishes, so hits do not overlap or take two hearts
    // at once.
    if (!gameEnd && !gameStop && !obstacleCoroutine)
        obstacleCoroutine = StartRoutine(CorObstacle());
}

Routine PizzaRunningController::CorObstacle() {
    SetCurScore(NumberIn(curScore));
    // The count before this hit is the index of the heart to put out: 0, 1, then 2. After the
    // first two the run halts for 1.8 seconds; the third ends it.
    LifeObjs->Child(curObstacleState)->Get<Image>()->sprite = heartOff;
    PizzaRunningFramework::Instance()->PlayAudio("remove_heart");
    if (++curObstacleState < HEARTS) {
        gameStop = true;
        co_await Seconds(1.8f);
        gameStop = false;
    } else {
        scroeBoardObj->SetActive(false);
        LifeObjs->SetActive(false);
        co_await DoGameEnd();
    }
    obstacleCoroutine = {};
}

Routine PizzaRunningController::DoGameEnd() {
    curScore_GameEnd->text = curScore->text;
    maxScore_GameEnd->text = maxScore->text;
    endingCanvas->SetActive(true);

    float seconds;
    // Compared with the record from the start of the run, because the maxScore label has already
    // risen with the score. An equal score is no new record.
    if (const float score = float(NumberIn(curScore)); oldMaxScore < score) {
        endingAnim_Ending->SetTrigger("happy");
        // The count-up begins from the old record, so this replaces the score set above.
        Show(curScore_GameEnd, oldMaxScore);
        StartRoutine(CorCountUp(NumberIn(maxScore)));
        Log::Info("최고기록 달성");
        seconds = PlayEndingSound("ending_happy");
        // Stored before the wait for the sound, so leaving during the ending does not lose the
        // record.
        GameData::SaveGameMaxScore(score);
    } else {
        endingAnim_Ending->SetTrigger("sad");
        seconds = PlayEndingSound("ending_sad");
        Log::Info("최고 기록 달성 못함");
    }
    gameEnd = true;
    if (seconds > 0)
        co_await Seconds(seconds);
    gameShowEnding = true;
}

Routine PizzaRunningController::CorCountUp(int newBest) {
    co_await NextFrame();
    const int oldBest = Math::Max(0, Math::TruncateToInt(oldMaxScore));
    // About a twentieth of the gain per frame. From 100 to 145 the step is 2: the label runs 100,
    // 102, up to 144, and the line after the loop sets 145. A gain under 20 gives a step of 0,
    // with which the loop would not end, so the new best is shown at once.
    const int step = (newBest - oldBest) / 20;
    maxScore_GameEnd->text.clear();
    const Color color = maxScore_GameEnd->color;

    if (step > 0) {
        co_await Seconds(0.5f);
        for (int shown = oldBest; shown <= newBest; shown += step) {
            Show(curScore_GameEnd, shown);
            co_await NextFrame();
        }
        Show(curScore_GameEnd, newBest);
        maxScore_GameEnd->SetAlpha(0);
        while (maxScore_GameEnd->color.a < 0.8f) {
            maxScore_GameEnd->color.a += 10 * Time::Delta();
            co_await NextFrame();
        }
    } else {
        Show(curScore_GameEnd, newBest);
    }
    Show(maxScore_GameEnd, newBest);
    maxScore_GameEnd->color = color;
    co_await NextFrame();
    oldMaxScore = float(newBest);
}

}
