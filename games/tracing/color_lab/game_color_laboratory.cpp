/*
 * Lets two tubes be tapped, mixes their colours in a flask and shows the result on the character.
 * The stages advance by shared state that the touch handlers change: OnGameLoop waits for
 * m_currentMixColorCount to reach 2, then for m_isMixed. The two colour names are stored in the
 * order of the taps, and MixColor looks the result up from them whenever it is needed. Touch input
 * is switched off between the steps, so that taps can't run ahead of the animations.
 */
#include "games/tracing/color_lab/game_color_laboratory.h"

#include "framework/util/html_color.h"

#include <cctype>

namespace Quorbel::ColorLab {
namespace {

using Names = ColorLaboratorySoundNames;

Ref<SpriteRenderer> SpriteNamed(std::string_view name) {
    return Scenes::Find(name)->Get<SpriteRenderer>();
}

}

std::string ColorPreset::GetMixColorKey(const std::string& c1, const std::string& c2) {
    std::string key = c1 + c2;
    // The cast to unsigned char is needed because toupper is undefined for negative values other
    // than EOF. "r" and "y" give "RY", which the table maps to "#FF9810".
    for (char& letter : key)
        letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return key;
}

Color ColorPreset::GetMixColor(const std::string& c1, const std::string& c2) const {
    return ParseHtmlColor(m_dicRenderColor.GetOr(GetMixColorKey(c1, c2))).value_or(Color::WHITE);
}

Task<> GameColorLaboratory::SetAddressableBundle() {
    m_colorLaboratoryDataData = co_await LoadGameData<ColorLaboratoryData>(DataKey::ByResKey().Unlogged());
    m_soundData = m_colorLaboratoryDataData->GetSoundData();
    m_locSoundData = m_colorLaboratoryDataData->GetLocSoundData();
}

void GameColorLaboratory::InitGame() {
    m_touchSystem = Get<TouchEventSystem>();
    // Any count above 1 makes OnTouchFlask return, so the tubes stay closed until the intro sets
    // the count to 0.
    m_currentMixColorCount = NOT_TAKING_TAPS;
    // The copy has to exist before the lookups below, which search the scene by name.
    m_colorLaboratoryRoot = m_colorLaboratoryDataData->GetRoot()->Copy(m_playableRoot);

    m_cameraRoot = Scenes::Find(CAMERA_ROOT);
    m_gameRoot = Scenes::Find(GAME_GROUP);
    m_introRoot = Scenes::Find(INTRO_GROUP);
    m_fxSmoke = Scenes::Find(FX_SMOKE);
    m_fxSmoke->SetActive(false);
    m_fxLight = Scenes::Find(FX_LIGHT);
    m_fxLight->SetActive(false);
    m_fxFlask = Scenes::Find(FX_FLASK);
    m_colorFlaskGroup = Scenes::Find(FLASK_GROUP_NAME);
    m_flaskAnimator = Scenes::Find(FLASK_NAME)->Get<Animator>();
    m_fxEndParticle = Scenes::Find(END_PARTICLE);

    for (const auto& tube : m_colorFlaskGroup->Children()) {
        // The object name of a tube is its colour name, and it goes into the key of the mix. Name
        // and animator are captured by value, one pair for each tube.
        tube->Get<TouchReciever>()->SetOnTouchBegin(
            [this, name = tube->name, animator = tube->Get<Animator>()](Touch) { OnTouchFlask(name, animator); });
    }
}

Routine GameColorLaboratory::OnGameIntro() {
    m_touchSystem->isActive = false;
    SoundPlayer::Instance()->PlayBGM(m_soundData->GetBGMClip(Names::BGM));
    m_gameRoot->SetActive(false);
    co_await Seconds(1);
    for (const auto& tube : m_colorFlaskGroup->Children()) {
        PlayEffect(Names::SFX_TAP02);
        PlayAnimation(tube->Get<Animator>(), "intro", 0);
        co_await Seconds(1);
    }
    m_currentMixColorCount = 0;
}

Routine GameColorLaboratory::OnGameLoop() {
    co_await Seconds(1);
    SoundPlayer::Instance()->Play(m_locSoundData->GetLocAudioClip(Names::SFX_OPENING));
    co_await Seconds(1);
    m_touchSystem->isActive = true;
    while (m_currentMixColorCount < 2)
        co_await NextFrame();
    m_touchSystem->isActive = false;
    co_await Seconds(2);

    PlayEffect(Names::SFX_ZOOMIN);
    const auto camera = m_cameraRoot->Get<Animator>();
    PlayAnimation(camera, ANI_CAMERA_INTRO, 0);
    // Bound only after both tubes are in, so MixColor has two names to work with by the time the
    // flask can be tapped.
    m_flaskAnimator->Get<TouchReciever>()->SetOnTouchBegin([this](Touch) { Mix(); });
    co_await Seconds(1);
    m_touchSystem->isActive = true;
    // Both must be over, in whichever order: the camera's move and the recolouring of the flask.
    while (camera->NormalizedTime() <= 1 || !m_isMixed)
        co_await NextFrame();
}

Routine GameColorLaboratory::OnGameEnding() {
    const auto particles = m_fxEndParticle->Get<ParticleEmitter>();
    // Set before Play below, so that the particles start out in the mixed colour.
    particles->startColor = MixColor();
    Scenes::Find(TUBE_TABLE)->SetActive(false);
    m_fxSmoke->SetActive(true);
    m_gameRoot->SetActive(true);
    for (const auto& lock : Scenes::Find("hair")->Children())
        lock->Get<SpriteRenderer>()->color = MixColor();
    co_await Seconds(0.2f);

    PlayEffect(Names::SFX_FX);
    m_fxEndParticle->SetActive(true);
    particles->Play();
    // The clip may be filed under either order: for "RY" without a clip, "YR" is tried next.
    Ref<SoundClip> voice = m_locSoundData->GetLocAudioClip(ColorPreset::GetMixColorKey(m_firstColor, m_secondColor));
    if (!voice)
        voice = m_locSoundData->GetLocAudioClip(ColorPreset::GetMixColorKey(m_secondColor, m_firstColor));
    SoundPlayer::Instance()->Play(voice);
    co_await Seconds(3);
    ShowEnding(true);
}

// The tube's animation depends on whether that same tube was tapped before, the flask's on which
// pour this is. Tapping "r" and then "y" plays the first-tap state on both tubes; tapping "r"
// twice plays the second-tap state the second time. The flask goes from first to second in both
// cases.
void GameColorLaboratory::OnTouchFlask(const std::string& colorName, const Ref<Animator>& tube) {
    if (m_currentMixColorCount > 1)
        return;
    const bool first = m_currentMixColorCount++ == 0;
    (first ? m_firstColor : m_secondColor) = colorName;
    PlayAnimation(tube, !first && colorName == m_firstColor ? ANI_SECOND_TAP : ANI_FIRST_TAP, 0);
    PlayAnimation(m_flaskAnimator, first ? ANI_FIRST_TAP : ANI_SECOND_TAP, 0);
    // Pairing a colour with itself gives its plain shade, as "RR" gives "#FF4077". The first pour
    // tints the half sprite, the second the full one.
    SpriteNamed(first ? FLASK_HALF : FLASK_FULL)->color = m_colorPreset.GetMixColor(colorName, colorName);
    PlayEffect(Names::SFX_TAP);
    PlayEffect(Names::SFX_TAP02);
}

void GameColorLaboratory::Mix() {
    // exchange sets the flag and returns its old value, so a second tap can't start the colour
    // routines again from a half-changed colour.
    if (std::exchange(m_isMixing, true))
        return;
    PlayEffect(Names::SFX_COLOR_MIX);
    PlayAnimation(m_flaskAnimator, ANI_FLASK_SHAKE, 0);
    m_fxFlask->Get<SpriteRenderer>()->color = MixColor();
    PlayEffect(Names::SFX_FX);
    m_fxLight->SetActive(true);
    StartRoutine(CorColorTrans(SpriteNamed(FLASK_HALF), MixColor()));
    StartRoutine(CorMixUpperHalf());
}

Routine GameColorLaboratory::CorMixUpperHalf() {
    // Both halves take the same time and the other was started first, so only this one needs to
    // report the end.
    co_await CorColorTrans(SpriteNamed(FLASK_FULL), MixColor());
    m_isMixed = true;
}

void GameColorLaboratory::PlayAnimation(const Ref<Animator>& animator, const std::string& state, float nor) {
    // Rebinding and resetting the speed lets a state start again even if it is already playing or
    // the animator was halted.
    animator->Rebind();
    animator->speed = 1;
    animator->Play(state, nor);
}

Routine GameColorLaboratory::CorColorTrans(Ref<SpriteRenderer> sprite, Color targetColor) {
    const Color start = sprite->color;
    // The loop ends only after a pass with elapsed above 1, which the clamp turns into exactly the
    // target colour. Frames of 0.4 seconds give 0.4, 0.8 and then 1.
    for (float elapsed = 0; elapsed <= 1;) {
        elapsed += Time::Delta();
        sprite->color = Color::Lerp(start, targetColor, Math::Clamp01(elapsed));
        co_await NextFrame();
    }
}

void GameColorLaboratory::PlayEffect(const std::string& name) const {
    SoundPlayer::Instance()->Play(m_soundData->GetSFXClip(name));
}

}
