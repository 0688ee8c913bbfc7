/*
 * Runs a drag game in which a hit by the held hero removes a germ and brings in a spare from the
 * list. SetAddressableBundle loads the data that InitGame builds the scene from, and ResetFW then
 * sets out the first germs and starts the guide. The touch callbacks drive the play: dragObj tells
 * whether the hero is held and isPunch holds off further hits, and the timed routines share both.
 * KnockOut counts the germs gone, and the last one sets isEndGame, which OnGameLoop waits for.
 */
#include "games/body/immune/game_immune.h"

#include "games/body/shared/sc_base_fw.h"
#include "games/body/shared/sc_input_manager.h"

namespace Quorbel::Dev {
namespace {

using Names = ImmuneSoundNames;
using MyBody::Restart;
using MyBody::Sc_InputManager;

constexpr float DRAG_MARGIN = 0.15f;
constexpr Vec3 GUIDE_OFFSET = {0.2f, -0.25f, 0};
constexpr int GUIDE_PASSES = 4;
constexpr float DEAD_EFFECT_SCALE = 1.5f;
constexpr float GROW_STEP = 0.1f;
constexpr float GROW_STEP_SECONDS = 0.05f;

void SetCollider(const Ref<SceneObject>& object, bool on) {
    if (const Ref<Collider2D> collider = object->Get<Collider2D>())
        collider->SetEnabled(on);
}

// Tests before it waits, so a clip already past the mark costs no frame. The time is a share of
// the clip's length: 0.8 means 80% played.
Routine UntilPlayed(Ref<Animator> animator, float normalizedTime) {
    while (animator->NormalizedTime() < normalizedTime)
        co_await NextFrame();
}

}

Ref<GameImmune> GameImmune::Instance() {
    if (!*instance)
        instance = Scenes::FindComponent<GameImmune>();
    return *instance;
}

Task<> GameImmune::SetAddressableBundle() {
    m_immuneData = co_await LoadGameData<ImmuneData>(DataKey::ByResKey());
    m_soundData = m_immuneData->GetSoundData();
    m_locSoundData = m_immuneData->GetLocSoundData();
}

void GameImmune::InitGame() {
    m_touchEventSystem = Get<TouchEventSystem>();
    const Ref<SceneObject> hero = m_immuneData->GetPlayer()->Copy(Scenes::Find("Player"));
    m_hero = hero->GetInChildren<TouchReciever>();
    if (m_hero)
        SetTouchReciever();
    else
        Log::Info("Hero obj is null");
    // Building again would add the same germs to lstEnemy a second time, so a game already built
    // is just reset.
    if (turnBackTrans && !lstEnemy.Empty() && !lstEnemyTrans.Empty())
        return ResetFW();
    BuildGame();
    ResetFW();
}

void GameImmune::BuildGame() {
    turnBackTrans = SceneObject::Create("turnBackTrans", Owner());
    for (const Ref<SceneObject>& enemy : Scenes::Find("EnemyGroup")->Children())
        lstEnemy.Add({enemy});
    lstEnemyTrans = Scenes::Find("EnemyPosGroup")->Children();

    const Ref<SceneObject> hero = m_hero->Owner();
    collisionDetect = hero->Get<MyBody::Sc_CollisionDetect>();
    collisionDetect->SetTagList({"Target"});
    player = hero->Find("gm09_wbc");
    playerAni = player->Get<Animator>();
    playerAttack = hero->Find("gm09_wbc_punch");
    playerAttack->SetActive(false);
    deadEffect = Scenes::Find("DeadEffect");
    deadEffect->SetActive(false);

    // Limits in screen pixels for EventDragMove: on a screen 1000 wide, x stays between 150 and
    // 850.
    vMinScreenSize = Screen::Size() * DRAG_MARGIN;
    vMaxScreenSize = Screen::Size() * (1 - DRAG_MARGIN);
}

void GameImmune::SetTouchReciever() {
    m_hero->SetOnTouchBegin([this](Touch) { OnHeroBegin(); })
        ->SetOnTouchDrag([this](Touch) { OnHeroDrag(); })
        ->SetOnTouchEnd([this](Touch) { OnHeroEnd(); });
}

// Germ i takes place i, so there must be a place for each of the first eight germs. Those after
// them stay hidden as spares until KnockOut calls them in.
void GameImmune::ResetFW() {
    for (int i = 0; i < lstEnemy.Count(); ++i) {
        const Ref<SceneObject>& enemy = lstEnemy[i].obj;
        if (i >= nFirstEnemyCount) {
            enemy->SetActive(false);
            continue;
        }
        enemy->SetActive(true);
        enemy->SetPosition(lstEnemyTrans[i]->Position());
        enemy->SetRotation(lstEnemyTrans[i]->Rotation());
        enemy->SetLocalScale(enemy->LocalScale() * Random::Float(fEnemyScaleMin, fEnemyScaleMax));
    }
    nDelEnemyCount = 0;
    StartRoutine(CorGuide());
}

Routine GameImmune::CorGuide() {
    const Ref<SceneObject> guide = Scenes::Find("Guide");
    const Vec3 home = guide->Position();
    // The place is picked among all of them, and the offset sets the guide a little to the right
    // of and below it.
    const Vec3 goal = lstEnemyTrans[Random::Int(0, lstEnemyTrans.Count())]->Position() + GUIDE_OFFSET;
    isAniDrop = true;
    PlayEffect(Names::SFX_APPEAR);
    co_await Seconds(1);
    isAniDrop = false;

    bool grabbed = false;
    for (int pass = 0; pass < GUIDE_PASSES && !grabbed; ++pass) {
        for (float t = 0; t <= 1; t += Time::Delta()) {
            // Starts from the guide's present position rather than from home, so the move isn't
            // linear: t is the share of the distance still left. A pass lasts about a second.
            guide->SetPosition(Vec3::Lerp(guide->Position(), goal, t));
            if (dragObj) {
                grabbed = true;
                break;
            }
            co_await EndOfFrame();
        }
        if (!grabbed)
            guide->SetPosition(home);
    }
    const Ref<Animator> animator = guide->Get<Animator>();
    Restart(animator, "gm03_guide_out");
    co_await UntilPlayed(animator, 0.7f);
    guide->SetActive(false);
}

Ref<SceneObject> GameImmune::OnClickObj2DByTag(const std::string& objTag) {
    // Cleared first, so a press that finds no touch or hits something else leaves nothing held.
    dragObj = nullptr;
    const std::optional<Vec2> point = Sc_InputManager::TouchWorldPoint();
    if (!point)
        return nullptr;
    const Hit2D hit = Physics2D::Raycast(*point);
    // Only the hero is ever dragged: a germ in front of it at the press is left where it is.
    if (hit && hit.collider->Owner()->tag == objTag)
        dragObj = hit.collider->Owner();
    return dragObj;
}

void GameImmune::EventDragMove(const Ref<SceneObject>& obj) const {
    const std::optional<Vec2> screen = Sc_InputManager::TouchPosition();
    const Ref<Camera> camera = Camera::Main();
    if (!obj || !screen || !camera)
        return;
    const Vec2 kept = {Math::Clamp(screen->x, vMinScreenSize.x, vMaxScreenSize.x),
                       Math::Clamp(screen->y, vMinScreenSize.y, vMaxScreenSize.y)};
    const Vec3 world = camera->ScreenToWorld({kept.x, kept.y, 0});
    // Just x and y follow the finger; the object keeps its own depth.
    obj->SetPosition({world.x, world.y, obj->Position().z});
}

void GameImmune::OnHeroBegin() {
    if (isAniDrop)
        return;
    if (!OnClickObj2DByTag("Player"))
        return;
    PlayEffect(Names::SFX_TOUCH);
    player->SetActive(false);
    playerAttack->SetActive(true);
}

// Hits are looked for on drag events, so a hero held still punches nothing until the finger moves
// again.
void GameImmune::OnHeroDrag() {
    if (dragObj)
        EventDragMove(dragObj);
    if (collisionDetect->IsCollision() && !isPunch) {
        // Fetched before the detector's states are cleared. The lock starts even when there is no
        // object to knock out.
        const Ref<SceneObject> enemy = collisionDetect->CollisionObj();
        collisionDetect->SetEnterState(false);
        collisionDetect->SetStayState(false);
        punchCor = StartRoutine(CorPunch());
        if (enemy)
            KnockOut(enemy);
    }
}

void GameImmune::OnHeroEnd() {
    if (!dragObj)
        return;
    // A punch routine left running would clear isPunch during a later punch and cut its lock
    // short. Once stopped it can't clear the flag itself, so that is done by hand below.
    punchCor.Stop();
    dragObj->SetLocalScale(turnBackTrans->LocalScale());
    isPunch = false;
    player->SetActive(true);
    Restart(playerAni, "gm09_wbc_idle");
    playerAttack->SetActive(false);
    dragObj = nullptr;
}

// Holds isPunch for 0.25 + 0.5 = 0.75 seconds, during which OnHeroDrag takes no new hit.
Routine GameImmune::CorPunch() {
    isPunch = true;
    co_await Seconds(PUNCH_SECONDS);
    co_await Seconds(fHeroPunchStay);
    isPunch = false;
}

void GameImmune::KnockOut(Ref<SceneObject> enemy) {
    // Off at once, so that a germ still playing its last clip can't be hit and counted twice.
    SetCollider(enemy, false);
    const Ref<SceneObject> effect = deadEffect->CopyAt(enemy->Position(), {}, deadEffect->Parent());
    effect->SetLocalScale(DEAD_EFFECT_SCALE);
    effect->SetActive(true);
    StartRoutine(CorDeadEffect(effect));

    // The state's name is built from the object's: a germ named "germ1" needs "germ1_grn_out" on
    // its first child's animator. Renaming a germ in the scene breaks this.
    Restart(enemy->Child(0)->Get<Animator>(), enemy->name + "_grn_out");
    // Taken before the count goes up: the first knockout gives 0 + 8, the ninth germ. With ten
    // germs the third gives 10, past the end, so nothing follows.
    const int nextIndex = nDelEnemyCount + nFirstEnemyCount;
    const Ref<SceneObject> next = nextIndex < lstEnemy.Count() ? lstEnemy[nextIndex].obj : nullptr;
    ++nDelEnemyCount;
    if (nDelEnemyCount == lstEnemy.Count() && !isEndGame) {
        isEndGame = true;
        StartRoutine(CorEnd());
    }
    StartRoutine(CorKnockOut(enemy, next));
}

Routine GameImmune::CorDeadEffect(Ref<SceneObject> effect) {
    const Ref<Animator> animator = effect->Get<Animator>();
    animator->Rebind();
    PlayEffect(Names::SFX_DIE);
    co_await UntilPlayed(animator, 0.8f);
    // The effect is a copy made for this one knockout, so it is destroyed here and the template
    // stays.
    effect->Destroy();
}

Routine GameImmune::CorKnockOut(Ref<SceneObject> enemy, Ref<SceneObject> next) {
    co_await UntilPlayed(enemy->Child(0)->Get<Animator>(), 0.8f);
    // Hidden, not destroyed: CorGrowIn still reads this germ's position and rotation for the next
    // one.
    enemy->SetActive(false);
    co_await Seconds(fEnemySpawnTime);
    if (next)
        co_await CorGrowIn(next, enemy);
}

Routine GameImmune::CorGrowIn(Ref<SceneObject> enemy, Ref<SceneObject> place) {
    // Must be read before the scale is set to zero below, or the target would be zero too.
    const Vec3 target = enemy->LocalScale() * Random::Float(fEnemyScaleMin, fEnemyScaleMax);
    enemy->SetPosition(place->Position());
    enemy->SetRotation(place->Rotation());
    enemy->SetLocalScale(Vec3::ZERO);
    // The collider stays off until the germ is fully grown, so it can't be hit while it is still
    // tiny. That comes about two seconds after the old germ vanished: 0.5 of spawn delay, 1 of
    // waiting and 0.5 of growing.
    SetCollider(enemy, false);
    enemy->SetActive(true);
    co_await Seconds(1);
    // Ten steps: a tenth added ten times in single precision passes one.
    for (float t = 0; t <= 1; t += GROW_STEP) {
        // Each step starts from the present scale, so t is a share of what is left: nothing at
        // first, then 10%, then 20% of the rest. After the step at 0.9 about 0.04% is still
        // missing.
        enemy->SetLocalScale(Vec3::Slerp(enemy->LocalScale(), target, t));
        co_await Seconds(GROW_STEP_SECONDS);
    }
    SetCollider(enemy, true);
}

Routine GameImmune::CorEnd() {
    if (const Ref<SceneObject> hero = Scenes::FindWithTag("Player"))
        SetCollider(hero, false);
    // The last hit comes in mid-drag. Letting go of the hero here stops it from following the
    // finger, and makes OnHeroEnd return early instead of restarting the idle clip over the end
    // clip.
    dragObj = nullptr;
    isPunch = false;
    player->SetActive(true);
    playerAttack->SetActive(false);
    Restart(playerAni, "gm09_wbc_end");
    PlayEffect(Names::SFX_LAST);
    co_await UntilPlayed(playerAni, 1);
}

Routine GameImmune::OnGameIntro() {
    SoundPlayer::Instance()->PlayBGM(m_soundData->GetBGMClip(Names::BGM), 1);
    co_await Seconds(0.1f);
    Log::Info("Play Intro");
    SoundPlayer::Instance()->Play(m_locSoundData->GetLocAudioClip(Names::LOC_OPENING), 1);
    co_await NextFrame();
}

Routine GameImmune::OnGameLoop() {
    // KnockOut sets the flag at the last hit, so this ends while the germ's and the hero's closing
    // clips are still playing.
    while (!isEndGame)
        co_await NextFrame();
}

Routine GameImmune::OnGameOutro() {
    // Leaves time for the hero's end clip and its sound before the victory sound.
    co_await Seconds(1.8f);
    PlayEffect(Names::SFX_VICTORY);
}

Routine GameImmune::OnGameEnding() {
    co_await Seconds(3);
    ShowEnding(true);
}

void GameImmune::PlayEffect(const char* name) const {
    SoundPlayer::Instance()->Play(m_soundData->GetSFXClip(name), 1);
}

}
