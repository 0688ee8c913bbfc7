#include "games/park/cottoncandy/cotton_candy_game.h"

namespace Quorbel::CottonCandy {

using namespace Park;
using Names = CottonCandyGameSoundNames;
using Anims = CottonCandyGameAnimNames;

namespace {

/// Children of the machine's screen, and the looks of a button there.
enum MachinePart { BUBBLE, DISPLAY, OK_BUTTON, BUTTON_ROW, SUGAR_EFFECT, SHAPE_EFFECT };
enum Look { CHOSEN_SHAPE, PLAIN_SHAPE, CHOSEN_COLOR, PLAIN_COLOR };

constexpr float HINT_DELAY = 3;
constexpr float GROWTH_STEP = 0.28f, SOUND_STEP = 0.1f;

}

Ref<SceneObject> CottonCandyGame::OnScreen(std::initializer_list<int> path) const {
    return Descendant(_stepObjQueue.Peek(), path);
}

Ref<SceneObject> CottonCandyGame::LookOf(int button, int look) const {
    return OnScreen({BUTTON_ROW, button, 0, look});
}

void CottonCandyGame::SetUpPlay() {
    _shapeColorIndex = {Random::Int(0, CHOICE_COUNT), Random::Int(0, CHOICE_COUNT)};
    _charIndex = Random::Int(0, CUSTOMER_COUNT);
    CuttonSpriteSet(OnScreen({1, 0}), _shapeColorIndex[0], _shapeColorIndex[1]);
}

Routine CottonCandyGame::OnGameIntro() {
    PlayMusic();
    PlayEffect(Names::WELCONE);
    OnScreen({1})->SetActive(true);
    OnScreen({_charIndex + 2})->SetActive(true);
    co_await StepChangeCor(3);
    OnScreen({BUTTON_ROW})->SetActive(true);
}

Routine CottonCandyGame::OnGameLoop() {
    while (_stepObjQueue.Count() != HAND_OVER) {
        if (_stepObjQueue.Count() == MACHINE && Time::Now() > _induceTime) {
            _induceTime += 1.2f;
            const Ref<SceneObject> row = OnScreen({BUTTON_ROW});
            Ref<SceneObject> looks;
            do {
                looks = Descendant(row, {Random::Int(0, CHOICE_COUNT), 0});
                co_await NextFrame();
            } while (looks->Child(CHOSEN_SHAPE)->IsActiveSelf() || looks->Child(CHOSEN_COLOR)->IsActiveSelf());
            if (const Ref<Animator> animator = AnimatorOf(looks))
                animator->Play(Anims::STEP_TWO_BUTTON_INDUCE);
        }
        co_await NextFrame();
    }
}

Routine CottonCandyGame::OnGameOutro() {
    const bool matched = choiceShapeIndex == _shapeColorIndex[0] && choiceColorIndex == _shapeColorIndex[1];
    const Ref<Animator> customer = AnimatorOf(OnScreen({_charIndex, 0}));
    customer->SetBool("correct", matched);
    customer->SetBool("judgment", true);
    customer->Play("idle", 0.9f);
    co_await Seconds(0.2f);
    PlayEffect(matched ? Names::ENDING_HAPPY : Format("{}{}", Names::ENDING_SAD, Random::Int(1, 3)));
    co_await Seconds(1);
}

Routine CottonCandyGame::StepChangeCor(float firstWait) {
    if (std::exchange(nowStepChange, true))
        co_return;
    co_await Seconds(firstWait);
    PlayEffect(Names::SCENE_CHANGE);
    Restart(sceneChangeObject);
    co_await Seconds(1.49f);

    Log::Info("{}", _stepObjQueue.Peek()->name);
    _stepObjQueue.Peek()->SetActive(false);
    _stepObjQueue.Dequeue();
    Log::Info("{}", _stepObjQueue.Peek()->name);
    if (_stepObjQueue.Count() == MACHINE)
        SetUpMachine();
    else if (_stepObjQueue.Count() == SPIN)
        SetUpSpin();
    else if (_stepObjQueue.Count() == HAND_OVER)
        SetUpHandOver();
    _stepObjQueue.Peek()->SetActive(true);
    co_await Seconds(1.5f);
    nowStepChange = false;
}

void CottonCandyGame::SetUpMachine() {
    _induceTime = Time::Now() + HINT_DELAY;
    CuttonColorSet(OnScreen({BUBBLE}), _shapeColorIndex[0], _shapeColorIndex[1], false);
    OnScreen({BUBBLE, 5})->SetActive(true);
}

void CottonCandyGame::SetUpSpin() {
    const Ref<SceneObject> candy = OnScreen({3, 0}), machine = OnScreen({4});
    CuttonColorSet(OnScreen({BUBBLE}), _shapeColorIndex[0], _shapeColorIndex[1], false);
    for (const int size : {0, 1})
        CuttonColorSet(candy, size, choiceColorIndex, true);
    CuttonColorSet(machine, choiceShapeIndex, choiceColorIndex, false);
    AnimatorOf(machine)->Play(Anims::STEP_FOUR_SCREEN);
    CuttonSpriteSet(candy->Child(2), choiceShapeIndex, choiceColorIndex);
    OnScreen({1, 0})->Get<ParticleEmitter>()->startColor =
        _data->GetCottonCandyColor(StringArrayLabel::GlowAndSmoke, choiceColorIndex);
}

void CottonCandyGame::SetUpHandOver() {
    OnScreen({_charIndex})->SetActive(true);
    if (_charIndex == 0) {
        CuttonSpriteSet(OnScreen({0, 0, 1, 2}), choiceShapeIndex, choiceColorIndex);
    } else if (_charIndex == 1) {
        CuttonSpriteSet(OnScreen({1, 0, 3, 0, 4}), choiceShapeIndex, choiceColorIndex);
    } else {
        QVXEndingCuttonSetting(OnScreen({2, 0, 2, 1, 0, 0, 1, 0, 0, 0}));
        QVXEndingCuttonSetting(OnScreen({2, 0, 1, 1, 0, 0, 0, 1, 0, 0, 0}));
    }
}

void CottonCandyGame::StepTwoSelectButton(Ref<SceneObject> button) {
    const int number = button->SiblingIndex();
    if (nowStepChange || number == (stepTwoShape ? choiceColorIndex : choiceShapeIndex))
        return;
    stepTwoChoice = true;
    AnimatorOf(button->Child(0))->Play(Anims::STEP_TWO_BUTTON);
    OnScreen({OK_BUTTON, 0, 0})->SetActive(true);
    AnimatorOf(OnScreen({DISPLAY}))->Play(Anims::STEP_TWO_SCREEN);
    PlayEffect(Names::BOTTOM_BUTTON);

    stepTwoShape ? ChooseColor(number) : ChooseShape(number);
    PlayVoice(PartsOf(stepTwoShape ? Names::COLOR_LOC_SOUND : Names::SHAPE_LOC_SOUND)[number]);
    PlayEffect(stepTwoShape ? Names::COLOR : Names::SHAPE);
}

void CottonCandyGame::ChooseShape(int shape) {
    choiceShapeIndex = shape;
    OnScreen({SHAPE_EFFECT})->SetActive(true);
    OnScreen({SHAPE_EFFECT})->Get<ParticleEmitter>()->material = _data->GetCottonCandyMaterial(shape);
    for (int i = 0; i < CHOICE_COUNT; ++i) {
        OnScreen({DISPLAY, i})->SetActive(i == shape);
        LookOf(i, CHOSEN_SHAPE)->SetActive(i == shape);
    }
}

void CottonCandyGame::ChooseColor(int color) {
    choiceColorIndex = color;
    OnScreen({SUGAR_EFFECT})->SetActive(true);
    CuttonColorSet(OnScreen({DISPLAY}), choiceShapeIndex, color, false);
    for (int i = 0; i < CHOICE_COUNT; ++i) {
        LookOf(i, CHOSEN_COLOR)->SetActive(i == color);
        LookOf(i, PLAIN_COLOR)->SetActive(i != color);
    }
    OnScreen({SUGAR_EFFECT})->Get<ParticleEmitter>()->startColor =
        _data->GetCottonCandyColor(StringArrayLabel::Particle, color);
}

void CottonCandyGame::StepTwoOkButton() {
    if (!stepTwoChoice)
        return PlayEffect(Names::OK_BUTTON_BLOCK);
    if (stepTwoShape) {
        StartRoutine(StepChangeCor(0));
        return;
    }

    PlayEffect(Names::OK_BUTTON);
    stepTwoShape = true;
    stepTwoChoice = false;
    _induceTime = Time::Now() + HINT_DELAY;
    OnScreen({OK_BUTTON, 0, 0})->SetActive(false);
    OnScreen({BUTTON_ROW})->SetActive(false);
    OnScreen({SHAPE_EFFECT})->SetActive(false);
    for (int i = 0; i < CHOICE_COUNT; ++i) {
        LookOf(i, CHOSEN_SHAPE)->SetActive(false);
        LookOf(i, PLAIN_SHAPE)->SetActive(false);
        LookOf(i, PLAIN_COLOR)->SetActive(true);
    }
    OnScreen({BUTTON_ROW})->SetActive(true);
}

void CottonCandyGame::ShowCandy(Ref<SceneObject> candy, Ref<SceneObject> glow, int shape, int color) const {
    PictureOf(candy)->sprite = _data->GetCottonCandySprite(shape, color);
    PictureOf(glow)->sprite = _data->GetCottonCandyGlowSprite(shape);
    PictureOf(glow)->color = _data->GetCottonCandyColor(StringArrayLabel::GlowAndSmoke, color);
}

void CottonCandyGame::CuttonSpriteSet(Ref<SceneObject> holder, int shape, int color) const {
    ShowCandy(holder->Child(0), holder->Child(1), shape, color);
}

void CottonCandyGame::QVXEndingCuttonSetting(Ref<SceneObject> holder) const {
    ShowCandy(holder, holder->Child(0), choiceShapeIndex, choiceColorIndex);
}

void CottonCandyGame::CuttonColorSet(Ref<SceneObject> holder, int shape, int color, bool glow) const {
    const Ref<SceneObject> candy = holder->Child(shape);
    PictureOf(candy->Child(1))->color = _data->GetCottonCandyColor(StringArrayLabel::CottonCandy, color);
    PictureOf(candy->Child(0))->color = _data->GetCottonCandyColor(StringArrayLabel::Shadow, color);
    if (glow)
        PictureOf(candy->Child(2))->color = _data->GetCottonCandyColor(StringArrayLabel::GlowAndSmoke, color);
    else
        candy->SetActive(true);
}

void CottonCandyTouchSystem::OnEnable() {
    anim = AnimatorOf(Child(0));
    ReturnBackPos = Position();
    CallAfter(1.5f, [this] { Get<Dev::TouchReciever>()->isActive = true; });
    _gameDone = false;
    _nextValue = GROWTH_STEP;
    _soundValue = SOUND_STEP;
}

void CottonCandyTouchSystem::TouchBeginCustom() {
    CottonCandyGame::Instance->PlayEffect(Names::TOUCH_BAR);
    _nowTouch = true;
}

void CottonCandyTouchSystem::DragCustom(const Touch&) {
    const Vec3 point = MainCam->ScreenToWorld(Input::MousePosition());
    if (point.x < -6.5f || point.x > 7 || point.y < -1.5f || point.y > 6.5f)
        return;
    SetPosition(point.WithZ(-1));
    if (_nowTouch && !LstBasketTrans.Empty())
        Spin();
}

void CottonCandyTouchSystem::Spin() {
    const Ref<CottonCandyGame> game = CottonCandyGame::Instance;
    slider->SetValue(slider->Value() + Time::Delta() / progressTime);
    if (slider->Value() > _soundValue) {
        _soundValue += SOUND_STEP;
        for (const std::string& clip : PartsOf(Names::BAR_SPIN))
            game->PlayEffect(clip);
    }
    if (slider->Value() > _nextValue) {
        game->PlayEffect(Names::CUTTOM_BIGGER);
        _nextValue += GROWTH_STEP;
        anim->Play(Format("{}{}", Anims::COTTON_SCALE, step++));
    }
    if (slider->Value() >= 1 && !std::exchange(_gameDone, true)) {
        game->PlayEffect(Names::PROGRESS_COMPLETE);
        game->StartRoutine(game->StepChangeCor(1));
        Child(1)->SetActive(true);
    }
}

void CottonCandyTouchSystem::TouchEndCustom() {
    _nowTouch = false;
    ResetPos();
}

}
