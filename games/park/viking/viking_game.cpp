/*
 * Runs a sorting game in which six pieces of two random shapes go into two cases on a ship.
 * `SetUpPlay` picks the shapes, colour and animals and gives each piece its shape index. A piece
 * then checks its own drop, and a right one goes through `CorrectMotion`, which raises the count
 * that `OnGameLoop` waits for. The pieces reach the game through `Instance`, and `touchBan` keeps
 * them still while an effect runs.
 */
#include "games/park/viking/viking_game.h"

namespace Quorbel::Viking {

using namespace Park;
using Names = VikingGameSoundNames;

// The rows follow one another in the order of `indices`; `SetUpPlay` relies on this to tell a
// piece's shape from its position in the list.
List<Ref<SceneObject>> VikingGameData::GetShapeGameObjs(const List<int>& indices) const {
    List<Ref<SceneObject>> pieces;
    for (const int index : indices) {
        for (const Ref<SceneObject>& piece : ColumnArray[index].RowArray) {
            Log::Info("name : {}", piece->name);
            pieces.Add(piece);
        }
    }
    return pieces;
}

Color VikingGameData::GetShapeColor() const {
    return HtmlColor(Colors[Random::Int(0, Colors.Count())]);
}

void VikingGame::SetUpPlay() {
    _gameSetIndex = Random::Int(0, 2);
    for (const Ref<SceneObject>& side : AnimalsAnimParent)
        side->Child(_gameSetIndex)->SetActive(true);

    const List<int> shapes = DrawDistinct(2, SHAPE_COUNT);
    // Both places are read before any case moves, because the drawn shapes may include 0 or 1.
    // With shapes {1, 4}, case 1 goes to place 0 and case 4 to the place where case 1 stood.
    _correctPos = {CorrectParent->Child(0)->Position(), CorrectParent->Child(1)->Position()};
    for (int k = 0; k < shapes.Count(); ++k) {
        const Ref<SceneObject> shapeCase = CorrectParent->Child(shapes[k]);
        shapeCase->SetPosition(_correctPos[k]);
        shapeCase->SetActive(true);
        shapeCase->Get<TouchReciever>()
            ->SetOnTouchBegin([this, shape = shapes[k]](Touch) { TouchSound(shape); })
            ->SetOnTouchEnd([this](Touch) { TouchEnd(); });
    }

    _shapeSceneObjects = _data->GetShapeGameObjs(shapes);
    // Chosen before the copies are made, since a piece reads it in its `OnCreate`.
    ShapeColor = _data->GetShapeColor();
    CommonMathematics::ShuffleArray(ShapePositions);
    for (int i = 0; i < _shapeSceneObjects.Count(); ++i) {
        const Ref<SceneObject> piece = _shapeSceneObjects[i]->Copy(ShapePositions[i]);
        piece->SetLocalPosition({});
        // Pieces 0 to 2 get the first shape and 3 to 5 the second, so each row must hold exactly
        // three templates. Only the holders were shuffled, so this order still stands.
        piece->Get<VikingTouchSystem>()->_correctIndex = shapes[i < PIECES_A_SHAPE ? 0 : 1];
    }
    _correctCount = 0;
    touchBan = false;
}

Routine VikingGame::OnGameLoop() {
    co_await Until([this] { return _correctCount >= PIECE_COUNT; });
}

Routine VikingGame::OnGameOutro() {
    FireWorkObj->SetActive(true);
    VikingAnimator->Play("ani_viking_complete");
    PlayEffect(Names::ENDING);
    PlayJingle();
    co_await Seconds(VikingAnimator->StateLength());
}

void VikingGame::TouchSound(int i) {
    // The first sound of a touch sets the ban and later ones stay silent until `TouchEnd` lifts
    // it.
    if (!std::exchange(touchSoundBan, true))
        PlayVoice(Names::OfShape(i));
}

void VikingGame::AnimalTouchSound(bool left) {
    if (!std::exchange(touchSoundBan, true))
        PlayEffect(left ? Names::LEFTCHARACTER : Names::RIGHTCHARACTER);
}

Routine VikingGame::CorrectMotionCor(Ref<SceneObject> placed) {
    RestartAt(CorrectEffectObj, placed->Parent()->Position());
    touchBan = true;
    VikingAnimator->Play("ani_viking_correct");
    // Counted before the animals play, because `AnimalAnimPlay` chooses the final cheer by this
    // number: the sixth piece gives "ch_happy_end".
    ++_correctCount;
    AnimalAnimPlay();
    co_await Seconds(AnimatorOf(CorrectEffectObj)->StateLength());
    placed->SetActive(false);
    touchBan = false;
}

void VikingGame::AnimalAnimPlay() {
    for (const Ref<SceneObject>& side : AnimalsAnimParent)
        AnimatorOf(Descendant(side, {_gameSetIndex, 0}))
            ->Play(_correctCount >= PIECE_COUNT ? "ch_happy_end" : "ch_happy");
}

void VikingTouchSystem::OnCreate() {
    const Color color = VikingGame::Instance->ShapeColor;
    PictureOf(Child(0))->color = color;
    if (Name() == "ch_triangle_2(Clone)" || Name() == "ch_pentagon(Clone)")
        PictureOf(Descendant(this, {0, 2, 0}))->color = color;
}

void VikingTouchSystem::OnFrame() {
    TouchReciever->isActive = !VikingGame::Instance->touchBan;
}

void VikingTouchSystem::TouchBeginCustom() {
    VikingGame::Instance->PlayEffect(Names::TOUCH);
    VikingGame::Instance->PlayVoice(Names::OfShape(_correctIndex));
    // The holder stops rocking while its piece is held; `ResetPos` sets it going again.
    AnimatorOf(Parent())->speed = 0;
    AnimatorOf(Parent())->Play("ani_pos");
}

void VikingTouchSystem::CheckCorrect(Ref<SceneObject> target) {
    // A target counts when it lies below a "figures" object and its sibling index is the piece's
    // shape. This works because child k of the cases is shape k, so their order in the scene must
    // stay.
    if (!NameHas(target->Parent(), "figures") || target->SiblingIndex() != _correctIndex)
        return ResetPos();

    const Ref<VikingGame> game = VikingGame::Instance;
    for (int i = 2; i < target->ChildCount(); ++i) {
        const Ref<SceneObject> placed = target->Child(i);
        // The likeness is found by the piece's full name, so the two must be named alike. The
        // search begins at child 2.
        if (placed->name != Name())
            continue;
        PictureOf(placed->Child(0))->color = game->ShapeColor;
        AnimatorOf(target)->Play("ani_case_light");
        placed->SetActive(true);
        game->CorrectMotion(placed);
    }
    game->PlayEffect(Names::RIGHT);
    Owner()->Destroy();
}

void VikingTouchSystem::ResetPos() {
    VikingGame::Instance->PlayEffect(Names::WRONG);
    SetPosition(Parent()->Position());
    AnimatorOf(Parent())->speed = 1;
}

}
