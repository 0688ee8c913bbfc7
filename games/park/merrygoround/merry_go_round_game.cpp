/*
 * Dresses three piles and three seats in three of the five sets, then has the child bring each
 * item of a pile to the seat with the same word. Once SetUpPlay has chosen, dressed and mixed, a
 * pile's CheckCorrect compares names and hands a match to CorrectCountUp, which counts it and
 * opens the next step. Both sides go by GameStep: it is the index of the pile child in play and
 * decides which part of the seat is shown.
 */
#include "games/park/merrygoround/merry_go_round_game.h"

namespace Quorbel::MerryGoRound {

using namespace Park;
using Names = MerryGoRoundSoundNames;
using Anims = MerryGoRoundAnimNames;

namespace {

enum PileItem { HORSE, BEAR, BALLOON };
enum SeatPart { SEATED_BEAR, SEATED_HORSE };
constexpr int HORSE_PICTURES = 5;
constexpr int BALLOON_OF_BEAR = 3;

void Tint(const Ref<SceneObject>& picture, Color color) {
    PictureOf(picture)->color = color;
}

}

std::string MerryGoRoundGame::WordOf(const Ref<Sprite>& picture, int part) {
    const List<std::string> parts = PartsOf(picture->name);
    return part < parts.Count() ? parts[part] : std::string();
}

void MerryGoRoundGame::SetUpPlay() {
    _groundObjectParent = Child(2)->Child(0);
    _rideObjectParent = Descendant(this, {2, 1, 0});
    CorrectCount = 0;
    GameStep = 0;

    ChooseSets();
    // Only the horse pictures are put in seat order; the other lists stay in set order. With sets
    // 4, 0, 2, seat 1 takes horse entry 1 but hat entry 0.
    for (const int set : _orderIndexes)
        _groundHorseSprites.Add(_data->groundHorseSprites[set]);
    _groundBearBodySprites = _data->groundBearBodySprites;
    _bearHatSprites = _data->bearHatSprites;
    _bearPantColors = _data->rideBearPantColors;
    _rideBearBodySprites = _data->rideBearBodySprites;
    _bearBalloonSprites = _data->rideBearBalloonSprites;
    _horseDefaultHandleSprites = _data->horseDefaultHandleSprites;
    _horseCorrectHandleSprites = _data->horseCorrectHandleSprites;

    for (int i = 0; i < SEAT_COUNT; ++i)
        Dress(i);
    MixPiles();
    _groundObjectParent->SetActive(true);
    HintMarks()->SetActive(true);
}

void MerryGoRoundGame::ChooseSets() {
    const auto bothKeptApartChosen = [this] {
        const List<int> chosen = {_orderIndexes[0], _orderIndexes[1], _orderIndexes[2]};
        return chosen.Contains(KEPT_APART[0]) && chosen.Contains(KEPT_APART[1]);
    };
    // Shuffles again until the first three do not hold both 2 and 3: 2 0 3 1 4 is refused, while 2
    // 0 4 3 1 is taken and cut to 2 0 4.
    do
        CommonMathematics::ShuffleArray(_orderIndexes);
    while (bothKeptApartChosen());
    _orderIndexes = {_orderIndexes[0], _orderIndexes[1], _orderIndexes[2]};
}

void MerryGoRoundGame::Dress(int i) {
    const int set = _orderIndexes[i];
    const List<Ref<Sprite>>& horse = _groundHorseSprites[i].RowArray;
    const Color trousers = HtmlColor(_bearPantColors[set]);
    const Ref<SceneObject> pile = Pile(i), seat = Seat(i);

    const Ref<SceneObject> groundHorse = pile->Child(HORSE);
    PictureOf(Descendant(groundHorse, {0, 0}))->sprite = horse[0];
    // CheckCorrect looks for this name inside the seat's word. An empty text is found in any word,
    // so the picture's name needs the part asked for here.
    groundHorse->name = WordOf(horse[0], 1);

    const Ref<SceneObject> groundBear = pile->Child(BEAR), figure = groundBear->Child(0);
    const Ref<SceneObject> body = figure->Child(0);
    PictureOf(body)->sprite = _groundBearBodySprites[set];
    PictureOf(Descendant(body, {0, 0}))->sprite = _bearHatSprites[set];
    Tint(figure->Child(1), trousers);
    Tint(figure->Child(2), trousers);
    groundBear->name = WordOf(_groundBearBodySprites[set], 2);

    const Ref<SceneObject> groundBalloon = pile->Child(BALLOON);
    PictureOf(Descendant(groundBalloon, {0, 0}))->sprite = _bearBalloonSprites[set];
    groundBalloon->name = WordOf(_bearBalloonSprites[set], 1);

    const Ref<SceneObject> seatedHorse = Descendant(seat, {SEATED_HORSE, 0});
    for (int k = 0; k < HORSE_PICTURES; ++k)
        PictureOf(seatedHorse->Child(k))->sprite = horse[k];

    const Ref<SceneObject> rider = Descendant(seat, {SEATED_BEAR, 0}), riderBody = rider->Child(0);
    PictureOf(riderBody)->sprite = _rideBearBodySprites[set];
    PictureOf(Descendant(riderBody, {0, 0}))->sprite = _bearHatSprites[set];
    Tint(rider->Child(1), trousers);
    Tint(rider->Child(2), trousers);
    PictureOf(Descendant(rider, {BALLOON_OF_BEAR, 0}))->sprite = _bearBalloonSprites[set];

    PictureOf(seat)->sprite = _horseDefaultHandleSprites[set];
}

// Deals out one kind of item in each pass, horses first. Each pile gives up its first child and
// gets one at its end, so after three passes the children are again horse, bear, balloon, as the
// indexing by GameStep needs. This relies on SetParent putting the item last, also when a pile
// gets its own back.
void MerryGoRoundGame::MixPiles() {
    for (int step = 0; step <= LAST_STEP; ++step) {
        Seat(step)->SetActive(true);
        List<int> order = {0, 1, 2};
        CommonMathematics::ShuffleArray(order);
        for (int j = 0; j < SEAT_COUNT; ++j) {
            const Ref<SceneObject> item = Pile(j)->Child(0), to = Pile(order[j]);
            item->SetPosition(to->Position() - Vec3{0, step > 0 ? LOWER_ITEMS : 0, 0});
            item->SetParent(to);
        }
    }
}

void MerryGoRoundGame::CorrectCountUp(Ref<SceneObject> seat) {
    const int step = GameStep, place = seat->SiblingIndex();
    const Ref<SceneObject> part = seat->Child(step == HORSE ? SEATED_HORSE : SEATED_BEAR);
    Ref<SceneObject> spot = part;
    // In the balloon step the part is the bear seated one step earlier, so it is animated instead,
    // and the particle goes to its balloon.
    if (part->IsActiveSelf()) {
        AnimatorOf(part->Child(0))->Play(Anims::CORRECT_ANIM);
        spot = Descendant(seat, {SEATED_BEAR, 0, BALLOON_OF_BEAR});
    }
    part->SetActive(true);
    HintMarks()->Child(place)->SetActive(false);
    PictureOf(seat)->sprite = _horseCorrectHandleSprites[_orderIndexes[place]];
    RestartAt(_particle, spot->Position());

    if (++CorrectCount > SEAT_COUNT - 1)
        ++GameStep;
    // After the balloons GameStep is 3, and a pile has no child 3 to show.
    if (GameStep == step || GameStep > LAST_STEP)
        return;
    CorrectCount = 0;
    for (int i = 0; i < SEAT_COUNT; ++i) {
        Pile(i)->Get<Collider2D>()->SetEnabled(true);
        Pile(i)->Child(GameStep)->SetActive(true);
    }
}

Routine MerryGoRoundGame::OnGameOutro() {
    AnimatorOf(_rideObjectParent)->Play(Anims::ENDING);
    for (int i = 0; i < SEAT_COUNT; ++i) {
        AnimatorOf(Descendant(Seat(i), {SEATED_HORSE, 0}))->Play(Anims::ENDING);
        AnimatorOf(Descendant(Seat(i), {SEATED_BEAR, 0}))->Play(Anims::ENDING);
    }
    PlayJingle();
    co_await NextFrame();
}

void MerryGoRoundTouchSystem::TouchBeginCustom() {
    const Ref<MerryGoRoundGame> game = MerryGoRoundGame::Instance;
    game->PlayEffect(Names::TOUCH);
    game->PlayVoice(Child(game->GameStep)->name + "s");
}

void MerryGoRoundTouchSystem::CheckCorrect(Ref<SceneObject> target) {
    const Ref<MerryGoRoundGame> game = MerryGoRoundGame::Instance;
    const Ref<SceneObject> item = Child(game->GameStep);
    const Ref<SpriteRenderer> picture = PictureOf(target);
    // The word comes from the seat's own picture. CorrectCountUp swaps that picture for another of
    // the same set, so this test serves all three steps.
    const std::string word = picture && picture->sprite ? MerryGoRoundGame::WordOf(picture->sprite, 1) : NO_WORD;
    Log::Info("{} : {}", item->name, word);
    if (word.find(item->name) == std::string::npos) {
        game->PlayEffect(Names::WRONG);
        return TouchFramework::ResetPos();
    }

    game->PlayEffect(Names::CORRECT);
    // Must come before CorrectCountUp: the third match of a step switches the pile colliders on
    // again, and switching this one off afterwards would leave its pile untouchable in the next
    // step.
    Get<Collider2D>()->SetEnabled(false);
    TouchFramework::ResetPos();
    item->SetActive(false);
    game->CorrectCountUp(target);
}

}
