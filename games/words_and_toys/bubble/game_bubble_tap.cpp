/*
 * Takes one bubble-popping game through the framework's phases, with the variant's name from the
 * loaded data deciding nearly every choice. InitGame reads that name, picks the play manager and
 * the spawner's bubbles by it, and places the score and the intro scenery. It has to come before
 * the other phases, which read gameType, m_soundData and m_bubbleTapManager. The loop only waits
 * for the manager's own routine, and the outro then has the manager show the score it was given.
 */
#include "games/words_and_toys/bubble/game_bubble_tap.h"

namespace Quorbel::Dev {

using namespace Kapo::BubbleTap;

namespace {

// Height and scale are local to the named parent, so the numbers for a canvas and for the world
// can't be compared: the score sits at 14.4, the alphabet background at 1685.
Ref<SceneObject> Place(const Ref<SceneObject>& original, const char* parent, float height, float scale) {
    const auto copy = original->Copy(Scenes::Find(parent));
    copy->SetLocalPosition({0, height, 0});
    copy->SetLocalScale(scale);
    return copy;
}

}

Task<> GameBubbleTap::SetAddressableBundle() {
    m_bubbleData = co_await LoadGameData<BubbleData>(DataKey::ByIndex().Unlogged());
}

// A new variant gets an intro, and with it ExBubbleTapManager, unless it is listed here.
bool GameBubbleTap::HasIntro() const {
    return gameType != Variant::SHARK && gameType != Variant::RODE;
}

// A name that matches none of the other three falls through to the alphabet bubbles.
BubbleType GameBubbleTap::SpawnerVariant() const {
    if (gameType == Variant::SHARK)
        return BubbleType::gorvanti;
    if (gameType == Variant::RODE)
        return BubbleType::rode;
    return gameType == Variant::HABIT ? BubbleType::habit : BubbleType::alphabet;
}

void GameBubbleTap::InitGame() {
    gameType = m_bubbleData->GetBubbleType();
    Log::Info("GameType: {}", gameType);
    const auto& textures = m_bubbleData->GetBackgroundSprites();
    const auto& bubbles = m_bubbleData->GetBubblePrefabs();
    const auto& subBackgrounds = m_bubbleData->GetSubBackgroundPrefabs();
    m_soundData = m_bubbleData->GetBubbleSoundList();

    if (HasIntro())
        m_bubbleTapManager = Scenes::FindComponent<ExBubbleTapManager>();
    else
        m_bubbleTapManager = Scenes::FindComponent<BubbleTapManager>();
    // Called through the base reference, so with an intro the overrides of ExBubbleTapManager run.
    // The type is set before InitGame.
    m_bubbleTapManager->SetGameType(gameType);

    // The textures set the count, so backgroundObjs needs at least as many entries.
    for (int i = 0; i < textures.Count(); ++i)
        backgroundObjs[i]->Get<SpriteRenderer>()->sprite =
            GraphicUtil::ConvertTextureToSprite(textures[i], {0.5f, 0.5f}, 1);

    m_spawnController = Scenes::Find("BubbleSpawnController")->Get<BubbleSpawnController>();
    m_spawnController->LoadResources(bubbles, SpawnerVariant(), m_soundData, m_bubbleData->GetLocSoundData());

    const auto score =
        Place(m_bubbleData->GetScoreBubblePrefab(), "WorldObj", HasIntro() ? 14.4f : 0, HasIntro() ? 0.01f : 1);
    if (HasIntro())
        CreateIntro(subBackgrounds);
    // The manager has its ending object before its InitGame runs, and the score stays hidden until
    // the outro.
    m_bubbleTapManager->endingObj = score;
    score->SetActive(false);
    m_bubbleTapManager->InitGame();
}

void GameBubbleTap::CreateIntro(const List<Ref<SceneObject>>& subBackgrounds) {
    const bool habit = gameType == Variant::HABIT;
    Place(m_bubbleData->GetIntroBubblePrefab(), "Canvas_BG", habit ? 36.5f : 0, habit ? 110 : 1)->SetActive(true);
    for (const auto& subBackground : subBackgrounds) {
        const auto copy = habit ? Place(subBackground, "Background_Play", 0, 100)
                                : Place(subBackground, "Background_Intro", gameType == Variant::ALPHABET ? 1685 : 0, 1);
        copy->SetActive(true);
    }
}

Routine GameBubbleTap::OnGameIntro() {
    const auto sound = SoundPlayer::Instance();
    if (gameType == Variant::RODE) {
        sound->PlayBGM(m_soundData->GetBGMClip(BubbleSoundNames::BGM_RODE), 1);
        for (const auto& dressing : {octopus, bg, env_light, env_bubble})
            dressing->SetActive(true);
        co_await Seconds(0.1f);
        sound->Play(m_soundData->GetSFXClip(BubbleSoundNames::SFX_BUBBLE), 1);
        co_await Seconds(0.5f);
    } else {
        sound->PlayBGM(m_soundData->GetBGMClip(BubbleSoundNames::BGM), 1);
        co_await Seconds(0.1f);
        if (gameType == Variant::SHARK) {
            bg->SetActive(true);
            env_bubble->SetActive(true);
        }
    }
    sound->Play(m_bubbleData->GetLocSoundData()->GetLocAudioClip(BubbleSoundNames::SFX_OPENING), 1);
    co_await NextFrame();
}

Routine GameBubbleTap::OnGameLoop() {
    co_await m_bubbleTapManager->CorGameLogic();
    co_await NextFrame();
}

Routine GameBubbleTap::OnGameOutro() {
    co_await Seconds(1);
    // In this variant the octopus laughs, and PrepareEnding gets false, so the score does not
    // replace the play.
    if (gameType == Variant::RODE) {
        SoundPlayer::Instance()->Play(m_soundData->GetSFXClip(BubbleSoundNames::SFX_ENDING), 1);
        Scenes::FindComponent<Bubble_Octopus_Controller>()->RodeAnim()->SetTrigger("Laugh");
    }
    m_bubbleTapManager->PrepareEnding(gameType != Variant::RODE);
    co_await Seconds(3);
    co_await NextFrame();
}

Routine GameBubbleTap::OnGameEnding() {
    ShowEnding(true);
    co_await NextFrame();
}

}
