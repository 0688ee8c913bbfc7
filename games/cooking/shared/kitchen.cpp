/*
 * Runs the shared cooking flow from the ingredient drags to the sauce page and turns the later
 * pages. `nowStep` says what a check press closes: `CheckBtnCor()` reads it, opens the next page
 * through that step's awake method, then advances it. `OnStart()` must have filled `touchs` and
 * `Steps` before drags or presses arrive, because handlers find receivers by index and pages by
 * child number. Drags and the bowl's triggers meet in `nowIndex` and `bowlBools`. The popup's
 * flags decide what the bowl shows and become `MixState`, which ends up in the name of the sauce
 * step's noodle picture.
 */
#include "games/cooking/shared/kitchen.h"

#include "games/cooking/shared/kitchen_parts.h"

namespace Quorbel::Cooking {
namespace {

// Seconds the popup is open before the finger is aimed, and how far below the button's local
// position it points.
constexpr float POPUP_HINT_DELAY = 3, POPUP_HINT_DROP = 60;
constexpr float FRY_PAUSE = 0.5f;
constexpr float MIX_PARTICLE_SCALE = 1.3f;

/// The dough's colour suffix, by spinach (or chocolate), candy and strawberry.
std::string MixStateOf(bool spinach, bool candy, bool strawberry, bool pizza) {
    // The cases run from three ingredients down to one, since a test for one would also match a
    // pair. Spinach and candy give "_Spinach_Twinkle", or "_Choco_Twinkle" in a pizza; the two
    // "_Mix" names are the same for both dishes. With nothing chosen the result is empty.
    const std::string first = pizza ? "_Choco" : "_Spinach";
    if (spinach && candy && strawberry)
        return "_Mix_Twinkle";
    if (spinach && strawberry)
        return "_Mix";
    if (spinach && candy)
        return first + "_Twinkle";
    if (candy && strawberry)
        return "_Strawberry_Twinkle";
    if (spinach)
        return first;
    if (candy)
        return "_Rainbow";
    if (strawberry)
        return "_Strawberry";
    return {};
}

}

// Set-up.

void KitchenGameManager::OnCreate() {
    // The first kitchen created keeps the place; a later one leaves it alone.
    if (!*Running)
        Running = this;
    Spinach = Candy = Strawberry = false;
    MixState.clear();
    m_commonPath = Rules().commonPath;
}

void KitchenGameManager::OnDestroy() {
    // A kitchen that never held `Running` must not clear it for the one that does.
    if (*Running == this)
        Running = nullptr;
    BaseGameFramework::OnDestroy();
}

void KitchenGameManager::OnStart() {
    // The whole scene is up by now, so every ingredient and the hint are there to be wired.
    touchs = ActiveReceivers();
    // `bowlBools` runs parallel to `touchs`, one entry a receiver, and the index captured by the
    // drag handlers serves both lists.
    bowlBools.Clear();
    for (int index = 0; index < touchs.Count(); ++index) {
        bowlBools.Add(false);
        WireDrag(touchs[index], index);
        if (const auto sender = touchs[index]->Get<Physics2DEventSender>()) {
            sender->SetOnTriggerEnter2D([this](Ref<Collider2D> other) { OnBowlEnter(other); });
            sender->SetOnTriggerExit2D([this](Ref<Collider2D> other) { OnBowlExit(other); });
        }
    }
    if (const auto hint = Hint())
        hint->DrawTutorial(Rules().drawFrom, Rules().drawTo, false);
    cam = Camera::Main();
    Steps = Scenes::Find("Steps");
}

List<Ref<TouchReciever>> KitchenGameManager::ActiveReceivers() {
    return Scenes::FindComponents<TouchReciever>();
}

void KitchenGameManager::WireDrag(const Ref<TouchReciever>& receiver, int index) {
    receiver->SetOnTouchBegin([this, index](Touch touch) { OnBeginDrag(touch, index); })
        ->SetOnTouchDrag([this, index](Touch touch) { OnDrag(touch, index); })
        ->SetOnTouchEnd([this, index](Touch touch) { OnEndDrag(touch, index); });
}

void KitchenGameManager::InitGame() {
    // Counts games started, test mode included; only the music is left out there.
    CommonState::GameCount += 1;
    if (!isTestMode) {
        const Ref<SoundClip> music = GetBgm(m_commonPath + "_bgm");
        if (Rules().throughOldSounds) {
            QBSoundManager::Instance()->StopBGM();
            QBSoundManager::Instance()->PlayBGM(music);
        } else {
            SoundPlayer::Instance()->StopBGM();
            SoundPlayer::Instance()->PlayBGM(music, 1);
        }
    }
    BackgroundSpriteChange(0);
    ResourceAwake();
}

Routine KitchenGameManager::OnGameLoop() {
    // `CheckBtnCor()` sets this value after `EndingAwake()` has run, so the loop ends with the
    // ending page already open.
    co_await Until([this] { return nowStep == PastaStep::Ending; });
}

void KitchenGameManager::OnFrame() {
    // Set again in every frame, so in test mode a step that hides the button cannot keep it
    // hidden, and any step can be passed at once.
    if (isTestMode && CheckBtn)
        CheckBtn->SetActive(true);
}

// Sounds and pictures.

Ref<SoundClip> KitchenGameManager::GetSound(const std::string& key) const {
    if (!CommonSoundData) {
        Log::Warning("GetSound failed: sound data is null. key={}", key);
        return {};
    }
    return CommonSoundData->GetSFXClip(key);
}

Ref<SoundClip> KitchenGameManager::GetBgm(const std::string& key) const {
    if (!CommonSoundData) {
        Log::Warning("GetBgm failed: sound data is null. key={}", key);
        return {};
    }
    return CommonSoundData->GetBGMClip(key);
}

Ref<SoundClip> KitchenGameManager::GetLocalSound(const std::string& key) {
    // Asking for a localized clip also cuts the speech in `m_nowSpeech`, even if no clip is found
    // afterwards. Fetch a clip only when that speech may end.
    if (m_nowSpeech) {
        SoundPlayer::Instance()->Stop(m_nowSpeech);
        m_nowSpeech = nullptr;
    }
    if (!LocSoundData) {
        Log::Warning("GetLocalSound failed: LocSoundData is null. key={}", key);
        return {};
    }
    return LocSoundData->GetLocAudioClip(key);
}

Ref<SoundClip> KitchenGameManager::GetSound(const std::string& name, bool loc) const {
    // Unlike the lookups by key alone, this one leaves the current speech running and needs the
    // chosen sound data to be loaded already.
    return loc ? LocSoundData->GetLocAudioClip(name) : CommonSoundData->GetSFXClip(name);
}

void KitchenGameManager::PlaySound(const Ref<SoundClip>& clip, float volume) const {
    if (Rules().throughOldSounds)
        QBSoundManager::Instance()->PlaySound(clip, volume);
    else
        SoundPlayer::Instance()->Play(clip, volume);
}

void KitchenGameManager::PlayPrompt(const Ref<SoundClip>& clip) const {
    if (!AudioController)
        return;
    // The old prompt stops and its clip is replaced even when `clip` is null, so a missing prompt
    // gives silence rather than the previous step's voice.
    AudioController->Stop();
    AudioController->SetClip(clip);
    if (clip)
        AudioController->Play();
}

void KitchenGameManager::SetPicture(const Ref<SceneObject>& target, const Ref<Sprite>& sprite) {
    if (const auto renderer = target->Get<SpriteRenderer>())
        renderer->sprite = sprite;
    else if (const auto image = target->Get<Image>())
        image->sprite = sprite;
}

void KitchenGameManager::BackgroundSpriteChange(int index) {
    // An index outside the list keeps the present background, so a dish may supply fewer pictures
    // than the steps ask for.
    if (bgSprite && index >= 0 && index < bgList.Count())
        bgSprite->sprite = bgList[index];
}

void KitchenGameManager::ResourcesSpriteChange(bool wellDone) {
    if (!m_toppinGroup)
        return;
    for (const auto& topping : m_toppinGroup->GetAllInChildren<KitchenTopping>(Hidden::Include))
        topping->CookWellDis(wellDone);
}

void KitchenGameManager::TouchReset() {
    // The drag handlers look their receiver up in `touchs` by index, so the receivers are marked
    // inactive before the list is emptied.
    for (const auto& receiver : touchs) {
        if (receiver)
            receiver->isActive = false;
    }
    touchs.Clear();
}

void KitchenGameManager::HighlightButton(int index) const {
    const Ref<SceneObject> buttons = Scenes::Find("Buttons");
    if (!buttons)
        return;
    for (const auto& button : buttons->Children()) {
        if (button->ChildCount() > 0)
            button->Child(0)->SetActive(false);
    }
    // All highlights are already off here, so an index outside the buttons, such as -1, simply
    // clears them.
    if (index >= 0 && index < buttons->ChildCount() && buttons->Child(index)->ChildCount() > 0)
        buttons->Child(index)->Child(0)->SetActive(true);
}

std::optional<int> KitchenGameManager::TopToppingOrder() const {
    if (!m_toppinGroup || m_toppinGroup->ChildCount() == 0)
        return std::nullopt;
    std::optional<int> top;
    // The first renderer's own order is the starting value, not 0, so negative orders work: -5 and
    // -2 give -2. Toppings without any renderer leave the result absent.
    for (const auto& renderer : m_toppinGroup->GetAllInChildren<SpriteRenderer>())
        top = std::max(top.value_or(renderer->sortingOrder), renderer->sortingOrder);
    return top;
}

Vec3 KitchenGameManager::TouchWorld(Vec2 screen) const {
    const Ref<Camera> camera = cam ? cam : Camera::Main();
    return camera->ScreenToWorld({screen.x, screen.y, 0});
}

// The step engine.

void KitchenGameManager::OnCheckBtn() {
    PlaySound(CheckSound, 1);
    StartRoutine(CheckBtnCor());
}

Routine KitchenGameManager::CheckBtnCor() {
    // Hidden before anything else, because the step advances only at the end: a press during the
    // Fry case's pause would still find `Fry` and run that case again.
    CheckBtn->SetActive(false);
    if (AudioController)
        AudioController->Stop();
    StopHint(true);
    const auto page = [this](int index, bool shown) { Steps->Child(index)->SetActive(shown); };
    switch (nowStep) {
    case PastaStep::Resources:
        // Only the popup opens here, and page 0 stays. `nowStep` still moves on to `Mix` at once,
        // while mixing itself starts when the popup is confirmed or skipped.
        OpenResourcePopup();
        break;
    case PastaStep::Mix:
        CommonSlider->SetValue(0);
        // `ResourceMix()` hides this child when the slider is full; it is restored before the
        // slider goes away.
        CommonSlider->Child(3)->SetActive(true);
        CommonSlider->SetActive(false);
        page(0, false);
        BackgroundSpriteChange(1);
        page(1, true);
        Step3Awake();
        break;
    case PastaStep::Slice:
        // The button returns before `SourceAwake()` runs, so a dish's own version of that step can
        // still hide it.
        CheckBtn->SetActive(true);
        page(1, false);
        if (Rules().showsSauceBackdrop)
            BackgroundSpriteChange(2);
        page(2, true);
        SourceAwake();
        break;
    case PastaStep::Source:
        CheckBtn->SetActive(true);
        page(2, false);
        BackgroundSpriteChange(3);
        page(3, true);
        ToppingAwake();
        break;
    case PastaStep::Topping:
        // Undone toppings can no longer be redone once the topping step closes.
        if (m_undoGroup) {
            for (const auto& undone : m_undoGroup->Children())
                undone->Destroy();
        }
        page(3, false);
        PanObj->SetActive(false);
        page(4, true);
        FryAwake();
        break;
    case PastaStep::Fry:
        co_await Seconds(FRY_PAUSE);
        page(4, false);
        page(5, true);
        EndingAwake();
        break;
    case PastaStep::Ending:
        Scenes::Load(Scenes::ActiveName());
        break;
    }
    // The awake methods above ran with the old value: `FryAwake()` still sees `Topping`, for
    // example. Adding one relies on `PastaStep` listing the steps in playing order.
    if (nowStep != PastaStep::Ending)
        nowStep = PastaStep(int(nowStep) + 1);
    else if (Rules().wrapsAfterEnding)
        nowStep = PastaStep::Resources;
    co_await NextFrame();
}

// The ingredients.

void KitchenGameManager::ResourceAwake() {
    PlayPrompt(GetLocalSound("step1_drag_ingredients"));
}

void KitchenGameManager::OnBeginDrag(Touch touch, int index) {
    StopHint();
    // The bowl's triggers do not say which ingredient touched them, so they credit this index. It
    // and `objPosition` are single values and describe one drag at a time.
    nowIndex = index;
    const Ref<SceneObject> dragged = touchs[index]->Owner();
    objPosition = dragged->LocalPosition();
    if (dragged->ChildCount() > 0 && dragged->Child(0)->name == "Glow")
        dragged->Child(0)->SetActive(false);
}

void KitchenGameManager::OnDrag(Touch touch, int index) {
    Vec2 screen = touch.position;
    // With the whisk showing, a touch at a height of 200 is treated as 350, so the dragged object
    // stays above that line. Sideways movement is unaffected.
    if (toolObj && toolObj->IsActive() && screen.y < LIFTED_DRAG_Y)
        screen.y = LIFTED_DRAG_Y;
    const Ref<SceneObject> dragged = touchs[index]->Owner();
    const Vec3 world = TouchWorld(screen);
    // The object's own depth is kept; the camera's result supplies only x and y.
    dragged->SetPosition({world.x, world.y, dragged->Position().z});
}

void KitchenGameManager::OnBowlEnter(Ref<Collider2D>) {
    // `nowIndex` starts at -2, so a contact made while the scene settles, before the first drag,
    // is ignored.
    if (nowIndex < 0 || nowIndex >= bowlBools.Count())
        return;
    bowlBools[nowIndex] = true;
    Log::Info("bowlBools[{}] : {}", nowIndex, true);
}

void KitchenGameManager::OnBowlExit(Ref<Collider2D>) {
    // Before any drag there is nothing to clear.
    if (nowIndex < 0 || nowIndex >= bowlBools.Count())
        return;
    bowlBools[nowIndex] = false;
    Log::Info("bowlBools[{}] : {}", nowIndex, false);
}

void KitchenGameManager::OnEndDrag(Touch touch, int index) {
    const Ref<SceneObject> dragged = touchs[index]->Owner();
    const Ref<KitchenIngredient> ingredient = dragged->Get<KitchenIngredient>();
    // An ingredient still held when the check was pressed goes back: its step is over, and its check would skip the
    // next.
    if (nowStep == PastaStep::Resources && index < bowlBools.Count() && bowlBools[index] && ingredient) {
        MixParticle->SetActive(true);
        if (const auto animator = MixParticle->Get<Animator>())
            animator->SetTrigger("framework");
        ingredient->InBowl();
        ++resourcesCount;
        // The comparison is strict: with `MaxR_Count` at 3, the button comes at the fourth
        // ingredient dropped in the bowl.
        if (resourcesCount > MaxR_Count) {
            CheckBtn->SetActive(true);
            if (const auto hint = Hint()) {
                hint->CheckTouchTutorial();
                hint->m_tutoState = PizzaTutorialState::None;
            }
        }
    }
    // Reached by every release, in the bowl or outside it, and by the whisk's too, since mixing
    // uses the same handlers.
    dragged->SetLocalPosition(objPosition);
}

// The special-ingredient popup.

void KitchenGameManager::OpenResourcePopup() {
    const bool pizza = gameState == GameState::Pizza;
    // The three voices are fetched now and played by `ResourcePopupBtn()` when an ingredient is
    // switched on. Any dish but pasta gets the chocolate voice.
    m_spinachSound = GetLocalSound(gameState == GameState::Pasta ? "spinach" : "step1_choco_voice");
    m_candySound = GetLocalSound("step1_candy_voice");
    m_strawSound = GetLocalSound("step1_jam_voice");
    (void)pizza;
    ResourcePopup->SetActive(true);
    PlayPrompt(GetLocalSound("step1-2_special_popup"));
    if (const auto title = Scenes::Find("txt_image"))
        if (const auto image = title->Get<Image>())
            image->sprite = LocSpriteData->GetLocSpriteClip(Rules().popupTitle);
    // Only Korean swaps the exit button's picture; other languages keep the one set in the scene.
    if (QBLanguageManager::ContentsLanguage() == Language::Korean) {
        if (const auto exit = Scenes::Find("exit_btn"))
            if (const auto image = exit->Get<Image>())
                image->sprite = CommonSprite("skip");
    }
    StartRoutine(ResouecesTutorialCor());
    if (const auto hint = Hint())
        hint->TouchTutorial({}, false);
    // Brings the confirm button in line with the flags before the first press; with none set it
    // starts grey and disabled.
    UpdateConfirmButton();
}

Routine KitchenGameManager::ResouecesTutorialCor() {
    co_await Seconds(POPUP_HINT_DELAY);
    // The popup may have been closed during the delay, and then there is nothing left to point at.
    if (!ResourcePopup->IsActive())
        co_return;
    StopHint();
    while (ResourcePopup->IsActive()) {
        // Checked anew each frame because a toggle changes the target: the exit button while
        // nothing is chosen, the ok button afterwards. A button at y -200 gives a finger position
        // of -260.
        const bool any = Spinach || Candy || Strawberry;
        const auto hint = Hint();
        if (const auto button = Scenes::Find(any ? "ok_btn" : "exit_btn"); hint && button)
            hint->startSavePos = button->LocalPosition() - Vec3{0, POPUP_HINT_DROP, 0};
        co_await NextFrame();
    }
}

void KitchenGameManager::ResourcePopupBtn(int index) {
    if (AudioController)
        AudioController->Stop();
    const auto hint = Hint();
    if (hint)
        hint->StopTutorial(false);
    const Ref<SceneObject> panel = ResourcePopup->Child(0);
    if (index >= 0 && index <= 2) {
        // The order of the flags, the voices, the effects and the panel's first three children
        // must match, since one index picks from all of them.
        bool* flags[] = {&Spinach, &Candy, &Strawberry};
        bool& flag = *flags[index];
        flag = !flag;
        panel->Child(index)->Child(0)->SetActive(flag);
        if (flag) {
            const Ref<SoundClip> voices[] = {m_spinachSound, m_candySound, m_strawSound};
            const Ref<SoundClip> effects[] = {FxSpinach, FxCandy, FxStraw};
            PlaySound(voices[index], 1);
            PlaySound(effects[index], 1);
        }
    } else if (index == 3) {
        PlaySound(CheckSound, 1);
        if (hint)
            hint->StopTutorial(true);
        // Turns the flags into `MixState` and starts mixing, so the flags must still hold the
        // choice here.
        ResourceUpdate();
        toolObj->SetActive(true);
        ResourcePopup->SetActive(false);
    } else if (index == 4) {
        PlaySound(CheckSound, 1);
        if (hint)
            hint->StopTutorial(true);
        toolObj->SetActive(true);
        ResourcePopup->SetActive(false);
        // Cleared before `MixStageAwake()`, which shows the bowl's specials by these flags.
        // `MixState` is not touched on this path, so a skipped popup leaves it as it was.
        Spinach = Candy = Strawberry = false;
        MixStageAwake();
    }
    UpdateConfirmButton();
}

void KitchenGameManager::UpdateConfirmButton() {
    // The confirm button is child 4 of the panel, although its press arrives as index 3; index 4
    // is the skip.
    const Ref<SceneObject> confirm = ResourcePopup->Child(0)->Child(4);
    const bool any = Spinach || Candy || Strawberry;
    if (const auto image = confirm->Get<Image>())
        image->color = any ? Color::WHITE : Color{DISABLED_GREY, DISABLED_GREY, DISABLED_GREY, 1};
    if (const auto button = confirm->Get<Button>())
        button->interactable = any;
}

void KitchenGameManager::ResourceUpdate() {
    const std::string chosen = MixStateOf(Spinach, Candy, Strawberry, gameState == GameState::Pizza);
    if (!chosen.empty())
        MixState = chosen;
    Log::Info("[MixState : {}]", MixState);
    MixStageAwake();
}

// Mixing.

void KitchenGameManager::MixStageAwake() {
    // The ingredients must be hidden, and the tool shown, before `ActiveReceivers()` is called
    // again below: the first active receiver it finds becomes the one that is dragged.
    for (const auto& receiver : touchs) {
        if (receiver)
            receiver->Owner()->SetActive(false);
    }
    TouchReset();
    CommonSlider->SetActive(true);
    BackgroundSpriteChange(1);
    toolObj->SetActive(true);
    const Ref<SceneObject> bowl = Scenes::Find("Bowl");
    const bool specials[] = {Spinach, Candy, Strawberry};
    for (int index = 0; index < 3; ++index)
        bowl->Child(index)->SetActive(specials[index]);
    bowl->Child(3)->SetActive(true);
    bowl->Child(4)->SetActive(true);
    m_bubbleStep = 0;
    BubbleParent = Scenes::Find("bubbles");
    if (Rules().mixShowsLastPart) {
        const Ref<SceneObject> page = Steps->Child(0);
        page->Child(page->ChildCount() - 1)->SetActive(true);
    }
    touchs = ActiveReceivers();
    // Index 0 now means a receiver of the new list. Its release cannot count as an ingredient,
    // because `nowStep` has already left `Resources`.
    if (!touchs.Empty())
        WireDrag(touchs[0], 0);
    // Stirs are counted on leaving a collider, so one pass through the bowl's trigger counts once
    // however long it stays inside.
    toolObj->Child(1)->GetOrAdd<Physics2DEventSender>()->SetOnTriggerExit2D(
        [this](Ref<Collider2D> other) { ResourceMix(other); });
    if (const auto hint = Hint())
        hint->MixTutorial(false);
    PlayPrompt(GetLocalSound("step1-3_mix"));
}

void KitchenGameManager::ResourceMix(Ref<Collider2D> collider) {
    if (!collider || collider->Name() != "BowlTrigger")
        return;
    ++m_mixCount;
    PlaySound(BubbleSound, 1);
    // Five stirs make one bubble and one slider step of 0.1, so the ten bubbles take 50 stirs and
    // raise the slider by 1 in all.
    if (m_mixCount < STIRS_A_BUBBLE)
        return;
    CommonSlider->SetValue(CommonSlider->Value() + SLIDER_STEP);
    if (m_bubbleStep < BUBBLES) {
        BubbleParent->Child(m_bubbleStep)->SetActive(true);
        ++m_bubbleStep;
        if (m_bubbleStep == BUBBLES) {
            PlaySound(SliderHunitSound, 1);
            CheckBtn->SetActive(true);
            CommonSlider->Child(3)->SetActive(false);
            toolObj->SetActive(false);
            MixParticle->SetLocalScale(MIX_PARTICLE_SCALE);
            if (const auto animator = MixParticle->Get<Animator>())
                animator->SetTrigger("circle");
            if (const auto hint = Hint())
                hint->m_tutoState = PizzaTutorialState::None;
            // So that the end of mixing comes once.
            m_bubbleStep = BUBBLES + 1;
        }
    }
    m_mixCount = 0;
}

// The default dough and sauce, which are the pasta's look.

void KitchenGameManager::Step3Awake() {
    PlayPrompt(GetLocalSound("step2_popup"));
}

void KitchenGameManager::SourceAwake() {
    // No sauce is chosen yet.
    m_choiceSource = -1;
    PanObj->SetActive(true);
    beforeJelly = 0;
    PlayPrompt(GetLocalSound("step3_intro_sauce"));
    // The name joins shape and colour: fusilli with spinach and candy asks for
    // "img_fusilli_Spinach_Twinkle", and plain pasta for "img_pasta".
    SetPicture(PanObj->Child(0), PanNoodleSprite("img_" + std::string(isFusili ? "fusilli" : "pasta") + MixState));
    if (const auto hint = Hint())
        hint->TouchTutorial(Rules().dishHint, false);
    // Until these groups are set, `TopToppingOrder()` reports no toppings,
    // `ResourcesSpriteChange()` does nothing and `CheckBtnCor()` has no undone toppings to
    // destroy.
    m_toppinGroup = Scenes::Find("Toppings");
    m_undoGroup = Scenes::Find("UndoGroup");
}

}
