/*
 * Plays four rounds in which the number of active figures on the bus has to match quizNumber.
 * Dropping a waiting passenger on the bus hides it and shows the bus figure with the same index;
 * tapping a seated figure does the reverse. The bus compares the count late in the frame and calls
 * NextStep, which closes canTouch; the routines then move the scenery, pick a new number and open
 * it again. Seats and slots count as free when they have no child, so reparenting is what keeps
 * both lines right.
 */
#include "games/rescue/counting/game_counting.h"

namespace Quorbel::Counting {
namespace {

using Names = CountingSoundNames;

constexpr float BUS_MOVE_SECONDS = 1;
constexpr float BG_MOVE_SECONDS = 1;
constexpr float COME_SECONDS = 0.75f;
constexpr float JUMP_INTERVAL = 0.2f;
constexpr float INDUCE_SECONDS = 5;
constexpr float DRAG_DEPTH = 10;
constexpr float NO_SEAT_DISTANCE = 1000;

Vec3 Lerp(Vec3 from, Vec3 to, float t) {
    return from + (to - from) * t;
}

/// The object's name as its animation states begin, without the mark of a copy.
std::string StateStem(const SceneObject& object) {
    // A copy named "bus(Clone)" gives "bus", and PlayAnim appends a suffix such as "_idle" to
    // reach the state "bus_idle". Only the first mark is removed.
    std::string name = object.name;
    const std::string clone = "(Clone)";
    if (const auto at = name.find(clone); at != std::string::npos)
        name.erase(at, clone.size());
    return name;
}

bool HasNoChild(const Ref<SceneObject>& place) {
    return place->ChildCount() == 0;
}

}

// The game.

void GameCounting::OnCreate() {
    Instance = Ref<GameCounting>(this);
}

void GameCounting::OnStart() {
    Device::Display().targetFrameRate = 60;
    bgTrans = Scenes::Find("Backgrounds");
    if (const Ref<SceneObject> sign = Scenes::Find("img_sign_number")) {
        signNumber = sign->Get<Animator>();
        signNumberText = sign->Child(0)->GetInChildren<Text>();
    }
}

Task<> GameCounting::SetAddressableBundle() {
    m_numberData = co_await LoadGameData<CountingData>(DataKey::ByResKey());
    m_soundData = m_numberData->GetSoundData();
    m_locSoundData = m_numberData->GetLocSoundData();
}

void GameCounting::InitGame() {
    if (const Ref<SceneObject> made = m_numberData->GetBus() ? m_numberData->GetBus()->Copy(Owner()) : nullptr)
        bus = made->Get<Counting_BusController>();
    if (const Ref<SceneObject> made =
            m_numberData->GetOutsideGroup() ? m_numberData->GetOutsideGroup()->Copy(Owner()) : nullptr)
        outsideGroup = made->Get<Counting_OutsideGroupController>();
}

void GameCounting::PlaySfx(const std::string& name) const {
    SoundPlayer::Instance()->PlaySFX(m_soundData, name);
}

void GameCounting::PlayVoice(const std::string& name) const {
    SoundPlayer::Instance()->PlayVoice(m_locSoundData, name);
}

Routine GameCounting::OnGameIntro() {
    co_await NextFrame();
    SoundPlayer::Instance()->PlayBGM(m_soundData, Names::BGM);
    if (!bus)
        co_return;
    PlaySfx(Names::TRANS);
    co_await Seconds(1);
    bus->PlayAnim(Counting_BusController::ANIM_NAME_RUN);
    // The callback runs once the bus has stopped, so the jump and the tip wait for its arrival.
    // Touch stays closed until CorShowTip has finished, 2.5 seconds later.
    bus->MoveBus([this] {
        PlaySfx(Names::TUTORIAL);
        if (outsideGroup)
            outsideGroup->StartRoutine(outsideGroup->CorPassengerJump());
        StartRoutine(CorShowTip());
    });
}

Routine GameCounting::CorShowTip() {
    bus->PlayAnim(Counting_BusController::ANIM_NAME_IDLE);
    if (signNumber)
        signNumber->Play(SIGN_NUMBER_DOWN);
    co_await Seconds(2);
    if (outsideGroup)
        outsideGroup->ShowTutorial(true);
    co_await Seconds(0.5f);
    canTouch = true;
}

Routine GameCounting::OnGameLoop() {
    while (!isGameEnd)
        co_await NextFrame();
}

Routine GameCounting::OnGameOutro() {
    co_await Seconds(0.5f);
    SoundPlayer::Instance()->PlayWithMixer(m_soundData ? m_soundData->GetSFXClip(Names::ARRIVE) : nullptr, -10, 1);
    if (outsideGroup)
        outsideGroup->PassengerEnding();
}

Routine GameCounting::OnGameEnding() {
    co_await Seconds(3);
    ShowEnding(true);
}

// CorNextStep calls this after raising `step`, so the opening round keeps the default of 10. The
// second target is drawn from 2 upwards, the third starts one above it, so that 5 leads to at
// least 6, and the last is 0, an empty bus.
void GameCounting::SetQuiz() {
    if (step == 1)
        quizNumber = Random::Int(2, 10);
    else if (step == 2)
        quizNumber = Random::Int(quizNumber + 1, 11);
    else if (step == 3)
        quizNumber = 0;
    if (signNumberText)
        signNumberText->text = std::to_string(quizNumber);
}

void GameCounting::ColorCounts(Color color) const {
    if (bus && bus->countText)
        bus->countText->color = color;
    if (signNumberText)
        signNumberText->color = color;
}

void GameCounting::NextStep() {
    // Closing touch also stops the bus from reporting the same match again on the next frame, when
    // the count still equals the target.
    canTouch = false;
    // A tip still waiting from the last touch would otherwise appear during the move to the next
    // round.
    StopTipForInduce();
    ColorCounts(REACHED);
    PlaySfx(Names::CORRECT);
    if (signNumber)
        signNumber->Play(SIGN_NUMBER_BLINK);
    bus->PlayAnim(Counting_BusController::ANIM_NAME_LIGHT_ON);
    if (step < LAST_STEP)
        StartRoutine(CorNextStep());
    else
        isGameEnd = true;
}

Routine GameCounting::CorNextStep() {
    co_await Seconds(2);
    if (signNumber)
        signNumber->Play(SIGN_NUMBER_UP);
    PlaySfx(Names::TRANS);
    co_await Seconds(1);
    // SetQuiz reads `step`, so it must be raised first. The sign has had a second for its up
    // animation before its text changes.
    ++step;
    SetQuiz();
    bus->PlayAnim(Counting_BusController::ANIM_NAME_RUN_LIGHT_ON);
    co_await Seconds(0.5f);
    StartRoutine(CorMoveBg());
}

Routine GameCounting::CorMoveBg() {
    const Ref<SceneObject> group = outsideGroup ? outsideGroup->Owner() : nullptr;
    const Vec3 bgFrom = bgTrans ? bgTrans->Position() : Vec3{};
    const Vec3 groupFrom = group ? group->Position() : Vec3{};
    // The scene travels left by the same distance the bus came in, while y eases to 0. With the
    // default distance, a group at x = 0 ends at -29.62. Both ends are fixed before the loop, so
    // the frame rate does not change where the move ends.
    const Vec3 bgTo{bgFrom.x - moveDistance, 0, 0};
    const Vec3 groupTo{groupFrom.x - moveDistance, 0, 0};
    for (float elapsed = 0; elapsed < BG_MOVE_SECONDS; elapsed += Time::Delta()) {
        const float t = elapsed / BG_MOVE_SECONDS;
        if (bgTrans)
            bgTrans->SetPosition(Lerp({bgFrom.x, bgFrom.y, 0}, bgTo, t));
        if (group)
            group->SetPosition(Lerp({groupFrom.x, groupFrom.y, 0}, groupTo, t));
        co_await NextFrame();
    }
    // The loop stops with t still below 1, so the exact end is set here.
    if (bgTrans)
        bgTrans->SetPosition(bgTo);
    if (group)
        group->SetPosition(groupTo);

    bus->PlayAnim(Counting_BusController::ANIM_NAME_IDLE);
    if (signNumber)
        signNumber->Play(SIGN_NUMBER_DOWN);
    ColorCounts(Color::WHITE);
    // The last target is 0, so those still waiting are cleared and the line is left to the
    // passengers who get off.
    if (step == LAST_STEP && outsideGroup)
        outsideGroup->HidePassenger();
    co_await Seconds(1);

    if (step < LAST_STEP) {
        StartRoutine(CorComePaseenger());
        // The group needs 0.75 seconds to come back, so this second outlasts it and the tip
        // appears with the group at rest.
        co_await Seconds(1);
        ShowTip();
        co_await Seconds(1);
    } else {
        if (group)
            group->SetPosition({0, 0, 0});
        ShowTip();
        co_await Seconds(1);
    }
    canTouch = true;
}

Routine GameCounting::CorComePaseenger() {
    if (!outsideGroup)
        co_return;
    const Ref<SceneObject> group = outsideGroup->Owner();
    const Vec3 from = group->Position();
    for (float elapsed = 0; elapsed < COME_SECONDS; elapsed += Time::Delta()) {
        group->SetPosition(Lerp({from.x, from.y, 0}, {0, 0, 0}, elapsed / COME_SECONDS));
        co_await NextFrame();
    }
    group->SetPosition({0, 0, 0});
}

void GameCounting::ShowTip() {
    // Even rounds, 0 and 2, need more passengers and show the drag; odd ones, 1 and 3, need fewer
    // and point at a seated figure.
    if (step % 2 == 0) {
        if (outsideGroup)
            outsideGroup->ShowTutorial(true);
        return;
    }
    // The pointer is found by its place among the children, so child 1 of the bus has to stay the
    // pointer. TouchBegin hides it the same way.
    const Ref<SceneObject> pointer = bus->Child(1);
    pointer->SetActive(true);
    const Ref<SceneObject> first =
        bus->insidePassengers.Find([](const Ref<SceneObject>& figure) { return figure->IsActiveSelf(); });
    if (!first)
        return;
    const Vec3 at = first->Position();
    const bool tall = first->name.find("nuvadel") != std::string::npos;
    // A figure at y = 2 gets the pointer at 3.5 when its name holds that text, and at 2 otherwise.
    pointer->SetPosition({at.x, at.y + (tall ? 1.5f : 0), 0});
}

void GameCounting::ShowTipForInduce() {
    // Cancelling the earlier wait restarts the 5 seconds, so at most one tip is pending.
    StopTipForInduce();
    induceCoroutine = StartRoutine(CorShowTipForInduce());
}

void GameCounting::StopTipForInduce() {
    if (induceCoroutine)
        StopRoutine(induceCoroutine);
    induceCoroutine = nullptr;
}

Routine GameCounting::CorShowTipForInduce() {
    co_await Seconds(INDUCE_SECONDS);
    ShowTip();
}

// The bus.

int Counting_BusController::GetCount() const {
    return insidePassengers.CountIf([](const Ref<SceneObject>& figure) { return figure->IsActiveSelf(); });
}

void Counting_BusController::OnLateFrame() {
    passengerCount = GetCount();
    if (countText)
        countText->text = std::to_string(passengerCount);
    const Ref<GameCounting> game = *GameCounting::Instance;
    // The count is polled, so boarding and leaving need no check of their own. Passing through 6
    // on the way to 7 does nothing while the target is 7.
    if (game && !game->isGameEnd && game->canTouch && passengerCount == game->quizNumber)
        game->NextStep();
}

void Counting_BusController::AssignSit(const Ref<SceneObject>& dropped, int chIndex) {
    const Vec3 at = dropped->Position();
    const int seat = GetClosePositionIndex(at.x, at.y);
    const Ref<SceneObject>& figure = insidePassengers[chIndex];
    // Keeping the local pose makes the figure take its place from the seat, not from where the
    // passenger was dropped.
    figure->SetParent(passengerPos[seat], Keep::LocalPose);
    figure->SetActive(true);
    // Counted after the figure is shown, so the voice includes it: with two seated already, the
    // next to board is called as 3.
    const int count = GetCount();
    if (count > 0)
        if (const Ref<GameCounting> game = *GameCounting::Instance)
            game->PlayVoice(Names::GetNumberVoice(count));
}

int Counting_BusController::GetClosePositionIndex(float x, float y) const {
    int closest = -1;
    float best = NO_SEAT_DISTANCE;
    for (int i = 0; i < passengerPos.Count(); ++i) {
        if (!HasNoChild(passengerPos[i]))
            continue;
        const Vec3 seat = passengerPos[i]->Position();
        const float distance = std::hypot(seat.x - x, seat.y - y);
        if (distance < best) {
            best = distance;
            closest = i;
        }
    }
    return closest;
}

void Counting_BusController::PlayAnim(const std::string& suffix) const {
    if (anim)
        anim->Play(StateStem(OwnerObject()) + suffix);
}

void Counting_BusController::MoveBus(std::function<void()> action) {
    StartRoutine(CorMoveBus(std::move(action)));
}

// `action` is taken by value because the routine outlives the call that started it; a reference
// could dangle after the first wait.
Routine Counting_BusController::CorMoveBus(std::function<void()> action) {
    const Vec3 from = Position();
    const Vec3 to{from.x + (*GameCounting::Instance)->moveDistance, 0, 0};
    for (float elapsed = 0; elapsed < BUS_MOVE_SECONDS; elapsed += Time::Delta()) {
        SetPosition(Lerp({from.x, from.y, 0}, to, elapsed / BUS_MOVE_SECONDS));
        co_await NextFrame();
    }
    // The loop ends just short of the target, so the bus is set on it before `action` runs. From x
    // = -29.62 with the default distance it stops at 0.
    SetPosition(to);
    if (action)
        action();
}

// The waiting group.

int Counting_OutsideGroupController::GetEmptyPositionIndex() const {
    for (int i = 0; i < passengerPos.Count(); ++i)
        if (HasNoChild(passengerPos[i]))
            return i;
    return -1;
}

void Counting_OutsideGroupController::Seat(const Ref<Counting_PassengerController>& passenger,
                                           const Ref<SceneObject>& slot) {
    const Ref<SceneObject> figure = passenger->Owner();
    figure->SetParent(slot, Keep::LocalPose);
    figure->SetLocalPosition({0, figure->LocalPosition().y, 0});
    figure->SetActive(true);
}

void Counting_OutsideGroupController::AssignPosition(int chIndex, PassengerType type) {
    const Ref<Counting_PassengerController>& passenger = outsidePassengers[chIndex];
    if (type == PassengerType::outside) {
        const int slot = GetEmptyPositionIndex();
        if (slot < 0)
            return;
        Seat(passenger, passengerPos[slot]);
        return;
    }
    UpdatePosition(false);
    Seat(passenger, passengerPos[0]);
    const Ref<GameCounting> game = *GameCounting::Instance;
    if (game && game->bus) {
        // TouchBegin has hidden the bus figure by now, so this is the number left; an empty bus
        // gets no voice.
        const int count = game->bus->GetCount();
        if (count > 0)
            game->PlayVoice(Names::GetNumberVoice(count));
    }
}

void Counting_OutsideGroupController::UpdatePosition(bool isOutside) {
    const auto moveInto = [](const Ref<SceneObject>& from, const Ref<SceneObject>& to) {
        // Child(0) must exist, so both places that call this test the slot first. The height is
        // kept, while x and z are centred on the new slot.
        const Ref<SceneObject> figure = from->Child(0);
        figure->SetParent(to, Keep::LocalPose);
        figure->SetLocalPosition({0, figure->LocalPosition().y, 0});
    };
    if (isOutside) {
        const int empty = GetEmptyPositionIndex();
        if (empty < 0)
            return;
        // Works front to back so that each target has just been vacated: A, gap, C, D becomes A,
        // C, D, gap. One call closes one gap.
        for (int i = empty + 1; i < passengerPos.Count(); ++i)
            if (!HasNoChild(passengerPos[i]))
                moveInto(passengerPos[i], passengerPos[i - 1]);
        return;
    }
    // Works back to front for the same reason: A, B, gap becomes gap, A, B, which leaves slot 0
    // for the passenger getting off. A closed-up line needs its last slot free beforehand, as an
    // occupant there cannot move further.
    for (int i = passengerPos.Count() - 1; i >= 0; --i)
        if (!HasNoChild(passengerPos[i]) && i + 1 < passengerPos.Count())
            moveInto(passengerPos[i], passengerPos[i + 1]);
}

void Counting_OutsideGroupController::PassengerJump() {
    StartRoutine(CorPassengerJump());
}

Routine Counting_OutsideGroupController::CorPassengerJump() {
    for (const auto& passenger : outsidePassengers) {
        passenger->PlayAnim(Counting_PassengerController::ANIM_NAME_JUMP);
        co_await Seconds(JUMP_INTERVAL);
    }
}

void Counting_OutsideGroupController::PassengerEnding() {
    for (const auto& passenger : outsidePassengers)
        passenger->PlayAnim(Counting_PassengerController::ANIM_NAME_ENDING);
}

void Counting_OutsideGroupController::ShowTutorial(bool show) {
    if (tutorial)
        tutorial->SetActive(show);
}

void Counting_OutsideGroupController::HidePassenger() {
    const Ref<SceneObject> parking = Child(0);
    for (const auto& passenger : outsidePassengers) {
        if (!passenger->IsActiveSelf())
            continue;
        passenger->SetActive(false);
        // Hiding alone would leave the slot taken, because free slots are found by child count;
        // moving the figure out clears it.
        passenger->Owner()->SetParent(parking, Keep::LocalPose);
    }
}

// A passenger.

void Counting_PassengerController::OnCreate() {
    mainCam = Camera::Main();
    if (OwnerObject().ChildCount() > 0)
        anim = Child(0)->Get<Animator>();
    // Kept relative to the parent, so BackToStart can restore it in whichever slot or seat the
    // figure hangs.
    const Vec3 start = LocalPosition();
    chStartLocalPos = {start.x, start.y};
    SetTouchReciever();
}

void Counting_PassengerController::OnEnable() {
    if (passengerType == PassengerType::outside) {
        BackToStart();
        PlayAnim(ANIM_NAME_IDLE);
    }
}

void Counting_PassengerController::BackToStart() {
    SetLocalPosition({chStartLocalPos.x, chStartLocalPos.y, 0});
}

void Counting_PassengerController::PlayAnim(const std::string& suffix) const {
    if (anim && IsActive())
        anim->Play(StateStem(OwnerObject()) + suffix);
}

void Counting_PassengerController::SetTouchReciever() {
    touchReciever = Get<TouchReciever>();
    if (!touchReciever)
        return;
    touchReciever->SetOnTouchBegin([this](Touch touch) { TouchBegin(touch); });
    touchReciever->SetOnTouchDrag([this](Touch touch) { TouchDrag(touch); });
    touchReciever->SetOnTouchEnd([this](Touch touch) { TouchEnd(touch); });
}

void Counting_PassengerController::FollowPointer(const Touch& touch) {
    const Ref<Camera> camera = mainCam ? mainCam : Camera::Main();
    SetPosition(camera->ScreenToWorld({touch.position.x, touch.position.y, DRAG_DEPTH}));
}

void Counting_PassengerController::TouchBegin(const Touch& touch) {
    const Ref<GameCounting> game = *GameCounting::Instance;
    if (!game || !game->canTouch)
        return;
    if (passengerType == PassengerType::outside) {
        game->outsideGroup->ShowTutorial(false);
        game->StopTipForInduce();
        FollowPointer(touch);
        const Ref<SceneObject> slot = Parent();
        // Moving up one level empties the slot, which lets AssignPosition and UpdatePosition see
        // the gap.
        OwnerObject().SetParent(slot ? slot->Parent() : nullptr);
        PlayAnim(ANIM_NAME_DRAG);
        return;
    }
    game->bus->Child(1)->SetActive(false);
    game->ShowTipForInduce();
    SetActive(false);
    const Ref<SceneObject> seat = Parent();
    OwnerObject().SetParent(seat ? seat->Parent() : nullptr);
    // AssignSit keeps the local pose, so it is restored now for the figure's next ride.
    BackToStart();
    game->outsideGroup->AssignPosition(chIndex, PassengerType::inside);
}

void Counting_PassengerController::TouchDrag(const Touch& touch) {
    const Ref<GameCounting> game = *GameCounting::Instance;
    if (!game || !game->canTouch || passengerType != PassengerType::outside)
        return;
    game->outsideGroup->ShowTutorial(false);
    FollowPointer(touch);
}

void Counting_PassengerController::TouchEnd(const Touch& touch) {
    const Ref<GameCounting> game = *GameCounting::Instance;
    if (!game || !game->canTouch || passengerType != PassengerType::outside || !game->bus)
        return;
    game->ShowTipForInduce();
    if (isOnBus) {
        // AssignSit reads the drop position, so it has to run before BackToStart. The gap the
        // passenger leaves in the line is closed last.
        game->bus->AssignSit(Owner(), chIndex);
        SetActive(false);
        BackToStart();
        game->outsideGroup->UpdatePosition(true);
        return;
    }
    // Seat keeps the current height, so the height left by the drag has to be undone before it
    // runs.
    BackToStart();
    game->outsideGroup->AssignPosition(chIndex, PassengerType::outside);
    PlayAnim(ANIM_NAME_IDLE);
}

void Counting_PassengerController::OnOverlapBegin(Ref<Collider2D> other) {
    // Only remembers the contact; TouchEnd decides, so dragging a passenger across the bus and off
    // again does not board it.
    if (other->Tag() == "Target")
        isOnBus = true;
}

void Counting_PassengerController::OnOverlapEnd(Ref<Collider2D> other) {
    if (other->Tag() == "Target")
        isOnBus = false;
}

void Counting_ObjSound::SoundIn() {
    if (const Ref<GameCounting> game = *GameCounting::Instance)
        game->PlaySfx(CountingSoundNames::IN);
}

}
