#pragma once

#include "framework/framework.h"
#include "games/dessert/shared/dessert_parts.h"

#include <array>

namespace Quorbel::CookieCutter {

/// The sprites, cookies and sounds of the baking game. Every list is indexed by the cookie's shape, 0 to 5.
class CookieCutterGameData : public Dessert::DessertSounds {
public:
    List<Ref<Sprite>> m_basicSprites;         ///< The raw cookie from above.
    List<Ref<Sprite>> m_bakedSprites;         ///< The baked cookie from above.
    List<Ref<Sprite>> m_sideViewSprites;      ///< The raw cookie from the side.
    List<Ref<Sprite>> m_sideViewBakedSprites; ///< The baked cookie from the side.
    List<Ref<Sprite>> m_moldSprites;          ///< The cutter's outline.
    List<Ref<Sprite>> m_moldGlowSprites;      ///< The cutter's outline, lit.
    /// The cookie to eat, with the states "cookie_bite01" to "cookie_bite03" and "CookieScale".
    List<Ref<SceneObject>> m_cookies;
    CONTENT_FIELDS(CookieCutterGameData, m_soundData, m_locSoundData, m_basicSprites, m_bakedSprites, m_sideViewSprites,
                   m_sideViewBakedSprites, m_moldSprites, m_moldGlowSprites, m_cookies)

    Ref<Sprite> GetBasicSprite(int i) const { return m_basicSprites[i]; }
    Ref<Sprite> GetBakeSprite(int i) const { return m_bakedSprites[i]; }
    Ref<Sprite> GetSideViewSprite(int i) const { return m_sideViewSprites[i]; }
    Ref<Sprite> GetSideViewBakeSprite(int i) const { return m_sideViewBakedSprites[i]; }
    Ref<Sprite> GetMoldSprite(int i) const { return m_moldSprites[i]; }
    Ref<Sprite> GetMoldGlowSprite(int i) const { return m_moldGlowSprites[i]; }
    Ref<SceneObject> GetCookieObjcet(int i) const { return m_cookies[i]; }
};

class CookieCutterGame;

/// The rolling pin: it moves up and down with the finger, and each of the lines across its way that it enters is a
/// stroke. Three strokes end the first stage of the dough and seven the second, which ends the rolling.
class CookieCutterDoughTouchSystem : public TouchFramework {
public:
    static constexpr int FIRST_STROKES = 3;
    static constexpr int LATER_STROKES = 7;
    static constexpr float SOUND_TERM = 1; ///< Seconds between the sounds of a held pin.

    Ref<CookieCutterGame> gameManager;
    Ref<Animator> doughAnim; ///< With the bool "isDrag" and the trigger "DoneTrigger".
    Ref<Animator> tutorial;  ///< The finger hint, with "slice_finger".
    CONTENT_FIELDS(CookieCutterDoughTouchSystem, gameManager, doughAnim, tutorial)

    int doughCount = 0;
    int dougMaxCount = FIRST_STROKES;
    int doughStep = 0;
    RoutineHandle soundCor;

    void TouchBeginCustom() override;
    void DragCustom(const Touch& touch) override;
    void TouchEndCustom() override;
    void OnOverlapBegin(Ref<Collider2D> other) override;
    void OnOverlapEnd(Ref<Collider2D>) override {}

protected:
    void OnCreate() override;

private:
    Routine CorStrokeSound();
};

/// A cookie cutter: dropped on the dough, it stamps a cookie of its shape there. A glow hint travels among the cutters.
class CookieCutterCutterTouchSystem : public TouchFramework {
public:
    static constexpr float GLOW_DELAY = 0.5f;
    static constexpr float GLOW_SECONDS = 1.5f;

    CONTENT_FIELDS(CookieCutterCutterTouchSystem)

    Ref<CookieCutterGame> gameManager;
    Ref<Sprite> receiveBasicSprite, receiveMoldSprite;
    List<Ref<CookieCutterCutterTouchSystem>> otherCutters;
    Ref<Animator> thisAnimator;

