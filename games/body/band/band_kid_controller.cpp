#include "games/body/band/band_kid_controller.h"

#include "games/body/band/game_band.h"

namespace Quorbel::Dev {
namespace {

using Names = BandGameSoundNames;

/// The body part that each spot names.
constexpr const char* SPOT_VOICES[] = {Names::HEAD,  Names::SHOULDER, Names::ELBOW, Names::ARM,
                                       Names::TUMMY, Names::HAND,     Names::LEG};

}

void Band_KidController::SetBand(const List<int>& listBandIndex) {
    for (const int index : listBandIndex) {
        listBandAttachSprite[index]->SetActive(true);
        listBandAttachGuide[index]->SetActive(true);
    }
}

void Band_KidController::MatchdBand(const Ref<Sprite>& bandSprite, int bandIndex) {
    listBandAttachGuide[bandIndex]->SetActive(false);
    const Ref<SceneObject>& picture = listBandAttachSprite[bandIndex];
    picture->Get<SpriteRenderer>()->sprite = bandSprite;
    picture->SetLocalScale(1);
    GameBand::Instance()->MatchdBand(picture, listBandAttachGuide[bandIndex], {});
}

void Band_BandGuide::OnCreate() {
    boxCol = Owner()->Get<BoxCollider2D>();
    kid = Scenes::FindComponent<Band_KidController>();
}

void Band_BandGuide::OnOverlapStay(Ref<Collider2D> other) {
    const Ref<SceneObject> band = other->Owner();
    if (!band->IsActive() || band->tag != "Target")
        return;
    const Vec3 here = Owner()->Position(), there = band->Position();
    if (Vec2::Distance({here.x, here.y}, {there.x, there.y}) > STICK_DISTANCE)
        return;
    band->SetActive(false);
    if (!kid)
        kid = Scenes::FindComponent<Band_KidController>();
    kid->MatchdBand(band->Get<SpriteRenderer>()->sprite, bandIndex);
    PlaySound();
}

void Band_BandGuide::PlaySound() const {
    if (Device::SystemLanguage() == Language::Portuguese)
        return;
    const char* voice = bandIndex >= 0 && bandIndex < std::ssize(SPOT_VOICES) ? SPOT_VOICES[bandIndex] : Names::KNEE;
    SoundPlayer::Instance()->Play(GameBand::Instance()->m_locSoundData->GetLocAudioClip(voice), 1);
}

}
