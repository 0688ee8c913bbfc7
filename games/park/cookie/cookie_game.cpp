#include "games/park/cookie/cookie_game.h"

namespace Quorbel::CookieFeeding {

using namespace Park;
using Names = CookieGameSoundNames;
using Anims = CookieGameAnimNames;

void ShapesColorsCookieGame::SetUpPlay() {
    const int set = Random::Int(0, SET_COUNT);
    const List<Ref<Sprite>>& sprites = _data->GetCookieSprites(set);
    _cookieSprites = sprites;
    _cookieSprites.AddAll(sprites);

    // The friends are shuffled in the data itself.
    List<Ref<SceneObject>>& friends = _data->GetShapeGroupObject(set);
    const Ref<SceneObject> stage = Child(2);
    _cookiesParent = stage->Child(4);
    _shapesParent = stage->Child(set == 0 ? 2 : 3);
    CommonMathematics::ShuffleArray(friends);
    _shapeSceneObjects = friends;
    CommonMathematics::ShuffleArray(_cookieSprites);

    for (int i = 0; i < FRIEND_COUNT; ++i) {
        const Ref<SceneObject> place = _shapesParent->Child(i);
        const Ref<SceneObject> shape = _shapeSceneObjects[i]->CopyAt(place->Position(), {}, place);
        shape->Get<TouchReciever>()->SetOnTouchBegin(
            [this, controller = AnimatorOf(shape)](Touch) { CharacterTouch(controller); });
    }
    for (int i = 0; i < COOKIE_COUNT; ++i) {
        const Ref<SceneObject> cookie = _cookiesParent->Child(i);
        PictureOf(cookie)->sprite = _cookieSprites[i];
        cookie->Get<CookieTouchSystem>()->SetCorrectStr(_cookieSprites[i]->name);
    }
    _cookiesParent->SetActive(true);
    _shapesParent->SetActive(true);
    CorrectCount = 0;
}

Routine ShapesColorsCookieGame::OnGameLoop() {
    float wiggleTime = Time::Now();
    for (;;) {
        if (const int left = _cookiesParent->ChildCount(); Time::Now() > wiggleTime && left > 0) {
            wiggleTime = Time::Now() + WIGGLE_SECONDS;
            AnimatorOf(_cookiesParent->Child(Random::Int(0, left)))->Play(Anims::COOKIE_IDLE);
        }
        if (CorrectCount >= COOKIE_COUNT)
            co_return;
        co_await NextFrame();
    }
}

Routine ShapesColorsCookieGame::OnGameOutro() {
    for (int i = 0; i < FRIEND_COUNT; ++i)
        AnimatorOf(_shapesParent->Child(i)->Child(0))->Play(Anims::ENDING);
    PlayJingle();
    co_await NextFrame();
}

void ShapesColorsCookieGame::CharacterTouch(Ref<Animator> controller) {
    if (!AnimatorUtil::IsPlaying(controller, Anims::TOUCH) && CorrectCount < COOKIE_COUNT)
        controller->Play(Anims::TOUCH);
}

void CookieTouchSystem::TouchBeginCustom() {
    ShapesColorsCookieGame::Instance->PlayVoice(_correctStr);
    ShapesColorsCookieGame::Instance->PlayEffect(Names::TOUCH);
}

void CookieTouchSystem::CheckCorrect(Ref<SceneObject> target) {
    const Ref<ShapesColorsCookieGame> game = ShapesColorsCookieGame::Instance;
    if (!NameHas(target, _correctStr)) {
        AnimatorOf(target)->Play(Anims::WRONG);
        return ResetPos();
    }
    game->PlayEffect(Names::RIGHT);
    game->PlayEffect(Names::Named(Format("RIGHT_RANDOM_{0}", Random::Int(0, Names::RIGHT_RANDOM_COUNT))));
    RestartAt(game->Particle, target->Position());
    AnimatorOf(target)->Play(Anims::EAT);
    ++game->CorrectCount;
    Owner()->Destroy();
}

void CookieTouchSystem::ResetPos() {
    TouchFramework::ResetPos();
    ShapesColorsCookieGame::Instance->PlayEffect(Names::WRONG);
}

}
