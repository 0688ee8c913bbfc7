/*
 * Runs a game in which the child brushes a cover off teeth and knocks bits of food away. Loading
 * fills the clips, effects and sprites and starts the music; InitGame then starts OnGamePlay as a
 * routine of its own beside the intro and the loop. The touch handlers share m_state with that
 * routine: a drag paints the cover away, and a coverage check sets isClear. OnGamePlay sees the
 * flag, puts the brush away and sets IsGameEnd, which lets OnGameLoop finish.
 */
#include "games/dinosaur/wash_teeth/dino_wash_teeth_framework.h"

namespace Quorbel::Dev {
namespace {

using InteractiveCore::ParticleSystemPlayer;

void PlayEffectAt(const Ref<ParticleEmitter>& effect, Vec2 screen) {
    ParticleSystemPlayer::current()->Play(effect)->SetScreenPosition({screen, 0});
}

}

// The index is used as it is, so the caller keeps it within the list.
Ref<Sprite> DinoWashTeethGameData::GetBoardSprite(int index) const {
    return m_BoardSprite[index];
}

void DinoWashTeethFramework::OnCreate() {
    BaseGameFramework::OnCreate();
    // The first game created keeps the place; a later one does not replace it.
    if (!Instance)
        Instance = Ref<DinoWashTeethFramework>(this);
}

Task<> DinoWashTeethFramework::SetAddressableBundle() {
    m_DinoGameData = co_await LoadGameData<DinoWashTeethGameData>(DataKey::ByIndex().Released());
    SetupforBaseDatas();
}

void DinoWashTeethFramework::SetupforBaseDatas() {
    m_soundData = m_DinoGameData->GetSoundData();
    // The clips are looked up through Instance, so OnCreate has to run before the data is loaded.
    const Ref<DinoWashTeethFramework> game = Instance;
    soundIntro = game->m_soundData->GetSFXClip("donggg");
    soundDirty = game->m_soundData->GetSFXClip("ahhhbrachio");
    soundBrush = game->m_soundData->GetSFXClip("toothbrush");
    soundFood = game->m_soundData->GetSFXClip("boing3");
    soundClean = game->m_soundData->GetSFXClip("ding");
    bgm = game->m_soundData->GetBGMClip("bgm_brush");
    brushEffect = m_DinoGameData->GetBrushPrefab();
    bubbleEffect = m_DinoGameData->GetBubblePrefab();
    clearEffect = m_DinoGameData->GetClearPrefab();
    // The drag handler plays these effects again and again, so a single play has to end by itself.
    if (brushEffect)
        brushEffect->loop = false;
    if (bubbleEffect)
        bubbleEffect->loop = false;
    eyeDirty = m_DinoGameData->GetEyeDirtySprite();
    eyeClean = m_DinoGameData->GetEyeCleanSprite();
    SoundPlayer::Instance()->PlayBGM(bgm, 1);
}

void DinoWashTeethFramework::InitGame() {
    SetDebugMode();
    brush = CoverBrush::MakeBrush(brushTexture, brushScale, brushAlpha);
    foods = foodParent->GetAllInChildren<Collider2D>();
    // Both pictures are hidden by a scale of zero until the intro and the ending make them grow.
    gasSprite->Owner()->SetLocalScale({0, 0, 0});
    cleanSprite->Owner()->SetLocalScale({0, 0, 0});
    StartRoutine(OnGamePlay());
}

void DinoWashTeethFramework::SetDebugMode() {
    toothQuad->OwnMaterial()->SetFloat("_DebugMode", 0);
}

Routine DinoWashTeethFramework::OnGamePlay() {
    Tween::Scale(charactor, charactor->LocalScale() * 1.01f, 1).Eased(Ease::InSine).PingPong(Tween::FOREVER).Delay(1);
    co_await NextFrame();

    // The canvas set itself up when the scene was made.
    CoverBrush::Measure(m_state, toothQuad->OwnMaterial());
    // The parent follows the finger while this child pulses and rocks, so the two movements do not
    // disturb each other.
    m_state.brushObject = brushParent->Child(0);
    m_state.digSoundData = nullptr;
    CoverBrush::IdlePulse(m_state.brushObject, brush_idle_animation_scale, brush_Idle_time);
    // Attached after the measuring, because the coverage check in the drag handler compares
    // against the starting alpha.
    touchArea->SetOnTouchBegin([this](Touch touch) { OnBrushBegin(touch); });
    touchArea->SetOnTouchDrag([this](Touch touch) { OnBrushDrag(touch); });
    touchArea->SetOnTouchEnd([this](Touch touch) { OnBrushEnd(touch); });

    while (!m_state.isClear)
        co_await NextFrame();
    // The cover can come clear in the middle of a stroke. The sound loops, so it is stopped here
    // without waiting for the finger to lift.
    StopBrushSound();
    touchArea->isActive = false;
    // Ends the rocking; placed before the fade, which runs on the same object and would be
    // cancelled too.
    Tween::CancelOn(m_state.brushObject);
    Tween::AlphaAll(m_state.brushObject, 0, 0.5f);
    IsGameEnd = true;
}

void DinoWashTeethFramework::StopBrushSound() {
    if (m_state.digSoundData)
        m_state.digSoundData->Stop();
    // A stopped record is spent, with its source back in the pool, so the next stroke has to get a
    // new one.
    m_state.digSoundData = nullptr;
}

void DinoWashTeethFramework::OnBrushBegin(Touch) {
    CoverBrush::Straighten(m_state.brushObject);
    // Straighten leaves the brush upright, so the tilt follows it. Starting from one extreme, the
    // tween below swings evenly between -brush_rotation and +brush_rotation, half of
    // brush_animation_time each way.
    m_state.brushObject->SetLocalEuler({0, 0, -brush_rotation});
    // A second begin without an end would otherwise lose hold of a sound that is still looping.
    StopBrushSound();
    m_state.digSoundData = DinoAudioSystem::current()->Play(soundBrush);
    m_state.digSoundData->SetLoop(true);
    Tween::RotateLocalZ(m_state.brushObject, brush_rotation, brush_animation_time / 2)
        .Eased(Ease::InOutQuad)
        .PingPong(Tween::FOREVER);
    m_state.firstTouched = true;
}

void DinoWashTeethFramework::OnBrushDrag(Touch touch) {
    if (!m_state.firstTouched)
        return;
    CoverBrush::Follow(brushParent, touch.position);
    if (CoverBrush::DustDue(m_state, particle_frame_interval)) {
        PlayEffectAt(brushEffect, touch.position);
        PlayEffectAt(bubbleEffect, touch.position);
    }
    CoverBrush::Paint(brush, touch.position);
    FlickFood(touch);
    // Gives a value on some drags only. If the alpha was 0.8 at the start and is 0.08 now, the
    // ratio is 0.1, and a target of 0.1 or more ends the brushing.
    if (const std::optional<float> ratio = CoverBrush::CheckDue(m_state, alphaCheckFrameInterval)) {
        Log::Info(Format("{}", *ratio));
        if (*ratio <= targetAlphaValue)
            m_state.isClear = true;
    }
}

void DinoWashTeethFramework::FlickFood(Touch touch) {
    const Vec3 point = CoverBrush::WorldPoint(touch.position);
    Vec2 stroke = touch.delta;
    // Reduces the stroke to its direction, so a fast one throws no farther than a slow one: (3, 4)
    // becomes (0.6, 0.8). A finger that hardly moved gives a zero vector, as there is no length to
    // divide by.
    stroke = stroke.Length() > 0.00001f ? stroke.Normalized() : Vec2{};
    for (const Hit2D& hit : Physics2D::RaycastAll(Vec2(point.x, point.y))) {
        // The ray can meet colliders that are not food, and those are passed over.
        if (!foods.Contains(hit.collider))
            continue;
        const Ref<SceneObject> food = hit.collider->Owner();
        food->Get<SpriteRenderer>()->sortingOrder = 100;
        // Apart from its depth, the target does not depend on where the food lay: it is the stroke
        // direction times FOOD_FLIGHT.
        Tween::Move(food, Vec3(stroke.x * FOOD_FLIGHT, stroke.y * FOOD_FLIGHT, food->Position().z), 0.5f)
            .Eased(Ease::OutSine);
        Tween::Alpha(food, 0, 1);
        SoundPlayer::Instance()->Play(soundFood, 1);
    }
}

void DinoWashTeethFramework::OnBrushEnd(Touch) {
    if (!m_state.firstTouched)
        return;
    // Ends the rocking. The idle pulse from OnGamePlay does not come back, as that is started
    // once.
    CoverBrush::Straighten(m_state.brushObject);
    StopBrushSound();
}

Routine DinoWashTeethFramework::OnGameIntro() {
    co_await Seconds(0.1f);
    SoundPlayer::Instance()->Play(soundDirty, 1);
    SoundPlayer::Instance()->Play(soundIntro, 1);

    // The tweens run side by side: the puff reaches full size after half a second, and drifts 5
    // units to the left and fades over a whole one. The routine does not wait for them.
    gasSprite->color.a = 1;
    gasSprite->Owner()->SetLocalScale({0, 0, 0});
    Tween::Scale(gasSprite->Owner(), 1, 0.5f).Eased(Ease::OutQuad);
    Tween::MoveLocalX(gasSprite->Owner(), gasSprite->Owner()->LocalPosition().x - 5, 1).Eased(Ease::InQuad);
    Tween::Alpha(gasSprite->Owner(), 0, 1);

    Tween::Scale(charactor, charactor->LocalScale() * 1.1f, 0.5f).Eased(Ease::InSine).PingPong(1);
    co_await NextFrame();
}

Routine DinoWashTeethFramework::OnGameLoop() {
    while (!IsGameEnd)
        co_await NextFrame();
}

Routine DinoWashTeethFramework::OnGameOutro() {
    co_return;
}

Routine DinoWashTeethFramework::OnGameEnding() {
    co_await NextFrame();
    eye->sprite = eyeClean;
    // Brushing may end with a share of the cover left, up to targetAlphaValue, so the material's
    // value is set in one step here.
    toothQuad->OwnMaterial()->SetFloat("_Alpha", 0);
    for (const Ref<Collider2D>& food : foods)
        food->Owner()->SetActive(false);
    co_await Seconds(0.5f);

    const Ref<SceneObject> clean = cleanSprite->Owner();
    // The fade starts at 0.5 and takes 0.2 seconds, so it ends together with the turn and the
    // growth at 0.7, inside the one second waited below.
    Tween::Alpha(clean, 0, 0.2f).Delay(0.5f);
    Tween::RotateLocalZ(clean, 180, 0.7f);
    clean->SetLocalScale({0, 0, 0});
    Tween::Scale(clean, 1.5f, 0.7f);
    DinoAudioSystem::current()->Play(soundClean);
    co_await Seconds(1);
    ShowEnding(true);
}

}
