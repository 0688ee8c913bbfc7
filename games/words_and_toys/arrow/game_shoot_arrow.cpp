/*
 * Leads the shooting game from loading to the score. InitGame builds the stage from the loaded
 * data and picks the letter; animation events and the tutorial's own end then move m_step forward
 * through CorSetNextStep. Reaching PLAYING starts the timer and the spawner, which work side by
 * side and meet in spawnEnd. When the last target is gone, isGameEnd releases OnGameLoop, and the
 * outro shows the hits.
 */
#include "games/words_and_toys/arrow/game_shoot_arrow.h"

namespace Quorbel::Archery {
namespace {

using Names = ArrowSoundNames;

List<int> AllLetters() {
    List<int> letters;
    for (int letter = 0; letter < 26; ++letter)
        letters.Add(letter);
    return letters;
}

}

Ref<GameShootArrow> GameShootArrow::Instance() {
    // Searches the scene on first use and keeps the result, so targets and arrows can call this
    // freely.
    if (!instance)
        instance = Scenes::FindComponent<GameShootArrow>();
    return *instance;
}

void GameShootArrow::OnCreate() {
    mainCam = Camera::Main();
    listPossibleTargetIndex = AllLetters();
}

Task<> GameShootArrow::SetAddressableBundle() {
    m_shootArrowData = co_await LoadGameData<ShootArrowData>(DataKey::ByResKey());
    m_soundData = m_shootArrowData->GetSoundData();
    m_locSoundData = m_shootArrowData->GetLocSoundData();
}

void GameShootArrow::InitGame() {
    mainCam->orthographicSize *= 100;
    m_touchEventSystem = Get<TouchEventSystem>();

    m_arrow = m_shootArrowData->GetArrowPrefab()->Copy();
    // The parts are taken by child order, so rearranging the prefab's children means changing
    // these indexes.
    m_tolloObj = m_arrow->Child(0);
    m_tolloObjAnim = m_tolloObj->Get<Animator>();
    m_tolloArrow = m_arrow->Child(1);
    m_tolloArrowAnim = m_tolloArrow->Get<Animator>();
    m_quizBoard = m_arrow->Child(2);
    m_tutorial = m_arrow->Child(3);
    m_countdown = m_arrow->Child(4);
    m_endingScore = m_arrow->Child(5);

    m_listTargetPrefab = m_shootArrowData->GetListTargetController();
    m_targetData = m_shootArrowData->GetArrowTargetData();
    m_touchEffect = m_shootArrowData->GetTouchEffectPrefab();
    m_spawner = Scenes::Find("TargetSpawner")->Get<Arrow_Spawner>();
    shootPoint = m_tolloArrow->Child(0);
    // Comes last, as it needs the quiz board and the loaded data.
    SetGame();
}

void GameShootArrow::SetGame() {
    List<int> candidates = AllLetters();
    // On later plays the previous letter is left out, so none comes twice running. On the first
    // there is no stored letter to exclude.
    if (Store::GetInt(PPK_FIRST) != 0)
        candidates.Remove(Store::GetInt(PPK_ARROW));
    else
        Store::SetInt(PPK_FIRST, 1);
    targetIndex = Random::Pick(candidates);
    Store::SetInt(PPK_ARROW, targetIndex);

    Log::Info("Target index is : {}", targetIndex);
    // Removes by position, which works because the list still holds 0 to 25 in order: position 4
    // is letter 4. Decoys therefore never carry the wanted letter.
    listPossibleTargetIndex.RemoveAt(targetIndex);
    SetPictureOf(*m_quizBoard->Child(0), m_shootArrowData->GetAlphabetBoard()[targetIndex]);
}

Routine GameShootArrow::OnGameIntro() {
    co_await NextFrame();
    SoundPlayer::Instance()->PlayBGM(m_soundData->GetBGMClip(Names::BGM), 0.5f);
}

Routine GameShootArrow::OnGameLoop() {
    co_await Until([this] { return isGameEnd; });
}

Routine GameShootArrow::OnGameOutro() {
    co_await Seconds(1);
    m_tolloArrow->SetActive(false);
    m_tolloObj->SetActive(true);
    m_tolloObjAnim->Play("ending_anim");
    m_endingScore->Child(0)->Get<Text>()->text = std::to_string(hitCnt);
    m_endingScore->SetActive(true);
    PlayEffect(Names::RESULT);
}

Routine GameShootArrow::OnGameEnding() {
    co_await Seconds(3);
    ShowEnding(true);
}

Routine GameShootArrow::CorSetNextStep() {
    switch (m_step) {
    case STEP::OPENING:
        // Each case sets the next step before anything else, so a call during its waits would
        // already act on the new step.
        m_step = STEP::TUTORIAL;
        m_tutorial->Child(1)->Get<Image>()->sprite = m_shootArrowData->GetListEndingBoard()[targetIndex];
        co_await Seconds(1);
        m_tolloObj->SetActive(false);
        m_tutorial->SetActive(true);
        PlayEffect(Names::TARGET);
        PlayEffect(Names::EFFECT);
        co_await Seconds(1);
        PlayLoud(m_locSoundData->GetLocAudioClip(Names::TUTORIAL_VOICE));
        co_await Seconds(3);
        // The tutorial ends itself after five seconds in all; this call runs the next case in a
        // routine of its own.
        SetNextStep();
        break;
    case STEP::TUTORIAL:
        m_step = STEP::COUNTDOWN;
        m_tutorial->Destroy();
        m_countdown->SetActive(true);
        break;
    case STEP::COUNTDOWN:
        m_step = STEP::PLAYING;
        m_countdown->Destroy();
        m_tolloArrow->SetActive(true);
        m_quizBoard->SetActive(true);
        StartRoutine(CorTimer());
        m_spawner->StartRoutine(m_spawner->CorSpawnTarget());
        break;
    // The last step: further calls change nothing.
    case STEP::PLAYING:
        break;
    }
}

Routine GameShootArrow::CorTimer() {
    co_await Seconds(PLAY_TIME);
    spawnEnd = true;
    // Targets already flying may still be shot after the minute is up, and the game ends only when
    // they are gone.
    while (Scenes::FindComponent<Arrow_TargetController>())
        co_await NextFrame();
    isGameEnd = true;
}

Routine GameShootArrow::ShootArrow(Ref<Arrow_TargetController> target) {
    m_tolloArrowAnim->Play("tollo_shoot_bow");
    co_await Seconds(0.17f);
    // A hidden arrow has finished its flight and is used again; a new one is made only when all
    // are in the air.
    Ref<Arrow_ArrowController> arrow = poolArrow.Find([](const auto& pooled) { return !pooled->IsActiveSelf(); });
    if (!arrow)
        arrow = poolArrow.Add(CopyOf(arrowPrefab));
    arrow->SetLocalScale(1);
    arrow->SetActive(true);
    // A reused arrow still lies where its last flight ended, so it is moved to the bow before it
    // flies.
    arrow->SetPosition(shootPoint->Position());
    arrow->ShootArrow(target);
}

void GameShootArrow::OnFrame() {
    // Touch effects appear only during play, and each copy lasts half a second.
    if (Input::MousePressed() && m_step == STEP::PLAYING && !isGameEnd)
        m_touchEffect->CopyAt(mainCam->ScreenToWorld(Input::MousePosition()).WithZ(0))->Destroy(0.5f);
}

void GameShootArrow::PlayEffect(const std::string& name) const {
    SoundPlayer::Instance()->Play(m_soundData->GetSFXClip(name), 1);
}

void GameShootArrow::PlayLoud(const Ref<SoundClip>& clip) {
    SoundPlayer::Instance()->PlayWithMixer(clip, 15, 1);
}

}
