/*
 * Animates the dashboard's toy controls, switches the music, and ties both to the scene.
 * WireDrivePanels finds the panels by their objects' names, gives them their sounds and turns
 * presses on the klaxon and the sirens into calls to Tap and SpriteAnim.
 */
#include "games/vehicletown/driving/drive_panels.h"

namespace Quorbel::VehicleTown {
namespace {

constexpr float BLINK_SECONDS = 0.5f;

}

// A panel without a sound borrows its partner's as it stands at this moment; WireDrivePanels may
// still replace it by name. The starting picture is kept so that a blink can put it back.
void DrivePannelObj::OnStart() {
    if (!audioClip && eachOtherAnim) {
        if (const auto partner = eachOtherAnim->Get<DrivePannelObj>())
            audioClip = partner->audioClip;
    }
    if (animSprite) {
        image = Get<Image>();
        if (image)
            oldSprite = image->sprite;
    }
    anim = Get<Animator>();
}

// Triggers the partner's animator directly and does not call its Tap, so the sound plays once and
// two panels that name each other do not loop.
void DrivePannelObj::Tap() {
    if (anim)
        anim->SetTrigger("tap");
    if (eachOtherAnim) {
        if (const auto partner = eachOtherAnim->Get<Animator>())
            partner->SetTrigger("tap");
    }
    QBSoundManager::Instance()->PlaySound(audioClip);
}

void DrivePannelObj::SpriteAnim() {
    if (spriteAnimCoroutine)
        return;
    QBSoundManager::Instance()->PlaySound(audioClip);
    if (animSprite)
        spriteAnimCoroutine = StartRoutine(corSpriteAnim());
}

// Two blinks of 0.5 s lit and 0.5 s unlit make 2 s. Clearing the handle at the end is what lets
// SpriteAnim accept a press again.
Routine DrivePannelObj::corSpriteAnim() {
    for (int blink = 0; blink < 2; ++blink) {
        if (image)
            image->sprite = animSprite;
        co_await Seconds(BLINK_SECONDS);
        if (image)
            image->sprite = oldSprite;
        co_await Seconds(BLINK_SECONDS);
    }
    spriteAnimCoroutine = nullptr;
}

// The switch starts with child 0's picture, the same one that DoToggle shows while the music is
// on.
void DriveSwitch::OnStart() {
    image = Get<Image>();
    toggle = Get<Toggle>();
    if (image)
        onImg = image->sprite;
    if (OwnerObject().ChildCount() > 0) {
        if (const auto second = Child(0)->Get<Image>())
            offImg = second->sprite;
    }
    if (toggle) {
        toggle->pressedScale = 1;
        toggle->pressedTint = Color::WHITE;
    }
    if (image)
        image->sprite = offImg;
}

// Both sound services are switched, because one drive plays its music through SoundPlayer and the
// other through QBSoundManager. A missing toggle counts as off.
void DriveSwitch::DoToggle() {
    const bool on = toggle && toggle->IsOn();
    Log::Info(on ? "True" : "False");
    const auto manager = QBSoundManager::Instance();
    const bool hasMusic = manager && !manager->AudioBGMPool().empty();
    if (on) {
        if (hasMusic)
            manager->ResumeBGM();
        SoundPlayer::Instance()->ResumeBGM();
        if (image)
            image->sprite = offImg;
        Log::Info("ON!");
    } else {
        if (hasMusic)
            manager->PauseBGM();
        SoundPlayer::Instance()->PauseBGM();
        if (image)
            image->sprite = onImg;
        Log::Info("Off!");
    }
}

DriveKlaxon WireDrivePanels(const DrivePanelSounds& sounds, int& sirenIdx) {
    DriveKlaxon klaxon;
    klaxon.button = Scenes::Find("Klaxon");
    if (const auto holder = Scenes::Find("img_klaxon_right"); holder && holder->ChildCount() > 0)
        klaxon.panel = holder->Child(0)->Get<DrivePannelObj>();

    const List<Ref<DrivePannelObj>> panels = Scenes::FindComponents<DrivePannelObj>();
    for (int i = 0; i < panels.Count(); ++i) {
        const Ref<DrivePannelObj>& panel = panels[i];
        const std::string& name = panel->Owner()->name;
        if (name == "Klaxon")
            klaxon.button = panel->Owner();
        if (name == "img_klaxon_right")
            klaxon.panel = panel;
        if (name.find("signal") != std::string::npos)
            panel->audioClip = sounds.turnSignal;
        if (name == "img_phone")
            panel->audioClip = sounds.walkieTalkie;
        if (name == "img_speedometer")
            panel->audioClip = sounds.speedometer;
        if (name == "Siren") {
            // The callbacks hold this variable by reference, so the caller's sirenIdx must outlive
            // the panels' press events. The panel list is captured by value.
            sirenIdx = i;
            // Reads the index when pressed, so every siren blinks the last of them.
            panel->Owner()->GetOrAdd<PointerEvents>()->onDown.Add(panel.Get(), [panels, &sirenIdx](PointerEvent) {
                if (sirenIdx >= 0 && sirenIdx < panels.Count())
                    panels[sirenIdx]->SpriteAnim();
            });
        }
    }

    if (klaxon.button && klaxon.panel) {
        if (const auto button = klaxon.button->Get<Button>())
            button->onClick.Add(klaxon.panel.Get(), [panel = klaxon.panel] { panel->Tap(); });
    }
    return klaxon;
}

}