    void SetSprite(Ref<Sprite> basic, Ref<Sprite> moldGlow, Ref<Sprite> mold);
    void StartGlowCor();
    void TouchBeginCustom() override;
    void CheckCorrect(Ref<SceneObject> obj) override;

protected:
    void OnCreate() override;

private:
    Routine CorGlow();
    void PassGlow();
};

/// The baking game: the child rolls out the dough, stamps up to three cookies with three cutters of shapes drawn from
/// six, bakes the tray and eats the cookies bite by bite.
///
/// Its children are by index: 1 the interface (0 the oven button, 1 the check button) and 2 the pages, `gameObjParent`.
/// Page 2 carries `stepTwoAnimator`; its child 1 holds the tray holder (0) and the cutters' row (1), which the tablet
/// layout moves. The tray holder's children 0 to 2 are the dough positions, 5 to 7 the cut cookies.
class CookieCutterGame : public BaseGameFramework {
public:
    static constexpr int SHAPE_COUNT = 6;
    static constexpr int CUTTER_COUNT = 3;
    static constexpr int BITES = 3;       ///< Bites to a cookie.
    static constexpr int MAX_BITES = 9;   ///< Taps beyond this many bites in all do nothing.
    static constexpr int ALL_EATEN = 4;   ///< The child of the slots' parent shown when every cookie is eaten.
    static constexpr int CUT_COOKIES = 5; ///< The tray holder's first cut cookie.

    Ref<SceneObject> gameObjParent;
    List<Ref<SceneObject>> changeSpriteParents; ///< Side views, baked top views, eatable slots.
    Ref<SceneObject> transition;
    List<Ref<TouchReciever>> endingCookies;
    List<Ref<CookieCutterCutterTouchSystem>> touchMolds; ///< By their sibling index.
    CONTENT_FIELDS(CookieCutterGame, gameObjParent, changeSpriteParents, transition, endingCookies, touchMolds)
    CONTENT_METHODS(CookieCutterGame, CheckButton, OvenButton)

    int GameStep = 0; ///< 0 dough, 1 cutting, 2 oven, 3 baked tray and eating.
    Ref<CookieCutterGameData> cookieCutterGameData;
    List<int> cuttingCookieIndex; ///< Dough positions stamped, in the order of their first stamp.
    List<int> spriteIndex{0, 1, 2, 3, 4, 5};
    List<int> selectedIndex; ///< Entry k is the shape of cutter k.
    int eatCount = 0;
    int maxEatCount = BITES;
    Ref<Animator> stepTwoAnimator;
    List<int> endingCookieCount{0, 0, 0};                     ///< Bites taken from each slot; -1 where no cookie lies.
    std::array<Ref<SceneObject>, CUTTER_COUNT> moldedCookies; ///< The cookie of the last shape stamped at each place.
    List<Ref<Animator>> endingAnimators;
    bool goEnding = false;
    std::string device; ///< "_pad" for the tablet layout.
    Ref<LocSoundData> locSoundData;
    Ref<SoundData> soundData;

    Task<> SetAddressableBundle() override;
    void InitGame() override;
    Routine OnGameIntro() override;
    Routine OnGameLoop() override;
    Routine OnGameOutro() override;
    Routine OnGameEnding() override;

    void CheckButton(bool sound);
    void OvenButton();
    void CookieEatButton(Ref<SceneObject> obj);
    Routine NextStep(bool ObjectChange, float waitTime);
    void MoldStepProcess(int positionIndex, int spriteIndex);
    Routine Transition();

    void PlayEffect(const std::string& name) const;
    Ref<SceneObject> Page(int index) const { return gameObjParent->Child(index); }
    Ref<SceneObject> Interface() const { return Child(1); }
    Ref<SceneObject> TrayHolder() const { return Page(2)->Child(1)->Child(0); }
    /// Whether a screen of that many pixels takes the tablet layout: a float ratio at or below 16:9, as a double.
    static bool IsPadLayout(int width, int height);

private:
    void StartGlowOnACutter();

    List<int> m_cookieSlots; ///< The slot of each eatable cookie, as `endingAnimators`.
};

class CookieCutterSoundNames : public SoundNames {
public:
    static constexpr const char* BGM = "bgm_cookie";
    static constexpr const char* VOICE_INTRO = "lets help grandma";
};

}
