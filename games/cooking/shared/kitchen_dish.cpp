/*
 * Runs the later steps of a kitchen game: placing toppings, tending the flame and the default
 * ending. Choosing a topping leaves its index, picture stem and sound in members, which the next
 * touch reads to place a copy; undo and redo pass those copies between two scene groups. Taps
 * raise FirePower and CookUntilDone lowers it once a second, and both then call FireAnimControl,
 * which turns it into a band in curFireSate. Once cooking is done the band is frozen, and the
 * ending takes its picture, cheer, face and voice from that band and from m_choiceSource.
 */
#include "games/cooking/shared/kitchen.h"

#include "games/cooking/shared/kitchen_parts.h"

namespace Quorbel::Cooking {
namespace {

constexpr float FULL_TURN = 360;
constexpr int BURNT_ABOVE_TOPPINGS = 10;
constexpr float REACTION_PAUSE = 1, PARTICLE_PAUSE = 4, FACE_PAUSE = 1, AUTO_MOVE_SECONDS = 1;
// With one-second rounds the ending moves on after 5 x 1 = 5 seconds without a tap on the face.
constexpr int AUTO_MOVE_ROUNDS = 5;
// These follow the sauces 0 to 5 and index both EndingEmoji and DEFAULT_REACTIONS, so the three
// must keep the same order.
constexpr int RESULT_NO_SAUCE = 6, RESULT_RAW = 7, RESULT_BURNT = 8;

// A row's position is the index that its button passes to OnToppingSelectBtn, so reordering rows
// changes what the buttons choose.
struct DefaultTopping {
    const char* name;
    const char* effect; ///< Empty for the broccoli, which takes a jellybean sound.
};

/// The default topping table; the pasta game's own differs in two names and in its voices.
constexpr DefaultTopping DEFAULT_TOPPINGS[] = {
    {"cheese", "step4_topping1"},         {"bacon", "step5_topping4"},
    {"mushroom", "step4_topping3"},       {"broccoli", ""},
    {"tomato", "step5_topping4"},         {"egg", "step4_egg"},
    {"cookie", "step4_topping1"},         {"candy", "step4_poppingcandy"},
    {"shrimp", "step4_topping2"},         {"meat", "step4_topping2"},
    {"marshmallow", "step4_marshmallow"}, {"garlic", "step4_topping3"},
    {"onion", "step4_topping3"},          {"pepper", "step4_topping2"},
};

// A row's position is the result number that ReactTo receives.
struct Reaction {
    const char* stem; ///< The voice is it + "_reaction".
    const char* tap;  ///< The tap's effect is "step6_" + it; none means the voice again.
};

/// By result: the six sauces, then cooked without sauce, raw and burnt.
constexpr Reaction DEFAULT_REACTIONS[] = {
    {"oilpasta", "tomato"},  {"rosepasta", "tomato"}, {"creampasta", "nutella"},
    {"basilpasta", "bazil"}, {"tomatopasta", "jam"},  {"soysaucepasta", "nutella"},
    {"none", nullptr},       {"raw", nullptr},        {"burn", nullptr},
};

}

// Toppings.

void KitchenGameManager::ToppingAwake() {
    jellySound = false;
    m_toppinGroup = Scenes::Find("Toppings");
    m_undoGroup = Scenes::Find("UndoGroup");
    // -1 means that nothing is chosen yet; ToppingInstantiate ignores touches until a button sets
    // an index.
    m_choiceTopping = -1;
    touchs = ActiveReceivers();
    if (!touchs.Empty()) {
        touchs[0]->SetOnTouchBegin([this](Touch touch) { ToppingInstantiate(touch); });
        Log::Info("touchs[0]{}", touchs[0]->Name());
    }
    PlayPrompt(GetLocalSound("step4_choose_topping"));
    if (const auto hint = Hint())
        hint->TouchTutorial(Rules().dishHint, false);
}

void KitchenGameManager::OnToppingSelectBtn(int index) {
    HighlightButton(index);
    if (const auto hint = Hint()) {
        hint->StopTutorial(false);
        // The hint's state stays Touch after StopTutorial(false), so the idle replay will point at
        // this place instead of the topping button.
        hint->startSavePos = Rules().chosenToppingHint;
    }
    m_choiceTopping = index;
    std::string name;
    if (index >= 0 && index < int(std::size(DEFAULT_TOPPINGS))) {
        name = DEFAULT_TOPPINGS[index].name;
        // The jellybean sound is drawn once per choice here, so each broccoli placed after it
        // repeats the same clip. ChooseTopping instead sets jellySound, which draws a new clip
        // after each placement.
        const std::string effect = *DEFAULT_TOPPINGS[index].effect ? std::string(DEFAULT_TOPPINGS[index].effect)
                                                                   : Format("step4_jellybean{}", Random::Int(0, 5));
        toppingSound = GetSound(effect);
    }
    PlaySound(GetLocalSound("step4_" + name), 1);
    PlaySound(GetSound("step3_selectsauce"), 1);
    // This is a stem, not a full picture name: cheese gives "img_topping_cheese_0", and
    // KitchenTopping::SpriteSet appends 1, 2 or 3 for the raw, baked and burnt pictures.
    m_combineName = "img_topping_" + name + "_0";
}

// Does the work of OnToppingSelectBtn with the caller's own table, where the picture's word and
// the voice's word may differ. An empty effect asks for jellybean sounds.
void KitchenGameManager::ChooseTopping(int index, std::span<const ToppingKind> kinds, Vec3 hint) {
    HighlightButton(index);
    // Cleared first, or a plain topping chosen after a jellybean would have its sound replaced at
    // the next placement.
    jellySound = false;
    if (const auto finger = Hint()) {
        finger->StopTutorial(false);
        finger->startSavePos = hint;
    }
    m_choiceTopping = index;
    std::string sprite, word;
    if (index >= 0 && index < int(kinds.size())) {
        const ToppingKind& kind = kinds[index];
        sprite = kind.sprite;
        word = kind.word;
        if (*kind.effect)
            toppingSound = GetSound(kind.effect);
        else
            jellySound = true;
    }
    PlaySound(GetLocalSound("step4_" + word + "_voice"), 1);
    PlaySound(GetSound("step3_selectsauce"), 1);
    m_combineName = "img_topping_" + sprite + "_0";
}

void KitchenGameManager::ToppingInstantiate(Touch touch) {
    if (m_choiceTopping < 0 || nowStep != PastaStep::Topping)
        return;
    StopHint();
    // A new placement empties the redo history, so RedoBtn cannot bring back a topping from before
    // it.
    for (const auto& undone : m_undoGroup->Children())
        undone->Destroy();
    const Ref<SceneObject> topping = ToppingObj->Copy(m_toppinGroup);
    topping->SetActive(true);
    topping->SetLocalPosition({});
    topping->SetLocalEuler({0, 0, Random::Float(0, FULL_TURN)});
    if (const auto placed = topping->Get<KitchenTopping>()) {
        // SpriteSet adds beforeJelly to the sorting order that the topping's OnCreate derived from
        // the group's child count, so it relies on that order being set already.
        placed->SpriteSet(m_combineName, beforeJelly);
        placed->ToppingNumber = m_choiceTopping;
    }
    const Vec3 world = TouchWorld(touch.position);
    topping->SetPosition(world);
    const Vec3 local = topping->LocalPosition();
    // The touch sets the world position; zeroing the local z then puts the topping in its group's
    // plane, whatever depth TouchWorld gave.
    topping->SetLocalPosition({local.x, local.y, 0});
    if (jellySound) {
        // Raised after SpriteSet, so it affects later toppings. A jellybean at order 4 may have
        // its shine at 5; the next topping gains one from the child count and one from here, and
        // lands at 6, above that shine.
        ++beforeJelly;
        toppingSound = GetSound(Format("step4_jellybean{}", Random::Int(1, 5)));
    }
    PlaySound(toppingSound, 1);
}

void KitchenGameManager::UndoBtn() {
    StopHint();
    if (!m_toppinGroup || m_toppinGroup->ChildCount() == 0)
        return;
    // The groups serve as stacks whose top is the last child, which relies on SetParent appending.
    // After placing A, B, C and undoing twice, the undo group holds C, B, and redo returns B
    // first.
    const Ref<SceneObject> last = m_toppinGroup->Child(m_toppinGroup->ChildCount() - 1);
    last->SetActive(false);
    last->SetParent(m_undoGroup);
}

void KitchenGameManager::RedoBtn() {
    StopHint();
    if (!m_undoGroup || m_undoGroup->ChildCount() == 0)
        return;
    const Ref<SceneObject> last = m_undoGroup->Child(m_undoGroup->ChildCount() - 1);
    last->SetActive(true);
    last->SetParent(m_toppinGroup);
}

// The flame.

void KitchenGameManager::OnFireBtn() {
    if (m_fireDone)
        return;
    PlaySound(CheckSound, 1);
    // The cap keeps rapid tapping from storing up more heat than MAX_FIRE, which cooling would
    // then need longer to work off.
    FirePower = std::min(FirePower + FIRE_TAP, MAX_FIRE);
    FireAnimControl();
}

// Called on each tap and once a second while cooking, but acts only when the band changes;
// otherwise the prompts and animations would restart at every call.
void KitchenGameManager::FireAnimControl() {
    if (m_fireDone)
        return;
    const KitchenRules& rules = Rules();
    // Each threshold belongs to the band above it: a power equal to mediumFrom is already medium.
    // The chain needs smallFrom, mediumFrom and bigFrom in rising order.
    const FireState band = FirePower < rules.smallFrom    ? FireState::curious
                           : FirePower < rules.mediumFrom ? FireState::small
                           : FirePower < rules.bigFrom    ? FireState::medium
                                                          : FireState::big;
    if (band == curFireSate)
        return;
    curFireSate = band;
    const auto playAll = [this](const char* state) {
        for (const auto& animator : {FireAnim, GVTAnim, PanAnim}) {
            if (animator)
                animator->Play(state);
        }
    };
    const auto hint = Hint();
    switch (band) {
    case FireState::curious:
        if (hint)
            hint->TouchTutorial(rules.weakHint, false);
        if (protectTutoSound)
            PlayPrompt(GetLocalSound("step5_flame_too_weak_" + m_commonPath));
        if (GVTAnim && m_commonPath == "pizza")
            GVTAnim->Play("curious");
        break;
    case FireState::small:
        if (hint)
            hint->StopTutorial(false);
        playAll("small");
        break;
    case FireState::medium:
        // With the state None the idle replay stays silent once the flame has been good.
        if (hint)
            hint->m_tutoState = PizzaTutorialState::None;
        // From now on cooling stops at the rules' floor instead of the earlier minimum.
        MimPower = rules.floor;
        playAll("medium");
        if (BigSmoke)
            BigSmoke->SetActive(false);
        PlayPrompt(GetLocalSound("step5_flame_good"));
        // The fire sound is started on the first arrival at medium; returning from big or small
        // must not restart it. CookUntilDone pauses it at the end.
        if (!m_fireOn) {
            m_fireOn = true;
            if (const auto step = Scenes::Find(m_stepName))
                if (const auto source = step->Get<SoundSource>()) {
                    source->SetClip(GetSound("step5_fire"));
                    source->Play();
                }
        }
        break;
    case FireState::big:
        playAll("big");
        if (BigSmoke)
            BigSmoke->SetActive(true);
        PlayPrompt(GetLocalSound("step5_flame_too_high_" + m_commonPath));
        break;
    }
}

Routine KitchenGameManager::FryUpdate() {
    co_await NextFrame();
}

// Drives the cooking until Cooked() holds, then hands over to CheckBtnCor. A full pass of the loop
// spans two frames, so CookingFrame is called on every second frame.
Routine KitchenGameManager::CookUntilDone() {
    constexpr float TICK_MARGIN = 0.1f;
    const Ref<SoundClip> tick = GetSound("step5_clock");
    // A missing clip counts as one second long, so the timing below still works.
    const float tickLength = tick ? tick->Length() : 1;
    PlaySound(tick, 1);
    float clockTime = Time::Now() + tickLength;
    float ReduceTime = Time::Now() + 1;
    if (Rules().cookingWaitsAFrame)
        co_await NextFrame();
    while (true) {
        CookingFrame();
        if (Time::Now() > ReduceTime) {
            ReduceTime = Time::Now() + 1;
            // MimPower is the lower limit, which FireAnimControl raises when the flame first turns
            // medium.
            FirePower = std::max(FirePower - Rules().cooling, MimPower);
            FireAnimControl();
        }
        co_await NextFrame();
        // The tick restarts when less than 0.1 s of it is left, so a one-second clip repeats after
        // about 0.9 s and leaves no audible gap for a late frame.
        if (clockTime - Time::Now() < TICK_MARGIN) {
            clockTime = Time::Now() + tickLength;
            PlaySound(tick, 1);
        }
        if (Cooked()) {
            // Set before the wait below: it makes OnFireBtn and FireAnimControl return at once, so
            // the band that the ending reads can no longer change.
            m_fireDone = true;
            const Ref<SoundClip> done = GetSound("step5_gameend");
            PlaySound(done, 1);
            co_await Seconds(done ? done->Length() : 0);
            if (const auto step = Scenes::Find(m_stepName))
                if (const auto source = step->Get<SoundSource>())
                    source->Pause();
            StartRoutine(CheckBtnCor());
            co_return;
        }
        co_await NextFrame();
    }
}

// Cycles the finger through the taps while the popup is open. The lists run in parallel: taps
// needs at least one entry and seconds at least as many. Closing the popup is noticed after the
// current wait, not during it.
Routine KitchenGameManager::PopupHints(Ref<SceneObject> popup, List<Vec3> taps, List<float> seconds) {
    for (int turn = 0; popup->IsActive(); turn = (turn + 1) % taps.Count()) {
        if (const auto hint = Hint()) {
            hint->StopTutorial(false);
            hint->TouchTutorial(taps[turn], false);
        }
        co_await Seconds(seconds[turn]);
    }
}

void KitchenGameManager::StopHint(bool isCheck) const {
    if (const auto hint = Hint())
        hint->StopTutorial(isCheck);
}

// The default ending, which is the pasta's look.

void KitchenGameManager::EndingAwake() {
    // Background 5 belongs to the burnt ending, 4 to the medium and the raw one.
    BackgroundSpriteChange(curFireSate == FireState::big ? 5 : 4);
    PanObj->SetActive(true);
    // Only the pan's own picture turns transparent; the object must stay active because the dish
    // shown in the ending is its first child.
    if (const auto renderer = PanObj->Get<SpriteRenderer>())
        renderer->color = {0, 0, 0, 0};
    else if (const auto image = PanObj->Get<Image>())
        image->color = {0, 0, 0, 0};
    if (Rules().logsEndingDish)
        Log::Error("EndingAwake：{}", PanObj->name);
    PanObj->SetLocalPosition(Rules().endingPlace);
    StartRoutine(EndingSequence());
}

// Settles the result from the band, then plays it on a timeline: the cheer after 1 s, the face
// after 5 s, and its voice and touch after 6 s.
Routine KitchenGameManager::EndingSequence() {
    const std::string stem = isFusili ? "img_fusilli" : "img_pasta";
    const Ref<SceneObject> dish = PanObj->Child(0);
    Ref<SceneObject> face;
    if (curFireSate == FireState::big) {
        // A non-empty MixState leaves the dish's present picture in place.
        if (MixState.empty())
            SetPicture(dish, EndingDishSprite(stem + "_well"));
        const Ref<SceneObject> burnt = dish->Child(0);
        SetPicture(burnt, EndingDishSprite(stem + "_burnt"));
        burnt->SetActive(true);
        // The burnt layer must cover the toppings: if the highest has order 7 it gets 17, and with
        // none it gets 10.
        if (const auto renderer = burnt->Get<SpriteRenderer>())
            renderer->sortingOrder = TopToppingOrder().value_or(0) + BURNT_ABOVE_TOPPINGS;
        face = EndingEmoji[RESULT_BURNT];
        m_choiceSource = RESULT_BURNT;
        ResourcesSpriteChange(false);
    } else if (curFireSate == FireState::medium) {
        if (MixState.empty())
            SetPicture(dish, EndingDishSprite(stem + "_well"));
        // A negative source means that no sauce was chosen; it must be replaced before it indexes
        // EndingEmoji.
        if (m_choiceSource < 0)
            m_choiceSource = RESULT_NO_SAUCE;
        face = EndingEmoji[m_choiceSource];
        ResourcesSpriteChange(true);
    } else {
        // Both weaker bands, curious and small, count as raw, whatever sauce was chosen.
        face = EndingEmoji[RESULT_RAW];
        m_choiceSource = RESULT_RAW;
    }
    co_await Seconds(REACTION_PAUSE);
    CheerTheEnding();
    co_await Seconds(PARTICLE_PAUSE);
    EndingEmojiObj->SetActive(true);
    const Ref<SceneObject> shown = ShowEndingFace(face, 0);
    co_await Seconds(FACE_PAUSE);
    ListenToFace(shown);
    // No wait separates this from ListenToFace, so the tap sound is set before a touch can ask for
    // it.
    ReactTo(m_choiceSource);
    if (Rules().endsByItself) {
        co_await Seconds(m_reactionVoice ? m_reactionVoice->Length() : 0);
        ShowEnding(true);
    } else {
        m_autoMoveCor = StartRoutine(corAutoMove());
    }
}

void KitchenGameManager::CheerTheEnding() {
    if (curFireSate == FireState::big) {
        BurnEndingParticle->SetActive(true);
        PlaySound(GetSound("sad"), 1);
    } else if (curFireSate == FireState::medium) {
        PlaySound(GetSound("trumpet"), 1);
        EndingParticle->SetActive(true);
    } else {
        PlaySound(GetSound("sad"), 1);
    }
}

Ref<SceneObject> KitchenGameManager::ShowEndingFace(const Ref<SceneObject>& face, int above) {
    const Ref<SceneObject> shown = face->Copy(CheckBtn->Parent());
    shown->SetActive(true);
    if (const auto group = shown->Get<SortingGroup>())
        group->sortingOrder += above;
    shown->SetLocalScale(1);
    // Kept so that OnTouchReactionBtn can animate this copy rather than the template in
    // EndingEmoji.
    m_emojiAnim = shown->Get<Animator>();
    return shown;
}

void KitchenGameManager::ListenToFace(const Ref<SceneObject>& shown) {
    if (const auto receiver = shown->GetInChildren<TouchReciever>())
        receiver->SetOnTouchBegin([this](Touch) { OnTouchReactionBtn(); });
}

// Result 3 speaks "basilpasta_reaction" and answers taps with "step6_bazil"; result 7 speaks
// "raw_reaction" and repeats it on taps, since its row has no tap word.
void KitchenGameManager::ReactTo(int result) {
    const bool known = result >= 0 && result < int(std::size(DEFAULT_REACTIONS));
    const std::string stem = known ? DEFAULT_REACTIONS[result].stem : "";
    m_reactionVoice = GetLocalSound(stem + "_reaction");
    if (known && !DEFAULT_REACTIONS[result].tap)
        m_endingTouchSound = m_reactionVoice;
    else
        m_endingTouchSound = GetSound(std::string("step6_") + (known ? DEFAULT_REACTIONS[result].tap : ""));
    PlaySound(m_reactionVoice, 1);
}

Routine KitchenGameManager::corAutoMove() {
    for (int round = 0; round < AUTO_MOVE_ROUNDS; ++round)
        co_await Seconds(AUTO_MOVE_SECONDS);
    StartRoutine(CheckBtnCor());
}

void KitchenGameManager::ResetAutoMove() {
    // Restarts a countdown that is still running, but starts none: a tap does nothing here when
    // the ending ends by itself or has already moved on.
    if (m_autoMoveCor.IsRunning()) {
        m_autoMoveCor.Stop();
        m_autoMoveCor = StartRoutine(corAutoMove());
    }
}

void KitchenGameManager::OnTouchReactionBtn() {
    ResetAutoMove();
    if (m_emojiAnim)
        m_emojiAnim->Play("emoji_tap", 0);
    PlaySound(m_endingTouchSound, 1);
}

}
