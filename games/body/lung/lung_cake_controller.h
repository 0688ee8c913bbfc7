#pragma once

#include "framework/framework.h"

namespace Quorbel::Dev {

/// The cake: stages of small candles, one put out a puff, then one big candle that flickers under several puffs. Its
/// animations, moved on by the integer "Next", carry the character from stage to stage and end the game.
class Lung_CakeController : public Component {
public:
    List<Ref<SceneObject>> listCandleGroup; ///< One a stage; the candles are its children.
    Ref<SceneObject> candleOutParticlePrefab;
    List<Ref<Animator>> listCandle;
    List<bool> listCandleAlive;
    Ref<Animator> cakeAnim;
    bool isFirst = true;
    bool isBlowing = false; ///< A candle routine is running.
    int lastStage = 4;
    int stage = -1;
    int candleCnt = 0; ///< The next candle to put out.
    int lastCandleLife = 5;
    float candleDelay = 0.75f;
    int nextAnimCnt = 0;
    Vec2 pos_out_fx_big = {-0.25f, 4.65f};
    Vec2 pos_out_fx_small = {-0.175f, 3.6f};
    bool upKid = false; ///< The character is being moved up: puffs are dropped.
    bool blowOnce = false;
    CONTENT_FIELDS(Lung_CakeController, listCandleGroup, candleOutParticlePrefab, lastStage, lastCandleLife,
                   candleDelay, pos_out_fx_big, pos_out_fx_small)
    CONTENT_METHODS(Lung_CakeController, UpKid, EndMove, EndGame, BlowCandle)

    void SetNextStage(bool moveCheck);
    Ref<SceneObject> GetCurrentCandleTrans() const;
    void BlowCandle();
    /// No puff is left in the scene.
    static bool CheckBlow();
    void UpKid();
    void EndMove();
    void EndGame();
    void PlayCandleOutParticle(const Ref<SceneObject>& trans, Vec2 pos);
    /// One a puff that reaches the cake.
    Routine CorBlowCandle();

protected:
    void OnStart() override;

private:
    void NextAnimation();
    void PutOut(int index, const char* sound, Vec2 smokeAt, const char* trigger);
    bool KidIsBlowing() const;
};

}
