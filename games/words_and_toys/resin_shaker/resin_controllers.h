#pragma once

#include "framework/framework.h"

namespace Quorbel::ResinShaker {

constexpr const char* LAYER_DECO = "Resin_Parts_Deco";
constexpr const char* LAYER_ALPHABET = "Resin_Parts_Alphabet";

/// A letter or a decoration, to be dragged into the shaker. Its object's name contains "Parts".
class Resin_PartsController : public Component {
public:
    enum class PartsType { Alphabet, Deco };

    PartsType _partsType = PartsType::Alphabet;
    bool onShaker = false;   ///< In the drop area.
    bool stayShaker = false; ///< Let go there.
    CONTENT_FIELDS(Resin_PartsController, _partsType, onShaker, stayShaker)
    CONTENT_METHODS(Resin_PartsController, DropParts, ResetParts, PlayHint, StopHint, RemoveTouchEvent)

    void SetParts(Ref<Sprite> sprite100, Ref<Sprite> sprite90, Ref<Sprite> sprite70, Ref<SceneObject> dropEffect,
                  const std::string& letter);
    void SetParts(Ref<Sprite> sprite100, Ref<Sprite> sprite80, Ref<SceneObject> dropEffect);
    void SetTouchEvent();
    void RemoveTouchEvent() { touchReciever->ClearAllEvents(); }
    void DropParts();
    void ResetParts();
    void PlayHint();
    void StopHint();
    void ShakeParts(float x, float y) { rigid2D->velocity = {x, y}; }

    PartsType _PartsType() const { return _partsType; }
    Ref<CircleCollider2D> Coll2D() const { return coll2D; }
    Ref<Body2D> Rigid2D() const { return rigid2D; }
    bool IsTouched() const { return isTouched; }
    Ref<Sprite> GetAlphabet100() const { return sprite_100; }
    /// The counting and the last screens tell letters by their object's name.
    bool IsNamedAsLetter() const { return Name().find("Alphabet") != std::string::npos; }
    void PutOnLayer(const char* layer) { Owner()->layer = Layers::Named(layer); }

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void OnTouchBegin(const Touch& touch);
    void Follow(const Touch& touch);
    void OnTouchEnd();
    Routine CorHint();

    std::string alphabet;
    Ref<Camera> mainCam;
    Ref<TouchReciever> touchReciever;
    Ref<CircleCollider2D> coll2D;
    Ref<Body2D> rigid2D;
    Ref<SpriteRenderer> SR;
    Vec2 startPos;
    bool isTouched = false;
    Ref<SceneObject> dropParticle;
    Ref<Sprite> sprite_100, sprite_90, sprite_80, sprite_70;
    RoutineHandle hintCoroutine;
};

/// Counts the parts in its drop area, which is its second collider, and moves the game on when all are in.
class Resin_ShakerController : public Component {
public:
    List<Ref<SceneObject>> listPartsPos; ///< The start places that are still free.
    CONTENT_FIELDS(Resin_ShakerController, listPartsPos)

    void SetPartsPos(const AnyObject& part);
    void WordLength(int missing) { wordLength = missing; }
    void DecoLength(int missing) { decoLength = missing; }
    bool CanNext() const { return canNext; }
    bool Baked() const { return baked; }
    void Baked(bool value) { baked = value; }
    Ref<Collider2D> Coll2D() const { return coll2D; }

    void OnOverlapBegin(Ref<Collider2D> other) override;
    void OnOverlapStay(Ref<Collider2D> other) override;
    void OnOverlapEnd(Ref<Collider2D> other) override;

protected:
    void OnCreate() override { coll2D = Owner()->GetAll<Collider2D>()[1]; }

private:
    Routine CorWaitAndGoNext(Ref<Resin_PartsController> lastPart);

    Ref<Collider2D> coll2D;
    List<Ref<Resin_PartsController>> listParts;
    Ref<Resin_PartsController> parts; ///< The one that waits to drop in.
    // How many are still missing.
    int wordLength = -1;
    int decoLength = -1;
    bool canNext = false;
    bool baked = false;
};

/// One of the shapes to choose from.
class Resin_ShakerSelector : public Component {
public:
    enum class ShakerType { Circle, Triangle, Rectangle, Heart, Star, Diamond };

    ShakerType type = ShakerType::Circle;
    Ref<SceneObject> tapParticle;
    CONTENT_FIELDS(Resin_ShakerSelector, type, tapParticle)

    void DisableSelector() { anim->Play("New State"); }
    ShakerType GetShakerType() const { return type; }

protected:
    void OnStart() override;

private:
    void OnTouchBegin();
    Routine CorPlayParticle();

    Ref<TouchReciever> touchReciever;
    Ref<Animator> anim;
    Ref<SpriteRenderer> shineSR;
    RoutineHandle particleCoroutine;
};

using ShakerType = Resin_ShakerSelector::ShakerType;

}
