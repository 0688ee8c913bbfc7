/*
 * Fills the road's surroundings and keeps them moving. SpawnStartObj lays out the first screen,
 * then StartSpawn runs one coroutine per layer that copies random pieces in beyond the right edge,
 * and the pieces and road strips scroll themselves. Movement and spawning gaps both stand still
 * while the game is not playing, so a pause leaves no holes or clusters.
 */
#include "games/running/car/game_run_b.h"

namespace Quorbel::RunB {
namespace {

bool VersionHas(const char* word) {
    return GameRunB::Instance()->CurrentType().find(word) != std::string::npos;
}

void Place(const Ref<SceneObject>& piece, const Ref<SceneObject>& parent, Vec3 localPosition) {
    piece->Copy(parent)->SetLocalPosition(localPosition);
}

}

// If the screen's right edge lies at world x 9, this gives 19.
float BeyondRightEdge() {
    return Camera::Main()->ScreenToWorld({float(Screen::Width()), 0, 0}).x + 10;
}

Until SecondsOfPlay(float seconds, bool orJust) {
    // The count lives in the closure, so each wait starts from zero, and it grows by one frame's
    // time per check. With frames of 0.25 s, a wait of 1 s ends on the fourth playing frame with
    // `orJust` and on the fifth without.
    return Until([seconds, orJust, played = 0.0f]() mutable {
        if (!GameRunB::Instance()->IsPlaying())
            return false;
        played += Time::Delta();
        return orJust ? played >= seconds : played > seconds;
    });
}

// The close-range layer follows the road at the front, the distant one the controller at the back.
const RunB_BgController::Layer RunB_BgController::LAYERS[9] = {
    {"CorSpawnBgObj", &GameRunB::listBgObj, Holder::Objects, 0, 0, SPAWN_GAP, false, &RunB_BgController::bgCoroutine},
    {"CorSpawnBgBack", &GameRunB::listBgBack, Holder::Objects, 0, 0, SPAWN_GAP, false,
     &RunB_BgController::bgBackCoroutine},
    {"CorSpawnBgCloud", &GameRunB::listBgCloud, Holder::Objects, 0, 0, 2, false, &RunB_BgController::bgCloudCoroutine},
    {"CorSpawnBgCloudTop", &GameRunB::listBgCloudTop, Holder::Objects, 0, 0, SPAWN_GAP, false,
     &RunB_BgController::bgCloudTopCoroutine},
    {"CorSpawnBgFloorTop", &GameRunB::listBgFloor, Holder::FloorTop, 0, 0, 4.5f, false,
     &RunB_BgController::bgFloorTopCoroutine},
    {"CorSpawnBgFloorMid", &GameRunB::listBgFloor, Holder::FloorMid, 10.37f, 0, 6.87f, false,
     &RunB_BgController::bgFloorMidCoroutine},
    {"CorSpawnBgFloorBot", &GameRunB::listBgFloor, Holder::FloorBot, 6.43f, 0, 5.93f, false,
     &RunB_BgController::bgFloorBotCoroutine},
    {"CorSpawnBgCloserange", &GameRunB::listBgCloserange, Holder::AboveController, 4, -20, SPAWN_GAP, true,
     &RunB_BgController::bgCloserangeCoroutine},
    {"CorSpawnBgDistant", &GameRunB::listBgDistant, Holder::Controller, 0, 0, SPAWN_GAP, false,
     &RunB_BgController::bgDistantCoroutine},
};

void RunB_BgController::SpawnStartObj() {
    const Ref<GameRunB> game = GameRunB::Instance();
    for (const auto& piece : {game->listBgObj[0], game->listBgBack[0]})
        Place(piece, Bg_obj_parent, piece->LocalPosition().WithZ(0));
    // The holder's units are hundredths, so 600 puts the cloud 6 world units to the right of the
    // holder.
    Place(game->listBgCloud[0], Bg_obj_parent, {600, game->listBgCloud[0]->LocalPosition().y, 0});
    Place(game->listBgCloudTop[0], Bg_obj_parent, game->listBgCloudTop[0]->LocalPosition().WithZ(0));

    // Draws 0, 1 or 2, so the floor list needs at least three pieces. The differing x values
    // stagger the three rows.
    Place(game->listBgFloor[Random::Int(0, 3)], Bg_floor_top_parent, {700, 0, 0});
    Place(game->listBgFloor[Random::Int(0, 3)], Bg_floor_mid_parent, {0, 0, 0});
    Place(game->listBgFloor[Random::Int(0, 3)], Bg_floor_bot_parent, {300, 0, 0});
    if (VersionHas("shape"))
        Place(game->listBgCloserange[0], Parent(), game->listBgCloserange[0]->LocalPosition().WithZ(-20));
}

void RunB_BgController::StartSpawn(bool isShape) {
    // Cutting the table at seven relies on its order: the close-range and distant layers must stay
    // last. The coroutines keep pointers to the entries, which stay valid because the table is
    // static.
    for (const Layer& layer : std::span(LAYERS).first(isShape ? 9 : 7))
        this->*layer.handle = StartRoutine(CorSpawnLayer(&layer));
}

// Pieces that are already out go on scrolling; this ends the supply alone.
void RunB_BgController::StopBgSpawn() {
    for (const Layer& layer : LAYERS)
        StopRoutine(this->*layer.handle);
}

Ref<SceneObject> RunB_BgController::HolderOf(Holder holder) const {
    switch (holder) {
    case Holder::Objects:
        return Bg_obj_parent;
    case Holder::FloorTop:
        return Bg_floor_top_parent;
    case Holder::FloorMid:
        return Bg_floor_mid_parent;
    case Holder::FloorBot:
        return Bg_floor_bot_parent;
    case Holder::AboveController:
        return Parent();
    case Holder::Controller:
        break;
    }
    return Owner();
}

Routine RunB_BgController::CorSpawnLayer(const Layer* layer) {
    while (!GameRunB::Instance()->IsGameEnd()) {
        const GameRunB& game = *GameRunB::Instance();
        const Ref<SceneObject> original = Random::Pick(game.*layer->pieces);
        const Ref<SceneObject> piece = original->Copy(HolderOf(layer->holder));
        // The world position comes first and the local depth second, because setting the position
        // also writes z and would undo the depth.
        piece->SetPosition({spawnPosX + layer->offsetX, original->Position().y, 0});
        piece->SetLocalPosition(piece->LocalPosition().WithZ(layer->localZ));
        // An irregular layer with a gap of 1 waits between 2 and 4 s. The end of the game is
        // noticed after this wait, so no further piece comes then.
        co_await SecondsOfPlay(layer->gap + (layer->irregular ? Random::Float(1, 3) : 0), true);
    }
}

void RunB_BgObjController::OnStart() {
    // Mirrors the right edge, which fits a camera centred on x 0: 19 on the right gives -19 on the
    // left.
    bgData->LeftPosX = -BeyondRightEdge();
    SR = Get<SpriteRenderer>();
    // A picture 20 wide gives -19, and wrapping puts it at 19, so two such pieces overlap by a
    // little instead of showing a seam.
    leftX = 1 - SR->sprite->Size().x;
}

void RunB_BgObjController::OnFrame() {
    const Ref<GameRunB> game = GameRunB::Instance();
    if (!game->IsPlaying())
        return;
    SetLocalPosition(LocalPosition() - Vec3::RIGHT * (bgData->MoveSpeed * Time::Delta()));
    // After the game has ended the pieces still slide along, but what has passed neither returns
    // nor is removed.
    if (game->IsGameEnd())
        return;
    if (type == ENUM_OBJ_TYPE::MOVE && Position().x <= leftX)
        SetPosition({-leftX, Position().y, 0});
    else if (type == ENUM_OBJ_TYPE::DEFAULT && Position().x <= bgData->LeftPosX)
        Owner()->Destroy();
}

void RunB_ScrollingBgObj::OnStart() {
    sizeX = bgRd->WorldBounds().size.x;
    if (VersionHas("color"))
        choke = COLOR_CHOKE;
}

void RunB_ScrollingBgObj::OnFrame() {
    if (!GameRunB::Instance()->IsPlaying())
        return;
    SetPosition(Position() - Vec3::RIGHT * (moveSpeedSprite * Time::Delta()));
    // A strip 40 wide jumps from -40 to 39.5 in the shape version and to 38.4 in the colour
    // version; the choke is the overlap with its neighbour.
    if (Position().x <= -sizeX)
        SetPosition({sizeX - choke, Position().y, 0});
}

void RunB_AnimObjSound::PlayTutorialSound() {
    GameRunB::Instance()->PlayEffect(RunBSoundNames::TUTORIAL);
}

void RunB_AnimObjSound::PlayMapSound() {
    GameRunB::Instance()->PlayEffect(RunBSoundNames::MAP);
}

}
