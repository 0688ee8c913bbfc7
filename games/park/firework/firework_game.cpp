/*
 * Launches fireworks on a timer and wherever the sky is tapped, in the shape and colour picked
 * with two rows of buttons. The buttons set _shapeIndex and _colorIndex, and FireworkSpawn reads
 * both at each launch, so a choice affects the next firework and not those already flying. A
 * colour press also starts a fade of the sky. The game loop and the tutorial routine run side by
 * side without an end of their own, and a tap on the sky postpones the tutorial hint.
 */
#include "games/park/firework/firework_game.h"

#include <cmath>

namespace Quorbel::Firework {

using namespace Park;
using Names = FireworkGameSoundNames;
using Anims = FireworkGameAnimNames;

namespace {

constexpr int SKY_PART = 3;
// Lies outside the button numbers 0 to 6, so with no button down the draws in OnGameLoop accept
// any result.
constexpr int NO_BUTTON = 100;
constexpr float GLOW_SECONDS = 2;

int NumberOf(const Ref<Animator>& pushed) {
    // The animator sits on a child of the button, so the button's place in its row is that of the
    // animator's parent.
    return pushed ? pushed->Parent()->SiblingIndex() : NO_BUTTON;
}

}

void FireworkSender::FireworkColorSetting(Ref<SceneObject> firework, const List<std::string>& colors) const {
    Color color = HtmlColor(colors[0]);
    // The order of the children matters, as the colour carries over: plain, "color_02", plain,
    // "color_03" get colours 0, 1, 1 and 2. Each child needs a ParticleEmitter.
    for (const Ref<SceneObject>& child : firework->Children()) {
        if (NameHas(child, "color_02"))
            color = HtmlColor(colors[1]);
        else if (NameHas(child, "color_03"))
            color = HtmlColor(colors[2]);
        child->Get<ParticleEmitter>()->startColor = color;
    }
}

void FireworkGame::SetUpPlay() {
    _mainCam = Camera::Main();
    _fireworkObject = _data->fireworkSceneObjects;
    _fireworkColors = _data->fireworkColors;
    nowBgColor = HtmlColor(PartsOf(_fireworkColors[0])[SKY_PART]);

    const auto marker = [this](int index) { return fireworkZone->Child(index)->Position(); };
    // Adding absolute values gives the full span only while the markers lie on opposite sides of
    // the world's origin: x of -8 and 8 make 16. The factor 100 offsets the zone's small scale.
    fireworkZone->Get<BoxCollider2D>()->size = {(std::abs(marker(3).x) + std::abs(marker(2).x)) * 100,
                                                (std::abs(marker(1).y) + std::abs(marker(0).y)) * 100};
    fireworkZone->Get<TouchReciever>()->SetOnTouchEnd([this](Touch touch) { TouchSky(touch); });

    // A sender kept from an earlier visit is used again, and a copy is made only when none is
    // found, so they don't pile up.
    _sender = Scenes::FindComponent<FireworkSender>();
    if (!_sender)
        _sender = _data->fireworkSender->Copy()->Get<FireworkSender>();
}

Routine FireworkGame::OnGameIntro() {
    pushedShapeBtn->Play(Anims::BUTTON_ON);
    PlayMusic();
    StartRoutine(TutorialCor());
    co_await NextFrame();
}

Routine FireworkGame::OnGameLoop() {
    float nextTime = Time::Now() + GLOW_SECONDS;
    // These values force a sound to be drawn at the first launch: 5 exceeds the limit, and 11 is
    // no launch sound, so any draw is accepted. Later, a limit of 1 keeps a sound for two
    // launches, and a limit of 2 for three.
    int soundCount = 4, beforIndex = 11, soundMaxCount = Random::Int(1, 3);
    while (true) {
        if (Time::Now() > nextTime) {
            nextTime += GLOW_SECONDS;
            int color = 0, shape = 0;
            // Draws again, one frame apart, until the button differs from the pressed one, so the
            // hint points at a choice not yet made.
            while ((color = Random::Int(0, BUTTON_COUNT)) == NumberOf(_pushedColorBtn))
                co_await NextFrame();
            while ((shape = Random::Int(0, BUTTON_COUNT)) == NumberOf(pushedShapeBtn))
                co_await NextFrame();
            Log::Info("{} : {}", shape, NumberOf(pushedShapeBtn));
            AnimatorOf(Descendant(ColorBtnParent, {color, 0}))->Play(Anims::BUTTON_INDUCE);
            AnimatorOf(Descendant(ShapeBtnParent, {shape, 0}))->Play(Anims::BUTTON_INDUCE);
        }

        FireworkSpawn({});
        if (++soundCount > soundMaxCount) {
            soundCount = 0;
            int sound = 0;
            while ((sound = Random::Int(1, LAUNCH_SOUND_COUNT + 1)) == beforIndex)
                co_await NextFrame();
            beforIndex = sound;
            soundMaxCount = Random::Int(1, 3);
        }
        PlayEffect(Format("{}{}", Names::FIREWORK, beforIndex));
        co_await Seconds(fireworkSpeed);
    }
}

void FireworkGame::TouchSky(const Touch& touch) {
    FireworkSpawn(_mainCam->ScreenToWorld(touch.position).WithZ(0));
    PlayEffect(Names::TOUCH_ZONE);
    _nextTutorialTime = Time::Now() + 7;
    tutorialObj->SetActive(false);
}

void FireworkGame::FireworkSpawn(Vec3 position) {
    const Ref<SceneObject> firework = _fireworkObject[_shapeIndex]->CopyAt(position, {}, Owner());
    if (_sender)
        _sender->FireworkColorSetting(firework, PartsOf(_fireworkColors[_colorIndex]));
}

// Shapes count from 0, but colours from 1, because 0 means no colour. Pressing colour 3 again
// therefore sets the index to 0, plays no voice and returns the off state, while a new press of 3
// speaks entry 2 of the colour names.
const char* FireworkGame::CommonButton(int button, int& index, bool shape) {
    PlayEffect(Names::BUTTON);
    const bool again = button == index;
    index = again && !shape ? 0 : button;
    if (shape)
        PlayVoice(PartsOf(Names::SHAPE_LOC_SOUND)[button]);
    else if (index != 0)
        PlayVoice(PartsOf(Names::COLOR_LOC_SOUND)[button - 1]);
    return again ? Anims::BUTTON_OFF : Anims::BUTTON_ON;
}

void FireworkGame::ShapeButton(Ref<SceneObject> button) {
    // The shape already chosen is ignored, so one shape is always selected, whereas a colour can
    // be switched off.
    if (button->SiblingIndex() == _shapeIndex)
        return;
    const char* state = CommonButton(button->SiblingIndex(), _shapeIndex, true);
    pushedShapeBtn->Play(Anims::BUTTON_OFF);
    pushedShapeBtn = AnimatorOf(button->Child(0));
    pushedShapeBtn->Play(state);
}

void FireworkGame::ColorButton(Ref<SceneObject> button) {
    const char* state = CommonButton(button->SiblingIndex() + 1, _colorIndex, false);
    if (_pushedColorBtn)
        _pushedColorBtn->Play(Anims::BUTTON_OFF);
    _pushedColorBtn = AnimatorOf(button->Child(0));
    _pushedColorBtn->Play(state);
    // With the pointer cleared, NumberOf reports no pressed button and the next press has nothing
    // to switch off.
    if (_colorIndex == 0)
        _pushedColorBtn = nullptr;
    StartRoutine(ColorChangeCor(PartsOf(_fireworkColors[_colorIndex])[SKY_PART]));
}

Routine FireworkGame::ColorChangeCor(std::string targetColor) {
    const Color target = HtmlColor(targetColor);
    const int colorIndex = _colorIndex;
    const auto sprites = Descendant(this, {2, 0})->GetAllInChildren<SpriteRenderer>();
    const auto effects = Descendant(this, {2, 1})->GetAllInChildren<ParticleEmitter>();
    // Another colour press changes _colorIndex and so ends this fade, leaving the sky to the newer
    // routine.
    for (float elapsed = 0; elapsed < transitionTime && _colorIndex == colorIndex;) {
        const Color color = Color::Lerp(nowBgColor, target, elapsed / transitionTime);
        for (const Ref<SpriteRenderer>& sprite : sprites)
            sprite->color = color;
        for (const Ref<ParticleEmitter>& effect : effects)
            effect->startColor = color;
        elapsed += Time::Delta();
        co_await NextFrame();
    }
    // Keeps the colour the sky really shows and not the target, since the fade may have been cut
    // short. This needs at least one sprite under the first branch.
    nowBgColor = sprites[0]->color;
}

Routine FireworkGame::TutorialCor() {
    _nextTutorialTime = Time::Now() + 1;
    while (true) {
        if (Time::Now() > _nextTutorialTime)
            tutorialObj->SetActive(true);
        co_await NextFrame();
    }
}

}
