/*
 * Runs the props of the cupcake steps: batter and cup pictures, the oven's rising stages, the
 * piping of three cream layers, and the decoration buttons. The step controller holds the sprites
 * and renderers; the game manager calls it to set up a step, and it calls back for effects, sounds
 * and the next button. In the cream step a tool dragged along its path drops dabs, and on reaching
 * the end it asks the controller to open the next layer. A cream button restarts the piping by
 * clearing the layers and copying fresh tools. Layers and tool places are numbered from 1 in names
 * and calls, but from 0 in the lists.
 */
#include "games/dessert/cupcake/cupcake_game_manager.h"

#include "games/dessert/shared/dessert_glow.h"

namespace Quorbel::Dessert {
namespace {

using Constant = DessertCommonConstant;

constexpr int CREAM_LAYERS = 3;
// Local heights for the first three oven stages of paste 4; the other pastes keep the heights set
// in the content.
constexpr float RAISED_STAGES[] = {0.445f, 0.485f, 0.625f};
// The rising effect climbs by this much per stage, so at stage 2 it plays 0.3 above the stage's
// own position.
constexpr float STAGE_LIFT = 0.15f;
constexpr float GLOW_SECONDS = 2, DECO_GLOW_SECONDS = 1;
constexpr float TWISTER_HEIGHT = 1.25f;
constexpr float TRACING_END_DELAY = 0.5f;
constexpr float DRAG_DEPTH = 10;

void SetAlpha(const Ref<SpriteRenderer>& renderer, float alpha) {
    renderer->color.a = alpha;
}

/// The number after "pos_" in a name; 0 without one.
int NumberAfterPos(const std::string& name) {
    // Skips the four characters of "pos_" and reads digits up to the first other character, so
    // "pos_2" gives 2. Text without digits after the mark also gives 0.
    const std::size_t at = name.find("pos_");
    return at == std::string::npos ? 0 : std::atoi(name.c_str() + at + 4);
}

Ref<CupcakeGameManager> Game() {
    return Ref<DessertCupCakeGameFramework>(DessertCupCakeGameFramework::instance).As<CupcakeGameManager>();
}

}

// The step controller.

void Cupcake_ObjController::OnCreate() {
    manager = Game();
    if (touchPadCanvas)
        touchPadCanvas->camera = Camera::Main();
}

// The surface and both cups share one picture, while the stream being poured has its own list;
// both lists need an entry at this index.
void Cupcake_ObjController::SetPourPaste(int pasteIndex) {
    for (const auto& renderer : {pour_paste_top, cupPaste_L, cupPaste_R})
        renderer->sprite = listPasteSP[pasteIndex];
    pour_paste->sprite = listPourPasteSP[pasteIndex];
}

// Gives the left and right cups the same stage pictures, so each side needs at least as many
// renderers as the paste has stages.
void Cupcake_ObjController::SetOvenPaste(int pasteIndex) {
    const List<Ref<Sprite>>& stages = listOvenPasteSP[pasteIndex].listOvenPaste;
    for (int j = 0; j < stages.Count(); ++j) {
        listOvenPaste_L[j]->sprite = stages[j];
        listOvenPaste_R[j]->sprite = stages[j];
    }
    if (pasteIndex != 4)
        return;
    for (int j = 0; j < 3; ++j) {
        for (const auto& side : {listOvenPaste_L, listOvenPaste_R}) {
            const Vec3 at = side[j]->LocalPosition();
            side[j]->SetLocalPosition({at.x, RAISED_STAGES[j], 0});
        }
    }
}

// Derives the opacity from the stage reached so far. At sequence 1 the left glow is 0.5 and the
// full glow 0.2; at sequence 3 the right glow joins in at 0.5 and the full glow is 0.6. The
// manager calls this before SetOvenPasteSequence, so the heat follows the stage before the new
// one.
void Cupcake_ObjController::SetOvenHeat() {
    SetAlpha(ovenHeat_L, float(sequence) * 0.5f);
    if (sequence > 2)
        SetAlpha(ovenHeat_R, float(sequence - 2) * 0.5f);
    SetAlpha(ovenHeat_Full, float(sequence) / 5);
}

// Moves both cups up one stage. The left side is written out because the shared counter changes
// between hiding its old stage and showing its new one; the right side runs afterwards and so
// looks back with sequence - 1. From 0, stage 0 is hidden and stage 1 shown on both sides. Both
// lists must have an entry at sequence + 1.
void Cupcake_ObjController::SetOvenPasteSequence() {
    const auto rise = [this](const List<Ref<SpriteRenderer>>& side, const char* effect) {
        side[sequence - 1]->SetActive(false);
        side[sequence]->SetActive(true);
        const Vec3 at = side[sequence]->Position();
        manager->PlayFx(effect, {at.x, at.y + float(sequence) * STAGE_LIFT, 0}, true);
    };
    listOvenPaste_L[sequence]->SetActive(false);
    ++sequence;
    listOvenPaste_L[sequence]->SetActive(true);
    const Vec3 left = listOvenPaste_L[sequence]->Position();
    manager->PlayFx(Constant::FX_UP_L, {left.x, left.y + float(sequence) * STAGE_LIFT, 0}, true);
    rise(listOvenPaste_R, Constant::FX_UP_R);
}

void Cupcake_ObjController::SetCup() {
    cupSR->sprite = listCupSP[manager->PasteIndex()];
}

void Cupcake_ObjController::SetDecoCream() {
    SetCup();
    // No glow counts as the last one lit when the cream step opens.
    curGlowIndex = -1;
    const List<Ref<Sprite>>& looks = listCreamSP[manager->CreamIndex()].listOvenPaste;
    // In the cream step the three oven heat renderers carry the chosen cream's three layer
    // pictures instead.
    ovenHeat_L->sprite = looks[0];
    ovenHeat_R->sprite = looks[1];
    ovenHeat_Full->sprite = looks[2];
}

// Takes the number of the layer to open, counted from 1 and at least 2, since the path before it
// is hidden. Layer 2 shows entry 1 of each list and hides path 0. Layer 4 lies past the last one,
// so it ends the piping and brings up the next button.
void Cupcake_ObjController::SetNextTracing(int layer) {
    if (layer > CREAM_LAYERS) {
        manager->ShowNextBtn(true);
        manager->PlayWhppingComplete();
        const Vec3 cup = Scenes::Find("img_cup")->Position();
        manager->PlayFx(Constant::FX_TWISTER, {cup.x, cup.y + TWISTER_HEIGHT, 0}, true);
        return;
    }
    listToolPos[layer - 1]->SetActive(true);
    listCream[layer - 1]->SetActive(true);
    listTracing[layer - 1]->SetActive(true);
    listTracing[layer - 2]->SetActive(false);
}

void Cupcake_ObjController::ResetTracing(int index) {
    manager->ShowNextBtn(false);
    for (int i = 0; i < listCreamBtnImg.Count(); ++i)
        listCreamBtnImg[i]->sprite = i == index ? listCreamBtn_pressed[i] : listCreamBtn_normal[i];
    for (const auto& layer : listCream) {
        layer->Child(0)->Get<SpriteRenderer>()->SetEnabled(true);
        // A layer has three children of its own; a fourth is the parent of its dabs, so destroying
        // it clears all the piped cream at once.
        if (layer->ChildCount() > 3)
            layer->Child(3)->Destroy();
    }
    listCream[1]->SetActive(false);
    listCream[2]->SetActive(false);
    // The first layer gets its dab parent here. The other layers get theirs when their tool starts
    // and finds none.
    SceneObject::Create("mask_parent", listCream[0]);
    for (int i = 0; i < listTracing.Count(); ++i)
        listTracing[i]->SetActive(i == 0);
    // Every tool goes, also one that a second cream in the same frame brought before the first's went.
    for (const auto& place : listToolPos) {
        place->SetActive(false);
        for (const auto& tool : place->Children())
            tool->Destroy();
    }
    // Effects are found by their prefab name with the suffix of a copy; when none is playing,
    // nothing is done.
    if (const auto fireworks = Scenes::Find(std::string(Constant::FX_FIREWORKS) + "(Clone)"))
        fireworks->Destroy();

    // The cream chosen gives the layers, the dabs and the tools their look. A fresh tool waits at each place, or
    // nothing could be piped again.
    if (index < 0 || index >= listCreamSP.Count())
        return;
    const List<Ref<Sprite>>& looks = listCreamSP[index].listOvenPaste;
    for (int i = 0; i < CREAM_LAYERS; ++i) {
        listCream[i]->Child(2)->Get<SpriteRenderer>()->sprite = looks[i];
        // The smooth layer stays hidden until its path is finished; child 1 is the dab that the
        // tool copies while dragged.
        listCream[i]->Child(2)->Get<SpriteRenderer>()->SetEnabled(false);
        listCream[i]->Child(1)->Get<SpriteRenderer>()->sprite = looks[CREAM_DAB];
    }
    for (const auto& place : listToolPos) {
        const auto tool = toolTemplate->Copy(place)->Get<Cupcake_TracingToolController>();
        tool->SetToolPaste(looks[CREAM_TOOL], looks[CREAM_TOOL_PRESSED]);
    }
    // Shown only after the tools have their sprites. The other two places stay hidden until
    // SetNextTracing reaches them.
    listToolPos[0]->SetActive(true);
}

void Cupcake_ObjController::ResetDecoBtn() {
    for (const auto& item : listDecoCtrl)
        item->ResetImage();
}

void Cupcake_ObjController::PlayGlow() {
    // The creams' glows and the decorations' share the record of the one lit last.
    StartRoutine(DessertGlow::CorWander(
        listGlowAnim, 5, [this](int index) { return index < listGlowAnim.Count() && listGlowAnim[index]->IsActive(); },
        &curGlowIndex, GLOW_SECONDS));
}

void Cupcake_ObjController::PlayDecoGlow() {
    StartRoutine(DessertGlow::CorWander(
        listDecoGlowAnim, listDecoCtrl.Count(),
        [this](int index) { return !DessertGlow::ShowsPressed(listDecoCtrl[index]->image); }, &curGlowIndex,
        DECO_GLOW_SECONDS));
}

void Cupcake_ObjController::PlayScrollSound() {
    DessertGlow::PlayScrollSoundOnce(*this, isPlayingSound, [this] { manager->PlayScrollSound(); });
}

void Cupcake_ObjController::DisableScrollAnim() {
    if (m_scrollRect)
        m_scrollRect->SetEnabled(true);
    DessertGlow::StopScrollHint(m_scrollAnim, m_finger, m_button);
}

void Cupcake_ObjController::DisableTutorial() {
    DessertGlow::HideTutorial("tutorial_cupcake");
}

void Cupcake_ObjController::DisableHint(Ref<SceneObject> obj) {
    DessertGlow::HideHint(obj);
}

// The piping tool.

void Cupcake_TracingToolController::OnCreate() {
    m_camera = Camera::Main();
    startPos = Position();
    SR = Get<SpriteRenderer>();
    TR = Get<TouchReciever>();
    if (!TR)
        return;
    // Once the path's end is reached, touches no longer change the state or the picture.
    TR->SetOnTouchBegin([this](Touch) {
          if (isTracingEnd)
              return;
          isTouched = true;
          SR->sprite = pressed;
      })
        ->SetOnTouchDrag([this](Touch touch) { OnDrag(touch); })
        ->SetOnTouchEnd([this](Touch) {
            if (isTracingEnd)
                return;
            isTouched = false;
            SR->sprite = normal;
        });
}

void Cupcake_TracingToolController::OnStart() {
    m_objController = Scenes::FindComponent<Cupcake_ObjController>();
    // The parent's name picks the layer: under "pos_2" the tool works on listCream[1]. A name
    // without a number from 1 to 3 would give an index outside the list.
    tracingIndex = NumberAfterPos(Parent()->name);
    cream = m_objController->listCream[tracingIndex - 1];
    maskParent = cream->Find("mask_parent");
    if (!maskParent)
        maskParent = SceneObject::Create("mask_parent", cream);
    mask = cream->Child(1);
}

void Cupcake_TracingToolController::SetToolPaste(Ref<Sprite> normalSprite, Ref<Sprite> pressedSprite) {
    normal = std::move(normalSprite);
    pressed = std::move(pressedSprite);
    // A tool that has not been shown yet has not taken its renderer.
    Get<SpriteRenderer>()->sprite = normal;
}

// A dab is left for each drag event, but only while the tool is held and overlaps its path. The
// overlap callbacks set and clear that second condition.
void Cupcake_TracingToolController::OnDrag(const Touch& touch) {
    if (isTracingEnd || !isTouched || !isCollision)
        return;
    m_objController->manager->PlayWhippedCream();
    SetPosition(m_camera->ScreenToWorld({touch.position.x, touch.position.y, DRAG_DEPTH}));
    // The dab parent may have been replaced by a restart, so it is looked up again when the
    // reference is gone.
    if (!maskParent && cream->ChildCount() > 3)
        maskParent = cream->Child(3);
    const Vec3 at = Position();
    const Ref<SceneObject> dab = mask->CopyAt({at.x, at.y, 0}, {}, maskParent);
    dab->SetActive(true);
}

void Cupcake_TracingToolController::OnOverlapStay(Ref<Collider2D> other) {
    if (other->Owner()->name.find("tracing") != std::string::npos)
        isCollision = true;
}

// Leaving the path sends the tool back to its start. The held flag is dropped as well, so the
// finger must be lifted and put down again before piping goes on; dabs already left stay.
void Cupcake_TracingToolController::OnOverlapEnd(Ref<Collider2D> other) {
    if (isTracingEnd || other->Owner()->name.find("tracing") == std::string::npos)
        return;
    isTouched = isCollision = false;
    SetPosition({startPos.x, startPos.y, 0});
}

void Cupcake_TracingToolController::OnOverlapBegin(Ref<Collider2D> other) {
    if (isTracingEnd || other->Owner()->name.find("end") == std::string::npos)
        return;
    isTouched = isCollision = false;
    // Set before the pause in CorFinish, so that leaving the path meanwhile does not send the tool
    // back and a second contact does not finish the layer twice.
    isTracingEnd = true;
    StartRoutine(CorFinish());
}

// After half a second, swaps the layer's first picture for the smooth one and opens the next
// layer. The tool hides itself last, when nothing is left to do.
Routine Cupcake_TracingToolController::CorFinish() {
    co_await Seconds(TRACING_END_DELAY);
    cream->Child(0)->Get<SpriteRenderer>()->SetEnabled(false);
    cream->Child(2)->Get<SpriteRenderer>()->SetEnabled(true);
    m_objController->SetNextTracing(tracingIndex + 1);
    Owner()->SetActive(false);
}

// A decoration button.

void Cupcake_DecoController::OnCreate() {
    m_objController = GetInParents<Cupcake_ObjController>();
    if (!m_objController)
        m_objController = Scenes::FindComponent<Cupcake_ObjController>();
    TakePictures();
}

void Cupcake_DecoController::OnBegin() {
    DisableTutorial();
    if (IsEmpty())
        return;
    m_objController->deco->sprite = decoSP;
    DessertGameCakeAndJuiceData::Data->game_selected_Deco = decoName;
    // All buttons get their pictures back first, then this one is emptied. In the other order the
    // chosen button would be filled again at once.
    m_objController->ResetDecoBtn();
    image->sprite = emprySP;
    const auto game = Game();
    game->PlayDecoVoice();
    game->PlayFx(Constant::FX_CIRCLE_TWINKLE, m_objController->deco->Position(), true);
}

void Cupcake_DecoController::DisableTutorial() {
    // Searched by name only while no reference is held, then reused.
    if (!tutorial)
        tutorial = Scenes::Find("tutorial_cupcake");
    if (tutorial)
        tutorial->SetActive(false);
}

}
