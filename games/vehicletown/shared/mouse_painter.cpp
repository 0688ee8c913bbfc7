/*
 * Turns a held pointer into stamps on an InkCanvas. One endless drawing routine runs at a time,
 * held in DrawCroutine: lines or spray on the colouring page, where SetDrawCoroutine swaps them,
 * and plain lines elsewhere. Each stamp casts a ray from the main camera to find its canvas. On
 * the colouring page a second routine loops the drawing sound until the pointer lifts.
 */
#include "games/vehicletown/shared/mouse_painter.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/ui/pointers.h"
#include "framework/framework.h"
#include "framework/util/html_color.h"
#include "games/vehicletown/shared/color_game_btn.h"
#include "games/vehicletown/shared/color_scene.h"

#include <cmath>

namespace Quorbel::VehicleTown {

void MousePainter::OnStart() {
    firstOpen = false;
    if (*ColorScene::Instance) {
        if (sprayParticle)
            sprayParticles = sprayParticle->GetAllInChildren<ParticleEmitter>(Hidden::Include);
        DrawCroutine = StartRoutine(LinearPaint());
    } else {
        DrawCroutine = StartRoutine(corLinearPaintGarbageGame());
    }
}

bool MousePainter::IsPointerOverUIObject() {
    return !Pointers::Raycast(Input::MousePosition()).Empty();
}

void MousePainter::SetDrawCoroutine(int idx) {
    if (idx == oldIdx)
        return;
    oldIdx = idx;
    if (!DrawCroutine.IsRunning())
        return;
    // ColorGameManager opens the page on paint without a tap, and that is the change meant to pass
    // in silence.
    if (firstOpen)
        QBSoundManager::Instance()->PlaySound(ColorScene::Instance->buttonClip);
    firstOpen = true;
    StopRoutine(DrawCroutine);
    if (idx == 0) {
        Log::Info("Spray로 세팅");
        DrawCroutine = StartRoutine(SprayPaint());
    } else {
        Log::Info("Paint 모드로 셋팅");
        DrawCroutine = StartRoutine(LinearPaint());
    }
}

bool MousePainter::PaintAt(Vec2 screenPoint, bool hideUi) {
    const Hit3D hit = Physics3D::Raycast(Camera::Main()->ScreenRay(screenPoint));
    if (!hit.collider)
        return false;
    const Ref<Painter::InkCanvas> canvas = hit.collider->Owner()->Get<Painter::InkCanvas>();
    if (!canvas)
        return false;
    // Reached only when the ray has met a canvas, so a stroke beside the page leaves the controls
    // showing.
    if (hideUi && canvasUI)
        canvasUI->SetActive(false);
    PaintOn(*canvas, hit);
    return true;
}

void MousePainter::PaintLine(Vec3 pointer, bool hideUi) {
    // Zero marks a new stroke. Its first step only sets the starting point: the distance is 0,
    // which gives no stamps.
    if (oldPos == Vec3())
        oldPos = pointer;
    deltaPos = pointer - oldPos;
    // With a spacing of 8, a move of 20 pixels gives ceil(2.5) = 3 stamps, at 0, 1/3 and 2/3 of
    // the way; the end point is left to the next step, which starts there. A move of 200 would
    // need 25, is held to 13, and so has gaps of about 15 pixels.
    const int stamps = Math::Clamp(int(std::ceil(deltaPos.Length() / lerpLate)), 0, MOST_STAMPS);
    for (int i = 0; i < stamps; ++i)
        PaintAt(Vec2(Vec3::Lerp(oldPos, pointer, float(i) / float(stamps))), hideUi);
    oldPos = pointer;
}

void MousePainter::StopSound() {
    // The handle is emptied as well, so the next stroke starts a new loop with the sound then in
    // use.
    if (coroutineColorSound)
        StopRoutine(std::exchange(coroutineColorSound, {}));
}

Routine MousePainter::LinearPaint() {
    while (true) {
        if (Input::MouseHeld()) {
            // Over a control the stroke pauses but oldPos is kept, so on leaving it the line goes
            // on from the last point painted.
            if (!IsPointerOverUIObject()) {
                if (!coroutineColorSound.IsRunning())
                    coroutineColorSound = StartRoutine(corSoundLoop());
                PaintLine(Vec3(Input::MousePosition(), 0), true);
            }
        } else {
            StopSound();
            if (canvasUI)
                canvasUI->SetActive(true);
            elapsedTime = 0;
            oldPos = {};
        }
        co_await NextFrame();
    }
}

Routine MousePainter::SprayPaint() {
    while (true) {
        if (!Input::MouseHeld()) {
            if (canvasUI)
                canvasUI->SetActive(true);
            for (const Ref<ParticleEmitter>& particles : sprayParticles)
                particles->Stop();
            StopSound();
            co_await NextFrame();
            continue;
        }
        if (IsPointerOverUIObject()) {
            co_await NextFrame();
            continue;
        }
        co_await NextFrame();
        if (!coroutineColorSound.IsRunning())
            coroutineColorSound = StartRoutine(corSoundLoop());
        // Each step reads the pointer anew, so the puff follows the finger. Whether it is still
        // held or over a control is tested only between puffs.
        for (int step = 0; step < SPRAY_STEPS; ++step) {
            const Vec2 pointer = Input::MousePosition();
            if (sprayParticle) {
                const Vec3 world = Camera::Main()->ScreenToWorld(Vec3(pointer, 0));
                sprayParticle->SetPosition({world.x, world.y, 0});
            }
            const Hit3D hit = Physics3D::Raycast(Camera::Main()->ScreenRay(pointer));
            const Ref<Painter::InkCanvas> canvas =
                hit.collider ? hit.collider->Owner()->Get<Painter::InkCanvas>() : Ref<Painter::InkCanvas>();
            if (!canvas)
                continue;
            // Until a spray button has been clicked there is no code to parse, and the particles
            // take the brush's colour, which SelectSpray has set to the default.
            const Color color =
                ParseHtmlColor("#" + ColorGameBtn::curColorCodeSpray.Get().value_or("")).value_or(brush.Color());
            for (const Ref<ParticleEmitter>& particles : sprayParticles) {
                particles->startColor = color;
                particles->Play();
            }
            if (canvasUI)
                canvasUI->SetActive(false);
            PaintOn(*canvas, hit);
            co_await NextFrame();
        }
        co_await NextFrame();
    }
}

Routine MousePainter::corSoundLoop() {
    const Ref<SoundClip> clip = ColorScene::Instance->curColorClip;
    const float length = clip ? clip->Length() : 0;
    while (true) {
        QBSoundManager::Instance()->PlaySound(ColorScene::Instance->curColorClip);
        co_await Seconds(length);
    }
}

Routine MousePainter::corLinearPaintGarbageGame() {
    while (true) {
        if (Input::MouseHeld()) {
            // Calling an empty std::function throws, hence the test before the call.
            if (paintsWhile && paintsWhile())
                PaintLine(Vec3(Input::MousePosition(), 0), false);
        } else {
            elapsedTime = 0;
            oldPos = {};
        }
        co_await NextFrame();
    }
}

}
