/*
 * Lets the child pick a shape and drag parts into the shaker, and finds out when the shaker is
 * full. A touched part follows the finger, while the overlap events of the shaker mark it as
 * inside and count what is still missing. Letting go outside sends the part back to its start;
 * inside, a following OnOverlapStay settles it through DropParts. Once both counts are zero and
 * the last part has settled, the game is asked for the next screen. Outside the PARTS step,
 * dragging and overlaps have no effect.
 */
#include "games/words_and_toys/resin_shaker/game_resin_shaker.h"

namespace Quorbel::ResinShaker {
namespace {

using Names = ResinShakerSoundNames;

Ref<GameResinShaker> Game() {
    return GameResinShaker::Instance();
}

bool IsPartsScreen() {
    return Game() && Game()->_GameStep() == GameResinShaker::GameStep::PARTS;
}

/// Absent for anything else.
Ref<Resin_PartsController> PartOf(const Ref<Collider2D>& collider) {
    return collider->Name().find("Parts") != std::string::npos ? collider->Get<Resin_PartsController>() : nullptr;
}

}

void Resin_PartsController::OnCreate() {
    touchReciever = Get<TouchReciever>();
    coll2D = Get<CircleCollider2D>();
    rigid2D = Get<Body2D>();
    SR = Get<SpriteRenderer>();
}

void Resin_PartsController::OnStart() {
    mainCam = Camera::Main();
    // This place is local, so ResetParts brings the part home only under the parent it had here.
    startPos = LocalPosition();
}

void Resin_PartsController::SetParts(Ref<Sprite> sprite100, Ref<Sprite> sprite90, Ref<Sprite> sprite70,
                                     Ref<SceneObject> dropEffect, const std::string& letter) {
    sprite_100 = std::move(sprite100);
    // A letter waits in its 90 picture and a decoration in its 100 one; ResetParts goes back to
    // the same two.
    SR->sprite = sprite_90 = std::move(sprite90);
    sprite_70 = std::move(sprite70);
    dropParticle = std::move(dropEffect);
    alphabet = letter;
}

void Resin_PartsController::SetParts(Ref<Sprite> sprite100, Ref<Sprite> sprite80, Ref<SceneObject> dropEffect) {
    SR->sprite = sprite_100 = std::move(sprite100);
    sprite_80 = std::move(sprite80);
    dropParticle = std::move(dropEffect);
}

void Resin_PartsController::SetTouchEvent() {
    touchReciever->SetOnTouchBegin([this](Touch touch) { OnTouchBegin(touch); });
    touchReciever->SetOnTouchDrag([this](Touch touch) { Follow(touch); });
    touchReciever->SetOnTouchEnd([this](Touch) { OnTouchEnd(); });
}

void Resin_PartsController::OnTouchBegin(const Touch& touch) {
    if (!IsPartsScreen())
        return;
    isTouched = true;
    PutOnLayer(LAYER_DECO);
    Follow(touch);
    const Ref<GameResinShaker> game = Game();
    game->PlayEffect(Names::PARTS_TOUCH);
    game->StartRoutine(game->CorStopPartsGuide());
    game->StopInduceVoice();
    game->StopHint();
    std::exchange(hintCoroutine, nullptr).Stop();
}

void Resin_PartsController::Follow(const Touch& touch) {
    if (IsPartsScreen())
        SetPosition(PointerInWorld(mainCam, touch));
}

void Resin_PartsController::OnTouchEnd() {
    // Cleared before the step is checked, so that a part let go after the screen has changed does
    // not stay marked as held.
    isTouched = false;
    if (!IsPartsScreen())
        return;
    Game()->PlayInduceVoice();
    PutOnLayer(LAYER_ALPHABET);
    if (!onShaker)
        ResetParts();
}

void Resin_PartsController::ResetParts() {
    onShaker = stayShaker = false;
    SetLocalPosition(startPos);
    PutOnLayer(LAYER_DECO);
    SR->sprite = _partsType == PartsType::Alphabet ? sprite_90 : sprite_100;
}

void Resin_PartsController::DropParts() {
    // OnOverlapStay can hand over a part that has already settled, and this flag keeps the sound
    // and the effect from repeating. ResetParts clears it, so a part that was taken out can drop
    // again.
    if (std::exchange(stayShaker, true))
        return;
    if (_partsType == PartsType::Deco) {
        SR->sprite = sprite_80;
        Game()->PlayEffect(Names::GetDecoSoundName());
    } else {
        SR->sprite = sprite_70;
        Game()->PlayLoudEffect(Names::GetAlphabetSoundName(GameResinShaker::GetAlphabetIdx(alphabet)));
    }
    dropParticle->CopyAt(Position(), dropParticle->Rotation())->Destroy(1);
}

void Resin_PartsController::PlayHint() {
    if (stayShaker)
        return;
    // Two blinking loops at once would toggle the picture against each other.
    hintCoroutine.Stop();
    hintCoroutine = StartRoutine(CorHint());
}

void Resin_PartsController::StopHint() {
    hintCoroutine.Stop();
    // The loop may have been stopped while the picture was hidden.
    SR->SetEnabled(true);
}

Routine Resin_PartsController::CorHint() {
    while (true) {
        SR->SetEnabled(!SR->IsEnabled());
        co_await Seconds(0.3f);
    }
}

void Resin_ShakerController::SetPartsPos(const AnyObject& part) {
    // Taking the place off the list keeps two parts from sharing it, so there must be at least as
    // many places as parts.
    part->SetPosition(listPartsPos.TakeAt(Random::Int(0, listPartsPos.Count()))->Position());
}

void Resin_ShakerController::OnOverlapBegin(Ref<Collider2D> other) {
    if (!IsPartsScreen() || !PartOf(other))
        return;
    parts = listParts.Add(PartOf(other));
    parts->Owner()->SetParent(Owner());
    parts->onShaker = true;
    // A part counts as soon as it enters, even while the finger still holds it. With three letters
    // and two decorations the counts go from 3 and 2 to 0 and 0 after five entries, in whatever
    // order they come.
    --(parts->IsNamedAsLetter() ? wordLength : decoLength);
    if (wordLength == 0 && decoLength == 0) {
        canNext = true;
        StartRoutine(CorWaitAndGoNext(parts));
    }
}

void Resin_ShakerController::OnOverlapStay(Ref<Collider2D> other) {
    if (!IsPartsScreen())
        return;
    // With no part waiting, the overlapping one is taken up. A waiting part settles once the
    // finger is off it, and the field is emptied to make room for the next.
    if (!parts)
        parts = PartOf(other);
    else if (!parts->IsTouched())
        std::exchange(parts, nullptr)->DropParts();
}

void Resin_ShakerController::OnOverlapEnd(Ref<Collider2D> other) {
    if (!IsPartsScreen() || !PartOf(other))
        return;
    const Ref<Resin_PartsController> part = PartOf(other);
    parts = nullptr;
    listParts.Remove(part);
    // The parent changes before the reset, because startPos is local and would otherwise be read
    // as a place within the shaker.
    part->Owner()->SetParent(Parent());
    part->ResetParts();
    Game()->PlayEffect(Names::OUT);
    ++(part->IsNamedAsLetter() ? wordLength : decoLength);
    if (wordLength > 0 || decoLength > 0)
        canNext = false;
}

Routine Resin_ShakerController::CorWaitAndGoNext(Ref<Resin_PartsController> lastPart) {
    // The last part was counted while it may still be held, so this waits for DropParts. If
    // another part was taken out in the meantime, canNext is false and the screen stays.
    co_await Until([lastPart] { return !lastPart || lastPart->stayShaker; });
    if (!canNext)
        co_return;
    co_await Seconds(0.8f);
    // A part put back in during this wait starts a second one, which must not skip the baking.
    if (IsPartsScreen())
        Game()->StartRoutine(Game()->CorSetNext());
}

void Resin_ShakerSelector::OnStart() {
    touchReciever = Get<TouchReciever>()->SetOnTouchBegin([this](Touch) { OnTouchBegin(); });
    anim = Get<Animator>();
    shineSR = Child(2)->Get<SpriteRenderer>();
}

void Resin_ShakerSelector::OnTouchBegin() {
    // In the order of ShakerType, whose value is the index, so a new shape needs a name here too.
    static const List<std::string> TYPE_NAMES = {"Circle", "Triangle", "Rectangle", "Heart", "Star", "Diamond"};
    const Ref<GameResinShaker> game = Game();
    if (!game || !game->SoundData() || !game->LocSoundData())
        return;
    const int number = static_cast<int>(type);
    Log::Info("Selected Shaker is : {}", TYPE_NAMES[number]);
    anim->SetTrigger("Tap");
    game->PlayEffect(Names::SHAPE_TOUCH);
    game->PlayVoice(Names::GetShapeSoundName(number));
    // The earlier run would otherwise cut the new effect short: after a second tap at 0.6 seconds
    // it would switch the effect off 0.4 seconds later.
    particleCoroutine.Stop();
    particleCoroutine = StartRoutine(CorPlayParticle());
    game->SetSelector(number);
}

Routine Resin_ShakerSelector::CorPlayParticle() {
    tapParticle->SetActive(false);
    tapParticle->SetActive(true);
    co_await Seconds(1);
    tapParticle->SetActive(false);
}

}
