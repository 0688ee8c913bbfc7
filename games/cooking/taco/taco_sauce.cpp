/*
 * Lets the child choose a sauce, sets up the brush for it and keeps the ending in step with what
 * was painted. A button leads through SelectSource and DoSourceBtn to SelectSourceColor, which
 * hands the table's size, delay, stamps and tint to the canvas brush and to PaintCustom. The
 * message "ShowUnDoOrReDoBtn" marks the page as painted and records the ending for the current
 * sauce. Leaving without that mark replaces the ending with the no-sauce one.
 */
#include "games/cooking/taco/taco_sauce.h"

#include "games/cooking/shared/paint_custom.h"
#include "games/cooking/taco/audio_mgr.h"
#include "games/cooking/taco/taco_holder.h"
#include "games/cooking/taco/taco_page_support.h"

namespace Quorbel::Cooking {
namespace {

struct Sauce {
    const char* voice;
    const char* tint; ///< Six hex digits; white leaves the stamp's own colours.
    // The start of the stamps' sprite names; GetBrushSprite adds a number counted from 0.
    const char* stamps;
    // A share of BRUSH_SHARE: 0.3 gives a brush scale of 0.12, and 1.0 gives 0.4.
    float size;
    float delay;
    const char* sound; ///< While it is painted.
};

// By sauce index, which is the button's and one less than the ending's.
const Sauce SAUCES[] = {
    {"02.taco_cheese", "FECF2C", "sauce_brush_0", 0.3f, 0, "cheese sauce"},
    {"02.taco_jalapeno", "ffffff", "sauce_brush_chili_", 0.3f, 0, "jalapeno"},
    {"02.taco_sour cream", "ffffff", "sauce_brush_0", 0.3f, 0, "sour cream"},
    {"02.taco_pepper", "ffffff", "sauce_brush_pepper_", 1.0f, 1.0f, "pepper"},
    {"02.taco_ketchup", "ffffff", "sauce_brush_tomato_", 0.3f, 0, "ketchup"},
    {"02.taco_mustard", "ffa721", "sauce_brush_0", 0.3f, 0, "mustard"},
    {"02.taco_guacamole", "ffffff", "sauce_brush_avocado_", 0.3f, 0.08f, "guacamole"},
    {"02.taco_salt", "ffffff", "sauce_brush_salt_", 1.0f, 1.0f, "salt"},
};
constexpr int SAUCE_COUNT = int(std::size(SAUCES));

// Null stands for an index without a sauce; callers then keep the earlier settings or play
// nothing.
const Sauce* SauceAt(int idx) {
    return idx >= 0 && idx < SAUCE_COUNT ? &SAUCES[idx] : nullptr;
}

void Mark(const Ref<SceneObject>& buttons, int idx, bool shown) {
    if (!buttons || idx < 0 || idx >= buttons->ChildCount())
        return;
    const Ref<SceneObject> button = buttons->Child(idx);
    if (button->ChildCount() > 0)
        button->Child(0)->SetActive(shown);
}

}

void TacoSourceManager::OnCreate() {
    if (!*Instance)
        Instance = Ref<TacoSourceManager>(this);
    TacoSceneManager::curStepType = TacoEveryStepType::Source;
    const Ref<TacoBaseGameManager> game = TacoPage::Game();
    TacoPage::Show(game->pizzaObj, true);
    Msg::Send("ShowPizzaObjs");
    Msg::Add("ShowUnDoOrReDoBtn", &TacoSourceManager::ShowUnDoOrReDoBtn, this);
    TacoPage::Show(redoBtn, false);
    TacoPage::Show(undoBtn, false);
    // A provisional ending for sauce 0, which is 1. LeaveUnpainted overwrites it if nothing gets
    // painted.
    game->endingIdx = curActivateIdx + 1;
    game->ShowNoAniCheckBtn();
    AudioMgr::Instance()->PlayVoice("02.taco_select sauce");
    if (PastaTutorial::Instance)
        PastaTutorial::Instance->CustomTuto(false);
}

void TacoSourceManager::OnStart() {
    // Starts the page with no remembered colours and no strokes to undo in PaintCustom.
    if (const Ref<PaintCustom> custom = *PaintCustom::Instance) {
        custom->LastUseColorIndex = {};
        custom->undoStack = {};
    }
    if (paintManager && !paintManager->IsInitialized())
        paintManager->Initalize();
}

void TacoSourceManager::SelectSource(int idx) {
    if (const Ref<PizzaMaker> maker = TacoPage::Game()->pizzaMaker)
        maker->selGridInt = idx;
    AudioMgr::Instance()->PlayEffect("touch to apply");
    DoSourceBtn(idx);
    if (const Sauce* sauce = SauceAt(idx))
        AudioMgr::Instance()->PlayVoice(sauce->voice);
}

Routine TacoSourceManager::corSelectSource(int idx) {
    SelectSource(idx);
    co_return;
}

void TacoSourceManager::DoSourceBtn(int idx) {
    TacoPage::PauseHint();
    // The old mark goes before the new one comes, so picking the same sauce twice leaves it
    // marked. Both calls need curActivateIdx to hold the previous choice still.
    Mark(sourceButtons, curActivateIdx, false);
    Mark(sourceButtons, idx, true);
    if (*PaintCustom::Instance)
        PaintCustom::Instance->NowChoiceColorIndex = idx;
    if (const Sauce* sauce = SauceAt(idx)) {
        hexCode = sauce->tint;
        brushname = sauce->stamps;
    }
    // Set before the call below, which reads the size and delay by curActivateIdx.
    curActivateIdx = idx;
    SelectSourceColor(hexCode);
}

void TacoSourceManager::SelectSourceColor(const std::string& hex) {
    const Ref<PaintCustom> custom = *PaintCustom::Instance;
    if (!paintController)
        return;
    if (const Sauce* sauce = SauceAt(curActivateIdx)) {
        paintController->brush.SetScale(sauce->size * BRUSH_SHARE);
        if (custom)
            custom->drawDelay = sauce->delay;
    }
    if (custom) {
        // Slots count from 1 here, as GetBrushSprite expects. All of them are replaced before the
        // next stamp is prepared, so it is not drawn from the previous sauce's pictures.
        for (int slot = 1; slot <= custom->change.Count(); ++slot)
            GetBrushSprite(slot);
        custom->PrepareNextStamp();
    }
    // An empty code is skipped because std::stoul throws when there are no digits to read.
    // Otherwise the text is read in base 16: "FECF2C" becomes 0xFECF2C.
    if (!hex.empty())
        paintController->brush.SetColor(Color::Hex(std::uint32_t(std::stoul(hex, nullptr, 16))));
}

void TacoSourceManager::GetBrushSprite(int idx) {
    const Ref<PaintCustom> custom = *PaintCustom::Instance;
    if (!custom || idx < 1 || idx > custom->change.Count())
        return;
    // Slot 1 takes the sprite ending in 0: with "sauce_brush_chili_" it is "sauce_brush_chili_0",
    // and slot 2 gets "sauce_brush_chili_1".
    custom->change[idx - 1] = TacoPage::Game()->GetSprite(brushname + std::to_string(idx - 1));
}

void TacoSourceManager::ShowUnDoOrReDoBtn() {
    TacoPage::Show(redoBtn, true);
    TacoPage::Show(undoBtn, true);
    saurceChoiceFlag = true;
    DoSourceSound();
}

void TacoSourceManager::DoSourceSound() {
    TacoPage::PauseHint();
    TacoPage::Show(redoBtn, true);
    TacoPage::Show(undoBtn, true);
    // The sound follows the sauce PaintCustom holds as chosen; without a PaintCustom, the page's
    // own choice stands in.
    const int now = *PaintCustom::Instance ? PaintCustom::Instance->NowChoiceColorIndex : curActivateIdx;
    if (const Sauce* sauce = SauceAt(now))
        AudioMgr::Instance()->PlayUpdatingEffect(sauce->sound, false);
    saurceChoiceFlag = true;
    // Sauces 0 to 7 give endings 1 to 8, which leaves 9 for no sauce. Picking a sauce does not
    // change the ending; it is set here, when painting is reported.
    TacoPage::Game()->endingIdx = curActivateIdx + 1;
}

void TacoSourceManager::UnDo() {
    AudioMgr::Instance()->PlayEffect("redo undo");
    TacoPage::PauseHint();
    PaintCustom::UndoStroke(*paintManager);
}

void TacoSourceManager::Redo() {
    AudioMgr::Instance()->PlayEffect("redo undo");
    TacoPage::PauseHint();
    PaintCustom::RedoStroke(*paintManager);
}

void TacoSourceManager::OnFrame() {
    if (Input::KeyPressed(Key('A')))
        UnDo();
    if (Input::KeyPressed(Key('S')))
        Redo();
}

// Runs from both OnDisable and OnDestroy; a second run writes the same value. The game manager is
// checked because it may be gone by then.
void TacoSourceManager::LeaveUnpainted() {
    if (!saurceChoiceFlag)
        if (const Ref<TacoBaseGameManager> game = TacoPage::Game())
            game->endingIdx = NO_SAUCE_ENDING;
}

void TacoSourceManager::OnDisable() {
    LeaveUnpainted();
}

void TacoSourceManager::OnDestroy() {
    LeaveUnpainted();
    // The sound service is gone once the library is closing.
    if (const Ref<AudioMgr> audio = AudioMgr::Instance())
        audio->SetGetUpdatingEffectCorNull();
}

}
