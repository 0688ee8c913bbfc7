/*
 * Runs the pasta's own steps: cutting dough into noodles, choosing a sauce and toppings, and
 * cooking in the pan. The chosen shape sets isFusili, maxIndex and the tables of knife places and
 * slider values, and DoughCutStep then walks through them. A stroke goes from OnBeginCutting
 * through OnCutting to OnEndCutting, which updates line, slider and noodles before it moves the
 * knife. The pan step reads isFusili, m_choiceSource and the placed toppings to pick its layers,
 * so those must be settled before FryAwake.
 */
#include "games/cooking/pasta/pasta_game_manager.h"

#include "games/cooking/pasta/pasta_parts.h"

namespace Quorbel::Cooking {
namespace {

constexpr Vec3 SLICE_HINTS[] = {{-360, -100, 0}, {540, -100, 0}};
constexpr float SLICE_HINT_SECONDS[] = {2, 1.5f};
constexpr float POPUP_CLOSE_DELAY = 0.75f, SOUND_GAP = 0.1f, SPARKLE_DELAY = 0.15f;
constexpr Vec3 DEFAULT_NOODLES_AT = {0, -150, 0}, FUSILLI_NOODLES_AT = {4.1f, 0, 0};
constexpr float FUSILLI_TOOL_X[] = {-153, 201, 601};
constexpr float FUSILLI_CUTS[] = {1, 0.75f, 0.5f, 0};
constexpr Vec3 FUSILLI_LINES[] = {{-3.49f, 0.14f, 0}, {0, 0.14f, 0}, {4.03f, 0.14f, 0}};
constexpr Vec3 CHOSEN_TOPPING_HINT = {350, 0, 0};
constexpr int SPLASH = 6, TOMATO = 4, BASIL = 3;
// Children of FryToppingParent that follow the fourteen toppings, whose own numbers run from 0 to
// 13.
constexpr int SECOND_TOMATO = 14, BASIL_LAYER = 15, DEFAULT_NOODLES = 16, FUSILLI_NOODLES = 17;
constexpr float SHAKE_DEGREES = 25, CLOCK_DONE = 0.999f;

constexpr const char* SAUCE_VOICES[] = {"step3_oliveoil",         "step3_rosesauce",         "step3_creamsauce",
                                        "step3_basilpesto_voice", "step3_tomatosauce_voice", "step3_soysauce"};

/// The broccoli takes a jellybean sound at each placement.
constexpr ToppingKind TOPPINGS[] = {
    {"cheese", "cheese", "step4_topping1"},
    {"bacon", "bacon", "step5_topping4"},
    {"mushroom", "mushroom", "step4_topping3"},
    {"broccoli", "broccoli", ""},
    {"tomato", "tomato", "step5_topping4"},
    {"egg", "egg", "step4_egg"},
    {"cookie", "cookie", "step4_topping1"},
    {"candy", "candy", "step4_poppingcandy"},
    {"shrimp", "shrimp", "step4_topping2"},
    {"meatball", "meatball", "step4_topping2"},
    {"marshmello", "marshmello", "step4_marshmallow"},
    {"garlic", "garlic", "step4_topping3"},
    {"onion", "onion", "step4_topping3"},
    {"pepper", "pepper", "step4_topping2"},
};

void Replace(std::string& text, const std::string& from, const std::string& to) {
    if (const auto at = text.find(from); at != std::string::npos)
        text.replace(at, from.size(), to);
}

}

Ref<SceneObject> PastaGameManager::Knife() const {
    return touchs.Empty() ? nullptr : touchs[0]->Owner();
}

// The dough and the noodles.

void PastaGameManager::Step3Awake() {
    maxIndex = DEFAULT_LAST_CUT;
    MaxSum = 0;
    isFusili = false;
    m_prevention = false;
    // Long noodles skip cut 0, the stroke across that only fusilli has, so their first line is
    // child 1.
    DoughCutStep = 1;
    SlicePopup->SetActive(true);
    if (const auto title = Scenes::Find("TextImage"))
        if (const auto image = title->Get<Image>())
            image->sprite = LocSpriteData->GetLocSpriteClip("title");
    PastaBaseGameManager::Step3Awake();
    Steps->Child(1)->SetActive(true);
    m_sliceLoop = GetSound("step2_cutdough");
    StartRoutine(
        PopupHints(SlicePopup, {SLICE_HINTS[0], SLICE_HINTS[1]}, {SLICE_HINT_SECONDS[0], SLICE_HINT_SECONDS[1]}));
    m_doughCutValue = Scenes::Find("Dough_slider")->Get<Slider>();
    m_doughImage = Scenes::Find("Dough_Image")->Get<Image>();
    m_lineParent = Scenes::Find("Lines");
}

Routine PastaGameManager::SliceTutorialCor() {
    return PopupHints(SlicePopup, {SLICE_HINTS[0], SLICE_HINTS[1]}, {SLICE_HINT_SECONDS[0], SLICE_HINT_SECONDS[1]});
}

void PastaGameManager::OnSelectDoughBtn(int index) {
    PlaySound(CheckSound, 1);
    if (index == 1) {
        DoughCutStep = 0;
        isFusili = true;
        CutValue = {FUSILLI_CUTS[0], FUSILLI_CUTS[1], FUSILLI_CUTS[2], FUSILLI_CUTS[3]};
        // Read before the clear, because the fusilli places keep the height of the content's first
        // one.
        const float y = ToolPosBundle.Empty() ? 0 : ToolPosBundle[0].y;
        ToolPosBundle.Clear();
        for (const float x : FUSILLI_TOOL_X)
            ToolPosBundle.Add({x, y, 0});
        for (int line = 1; line <= 3; ++line)
            m_lineParent->Child(line)->SetLocalPosition(FUSILLI_LINES[line - 1]);
        maxIndex = FUSILLI_LAST_CUT;
    }
    const std::string name = index == 1 ? "noodle_anim_fusili" : "noodle_anim";
    const Ref<SceneObject> page = Steps->Child(1);
    m_noodleParent = PastaResourceData::Named(pastaResourceData->GetCommonObjs(), name)->Copy(page);
    m_noodleParent->SetLocalPosition({});
    m_noodleParent->SetLocalRotation({});
    m_noodleParent->SetLocalPosition(index == 1 ? FUSILLI_NOODLES_AT : DEFAULT_NOODLES_AT);
    // Both buttons go dead at once, since the popup stays up for another 0.75 seconds and a second
    // tap would copy more noodles.
    for (int button = 0; button < 2; ++button) {
        if (const auto control = SlicePopup->Child(button)->Get<Button>())
            control->interactable = false;
    }
    SlicePopup->Child(index)->Child(0)->SetActive(true);
    StartRoutine(SelectCoughCor());
}

Routine PastaGameManager::SelectCoughCor() {
    StopHint(true);
    co_await Seconds(POPUP_CLOSE_DELAY);
    StopHint(true);
    m_doughImage->sprite =
        PastaResourceData::Named(pastaResourceData->GetDoughDefaultSpriteData(), "img_dough" + MixState);
    m_doughCutValue->SetValue(1);
    SlicePopup->SetActive(false);
    slice_board->SetActive(true);
    Steps->Child(1)->Child(0)->SetActive(true);
    touchs = ActiveReceivers();
    if (!touchs.Empty())
        touchs[0]->SetOnTouchBegin([this](Touch) { OnBeginCutting(); })->SetOnTouchDrag([this](Touch touch) {
            OnCutting(touch);
        });
    const Ref<SceneObject> knife = Knife();
    Vec3 from = knife->LocalPosition();
    Vec3 to = {CUT_ACROSS_TO, from.y, 0};
    // The hint follows the first stroke: fusilli goes sideways from the knife's own place to x
    // 690, the long noodles down from the table's first place to y -99.
    if (!isFusili) {
        from = ToolPosBundle[0];
        knife->SetLocalPosition(from);
        to = {from.x, CUT_DOWN_TO, 0};
    }
    m_lineParent->Child(DoughCutStep)->SetActive(true);
    if (const auto hint = Hint())
        hint->DrawTutorial(from, to, false);
    PlayPrompt(GetLocalSound("step2_tutorial"));
}

void PastaGameManager::OnBeginCutting() {
    PlaySound(m_sliceLoop, 1);
    // The earliest moment the cutting sound may start again: its length plus 0.1 seconds, so that
    // repeats in OnCutting don't overlap.
    time = Time::Now() + (m_sliceLoop ? m_sliceLoop->Length() : 0) + SOUND_GAP;
    StopHint();
    objPosition = Knife()->Position();
    m_prevention = true;
}

void PastaGameManager::OnCutting(Touch touch) {
    // Despite its name, m_prevention is true while a stroke is under way. It is cleared when the
    // stroke reaches its end, so the rest of the same drag can't run on into the next line; a new
    // touch has to begin first.
    if (!m_prevention)
        return;
    if (Time::Now() > time) {
        time = Time::Now() + (m_sliceLoop ? m_sliceLoop->Length() : 0) + SOUND_GAP;
        PlaySound(m_sliceLoop, 1);
    }
    const Ref<SceneObject> knife = Knife();
    const Vec3 finger = TouchWorld(touch.position);
    bool done;
    // The finger moves the knife along one axis, and the place saved at the touch holds the other
    // two. The knife is set in world space, but the end is tested on its local place, the space
    // the two limits are in.
    if (isFusili && DoughCutStep == 0) {
        knife->SetPosition({finger.x, objPosition.y, objPosition.z});
        done = knife->LocalPosition().x > CUT_ACROSS_TO;
    } else {
        knife->SetPosition({objPosition.x, finger.y, objPosition.z});
        done = knife->LocalPosition().y < CUT_DOWN_TO;
    }
    if (!done)
        return;
    m_prevention = false;
    Log::Info("Cutting done");
    OnEndCutting(touch, true);
}

// Cutting ends when DoughCutStep reaches the number of knife places, so that number has to equal
// maxIndex. For fusilli, with three places, cut 0 moves the knife to place 0 and the step to 1,
// cuts 1 and 2 lead to places 1 and 2, and after cut 3 the knife is hidden and the check button
// shown.
void PastaGameManager::OnEndCutting(Touch, bool next) {
    if (!next)
        return;
    PastaAnimAndLineUpdate(DoughCutStep);
    const auto hint = Hint();
    if (DoughCutStep < ToolPosBundle.Count()) {
        const Ref<SceneObject> knife = Knife();
        knife->SetLocalPosition(ToolPosBundle[DoughCutStep]);
        ++DoughCutStep;
        if (hint) {
            hint->startSavePos = knife->LocalPosition();
            hint->endSavePos = {knife->LocalPosition().x, CUT_DOWN_TO, hint->endSavePos.z};
        }
    } else {
        if (hint)
            hint->m_tutoState = PizzaTutorialState::None;
        Knife()->SetActive(false);
        TouchReset();
        CheckBtn->SetActive(true);
    }
    PlaySound(GetSound("step2_pasatcut"), 1);
}

// Cut number index takes its slider value from CutValue and shows noodle piece index - 1. The last
// cut parts the dough in two, so it shows the last piece as well: with maxIndex 5, cut 5 shows
// children 4 and 5.
void PastaGameManager::PastaAnimAndLineUpdate(int index) {
    m_doughCutValue->SetValue(CutValue[index]);
    m_lineParent->Child(index)->SetActive(false);
    if (index != maxIndex)
        m_lineParent->Child(index + 1)->SetActive(true);
    // Only fusilli gets here with 0: the dough changes its picture, and there is no piece to show
    // yet.
    if (index == 0) {
        m_doughImage->sprite =
            PastaResourceData::Named(pastaResourceData->GetDoughFusiliSpriteData(), "img_dough" + MixState);
        return;
    }
    if (!MixState.empty())
        StartRoutine(NoodleSpriteUpdate(index - 1));
    if (index == maxIndex)
        m_noodleParent->Child(maxIndex)->SetActive(true);
    m_noodleParent->Child(index - 1)->SetActive(true);
}

// Colours one piece, strand by strand. Picture numbers run on from piece to piece through MaxSum:
// if the first piece has 3 strands and the second 4, they take 0 to 2 and 3 to 6. The last piece
// gets no call of its own, so the one before it paints both.
Routine PastaGameManager::NoodleSpriteUpdate(int index) {
    co_await NextFrame();
    const auto strands = [](const Ref<SceneObject>& piece) {
        List<Ref<SceneObject>> found;
        for (const auto& child : piece->Children())
            if (child->Get<SpriteRenderer>())
                found.Add(child);
        return found;
    };
    const Ref<SceneObject> piece = m_noodleParent->Child(index);
    const List<Ref<SceneObject>> own = strands(piece);
    std::string stem = MixState;
    Replace(stem, "_Mix_Twinkle", "_Mix");
    Replace(stem, "_Strawberry_Twinkle", "_Strawberry");
    Replace(stem, "_Spinach_Twinkle", "_Spinach");
    const bool sparkles =
        MixState.find("Twinkle") != std::string::npos || MixState.find("Rainbow") != std::string::npos;
    if (isFusili)
        stem = "fusilli" + stem;
    for (int strand = 0; strand < own.Count(); ++strand)
        SetPicture(own[strand], CommonSprite(stem + "_" + std::to_string(strand + MaxSum)));
    MaxSum += own.Count();
    const bool beforeLast = index + 1 == maxIndex;
    if (beforeLast) {
        const List<Ref<SceneObject>> last = strands(m_noodleParent->Child(maxIndex));
        for (int strand = 0; strand < last.Count(); ++strand)
            SetPicture(last[strand], CommonSprite(stem + "_" + std::to_string(strand + MaxSum)));
    }
    if (!sparkles)
        co_return;
    // The mixed dough borrows the rainbow's sparkle: for piece 2, _Mix_Twinkle asks for
    // pasta_Rainbow_2, or fusilli_Rainbow_2 for fusilli. An overlay that isn't found is passed
    // over.
    Replace(stem, "_Mix", "_Rainbow");
    const std::string overlay = isFusili ? stem : "pasta" + stem;
    co_await Seconds(SPARKLE_DELAY);
    const auto place = [&](int at) {
        const auto found =
            PastaResourceData::Named(pastaResourceData->GetCommonObjs(), overlay + "_" + std::to_string(at));
        if (!found)
            return;
        const Ref<SceneObject> shine = found->Copy(m_noodleParent->Child(at));
        shine->SetActive(true);
        shine->SetLocalPosition({});
    };
    place(index);
    if (beforeLast)
        place(maxIndex);
}

// The sauce and the toppings.

void PastaGameManager::OnSourceSelectBtn(int index) {
    HighlightButton(index);
    StopHint();
    const Ref<SceneObject> layers = PanObj->Child(1);
    if (m_choiceSource >= 0)
        layers->Child(m_choiceSource)->SetActive(false);
    // A second tap on the chosen sauce takes it off again and leaves -1 for none, with no voice
    // and no splash.
    if (index == m_choiceSource) {
        layers->Child(index)->SetActive(false);
        if (const auto buttons = Scenes::Find("Buttons"); buttons && index < buttons->ChildCount())
            buttons->Child(index)->Child(0)->SetActive(false);
        m_choiceSource = -1;
        return;
    }
    if (index >= 0 && index < int(std::size(SAUCE_VOICES)))
        PlaySound(GetLocalSound(SAUCE_VOICES[index]), 1);
    PlaySound(GetSound("step3_selectsauce"), 1);
    layers->Child(index)->SetActive(true);
    // Turned off and on, so that the splash starts again even if the last one is still showing.
    layers->Child(SPLASH)->SetActive(false);
    layers->Child(SPLASH)->SetActive(true);
    m_choiceSource = index;
}

void PastaGameManager::OnToppingSelectBtn(int index) {
    ChooseTopping(index, TOPPINGS, CHOSEN_TOPPING_HINT);
}

// The pan.

void PastaGameManager::FryAwake() {
    StartRoutine(FrySettingCor());
}

Routine PastaGameManager::FrySettingCor() {
    m_fireDone = protectTutoSound = m_fireOn = false;
    m_stepName = "Step_Fry";
    // A topping's number is also its layer in the frying pan, so several pieces of one kind light
    // a single layer. Tomato has a second layer besides.
    for (const auto& placed : PanObj->Child(2)->Children()) {
        const Ref<KitchenTopping> topping = placed->Get<KitchenTopping>();
        if (!topping)
            continue;
        FryToppingParent->Child(topping->ToppingNumber)->SetActive(true);
        if (topping->ToppingNumber == TOMATO)
            FryToppingParent->Child(SECOND_TOMATO)->SetActive(true);
    }
    if (m_choiceSource == BASIL)
        FryToppingParent->Child(BASIL_LAYER)->SetActive(true);
    FryToppingParent->Child(isFusili ? FUSILLI_NOODLES : DEFAULT_NOODLES)->SetActive(true);
    m_timeSlider = Scenes::Find("slider")->Get<Slider>();
    m_clockNeedle = Scenes::Find("needle");
    const Ref<SoundClip> prompt = GetLocalSound("step5_touch_to_oven");
    PlayPrompt(prompt);
    // The clock starts along with the prompt and doesn't wait for it; protectTutoSound is set only
    // after the prompt's length, which counts as 0 without a clip.
    m_fryCor = StartRoutine(FryUpdate());
    co_await Seconds(prompt ? prompt->Length() : 0);
    protectTutoSound = true;
}

Routine PastaGameManager::FryUpdate() {
    return CookUntilDone();
}

// The slider is the clock: it fills in FryTime seconds and the needle turns with it, so a quarter
// gives -90 degrees.
void PastaGameManager::CookingFrame() {
    if (m_timeSlider->Value() < 1)
        m_timeSlider->SetValue(m_timeSlider->Value() + Time::Delta() / FryTime);
    m_clockNeedle->SetLocalEuler({0, 0, m_timeSlider->Value() * -360});
    // Past TimeUp the needle's parent shakes too. m_clockRotation swings between about -1 and 1
    // and is multiplied by 25 degrees; m_clockVectorDis is true while it rises.
    if (m_timeSlider->Value() > TimeUp) {
        if (m_clockRotation > 1)
            m_clockVectorDis = false;
        else if (m_clockRotation < -1)
            m_clockVectorDis = true;
        m_clockRotation += (m_clockVectorDis ? 1 : -1) * ShakeFast * Time::Delta();
        m_clockNeedle->Parent()->SetLocalEuler({0, 0, m_clockRotation * SHAKE_DEGREES});
    }
}

bool PastaGameManager::Cooked() const {
    return m_timeSlider->Value() >= CLOCK_DONE;
}

}
