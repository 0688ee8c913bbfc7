#pragma once

#include "games/cooking/shared/cooking_parts.h"
#include "games/cooking/shared/kitchen.h"

namespace Quorbel::Cooking {

/// The kind of hint that the finger shows, and replays after the child has been idle.
enum class PizzaTutorialState { None, Touch, Draw, Rotate, Check, Loop, Source };
using PastaTutorialState = PizzaTutorialState;

/// The finger that shows the child where to tap or drag, on its own transform; positions are local. A hint that is
/// stopped comes back 5 s after the last touch (10 s after the start), until its state is None.
class KitchenHint : public Component {
public:
    static constexpr float FIRST_IDLE = 10, IDLE = 5;
    static constexpr Vec3 TOUCH_SHIFT = {90, 0, 0}, DRAW_SHIFT = {160, -100, 0};
    static constexpr Vec3 SCALE = {0.65f, 0.65f, 0.75f}, MIRRORED = {-0.65f, 0.65f, 0.75f};
    static constexpr Vec3 CHECK_SHIFT = {-120, -80, 0};

    Ref<SceneObject> Touch, NoneTouch;
    float m_tutorialTime = 0;
    PizzaTutorialState m_tutoState = PizzaTutorialState::None;
    Vec3 startSavePos, endSavePos;
    RoutineHandle m_tutorialCor;
    bool m_isNotFirstGame = false;
    Ref<SceneObject> CustomTutoCanvas;
    CONTENT_FIELDS(KitchenHint, Touch, NoneTouch, m_isNotFirstGame, CustomTutoCanvas)

    void TouchTutorial(Vec3 touchPos, bool isWait);
    void DrawTutorial(Vec3 startPos, Vec3 endPos, bool isWait);
    void LoopDrawTutorial(Vec3 startPos, Vec3 endPos, bool isWait);
    void MixTutorial(bool isWait);
    void CheckTouchTutorial();
    void CustomTuto(bool isWait);
    void StopTutorial(bool isCheck);
    static Vec3 FingerCorrection(Vec3 position, bool isDraw) { return position + (isDraw ? DRAW_SHIFT : TOUCH_SHIFT); }

protected:
    void OnCreate() override;
    void OnFrame() override;
    /// Whether a hint may start now: always for a replay, and for a request unless hints wait for idleness.
    bool MayStart(bool isWait) const { return !m_isNotFirstGame || isWait; }

private:
    void Begin(Routine routine);
    Routine corTouch(Vec3 position);
    Routine corDraw(Vec3 from, Vec3 to);
    Routine corLoopDraw(Vec3 from, Vec3 to);
    Routine corMix();
};

/// On the check button: while it shows, the placeholder "NoneCheck" hides, and it sounds and sparkles unless the
/// sauce or topping step is on.
class KitchenCheckButton : public Component {
public:
    static constexpr float PARTICLE_DELAY = 0.5f;

    Ref<SceneObject> Particle, NoneCheck;
    CONTENT_FIELDS(KitchenCheckButton, Particle)

protected:
    Ref<KitchenGameManager> Manager() const { return *KitchenGameManager::Running; }
    void OnEnable() override;
    void OnDisable() override;

private:
    bool Quiet() const;
    Routine CorParticle();
};

/// An ingredient that is dragged into the bowl. Once there it takes no more touches and shows its in-bowl look.
class KitchenIngredient : public Component {
public:
    std::string SoundName; ///< The word in its voice's name, "step1_" + word + "_voice".
    Ref<Sprite> ChangeResource;
    Ref<SceneObject> OnResource;
    Ref<TouchReciever> ThisTouchReciever;
    Ref<SoundClip> sound, FxSound;
    CONTENT_FIELDS(KitchenIngredient, SoundName, ChangeResource, OnResource, FxSound)

    void InBowl();

protected:
    Ref<KitchenGameManager> Manager() const { return *KitchenGameManager::Running; }
    virtual const char* ManagerName() const = 0;
    void OnCreate() override;
};

/// A topping placed on the dish, with its baked and burnt pictures.
class KitchenTopping : public Component {
public:
    static constexpr int ORDER_ABOVE_COUNT = 3;
    static constexpr const char* JELLYBEAN = "img_topping_jellybean_0";

    Ref<Sprite> good, bad;
    int ToppingNumber = 0;
    CONTENT_FIELDS(KitchenTopping, ToppingNumber)

    /// `name` ends in "_0": the raw picture is it + "1", the baked + "2", the burnt + "3".
    void SpriteSet(const std::string& name, int beforeJelly);
    void CookWellDis(bool wellDone);

protected:
    Ref<KitchenGameManager> Manager() const { return *KitchenGameManager::Running; }
    void OnCreate() override;
};

}
