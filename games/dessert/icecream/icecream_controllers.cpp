/*
 * Runs what happens inside the ice cream steps: pictures are set from the recorded flavour, the
 * frozen block is scraped line by line, and the shelves dress the finished ice cream. The overlap
 * handlers move nothing themselves; they report through IsCollision on the running game, which the
 * manager reads before it accepts a dropped jug or lets the scoop slide. IsTouchBen works the
 * other way and holds the scoop's handlers still while a line is being changed. SetFrozenIcecream
 * has to run before any scraping, because it finds the scoop and opens the first line.
 */
#include "games/dessert/icecream/icecream_game_manager.h"

#include "games/dessert/shared/dessert_glow.h"

namespace Quorbel::Dessert {
namespace {

using Constant = Base_Dessert_iceCream::CommonConstant;

constexpr float SCOOP_SOUND_DELAY = 0.3f;
constexpr float SCOOP_FIREWORK_HEIGHT = 2.5f;
constexpr float NEXT_LINE_BAN = 0.5f;
constexpr float GLOW_SECONDS = 1;
constexpr Vec2 DECO_TWINKLE_OFFSET = {-0.5f, 0};

Ref<IcecreamGameManager> RunningIcecream() {
    return (*DessertGameFramework::instance).As<IcecreamGameManager>();
}

// This one number picks from every flavour list of the controller, so those lists must all keep
// the same order of flavours.
int FlavourIndex() {
    return GameUtilities::GetIcecreamFruitIndex(Base_Dessert_iceCream::GameData::Data->ice_selected_FruitName);
}

// An index of -1, before any line is open, gives the first item, and 4 in a list of four gives the
// last. The list must hold at least one item.
template <class T>
T AtOrLast(const List<T>& items, int index) {
    return items[Math::Clamp(index, 0, items.Count() - 1)];
}

}

// The object controller.

Ref<IcecreamGameManager> Icecream_ObjController::Manager() {
    if (!manager)
        manager = Scenes::FindComponent<IcecreamGameManager>();
    return manager;
}

void Icecream_ObjController::SetBlenderBtn(bool isPressed) {
    blenderBtnSR->sprite = isPressed ? btn_press : btn_up;
}

void Icecream_ObjController::SetMilkBody(Ref<Sprite> sprite) {
    milkBody->sprite = std::move(sprite);
}

void Icecream_ObjController::SetIcecreamForDeco() {
    listIcecreamPrefab[FlavourIndex()]->Copy(Scenes::Find("icecream_parent"));
}

void Icecream_ObjController::SetFrozenIcecream() {
    const int flavour = FlavourIndex();
    frozneIcecream->sprite = listFrozenIceceam[flavour];
    frozneIcecreamBack->sprite = listFrozenIceceamBack[flavour];
    for (const auto& renderer : listScoopIcecreamSR)
        renderer->sprite = listScoopIcecreamSP[flavour];
    for (const auto& renderer : listScoopSmallIcecreamSR)
        renderer->sprite = listScoopSmallIcecreamSP[flavour];
    scoop = Scenes::FindComponent<Icecream_ScoopController>();
    // The scoop's own x in the scene is the place of the first line, and later lines are counted
    // from it, so it is read before the routine moves the scoop.
    scoopPosX = scoop->Position().x;
    StartRoutine(CorSetScoopLine());
}

void Icecream_ObjController::ResetDecoBtn() {
    for (const auto& item : listDecoCtrl) {
        if (item->IsActive())
            item->ResetImage();
    }
}

// Closes the line just scraped and opens the next; -1 means none was open yet. Every second line
// makes a scoop: when lineIndex goes from 1 to 2, small pieces 0 and 1 are hidden and big scoop 2
// / 2 - 1 = 0 appears; at 4 it is scoop 1.
Routine Icecream_ObjController::CorSetScoopLine() {
    const Ref<DessertGameFramework> game = DessertGameFramework::instance;
    // The ban is set before the first wait, so touching the line's end again cannot start this
    // routine twice. Clearing the grip makes the player take hold of the scoop anew.
    game->IsTouchBen = true;
    Manager()->IsScoopTouched = false;
    if (lineIndex == -1) {
        lineIndex = 0;
    } else {
        listScoopLine[lineIndex]->SetActive(false);
        listScoopSmallIcecreamSR[lineIndex]->SetEnabled(true);
        ++lineIndex;
        if (lineIndex % 2 == 0) {
            co_await Seconds(SCOOP_SOUND_DELAY);
            Manager()->PlayScoopSound();
            const Vec3 cup = Scenes::Find("Cup")->Position();
            game->PlayFx(Constant::FX_FIREWORKS_ONE, {cup.x, cup.y + SCOOP_FIREWORK_HEIGHT, 0}, true);
            for (int i = 0; i < lineIndex; ++i)
                listScoopSmallIcecreamSR[i]->SetActive(false);
            listScoopIcecreamSR[lineIndex / 2 - 1]->SetActive(true);
        }
    }
    // After the last line the ban is left on; the manager's CorSetNextStep lifts it once the next
    // step is set up.
    if (lineIndex >= SCOOP_LINES) {
        game->SetNextStep(0.5f);
        co_return;
    }
    listScoopLine[lineIndex]->SetActive(true);
    // The first line uses the scoop's x as it is. From a start at -3 the four lines lie at -3,
    // -0.8, 1.4 and 3.6.
    if (lineIndex > 0)
        scoopPosX += LINE_SPACING;
    scoop->SetPosition({scoopPosX, LINE_TOP, -10});
    co_await Seconds(NEXT_LINE_BAN);
    game->IsTouchBen = false;
}

Ref<SceneObject> Icecream_ObjController::GetCurrentLine() const {
    return AtOrLast(listScoopLine, lineIndex);
}

void Icecream_ObjController::PlayDecoGlow() {
    StartRoutine(DessertGlow::CorWander(
        listDecoGlowAnim, listDecoCtrl.Count(),
        [this](int index) {
            // The test passes only for an item that is active and does not show its pressed
            // picture.
            const Ref<Icecream_DecoController> item = listDecoCtrl[index];
            return !DessertGlow::ShowsPressed(item->image) && item->IsActive();
        },
        &curGlowIndex, GLOW_SECONDS));
}

void Icecream_ObjController::PlayScrollSound() {
    DessertGlow::PlayScrollSoundOnce(*this, isPlayingSound,
                                     [] { DessertGameFramework::instance->PlayCommonAudio("scroll", 1); });
}

void Icecream_ObjController::DisableTutorial() {
    DessertGlow::HideTutorial("tutorial_icecream");
}

void Icecream_ObjController::DisableHint(Ref<SceneObject> obj) {
    DessertGlow::HideHint(obj);
}

void Icecream_ObjController::DisableScrollAnim() {
    DessertGlow::StopScrollHint(m_scrollAnim, m_finger, m_button);
}

// The component also sits on objects that are no jug, so the name decides whether an overlap
// counts. The spellings must match the objects' names exactly.
bool Icecream_ObjController::IsJug() const {
    const std::string& name = Name();
    return name == "img_mlik" || name == "img_blender" || name == "ani_blender";
}

void Icecream_ObjController::OnOverlapBegin(Ref<Collider2D> other) {
    if (IsJug())
        DessertGameFramework::instance->IsCollision = true;
}

void Icecream_ObjController::OnOverlapEnd(Ref<Collider2D> other) {
    if (IsJug())
        DessertGameFramework::instance->IsCollision = false;
}

// The scoop.

void Icecream_ScoopController::OnCreate() {
    objController = GetInParents<Icecream_ObjController>();
    if (!objController)
        objController = Scenes::FindComponent<Icecream_ObjController>();
    maskObj = Child(0);
    maskParent = Scenes::Find("MaskParent");
}

// The mark is a copy placed under MaskParent and not under the scoop, so it stays where it was
// made when the scoop moves on.
void Icecream_ScoopController::InstantiateMaskObj() {
    mask = maskObj->CopyAt(Position(), {}, maskParent);
    mask->SetActive(true);
}

// Lines are told apart by name alone, so no two of them may share one.
bool Icecream_ScoopController::IsCurrentLine(const Ref<Collider2D>& other) const {
    return other->Owner()->name == objController->GetCurrentLine()->name;
}

void Icecream_ScoopController::OnOverlapBegin(Ref<Collider2D> other) {
    if (other->Owner()->name == "LineEnd" && !DessertGameFramework::instance->IsTouchBen)
        objController->StartRoutine(objController->CorSetScoopLine());
}

// Raising the flag on stay, not on begin, means that a scoop already resting on its line when the
// ban ends is still noticed.
void Icecream_ScoopController::OnOverlapStay(Ref<Collider2D> other) {
    if (!DessertGameFramework::instance->IsTouchBen && IsCurrentLine(other))
        DessertGameFramework::instance->IsCollision = true;
}

void Icecream_ScoopController::OnOverlapEnd(Ref<Collider2D> other) {
    if (!DessertGameFramework::instance->IsTouchBen && IsCurrentLine(other))
        DessertGameFramework::instance->IsCollision = false;
}

// A shelf item.

void Icecream_DecoController::OnCreate() {
    objController = GetInParents<Icecream_ObjController>();
    if (!objController)
        objController = Scenes::FindComponent<Icecream_ObjController>();
    TakePictures();
}

void Icecream_DecoController::OnBegin() {
    if (IsEmpty())
        return;
    DisableTutorial();
    const Ref<SpriteRenderer> target = decoType == DecoType::deco ? objController->deco : objController->syrup;
    target->sprite = decoSP;
    DessertRecord& record = Base_Dessert_iceCream::GameData::Data;
    (decoType == DecoType::deco ? record.game_selected_Deco : record.game_selected_Syrup) = decoName;
    // The reset goes over all active items, this one included, so the empty picture has to be set
    // after it.
    objController->ResetDecoBtn();
    image->sprite = emprySP;
    // The twinkle appears at the decoration's place even when a syrup was picked.
    const Vec3 place = objController->deco->Position();
    DessertGameFramework::instance->PlayFx(Constant::FX_CIRCLE_TWINKLE,
                                           {place.x + DECO_TWINKLE_OFFSET.x, place.y + DECO_TWINKLE_OFFSET.y, 0}, true);
    DessertGameFramework::instance->PlayDecoVoice();
}

void Icecream_DecoController::DisableTutorial() {
    if (!tutorial)
        tutorial = Scenes::Find("tutorial_icecream");
    if (tutorial)
        tutorial->SetActive(false);
}

void Icecream_StepEvents::ShowSelectTuto() {
    if (const auto game = RunningIcecream())
        game->ShowSelectTuto();
}

}
