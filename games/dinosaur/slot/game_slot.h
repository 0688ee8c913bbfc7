#pragma once

#include "games/dinosaur/slot/slot_controller.h"
#include "games/dinosaur/slot/slot_data.h"

namespace Quorbel::Fossara::Game::Slot {

/// The reels carry the same dinosaurs. The game spins them apart; the child drags them until all show the same one,
/// whose picture then flies onto its silhouette on the board. Once every dinosaur has been matched, the pictures pulse
/// one after another and the game ends in success.
class GameSlot : public BaseGameFramework {
public:
    static constexpr float matchEffectTime = 1.0f;
    static constexpr float waitTime = 0.5f;

    struct ImageList {
        List<Ref<Image>> list;
        RECORD_FIELDS(ImageList, list)
    };

    List<ImageList> slotImageTargets; ///< For each picture, the images on all reels that show it.
    List<Ref<SlotController>> slots;  ///< Reel 0 is the one the others are compared with.
    List<Ref<Image>> matchResults;    ///< For each picture, what flies to the board when it is matched.
    Ref<SceneObject> shadowHolder;
    Ref<Image> frameImage, bgImage;
    CONTENT_FIELDS(GameSlot, slotImageTargets, slots, matchResults, shadowHolder, frameImage, bgImage)

    List<Ref<Sprite>> m_slotResources;
    Ref<SceneObject> playableObj;
    Ref<ParticleEmitter> m_correctParticle, m_clearParticle;
    List<Ref<Image>> matchTargets;
    int containerLength = 0;
    Ref<SlotData> m_slotData;
    Ref<SoundData> m_soundData;

    Task<> SetAddressableBundle() override;
    void InitGame() override;
    Routine OnGameIntro() override;
    Routine OnGameLoop() override;
    Routine OnGameOutro() override;
    Routine OnGameEnding() override;

    bool IsSlotsSelfMoving() const;

private:
    std::optional<int> MatchedIndex() const;
    void ShowMatch(int index);
    void SetInteractable(bool interactable);
    void PlayEffect(const std::string& name) const;

    List<int> m_remaining;
    std::optional<int> m_matched;
};

}
