#pragma once

#include "games/makeover/princess/princess_nail_data.h"

namespace Quorbel::PrincessNail {

/// The princess nail salon: the child picks one of four princesses in a lobby, decorates her ten nails, wrists and
/// fingers in a room, and sees the finished hands on an end page. Each page comes from the package by its key and
/// replaces the one before under `canvas`.
class PrincessNailGameManager : public BaseGameFramework {
public:
    static constexpr const char* LOBBY = "PrincessLobby";
    static constexpr const char* ROOM = "PrincessRoom";
    static constexpr const char* END = "PrincessEnd";

    Ref<SceneObject> startNode, curNode; ///< The page before, and the one shown.
    Ref<BaseGameFramework> m_gameFramework;
    RoutineHandle m_gameCoroutine;
    Ref<SceneObject> canvas;
    CONTENT_FIELDS(PrincessNailGameManager, canvas)

    void InitGame() override;
    Routine OnGameIntro() override;
    Routine OnGameLoop() override;
    Routine OnGameOutro() override;
    Routine OnGameEnding() override;

    void LoadLobby() { LoadPage(LOBBY); }
    void LoadRoom() { LoadPage(ROOM); }
    void LoadEnd() { LoadPage(END); }
    void SetPositionAndScale(Ref<SceneObject> page);

private:
    void LoadPage(const std::string& key);
    static Routine LoadPageAsync(Ref<PrincessNailGameManager> game, std::string key);
};

/// Marks the salon's layout; it does nothing.
class PrincessNailGameCtrl : public Component {
public:
    CONTENT_FIELDS(PrincessNailGameCtrl)
};

// The lobby.

/// One princess to choose.
class PrincessBtn : public Component {
public:
    Ref<Skeleton> skeletonAnim;
    Ref<Button> btn;
    std::string standbyName;
    PrincessType princessType = PrincessType::None;
    CONTENT_FIELDS(PrincessBtn, standbyName, princessType)

    void OnClick();
    void SwitchPrincessBtn(Ref<SceneObject> obj);

protected:
    void OnStart() override;
};

/// Swells and shrinks for ever, to show where to touch.
class LobbyGuide : public Component {
public:
    NailGuideType nailGuideType = NailGuideType::LobbyGuide;
    float clickDuration = 0.5f;
    float clickScale = 1.1f;
    Vec3 originalScale{0.5f, 0.5f, 0.5f};
    CONTENT_FIELDS(LobbyGuide, nailGuideType, clickDuration, clickScale, originalScale)

    void PlayGuide();

protected:
    void OnStart() override;
};

class PrincessLobby : public Component {
public:
    CONTENT_FIELDS(PrincessLobby)

    /// Brings the four princess figures from the package into the children of their names.
    void CreatPrincess();

private:
    static Routine CreatOne(Ref<PrincessLobby> lobby, int index);
};

// The room.

class PrincessRoomCtrl : public Component {
public:
    Ref<Image> pillowImg, leftHand, rightHand;
    Ref<Button> suitBtn;
    Ref<Skeleton> blingObj;
    Ref<Button> revocationBtn;
    Ref<SceneObject> suitBtnPos;
    Ref<SceneObject> nailGuideObj, nailColorGuideObj;
    Ref<Toggle> nailColorTog, decorTog, ringTog;
    Ref<ScrollView> scrollRect;
    Ref<UiRect> nailColotContent, decorContent, ringContent;
    Ref<Image> leftRingImg, rightRingImg, leftBraceletImg, rightBraceletImg;
    Ref<Image> bgImg;
    float targetValue = 0;
    float tweenTime = 0.5f;
    bool isDecotTogMove = false;
    CONTENT_FIELDS(PrincessRoomCtrl, pillowImg, leftHand, rightHand, suitBtn, blingObj, revocationBtn, suitBtnPos,
                   nailGuideObj, nailColorGuideObj, nailColorTog, decorTog, ringTog, scrollRect, nailColotContent,
                   decorContent, ringContent, leftRingImg, rightRingImg, leftBraceletImg, rightBraceletImg, bgImg,
                   targetValue, tweenTime)

