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

float BeyondRightEdge() {
    return Camera::Main()->ScreenToWorld({float(Screen::Width()), 0, 0}).x + 10;
}

Until SecondsOfPlay(float seconds) {
    return Until([seconds]() mutable {
        if (!GameRunB::Instance()->IsPlaying())
            return false;
        seconds -= Time::Delta();
        return seconds < 0;
    });
}

void RunB_BgController::SpawnStartObj() {
    const Ref<GameRunB> game = GameRunB::Instance();
    for (const auto& piece : {game->listBgObj[0], game->listBgBack[0]})
        Place(piece, Bg_obj_parent, piece->LocalPosition().WithZ(0));
    Place(game->listBgCloud[0], Bg_obj_parent, {600, game->listBgCloud[0]->LocalPosition().y, 0});
    Place(game->listBgCloudTop[0], Bg_obj_parent, game->listBgCloudTop[0]->LocalPosition().WithZ(0));

    Place(game->listBgFloor[Random::Int(0, 3)], Bg_floor_top_parent, {700, 0, 0});
    Place(game->listBgFloor[Random::Int(0, 3)], Bg_floor_mid_parent, {0, 0, 0});
    Place(game->listBgFloor[Random::Int(0, 3)], Bg_floor_bot_parent, {300, 0, 0});
    if (VersionHas("shape"))
        Place(game->listBgCloserange[0], Parent(), game->listBgCloserange[0]->LocalPosition().WithZ(-20));
}

void RunB_BgController::StartSpawn(bool isShape) {
    const Ref<GameRunB> game = GameRunB::Instance();
    List<Layer> layers = {
        {game->listBgObj, Bg_obj_parent},
        {game->listBgBack, Bg_obj_parent},
        {game->listBgCloud, Bg_obj_parent, 2},
        {game->listBgCloudTop, Bg_obj_parent},
        {game->listBgFloor, Bg_floor_top_parent, 4.5f},
        {game->listBgFloor, Bg_floor_mid_parent, 6.87f, 10.37f},
        {game->listBgFloor, Bg_floor_bot_parent, 5.93f, 6.43f},
    };
    if (isShape) {
        layers.Add({game->listBgCloserange, Parent(), SPAWN_GAP, 4, -20, true});
        layers.Add({game->listBgDistant, Owner()});
    }
    for (const Layer& layer : layers)
        m_layerRoutines.Add(StartRoutine(CorSpawnLayer(layer)));
}

void RunB_BgController::StopBgSpawn() {
    for (const RoutineHandle& routine : m_layerRoutines)
        StopRoutine(routine);
}

Routine RunB_BgController::CorSpawnLayer(Layer layer) {
    while (!GameRunB::Instance()->IsGameEnd()) {
        const Ref<SceneObject> original = Random::Pick(layer.pieces), piece = original->Copy(layer.parent);
        piece->SetPosition({spawnPosX + layer.offsetX, original->Position().y, 0});
        piece->SetLocalPosition(piece->LocalPosition().WithZ(layer.localZ));
        co_await SecondsOfPlay(layer.gap + (layer.irregular ? Random::Float(1, 3) : 0));
    }
}

void RunB_BgObjController::OnStart() {
    bgData->LeftPosX = -BeyondRightEdge();
    SR = Get<SpriteRenderer>();
    leftX = 1 - SR->sprite->Size().x;
}

void RunB_BgObjController::OnFrame() {
    const Ref<GameRunB> game = GameRunB::Instance();
    if (!game->IsPlaying())
        return;
    SetLocalPosition(LocalPosition() - Vec3::RIGHT * (bgData->MoveSpeed * Time::Delta()));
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
