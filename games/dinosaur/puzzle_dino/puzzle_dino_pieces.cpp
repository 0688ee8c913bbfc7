/*
 * Turns touches and drags on the bones, rocks and paper pieces into progress of the dig. Bones and
 * rocks report through the game's NextStep: a touched bone flies to the bag, and a broken rock
 * shows its hidden bone, which then bags itself. Paper pieces fly out of the bag, are dragged as a
 * separate look, and report through Correct when they snap. Each controller finds the game in its
 * start code, and a paper piece can snap only after SetCorrectPoint has given it a point.
 */
#include "games/dinosaur/puzzle_dino/puzzle_dino_pieces.h"

#include <charconv>

namespace Quorbel::Dev {
namespace {

using Names = PuzzleDinoSoundNames;
using State = GamePuzzleDino::GameState;

constexpr const char* BAG_BOUNCE = "dino_puzzle_bag_anim";

/// Hides the guide hand, which a touch has made needless.
void HideGuide() {
    // Both callers hide the guide last, and a standard exception here is only logged, so trouble
    // with the guide does not disturb a touch already counted.
    try {
        if (const Ref<SceneObject> guide = Scenes::Find("Guide"))
            guide->SetActive(false);
    } catch (const std::exception& error) {
        Log::Error("[Exception] guide is null: {}", error.what());
    }
}

// A missing game also counts as not listening, so callers may use the manager freely once this has
// returned true.
bool Listens(const Ref<GamePuzzleDino>& game) {
    return game && !game->IsGameEnd() && !game->IsTouchBan();
}

void Play(const Ref<GamePuzzleDino>& game, const char* clip) {
    SoundPlayer::Instance()->Play(game->GetSoundData()->GetSFXClip(clip), 1);
}

/// The number after the first "_" of a sprite's name, as in "trex_3".
std::optional<int> PieceNumber(const std::string& name) {
    const std::size_t mark = name.find('_');
    if (mark == std::string::npos)
        return std::nullopt;
    const std::string_view digits = std::string_view(name).substr(mark + 1);
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The number must end the name or be followed by another "_": "trex_3" and "trex_3_b" give 3,
    // "trex_3b" and "trex_" give nothing. A number too large for an int gives nothing either.
    // "trex_-1" gives -1, which the caller's range check turns away.
    if (error != std::errc() || end == digits.data() || (end != digits.data() + digits.size() && *end != '_'))
        return std::nullopt;
    return number;
}

}

// Bones.

void PuzzleDinoBoneCtrl::OnStart() {
    StartRoutine(CorStart());
}

Routine PuzzleDinoBoneCtrl::CorStart() {
    co_await NextFrame();
    manager = Scenes::FindComponent<GamePuzzleDino>();
    // A hidden bone leaves before it looks up its collider or listens for touches, so coll2D is
    // still null when MoveToBag runs.
    if (isHiden) {
        MoveToBag();
        co_return;
    }
    coll2D = Get<Collider2D>();
    touchReciever = Get<TouchReciever>();
    if (touchReciever)
        touchReciever->SetOnTouchBegin([this](Touch touch) { OnTouch(touch); });
    co_await Seconds(COLLIDER_DELAY);
    if (coll2D)
        coll2D->SetEnabled(true);
}

void PuzzleDinoBoneCtrl::OnTouch(Touch) {
    // Under the sand, in the intro as in the brushing, a bone is not there to take: taking all four then would skip
    // the brushing for good.
    if (!Listens(manager) || manager->gameState == State::Brush || manager->gameState == State::Prepare)
        return;
    MoveToBag();
    HideGuide();
}

// The way into the bag for touched and hidden bones alike. The step is counted as the flight
// starts, not when it lands, so the next step may begin while the bone is in the air.
void PuzzleDinoBoneCtrl::MoveToBag() {
    if (manager) {
        if (const Ref<Animator>& bag = manager->bagAnim) {
            bag->Rebind();
            bag->Play(BAG_BOUNCE, 0);
        }
        manager->NextStep();
    }
    // Without this a second touch during the flight would bag the bone again and count an extra
    // step.
    if (coll2D)
        coll2D->SetEnabled(false);
    if (const Ref<SpriteRenderer> sprite = GetInChildren<SpriteRenderer>())
        sprite->sortingOrder = FLIGHT_SORTING_ORDER;
    StartRoutine(CorMoveToBag());
}

Routine PuzzleDinoBoneCtrl::CorMoveToBag() {
    const Ref<SceneObject> self = Owner();
    const Vec3 start = self->Position();
    Vec3 end = start;
    // Without a bag the end stays at the start, and the bone only rises and falls by the curve.
    if (manager && manager->bagAnim)
        end = (manager->bagAnim->Owner()->Position() + Vec3(0, BAG_RISE, 0)).WithZ(0);
    float elapsed = 0;
    while (elapsed < FLIGHT_SECONDS) {
        elapsed += Time::Delta();
        // The last share can pass 1: at 0.1 s a frame, the fifth gives 0.5 / 0.45, about 1.11.
        const float share = elapsed / FLIGHT_SECONDS;
        self->SetPosition(Vec3::Lerp(start, end, share) + Vec3(0, FLIGHT_HEIGHT * animCurve.Evaluate(share), 0));
        co_await NextFrame();
    }
    if (manager)
        manager->PlayHeartParticle();
    // This comes last because hiding an object also ends its routines.
    self->SetActive(false);
}

// Rocks.

void PuzzleDinoRockCtrl::OnStart() {
    manager = Scenes::FindComponent<GamePuzzleDino>();
    touchReciever = Get<TouchReciever>();
    if (touchReciever)
        touchReciever->SetOnTouchBegin([this](Touch touch) { OnTouch(touch); });
}

void PuzzleDinoRockCtrl::OnTouch(Touch) {
    if (!Listens(manager) || manager->gameState != State::Hammer || isTouched || rockIndex >= rockImgs.Count())
        return;
    rockImgs[rockIndex]->SetActive(false);
    ++rockIndex;
    const Ref<SceneObject> self = Owner();
    // With three looks, the first two taps show looks 1 and 2 at 0.9 and 0.81 of the full scale,
    // and the third breaks the rock.
    if (rockIndex < rockImgs.Count()) {
        self->SetLocalScale(self->LocalScale() * SHRINK);
        rockImgs[rockIndex]->SetActive(true);
        isTouched = true;
        StartRoutine(CorTouchDelay());
    } else {
        // The bone is found as a sibling, so a rock and its hidden bone must share one parent.
        // Once shown, the bone waits a frame before it counts its own step, so the rock's step is
        // counted first.
        if (const Ref<SceneObject> place = self->Parent())
            for (int i = 0; i < place->ChildCount(); ++i)
                if (place->Child(i)->Get<PuzzleDinoBoneCtrl>())
                    place->Child(i)->SetActive(true);
        manager->NextStep();
        self->SetActive(false);
    }
    // The game plays the blow, since a rock broken by this tap is already hidden.
    manager->PlayHammer(Vec2(self->Position()));
    HideGuide();
}

Routine PuzzleDinoRockCtrl::CorTouchDelay() {
    co_await Seconds(TOUCH_LOCK_SECONDS);
    isTouched = false;
}

// Paper pieces.

void PuzzleDinoPaperItemCtrl::OnStart() {
    mainCam = Camera::Main();
    image = Get<Image>();
    rect = Get<UiRect>();
    manager = Scenes::FindComponent<GamePuzzleDino>();
    originParent = Owner()->Parent();
    moveParent = Scenes::Find("PuzzleBoard");

    const std::optional<int> number = image && image->sprite ? PieceNumber(image->sprite->name) : std::nullopt;
    // A piece that fails here keeps a null movingItem. The drag methods allow for that, but the
    // piece can never snap.
    if (!number || *number < 0 || *number >= movingItems.Count()) {
        Log::Error("[Exception] paper piece without a number: {}", Owner()->name);
        return;
    }
    movingItem = movingItems[*number]->Copy(Owner());
    movingItem->SetLocalScale({MOVING_SCALE, MOVING_SCALE, MOVING_SCALE});
    movingItem->SetLocalPosition({0, 0, 0});
    movingItem->SetActive(false);
}

// OnStart must have run, because the flight uses the manager, image and parent found there.
void PuzzleDinoPaperItemCtrl::PlayAnim() {
    StartRoutine(CorPlayAnim());
}

Routine PuzzleDinoPaperItemCtrl::CorPlayAnim() {
    const Ref<SceneObject> self = Owner();
    // Both ends are world positions taken before the change of parent, so the path does not depend
    // on it.
    const Vec3 from = manager->bagAnim->Owner()->Position(), to = self->Position();
    if (const Ref<SceneObject> letterBox = Scenes::Find("Canvas LetterBox"))
        self->SetParent(letterBox);
    for (float elapsed = 0;;) {
        elapsed += Time::Delta();
        const float share = Math::Clamp01(elapsed / FLY_SECONDS);
        self->SetPosition(Vec3::Lerp(from, to, share));
        const float scale = FLY_SCALE * share;
        self->SetLocalScale({scale, scale, scale});
        // Tested after the move, so the last pass has a share of exactly 1 and the piece stops on
        // its place at FLY_SCALE.
        if (elapsed >= FLY_SECONDS)
            break;
        co_await NextFrame();
    }
    self->SetParent(originParent);
    // Masking is turned on only after the flight, when the piece is back under its own parent.
    image->maskable = true;
    co_await Seconds(SETTLE_SECONDS);
    self->SetLocalScale({1, 1, 1});
    co_await Tween::Scale(self, POP_SCALE, POP_SECONDS).Eased(Ease::Linear);
    co_await Tween::Scale(self, 1, POP_SECONDS).Eased(Ease::Linear);
}

void PuzzleDinoPaperItemCtrl::OnDragBegin() {
    if (!image)
        return;
    originPos = {rect->AnchoredPosition(), 0};
    // Only the image goes; the object must stay active to go on hearing the drag.
    image->SetEnabled(false);
    if (movingItem) {
        movingItem->SetParent(moveParent);
        movingItem->SetActive(true);
    }
}

void PuzzleDinoPaperItemCtrl::OnDrag() {
    if (mainCam && movingItem)
        movingItem->SetPosition(mainCam->ScreenToWorld({Input::MousePosition(), 0}).WithZ(0));
    if (!correctPoint || !movingItem)
        return;
    const Vec3 at = movingItem->Position();
    // Depth is ignored and the limit itself counts as a hit. With 0.75, an offset of (0.4, 0.6) is
    // about 0.72 away and snaps; (0.6, 0.6) is about 0.85 and does not.
    if (Vec2::Distance(at, correctPoint->Position()) > correctDistance)
        return;
    // It snaps while the finger is still down; hidden, it hears no end of the drag.
    Owner()->SetActive(false);
    movingItem->SetActive(false);
    // The point's own image takes over from the dragged look, so the piece appears exactly in
    // place wherever the finger was.
    correctPoint->Get<Image>()->SetEnabled(true);
    manager->Correct(at);
    Play(manager, Names::SFX_CORRECT);
}

// A snapped piece does not get here, so each release that does is a miss: the piece returns to its
// slot and takes its dragged look back as a child, ready for another try.
void PuzzleDinoPaperItemCtrl::OnDragEnd() {
    if (!image)
        return;
    rect->SetAnchoredPosition(originPos);
    image->SetEnabled(true);
    if (movingItem) {
        movingItem->SetParent(Owner());
        movingItem->SetActive(false);
    }
    Play(manager, Names::SFX_WRONG);
}

}