    void ScrollIt();
    void SetScrollValue(float value);
    void ShowNailGuide();
    void HideNailGuide();
    void SetBraceletImgs(NailShow show);
    void Revocation();
    void NailColorTogEvent(bool isOn);
    void DecorTogEvent(bool isOn);
    void RingTogEvent(bool isOn);
    void ShowBling(Ref<SceneObject> trs);
    void Commit();
    void SuitStartAnim();

protected:
    void OnStart() override;

private:
    void ShowRow(const Ref<UiRect>& row);
    Ref<Image> SlotImage(BraceletEnum slot) const;
};

/// One of the ten nails: its own image is the bare nail, "Nail" the polish, "Nail/Dec" the sticker and "line" the
/// blinking outline of the nail that is being decorated.
class NailCtrl : public Component {
public:
    FingerEnum fingerEnum = FingerEnum::None;
    Ref<Image> stickerImg, lineImg, selfImg, nailColorImg;
    Ref<Button> btn;
    Tween tween;
    List<NailShow> nailShows; ///< Everything put on this nail, in order.
    CONTENT_FIELDS(NailCtrl, fingerEnum)

    void OnClick();
    void ShowLine();
    void HideOtherLine();
    void BraceletHideLine();
    void SingleNailShow(NailItemTag tag, NailShow show);
    void Guide();
    /// Puts the bare nail back, as it was before anything was put on it.
    void Revocation();

protected:
    void OnStart() override;

private:
    bool IsCurrent() const;
    void StopLine();
    static Routine ShowGuideBling(Ref<NailCtrl> nail);
};

/// A polish, a sticker or a bracelet to put on.
class NailItem : public Component {
public:
    NailItemTag itemTag = NailItemTag::None;
    NailColor nailColor = NailColor::None;
    Ref<Button> btn;
    Ref<SceneObject> select, normal;
    Ref<Image> img;
    bool isClick = false;
    CONTENT_FIELDS(NailItem, itemTag, nailColor, select, normal)

    void OnClick();
    void HideNotSelect();

protected:
    void OnStart() override;
};

// The end page.

class PrincessEndPage : public Component {
public:
    static constexpr const char* kGalaxyFoldDeviceModel = "samsung SM-F916B";
    static constexpr const char* kGalaxyFoldDevice2Model = "samsung SM-F916N";

    /// The figure's height and scale unless a folding phone asks for others, by princess from the first.
    static constexpr float Y_DEFAULTS[] = {-851, -863, -1660, -1345};
    static constexpr float SCALE_DEFAULTS[] = {1.5f, 1.5f, 2.3f, 2};

    float y_SnowWhite = Y_DEFAULTS[0], y_Mermaid = Y_DEFAULTS[1], y_SleepingBeauty = Y_DEFAULTS[2],
          y_Cinderella = Y_DEFAULTS[3];
    Vec3 scale_SnowWhite = Vec3::ONE * SCALE_DEFAULTS[0], scale_Mermaid = Vec3::ONE * SCALE_DEFAULTS[1],
         scale_Cinderella = Vec3::ONE * SCALE_DEFAULTS[3], scale_SleepingBeauty = Vec3::ONE * SCALE_DEFAULTS[2];
    CONTENT_FIELDS(PrincessEndPage, y_SnowWhite, y_Mermaid, y_SleepingBeauty, y_Cinderella, scale_SnowWhite,
                   scale_Mermaid, scale_Cinderella, scale_SleepingBeauty)

    void CheckFoldablePhone();
    float SetY();
    Vec3 SetScale();

protected:
    void OnStart() override;

private:
    static Routine LoadPrincessAsync(Ref<PrincessEndPage> page);
};

/// The princess on the end page: her animation once, a little slower, and then again and again, slower still.
class PrincessEndAniShow : public Component {
public:
    Ref<Skeleton> skeletonAnim;
    std::string aniName;
    CONTENT_FIELDS(PrincessEndAniShow, aniName)

    static Routine ClickAnimRou(Ref<Skeleton> skeleton, std::string name);

protected:
    void OnStart() override;
};

/// One nail on the end page, as the child left it.
class NailEndShow : public Component {
public:
    FingerEnum fingerEnum = FingerEnum::None;
    Ref<Image> nail, sticker;
    CONTENT_FIELDS(NailEndShow, fingerEnum)

    void Show();

protected:
    void OnStart() override;
};

/// A wrist or a finger of the end page, with the bracelet or ring the child chose.
class BraceletEnd : public Component {
public:
    BraceletEnum braceletEnum = BraceletEnum::leftBracelet;
    Ref<Image> img;
    CONTENT_FIELDS(BraceletEnd, braceletEnum, img)

    void SetSprite();

protected:
    void OnStart() override;
};

}
