#pragma once

#include "games/rescue/toycar_bridge/toycar_bridge_game.h"
#include "tests/support/play/play.h"

namespace Quorbel::Testing::ToyCarBridgePlay {

using namespace ToyCarBridge;

/// Where a world point shows through the bridge's camera, in pixels from the lower left corner.
inline Vec2 Seen(const ToyCarBridgeGameManager& game, Vec3 world) {
    const Vec3 screen = game.bridgeContainer->cam->WorldToScreen(world);
    return {screen.x, screen.y};
}

/// Whether the bridge is in view and its pieces wait in the tray.
inline bool Playing(const ToyCarBridgeGameManager& game) {
    return game.bridgeContainer && game.bridgeContainer->cam && game.bridgeContainer->cam->IsActive() &&
           game.correctCount < ToyCarBridgeGameManager::PIECES;
}

/// The pieces still floating in the tray.
inline List<Ref<SceneObject>> TrayPieces(const ToyCarBridgeGameManager& game) {
    List<Ref<SceneObject>> pieces;
    for (const Ref<SceneObject>& slot : game.bridgeContainer->touchObjPos->Children())
        for (const Ref<SceneObject>& piece : slot->Child(0)->Children())
            if (piece->tag == ToyCarBridegeNames::TARGET_TAG)
                pieces.Add(piece);
    return pieces;
}

/// The gap that a tray piece belongs in, while it is still open.
inline Ref<SceneObject> GapOf(const ToyCarBridgeGameManager& game, const Ref<SceneObject>& piece) {
    return game.bridgeContainer->selectedBlockObjects.Find([&](const Ref<SceneObject>& gap) {
        return gap->IsActive() && piece->name.find(gap->name) != std::string::npos;
    });
}

/// Picks the piece up where it shows and carries it in small steps until it shows over `to`, then lets go.
inline void Carry(Play& play, const ToyCarBridgeGameManager& game, const Ref<SceneObject>& piece, Vec3 to,
                  float seconds = 0.5f) {
    const Vec2 from = Seen(game, piece->Position());
    const Vec2 by = Seen(game, to) - from;
    play.Press(Aim::Pixel(from));
    play.Wait(0.1f);
    const int steps = 12;
    for (int step = 1; step <= steps; ++step)
        play.MoveTo(Aim::Pixel(from + by * (float(step) / steps)), seconds / steps);
    play.Wait(0.1f);
    play.Release();
}

}
