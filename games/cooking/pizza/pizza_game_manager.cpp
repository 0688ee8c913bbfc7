/*
 * Runs the pizza from rolled dough to the reaction at the end. The chosen shape, curPizza, picks
 * the dough pictures and later the ending's size, burnt layer and slice places. Rolling counts the
 * pin's entries into the dough and trades each dough for the next until the last is out. The sauce
 * step paints through PaintCustom, whose stack of used colours the ending reads, together with
 * curFireSate, to choose a result; kept in m_choiceSource, it picks both face and reaction. The
 * oven fades and shrinks the pan, so EndingPizzaPos must restore it before EndingSequence.
 */
#include "games/cooking/pizza/pizza_game_manager.h"

#include "games/cooking/pizza/pizza_parts.h"
#include "games/cooking/shared/paint_custom.h"

namespace Quorbel::Cooking {
namespace {

constexpr float DOUGH_HINT_SECONDS = 1.5f, DOUGH_HINT_Y = -100;
constexpr float DOUGH_HINT_X[] = {-523, 71, 730};
constexpr float POPUP_CLOSE_DELAY = 0.75f;
constexpr Vec3 PIN_HINT_FROM = {0, 350, 0}, PIN_HINT_TO = {0, -150, 0};
constexpr float PIN_LOW_JUMP = 100;
constexpr float SAUCE_PAN_SCALE = 0.9f;
constexpr Vec3 OVEN_PLACE = {410, -315, 0}, OVEN_SCALE = {0.8f, 0.8f, 0.9f};
constexpr float FADE_PER_SECOND = 3, FADE_END = -0.1f, OVEN_PAUSE = 1, IN_OVEN_PAUSE = 0.1f;
constexpr Vec3 ENDING_PLACE = {153, -318, 0};
constexpr float SHAPED_ENDING_SCALE = 1.05f;
// Added to the order that TopToppingOrder gives, or to 0 without one, so that the cut lines lie
// over the burnt layer.
constexpr int BURNT_ABOVE = 200, FACE_ABOVE = 200, CUT_ABOVE = 201;
constexpr float SLICE_DELAY = 4, CUT_SECONDS = 1;
// Four lines through the centre, 45 degrees apart, make eight slices.
constexpr float CUT_ANGLES[] = {0, -45, -90, -135};

struct Sauce {
    const char* voice;
    std::uint32_t colour;
    bool ownColour; ///< Its brush pictures carry its colour, which the brush leaves white.
    const char* stem;
};

constexpr Sauce SAUCES[] = {
    {"step3_tomatosauce_voice", 0xff5d2b, false, "sauce_brush_0"},
    {"step3_basilpesto_voice", 0xFFFFFF, true, "sauce_brush_basil_0"},
    {"step3_jam_voice", 0xFFFFFF, true, "sauce_brush_strawberry_0"},
    {"step3_lemonsauce_voice", 0xffe064, false, "sauce_brush_0"},
    {"step3_chocosauce_voice", 0xFFFFFF, true, "sauce_brush_choco_0"},
    {"step3_hotsauce_voice", 0xde3945, false, "sauce_brush_0"},
    {"step3_rosesauce", 0xFF907A, false, "sauce_brush_0"},
    {"step3_creamsauce", 0xfff0b2, false, "sauce_brush_0"},
};

/// The jellybeans take a sound at each placement.
constexpr ToppingKind TOPPINGS[] = {
    {"cheesee", "cheese", "step4_topping1"},
    {"pepperoni", "pepperoni", "step5_topping4"},
    {"mushroom", "mushroom", "step4_topping3"},
    {"marshmello", "marshmello", "step4_marshmallow"},
    {"bacon", "bacon", "step4_topping2"},
    {"olive", "olive", "step4_topping1"},
    {"paprika", "paprika", "step4_topping3"},
    {"egg", "egg", "step4_egg"},
    {"gingerbread", "cookie", "step4_topping3"},
    {"pepperr", "pepper", "step4_topping2"},
    {"jellybean", "jellybean", ""},
    {"shrimp", "shrimp", "step4_topping2"},
    {"fish", "fish", "step5_topping4"},
    {"candyy", "poppingcandy", "step4_poppingcandy"},
};

// Found by m_choiceSource, so the first eight must stay in the order of SAUCES.
struct Reaction {
    const char* voice; ///< The whole name of the reaction voice.
    const char* tap;   ///< The tap's effect.
};

/// By result: the eight sauces, then baked without sauce, raw and burnt.
const Reaction REACTIONS[] = {
    {"tomatopizza_reaction", "touch_tomato"},  {"step6_bazil", "step6_bazil"},
    {"strawberrypizza_reaction", "touch_jam"}, {"lemonpizza_reaction", "touch_lemon"},
    {"chocopizza_reaction", "touch_nutella"},  {"hotsaucepizza_reaction", "touch_hotsauce"},
    {"rosepizza_reaction", "step6_tomato"},    {"pizza_reaction", "step6_nutella"},
    {"none_reaction", "touch_nosauce"},        {"raw_reaction", "touch_rawdough"},
    {"burn_reaction", "touch_burn"},
};

// Throws on text that doesn't start as a hex number, an empty one included, which is why
// OnSourceSelectBtn tests hexCode first.
Color FromHex(const std::string& hex) {
    return Color::Hex(std::uint32_t(std::stoul(hex, nullptr, 16)));
}

}

// The dough.

void PizzaGameManager::Step3Awake() {
    DoughPopup->SetActive(true);
    if (const auto title = Scenes::Find("TextImage"))
        if (const auto image = title->Get<Image>())
            image->sprite = LocSpriteData->GetLocSpriteClip("dough_txt_title");
    PizzaBaseGameManager::Step3Awake();
    StartRoutine(DoughTutorialCor());
}

Routine PizzaGameManager::DoughTutorialCor() {
    List<Vec3> taps;
    for (const float x : DOUGH_HINT_X)
        taps.Add({x, DOUGH_HINT_Y, 0});
    return PopupHints(DoughPopup, taps, {DOUGH_HINT_SECONDS, DOUGH_HINT_SECONDS, DOUGH_HINT_SECONDS});
}

// The children of DoughParent are the stages of one dough, from the first to the fully rolled, and
// each takes the picture with its number: with an empty MixState, child 0 gets img_dough_01. A
// button other than 0 and 2 means the default shape.
void PizzaGameManager::OnSelectDoughBtn(int index) {
    PlaySound(CheckSound, 1);
    const std::string stem = "img" + MixState + "_dough_0";
    curPizza = index == 0 ? PizzaState::GVT : index == 2 ? PizzaState::Heart : PizzaState::Default;
    const List<Ref<Sprite>>& doughs = curPizza == PizzaState::GVT     ? pizzaResourceData->selectDoughs_sprites_gvt
                                      : curPizza == PizzaState::Heart ? pizzaResourceData->selectDoughs_sprites_heart
                                                                      : pizzaResourceData->selectDoughs_sprites_default;
    for (int child = 0; child < DoughParent->ChildCount(); ++child)
        SetPicture(DoughParent->Child(child), PizzaResourceData::Named(doughs, stem + std::to_string(child + 1)));
    const Ref<SceneObject> buttons = Scenes::Find("Popup_Step2");
    for (int button = 0; button < buttons->ChildCount(); ++button) {
        if (const auto control = buttons->Child(button)->Get<Button>())
            control->interactable = false;
    }
    buttons->Child(index)->Child(0)->SetActive(true);
    StartRoutine(SelectCoughCor());
}

Routine PizzaGameManager::SelectCoughCor() {
    StopHint(true);
    co_await Seconds(POPUP_CLOSE_DELAY);
    StopHint(true);
    DoughPopup->SetActive(false);
    CommonSlider->SetActive(true);
    Stick->SetActive(true);
    PlayPrompt(GetLocalSound("step2_tutorial"));
    touchs = ActiveReceivers();
    if (!touchs.Empty())
        touchs[0]->SetOnTouchDrag([this](Touch touch) { StickDrag(touch); });
    if (const auto hint = Hint())
        hint->LoopDrawTutorial(PIN_HINT_FROM, PIN_HINT_TO, false);
    // Rolling is counted by what enters the dough's trigger, not by how far the finger moves.
    DoughParent->GetOrAdd<Physics2DEventSender>()->SetOnTriggerEnter2D(
        [this](Ref<Collider2D> other) { OnDoughEnter(other); });
    BackgroundSpriteChange(2);
}

// Only the finger's height counts: x comes from the middle of the screen and z stays. The local y
// is then limited. Above clampY it stops there, but below -clampY it jumps to 100 over the lower
// limit, so with a clampY of 300 a y of -310 becomes -200.
void PizzaGameManager::StickDrag(Touch touch) {
    StopHint();
    const Vec3 world = TouchWorld({float(Screen::Width() / 2), touch.position.y});
    Stick->SetPosition({world.x, world.y, Stick->Position().z});
    Vec3 local = Stick->LocalPosition();
    if (local.y > clampY)
        local.y = clampY;
    else if (local.y < -clampY)
        local.y = PIN_LOW_JUMP - clampY;
    Stick->SetLocalPosition(local);
}

// Each entry adds 2 to curDouchCnt, and an entry that finds more than 2 counts as a full roll.
// From 0, the first two entries make it 4; the third resets it, adds 2 to doughCnt and leaves 2,
// so after that every second entry is a roll. Rolls made while a growth is still running raise
// doughCnt but start nothing themselves.
void PizzaGameManager::OnDoughEnter(Ref<Collider2D>) {
    if (curActivateDough >= DoughParent->ChildCount() - 1)
        return;
    PlaySound(GetSound("step2_roller"), 1);
    if (curDouchCnt > 2) {
        curDouchCnt = 0;
        doughCnt += 2;
        if (!scaleCoroutine.IsRunning())
            scaleCoroutine = StartRoutine(corScale());
    }
    curDouchCnt += 2;
}

// With doughCnt counted from 0, the first roll on a dough finds 2 and makes it grow; a later one
// finds 4 or more and trades it for the next dough, which starts from 0 again.
Routine PizzaGameManager::corScale() {
    PlaySound(GetSound("step2_doughbigger"), 1);
    if (doughCnt > 2) {
        if (curActivateDough + 1 < DoughParent->ChildCount())
            DoOtherDough();
        co_return;
    }
    const Ref<SceneObject> dough = DoughParent->Child(curActivateDough);
    const Vec3 target = dough->LocalScale() * GROWTH;
    // Growth is watched on x alone, and the last step may overshoot, so the exact target is set at
    // the end.
    while (dough->LocalScale().x < target.x) {
        const float grow = GROWTH_SPEED * Time::Delta();
        dough->SetLocalScale(dough->LocalScale() + Vec3{grow, grow, grow});
        co_await NextFrame();
    }
    dough->SetLocalScale(target);
}

void PizzaGameManager::DoOtherDough() {
    CommonSlider->SetValue(CommonSlider->Value() + DOUGH_STEP);
    doughCnt = 0;
    DoughParent->Child(curActivateDough)->SetActive(false);
    ++curActivateDough;
    DoughParent->Child(curActivateDough)->SetActive(true);
    if (curActivateDough < DoughParent->ChildCount() - 1)
        return;
    particleAnim->SetActive(true);
    particleAnim->SetTrigger("circle");
    Stick->SetActive(false);
    CheckBtn->SetActive(true);
    PlaySound(SliderHunitSound, 1);
    if (const auto hint = Hint())
        hint->m_tutoState = PizzaTutorialState::Check;
}

// The sauce.

void PizzaGameManager::SourceAwake() {
    CommonSlider->SetActive(false);
    PanObj->SetActive(true);
    PanObj->SetLocalScale(SAUCE_PAN_SCALE);
    const Ref<PizzaPanUpdate> pan = PanObj->Get<PizzaPanUpdate>();
    pan->PizzaPanStateUpdate();
    paintController->SetActive(true);
    paintManager->SetActive(true);
    if (!paintManager->IsInitialized())
        paintManager->Initalize();
    // The ending takes its sauce from this stack, so colours from an earlier painting must not
    // stay in it.
    if (*PaintCustom::Instance) {
        PaintCustom::Instance->LastUseColorIndex = {};
        PaintCustom::Instance->undoStack = {};
    }
    PlayPrompt(GetLocalSound("step3_intro_sauce"));
    m_choiceSource = -1;
    redoBtn->SetActive(false);
    undoBtn->SetActive(false);
    audioSource->SetClip(GetSound("step3_applysauce"));
    // The brush starts with the colour of the first sauce, so there is one to paint with before a
    // button is pressed, while m_choiceSource still says none is chosen.
    paintController->brush.SetColor(FromHex("ff5d2b"));
    if (const auto receiver = pan->Dough->Get<TouchReciever>())
        receiver->SetOnTouchDrag([this](Touch) { DoSourceSound(); });
    if (const auto hint = Hint())
        hint->CustomTuto(false);
}

void PizzaGameManager::DoSourceSound() {
    redoBtn->SetActive(true);
    undoBtn->SetActive(true);
    // A drag calls this again and again; the sound is started only when it isn't already playing.
    if (!audioSource->IsPlaying())
        audioSource->Play();
}

void PizzaGameManager::OnSourceSelectBtn(int index) {
    HighlightButton(index);
    StopHint();
    const bool plain = index == 0 || index == 2 || index == 4;
    audioSource->SetClip(GetSound(plain ? "step3_applysauce" : "step3_applysauce2"));
    if (*PaintCustom::Instance)
        PaintCustom::Instance->NowChoiceColorIndex = index;
    // An index outside the table keeps the last hexCode and falls back to the plain brush
    // pictures.
    const bool known = index >= 0 && index < int(std::size(SAUCES));
    const std::string stem = known ? SAUCES[index].stem : "sauce_brush_0";
    if (known) {
        hexCode = Format("{:06x}", SAUCES[index].colour);
        if (const auto voice = GetLocalSound(SAUCES[index].voice))
            PlaySound(voice, 1);
    }
    PlaySound(GetSound("step3_selectsauce"), 1);
    if (*PaintCustom::Instance) {
        List<Ref<Sprite>>& pictures = PaintCustom::Instance->change;
        // Picture numbers start at 1 and the list at 0. The next stamp is prepared after the swap,
        // when the new pictures are in place.
        for (int turn = 1; turn <= pictures.Count(); ++turn)
            pictures[turn - 1] = CommonSprite(stem + std::to_string(turn));
        PaintCustom::Instance->PrepareNextStamp();
    }
    if (!hexCode.empty())
        paintController->brush.SetColor(FromHex(hexCode));
}

void PizzaGameManager::SourceUnDo() {
    StopHint();
    PaintCustom::UndoStroke(*paintManager);
}

void PizzaGameManager::SourceRedo() {
    StopHint();
    PaintCustom::RedoStroke(*paintManager);
}

// The toppings.

void PizzaGameManager::ToppingAwake() {
    paintManager->SetEnabled(false);
    PizzaBaseGameManager::ToppingAwake();
}

void PizzaGameManager::OnToppingSelectBtn(int index) {
    ChooseTopping(index, TOPPINGS, Rules().chosenToppingHint);
}

// The oven.

void PizzaGameManager::FryAwake() {
    protectTutoSound = false;
    m_fireDone = false;
    m_stepName = "Step_Oven";
    const Ref<SceneObject> backdrop = Steps->Child(4)->Child(0);
    if (backdrop->ChildCount() > 0)
        backdrop->Child(0)->SetActive(true);
    SettingOven();
}

void PizzaGameManager::SettingOven() {
    PanObj->SetActive(true);
    PanObj->SetLocalPosition(OVEN_PLACE);
    PanObj->SetLocalScale(OVEN_SCALE);
    if (!ovenGauge)
        ovenGauge = Scenes::Find("oven_gauge");
    if (!ovenGaugeAnimator && ovenGauge)
        ovenGaugeAnimator = ovenGauge->Get<Animator>();
    if (!doughColorImage)
        if (const auto found = Scenes::Find("dough_color"))
            doughColorImage = found->Get<RawImage>();
    if (!centerObject)
        centerObject = Scenes::Find("center");
    StartRoutine(corOvenAnim());
}

// Covers the same three sets as the fade in corOvenAnim: the pan's Images, the topping sprites and
// the dough colour. A layer added to one has to be added to the other, or it won't come back at
// the ending.
void PizzaGameManager::SetPizzaAlpha(float alpha) const {
    for (const auto& image : PanObj->GetAllInChildren<Image>())
        image->color.a = alpha;
    if (m_toppinGroup)
        for (const auto& renderer : m_toppinGroup->GetAllInChildren<SpriteRenderer>())
            renderer->color.a = alpha;
    if (doughColorImage)
        doughColorImage->color.a = alpha;
}

float PizzaGameManager::PizzaAlpha() const {
    const auto images = PanObj->GetAllInChildren<Image>();
    // With no picture there is nothing to fade, so -1.1 is given, which is below FADE_END and
    // keeps the loop in corOvenAnim from running.
    return images.Empty() ? FADE_END - 1 : images[0]->color.a;
}

Routine PizzaGameManager::corOvenAnim() {
    co_await Seconds(OVEN_PAUSE);
    while (PizzaAlpha() >= FADE_END) {
        const float step = FADE_PER_SECOND * Time::Delta();
        for (const auto& image : PanObj->GetAllInChildren<Image>())
            image->color.a -= step;
        if (m_toppinGroup)
            for (const auto& renderer : m_toppinGroup->GetAllInChildren<SpriteRenderer>())
                renderer->color.a -= step;
        if (doughColorImage)
            doughColorImage->color.a -= step;
        co_await NextFrame();
    }
    // A scale of 0 hides the pan while leaving it active; EndingPizzaPos sets the size again.
    PanObj->SetLocalScale(0);
    co_await Seconds(IN_OVEN_PAUSE);
    const Ref<SoundClip> voice = GetLocalSound("step5_touch_to_oven");
    PlayPrompt(voice);
    ovenGauge->Child(1)->SetActive(true);
    ovenGaugeAnimator->SetEnabled(true);
    m_fryCor = StartRoutine(FryUpdate());
    co_await Seconds(voice ? voice->Length() : 0);
    protectTutoSound = true;
}

Routine PizzaGameManager::FryUpdate() {
    // Cooked reads this gauge, so it has to be set before CookUntilDone is started.
    m_cookingGauge = ovenGaugeAnimator;
    if (!m_cookingGauge) {
        Log::Warning("ovenGaugeAnimator is null in FryUpdate, falling back to Find().");
        m_cookingGauge = Scenes::Find("oven_gauge")->Get<Animator>();
    }
    return CookUntilDone();
}

bool PizzaGameManager::Cooked() const {
    return m_cookingGauge->NormalizedTime(0) > GAUGE_DONE;
}

// The ending.

void PizzaGameManager::EndingAwake() {
    BackgroundSpriteChange(curFireSate == FireState::big ? 5 : 4);
    EndingPizzaPos();
    StartRoutine(EndingSequence());
}

// Undoes what the oven did to the pan's size, place and alpha. It runs before EndingSequence
// because BakedLook may take the dough and crust pictures that are set here for the two special
// shapes.
void PizzaGameManager::EndingPizzaPos() {
    if (curPizza == PizzaState::GVT || curPizza == PizzaState::Heart) {
        const std::string shape = curPizza == PizzaState::GVT ? "gvt" : "heart";
        goodBurnSpriteDefaultDough = CommonSprite(shape + "_pizza_well_01");
        goodBurnSpriteDefaultCrust = CommonSprite(shape + "_pizza_well_02");
        PanObj->SetLocalScale(SHAPED_ENDING_SCALE);
    } else {
        PanObj->SetLocalScale(1);
    }
    PanObj->SetLocalPosition(ENDING_PLACE);
    SetPizzaAlpha(1);
    CheckBtn->SetActive(false);
}

void PizzaGameManager::BakedLook(bool wellDone) {
    ResourcesSpriteChange(wellDone);
    // Only dough with an empty MixState takes these baked pictures; the rest keeps what
    // ResourcesSpriteChange gave it.
    if (MixState.empty()) {
        SetPicture(PanObj->Child(1), goodBurnSpriteDefaultDough);
        SetPicture(PanObj->Child(2), goodBurnSpriteDefaultCrust);
    }
}

Routine PizzaGameManager::EndingSequence() {
    const Ref<PaintCustom> custom = *PaintCustom::Instance;
    // The top of the stack is the colour used last, so a pizza with several sauces answers for the
    // last one. Nothing painted gives -1 and, at a medium flame, the result without sauce.
    const int sauce = custom && !custom->LastUseColorIndex.empty() ? custom->LastUseColorIndex.top() : -1;
    const int top = TopToppingOrder().value_or(0);
    Ref<SceneObject> face;
    if (curFireSate == FireState::medium) {
        // From here m_choiceSource holds the result, which picks from both EndingEmoji and
        // REACTIONS; a sauce's index serves as its own result.
        m_choiceSource = sauce >= 0 ? sauce : RESULT_NO_SAUCE;
        face = EndingEmoji[m_choiceSource];
        BakedLook(true);
    } else if (curFireSate == FireState::big) {
        m_choiceSource = RESULT_BURNT;
        face = EndingEmoji[RESULT_BURNT];
        BakedLook(false);
        const Ref<SceneObject> burnt = go_badBurn->Copy(PanObj);
        burnt->SetActive(true);
        const Ref<SpriteRenderer> renderer = burnt->Get<SpriteRenderer>();
        renderer->sortingOrder = top + BURNT_ABOVE;
        if (curPizza == PizzaState::GVT) {
            renderer->sprite = CommonSprite("img_pizza_gvt_burnt");
            burnt->SetLocalPosition({-150, 117, 0});
            burnt->SetLocalScale({101, 101, 100});
        } else if (curPizza == PizzaState::Heart) {
            renderer->sprite = CommonSprite("img_pizza_heart_burnt");
            burnt->SetLocalPosition({-150, 113, 0});
            burnt->SetLocalScale({100, 100, 100});
        } else {
            burnt->SetLocalPosition({-152, 125, 0});
            burnt->SetLocalScale({96, 96.1f, 100});
        }
    } else {
        // A flame that is neither medium nor big ends raw, and BakedLook isn't called.
        m_choiceSource = RESULT_RAW;
        face = EndingEmoji[RESULT_RAW];
    }
    CheerTheEnding();
    co_await Seconds(1);
    // Waits for the whole slicing, 9 seconds: 4 before the first cut, 1 for each of four cuts and
    // 1 after.
    co_await corDoSlice();

    EndingEmojiObj->SetActive(true);
    PanObj->SetActive(false);
    const Ref<SceneObject> shown = ShowEndingFace(face, top + FACE_ABOVE);
    co_await Seconds(1);

    ListenToFace(shown);
    const Reaction& reaction = REACTIONS[m_choiceSource];
    m_reactionVoice = GetLocalSound(reaction.voice);
    PlaySound(m_reactionVoice, 1);
    m_endingTouchSound = GetSound(reaction.tap);
    co_await Seconds(m_reactionVoice ? m_reactionVoice->Length() : 0);
    ShowEnding(true);
}

Routine PizzaGameManager::corDoSlice() {
    co_await Seconds(SLICE_DELAY);
    const int top = TopToppingOrder().value_or(0);
    for (int cut = 0; cut < int(std::size(CUT_ANGLES)); ++cut) {
        PlaySound(GetSound("step6_pizzacut"), 1);
        const Ref<SceneObject> line = go_Slice->Copy(centerObject);
        line->SetActive(true);
        line->SetLocalEuler({0, 0, CUT_ANGLES[cut]});
        const Ref<SpriteRenderer> renderer = line->Get<SpriteRenderer>();
        // Later cuts lie over earlier ones. A cutter is one above its own line, which is also the
        // order of the next line, but it is hidden before that line is made.
        renderer->sortingOrder = top + cut + CUT_ABOVE;
        const Ref<SceneObject> cutter = line->Child(0);
        if (const auto cutterRenderer = cutter->GetInChildren<SpriteRenderer>(Hidden::Include))
            cutterRenderer->sortingOrder = top + cut + CUT_ABOVE + 1;
        // The two special shapes set the centre's scale and give the first cut a place of its own;
        // the default shape leaves the centre as it is.
        if (curPizza == PizzaState::GVT) {
            centerObject->SetLocalScale({95, 95, 95});
            line->SetLocalPosition(cut == 0 ? Vec3{0, -0.2f, 0} : Vec3{0, -1, 0});
        } else if (curPizza == PizzaState::Heart) {
            centerObject->SetLocalScale({90, 90, 95});
            line->SetLocalPosition(cut == 0 ? Vec3{0, -1, 0} : Vec3{});
        } else {
            line->SetLocalPosition({0, 0.02f, 0});
        }
        line->SetLocalScale(1);
        co_await Seconds(CUT_SECONDS);
        // The line turns white only when its second is over, at the moment the cutter disappears.
        renderer->color = Color::WHITE;
        cutter->SetActive(false);
    }
    co_await Seconds(CUT_SECONDS);
}

}
