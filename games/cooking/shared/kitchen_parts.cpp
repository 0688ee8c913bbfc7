/*
 * Animates the finger hint and gives the check button, the ingredients and the placed toppings
 * their behaviour. Each hint request records its kind and positions first, then starts a routine
 * if it may; OnFrame replays the record once the child has been idle, until StopTutorial(true)
 * clears it. The button, ingredients and toppings reach the running game through Manager(), from
 * which they take the current step, sounds, pictures and rules.
 */
#include "games/cooking/shared/kitchen_parts.h"

namespace Quorbel::Cooking {
namespace {

constexpr float BLINK_SECONDS = 0.25f;
// DRAW_REST is counted from the start of the move, so the finger rests 0.3 s at the end. Below
// DRAW_MOVE it would jump back before arriving.
constexpr float DRAW_MOVE = 1, DRAW_REST = 1.3f, LOOP_MOVE = 0.7f;
// The speed is in radians per second, so one circle takes about 0.63 s.
constexpr float MIX_RADIUS = 125, MIX_SPEED = 10;
constexpr Vec3 MIX_CENTRE = {97, -51, 0};

/// The four colours that a jellybean may take.
constexpr Color JELLYBEAN_INKS[] = {Color::Hex(0xf2202b), Color::Hex(0xffc217), Color::Hex(0x4cc420),
                                    Color::Hex(0xc330e2)};

}

// The finger hint.

void KitchenHint::OnCreate() {
    m_tutoState = PizzaTutorialState::None;
    m_tutorialTime = Time::Now() + FIRST_IDLE;
}

// Keeps the handle, which StopTutorial needs to end the routine and OnFrame reads to see that a
// hint is already showing.
void KitchenHint::Begin(Routine routine) {
    m_tutorialCor = StartRoutine(std::move(routine));
}

void KitchenHint::TouchTutorial(Vec3 touchPos, bool isWait) {
    m_tutoState = PizzaTutorialState::Touch;
    // Recorded before MayStart, so a request refused now still appears after idleness. The
    // position is saved without its shift because a replay passes through here again; a shifted
    // one would drift 90 further each time.
    startSavePos = touchPos;
    if (MayStart(isWait))
        Begin(corTouch(touchPos + TOUCH_SHIFT));
}

void KitchenHint::DrawTutorial(Vec3 startPos, Vec3 endPos, bool isWait) {
    m_tutoState = PizzaTutorialState::Draw;
    startSavePos = startPos;
    endSavePos = endPos;
    // Both ends get the same shift, which keeps the direction and length of the drag.
    if (MayStart(isWait))
        Begin(corDraw(startPos + DRAW_SHIFT, endPos + DRAW_SHIFT));
}

void KitchenHint::LoopDrawTutorial(Vec3 startPos, Vec3 endPos, bool isWait) {
    m_tutoState = PizzaTutorialState::Loop;
    startSavePos = startPos;
    endSavePos = endPos;
    if (MayStart(isWait))
        Begin(corLoopDraw(startPos + DRAW_SHIFT, endPos + DRAW_SHIFT));
}

void KitchenHint::MixTutorial(bool isWait) {
    m_tutoState = PizzaTutorialState::Rotate;
    if (MayStart(isWait))
        Begin(corMix());
}

void KitchenHint::CheckTouchTutorial() {
    const Ref<KitchenCheckButton> button = Scenes::FindComponent<KitchenCheckButton>();
    if (!button)
        return;
    // The button's position is read anew at each replay, so nothing is saved for it. Without a
    // button the hint is not started, and OnFrame tries again.
    Begin(corTouch(button->LocalPosition() + CHECK_SHIFT));
    // The mirrored scale lasts until StopTutorial(true) restores SCALE.
    OwnerObject().SetLocalScale(MIRRORED);
}

void KitchenHint::CustomTuto(bool isWait) {
    m_tutoState = PizzaTutorialState::Source;
    // This hint has no routine, so OnFrame returns here on each idle frame, which merely activates
    // the canvas again. For the same reason StopTutorial hides it outside its check of the handle.
    if (MayStart(isWait) && CustomTutoCanvas)
        CustomTutoCanvas->SetActive(true);
}

void KitchenHint::StopTutorial(bool isCheck) {
    // True ends the hint for good; false hides it but leaves the state, so OnFrame may replay it.
    if (isCheck) {
        m_tutoState = PizzaTutorialState::None;
        OwnerObject().SetLocalScale(SCALE);
    }
    if (CustomTutoCanvas)
        CustomTutoCanvas->SetActive(false);
    if (m_tutorialCor) {
        m_tutorialCor.Stop();
        m_tutorialCor = {};
        Touch->SetActive(false);
        NoneTouch->SetActive(false);
    }
}

void KitchenHint::OnFrame() {
    if (Input::TouchCount() > 0)
        m_tutorialTime = Time::Now() + IDLE;
    // The handle check keeps a second routine from starting over a hint that is still showing. The
    // replays below pass true to get past MayStart.
    if (Time::Now() <= m_tutorialTime || m_tutorialCor)
        return;
    switch (m_tutoState) {
    case PizzaTutorialState::None:
        break;
    case PizzaTutorialState::Touch:
        TouchTutorial(startSavePos, true);
        break;
    case PizzaTutorialState::Draw:
        DrawTutorial(startSavePos, endSavePos, true);
        break;
    case PizzaTutorialState::Rotate:
        Begin(corMix());
        break;
    case PizzaTutorialState::Check:
        CheckTouchTutorial();
        break;
    case PizzaTutorialState::Loop:
        LoopDrawTutorial(startSavePos, endSavePos, true);
        break;
    case PizzaTutorialState::Source:
        CustomTuto(true);
        break;
    }
}

Routine KitchenHint::corTouch(Vec3 position) {
    OwnerObject().SetLocalPosition(position);
    // The two pictures must start opposite, since the loop flips both: each shows for 0.25 s in
    // turn.
    NoneTouch->SetActive(true);
    Touch->SetActive(false);
    while (true) {
        co_await Seconds(BLINK_SECONDS);
        NoneTouch->SetActive(!NoneTouch->IsActiveSelf());
        Touch->SetActive(!Touch->IsActiveSelf());
    }
}

Routine KitchenHint::corDraw(Vec3 from, Vec3 to) {
    NoneTouch->SetActive(true);
    while (true) {
        co_await NextFrame();
        // Each round starts from the beginning again, so the finger shows a one-way drag;
        // corLoopDraw moves it back as well.
        OwnerObject().SetLocalPosition(from);
        Tween::MoveLocal(Owner(), to, DRAW_MOVE);
        co_await Seconds(DRAW_REST);
    }
}

Routine KitchenHint::corLoopDraw(Vec3 from, Vec3 to) {
    NoneTouch->SetActive(true);
    while (true) {
        co_await NextFrame();
        OwnerObject().SetLocalPosition(from);
        Tween::MoveLocal(Owner(), to, LOOP_MOVE);
        co_await Seconds(LOOP_MOVE);
        Tween::MoveLocal(Owner(), from, LOOP_MOVE);
        co_await Seconds(LOOP_MOVE);
    }
}

Routine KitchenHint::corMix() {
    OwnerObject().SetLocalPosition({});
    NoneTouch->SetActive(true);
    float angle = 0;
    while (true) {
        // The circle starts at (97 + 125, -51) = (222, -51) and a quarter turn later is at (97,
        // 74). Scaling the angle by the frame time keeps the speed independent of the frame rate.
        OwnerObject().SetLocalPosition(Vec3{MIX_RADIUS * std::cos(angle), MIX_RADIUS * std::sin(angle), 0} +
                                       MIX_CENTRE);
        angle += MIX_SPEED * Time::Delta();
        co_await NextFrame();
    }
}

// The check button.

bool KitchenCheckButton::Quiet() const {
    // Without a running game this is false, so the particle may still show, while the sound in
    // OnEnable needs the manager.
    const Ref<KitchenGameManager> manager = Manager();
    return manager && (manager->nowStep == PastaStep::Source || manager->nowStep == PastaStep::Topping);
}

void KitchenCheckButton::OnEnable() {
    if (const auto placeholder = Scenes::Find("NoneCheck")) {
        NoneCheck = placeholder;
        placeholder->SetActive(false);
    }
    if (!Quiet())
        if (const auto manager = Manager())
            QBSoundManager::Instance()->PlaySound(manager->GetSound("step1_checkbutton"), 1);
    StartRoutine(CorParticle());
}

Routine KitchenCheckButton::CorParticle() {
    co_await Seconds(PARTICLE_DELAY);
    // Asked again after the delay, because the step may have changed in that half second.
    if (!Quiet() && Particle)
        Particle->SetActive(true);
}

void KitchenCheckButton::OnDisable() {
    if (NoneCheck)
        NoneCheck->SetActive(true);
    if (Particle)
        Particle->SetActive(false);
}

// An ingredient.

void KitchenIngredient::OnCreate() {
    ThisTouchReciever = Get<TouchReciever>();
}

void KitchenIngredient::InBowl() {
    // Turned off first so that the ingredient cannot be picked up again from the bowl.
    if (ThisTouchReciever)
        ThisTouchReciever->isActive = false;
    if (const auto renderer = Get<SpriteRenderer>())
        renderer->sprite = ChangeResource;
    if (OnResource)
        OnResource->SetActive(true);
    if (const auto manager = Manager())
        sound = manager->GetLocalSound("step1_" + SoundName + "_voice");
    else
        Log::Warning("InBowl: {}.Instance is null.", ManagerName());
    if (sound)
        QBSoundManager::Instance()->PlaySound(sound, 1);
    QBSoundManager::Instance()->PlaySound(FxSound, 1);
}

// A placed topping.

void KitchenTopping::OnCreate() {
    if (const auto renderer = Get<SpriteRenderer>())
        if (const auto group = Scenes::Find("Toppings"))
            renderer->sortingOrder = group->ChildCount() + ORDER_ABOVE_COUNT;
}

void KitchenTopping::SpriteSet(const std::string& name, int beforeJelly) {
    const Ref<KitchenGameManager> manager = Manager();
    const Ref<SpriteRenderer> renderer = Get<SpriteRenderer>();
    if (!manager || !renderer)
        return;
    renderer->sprite = manager->ToppingSprite(name + "1");
    good = manager->ToppingSprite(name + "2");
    bad = manager->ToppingSprite(name + "3");
    // Added to the order from OnCreate, not assigned, so this must run once per topping.
    renderer->sortingOrder += beforeJelly;
    if (name == JELLYBEAN && manager->Rules().tintsJellybeans) {
        // The index relies on Random::Int leaving out its upper bound: four inks allow 0 to 3.
        renderer->color = JELLYBEAN_INKS[Random::Int(0, int(std::size(JELLYBEAN_INKS)))];
        if (OwnerObject().ChildCount() > 0) {
            const Ref<SceneObject> shine = Child(0);
            shine->SetActive(true);
            if (const auto shineRenderer = shine->Get<SpriteRenderer>())
                shineRenderer->sortingOrder = renderer->sortingOrder + 1;
        }
    }
}

void KitchenTopping::CookWellDis(bool wellDone) {
    const Ref<Sprite>& look = wellDone ? good : bad;
    // A missing picture leaves the present one in place, so the topping does not vanish.
    if (const auto renderer = Get<SpriteRenderer>(); renderer && look)
        renderer->sprite = look;
}

}
