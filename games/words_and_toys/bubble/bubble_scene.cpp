/*
 * Carries out the scene's small reactions. The octopus changes in two steps: SetColor stores the
 * colour and sets off an animation, which calls ChangeColor to paint the parts and swap the leg.
 * The score text clears its saved value as it is shown, clips play by number or language, and
 * UIResize shifts the tagged controls on creation.
 */
#include "games/words_and_toys/bubble/bubble_scene.h"

namespace Quorbel::Kapo::BubbleTap {

void Bubble_Octopus_Controller::OnStart() {
    rodeAnim = Get<Animator>();
    curLeg = Scenes::Find("gray");
}

void Bubble_Octopus_Controller::SetColor(const std::string& colorName) {
    const auto found = std::ranges::find(COLOR_NAMES, colorName);
    // The position in COLOR_NAMES becomes the enum value, "blue" giving 3 and so BLUE, which is
    // why both must keep one order.
    _colorType = found == std::end(COLOR_NAMES) ? ColorType::RED : ColorType(found - COLOR_NAMES);
    rodeAnim->SetTrigger("Angry");
}

void Bubble_Octopus_Controller::ChangeColor() {
    const int color = int(_colorType);
    for (const auto& part : listSR1)
        part->color = listColor1[color];
    for (const auto& part : listSR2)
        part->color = listColor2[color];
    // Hiding comes first, so that a repeated colour, where the old and the new leg are the same,
    // still ends with the leg shown.
    curLeg->SetActive(false);
    curLeg = listLegs[color];
    curLeg->SetActive(true);
}

void ScoreUtility::OnEnable() {
    Get<Text>()->text = std::to_string(Store::GetInt(SCORE_KEY));
    Store::SetInt(SCORE_KEY, 0);
    Store::Save();
}

void ScoreManager::OnEnable() {
    SetPosition({0, Scenes::Find("MainCamera")->Position().y, 0});
}

void SoundList::PlaySound(int index) const {
    SoundManager::Instance()->PlaySound(_lstAudioClips[index], 1);
}

void SoundList::PlayRendomPopSound() const {
    SoundManager::Instance()->PlaySound(Random::Pick(_lstRendomAudioClips), 1);
}

void SoundList::PlayLocalizedSound(int index) const {
    const Language language = Device::SystemLanguage();
    const auto* clips = &_lstLocalizedAudioClips;
    if (language == Language::Spanish && !_lstESAudioClips.Empty())
        clips = &_lstESAudioClips;
    else if (language == Language::Korean && !_lstKRAudioClips.Empty())
        clips = &_lstKRAudioClips;
    // One index serves whichever list was chosen, so a language list that is not empty needs a
    // clip for each number in use.
    SoundManager::Instance()->PlaySound((*clips)[index], 1);
}

}

namespace Quorbel::BubbleTap::UIResize {

void UIResize::OnCreate() {
    // A screen 2400 pixels wide with a safe width of 2200 gives 50.
    fSafeAreaOffset = Math::Max(0.0f, (Screen::Size().x - Screen::SafeArea().width) * 0.25f);
    InitUI();
}

void UIResize::InitUI() {
    for (const auto& control : Scenes::FindAllWithTag("UICutoutRD")) {
        const auto rect = control->Get<UiRect>();
        // Counts from the present position, so a second call would shift the controls again.
        rect->SetAnchoredPosition(rect->AnchoredPosition() - Vec2{fSafeAreaOffset, 0});
    }
}

}
