/*
 * Plays the carriage puzzle on top of `DragCtrl`. The finished car is shown first; after the
 * spoken line its parts turn into shadow pictures and fly to the tray, from where the child drags
 * them back. An idle clock, made of `tipClick` and `timeCount`, wiggles the remaining parts when
 * nothing is touched for a while. Each attached part gets its real picture, a sound and an effect,
 * and the last pair leads to the closing animation and the success screen.
 */
#include "games/puzzle/carriage/pumpkin_ctrl.h"

namespace Quorbel {
namespace {

using DragKit::DragItem;
using DragKit::DragItemStatus;
using Names = Carriage::PumSoundNames;

constexpr const char* GO_TO_FAR_POS = "GoToFarPos";
constexpr float RESIZE_SECONDS = 0.15f;
constexpr float WIGGLE_AFTER_SECONDS = 3;

/// The top is small already.
float TrayScale(const DragItem& item) {
    return item.eventkey == "TopBody" ? 0.9f : 0.5f;
}

void ShowPicture(const Ref<DragItem>& item, Ref<Sprite> picture) {
    item->img->sprite = picture;
    // The pictures differ in size, so the image is fitted again after each change.
    item->img->SetNativeSize();
}

}

namespace Carriage {

void PumItem::Init() {
    DragItem::Init();
    // Dragging follows a single finger, so multi-touch is switched off for the whole input.
    Input::SetMultiTouch(false);
}

void PumItem::Returning() {
    // Picking the part up enlarged it to full size, so it shrinks to its tray size again on the
    // way home.
    if (LocalScale().x >= 0.5f)
        Tween::Scale(this, TrayScale(*this), RESIZE_SECONDS);
    DragItem::Returning();
}

}

namespace Dev {

void PumpkinCtrl::OnCreate() {
    if (cars.Empty())
        return;
    for (const Ref<SceneObject>& car : cars)
        car->SetActive(false);
    Input::SetMultiTouch(false);
    Msg::Add(GO_TO_FAR_POS, &PumpkinCtrl::GoToFarPos, this);
}

Task<> PumpkinCtrl::SetAddressableBundle() {
    // `InitData` and `ShowCar` read this data, so it must be there before `InitGame` runs.
    m_PumpkinCarriageData = co_await LoadGameData<Carriage::PumpkinCarriageData>(DataKey::ByResKey().Unlogged());
}

void PumpkinCtrl::InitGame() {
    // Must come first: it draws the layout `r` and fills the part list, on which the steps below
    // depend.
    DragCtrl::InitGame();
    InitData();
    RandomCar();
    skinObj->SetActive(true);
    ShowCar();
    cars[r]->SetActive(true);
    timeCount = 0;
    skeletonGraphic->SetLocalScale(IsPink() ? Vec3::ONE : Vec3{1.05f, 1.05f, 0});
    skeletonGraphic->SetActive(false);
    // Mixes which part gets which tray place. It comes after `ShowCar`, which matches pictures by
    // list order; later pictures go by `item->index`, which the shuffle leaves alone.
    Shuffle(availItems);
    RecordTrans();
}

void PumpkinCtrl::InitData() {
    m_soundData = m_PumpkinCarriageData->GetSoundData();
    m_locSoundData = m_PumpkinCarriageData->GetLocSoundData();
    m_sufEffectAni = m_sufEffect->Get<Animator>();
}

void PumpkinCtrl::RandomCar() {
    for (int i = 0; i < carList.Count(); ++i)
        carList[i]->SetActive(i == r);
}

void PumpkinCtrl::ShowCar() {
    InitShowCar(IsPink() ? m_PumpkinCarriageData->GetPinkCarItems() : m_PumpkinCarriageData->GetBlueCarItems());
}

void PumpkinCtrl::InitShowCar(const List<Ref<Sprite>>& itemsList) {
    // A picture list of another length can't be matched to the parts, so they keep the pictures
    // they have.
    if (itemsList.Count() != availItems.Count())
        return;
    for (int i = 0; i < availItems.Count(); ++i)
        ShowPicture(availItems[i], itemsList[i]);
}

void PumpkinCtrl::RecordTrans() {
    for (int i = 0; i < availItems.Count(); ++i) {
        // Home is the tray place, not where the part stands now. `GoToFarPos` pairs the same
        // positions in the two lists, so `availItems` must keep its order until then, and `farPos`
        // needs an entry for every part.
        availItems[i]->transRecorder = farPos[i]->GetOrAdd<DragKit::TransRecorder>();
        availItems[i]->transRecorder->Init();
    }
}

Ref<Sprite> PumpkinCtrl::GetSwichShadowItem(bool isShadow, int index) const {
    const auto& data = m_PumpkinCarriageData;
    if (IsPink())
        return isShadow ? data->GetPinkCarShadowItem(index) : data->GetPinkCarItem(index);
    return isShadow ? data->GetBlueCarShadowItem(index) : data->GetBlueCarItem(index);
}

Routine PumpkinCtrl::OnGameIntro() {
    // Not waited for: the music, the voice and the flight to the tray go on while the game's
    // phases pass.
    StartRoutine(PlayBGM());
    return DragCtrl::OnGameIntro();
}

Routine PumpkinCtrl::PlayBGM() {
    SoundPlayer::Instance()->PlayBGM(m_soundData->GetBGMClip(Names::BGM), 0.4f);
    co_await Seconds(0.1f);
    // The parts leave the car once this awaited voice is over.
    co_await SoundPlayer::Instance()->PlayAsync(m_locSoundData->GetLocAudioClip(Names::SFX_PUZZLE_PUZZLE_TIME2), 1);
    Msg::Send(GO_TO_FAR_POS);
    PlayEffect(Names::SFX_XYLOPHONE);
}

void PumpkinCtrl::GoToFarPos() {
    if (farPos.Empty())
        return;
    for (int i = 0; i < availItems.Count(); ++i) {
        const Item item = availItems[i];
        ShowPicture(item, GetSwichShadowItem(true, item->index));
        item->Owner()->Rotate({0, 0, float(Random::Int(30, -31))});
        Tween::Move(item, farPos[i]->Position(), 0.8f);
        // Takes the same amount off each axis. From scale 1 an ordinary part loses 0.5 and ends at
        // 0.5, while the top loses 0.1 and ends at 0.9.
        Tween::Scale(item, item->LocalScale() - Vec3::ONE * (1 - TrayScale(*item.Get())), 0.55f);
    }
    // Longer than the 0.8 seconds of the flight, so the parts have reached the tray when the idle
    // clock starts.
    CallAfter(1.5f, [this] { HideSkinObj(); });
}

void PumpkinCtrl::HideSkinObj() {
    skinObj->SetActive(false);
    tipClick = true;
}

void PumpkinCtrl::OnFrame() {
    // The base looks for a matching slot here; without this call no part would ever be paired.
    DragCtrl::OnFrame();
    if (!tipClick)
        return;
    timeCount += Time::Delta();
    if (timeCount < WIGGLE_AFTER_SECONDS)
        return;
    StartRoutine(ShakeItems());
    // The clock stands still during the wiggle, and `ShakeItems` starts it again. With no parts
    // left that routine ends early, so the hints stop for good.
    tipClick = false;
    timeCount = 0;
}

Routine PumpkinCtrl::ShakeItems() {
    if (availItems.Empty())
        co_return;
    for (const Item& item : availItems) {
        Tween::RotateZ(item, item->Owner()->Euler().z + 15, 0.15f).Eased(Ease::InOutQuad).PingPong();
        // The wiggling parts take no presses, so a drag can't begin in the middle of the movement.
        item->img->raycastTarget = false;
    }
    PlayPuzzleAlert();
    co_await Seconds(1.5f);
    // The wiggle goes back and forth until it is cancelled. This cancels every running tween, not
    // just those started above.
    Tween::CancelAll();
    tipClick = true;
    for (const Item& item : availItems)
        item->img->raycastTarget = true;
}

void PumpkinCtrl::OnDragPointerDown(Item item) {
    DragCtrl::OnDragPointerDown(item);
    tipClick = false;
    timeCount = 0;
    if (item->dragItemStatus != DragItemStatus::Attached)
        UserClick();
    // Saved before the part is set upright, so that a miss can give it back its tilt.
    dragBefore = item->Owner()->Rotation();
    item->Owner()->SetRotation({});
    if (item->LocalScale() != Vec3::ONE)
        Tween::Scale(item, 1, RESIZE_SECONDS);
}

void PumpkinCtrl::OnDragPointerUp(Item item) {
    // `DragItem` ignores such a release too, so the drag and the idle clock both stay as they are.
    if (Input::TouchCount() > 1)
        return;
    timeCount = 0;
    tipClick = true;
    DragCtrl::OnDragPointerUp(item);
    // The part sets its status before it sends the event, so Returning here means that no slot
    // took it.
    if (item->dragItemStatus == DragItemStatus::Returning)
        PlayItemReturingSound(item);
}

void PumpkinCtrl::PlayItemReturingSound(const Item& item) const {
    item->Owner()->SetRotation(dragBefore);
    PlayWrongSound();
}

void PumpkinCtrl::AttachedItem(Item item) {
    PlayItemAttachedSound(item);
    SetEffectPos(item);
    m_sufEffectAni->speed = 1;
    CallAfter(1, [this] { StopAni(); });
}

void PumpkinCtrl::PlayItemAttachedSound(const Item& item) const {
    PlayCorrectSound();
    // The shadow picture gives way to the real one now that the part sits on the carriage.
    ShowPicture(item, GetSwichShadowItem(false, item->index));
}

void PumpkinCtrl::SetEffectPos(const Item& item) {
    // One effect serves all parts, so it moves below the part that has just arrived and follows
    // it.
    m_sufEffect->SetParent(item->Owner());
    m_sufEffect->SetPosition(item->Position());
    m_sufEffect->SetLocalScale(60);
    m_sufEffect->SetActive(true);
}

void PumpkinCtrl::StopAni() {
    m_sufEffectAni->speed = -1;
    m_sufEffect->SetActive(false);
}

Routine PumpkinCtrl::GameWin() {
    // The last part has only begun its flight when this routine starts, so the pause gives it time
    // to arrive.
    co_await Seconds(0.8f);
    co_await PlayDoneSound();
    co_await Seconds(0.8f);
    co_await BGFadeInAndOut();

    cars[r]->SetActive(false);
    skeletonGraphic->SetActive(true);
    // Added before the animation plays, so that events from its very start are heard as well.
    skeletonGraphic->onEvent.Add(
        this, [this](const SkeletonEntry& entry, const ClipEvent& event) { State_Event(entry, event); });
    // The clips are numbered from 1: layout 0 plays "animation1" and layout 1 "animation2".
    SkeletonAnimUtil::Play(skeletonGraphic, Format("animation{}", r + 1), false);
    // A fixed time from the start of the animation, so a longer clip needs a larger number here.
    CallAfter(8, [this] { ShowGameWin(); });
}

Routine PumpkinCtrl::PlayDoneSound() {
    // The praise plays on English devices only. The routine doesn't wait for the clip; it takes
    // one frame either way.
    if (Device::SystemLanguage() == Language::English)
        PlayEffect(m_soundNames.GetRandomName());
    co_await NextFrame();
}

Routine PumpkinCtrl::BGFadeInAndOut() {
    const Ref<Image> picture = cars[r]->Child(0)->Get<Image>();
    // Lowers the alpha by 0.1 every 0.1 seconds, so a fully opaque picture fades in about a
    // second. The car is hidden after that.
    for (float alpha = picture->color.a; alpha >= 0; alpha -= 0.1f) {
        picture->SetAlpha(alpha);
        co_await Seconds(0.1f);
    }
}

void PumpkinCtrl::State_Event(const SkeletonEntry&, const ClipEvent& event) const {
    for (const char* sound :
         {Names::SFX_CINDERELLA_HI, Names::SFX_PRESENT, Names::SFX_HORSE_WALKING, Names::SFX_WHEN_THE_CARRIAGE_MOVES}) {
        // An event named after one of these clips plays it, and other events pass without a sound.
        if (event.name == sound)
            PlayEffect(sound);
    }
}

void PumpkinCtrl::PlayEffect(const std::string& name) const {
    SoundPlayer::Instance()->Play(m_soundData->GetSFXClip(name), 1);
}

}
}
