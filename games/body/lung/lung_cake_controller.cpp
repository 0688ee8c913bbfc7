/*
 * Puts out the cake's candles puff by puff and moves the cake and the character on between stages.
 * A puff enters through BlowCandle, whose routine acts on the candle at candleCnt, waits
 * candleDelay and then picks what follows: the surprise, the next candle or the next stage.
 * isBlowing and upKid gate that routine, so puffs that arrive meanwhile are dropped, not queued.
 * Touch is banned through GameLung when a stage is cleared, and EndMove lifts the ban.
 */
#include "games/body/lung/lung_cake_controller.h"

#include "games/body/lung/game_lung.h"

namespace Quorbel::Dev {
namespace {

using Names = LungSoundNames;

constexpr float SMOKE_SECONDS = 2;

}

void Lung_CakeController::OnStart() {
    cakeAnim = Get<Animator>();
    SetNextStage(false);
}

void Lung_CakeController::SetNextStage(bool moveCheck) {
    // stage starts at -1, so the call from OnStart opens stage 0. With lastStage 4, stages 0 to 3
    // have candles; the step to 4 leaves the lists as they are and only advances the animation,
    // and further puffs are dropped because candleCnt already equals the list's length.
    ++stage;
    if (stage < lastStage) {
        listCandle.Clear();
        listCandleAlive.Clear();
        candleCnt = 0;
        for (const Ref<SceneObject>& child : listCandleGroup[stage]->Children())
            if (const Ref<Animator> candle = child->Get<Animator>()) {
                listCandle.Add(candle);
                listCandleAlive.Add(true);
            }
        if (!moveCheck)
            return;
        GameLung::Instance()->SetIsBlowing(false);
    }
    NextAnimation();
}

void Lung_CakeController::NextAnimation() {
    cakeAnim->SetInteger("Next", ++nextAnimCnt);
}

Ref<SceneObject> Lung_CakeController::GetCurrentCandleTrans() const {
    // After the last candle of a stage candleCnt equals the count, so the last candle stands in
    // until the next stage is loaded.
    return (candleCnt < listCandle.Count() ? listCandle[candleCnt] : listCandle.Last())->Owner();
}

void Lung_CakeController::BlowCandle() {
    StartRoutine(CorBlowCandle());
}

bool Lung_CakeController::CheckBlow() {
    return Scenes::FindComponents<Lung_Fx_Blow_Controller>().Empty();
}

void Lung_CakeController::UpKid() {
    upKid = true;
    const Ref<GameLung> game = GameLung::Instance();
    game->m_kid->KidAnim()->Play(game->KidState("_surprised"));
    game->PlayEffect(Names::SFX_UP1);
}

void Lung_CakeController::EndMove() {
    const Ref<GameLung> game = GameLung::Instance();
    game->SetIsTouchBen(false);
    upKid = false;
    // CorBlowCandle also calls this between candles, so blowOnce keeps the blow sound to the first
    // call.
    if (!blowOnce) {
        game->PlayBlowSound();
        blowOnce = true;
    }
}

void Lung_CakeController::EndGame() {
    GameLung::Instance()->SetIsGameEnd(true);
}

void Lung_CakeController::PlayCandleOutParticle(const Ref<SceneObject>& trans, Vec2 pos) {
    const Ref<SceneObject> smoke = candleOutParticlePrefab->Copy(trans);
    smoke->SetLocalPosition({pos.x, pos.y, 0});
    smoke->SetLocalScale(1);
    smoke->Destroy(SMOKE_SECONDS);
}

void Lung_CakeController::PutOut(int index, const char* sound, Vec2 smokeAt, const char* trigger) {
    listCandleAlive[index] = false;
    GameLung::Instance()->PlayEffect(sound);
    PlayCandleOutParticle(listCandle[index]->Owner(), smokeAt);
    ++candleCnt;
    listCandle[index]->SetTrigger(trigger);
}

bool Lung_CakeController::KidIsBlowing() const {
    const Ref<GameLung> game = GameLung::Instance();
    const Ref<Animator> kid = game->m_kid->KidAnim();
    for (const char* suffix : {"_blow", "_blowing", "_blow_end"})
        if (kid->IsInState(game->KidState(suffix)))
            return true;
    return false;
}

Routine Lung_CakeController::CorBlowCandle() {
    // A puff that finds every candle of the stage out already has nothing to put out, and is dropped.
    if (isBlowing || upKid || candleCnt >= listCandle.Count())
        co_return;
    isBlowing = true;
    const Ref<GameLung> game = GameLung::Instance();

    if (stage < lastStage - 1) {
        if (listCandleAlive[candleCnt])
            PutOut(candleCnt, Names::SFX_CANDLE, pos_out_fx_small, "Out");
    } else if (lastCandleLife >= 2) {
        // With lastCandleLife 5, four puffs bring it to 4, 3, 2 and 1, the first three also asking
        // for the wave unless it already plays; the fifth puff puts the candle out.
        --lastCandleLife;
        const Ref<Animator> candle = listCandle[candleCnt];
        if (!candle->IsInState("candle_wave") && lastCandleLife >= 2)
            candle->SetTrigger("Wave");
        co_await Seconds(candleDelay);
        isBlowing = false;
        co_return;
    } else {
        PutOut(candleCnt, Names::SFX_DONE, pos_out_fx_big, "BigOut");
    }

    co_await Seconds(candleDelay);
    if (upKid) {
        isBlowing = false;
    } else if (isFirst) {
        isFirst = false;
        co_await Seconds(1);
        NextAnimation();
        // The surprise cuts short a breath that a tap has begun, and that breath would have lifted the tap ban.
        game->SetIsTouchBen(false);
        game->m_kid->KidAnim()->Play(game->KidState("_surprised"));
        if (game->GameResourcesType() == "lungboy")
            game->PlayEffect(Names::SFX_GIGGLE1);
        isBlowing = false;
    } else if (candleCnt < listCandle.Count()) {
        EndMove();
        isBlowing = false;
    } else {
        game->SetIsTouchBen(true);
        // SetNextStage empties the candle lists, so it waits until the character's breath and the
        // puffs in the scene are over. isBlowing stays true meanwhile.
        while (KidIsBlowing() || !CheckBlow())
            co_await NextFrame();
        SetNextStage(true);
        isBlowing = false;
    }
}

}
