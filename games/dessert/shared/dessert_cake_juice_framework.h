#pragma once

#include "games/dessert/shared/dessert_framework.h"

namespace Quorbel::Dessert {

/// The data of the cupcake and the juice.
class DessertScriptableObject : public DessertSounds {
public:
    CONTENT_FIELDS(DessertScriptableObject, m_locSoundData, m_soundData)
};

/// How the cupcake's and the juice's copies of the flow differ from each other.
struct CakeJuiceFlow {
    DessertFlow steps;
    int endingChild;       ///< The child of the ending object whose animator plays.
    bool hidesButtonsLast; ///< The outro hides "hintBtn" and "homeBtn".
    /// The effects that the copy has templates for.
    std::array<const char*, 8> effects;
};

/// The flow that the cupcake and the juice stand on: as the ice cream's, but every step after the first comes under
/// the stars, a step that is left is hidden to be shown again, and the interface, the effects and the ending are set
/// on the component itself. Their sounds come from the game's own data, and each effect but the rising ones rings.
class DessertCakeAndJuiceFramework : public DessertStepFramework {
public:
    Ref<SceneObject> glitters_circle, glitters_circle_twinkle, glitters_circle_twinkle_2, glitters_fireworks,
        glitters_fireworks_one, glitters_twister, glitters_up_L, glitters_up_R;
    Ref<DessertScriptableObject> m_dessertData;
    CONTENT_FIELDS(DessertCakeAndJuiceFramework, nextBtn, okBtn, trans_star, endingPrefab, glitters_circle,
                   glitters_circle_twinkle, glitters_circle_twinkle_2, glitters_fireworks, glitters_fireworks_one,
                   glitters_twister, glitters_up_L, glitters_up_R)

    Task<> SetAddressableBundle() override;
    void InitGame() override;
    Routine OnGameIntro() override;
    Routine OnGameLoop() override;
    Routine OnGameOutro() override;
    Routine OnGameEnding() override;
    virtual void PlayScrollSound();

    Ref<SoundClip> GetSound(const std::string& name) const;
    Ref<SoundClip> GetLocalSound(const std::string& name) const;
    Ref<SoundClip> EffectClip(const std::string& name) const override { return GetSound(name); }
    Ref<SoundClip> VoiceClip(const std::string& name) const override { return GetLocalSound(name); }
    Ref<SceneObject> EffectTemplate(const std::string& name) const override;
    DessertRecord& Record() const override { return DessertGameCakeAndJuiceData::Data; }

    /// The copy that is running, cupcake or juice; absent when neither is.
    static Ref<DessertCakeAndJuiceFramework> Running();

protected:
    explicit DessertCakeAndJuiceFramework(CakeJuiceFlow flow) : DessertStepFramework(flow.steps), m_copy(flow) {}

private:
    CakeJuiceFlow m_copy;
};

/// The cupcake's copy.
class DessertCupCakeGameFramework : public DessertCakeAndJuiceFramework {
public:
    static inline PerRun<Ref<DessertCupCakeGameFramework>> instance;
    CONTENT_FIELDS(DessertCupCakeGameFramework)

protected:
    DessertCupCakeGameFramework();
};

/// The juice's copy.
class DessertJuiceGameFramework : public DessertCakeAndJuiceFramework {
public:
    static inline PerRun<Ref<DessertJuiceGameFramework>> instance;
    CONTENT_FIELDS(DessertJuiceGameFramework)

protected:
    DessertJuiceGameFramework();
    void OnCreate() override { instance = Ref<DessertJuiceGameFramework>(this); }
};

/// On the ending object of the cupcake and the juice: a sound for each star, the last one last.
class CakeAndJuiceEndingController : public Component {
public:
    bool playedSound = false;
    CONTENT_FIELDS(CakeAndJuiceEndingController, playedSound)
    CONTENT_METHODS(CakeAndJuiceEndingController, PlayStarSound, PlayLastStarSound)

    void PlayStarSound();
    void PlayLastStarSound();
};

}
