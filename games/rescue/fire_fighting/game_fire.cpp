/*
 * Runs a round of putting out fires. The loaded data supplies a scene that InitGame copies in and
 * wires up; the intro then lifts the touch ban, the loop polls the fires until none is alive, and
 * the outro clears the scene. Taps reach a fire through its own touch listener, and each fire
 * calls back into the shared game instance for the splash, the truck and the sounds. A fire that
 * goes out starts a routine that may relight it, so the game's end depends on how the neighbours
 * stand at that moment. The data must be loaded before InitGame, since both the scene and the
 * sounds come from it.
 */
#include "games/rescue/fire_fighting/game_fire.h"

namespace Quorbel::FireFighting {
namespace {

using Names = FireSoundNames;

constexpr float START_WAIT = 1.5f;
constexpr float OUTRO_WAIT = 1;
constexpr float ENDING_WAIT = 4;
constexpr float REVIVAL_TICK = 1;
constexpr float REAPPEAR_SCALE = 0.6f;

/// The big fire's size, and where a "vehicle" fire stands, after a tap that leaves this many.
struct Size {
    float scale;
    float y;
};

// With the full 20 lives, the first six taps leave 19 to 14 and keep full size, the seventh leaves
// 13 and gives 0.7, and the fourteenth leaves 6 and gives 0.45. As the scale falls, y rises.
Size SizeFor(int left) {
    if (left >= 14)
        return {1, 0};
    if (left >= 7)
        return {0.7f, 0.7f};
    return {0.45f, 1.1f};
}

}

// The game.

void GameFire::OnCreate() {
    instance = Ref<GameFire>(this);
}

// Falls back to a search that includes hidden objects when OnCreate has not set the instance yet,
// and keeps what it finds. Callers check the result for null.
Ref<GameFire> GameFire::Instance() {
    if (!*instance)
        instance = Scenes::FindComponent<GameFire>(Hidden::Include);
    return *instance;
}

Task<> GameFire::SetAddressableBundle() {
    m_firetruckData = co_await LoadGameData<FireData>(DataKey::ByResKey());
    m_soundData = m_firetruckData->GetSoundData();
    m_locSoundData = m_firetruckData->GetLocSoundData();
}

// The scene is copied in before the lookups so that they can find the objects it brings. Most
// results are checked for null here and again at use, so a scene may leave out parts such as the
// animals.
void GameFire::InitGame() {
    mainCam = Camera::Main();
    isTouchBen = true;
    if (const Ref<SceneObject> scene = m_firetruckData->GetPlayer())
        scene->Copy(Owner());
    m_firetruck = Scenes::Find("firetruck_game");
    m_waterParticle = Scenes::Find("fx_water_touch");
    m_waterParticleAnim = m_waterParticle ? m_waterParticle->Get<Animator>() : nullptr;
    m_popAnimObj = Scenes::Find("fx_pop");
    m_fireObj = Scenes::Find("fx_fire_big");
    m_fires = Scenes::Find("fires");
    m_animals = Scenes::Find("Animals");
    if (m_popAnimObj)
        m_popAnimObj->SetActive(false);
    if (m_animals)
        m_animals->SetActive(false);
    m_truckAnimator = m_firetruck ? m_firetruck->Get<Animator>() : nullptr;
    m_touchReciever = m_firetruck ? m_firetruck->Get<TouchReciever>() : nullptr;
    if (const Ref<SceneObject> target = Scenes::FindWithTag("Target"))
        m_bodyTouchReciever = target->Get<TouchReciever>();
    if (m_touchReciever) {
        // A tap on the truck itself only sprays: no fire loses a life.
        m_touchReciever->SetOnTouchBegin([this](Touch) {
            if (isTouchBen)
                return;
            Splash();
            ActionTruck(-1);
        });
        // A tap on the object tagged "Target" counts as a tap on the big fire, as long as that
        // fire is shown.
        if (m_bodyTouchReciever)
            m_bodyTouchReciever->SetOnTouchBegin([this](Touch) {
                if (m_fireObj && m_fireObj->IsActive())
                    m_fireObj->Get<Fire_FireController>()->ReduceFire();
            });
    }
    m_listTouchReciever = Scenes::FindComponents<Fire_FireController>();
}

void GameFire::PlaySfx(const std::string& name) const {
    SoundPlayer::Instance()->PlaySFX(m_soundData, name);
}

void GameFire::PlayVoice(const std::string& name) const {
    SoundPlayer::Instance()->PlayVoice(m_locSoundData, name);
}

void GameFire::Splash() {
    if (!m_waterParticle)
        return;
    // Only x and y follow the pointer; the particle keeps its own z, so its depth in the scene
    // does not change.
    const Vec2 pointer = Input::MousePosition();
    const Vec3 at = mainCam->ScreenToWorld({pointer.x, pointer.y, 0});
    m_waterParticle->SetPosition({at.x, at.y, m_waterParticle->Position().z});
    if (m_waterParticleAnim)
        m_waterParticleAnim->SetTrigger("Tap");
}

void GameFire::ActionTruck(int idx) {
    if (m_truckAnimator)
        m_truckAnimator->SetTrigger("Tap" + std::to_string(idx == -1 ? 2 : idx));
    PlaySfx(Names::SFX_WATER);
}

// A fire counts as out from the tap that kills it, even while its revival is counting or its
// flames have reappeared. Putting out the last living fire therefore ends the game whatever
// countdowns are still running.
bool GameFire::CheckGameEnd() const {
    return !m_listTouchReciever.Any([](const Ref<Fire_FireController>& fire) { return fire->IsAlive(); });
}

Routine GameFire::OnGameIntro() {
    SoundPlayer::Instance()->PlayBGM(m_soundData, Names::BGM);
    co_await NextFrame();
    PlayVoice(Names::LOC_FIRE);
    PlaySfx(Names::SFX_SIREN);
    co_await Seconds(START_WAIT);
    // Until this point taps on the truck and on the fires' own receivers are ignored, because
    // isTouchBen starts out true.
    isTouchBen = false;
}

Routine GameFire::OnGameLoop() {
    while (!CheckGameEnd())
        co_await NextFrame();
}

Routine GameFire::OnGameOutro() {
    isTouchBen = true;
    if (m_popAnimObj)
        m_popAnimObj->SetActive(true);
    PlayVoice(Names::LOC_MISSION_COMPLETE);
    for (const Ref<SceneObject>& gone : {m_fires, m_fireObj}) {
        if (!gone)
            continue;
        gone->Destroy();
        gone->SetActive(false);
    }
    co_await Seconds(OUTRO_WAIT);
    if (m_truckAnimator)
        m_truckAnimator->SetTrigger("Ending");
    // With animals in the scene their return is the finale and has its own sound; without them the
    // plain ending sound plays.
    if (m_animals) {
        m_animals->SetActive(true);
        PlaySfx(Names::SFX_COMEBACK);
    } else {
        PlaySfx(Names::SFX_ENDING);
    }
}

Routine GameFire::OnGameEnding() {
    co_await Seconds(ENDING_WAIT);
    ShowEnding(true);
}

// A fire.

void Fire_FireController::OnStart() {
    mainCam = Camera::Main();
    const Ref<SceneObject> first = Child(0);
    // A big fire has one level more: child 0 is the holder that gets scaled, and the animator sits
    // on the holder's child. A small fire has its animator on child 0 and leaves fireHolder null,
    // so only code for big fires may touch the holder.
    if (_fireType == FireType::BIG) {
        fireHolder = first;
        fireAnim = first->Child(0)->Get<Animator>();
    } else {
        fireAnim = first->Get<Animator>();
    }
    fireObj = first;
    life = _fireType == FireType::BIG ? BIG_LIFE : SMALL_LIFE;
    // Smoke is optional: with fewer than two children fireSmoke stays null, and each use checks
    // for that.
    if (OwnerObject().ChildCount() >= 2)
        fireSmoke = Child(1);
    lifeCnt = life;
    m_touchReciever = Get<TouchReciever>();
    if (!m_touchReciever) {
        Log::Info("Fire touch reciever is null");
        return;
    }
    m_touchReciever->SetOnTouchBegin([this](Touch) {
        const Ref<GameFire> game = GameFire::Instance();
        if (game && !game->IsTouchBen())
            ReduceFire();
    });
}

void Fire_FireController::Trigger(const std::string& name) const {
    if (fireAnim)
        fireAnim->SetTrigger(name);
}

void Fire_FireController::ReduceFire() {
    const Ref<GameFire> game = GameFire::Instance();
    // The spray comes before the alive check, so tapping a fire that is already out still gets
    // water and sound but costs no life.
    if (game) {
        game->Splash();
        game->ActionTruck(fireIndex);
    }
    if (!isAlive)
        return;
    const int left = --lifeCnt;
    // A small fire skips this block: its first two taps leave 2 and 1 lives with no change to its
    // look, and the third goes straight to "Die".
    if (_fireType == FireType::BIG) {
        const Size size = SizeFor(left);
        if (left >= 1)
            fireHolder->SetLocalScale(size.scale);
        if (left >= 1 && MovesAsItShrinks())
            fireObj->SetPosition({0, size.y, 0});
        Trigger("Tap_01");
    }
    if (left > 0)
        return;
    Trigger("Die");
    if (fireSmoke)
        fireSmoke->SetActive(false);
    // This must be cleared before the routine starts, because CorRevival leaves at once when the
    // fire is alive. The old run is stopped before its handle is overwritten, as it could not be
    // reached afterwards.
    isAlive = false;
    if (corRevival)
        StopRoutine(corRevival);
    corRevival = StartRoutine(CorRevival());
}

// Null entries are skipped. A fire with an empty list gets false, so it stays out for good: one
// tick after it dies its flames are hidden and the routine ends.
bool Fire_FireController::CheckAdjacent() const {
    return list_Adjacent.Any([](const Ref<Fire_FireController>& other) { return other && other->IsAlive(); });
}

// Counts one-second ticks while a neighbour burns. At 7 the flames reappear but still cannot be
// hurt; at 10 the fire is alive again. If the last burning neighbour goes out in between, the
// flames are hidden and the count is dropped.
Routine Fire_FireController::CorRevival() {
    if (isAlive)
        co_return;
    int count = 0;
    bool reappeared = false;
    while (true) {
        co_await Seconds(REVIVAL_TICK);
        if (isAlive)
            co_return;
        if (!CheckAdjacent()) {
            fireObj->SetActive(false);
            co_return;
        }
        ++count;
        if (count == REAPPEAR_COUNT && !reappeared) {
            reappeared = true;
            // A big fire comes back with 7 lives, not 20, at scale 0.6; the next tap that counts
            // leaves 6 and shrinks it to 0.45. A small one gets its full 3 back.
            lifeCnt = _fireType == FireType::BIG ? middleLife : life;
            if (const Ref<GameFire> game = GameFire::Instance())
                game->PlaySfx(FireSoundNames::SFX_FIRE_REBIRTH);
            fireObj->SetActive(true);
            if (_fireType == FireType::BIG) {
                fireHolder->SetLocalScale(REAPPEAR_SCALE);
                if (MovesAsItShrinks())
                    fireObj->SetPosition({0, 0.7f, 0});
            }
            Trigger("Reappear");
        }
        if (count == BURN_COUNT) {
            if (const Ref<GameFire> game = GameFire::Instance())
                game->PlaySfx(FireSoundNames::SFX_FIRE_ON);
            isAlive = true;
            if (fireSmoke)
                fireSmoke->SetActive(true);
            // Relighting spreads. In a chain A, B, C where only A burns, C has given up because B
            // was out; once A has let B relight, this gives C a new count. A neighbour that is
            // still alive leaves its routine at the first check.
            for (const auto& neighbour : list_Adjacent)
                if (neighbour)
                    neighbour->corRevival = StartRoutine(neighbour->CorRevival());
            co_return;
        }
    }
}

void Fire_PlaySound::PlayBoing() {
    if (const Ref<GameFire> game = GameFire::Instance())
        game->PlaySfx(FireSoundNames::SFX_BOING);
}

}
