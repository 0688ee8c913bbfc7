/*
 * Runs a dig that turns into a puzzle, with gameState saying which kind of touch counts: brushing,
 * collecting bones, hammering rocks or placing pieces. Loading comes first, then InitGame finds
 * the scene's objects, and OnGameIntro lays out bones, rocks, brush and puzzle board. Brushing
 * leads to the collecting stage by itself, while NextStep moves on to hammer and puzzle by
 * counting its calls. The same counter, gettingBoneCnt, is reset for the puzzle, where Correct
 * counts placed pieces and sets isGameEnd. That frees OnGameLoop, and the outro fades the board as
 * the dinosaur walks in.
 */
#include "games/dinosaur/puzzle_dino/game_puzzle_dino.h"

#include "games/dinosaur/puzzle_dino/puzzle_dino_pieces.h"
#include "games/dinosaur/puzzle_dino/puzzle_dino_ui.h"

#include <algorithm>

namespace Quorbel::Dev {
namespace {

using InteractiveCore::ParticleSystemPlayer;
using Names = PuzzleDinoSoundNames;
namespace Cover = CoverBrush;

// Animator state names, which have to match the states in the brush, guide and bag animators.
constexpr const char* BRUSH_ANIM = "dino_puzzle_brush_anim";
constexpr const char* BRUSH_IDLE = "dino_puzzle_brush_idle";
constexpr const char* GUIDE_BRUSH = "dino_puzzle_guide_brush";
constexpr const char* BAG_OPEN = "dino_puzzle_bag_open_anim";
constexpr float LOUDER_DB = 10;
constexpr float STAR_SECONDS = 0.67f;
constexpr float OUTRO_SECONDS = 3, DINO_WALK_SECONDS = 1.25f, DINO_WALK_AT = 0.5f;
// The dinosaur is parked this far to the side in the board's local units, and CorMoveDino brings
// it to x = 0.
constexpr float DINO_SCALE = 100, DINO_START_X = 240;
constexpr int DINO_SORTING_ORDER = 10;

/// Back to its rest pose and its first state, played from the start.
void Restart(const Ref<Animator>& animator) {
    animator->Rebind();
}

/// The places in a fresh random order: each draws a key, and they are sorted by it.
List<Ref<SceneObject>> Shuffled(const List<Ref<SceneObject>>& places) {
    std::vector<std::pair<int, Ref<SceneObject>>> keyed;
    for (const Ref<SceneObject>& place : places)
        keyed.emplace_back(Random::Int(0, std::numeric_limits<int>::max()), place);
    // Compares the keys alone, so the references need no order of their own. Places A, B and C
    // with keys 7, 2 and 5 come out as B, C, A, and equal keys keep their incoming order.
    std::ranges::stable_sort(keyed, {}, &std::pair<int, Ref<SceneObject>>::first);
    List<Ref<SceneObject>> sorted;
    for (const auto& [key, place] : keyed)
        sorted.Add(place);
    return sorted;
}

}

Task<> GamePuzzleDino::SetAddressableBundle() {
    data = co_await LoadGameData<PuzzleDinoData>(DataKey::ByResKey());
    soundData = data->GetSoundData();
    locSoundData = data->GetLocSoundData();
}

void GamePuzzleDino::PlaySFX(const std::string& clip) const {
    SoundPlayer::Instance()->Play(soundData->GetSFXClip(clip), 1);
}

void GamePuzzleDino::InitGame() {
    SoundPlayer::Instance()->PlayBGM(soundData->GetBGMClip(Names::BGM), 0.5f);
    gameState = GameState::Prepare;
    touchEventSystem = Get<TouchEventSystem>();
    uICtrl = Scenes::FindComponent<PuzzleDinoUICtrl>();
    // Relies on the scene's order: the sheet is the first child beside the control's object. It
    // stays null without a control, and the outro tests for that.
    if (uICtrl)
        bluePaper = uICtrl->Owner()->Parent()->Child(0);
    if (bagAnim) {
        bagSG = bagAnim->Owner()->Get<SortingGroup>();
        // Off until the bag opens in CorNextStep, which switches it on.
        bagSG->SetEnabled(false);
    }
}

Routine GamePuzzleDino::OnGameIntro() {
    introObj = data->GetIntroObj()->Copy();
    if (introObj && backgrounds) {
        introObj->SetParent(backgrounds);
        introObj->SetLocalScale({1, 1, 1});
        introObj->SetPosition({0, 0, 0});
    }
    co_await NextFrame();
    SetPlayableObj();
    SetBrush();
    SetPuzzlePaper();
}

void GamePuzzleDino::SetPlayableObj() {
    if (hammerParent)
        hammerAnim = hammerParent->Child(0)->Get<Animator>();

    bones = data->GetBones();
    // Bone i goes to shuffled place i, so there must be at least as many places as bones. With
    // three bones, the first three places of the new order are filled and the rest stay free for
    // rocks.
    const List<Ref<SceneObject>> bonePlaces = Shuffled(playableObjPos);
    for (int i = 0; i < bones.Count(); ++i)
        bones[i]->Copy(bonePlaces[i])->SetLocalPosition({0, 0, 0});

    rocks = data->GetRocks();
    // A second shuffle makes the rocks independent of the bones, so a rock may cover a bone or lie
    // on an empty place. Within one shuffle, no two rocks share a place.
    const List<Ref<SceneObject>> rockPlaces = Shuffled(bonePlaces);
    for (int i = 0; i < rocks.Count(); ++i) {
        const Ref<SceneObject> place = rockPlaces[i];
        // The bone is made first, so it is the place's first child.
        if (place->ChildCount() > 0)
            if (const Ref<PuzzleDinoBoneCtrl> bone = place->Child(0)->Get<PuzzleDinoBoneCtrl>()) {
                // A covered bone is switched off and marked as hidden before its rock is put on
                // top.
                bone->Owner()->SetActive(false);
                bone->isHiden = true;
            }
        rocks[i]->Copy(place)->SetLocalPosition({0, 0, 0});
    }
}

void GamePuzzleDino::SetBrush() {
    coverTexture = data->GetCoverTexture();
    alphaCheckTexture = data->GetAlphaCheckTexture();
    brushTrans = data->GetBrushObj()->Copy();
    brushTrans->SetPosition(BRUSH_START);
    brushAnim = brushTrans->GetInChildren<Animator>();
    brushDustEffect = data->GetBrushDustEffect();

    digQuad = Scenes::Find("DigQuad")->Get<MeshRenderer>();
    if (const Ref<SceneObject> area = Scenes::Find("TouchArea"))
        touchArea = area->Get<TouchReciever>();

    // The textures go in before the canvas copies the mask.
    const Ref<Material> material = digQuad->OwnMaterial();
    material->SetTexture("_CoverTex", coverTexture);
    material->SetTexture("_AlphaCheck", alphaCheckTexture);
    material->SetFloat("_DebugMode", 0);
    for (const Ref<Painter::InkCanvas>& canvas : digQuad->Owner()->GetAll<Painter::InkCanvas>())
        canvas->Initalize();
    brush = Cover::MakeBrush(data->GetBrushTexture(), brushScale, brushAlpha);
    Cover::Measure(m_brushing, material);
    isBrushEnd = false;
    m_brushing.brushObject = brushTrans;

    // The handlers stay attached through the later stages, which is why each of them checks
    // gameState itself.
    touchArea->SetOnTouchBegin([this](Touch touch) { OnBrushBegin(touch); });
    touchArea->SetOnTouchDrag([this](Touch touch) { OnBrushDrag(touch); });
    touchArea->SetOnTouchEnd([this](Touch touch) { OnBrushEnd(touch); });
}

void GamePuzzleDino::SetPuzzlePaper() {
    if (puzzleBoardTrans) {
        if (const Ref<Image> image = puzzleBoardTrans->Child(0)->Get<Image>()) {
            paperImg = image;
            paperImg->sprite = data->GetPaperTexture();
            // Follows first children three levels down from the paper image; a change to that
            // hierarchy moves the pieces to another parent.
            paperItemParent = paperImg->Owner()->Child(0)->Child(0)->Child(0);
        }
        if (paperItemParent) {
            // Copied once for all pieces. Child i is the target of sprite i, so the points object
            // needs a child for every sprite, in the same order.
            const Ref<SceneObject> points = data->GetCorrectPoints()->Copy(puzzleBoardTrans);
            paperItems.Clear();
            const List<Ref<Sprite>>& sprites = data->GetPaperItemSprites();
            const Ref<SceneObject>& item = data->GetPaerItem();
            if (!sprites.Empty() && item) {
                for (int i = 0; i < sprites.Count(); ++i) {
                    const Ref<SceneObject> piece = item->Copy(paperItemParent);
                    if (const Ref<PuzzleDinoPaperItemCtrl> control = piece->Get<PuzzleDinoPaperItemCtrl>()) {
                        control->correctPoint = points->Child(i);
                        paperItems.Add(control);
                    }
                    if (const Ref<Image> image = piece->Get<Image>()) {
                        image->sprite = sprites[i];
                        // Keeps masks above the piece from clipping it as it moves between bag and
                        // board.
                        image->maskable = false;
                    }
                    // It shows when it flies out of the bag.
                    piece->SetLocalScale({0, 0, 0});
                }
            }
        }
    }

    if (const Ref<SceneObject>& prefab = data->GetDinoPrefab()) {
        const Ref<SceneObject> dino = m_dino = prefab->Copy(puzzleBoardTrans);
        dino->SetLocalScale({DINO_SCALE, DINO_SCALE, DINO_SCALE});
        dino->SetLocalPosition({DINO_START_X, dino->LocalPosition().y, 0});
        // The group sorts the dinosaur's parts as one picture, so they keep their order among
        // themselves.
        const Ref<SortingGroup> group = dino->Add<SortingGroup>();
        group->sortingLayer = "Playable";
        group->sortingOrder = DINO_SORTING_ORDER;
        dinoAnim = dino->GetInChildren<Animator>();
        // Held still while it waits and slides in; CorMoveDino enables it on arrival.
        dinoAnim->SetEnabled(false);
    }
    starParticleObj = data->GetParticleStar();
}

void GamePuzzleDino::PlayTouchSound() {
    // Drags call this again and again; as long as the handle is set a clip is being awaited, and
    // no second one is started over it.
    if (!m_corTouchDelay)
        m_corTouchDelay = StartRoutine(CorPlayTouchSoundAsync());
}

Routine GamePuzzleDino::CorPlayTouchSoundAsync() {
    co_await SoundPlayer::Instance()->PlayAsync(soundData->GetSFXClip(Names::SFX_BRUSH), 1);
    m_corTouchDelay = nullptr;
}

void GamePuzzleDino::OnBrushBegin(Touch) {
    // A touch made too early leaves firstTouched unset, so the drag that follows it is ignored
    // even if the brush stage opens meanwhile.
    if (gameState != GameState::Brush)
        return;
    if (guideAnim)
        guideAnim->Owner()->SetActive(false);
    m_brushing.firstTouched = true;
    brushAnim->Play(BRUSH_ANIM);
    PlayTouchSound();
}

void GamePuzzleDino::OnBrushDrag(Touch touch) {
    // gameState stays at Brush for about 1.5 seconds after the sand is cleared, so isBrushEnd is
    // what stops the painting during that time.
    if (!m_brushing.firstTouched || gameState != GameState::Brush || isBrushEnd)
        return;
    PlayTouchSound();
    brushTrans->SetPosition(Cover::WorldPoint(touch.position).WithZ(0));
    if (Cover::DustDue(m_brushing, PARTICLE_FRAME_INTERVAL))
        ParticleSystemPlayer::current()->Play(brushDustEffect)->SetScreenPosition({touch.position, BRUSH_DUST_DEPTH});
    Cover::Paint(brush, touch.position);
    if (const std::optional<float> ratio = Cover::CheckDue(m_brushing, alphaCheckFrameInterval))
        if (*ratio <= targetAlphaValue && !isBrushEnd) {
            // Set before the guide starts, so one clearing starts CorShowBoneGuide once; a second
            // run would set the stage back to Getting later.
            isBrushEnd = true;
            ShowBoneGuide();
        }
}

void GamePuzzleDino::OnBrushEnd(Touch) {
    if (m_brushing.firstTouched && gameState == GameState::Brush)
        brushAnim->Play(BRUSH_IDLE);
}

void GamePuzzleDino::ShowBrushGuide() {
    StartRoutine(CorShowBrushGuide());
}

Routine GamePuzzleDino::CorShowBrushGuide() {
    co_await Seconds(0.5f);
    PlaySFX(Names::SFX_ICON);
    co_await Seconds(0.75f);
    if (guideAnim) {
        PlaySFX(Names::SFX_TUTORIAL);
        guideAnim->Owner()->SetActive(true);
        guideAnim->Play(GUIDE_BRUSH);
    }
    // The stage opens here, about 1.25 seconds after the call, and does so even without a guide,
    // so brushing cannot start before the hint is up.
    gameState = GameState::Brush;
}

template <class T>
Ref<SceneObject> GamePuzzleDino::FirstShown() const {
    const Ref<T> found = Scenes::FindComponent<T>();
    return found ? found->Owner() : nullptr;
}

// Uses guideAnim without a check; both callers test it first and also make sure that a target was
// found.
void GamePuzzleDino::ShowGuideAt(const Ref<SceneObject>& target) {
    PlaySFX(Names::SFX_TUTORIAL);
    const Ref<SceneObject> guide = guideAnim->Owner();
    guide->SetPosition(target->Position());
    guide->SetActive(true);
    Restart(guideAnim);
}

void GamePuzzleDino::ShowBoneGuide() {
    StartRoutine(CorShowBoneGuide());
}

// The dig quad goes at once, the brush after 0.75 seconds, and after 1.5 the guide points at a
// bone and collecting opens.
Routine GamePuzzleDino::CorShowBoneGuide() {
    digQuad->Owner()->SetActive(false);
    co_await Seconds(0.75f);
    brushTrans->SetActive(false);
    co_await Seconds(0.75f);
    if (guideAnim)
        if (const Ref<SceneObject> bone = FirstShown<PuzzleDinoBoneCtrl>())
            ShowGuideAt(bone);
    // Outside the tests above, so a lack of guide or bone skips the hint but not the change of
    // stage.
    gameState = GameState::Getting;
}

void GamePuzzleDino::ShowRockGuide() {
    if (guideAnim)
        if (const Ref<SceneObject> rock = FirstShown<PuzzleDinoRockCtrl>())
            ShowGuideAt(rock);
}

void GamePuzzleDino::NextStep() {
    StartRoutine(CorNextStep());
}

Routine GamePuzzleDino::CorNextStep() {
    // The old value picks the step: the first call sees 0 and leaves 1. Calls that match neither
    // constant only add to the count. It is read before any wait, so a call arriving during one
    // gets its own number.
    const int call = gettingBoneCnt++;
    if (call == HAMMER_STEP_CALL) {
        // From the call, the next icon comes at 1.45 seconds, the rock hint at 1.95 and the hammer
        // stage at 2.25, so rocks cannot be struck before the hint.
        co_await Seconds(1.45f);
        if (uICtrl)
            uICtrl->SetNextIcon();
        co_await Seconds(0.5f);
        ShowRockGuide();
        co_await Seconds(0.3f);
        gameState = GameState::Hammer;
    } else if (call == PUZZLE_STEP_CALL) {
        // From here the counter belongs to Correct, which needs to start at 0 to reach
        // PIECES_TO_PLACE at the right piece.
        gettingBoneCnt = 0;
        // Changed before the waits, so the hammer stage is closed while the scene turns into the
        // puzzle.
        gameState = GameState::Puzzle;
        co_await Seconds(2);
        if (dustTransAnim) {
            dustTransAnim->Owner()->SetActive(true);
            Restart(dustTransAnim);
            PlaySFX(Names::SFX_TRANS);
        }
        co_await Seconds(1.5f);
        PlaySFX(Names::SFX_PUZZLE);
        bagAnim->Play(BAG_OPEN);
        const Ref<GridLayout> grid = paperItemParent->Get<GridLayout>();
        // An active grid would lay the pieces out itself and disturb their flight, so it rests
        // until all have been sent off.
        if (grid)
            grid->SetEnabled(false);
        bagSG->SetEnabled(true);
        co_await Seconds(0.5f);
        // Pieces leave 0.15 seconds apart. The first goes 4 seconds after the call; with four
        // pieces the grid returns at 4.6 and the icon changes at 5.6.
        for (const Ref<PuzzleDinoPaperItemCtrl>& item : paperItems) {
            item->PlayAnim();
            co_await Seconds(0.15f);
        }
        if (grid)
            grid->SetEnabled(true);
        co_await Seconds(1);
        if (uICtrl)
            uICtrl->SetNextIcon();
    }
}

void GamePuzzleDino::PlayHeartParticle() {
    // An earlier run still waiting would hide the hearts in the middle of the new burst, so it is
    // stopped first.
    heartParticleAnimCor.Stop();
    heartParticleAnimCor = StartRoutine(CorHeart());
}

Routine GamePuzzleDino::CorHeart() {
    heartParticleAnim->Owner()->SetActive(true);
    Restart(heartParticleAnim);
    SoundPlayer::Instance()->PlayWithMixer(soundData->GetSFXClip(Names::SFX_BAG), LOUDER_DB, 1);
    co_await Seconds(1);
    heartParticleAnim->Owner()->SetActive(false);
}

void GamePuzzleDino::PlayHammer(Vec2 position) {
    if (!hammerParent || !hammerAnim)
        return;
    // The same holds for the hammer: a quick second blow must not be hidden by the first one's
    // half-second timer.
    hammerCor.Stop();
    hammerCor = StartRoutine(CorHammer(position));
}

Routine GamePuzzleDino::CorHammer(Vec2 position) {
    hammerParent->SetPosition({position, 0});
    hammerAnim->Owner()->SetActive(true);
    Restart(hammerAnim);
    SoundPlayer::Instance()->PlayWithMixer(soundData->GetSFXClip(Names::SFX_HAMMER), LOUDER_DB, 1);
    co_await Seconds(0.5f);
    hammerAnim->Owner()->SetActive(false);
}

void GamePuzzleDino::Correct(Vec3 position) {
    const Ref<SceneObject> star = starParticleObj->Copy();
    star->SetPosition(position);
    // Each star removes its own copy after the delay, so stars from quick successes can overlap.
    star->Destroy(STAR_SECONDS);
    // Counts up before comparing, so the call that places the last piece is the one that ends the
    // game.
    if (++gettingBoneCnt == PIECES_TO_PLACE)
        isGameEnd = true;
}

Routine GamePuzzleDino::OnGameLoop() {
    while (!isGameEnd)
        co_await NextFrame();
    co_await Seconds(0.5f);
}

Routine GamePuzzleDino::OnGameOutro() {
    PlaySFX(Names::SFX_APPEAR);
    if (bluePaper)
        bluePaper->SetActive(true);
    co_await StartRoutine(CorOutro());
}

Routine GamePuzzleDino::CorOutro() {
    // Without a control or its CanvasGroup there is nothing to fade, and the outro ends at once
    // with no walk.
    const Ref<CanvasGroup> group = uICtrl ? uICtrl->Owner()->Get<CanvasGroup>() : nullptr;
    if (!group)
        co_return;
    bool walking = false;
    for (float elapsed = 0; elapsed < OUTRO_SECONDS; elapsed += Time::Delta()) {
        // Looks at the alpha left by the frame before. It falls from 1 to 0.5 in 1.5 of the 3
        // seconds, so the walk starts about then and, lasting 1.25, ends near 2.75, just before
        // the fade does. The flag keeps later frames from starting it again.
        if (!walking && group->Alpha() <= DINO_WALK_AT) {
            walking = true;
            // Started without being awaited, so fade and walk run side by side.
            StartRoutine(CorMoveDino());
        }
        group->SetAlpha(Math::Clamp01(1 - elapsed / OUTRO_SECONDS));
        co_await NextFrame();
    }
}

Routine GamePuzzleDino::CorMoveDino() {
    const Ref<SceneObject> dino = m_dino;
    // Only x changes: from 240, the dinosaur is at 120 after 0.625 seconds.
    const Vec3 from = dino->LocalPosition(), to{0, from.y, 0};
    for (float elapsed = 0; elapsed < DINO_WALK_SECONDS; elapsed += Time::Delta()) {
        dino->SetLocalPosition(Vec3::Lerp(from, to, elapsed / DINO_WALK_SECONDS));
        co_await NextFrame();
    }
    // The loop's last step falls short of the goal by up to a frame, so the end position is set
    // outright before the animation begins.
    dino->SetLocalPosition(to);
    dinoAnim->SetEnabled(true);
    Restart(dinoAnim);
    SoundPlayer::Instance()->Play(locSoundData->GetLocAudioClip(Names::LOC_TREX), 1);
}

Routine GamePuzzleDino::OnGameEnding() {
    // Leaves the dinosaur's animation and voice time to be seen and heard before the ending covers
    // them.
    co_await Seconds(4);
    ShowEnding(true);
}

}
