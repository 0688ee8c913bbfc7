/*
 * Runs a round in which coloured bears are seated in gondolas, from set-up to finale. SetUpPlay
 * draws three colours, paints the baskets and writes each colour's number into the name of a drop
 * target; the intro dresses the bears from the same draw and then lets them be picked up. A drop
 * compares the bear's number with the target's name, and a match dresses the seat and raises the
 * shared counter. When the counter reaches BEAR_COUNT, gameEnd releases the game loop, which plays
 * the finale.
 */
#include "games/park/ferris/ferris_wheel_game.h"

namespace Quorbel::Ferris {

using namespace Park;
using Names = FerrisGameSoundNames;

void FerrisWheelGame::SetUpPlay() {
    _smallBearBodySprites = _data->smallBearBodySprites;
    _smallBearPantColors = _data->smallBearPantColors;
    _smallBearLegColors = _data->smallBearLegColors;
    _smallBearHatColors = _data->smallBearHatColors;
    _bearClothesSprites = _data->bearClothesSprites;
    _bearHatSprites = _data->bearHatSprites;
    _bearPantColors = _data->bearPantColors;
    _basketSprites = _data->basketSprites;

    _colorIndex = DrawDistinct(3, COLOR_COUNT);
    for (int i = 0; i < _colorIndex.Count(); ++i) {
        PictureOf(FerrisWheels[i])->sprite = _basketSprites[_colorIndex[i]];
        // The name is the key that CheckCorrect compares: colour 4 makes it "4", and a bear
        // dressed in colour 4 carries _correctIndex 4.
        FerrisWheels[i]->Child(0)->name = std::to_string(_colorIndex[i]);
    }
    FerrisAnim->SetActive(true);
    correctCount = 0;
    gameEnd = false;
}

void FerrisWheelGame::DressBear(const Ref<FerrisTouchSystem>& bear, int color) const {
    if (!bear->IsSmall()) {
        return bear->BearColorSetting(_bearClothesSprites[color], _bearHatSprites[color],
                                      HtmlColor(_bearPantColors[color]), color);
    }
    bear->SmallBearColorSetting(_smallBearBodySprites[color], HtmlColor(_smallBearPantColors[color]),
                                HtmlColor(_smallBearLegColors[color]), HtmlColor(_smallBearHatColors[color]), color);
}

Routine FerrisWheelGame::OnGameIntro() {
    PlayMusic();
    PlayEffect(Names::APPEAR_BEARS);
    for (int i = 0; i < bears.Count(); ++i) {
        bears[i]->Child(0)->SetActive(true);
        // Halving i gives both bears of a pair one colour: bears 2 and 3 take _colorIndex[1], the
        // colour of gondola 1. Three drawn colours therefore serve six bears at most.
        DressBear(bears[i], _colorIndex[i / 2]);
        // Pausing only after odd indices makes the two bears of a pair appear together.
        if (i % 2 == 1)
            co_await Seconds(0.3f);
    }
    co_await Seconds(4);
    for (const Ref<FerrisTouchSystem>& bear : bears)
        bear->GameStartSetting();
}

Routine FerrisWheelGame::OnGameLoop() {
    co_await Until([this] { return gameEnd; });
    co_await Seconds(1);
    FerrisAnim->Play("ferris_wheel_rotate");
    FireworkObj->SetActive(true);
    PlayEffect(Names::FINISH);
    for (const Ref<Animator>& bear : _ferrisAnims)
        bear->Play("ch_bear_happy");
    co_await Seconds((_ferrisAnims.Empty() ? 0 : _ferrisAnims.Last()->StateLength()) + 0.2f);
}

void FerrisTouchSystem::OnCreate() {
    anim = AnimatorOf(Child(0));
    ShadowObj = Descendant(this, {0, 3});
}

void FerrisTouchSystem::TouchEventSetting() {
    TouchFramework::TouchEventSetting();
    // This has to follow the base set-up, so that the receiver stays off until GameStartSetting.
    TouchReciever->isActive = false;
}

void FerrisTouchSystem::GameStartSetting() {
    // Read after the intro's wait, so the position stored is the one where the bear stands when
    // play begins.
    ReturnBackPos = Position();
    TouchReciever->isActive = true;
}

void FerrisTouchSystem::Dress(const Ref<Sprite>& clothes, Color pant, int index) {
    // The picture is kept as well as shown, because CheckCorrect later hands it to the seat.
    BodySprite->sprite = _clothe = clothes;
    LeftPantSprite->color = RightPantSprite->color = pant;
    _correctIndex = index;
}

void FerrisTouchSystem::SmallBearColorSetting(Ref<Sprite> body, Color pant, Color leg, Color hat, int index) {
    Dress(body, pant, index);
    SmallLeftPantSprite->color = SmallRightPantSprite->color = leg;
    HatSprite->color = _hatColor = hat;
}

void FerrisTouchSystem::BearColorSetting(Ref<Sprite> clothes, Ref<Sprite> hat, Color pant, int index) {
    Dress(clothes, pant, index);
    HatSprite->sprite = _hat = hat;
}

void FerrisTouchSystem::TouchBeginCustom() {
    FerrisWheelGame::Instance->PlayEffect(Names::TOUCH);
    FerrisWheelGame::Instance->PlayVoice(Names::OfColor(_correctIndex));
}

void FerrisTouchSystem::CheckCorrect(Ref<SceneObject> target) {
    const Ref<FerrisWheelGame> game = FerrisWheelGame::Instance;
    Log::Info("{} : {}", target->name, _correctIndex);
    if (target->name != std::to_string(_correctIndex)) {
        game->PlayEffect(Names::WRONG);
        return ResetPos();
    }

    // The two sizes use different seats and hats: a small bear passes on a hat colour, a big one a
    // hat picture.
    const auto seat = target->Child(IsSmall() ? 0 : 1)->Get<FerrisCorrectColorAction>();
    if (IsSmall())
        seat->HatSpriteRenderer->color = _hatColor;
    else
        seat->HatSpriteRenderer->sprite = _hat;
    seat->ClothesSpriteRenderer->sprite = _clothe;
    game->PlayEffect(Names::RIGHT);
    game->AnimatorAdd(AnimatorOf(seat->Child(0)));
    // The gondola's object name doubles as the name of an animation state, so renaming one
    // requires renaming the other.
    game->FerrisAnim->Play(target->Parent()->name);
    seat->SetActive(true);
    RestartAt(game->correctEffectObj, seat->Position());
    if (++game->correctCount >= FerrisWheelGame::BEAR_COUNT)
        game->gameEnd = true;
    // Comes last, as the seat's clothes are taken from this bear's own fields above.
    Owner()->Destroy();
}

}
