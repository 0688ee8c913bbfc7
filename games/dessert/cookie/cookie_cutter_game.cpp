/*
 * Takes the child through rolling dough, cutting cookies, baking and eating them. `GameStep` ties
 * the parts together: `NextStep` counts it up when the rolling pin, the last cut or the oven
 * button reports that a stage is done, and `OnGameLoop` waits for those changes to run the tray,
 * the oven and the last pages. Each cut goes from a cutter through `MoldStepProcess` into
 * `moldedCookies`, from which the loop lays out the cookies to eat. Place numbers have to mean the
 * same in all these lists. The outro then hints at untouched cookies until the bites reach
 * `maxEatCount`.
 */
#include "games/dessert/cookie/cookie_cutter_game.h"

namespace Quorbel::CookieCutter {
namespace {

using Names = CookieCutterSoundNames;

constexpr double WIDE_RATIO = 1.7777777777777777;
const Vec3 PAD_TRAY = {0, 1.45f, 0};
const Vec3 PAD_CUTTERS = {0, -2.2f, 0};
constexpr float TRANSITION_SECONDS = 1.5f;

/// Hides a child and shows it again, which starts its effect anew.
void Restart(const Ref<SceneObject>& object) {
    object->SetActive(false);
    object->SetActive(true);
}

void ShowSprite(const Ref<SceneObject>& object, const Ref<Sprite>& sprite) {
    object->Get<SpriteRenderer>()->sprite = sprite;
    object->SetActive(true);
}

}

// The game.

Task<> CookieCutterGame::SetAddressableBundle() {
    cookieCutterGameData = co_await LoadGameData<CookieCutterGameData>(DataKey::ByIndex().Released());
    // Has to be set before `PlayEffect`, which looks its clips up in `soundData`.
    soundData = cookieCutterGameData->GetSoundData();
    locSoundData = cookieCutterGameData->GetLocSoundData();
    QBSoundManager::Instance()->PlayBGM(soundData->GetBGMClip(Names::BGM));
    PlayEffect("step");
}

bool CookieCutterGame::IsPadLayout(int width, int height) {
    // 1920 by 1080 gives 1.77777779 as a float, just above the limit, so 16:9 counts as wide; 1024
    // by 768 gives 1.33 and is a pad. If the limit were a float too, the two would be equal and
    // 16:9 would become a pad.
    const float ratio = float(width) / float(height);
    return double(ratio) <= WIDE_RATIO;
}

void CookieCutterGame::InitGame() {
    if (IsPadLayout(Screen::Width(), Screen::Height())) {
        // The suffix later picks the pad's own background animation in `OnGameLoop`.
        device = "_pad";
        const Ref<SceneObject> layout = Page(2)->Child(1);
        layout->Child(0)->SetPosition(PAD_TRAY);
        layout->Child(1)->SetPosition(PAD_CUTTERS);
    }
    stepTwoAnimator = Page(2)->Get<Animator>();

    // Each drawn entry is taken out of the list, so none is drawn twice, and the bound shrinks
    // along with it.
    for (int k = 0; k < CUTTER_COUNT; ++k) {
        const int drawn = Random::Int(0, spriteIndex.Count());
        selectedIndex.Add(spriteIndex[drawn]);
        spriteIndex.RemoveAt(drawn);
    }
    for (int k = 0; k < CUTTER_COUNT; ++k) {
        // `touchMolds[k]` gets shape `selectedIndex[k]`, while `MoldStepProcess` finds the shape
        // by the cutter's position in its row, so the two orders have to agree.
        const int shape = selectedIndex[k];
        touchMolds[k]->SetSprite(cookieCutterGameData->GetBasicSprite(shape),
                                 cookieCutterGameData->GetMoldGlowSprite(shape),
                                 cookieCutterGameData->GetMoldSprite(shape));
    }
}

void CookieCutterGame::PlayEffect(const std::string& name) const {
    QBSoundManager::Instance()->PlaySound(soundData->GetSFXClip(name), 1);
}

Routine CookieCutterGame::OnGameIntro() {
    GameStep = 0;
    co_await Seconds(0.8f);
    PlayEffect("fall");
    co_await Seconds(0.56f);
    PlayEffect("lets help grandma");
    co_await Seconds(0.5f);
    PlayEffect("cookie run");
    co_await Seconds(1);
    // English gets a voice and 3.5 s for it, other languages 1.8 s without one, so the first page
    // gives way after about 6.4 s or 4.7 s.
    if (Device::SystemLanguage() == Language::English) {
        QBSoundManager::Instance()->PlaySound(locSoundData->GetLocAudioClip(Names::VOICE_INTRO), 1);
        co_await Seconds(3.5f);
    } else {
        co_await Seconds(1.8f);
    }
    Page(GameStep + 1)->SetActive(true);
    Page(GameStep)->SetActive(false);
}

// The step is counted after the wait but before the transition, so whoever waits on `GameStep`
// wakes while the transition still plays. Without `ObjectChange` only the count moves and
// `OnGameLoop` sees to the pages. After the rolling, 0 becomes 1: page 2 appears and page 1 goes.
Routine CookieCutterGame::NextStep(bool ObjectChange, float waitTime) {
    co_await Seconds(waitTime);
    ++GameStep;
    if (!ObjectChange)
        co_return;
    co_await Transition();
    Page(GameStep + 1)->SetActive(true);
    Page(GameStep)->SetActive(false);
    if (GameStep == 1)
        StartGlowOnACutter();
}

void CookieCutterGame::StartGlowOnACutter() {
    touchMolds[Random::Int(0, touchMolds.Count())]->StartGlowCor();
}

Routine CookieCutterGame::Transition() {
    PlayEffect("transition");
    Restart(transition);
    co_await Seconds(TRANSITION_SECONDS);
}

// `spriteIndex` is the cutter's index here and hides the member list of that name. The place
// `positionIndex` gets its side and baked pictures now, ahead of the stages that show them, and
// the cookie to be eaten is kept for the end.
void CookieCutterGame::MoldStepProcess(int positionIndex, int spriteIndex) {
    const int shape = selectedIndex[spriteIndex];
    const Ref<SceneObject> side = changeSpriteParents[0]->Child(positionIndex);
    side->Child(1)->Get<SpriteRenderer>()->sprite = cookieCutterGameData->GetSideViewSprite(shape);
    side->Child(0)->Get<SpriteRenderer>()->sprite = cookieCutterGameData->GetSideViewBakeSprite(shape);
    side->SetActive(true);
    const Ref<SceneObject> baked = changeSpriteParents[1]->Child(positionIndex);
    baked->Child(0)->Get<SpriteRenderer>()->sprite = cookieCutterGameData->GetBakeSprite(shape);
    baked->SetActive(true);
    moldedCookies[positionIndex] = cookieCutterGameData->GetCookieObjcet(shape);

    // A place cut again has its new shape by now but is not counted twice, so the last new place
    // starts `NextStep` just once.
    if (cuttingCookieIndex.Contains(positionIndex))
        return;
    cuttingCookieIndex.Add(positionIndex);
    if (cuttingCookieIndex.Count() == CUTTER_COUNT) {
        CheckButton(false);
        Log::Info("Cut cookies: {}", cuttingCookieIndex.Count());
    }
}

// Serves two moments: in step 1 it moves the game on to the oven after 1 s, and later it releases
// `OnGameLoop` to the eating page. `MoldStepProcess` calls it without the sound, as no button was
// pressed.
void CookieCutterGame::CheckButton(bool sound) {
    if (sound)
        PlayEffect("check btn");
    if (GameStep == 1)
        StartRoutine(NextStep(false, 1));
    else
        goEnding = true;
    Interface()->Child(1)->SetActive(false);
}

void CookieCutterGame::OvenButton() {
    stepTwoAnimator->Play("ani_oven_transition");
    PlayEffect("into oven");
    // Hidden straight away, since a second press would count `GameStep` up once more.
    Interface()->Child(0)->SetActive(false);
    StartRoutine(NextStep(false, 0));
}

Routine CookieCutterGame::OnGameLoop() {
    // Both waits are needed, in this order: at step 0 the second condition already holds and would
    // let the loop run on before the rolling.
    co_await Until([this] { return GameStep != 0; });
    co_await Until([this] { return GameStep != 1; });

    stepTwoAnimator->Play("ani_bg_transition" + device);
    stepTwoAnimator->SetEnabled(true);
    PlayEffect("going down");
    const Ref<SceneObject> tray = TrayHolder();
    for (int i = 0; i < CUTTER_COUNT; ++i)
        tray->Child(i)->SetActive(false);
    // Child `CUT_COOKIES + 2` is the cookie cut at place 2. The range test comes first, so surplus
    // children are hidden without looking up a place for them.
    for (int i = CUT_COOKIES; i < tray->ChildCount(); ++i)
        tray->Child(i)->SetActive(i - CUT_COOKIES < CUTTER_COUNT && moldedCookies[i - CUT_COOKIES]);
    co_await Seconds(1.2f);

    Interface()->Child(0)->SetActive(true);
    PlayEffect("try to touch");
    co_await Until([this] { return GameStep != 2; });

    co_await Seconds(1);
    PlayEffect("close oven");
    PlayEffect("in the oven");
    co_await Seconds(4);
    PlayEffect("baked completed");
    co_await Seconds(1);
    co_await Transition();

    // `GameStep` is 3 by now, so this is the page fetched as `Page(3)` below.
    Page(GameStep)->SetActive(true);
    Page(2)->SetActive(false);
    co_await Seconds(0.5f);
    if (const auto animator = Page(3)->Get<Animator>())
        animator->SetEnabled(true);
    co_await Seconds(0.05f);

    PlayEffect("put down tray");
    int cookies = 0;
    for (int p = 0; p < CUTTER_COUNT; ++p) {
        const Ref<SceneObject> slot = changeSpriteParents[2]->Child(p);
        if (!moldedCookies[p]) {
            // -1 marks a slot without a cookie, which the outro does not count as bitten. Because
            // such slots are skipped, `m_cookieSlots` leads from a cookie to its slot: with slots
            // 0 and 2 filled, animator 1 belongs to slot 2.
            endingCookieCount[p] = -1;
            continue;
        }
        const Ref<SceneObject> cookie = moldedCookies[p]->Copy(slot);
        cookie->SetPosition(slot->Position());
        cookie->SetRotation(slot->Rotation());
        endingAnimators.Add(cookie->Get<Animator>());
        m_cookieSlots.Add(p);
        ++cookies;
    }
    // The total depends on how many cookies were laid out; with none it is 0, and the outro's loop
    // ends at once.
    maxEatCount *= cookies;
    co_await Seconds(1.5f);

    Interface()->Child(1)->SetActive(true);
    co_await Until([this] { return goEnding; });

    co_await Transition();
    Page(4)->SetActive(true);
    Page(3)->SetActive(false);
    for (const Ref<TouchReciever>& slot : endingCookies) {
        // The copied cookie is the slot's third child, after the two effects that a bite restarts.
        // A slot without a third child has nothing to eat and gets no touch handler.
        if (slot->Owner()->ChildCount() > 2)
            slot->SetOnTouchEnd([this, owner = slot->Owner()](Touch) { CookieEatButton(owner); });
    }
}

// The slot's position among its siblings is its index in `endingCookieCount`. The first bite plays
// "cookie_bite01" and restarts child 0; the bite that reaches `BITES` has the closing sound and
// restarts child 1, and after it the cookie takes no more touches.
void CookieCutterGame::CookieEatButton(Ref<SceneObject> obj) {
    const int i = obj->SiblingIndex();
    if (eatCount > MAX_BITES || endingCookieCount[i] >= BITES)
        return;
    ++eatCount;
    const int bite = ++endingCookieCount[i];
    obj->Child(2)->Get<Animator>()->Play(Format("cookie_bite0{}", bite));
    PlayEffect(bite == BITES ? "done eating" : "cookie");
    Restart(obj->Child(bite == BITES ? 1 : 0));
    if (eatCount == maxEatCount)
        obj->Parent()->Child(ALL_EATEN)->SetActive(true);
}

Routine CookieCutterGame::OnGameOutro() {
    const int cookies = endingAnimators.Count();
    const auto bitesOf = [this](int cookie) { return endingCookieCount[m_cookieSlots[cookie]]; };
    Ref<Animator> lastHinted;
    while (eatCount < maxEatCount) {
        const int bitten = endingCookieCount.CountIf([](int count) { return count > 0; });
        // With three cookies and two bitten, 2 + 1 equals 3: the one left is hinted again every 2
        // s. The draw below would refuse it, since it does not hint at the same cookie twice
        // running.
        if (bitten + 1 == cookies) {
            for (int k = 0; k < cookies; ++k) {
                if (bitesOf(k) == 0)
                    endingAnimators[k]->Play("CookieScale");
            }
            co_await Seconds(2);
            continue;
        }
        // A refused draw comes back through here, so each try costs a frame. Without this, the
        // loop would spin inside one frame once every cookie is bitten but not yet eaten up.
        co_await NextFrame();
        const int drawn = Random::Int(0, cookies);
        if (endingAnimators[drawn] == lastHinted || bitesOf(drawn) > 0)
            continue;
        lastHinted = endingAnimators[drawn];
        lastHinted->Play("CookieScale");
        co_await Seconds(2);
    }
    co_await Seconds(3);
}

Routine CookieCutterGame::OnGameEnding() {
    co_await NextFrame();
    ShowEnding(true);
}

// The rolling pin.

void CookieCutterDoughTouchSystem::OnCreate() {
    tutorial->Play("slice_finger");
    gameManager->PlayEffect("try to touch");
}

void CookieCutterDoughTouchSystem::TouchBeginCustom() {
    // One sound routine runs at a time. The handle is emptied when the stroke ends, by the routine
    // itself or by `TouchEndCustom`, so the next touch can start a new one.
    if (!soundCor)
        soundCor = StartRoutine(CorStrokeSound());
    doughAnim->SetBool("isDrag", true);
    tutorial->SetActive(false);
    Get<Animator>()->Play("stop");
}

Routine CookieCutterDoughTouchSystem::CorStrokeSound() {
    while (nowTouch) {
        gameManager->PlayEffect("spread");
        co_await Seconds(SOUND_TERM);
    }
    soundCor = nullptr;
}

void CookieCutterDoughTouchSystem::DragCustom(const Touch&) {
    const float y = MainCam->ScreenToWorld(Input::MousePosition()).y;
    // The pin follows the finger up and down only: x stays 0 and z stays -1.
    SetPosition({0, y, -1});
}

void CookieCutterDoughTouchSystem::TouchEndCustom() {
    std::exchange(soundCor, nullptr).Stop();
    doughAnim->SetBool("isDrag", false);
    TouchFramework::TouchEndCustom();
}

void CookieCutterDoughTouchSystem::OnOverlapBegin(Ref<Collider2D>) {
    // Each overlap counts as a stroke. At `dougMaxCount` the dough changes and the count starts
    // over, now up to `LATER_STROKES`; the second change ends the stage. `NextStep` is run by the
    // game, not by the pin, because it hides the rolling page.
    if (++doughCount < dougMaxCount)
        return;
    doughAnim->SetTrigger("DoneTrigger");
    doughCount = 0;
    dougMaxCount = LATER_STROKES;
    if (++doughStep == 2) {
        gameManager->PlayEffect("done spreading");
        gameManager->StartRoutine(gameManager->NextStep(true, 2));
    }
}

// The cutters.

void CookieCutterCutterTouchSystem::OnCreate() {
    ReturnBackPos = Position();
    thisAnimator = Child(0)->Get<Animator>();
    gameManager = Scenes::FindComponent<CookieCutterGame>(Hidden::Include);
    const Ref<SceneObject> row = Parent();
    // The bound leaves out the row's last child and the test leaves out this cutter, so `PassGlow`
    // hands on to another one.
    for (int i = 0; i + 1 < row->ChildCount(); ++i) {
        if (const auto cutter = row->Child(i)->Get<CookieCutterCutterTouchSystem>(); cutter && cutter != this)
            otherCutters.Add(cutter);
    }
}

void CookieCutterCutterTouchSystem::SetSprite(Ref<Sprite> basic, Ref<Sprite> moldGlow, Ref<Sprite> mold) {
    Child(0)->Child(0)->Get<SpriteRenderer>()->sprite = mold;
    Child(0)->Child(1)->Get<SpriteRenderer>()->sprite = moldGlow;
    receiveBasicSprite = basic;
    receiveMoldSprite = mold;
}

void CookieCutterCutterTouchSystem::StartGlowCor() {
    // An inactive cutter starts nothing, which ends the round of hints.
    if (IsActive())
        StartRoutine(CorGlow());
}

Routine CookieCutterCutterTouchSystem::CorGlow() {
    // A held cutter passes the hint on a frame later: three held cutters would pass it round for ever in one frame.
    if (nowTouch) {
        co_await NextFrame();
        PassGlow();
        co_return;
    }
    // The hint travels: this cutter waits, glows and then hands on to another drawn at random.
    co_await Seconds(GLOW_DELAY);
    thisAnimator->Play("ani_mold_glow");
    co_await Seconds(GLOW_SECONDS);
    PassGlow();
}

void CookieCutterCutterTouchSystem::PassGlow() {
    if (!otherCutters.Empty())
        otherCutters[Random::Int(0, otherCutters.Count())]->StartGlowCor();
}

void CookieCutterCutterTouchSystem::TouchBeginCustom() {
    // Replaces a glow that may be playing when the cutter is picked up.
    thisAnimator->Play("empty");
}

void CookieCutterCutterTouchSystem::CheckCorrect(Ref<SceneObject> obj) {
    // Something in the cutters' own row is not dough: nothing is stamped, and the cutter just goes
    // through `ResetPos`, as it also does after a cut.
    if (obj->Parent() != Parent()) {
        gameManager->PlayEffect("stamp");
        ShowSprite(obj->Child(1), receiveMoldSprite);
        ShowSprite(obj->Child(2), receiveBasicSprite);
        // The place is the position of the dough's parent among its siblings. The same number
        // finds the cookie on the tray, `CUT_COOKIES` further on, and is passed to
        // `MoldStepProcess` with the cutter's own position.
        const int p = obj->Parent()->SiblingIndex();
        const Ref<SceneObject> cut = gameManager->TrayHolder()->Child(p + CookieCutterGame::CUT_COOKIES);
        cut->Get<SpriteRenderer>()->sprite = receiveBasicSprite;
        cut->Child(0)->Get<SpriteRenderer>()->sprite = receiveBasicSprite;
        gameManager->TrayHolder()->Get<Animator>()->Play("ani_tray_press");
        obj->Get<Animator>()->Play("ani_dough_press");
        gameManager->MoldStepProcess(p, Owner()->SiblingIndex());
    }
    ResetPos();
}

}
