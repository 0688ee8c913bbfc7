/*
 * Carries a dessert from step to step and through its intro, loop, outro and ending. SetNextStep
 * starts a routine that bans touches, raises the step index, draws the stars over the change and
 * clears away the old step's object; the options in m_flow decide which of these a copy does. The
 * ice cream's copy adds its interface, clock, score and ending, and its loop waits on IsGameEnd.
 * InitGame has to run first, because it fetches the camera and interface that later calls use and
 * clears the shared record that the ending writes its results to.
 */
#include "games/dessert/shared/dessert_framework.h"

namespace Quorbel::Dessert {
namespace {

using Constant = Base_Dessert_iceCream::CommonConstant;

constexpr float TRANSITION_SECONDS = 2.1f;
// The old step goes 1 second into the 2.1 seconds of stars, which leaves 1.1 seconds of cover for
// the next step to appear.
constexpr float TRANSITION_COVER_SECONDS = 1;
constexpr float DRAG_DEPTH = 10;

/// Notes in the log what the customer asked for and what was made, each pair in its turn.
void LogCheck(const char* game, std::initializer_list<std::pair<const std::string&, const std::string&>> asked) {
    Log::Info("{} CHECK", game);
    int number = 0;
    for (const auto& [requested, selected] : asked)
        Log::Info("REQ_{}: {}", ++number, requested);
    // Counting starts again, so REQ_2 and SEL_2 in the log belong to the same pair.
    number = 0;
    for (const auto& [requested, selected] : asked)
        Log::Info("SEL_{}: {}", ++number, selected);
}

}

// The steps.

void DessertStepFramework::SetNextStep(float delay) {
    StartRoutine(CorSetNextStep(delay));
}

Routine DessertStepFramework::CorSetNextStep(float delay) {
    // Set before the first wait, so that touches during the delay are already ignored. This
    // routine does not lift the ban; ResetTouchBen or CorResetTouchBenWithDelay does.
    IsTouchBen = true;
    ++game_step;
    co_await Seconds(delay);
    if (m_flow.hidesHintFinger) {
        // The finger is the button's first child; the button itself stays visible.
        if (const auto hint = Scenes::Find("hintBtn"); hint && hint->ChildCount() > 0)
            hint->Child(0)->SetActive(false);
    }
    // The index has already been raised here. Starting from -1, the first pass gives 0, so with a
    // first transition step of 2 the passes to 0 and 1 change without stars and the pass to 2 is
    // the first with them.
    if (game_step >= m_flow.firstTransitionStep) {
        // Started without being awaited, so the stars play on while this routine swaps the step
        // beneath them.
        StartRoutine(CorTransition());
        if (game_type != GAME_TYPE::JUICE)
            PlayEffect("next scene", 0.5f);
        co_await Seconds(TRANSITION_COVER_SECONDS);
    }
    if (currentStepObj) {
        if (m_flow.destroysLeftSteps)
            currentStepObj->Destroy();
        else
            currentStepObj->SetActive(false);
    }
    // Gives the removal a frame before the routine ends, so code that awaits it goes on one frame
    // after the old step was dropped.
    co_await NextFrame();
}

Routine DessertStepFramework::CorTransition() {
    trans_star->SetActive(true);
    trans_star->SetEnabled(true);
    // Rebind puts the animator back to its starting pose, so a second transition does not begin
    // from where the last one stopped.
    trans_star->Rebind();
    trans_star->Play("trans_star", 0);
    co_await Seconds(TRANSITION_SECONDS);
    trans_star->SetEnabled(false);
    trans_star->SetActive(false);
}

void DessertStepFramework::ActiveNextBtn(bool active) {
    okBtn->SetActive(active);
    nextBtn->SetActive(active);
}

void DessertStepFramework::DragObj(Ref<SceneObject> objTrans) {
    const Vec2 pointer = Input::MousePosition();
    DragObj(std::move(objTrans), {pointer.x, pointer.y, DRAG_DEPTH});
}

void DessertStepFramework::DragObj(Ref<SceneObject> objTrans, Vec3 customPos) {
    // Needs mainCam, which StartNewGame sets, so nothing can be dragged before the set-up has run.
    objTrans->SetPosition(mainCam->ScreenToWorld(customPos));
}

Routine DessertStepFramework::CorResetTouchBenWithDelay(float delay) {
    co_await Seconds(delay);
    IsTouchBen = false;
}

void DessertStepFramework::StartNewGame() {
    mainCam = Camera::Main();
    // The record is shared data and no member of this component, so the last game's results would
    // still be in it without this clearing.
    DessertRecord& record = Record();
    record.main_rode_fail = false;
    record.main_completed_game = false;
    record.main_getting_stars = 0;
    record.game_selected_Deco.clear();
    record.game_selected_Syrup.clear();
    record.scene_name = "";
    ResetData();
    ResetTouchBen();
}

void DessertStepFramework::ResetData() {
    // Only the child's choices are cleared. The requested fruit and type stay, because GetScore
    // compares against them.
    Record().ice_selected_FruitName.clear();
    Record().ice_selected_IcecreamType.clear();
}

void DessertStepFramework::GoToBubbleGame() {
    StartRoutine(CorGoToBubbleGame());
}

Routine DessertStepFramework::CorGoToBubbleGame() {
    co_await NextFrame();
    // Written before the load, while this game still knows its type.
    Record().selected_game_type = static_cast<int>(game_type);
    Scenes::Load(Constant::SUB_GAME_BUBBLE_SCENE);
}

// Sounds and effects.

Ref<SoundSource> DessertStepFramework::PlayEffect(const std::string& name, float volume) const {
    return SoundPlayer::Instance()->Play(EffectClip(name), volume);
}

Ref<SoundSource> DessertStepFramework::PlayVoice(const std::string& name) const {
    return SoundPlayer::Instance()->Play(VoiceClip(name), 1);
}

std::optional<float> DessertStepFramework::EffectLifetime(const std::string& name) {
    // clang-format off
    static const Map<std::string, float> LIFETIMES = {
        {Constant::FX_CIRCLE,           1.5f},
        {Constant::FX_CIRCLE_TWINKLE,   2},
        {Constant::FX_CIRCLE_TWINKLE_2, 2},
        {Constant::FX_FIREWORKS,        2},
        {Constant::FX_FIREWORKS_ONE,    2},
        {Constant::FX_TWISTER,          2.5f},
        {Constant::FX_UP_L,             1.5f},
        {Constant::FX_UP_R,             1.5f},
    };
    // clang-format on
    if (const float* lifetime = LIFETIMES.Find(name))
        return *lifetime;
    // An unknown name gives no lifetime, which PlayFx takes as a sign not to look for a template
    // at all.
    return std::nullopt;
}

void DessertStepFramework::PlayFx(const std::string& name, Vec3 pos, bool destroy) {
    const std::optional<float> lifetime = EffectLifetime(name);
    const Ref<SceneObject> effect = lifetime ? EffectTemplate(name) : nullptr;
    if (!effect) {
        Log::Info("[Exception] Fx is null, name is {}", name);
        return;
    }
    // Comes after the check for a template, so an effect that can't be shown makes no sound
    // either.
    if (m_flow.ringsEffects && name != Constant::FX_UP_L && name != Constant::FX_UP_R)
        PlayEffect("star3", 0.75f);
    const Ref<SceneObject> copy = effect->CopyAt(pos);
    if (name == Constant::FX_TWISTER)
        copy->SetLocalScale(0.01f);
    // Without this flag nothing here removes the copy, and since PlayFx returns nothing, the
    // caller gets no handle to it.
    if (destroy)
        copy->Destroy(*lifetime);
}

void DessertStepFramework::PlayEndingSound() {
    PlayEffect("completed", 1);
    // The upper bound of Random::Int is exclusive: with three voices the index is 0, 1 or 2.
    PlayVoice(m_flow.endingVoices[Random::Int(0, int(m_flow.endingVoices.size()))]);
}

void DessertStepFramework::PlayDecoVoice() {
    if (audioSource && audioSource->IsPlaying()) {
        audioSource->Pause();
        audioSource->SetClip(nullptr);
    }
    const int count = static_cast<int>(m_flow.decoVoices.size());
    int index = Random::Int(0, count);
    // Draws again until the voice differs from the last one. The index starts at -1, so the first
    // draw always passes. The loop needs at least two voices to end; the array has seven.
    while (index == played_deco_sound_index)
        index = Random::Int(0, count);
    played_deco_sound_index = index;
    // Kept so that the next decoration voice can cut this one off. The intro's voice is stored in
    // the same field and is cut off likewise.
    audioSource = PlayVoice(m_flow.decoVoices[index]);
}

void DessertStepFramework::CountEnding() {
    DessertRecord& record = Record();
    // The count stops at 0: 3 baskets become 2, and 0 stays 0.
    record.main_basket_cnt = Math::Max(record.main_basket_cnt - 1, 0);
    Store::SetInt(PlayerPrefsKey::BASKET_CNT, record.main_basket_cnt);
    record.main_completed_game = true;
    ++record.game_cnt;
    PlayEndingSound();
}

// The ice cream's copy.

DessertGameFramework::DessertGameFramework()
    : DessertStepFramework({.firstTransitionStep = 2,
                            .destroysLeftSteps = true,
                            .hidesHintFinger = true,
                            .ringsEffects = false,
                            .decoVoices = voice_list_topping,
                            .endingVoices = voice_list_ending}) {}

void DessertGameFramework::InitGame() {
    StartNewGame();
    GetCoreUI();
}

void DessertGameFramework::GetCoreUI() {
    if (const auto root = Scenes::FindComponent<DessertUiRoot>())
        coreUICanvas = root->Child(1);
    // Parts are found by their position among the children, so reordering the interface's objects
    // in the scene breaks this lookup. The stars are a child of the canvas's parent, not of the
    // canvas.
    dim = coreUICanvas->Child(0);
    nextBtn = coreUICanvas->Child(1)->Get<Button>();
    okBtn = coreUICanvas->Child(2)->Get<Animator>();
    trans_star = coreUICanvas->Parent()->Child(3)->Get<Animator>();
    if (trans_star)
        Log::Info("Transition is ready");
    else
        Log::Error("Transition is null");
}

Ref<SceneObject> DessertGameFramework::GetEffectObj(const std::string& objName) const {
    // Empty entries in the list are skipped, and a name without a match gives null.
    return common_effects.Find([&](const Ref<SceneObject>& effect) { return effect && effect->name == objName; });
}

Ref<SoundSource> DessertGameFramework::PlayCommonAudio(const std::string& audioName, float volum) const {
    return SoundPlayer::Instance()->Play(EffectClip(audioName), volum);
}

Ref<SoundSource> DessertGameFramework::PlayCommonLocalAudio(const std::string& audioName) const {
    return PlayVoice(audioName);
}

void DessertStepFramework::ShowTutorial(const std::string& state) {
    tutorialAnim->SetActive(true);
    tutorialAnim->Play(state, 0);
}

void DessertStepFramework::HideTutorial() {
    if (tutorialAnim && tutorialAnim->IsActiveSelf())
        tutorialAnim->SetActive(false);
}

void DessertStepFramework::Later(float delay, std::function<void()> action) {
    // The action runs in a routine after this call has returned, so whatever it captures must
    // still be alive by then.
    StartRoutine(GameUtilities::CorActionWithDelay(std::move(action), delay));
}

Ref<SoundClip> DessertGameFramework::EffectClip(const std::string& name) const {
    return common_soundData ? common_soundData->GetSFXClip(name) : nullptr;
}

Ref<SoundClip> DessertGameFramework::VoiceClip(const std::string& name) const {
    return common_locSoundData ? common_locSoundData->GetLocAudioClip(name) : nullptr;
}

// The score, the clock and the ending.

int DessertGameFramework::GetScore() const {
    const DessertRecord& r = Record();
    // Shared by the three kinds of score. The comparison is exact, so a decoration that was
    // neither asked for nor chosen counts as a match.
    const bool deco = r.game_requested_Deco == r.game_selected_Deco;
    switch (game_type) {
    case GAME_TYPE::JUICE: {
        LogCheck("JUICE", {{r.juice_requested_FruitName_1, r.juice_selected_FruitName_1},
                           {r.juice_requested_FruitName_2, r.juice_selected_FruitName_2},
                           {r.game_requested_Deco, r.game_selected_Deco}});
        // The order of the fruits does not matter: asked for apple and banana, a juice of banana
        // and apple still earns the point.
        const auto chosen = [&](const std::string& fruit) {
            return fruit == r.juice_selected_FruitName_1 || fruit == r.juice_selected_FruitName_2;
        };
        const bool fruits = chosen(r.juice_requested_FruitName_1) && chosen(r.juice_requested_FruitName_2);
        // At most 2 points: one for both fruits together and one for the decoration. One right
        // fruit alone earns nothing.
        return int(fruits) + int(deco);
    }
    case GAME_TYPE::CUPCAKE:
        LogCheck("CUPCAKE", {{r.cupcake_requested_PasteName, r.cupcake_selected_PasteName},
                             {r.cupcake_requested_CreamName, r.cupcake_selected_CreamName},
                             {r.game_requested_Deco, r.game_selected_Deco}});
        return int(r.cupcake_requested_PasteName == r.cupcake_selected_PasteName) +
               int(r.cupcake_requested_CreamName == r.cupcake_selected_CreamName) + int(deco);
    default:
        LogCheck("ICECREAM", {{r.ice_requested_FruitName, r.ice_selected_FruitName},
                              {r.ice_requested_IcecreamType, r.ice_selected_IcecreamType},
                              {r.game_requested_Deco, r.game_selected_Deco},
                              {r.game_requested_Syrup, r.game_selected_Syrup}});
        // At most 3 points. Decoration and syrup share one, so the right decoration with the wrong
        // syrup earns none for the pair.
        return int(r.ice_requested_FruitName == r.ice_selected_FruitName) +
               int(r.ice_requested_IcecreamType == r.ice_selected_IcecreamType) +
               int(deco && r.game_requested_Syrup == r.game_selected_Syrup);
    }
}

void DessertGameFramework::TimeOver() {
    Record().main_completed_game = true;
    Record().main_rode_fail = true;
    // IsGameEnd releases the waiting OnGameLoop, and IsTimeOver tells it to take the failure path
    // instead of going on to the outro.
    IsTimeOver = true;
    IsGameEnd = true;
}

Routine DessertGameFramework::OnGameIntro() {
    co_await NextFrame();
    if (Is(Record().selected_ch, "rode") && Record().main_state) {
        Log::Error(" Rode Game Start");
        Scenes::FindComponent<GameTimer>()->StartTimer();
        audioSource = PlayCommonLocalAudio("03.special_lets make within given time");
    }
}

Routine DessertGameFramework::OnGameLoop() {
    while (!IsGameEnd)
        co_await NextFrame();
    if (Is(Record().selected_ch, "rode"))
        Scenes::FindComponent<GameTimer>()->StopTimer();
    // A dessert finished in time leaves here, and the flow can go on. What follows is for a lost
    // race against the clock.
    if (!IsTimeOver)
        co_return;
    if (const auto check = Scenes::Find("btn_check"))
        check->SetActive(false);
    PlayCommonLocalAudio("03.special_aw");
    co_await Seconds(1);
    // Either consolation is equally likely, as the draw gives 0 or 1.
    PlayCommonLocalAudio(Random::Int(0, 2) == 0 ? "03.special_its okay" : "03.special_you can do better");
    co_await Seconds(3);
    Scenes::Load(Constant::DESSERT_MAIN_SCENE);
    // The scene change ends the game here: no outro, no ending.
    co_await Until([] { return false; });
}

Routine DessertGameFramework::OnGameOutro() {
    for (const char* name : {"hintBtn", "homeBtn"}) {
        if (const auto object = Scenes::Find(name))
            object->SetActive(false);
    }
    co_await NextFrame();
    if (currentStepObj)
        currentStepObj->Destroy();
}

Routine DessertGameFramework::OnGameEnding() {
    CountEnding();
    const Ref<SceneObject> ending = endingPrefab->Copy();
    DessertRecord& record = Record();
    // The juice's ending counts the stars of a customer's order; the others, and a juice made freely, cheer.
    const bool juice = game_type == GAME_TYPE::JUICE;
    const auto animator = ending->Child(juice ? 1 : 0)->Get<Animator>();
    if (!animator) {
        // Without an animator the ending still shows at once. The basket and the game were already
        // counted above, but no stars are recorded.
        ShowEnding(true);
        co_return;
    }
    animator->SetActive(true);
    if (!juice || !record.main_state) {
        animator->Play("gvt_ending_great");
        ending->Child(2)->SetActive(true);
        co_await Seconds(2);
        ShowEnding(true);
        co_return;
    }
    const int score = GetScore();
    // Even a score of 0 is worth half a star; scores of 1 and 2 give 1 and 2 stars.
    record.main_getting_stars = score == 0 ? 0.5f : float(score);
    static constexpr const char* STARS[] = {"gvt_ending_half_star_juice", "gvt_ending_1_star_juice",
                                            "gvt_ending_2_stars_juice"};
    // The score doubles as the index: 0 plays the half star, 1 one star and 2 two. The clamp keeps
    // the index inside the array if the scoring ever grows.
    animator->Play(STARS[Math::Clamp(score, 0, 2)]);
    Log::Info("Getting score is: {}", score);
    // Anything below the full 2 points skips the ceremony, and for "rode" it also counts as a
    // failure.
    if (score < 2) {
        if (Is(record.selected_ch, "rode"))
            record.main_rode_fail = true;
        ShowEnding(true);
        co_return;
    }
    ending->Child(2)->SetActive(true);
    co_await Seconds(2);
    PlayCommonAudio("ending ceremony", 1);
    if (Is(record.selected_ch, "rode"))
        record.main_rode_fail = false;
    ShowEnding(true);
}

}
