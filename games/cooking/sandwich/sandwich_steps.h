#pragma once

#include "games/cooking/sandwich/sandwich_flow.h"

namespace Quorbel::Cooking {

/// The bread page: the child picks white or black bread, then slides the knife to the end twice to cut two slices;
/// the check button then leads on. The bread buttons call `Select1` (white) and `Select2` (black), or send
/// "SelectBread1" and "SelectBread2"; the knife sends "CutBread".
class SelectBread : public Component {
public:
    static constexpr Vec3 WHITE_HINT{-350, -100, 0};
    static constexpr Vec3 BLACK_HINT{450, -100, 0};
    static constexpr Vec3 KNIFE_FROM{-96, 387, 0};
    static constexpr Vec3 KNIFE_TO{442, 157, 0};
    static constexpr float HINT_SECONDS = 1.5f;
    static constexpr float LOAF_DELAY = 0.2f;
    static constexpr float DONE_LINE_DELAY = 3;

    Ref<SceneObject> selectPanel, breadPanel;
    int curSelectIdx = -1; ///< 1 white, 2 black.
    int cutCount = 0;
    Ref<Animator> particleAnim;
    Ref<SceneObject> selectPanelBg, selectBreadBg;
    List<Ref<SceneObject>> btnSelects;  ///< The chosen marks: white, black.
    List<Ref<Skeleton>> breakSkeletons; ///< The loaves, white and black, with "animation1" and "animation2".
    RoutineHandle tutoCor;
    bool isCutSuccess = true; ///< False while a cut plays.
    RoutineHandle cutShowCor;
    CONTENT_FIELDS(SelectBread, selectPanel, breadPanel, particleAnim, selectPanelBg, selectBreadBg, btnSelects,
                   breakSkeletons)
    CONTENT_METHODS(SelectBread, Select1, Select2)

    void Select1();
    void Select2();
    void CutBread();

protected:
    void OnStart() override;

private:
    void Choose(SandwichType bread, int index);
    Routine CorChoose(SandwichType bread, int index);
    void ShowLoaf();
    Routine CorTapHint();
    Routine CorCut(std::string animation, bool last);
};

/// The knife, a slider from 0 to 1: at 1 it cuts ("CutBread") and slides back; let go before the end, it snaps back.
class KnifeMove : public Component, public PressHandler {
public:
    Ref<Slider> knifeSli;
    Vec3 LinePos;                   ///< Where it rests.
    bool successIsHideSelf = false; ///< Hides the knife after a cut in place of putting it back.
    bool isOne = false;
    CONTENT_FIELDS(KnifeMove, LinePos, successIsHideSelf)

    void SetKnifeSlider();
    void HideKnifeSli() { SetActive(false); }
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void OnStart() override;

private:
    void OnValue(float value);
};

/// The toast page: the child picks a print (none, or one of two characters), pulls the toaster's lever down, the
/// slices toast and jump out, and the game ends. The options call `SelectNullBrand`, `SelectGorvantiBrand` and
/// `SelectTollivexBrand`, or send their names.
class ToastBreakManager : public Component {
public:
    static constexpr Vec3 FIRST_PRINT_HINT{-136, -322, 0};
    static constexpr Vec3 SECOND_PRINT_HINT{208, -322, 0};
    static constexpr Vec3 LEVER_FROM{889, 142, 0};
    static constexpr Vec3 LEVER_TO{889, -200, 0};
    static constexpr float LEVER_TRAVEL = 320; ///< How far the slices sink at the lever's bottom.
    static constexpr float TOAST_AT = 0.7f;

    /// The chosen looks of none, the second print and the first print; each parent's image is the unchosen look.
    Ref<SceneObject> selectable3, selectable1, selectable2;
    List<Ref<Sprite>> breadSprs;        ///< The plain slice, by bread.
    List<Ref<SceneObject>> breadSlices; ///< The two slices in the toaster.
    Ref<SceneObject> smokeObj;
    Ref<Slider> slider; ///< The lever.
    Ref<Animator> particleAnim;
    List<Ref<Sprite>> breadSuccessSprs, breadwhiteSuccessSprs; ///< Toasted black and white slices, by print.
    List<Vec3> trs{Vec3::ZERO, Vec3::ZERO};                    ///< Where the slices rest.
    Ref<SceneObject> makerObj;                                 ///< The toaster.
    List<Ref<SceneObject>> lightObjs;                          ///< Come on one by one while it toasts.
    RoutineHandle tutoCor;
    int curSelectIdx = 0;
    CONTENT_FIELDS(ToastBreakManager, selectable3, selectable1, selectable2, breadSprs, breadSlices, smokeObj, slider,
                   particleAnim, breadSuccessSprs, breadwhiteSuccessSprs, makerObj, lightObjs)
    CONTENT_METHODS(ToastBreakManager, SelectGorvantiBrand, SelectTollivexBrand, SelectNullBrand)

    void SelectGorvantiBrand();
    void SelectTollivexBrand();
    void SelectNullBrand();

protected:
    void OnStart() override;

private:
    void Choose(SandwichPrintingType print, const Ref<SceneObject>& chosen);
    void OnLever(float value);
    void StartToasting();
    Routine CorTapHint();
    Routine CorDrawHint();
    Routine CorCook();
    Routine CorSliceJump(Ref<SceneObject> slice);
    Routine CorClosing();
    void SpeakSuccess();
};

/// The finished sandwich, in the bread and print chosen; it sets itself on "SetSandwichObjSpr".
class SandwichObj : public Component {
public:
    Ref<Image> sandwichImg;
    List<Ref<Sprite>> sandwichSprs, sandwichWhiteSprs; ///< By print.
    bool isStartShow = false;
    CONTENT_FIELDS(SandwichObj, sandwichImg, sandwichSprs, sandwichWhiteSprs, isStartShow)

    void SetSpr();

protected:
    void OnStart() override;
};

/// A handle dragged along a track; it tells "BreadSlicesMove" on the way and "SmokeShow" once at the end.
class LineDragHandler : public Component, public PressHandler, public DragHandler {
public:
    static constexpr float COMPLETE_AT = 404.2f;

    Ref<UiRect> track;
    Ref<UiRect> dragObject;
    float trackWidth = 0;
    Vec2 dragStartPosition, dragOffset;
    bool isComplet = false;
    CONTENT_FIELDS(LineDragHandler, track)

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

protected:
    void OnCreate() override;
};

class CutBread : public Component {
public:
    CONTENT_FIELDS(CutBread)
};

}
