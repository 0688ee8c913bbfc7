#pragma once

#include "games/words_and_toys/bubble/bubble_tap_manager.h"

namespace Quorbel::Dev {

/// For fifteen seconds bubbles cross the screen and the child pops them; then the number of pops is shown.
class GameBubbleTap : public BaseGameFramework {
public:
    List<Ref<SceneObject>> backgroundObjs; ///< One for each texture of the data, shown at a pixel to the unit.
    Ref<SceneObject> octopus, bg, env_light, env_bubble;
    CONTENT_FIELDS(GameBubbleTap, backgroundObjs, octopus, bg, env_light, env_bubble)

    Task<> SetAddressableBundle() override;
    void InitGame() override;
    Routine OnGameIntro() override;
    Routine OnGameLoop() override;
    Routine OnGameOutro() override;
    Routine OnGameEnding() override;

private:
    /// Whether the variant opens with an animation and a glide of the camera.
    bool HasIntro() const;
    Kapo::BubbleTap::BubbleType SpawnerVariant() const;
    void CreateIntro(const List<Ref<SceneObject>>& subBackgrounds);

    Ref<Kapo::BubbleTap::BubbleTapManager> m_bubbleTapManager;
    Ref<Kapo::BubbleTap::BubbleData> m_bubbleData;
    Ref<Kapo::BubbleTap::BubbleSpawnController> m_spawnController;
    Ref<SoundData> m_soundData;
    std::string gameType;
};

}
