#pragma once

#include "engine/particles/particle_emitter.h"
#include "games/tracing/painter/mouse_painter.h"

#include <functional>

namespace Quorbel::VehicleTown {

/// The pointer painter of the vehicle colouring, on the camera: it turns the pointer's movement into stamps, in
/// evenly spaced lines or in puffs of spray, and loops the page's drawing sound while a stroke paints. Outside the
/// colouring page it paints plain lines, while `paintsWhile` holds.
class MousePainter : public Painter::MousePainter {
public:
    /// Hidden while a stroke paints, and shown again when the finger lifts.
    Ref<SceneObject> canvasUI;
    float lerpLate = 8; ///< Screen pixels between two stamps of a line.
    /// The spray's effect, which follows the finger; its children hold the emitters.
    Ref<SceneObject> sprayParticle;
    CONTENT_FIELDS(MousePainter, canvasUI, lerpLate, sprayParticle)

    Vec3 oldPos;   ///< The pointer at the last step painted; zero between strokes.
    Vec3 deltaPos; ///< How far it has gone since.
    float elapsedTime = 0;
    RoutineHandle DrawCroutine;
    List<Ref<ParticleEmitter>> sprayParticles;
    bool firstOpen = false; ///< Set by the first change of tool, which makes no sound.
    RoutineHandle coroutineColorSound;
    int oldIdx = -1;
    /// What a plain line painter waits for: in the garbage-truck game, the truck being held. Unset, it paints nothing.
    std::function<bool()> paintsWhile;

    /// 0 spray; any other number, lines. The tool in use already does nothing.
    void SetDrawCoroutine(int idx);
    static bool IsPointerOverUIObject();

    /// A line has at most this many stamps in a frame, spaced evenly towards the pointer.
    static constexpr int MOST_STAMPS = 13;
    /// Steps of a puff of spray, one a frame.
    static constexpr int SPRAY_STEPS = 5;

protected:
    void OnStart() override;
    /// Strokes are the routines' work: no stamp in every frame as the plain painter's.
    void OnFrame() override {}

private:
    Routine LinearPaint();
    Routine SprayPaint();
    Routine corSoundLoop();
    Routine corLinearPaintGarbageGame();
    /// Stamps where the ray from the main camera through the point meets a canvas; false where it meets none.
    bool PaintAt(Vec2 screenPoint, bool hideUi);
    /// The stamps between `oldPos` and the pointer, which then becomes `oldPos`.
    void PaintLine(Vec3 pointer, bool hideUi);
    void StopSound();
};

}
