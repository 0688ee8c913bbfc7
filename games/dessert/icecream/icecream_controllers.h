#pragma once

#include "games/dessert/shared/dessert_framework.h"

namespace Quorbel::Dessert {

class IcecreamGameManager;
class Icecream_ScoopController;
class Icecream_DecoController;

/// The data of both ice creams, cone and cup.
class IceCreamData : public Asset {
public:
    List<Ref<SceneObject>> stepObjs; ///< A template for each step index; index 0 is never shown.
    Ref<SoundData> m_soundData;
    Ref<LocSoundData> m_locSoundData;
    Ref<DessertGameData> common_Data;
    List<Ref<Sprite>> listMilkBody; ///< The blended mix in the jug, by flavour.
    CONTENT_FIELDS(IceCreamData, stepObjs, m_soundData, m_locSoundData, common_Data, listMilkBody)

    Ref<SoundData> GetSoundData() const { return m_soundData; }
    Ref<LocSoundData> GetLocSoundData() const { return m_locSoundData; }
    Ref<DessertGameData> GetCommonData() const { return common_Data; }
};

/// What a step of the ice cream holds beyond its manager's reach: the blender button, the jug's mix, the frozen block
/// with its scoop lines, and the decoration shelf.
class Icecream_ObjController : public Component {
public:
    static constexpr int SCOOP_LINES = 4;
    static constexpr float LINE_SPACING = 2.2f;
    static constexpr float LINE_TOP = 4;

    Ref<IcecreamGameManager> manager;
    Ref<SpriteRenderer> blenderBtnSR;
    Ref<Sprite> btn_up, btn_press;
    Ref<SpriteRenderer> milkBody;
    Ref<SpriteRenderer> frozneIcecream, frozneIcecreamBack;
    List<Ref<Sprite>> listFrozenIceceam, listFrozenIceceamBack;
    List<Ref<SpriteRenderer>> listScoopIcecreamSR;
    List<Ref<Sprite>> listScoopIcecreamSP;
    List<Ref<SpriteRenderer>> listScoopSmallIcecreamSR;
    List<Ref<Sprite>> listScoopSmallIcecreamSP;
    List<Ref<SceneObject>> listScoopLine;
    int lineIndex = -1;
    float scoopPosX = 0;
    Ref<Icecream_ScoopController> scoop;
    Ref<SpriteRenderer> deco, syrup;
    List<Ref<SceneObject>> listIcecreamPrefab;
    List<Ref<Icecream_DecoController>> listDecoCtrl;
    Ref<Animator> m_scrollAnim;
    Ref<SceneObject> m_finger, m_button;
    List<Ref<Animator>> listDecoGlowAnim;
    bool isPlayingSound = false;
    int curGlowIndex = -1;
    CONTENT_FIELDS(Icecream_ObjController, blenderBtnSR, btn_up, btn_press, milkBody, frozneIcecream,
                   frozneIcecreamBack, listFrozenIceceam, listFrozenIceceamBack, listScoopIcecreamSR,
                   listScoopIcecreamSP, listScoopSmallIcecreamSR, listScoopSmallIcecreamSP, listScoopLine, deco, syrup,
                   listIcecreamPrefab, listDecoCtrl, m_scrollAnim, m_finger, m_button, listDecoGlowAnim)
    CONTENT_METHODS(Icecream_ObjController, PlayDecoGlow, PlayScrollSound, DisableTutorial, DisableScrollAnim)

    void SetBlenderBtn(bool isPressed);
    void SetMilkBody(Ref<Sprite> sprite);
    void SetIcecreamForDeco();
    void SetFrozenIcecream();
    void ResetDecoBtn();
    Routine CorSetScoopLine();
    Ref<SceneObject> GetCurrentLine() const;
    void PlayDecoGlow();
    void PlayScrollSound();
    void DisableTutorial();
    void DisableHint(Ref<SceneObject> obj);
    void DisableScrollAnim();

    /// The jug tells whether it lies on its target.
    void OnOverlapBegin(Ref<Collider2D> other) override;
    void OnOverlapEnd(Ref<Collider2D> other) override;

private:
    Ref<IcecreamGameManager> Manager();
    bool IsJug() const;
};

/// The scoop of the cup: it leaves scrape marks, and may move only along its current line.
class Icecream_ScoopController : public Component {
public:
    Ref<Icecream_ObjController> objController;
    Ref<SceneObject> maskObj;
    Ref<SceneObject> mask;
    Ref<SceneObject> maskParent;
    CONTENT_FIELDS(Icecream_ScoopController)

    void InstantiateMaskObj();

    void OnOverlapBegin(Ref<Collider2D> other) override;
    void OnOverlapStay(Ref<Collider2D> other) override;
    void OnOverlapEnd(Ref<Collider2D> other) override;

protected:
    void OnCreate() override;

private:
    bool IsCurrentLine(const Ref<Collider2D>& other) const;
};

/// One item of a decoration or syrup shelf.
class Icecream_DecoController : public DessertDecoButton {
public:
    Ref<Icecream_ObjController> objController;
    Ref<SceneObject> tutorial;
    CONTENT_FIELDS(Icecream_DecoController, decoSP, decoType, decoName)
    CONTENT_METHODS(Icecream_DecoController, OnBegin)

    void OnBegin();
    void DisableTutorial();

protected:
    void OnCreate() override;
};

/// Lets the flavour step's clip ask the game for its hint.
class Icecream_StepEvents : public Component {
public:
    CONTENT_FIELDS(Icecream_StepEvents)
    CONTENT_METHODS(Icecream_StepEvents, ShowSelectTuto)

    void ShowSelectTuto();
};

}
