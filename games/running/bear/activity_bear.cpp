/*
 * Runs a counting game in which a bear jumps for passing honey pots. CorMain is the timeline: it
 * halts the first pot at the bear for a hint, sends a new pot at intervals until ten are eaten,
 * then plays a closing dance and raises the framework's isGameEnd. CorJump runs beside it and
 * turns taps into jumps. A pot's onHit leads to Eat, which raises _eatCount, the number CorMain
 * waits on.
 */
#include "games/running/bear/activity_bear.h"

#include "games/running/bear/running_bear_game_framework.h"

namespace Quorbel::Kapo::Running::NumberRunning {
namespace {

using RunningBear::RunningBearGameFramework;

Ref<SceneObject> LoadTemplate(const std::string& name) {
    return BuiltIn::Load<SceneObject>(ActivityBear::RESOURCE_FOLDER + name);
}

}

void ActivityBear::OnCreate() {
    _honeyTime = 3;
    _eatCount = 0;
    _time = 0;
    Log::Info("[ActivityBear] Initialize the Properties, [honeyTime][eatCount][time]{}, {}, {}", _honeyTime, _eatCount,
              _time);

    _bear = LoadTemplate("Bear")->Copy(_bearPivot)->Get<Bear>();
    _honeyOrigin = LoadTemplate("Honey")->Get<Honey>();
    const Ref<SceneObject> help = LoadTemplate("JumpHelp");
    // Switched off on the template before copying, so that the copy starts hidden until CorJump
    // shows it.
    help->SetActive(false);
    _uiJumpHelp = help->Copy(_uiPivot);
}

Routine ActivityBear::CorMain() {
    // Pots start 100 units beyond half the screen's width, so at x = 1060 on a screen 1920 wide,
    // and their heights are measured from the bear's.
    _honeyPosition = {float(Screen::Width()) * 0.5f + 100, _bear->Get<UiRect>()->AnchoredPosition().y};
    _background->SetSpeed(_moveSpeed);
    AddHoney(HIGH);

    co_await Until([this] { return HasFirstPotArrived(); });
    SetMoveSpeedAll(0);
    _jumpProcess = StartRoutine(CorJump());
    // Everything stands still until the child has tapped the hint away and the first pot is eaten.
    co_await Until([this] { return _eatCount > 0 && !_uiJumpHelp->IsActiveSelf(); });

    SetMoveSpeedAll(_moveSpeed);
    AddHoney(Random::Int(0, 2));
    // Counts pots eaten, not pots sent, so a missed pot costs nothing but time and another
    // follows.
    while (_eatCount < HONEY_COUNT) {
        co_await NextFrame();
        _time += Time::Delta();
        if (_time >= _honeyTime) {
            AddHoney(Random::Int(0, 2));
            _time = 0;
        }
    }

    // Stopped first, so that taps no longer make the bear jump during the closing dance.
    StopRoutine(_jumpProcess);
    SetMoveSpeedAll(0);
    co_await Seconds(2);
    // A jump takes one second and Jump ignores calls in mid-air, so the gap of 1.5 seconds lets
    // each of the three play in full.
    for (int jump = 0; jump < 3; ++jump) {
        _bear->Jump();
        co_await Seconds(1.5f);
    }
    co_await EndOfFrame();
    RunningBearGameFramework::isGameEnd = true;
    co_await NextFrame();
}

bool ActivityBear::HasFirstPotArrived() const {
    // A pot may pass too high or too fast ever to come near.
    const Vec2 pot = _honeyList.Last()->Position(), bear = _bear->Position();
    return Vec2::Distance(pot, bear) < 0.5f || pot.x <= bear.x;
}

Routine ActivityBear::CorJump() {
    _uiJumpHelp->SetActive(true);
    Log::Info("Jump Process : {}", _uiJumpHelp->IsActiveSelf() ? "True" : "False");
    // The hint's line is said by the sound player, not by the hint, so that the tap that hides the hint, which often
    // comes as soon as it shows, does not cut the line off.
    if (const Ref<SoundSource> line = _uiJumpHelp->Get<SoundSource>())
        m_hintLine = SoundPlayer::Instance()->Play(m_hintClip = line->Clip(), line->volume);
    _uiJumpArea->onPointerDown = [this] { m_jumpAsked = true; };
    while (true) {
        co_await Until([this] { return m_jumpAsked; });
        _uiJumpHelp->SetActive(false);
        _bear->Jump();
        // Cleared after the call, whether or not the bear could jump: a tap in mid-air is dropped,
        // not saved for the landing.
        m_jumpAsked = false;
    }
}

void ActivityBear::AddHoney(int type) {
    const Ref<Honey> honey = _honeyList.Add(CopyOf(_honeyOrigin, _honeyPivot));
    honey->Get<UiRect>()->SetAnchoredPosition(_honeyPosition + Vec2{0, type == LOW ? 130 : 370});
    honey->SetSpeed(_moveSpeed);
    // The callback lives in the pot itself, so it keeps a plain pointer; a Ref here would make the
    // pot hold a reference to itself.
    honey->onHit = [this, pot = honey.Get(), type] { Eat(Ref(pot), type); };

    const Ref<Bush> bush = _bushList.Add(CopyOf(_bushOrigin, _bushPivot));
    bush->Get<UiRect>()->SetAnchoredPosition(_honeyPosition);
    bush->SetSprite(type);
    bush->SetSpeed(_moveSpeed);
}

void ActivityBear::SetMoveSpeedAll(float speed) {
    _background->SetSpeed(speed);
    // AddHoney only ever adds to these lists, so entries of pots and bushes already destroyed are
    // still met and have to be skipped.
    for (const Ref<Honey>& honey : _honeyList) {
        if (honey)
            honey->SetSpeed(speed);
    }
    for (const Ref<Bush>& bush : _bushList) {
        if (bush)
            bush->SetSpeed(speed);
    }
}

void ActivityBear::Eat(const Ref<Honey>& honey, int type) {
    _bear->SetState(1);
    ++_eatCount;
    // Gives "low_01" to "low_09" for the first nine pots and "high_10" for the last.
    const std::string voice = Format("{}_{:02}", _eatCount < HONEY_COUNT ? "low" : "high", _eatCount);
    const Ref<SoundClip> count = RunningBearGameFramework::Instance()->m_locSoundData->GetLocAudioClip(voice);
    if (IsHintSpeaking())
        StartRoutine(CorCountAfterTheHint(count));
    else
        QBSoundManager::Instance()->PlaySound(count);

    // The count starts at 1 and the lists at 0, so the sprites and the slots each need an entry
    // for every pot up to HONEY_COUNT.
    _uiNumberImage->sprite = _uiNumberSprites[_eatCount - 1];
    _uiNumberImage->SetNativeSize();
    _uiNumberImage->SetPosition(honey->Position());
    _uiNumberImage->color = Color::WHITE;
    Tween::MoveY(_uiNumberImage, honey->Position().y + (type == LOW ? 6 : -6), 1).Eased(Ease::InQuad);
    StartRoutine(CorFadeNumber());

    const Ref<SceneObject> slot = _uiHoneyCountPivots[_eatCount - 1];
    // Stops the pot's own drift to the left, which would fight the tween, and through OnDisable
    // switches off its collider, so it cannot be hit again on its way to the slot.
    honey->SetEnabled(false);
    honey->Owner()->SetParent(slot);
    Tween::Move(honey, slot->Position(), 1).Eased(Ease::InQuad).OnComplete([this, honey, slot] {
        _uiHoneyOrigin->Copy(slot)->SetLocalPosition({0, 7, 0});
        honey->Owner()->Destroy();
    });
}

bool ActivityBear::IsHintSpeaking() const {
    // The pool's source is the hint's only while it plays the hint's line.
    return m_hintLine && m_hintLine->IsPlaying() && m_hintLine->Clip() == m_hintClip;
}

// Takes the clip by value, because the routine goes on after Eat has returned.
Routine ActivityBear::CorCountAfterTheHint(Ref<SoundClip> count) {
    // A child who taps as soon as the hint shows eats the first pot before its line has ended.
    co_await Until([this] { return !IsHintSpeaking(); });
    QBSoundManager::Instance()->PlaySound(count);
}

Routine ActivityBear::CorFadeNumber() {
    fade_time = 0;
    while (_uiNumberImage->color.a > 0) {
        // Counts the share of FadeTime gone by: after 0.25 of 0.5 seconds it is 0.5 and so is the
        // alpha. The clamp lets the alpha reach exactly 0, which ends the loop.
        fade_time += Time::Delta() / FadeTime;
        _uiNumberImage->SetAlpha(Math::Clamp01(1 - fade_time));
        co_await NextFrame();
    }
}

}
