/*
 * Runs the salon's pages and joins their parts through named messages and the shared
 * PrincessNailDataMgr. Once the data has loaded, the lobby appears; a princess button stores the
 * choice and asks for the room, and the room's commit button asks for the end page. In the room a
 * tapped NailItem sends what it holds, and either the current NailCtrl or PrincessRoomCtrl shows
 * and records it. The end page builds its pictures from those records and sets gameEnd, which
 * OnGameEnding waits for. Loading runs in static routines that hold Refs and test them again after
 * each wait, because their objects may be gone by then.
 */
#include "games/makeover/princess/princess_nail_game.h"

namespace Quorbel::PrincessNail {
namespace {

constexpr float ENDING_WAIT = 6;

Ref<PrincessNailDataMgr> Data() {
    return PrincessNailDataMgr::Instance();
}

}

void PrincessNailGameManager::InitGame() {
    m_gameFramework = Ref<BaseGameFramework>(this);
    Data()->GameStrat();
    StaticCoroutine::Instance()->StartStaticCoroutine(Data()->SetAddressableBundle());
    Msg::Add("LoadLobbyMsg", &PrincessNailGameManager::LoadLobby, this);
    Msg::Add("LoadRoomMsg", &PrincessNailGameManager::LoadRoom, this);
    Msg::Add("LoadEndMsg", &PrincessNailGameManager::LoadEnd, this);
}

Routine PrincessNailGameManager::OnGameIntro() {
    co_await NextFrame();
}

Routine PrincessNailGameManager::OnGameLoop() {
    co_await NextFrame();
}

Routine PrincessNailGameManager::OnGameOutro() {
    co_await NextFrame();
}

Routine PrincessNailGameManager::OnGameEnding() {
    co_await Until([] { return Data()->gameEnd; });
    co_await Seconds(ENDING_WAIT);
    // Tested again because GameStrat or Reset may have cleared the flag during the six seconds,
    // and then no ending is due.
    if (!Data()->gameEnd)
        co_return;
    ShowEnding(true);
    if (!ending)
        co_return;
    const Ref<SceneObject> eye = Scenes::Find("Main Camera");
    if (const Ref<Canvas> endingCanvas = ending->Get<Canvas>(); endingCanvas && eye)
        endingCanvas->camera = eye->Get<Camera>();
}

void PrincessNailGameManager::LoadPage(const std::string& key) {
    StaticCoroutine::Instance()->StartStaticCoroutine(LoadPageAsync(Ref<PrincessNailGameManager>(this), key));
}

// Static, so that it works through the Ref and not through an object that may be destroyed during
// the wait. The key is taken by value because LoadPage's argument is a temporary string that ends
// before the page arrives.
Routine PrincessNailGameManager::LoadPageAsync(Ref<PrincessNailGameManager> game, std::string key) {
    const Ref<SceneObject> page = co_await Packages::Instantiate(key);
    // The game may have closed while the page came.
    if (!game)
        co_return Packages::ReleaseInstance(page);
    game->SetPositionAndScale(page);
}

void PrincessNailGameManager::SetPositionAndScale(Ref<SceneObject> page) {
    // Remembers the page to remove, which goes only after the new one is in place. From lobby to
    // room, startNode becomes the lobby and curNode the room, and then the lobby is destroyed. For
    // the first page curNode is still empty and nothing is destroyed.
    startNode = curNode;
    page->SetParent(canvas, Keep::LocalPose);
    page->SetLocalPosition(Vec3::ZERO);
    if (const Ref<UiRect> rect = page->Get<UiRect>())
        rect->SetSizeDelta({0, 0});
    page->SetLocalScale(1);
    curNode = page;
    if (startNode)
        startNode->Destroy();
}

// The lobby.

void PrincessBtn::OnStart() {
    Msg::Add("SwitchPrincessBtn", &PrincessBtn::SwitchPrincessBtn, this);
    btn = Get<Button>();
    // Inactive children are searched too, so a figure that has not been turned on yet is still
    // found.
    skeletonAnim = GetInChildren<Skeleton>(Hidden::Include);
    btn->onClick.Add([this] { OnClick(); });
}

void PrincessBtn::OnClick() {
    // Stored before the room is asked for, because the room picks its pillow, hands and background
    // by it when it starts.
    Data()->curPrincess = princessType;
    Msg::Send("LoadRoomMsg");
    Data()->PlaySelect();
}

void PrincessBtn::SwitchPrincessBtn(Ref<SceneObject> obj) {
    if (obj != Owner())
        SkeletonAnimUtil::Play(skeletonAnim, standbyName, true);
}

void LobbyGuide::OnStart() {
    Msg::Add("PlayGuide", &LobbyGuide::PlayGuide, this);
    PlayGuide();
}

void LobbyGuide::PlayGuide() {
    Tween::Scale(Owner(), originalScale * clickScale, clickDuration).Eased(Ease::InOutSine).PingPong();
}

void PrincessLobby::CreatPrincess() {
    // The four loads run side by side and may finish in any order. Each carries its own index, so
    // a figure still lands in its own place.
    for (int index = 0; index < 4; ++index)
        StaticCoroutine::Instance()->StartStaticCoroutine(CreatOne(Ref<PrincessLobby>(this), index));
}

Routine PrincessLobby::CreatOne(Ref<PrincessLobby> lobby, int index) {
    // One name serves as both package key and child name, counted from 1: index 0 loads
    // "princess1" and hangs it under the lobby's child "princess1".
    const std::string name = "princess" + std::to_string(index + 1);
    const Ref<SceneObject> princess = co_await Packages::Instantiate(name);
    if (!lobby)
        co_return Packages::ReleaseInstance(princess);
    princess->SetParent(lobby->Owner()->Find(name), Keep::LocalPose);
    princess->SetLocalPosition(Vec3::ZERO);
    princess->SetLocalScale(1);
    princess->Find("skeletonAnim")->SetActive(true);
}

// The room.

void PrincessRoomCtrl::OnStart() {
    Msg::Add("SuitStartAnim", &PrincessRoomCtrl::SuitStartAnim, this);
    Msg::Add("ShowBling", &PrincessRoomCtrl::ShowBling, this);
    Msg::Add("SetBraceletImgs", &PrincessRoomCtrl::SetBraceletImgs, this);
    nailColorTog->onValueChanged.Add([this](bool on) { NailColorTogEvent(on); });
    decorTog->onValueChanged.Add([this](bool on) { DecorTogEvent(on); });
    ringTog->onValueChanged.Add([this](bool on) { RingTogEvent(on); });
    Data()->EnterRoom();
    suitBtn->onClick.Add([this] { Commit(); });
    revocationBtn->onClick.Add([this] { Revocation(); });

    const Ref<PrincessNailDataMgr> data = Data();
    pillowImg->sprite = data->GetPrincess();
    pillowImg->SetNativeSize();
    const List<Ref<Sprite>> hands = data->GetPrincessHands();
    if (hands.Count() >= 2) {
        leftHand->sprite = hands[0];
        rightHand->sprite = hands[1];
    }
    bgImg->sprite = data->GetRoomPrincessBg();
    ScrollIt();
}

void PrincessRoomCtrl::ScrollIt() {
    if (!scrollRect)
        return;
    // Starts from wherever the row stands now, so a caller can choose the starting point with
    // SetScrollValue first. With the default targetValue the row glides to 0.
    Tween::Value(this, scrollRect->NormalizedPosition().x, targetValue, tweenTime, [this](float value) {
        SetScrollValue(value);
    }).Eased(Ease::OutCubic);
}

void PrincessRoomCtrl::SetScrollValue(float value) {
    scrollRect->SetHorizontalPosition(value);
}

void PrincessRoomCtrl::ShowNailGuide() {
    nailGuideObj->SetActive(true);
}

void PrincessRoomCtrl::HideNailGuide() {
    nailGuideObj->SetActive(false);
}

void PrincessRoomCtrl::ShowRow(const Ref<UiRect>& row) {
    // The scroll view must follow the visible row, or dragging would move a hidden one.
    scrollRect->content = row;
    for (const Ref<UiRect>& each : {nailColotContent, decorContent, ringContent})
        each->Owner()->SetActive(each == row);
}

void PrincessRoomCtrl::NailColorTogEvent(bool isOn) {
    // A toggle going off needs no work, because the one going on switches the rows and the
    // bracelet flag itself.
    if (!isOn)
        return;
    ShowRow(nailColotContent);
    Msg::Send("ShowLine");
    Data()->isBraceletOn = false;
}

void PrincessRoomCtrl::DecorTogEvent(bool isOn) {
    if (!isOn)
        return;
    // The exchange returns the old value, so the condition holds only the first time this tab
    // opens in a room. The row then jumps to 1 and glides back to targetValue; later openings skip
    // this.
    if (!std::exchange(isDecotTogMove, true)) {
        SetScrollValue(1);
        ScrollIt();
    }
    ShowRow(decorContent);
    Msg::Send("ShowLine");
    Data()->isBraceletOn = false;
}

void PrincessRoomCtrl::RingTogEvent(bool isOn) {
    if (!isOn)
        return;
    ShowRow(ringContent);
    Msg::Send("BraceletHideLine");
    // From now on NailCtrl::OnClick ignores taps, until one of the other two tabs clears the flag.
    Data()->isBraceletOn = true;
}

Ref<Image> PrincessRoomCtrl::SlotImage(BraceletEnum slot) const {
    switch (slot) {
    case BraceletEnum::leftBracelet:
        return leftBraceletImg;
    case BraceletEnum::rightBracelet:
        return rightBraceletImg;
    case BraceletEnum::leftRing:
        return leftRingImg;
    default:
        return rightRingImg;
    }
}

void PrincessRoomCtrl::SetBraceletImgs(NailShow show) {
    const std::string name = show.bracelet.empty() ? show.braceletAndRing : show.bracelet;
    Log::Error("{}", name);
    const auto slots = BraceletSlots(name);
    if (!slots.Empty()) {
        // Clears all four slots first, because kinds fill different ones. Going from "beads"
        // (right bracelet and left ring) to "gold" (right bracelet) would otherwise leave the old
        // ring on the hand.
        for (const BraceletEnum slot :
             {BraceletEnum::leftBracelet, BraceletEnum::rightBracelet, BraceletEnum::leftRing, BraceletEnum::rightRing})
            SlotImage(slot)->color = Color(1, 1, 1, 0);
        for (const auto& [slot, picture] : slots) {
            SlotImage(slot)->sprite = Data()->GetBraceletSprites(picture);
            SlotImage(slot)->color = Color::WHITE;
        }
    }
    Msg::Send("SuitStartAnim");
    // The name is kept, not the sprites: BraceletEnd runs it through BraceletSlots again and so
    // arrives at the same slots.
    Data()->BraceletOrRingName = name;
    Data()->PlayBracelet();
}

void PrincessRoomCtrl::SuitStartAnim() {
    // The target is the fixed height of "suitPos", so repeated choices do not push the button
    // further.
    Tween::MoveY(suitBtnPos, Owner()->Find("suitPos")->Position().y, 0.8f).Eased(Ease::OutBounce);
}

// Nothing is saved here, since each choice was recorded when it was tapped.
void PrincessRoomCtrl::Commit() {
    Data()->NextBtn();
    Msg::Send("LoadEndMsg");
}

void PrincessRoomCtrl::Revocation() {
    Data()->NextBtn();
    // Empties the records; the message after it makes the nails drop their pictures, which Reset
    // does not touch.
    Data()->Reset();
    Msg::Send("Revocation");
    // What the choices no longer hold leaves the hands too.
    for (const BraceletEnum slot :
         {BraceletEnum::leftBracelet, BraceletEnum::rightBracelet, BraceletEnum::leftRing, BraceletEnum::rightRing})
        SlotImage(slot)->color = Color(1, 1, 1, 0);
}

void PrincessRoomCtrl::ShowBling(Ref<SceneObject> trs) {
    blingObj->Owner()->SetParent(trs, Keep::LocalPose);
    blingObj->Owner()->SetActive(true);
    blingObj->Owner()->SetLocalPosition(Vec3::ZERO);
    blingObj->ClearTracks();
    SkeletonAnimUtil::Play(blingObj, "shiny", false);
}

void NailCtrl::OnStart() {
    selfImg = Get<Image>();
    nailColorImg = Owner()->Find("Nail")->Get<Image>();
    stickerImg = Owner()->Find("Nail/Dec")->Get<Image>();
    lineImg = Owner()->Find("line")->Get<Image>();
    btn = Get<Button>();
    btn->onClick.Add([this] { OnClick(); });
    Msg::Add("HideOtherLine", &NailCtrl::HideOtherLine, this);
    Msg::Add("SingleNailShow", &NailCtrl::SingleNailShow, this);
    Msg::Add("BraceletHideLine", &NailCtrl::BraceletHideLine, this);
    Msg::Add("ShowLine", &NailCtrl::ShowLine, this);
    Msg::Add("Revocation", &NailCtrl::Revocation, this);
    Guide();
    selfImg->sprite = Data()->GetNailSprites(fingerEnum);
}

// The nail messages reach every NailCtrl in the room, and this test lets just the chosen one act
// on them.
bool NailCtrl::IsCurrent() const {
    return Data()->curFinger == fingerEnum;
}

void NailCtrl::Guide() {
    // Taps stay off while the outline blinks. ShowGuideBling turns them on again, or ShowLine does
    // if a tab is opened sooner.
    btn->SetEnabled(false);
    lineImg->color = Color(1, 1, 1, 0);
    lineImg->Owner()->SetActive(true);
    Tween::Alpha(lineImg, 1, 1).Eased(Ease::InOutSine).Delay(0.5f).PingPong(1).OnComplete([this] {
        lineImg->Owner()->SetActive(false);
        StaticCoroutine::Instance()->StartStaticCoroutine(ShowGuideBling(Ref<NailCtrl>(this)));
    });
}

Routine NailCtrl::ShowGuideBling(Ref<NailCtrl> nail) {
    // The current nail waits 0.3 s, starts its lasting pulse at half alpha and waits another 0.3
    // s, so it takes taps after 0.6 s. The other nails take them after 0.3 s.
    if (nail && nail->IsCurrent()) {
        co_await Seconds(0.3f);
        if (!nail)
            co_return;
        nail->lineImg->color = Color(1, 1, 1, 0.5f);
        nail->lineImg->Owner()->SetActive(true);
        nail->tween = Tween::Alpha(nail->lineImg, 1, 1).Eased(Ease::InOutSine).Delay(0.5f).PingPong();
    }
    co_await Seconds(0.3f);
    if (nail)
        nail->btn->SetEnabled(true);
}

void NailCtrl::OnClick() {
    if (Data()->isBraceletOn)
        return;
    Data()->PlaySelect();
    if (IsCurrent())
        return;
    // Moved before the message goes out, so the nail chosen until now no longer counts as current
    // and hides its outline, while this one is passed over and then starts its own pulse.
    Data()->curFinger = fingerEnum;
    Msg::Send("HideOtherLine");
    ShowLine();
}

void NailCtrl::ShowLine() {
    btn->SetEnabled(true);
    if (!IsCurrent())
        return;
    // Ends an earlier pulse first, so that two do not work on the same outline, and restores the
    // alpha it had reached.
    StopLine();
    lineImg->color = Color::WHITE;
    lineImg->Owner()->SetActive(true);
    tween = Tween::Alpha(lineImg, 0.5f, 1).Eased(Ease::InOutSine).Delay(0.5f).PingPong();
}

void NailCtrl::StopLine() {
    Tween::CancelOn(lineImg);
    lineImg->color = Color::WHITE;
}

void NailCtrl::HideOtherLine() {
    if (IsCurrent())
        return;
    StopLine();
    lineImg->Owner()->SetActive(false);
}

// Hides the outline on the current nail too, as a bracelet belongs to no single nail.
void NailCtrl::BraceletHideLine() {
    StopLine();
    lineImg->Owner()->SetActive(false);
}

void NailCtrl::SingleNailShow(NailItemTag tag, NailShow show) {
    if (!IsCurrent())
        return;
    nailShows.Add(show);
    Msg::Send("SuitStartAnim");
    const Ref<PrincessNailDataMgr> data = Data();
    if (tag == NailItemTag::Sticker) {
        data->SaveEverySticker(fingerEnum, show);
        data->PlaySticter();
        nailColorImg->color = Color::WHITE;
        stickerImg->sprite = data->GetNailStikerSprite(show.sticker);
        stickerImg->color = Color::WHITE;
        stickerImg->SetNativeSize();
    } else if (tag == NailItemTag::NailPolish) {
        // The bare nail turns transparent because the polish picture takes its place.
        selfImg->color = Color(0, 0, 0, 0);
        data->SaveEveryNailAndColor(fingerEnum, show);
        data->PlayNail();
        nailColorImg->color = Color::WHITE;
        nailColorImg->sprite = data->GetNailPolishSprite(show.nailColor, fingerEnum);
    }
}

// Works on each nail, current or not. The pictures are hidden by alpha alone and keep their
// sprites; putting on polish or a sticker makes its layer opaque again.
void NailCtrl::Revocation() {
    selfImg->color = Color::WHITE;
    nailColorImg->color = Color(1, 1, 1, 0);
    stickerImg->color = Color(1, 1, 1, 0);
}

void NailItem::OnStart() {
    btn = Get<Button>();
    img = Get<Image>();
    btn->onClick.Add([this] { OnClick(); });
    Msg::Add("HideNotSelect", &NailItem::HideNotSelect, this);
}

void NailItem::OnClick() {
    // Raised before HideNotSelect is sent to the items. The tapped item finds the flag set and
    // shows its selected look, the others show the normal one, and each then lowers its flag for
    // the next tap.
    isClick = true;
    NailShow show;
    // Stickers and bracelets are known by their sprite's name, which the data manager later looks
    // up. Polish goes by nailColor instead.
    const std::string picture = img && img->sprite ? img->sprite->name : std::string();
    switch (itemTag) {
    case NailItemTag::NailPolish:
        show.nailColor = nailColor;
        Msg::Send("SingleNailShow", NailItemTag::NailPolish, show);
        break;
    case NailItemTag::Sticker:
        show.sticker = picture;
        Msg::Send("SingleNailShow", NailItemTag::Sticker, show);
        break;
    case NailItemTag::Bracelet:
        show.bracelet = picture;
        Msg::Send("SetBraceletImgs", show);
        break;
    case NailItemTag::BraceletAndRing:
        show.braceletAndRing = picture;
        Msg::Send("SetBraceletImgs", show);
        break;
    default:
        break;
    }
    Msg::Send("HideNotSelect");
    Data()->PlaySelect();
}

void NailItem::HideNotSelect() {
    select->SetActive(isClick);
    normal->SetActive(!isClick);
    isClick = false;
}

// The end page.

void PrincessEndPage::OnStart() {
    StaticCoroutine::Instance()->StartStaticCoroutine(LoadPrincessAsync(Ref<PrincessEndPage>(this)));
    Data()->PlayWin();
    // Ends the wait in OnGameEnding, so the six seconds run from here even if the figure is still
    // loading.
    Data()->gameEnd = true;
}

Routine PrincessEndPage::LoadPrincessAsync(Ref<PrincessEndPage> page) {
    const std::string key = Data()->GetEndPrincess();
    if (key.empty())
        co_return;
    const Ref<SceneObject> princess = co_await Packages::Instantiate(key);
    if (!page)
        co_return Packages::ReleaseInstance(princess);
    princess->SetParent(page->Owner(), Keep::LocalPose);
    // SetY has to come before SetScale: it calls CheckFoldablePhone, which may replace the scales
    // as well as the heights. The other way round, the figure would get the default scale with the
    // folding phone's height.
    princess->SetLocalPosition({0, page->SetY(), princess->LocalPosition().z});
    princess->SetLocalScale(page->SetScale());
}

void PrincessEndPage::CheckFoldablePhone() {
    const std::string model = CommonUtils::GetDeviceName();
    Log::Info("Current Model{}", model);
    // Besides the model, width minus height must be below 600: a 2000 by 1500 screen gives 500 and
    // takes the values below, a 2400 by 1000 one gives 1400 and keeps its own. They are constants,
    // so calling this again changes nothing.
    const bool folded = (model == kGalaxyFoldDeviceModel || model == kGalaxyFoldDevice2Model) &&
                        CommonUtils::GetDeviceWidth() - CommonUtils::GetDeviceHeight() < 600;
    if (folded) {
        y_SnowWhite = -1151;
        y_Mermaid = -1163;
        y_SleepingBeauty = -2140;
        y_Cinderella = -1645;
        scale_SnowWhite = {2, 2, 1.5f};
        scale_Mermaid = {2, 2, 1.5f};
        scale_SleepingBeauty = {2.8f, 2.8f, 2.3f};
        scale_Cinderella = {2.5f, 2.5f, 2};
    }
    Log::Info("final{}", folded ? "True" : "False");
}

float PrincessEndPage::SetY() {
    CheckFoldablePhone();
    switch (Data()->curPrincess) {
    case PrincessType::SnowWhite:
        return y_SnowWhite;
    case PrincessType::Mermaid:
        return y_Mermaid;
    case PrincessType::SleepingBeauty:
        return y_SleepingBeauty;
    case PrincessType::Cinderella:
        return y_Cinderella;
    default:
        return 0;
    }
}

Vec3 PrincessEndPage::SetScale() {
    switch (Data()->curPrincess) {
    case PrincessType::SnowWhite:
        return scale_SnowWhite;
    case PrincessType::Mermaid:
        return scale_Mermaid;
    case PrincessType::SleepingBeauty:
        return scale_SleepingBeauty;
    case PrincessType::Cinderella:
        return scale_Cinderella;
    default:
        return Vec3::ONE;
    }
}

void PrincessEndAniShow::OnStart() {
    skeletonAnim = Get<Skeleton>();
    if (skeletonAnim)
        StaticCoroutine::Instance()->StartStaticCoroutine(ClickAnimRou(skeletonAnim, aniName));
}

Routine PrincessEndAniShow::ClickAnimRou(Ref<Skeleton> skeleton, std::string name) {
    skeleton->timeScale = 0.7f;
    SkeletonAnimUtil::Play(skeleton, name, false);
    // The wait is fixed and does not follow the animation's length: at speed 0.7, three seconds
    // play 2.1 seconds of it before the slow loop takes over.
    co_await Seconds(3);
    if (!skeleton)
        co_return;
    skeleton->timeScale = 0.3f;
    SkeletonAnimUtil::Play(skeleton, name, true);
}

void NailEndShow::OnStart() {
    nail = Owner()->Find("Nail")->Get<Image>();
    sticker = Owner()->Find("Nail/sticker")->Get<Image>();
    Show();
}

void NailEndShow::Show() {
    const NailShow* record = Data()->GetNailShow(fingerEnum);
    if (!record)
        return;
    // A nail with only a sticker has the colour None and gets no polish sprite, so its polish
    // layer stays as the layout has it.
    if (const Ref<Sprite> polish = Data()->GetNailPolishSprite(record->nailColor, fingerEnum)) {
        nail->sprite = polish;
        nail->color = nail->color.WithAlpha(1);
    }
    if (!record->sticker.empty()) {
        sticker->sprite = Data()->GetNailStikerSprite(record->sticker);
        sticker->color = sticker->color.WithAlpha(1);
        sticker->SetNativeSize();
    }
}

void BraceletEnd::OnStart() {
    SetSprite();
    if (img->sprite)
        img->color = img->color.WithAlpha(1);
}

void BraceletEnd::SetSprite() {
    // Each component stands for one slot and takes just its own pair. For "beads" the right
    // bracelet and the left ring get a sprite, and the other two slots are left as they were.
    for (const auto& [slot, picture] : BraceletSlots(Data()->BraceletOrRingName)) {
        if (slot == braceletEnum)
            img->sprite = Data()->GetBraceletSprites(picture);
    }
}

}
