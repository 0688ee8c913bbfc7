#include "games/body/band/game_band.h"

namespace Quorbel::Dev {
namespace {

using Names = BandGameSoundNames;

constexpr float EFFECT_DELAY = 0.15f, EFFECT_SECONDS = 0.8f;
constexpr float BAND_IN_SECONDS = 0.15f;

}

void GameBand::OnCreate() {
    if (!*instance)
        instance = Ref<GameBand>(this);
    mainCam = Camera::Main();
}

Task<> GameBand::SetAddressableBundle() {
    m_bandData = co_await LoadGameData<BandData>(DataKey::ByResKey());
    m_soundData = m_bandData->GetSoundData();
    m_locSoundData = m_bandData->GetLocSoundData();
}

void GameBand::InitGame() {
    const Ref<SceneObject> character = m_bandData->GetCharacter()->Copy(Scenes::Find("KidRoot"));
    character->SetLocalPosition({});

    while (listBandIndex.Count() < BAND_NUM) {
        const int spot = Random::Int(0, BAND_NUM_TOTAL);
        if (!listBandIndex.Contains(spot))
            listBandIndex.Add(spot);
    }
    kid = character->GetInChildren<Band_KidController>();
    kid->SetBand(listBandIndex);
    kidAnim = kid->Owner()->Get<Animator>();

    const Ref<SceneObject> board = m_bandData->GetBandboard()->Copy(Scenes::Find("BandBoardRoot"));
    board->SetLocalPosition({});
    listBandObj = board->GetAllInChildren<TouchReciever>(Hidden::Include);
    for (const Ref<TouchReciever>& band : listBandObj) {
        listBandObjAnim.Add(band->Owner()->Get<Animator>());
        turnBackTrans.Add(SceneObject::Create("turnBackTrans", Owner()));
        m_holds.Add({band->Owner()});
        SetTouchReciever(band);
        band->Owner()->SetActive(false);
    }

    m_bandData->GetDuck()->Copy(Scenes::Find("DuckRoot"))->SetLocalPosition({});
    effectObj = m_bandData->GetEffect()->Copy();
    effectObj->SetActive(false);
}

void GameBand::SetTouchReciever(const Ref<TouchReciever>& touchReciever) {
    const int band = listBandObj.IndexOf(touchReciever);
    touchReciever->SetOnTouchBegin([this, band](Touch) { OnBandBegin(band); })
        ->SetOnTouchDrag([this, band](Touch touch) { OnBandDrag(band, touch); })
        ->SetOnTouchEnd([this, band](Touch) { OnBandEnd(band); });
}

GameBand::Hold& GameBand::HoldOf(const Ref<SceneObject>& obj) {
    for (Hold& hold : m_holds)
        if (hold.obj == obj)
            return hold;
    m_holds.Add({obj});
    return m_holds.Last();
}

void GameBand::PlaySfx(const char* name) const {
    SoundPlayer::Instance()->Play(m_soundData->GetSFXClip(name), 1);
}

void GameBand::OnBandBegin(int band) {
    if (isGameEnd || isTouchBen)
        return;
    isTouchBen = true;
    const Ref<SceneObject> obj = listBandObj[band]->Owner();
    // Drags and the end of this finger count only after a begin that was taken.
    HoldOf(obj).held = true;
    const Ref<SceneObject>& home = turnBackTrans[band];
    home->SetPosition(obj->Position());
    home->SetLocalScale(obj->LocalScale());
    home->SetRotation(obj->Rotation());
    if (obj->ChildCount() > 0)
        obj->Child(0)->SetActive(false);
    const Ref<Animator> animator = listBandObjAnim[band];
    animator->SetEnabled(false);
    AniBand(obj, obj->Position(), Vec3::ONE * HELD_SCALE, Quat(), BAND_ANI_TIME,
            [animator] { animator->SetEnabled(false); });
    PlaySfx(Names::MOVER);
}

void GameBand::OnBandDrag(int band, const Touch& touch) {
    const Ref<SceneObject> obj = listBandObj[band]->Owner();
    if (isGameEnd || !HoldOf(obj).held)
        return;
    const Vec3 world = mainCam->ScreenToWorld({touch.position.x, touch.position.y, 0});
    obj->SetPosition({world.x, world.y, 0});
}

void GameBand::OnBandEnd(int band) {
    const Ref<SceneObject> obj = listBandObj[band]->Owner();
    Hold& hold = HoldOf(obj);
    if (!obj->IsActive() || !hold.held)
        return;
    hold.held = false;
    hold.movement.Stop();
    const Ref<SceneObject>& home = turnBackTrans[band];
    obj->SetPosition(home->Position());
    obj->SetLocalScale(home->LocalScale());
    obj->SetRotation(home->Rotation());
    if (obj->ChildCount() > 0)
        obj->Child(0)->SetActive(true);
    const Ref<Animator> animator = listBandObjAnim[band];
    animator->SetEnabled(true);
    animator->Rebind();
    animator->Play(obj->name + "_idle");
    PlaySfx(Names::WRONG);
    if (matchCount <= BAND_NUM - 1)
        isTouchBen = false;
}

void GameBand::AniBand(Ref<SceneObject> obj, Vec3 targetPos, Vec3 targetScale, Quat targetRotation, float duration,
                       std::function<void()> completedAction) {
    if (isGameEnd)
        return;
    // Each object has a movement of its own: another's pick-up or end leaves this one to finish.
    HoldOf(obj).movement.Stop();
    const RoutineHandle movement =
        StartRoutine(CorAniBand(obj, targetPos, targetScale, targetRotation, duration, std::move(completedAction)));
    HoldOf(obj).movement = bandSelectCoroutine = movement;
}

Routine GameBand::CorAniBand(Ref<SceneObject> obj, Vec3 targetPos, Vec3 targetScale, Quat targetRotation,
                             float duration, std::function<void()> completedAction) {
    const Vec3 startPos = obj->Position(), startScale = obj->LocalScale();
    const Quat startRotation = obj->Rotation();
    for (float t = 0; t < duration;) {
        t += Time::Delta();
        const float share = t / duration;
        obj->SetPosition(Vec3::Slerp(startPos, targetPos, share));
        obj->SetLocalScale(Vec3::Slerp(startScale, targetScale, share));
        obj->SetRotation(Quat::Slerp(startRotation, targetRotation, share));
        co_await NextFrame();
    }
    obj->SetPosition(targetPos);
    obj->SetLocalScale(targetScale);
    obj->SetRotation(targetRotation);
    if (completedAction)
        completedAction();
    if (matchCount < BAND_NUM)
        isTouchBen = false;
    else
        isGameEnd = true;
}

void GameBand::MatchdBand(const Ref<SceneObject>& bandSpriteTrans, const Ref<SceneObject>& bandGuideTrans,
                          std::function<void()> completedAction) {
    ++matchCount;
    kidAnim->Play("gm01_ch_drop");
    StartRoutine(CorAniEffect(bandGuideTrans->Position()));
    AniBand(bandSpriteTrans, bandGuideTrans->Position(), Vec3::ONE * STUCK_SCALE, bandGuideTrans->Rotation(),
            BAND_ANI_TIME, std::move(completedAction));
    PlaySfx(Names::RIGHT);
}

Routine GameBand::CorAniEffect(Vec3 pos) {
    co_await Seconds(EFFECT_DELAY);
    effectObj->SetPosition(pos);
    effectObj->SetActive(true);
    co_await Seconds(EFFECT_SECONDS);
    effectObj->SetActive(false);
}

Routine GameBand::OnGameIntro() {
    SoundPlayer::Instance()->PlayBGM(m_soundData->GetBGMClip(Names::BGM), 1);
    PlaySfx(Names::BOARD);
    co_await Seconds(1);
    for (int band = 0; band < listBandObj.Count(); ++band) {
        const Ref<SceneObject> obj = listBandObj[band]->Owner();
        obj->SetActive(true);
        listBandObjAnim[band]->Play(obj->name + "_in");
        co_await Seconds(BAND_IN_SECONDS);
        PlaySfx(Names::BAND_IN);
    }
}

Routine GameBand::OnGameLoop() {
    while (!isGameEnd)
        co_await NextFrame();
    co_await EndOfFrame();
}

Routine GameBand::OnGameOutro() {
    co_await Seconds(1);
    kidAnim->Play("gm01_ch_end");
    PlaySfx(Names::HEHE);
}

Routine GameBand::OnGameEnding() {
    co_await Seconds(3);
    ShowEnding(true);
}

}
