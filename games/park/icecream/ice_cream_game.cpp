/*
 * Runs a game of building three ice creams in three steps: lower scoops, upper scoops and
 * toppings. SetUpPlay picks one background theme and names cones and pieces after their shapes,
 * and those names decide whether a drop is right. A right drop hides the piece, plays the cone's
 * animation and calls CorrectCountUp; the third one moves GameStep on, shuffles the pieces' places
 * and brings them back with their next picture. GameStep is shared by the game and its pieces, and
 * passes LAST_STEP when all toppings are placed.
 */
#include "games/park/icecream/ice_cream_game.h"

namespace Quorbel::IceCreamCone {

using namespace Park;
using Names = IceCreamGameSoundNames;
using Anims = IceCreamGameAnimNames;

List<Ref<Sprite>> IceCreamGameData::GetReturnValue(int index, const List<Ref<Sprite>>& list) {
    const int half = list.Count() / 2;
    List<Ref<Sprite>> chosen;
    // Six entries make halves of three, so index 1 yields entries 3, 4 and 5. With an odd count
    // the last entry is never chosen.
    for (int i = 0; i < half; ++i)
        chosen.Add(list[index * half + i]);
    return chosen;
}

Ref<IceCreamTouchSystem> IceCreamGame::Piece(int j) const {
    return DragObjectParent->Child(j)->Get<IceCreamTouchSystem>();
}

std::string IceCreamGame::ShapeName(int variant) const {
    // Cuts the fixed prefix off, so the sprite's name must have at least SHAPE_PREFIX letters; a
    // shorter one makes substr throw.
    return _iceCreamToppingShapeSprite[variant]->name.substr(IceCreamGameData::SHAPE_PREFIX);
}

void IceCreamGame::SetUpPlay() {
    // One draw serves the background and all the lists, which keeps the pictures in the same
    // style.
    const int theme = Random::Int(0, 2);
    BgParent->Child(theme)->SetActive(true);
    _iceCreamFloorOneSprite = _data->GetIceCreamFloorOneSprite(theme);
    _iceCreamFloorTwoSprite = _data->GetIceCreamFloorTwoSprite(theme);
    _iceCreamAnimShadowSprites = _data->GetIceCreamAnimShadowSprites(theme);
    _iceCreamAnimCornSprites = _data->GetIceCreamAnimCornSprites(theme);
    _iceCreamGuideSprite = _data->GetIceCreamGuideSprite(theme);
    _iceCreamToppingSprites = _data->GetIceCreamToppingSprites(theme);
    _iceCreamToppingDishSprites = _data->GetIceCreamToppingDishSprites(theme);
    _iceCreamToppingShapeSprite = _data->GetIceCreamToppingShapeSprite(theme);

    CommonMathematics::ShuffleArray(ramdomArrayIndex);
    for (int i = 0; i < CONE_COUNT; ++i)
        DressCone(i, ramdomArrayIndex[i]);

    // A second shuffle makes the order of the pieces independent of that of the cones. Only the
    // variant links them: it gives a piece and its cone the same shape name.
    CommonMathematics::ShuffleArray(ramdomArrayIndex);
    for (int j = 0; j < CONE_COUNT; ++j) {
        const int variant = ramdomArrayIndex[j];
        Piece(j)->GameSetting(_iceCreamFloorOneSprite[variant], _iceCreamFloorTwoSprite[variant],
                              _iceCreamToppingDishSprites[variant]);
        Piece(j)->Owner()->name = ShapeName(variant);
    }
    GameStep = 0;
    CorrectCount = 0;
}

void IceCreamGame::DressCone(int i, int variant) {
    const Ref<SceneObject> cone = Cone(i);
    cone->name = ShapeName(variant);
    for (const Ref<SceneObject>& mark : cone->Child(MARKS)->Children())
        PictureOf(mark)->sprite = _iceCreamToppingShapeSprite[variant];
    const auto show = [&](int part, const Ref<Sprite>& sprite) { PictureOf(cone->Child(part))->sprite = sprite; };
    show(TOPPING, _iceCreamToppingSprites[variant]);
    show(UPPER_SCOOP, _iceCreamFloorTwoSprite[variant]);
    show(LOWER_SCOOP, _iceCreamFloorOneSprite[variant]);
    show(WAFER, _iceCreamAnimCornSprites[variant]);
    // Guides and shadows go by position and not by variant: k fills children 7 and 8 with guides,
    // 9 and 10 with shadows.
    for (const int k : {0, 1}) {
        show(GUIDES + k, _iceCreamGuideSprite[k]);
        show(SHADOWS + k, _iceCreamAnimShadowSprites[k]);
    }
    cone->SetActive(true);
}

Routine IceCreamGame::OnGameIntro() {
    PlayMusic();
    co_await NextFrame();
    PlayEffect(Names::START);
}

void IceCreamGame::CorrectCountUp() {
    // The sound is chosen before GameStep can change, so the third drop of a step still gets that
    // step's sound.
    PlayEffect(GameStep == LAST_STEP ? Names::TOPPING_CORRECT : Names::ICECREAM_CORRECT);
    if (++CorrectCount < CONE_COUNT)
        return;
    // After the third topping GameStep becomes 3 and the pieces stay hidden.
    if (++GameStep > LAST_STEP)
        return;
    SwapPlaces();
    for (int j = 0; j < CONE_COUNT; ++j) {
        Piece(j)->Owner()->SetActive(true);
        Piece(j)->NextStepSetting(GameStep);
    }
}

// Moves the pieces round in a ring, so none keeps its place. With the order 2, 0, 1, piece 2 goes
// to the place of 0, piece 0 to that of 1, and piece 1 to the old place of 2, which must be
// remembered because piece 2 has already moved.
void IceCreamGame::SwapPlaces() {
    CommonMathematics::ShuffleArray(ramdomArrayIndex);
    const Ref<IceCreamTouchSystem> first = Piece(ramdomArrayIndex[0]), second = Piece(ramdomArrayIndex[1]),
                                   third = Piece(ramdomArrayIndex[2]);
    const Vec3 remembered = first->Position();
    CorrectCount = 0;
    const auto moveTo = [](const Ref<IceCreamTouchSystem>& piece, Vec3 place) {
        piece->SetPosition(place);
        // The return position changes along with the position, or a wrong drop would send the
        // piece to its former place.
        piece->ReturnBackPos = place;
    };
    moveTo(first, second->Position());
    moveTo(second, third->Position());
    moveTo(third, remembered);
}

Routine IceCreamGame::OnGameOutro() {
    PlayJingle();
    AnimatorOf(Cone(0))->Play(Anims::ENDING);
    AnimatorOf(Cone(2))->Play(Anims::ENDING);
    // The middle cone follows half an animation after the outer two.
    co_await Seconds(AnimatorOf(Cone(0))->StateLength() / 2);
    AnimatorOf(Cone(1))->Play(Anims::ENDING);
    co_await NextFrame();
}

void IceCreamTouchSystem::OnCreate() {
    _spriteRenderer = PictureOf(Child(0));
    ReturnBackPos = Position();
    ShadowObj = Child(1);
}

void IceCreamTouchSystem::GameSetting(Ref<Sprite> first, Ref<Sprite> second, Ref<Sprite> last) {
    _spriteRenderer->sprite = first;
    _nextSprite = {second, last};
}

void IceCreamTouchSystem::NextStepSetting(int gameStep) {
    if (gameStep == 1) {
        _spriteRenderer->sprite = _nextSprite[0];
    } else if (gameStep == 2) {
        Descendant(this, {0, 0})->SetActive(true);
        _spriteRenderer->sprite = _nextSprite[1];
    }
    IceCreamGame::Instance->PlayEffect(Names::APPEAR);
}

void IceCreamTouchSystem::TouchBeginCustom() {
    // The picture's single child is the dish. Once LeaveDish has moved it out, the count is 0, so
    // this happens once for each piece.
    if (IceCreamGame::Instance->GameStep == IceCreamGame::LAST_STEP && Child(0)->ChildCount() == 1)
        LeaveDish();
    Get<SortingGroup>()->sortingOrder = HELD_ORDER;
    IceCreamGame::Instance->PlayEffect(Names::TOUCH);
}

void IceCreamTouchSystem::LeaveDish() {
    ShadowObj = {};
    Descendant(this, {0, 0})->SetParent(Parent());
    // A copy is left behind, and the original stays as child 1, because CheckCorrect still sets
    // the position of that child.
    const Ref<SceneObject> shadow = Child(1);
    // The pick-up has just hidden the shadow, and a copy of it would stay hidden.
    shadow->CopyAt(shadow->Position(), {}, Parent())->SetActive(true);
    shadow->SetActive(false);
}

void IceCreamTouchSystem::ResetPos() {
    Get<SortingGroup>()->sortingOrder = RETURNED_ORDER;
    TouchFramework::ResetPos();
    if (IsActiveSelf())
        IceCreamGame::Instance->PlayEffect(Names::WRONG);
}

void IceCreamTouchSystem::CheckCorrect(Ref<SceneObject> target) {
    const bool correct = NameHas(this, target->name);
    if (!correct)
        return ResetPos();

    const Ref<IceCreamGame> game = IceCreamGame::Instance;
    Log::Info("{} : {} : {}", Name(), target->name, correct);
    // Hiding comes before ResetPos, which plays the wrong-drop sound for a piece that is still
    // active.
    Owner()->SetActive(false);
    ResetPos();
    Child(0)->SetLocalPosition(_resetChilidPos[0]);
    Child(1)->SetLocalPosition(_resetChilidPos[1]);

    const Ref<Animator> cone = AnimatorOf(target);
    if (game->GameStep == IceCreamGame::LAST_STEP) {
        // The cone's animator needs a state named after each shape, as the topping's animation is
        // found by the cone's name.
        cone->Play(target->name);
    } else {
        cone->Play(Anims::OfScoop(game->GameStep));
        const Vec3 at = target->Position();
        // Switching the effect off and on again restarts it for drops in quick succession.
        game->Particle->SetActive(false);
        game->Particle->SetPosition(game->GameStep == 0 ? at : Vec3{at.x, IceCreamGame::UPPER_SCOOP_Y, at.z});
        game->Particle->SetActive(true);
    }
    // Must stay last: on the third drop it moves this piece and shows it again, which the resets
    // above would otherwise undo.
    game->CorrectCountUp();
}

}
