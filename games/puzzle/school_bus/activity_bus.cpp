/*
 * Runs a counting game in which animals of one kind are tapped and walk to the seats of a bus.
 * MainProcess drives it all: once the bus has arrived, it deals a wave of animals, then alternates
 * between waiting for a tap and judging it until the wave's count is met. SelectProcess passes its
 * result on in _selectedAnimal, and PairProcess reports back through isCorrect. Seated animals
 * collect in _correctAnimalList, whose length is the progress, the next seat's index and the test
 * for the end.
 */
#include "games/puzzle/school_bus/activity_bus.h"

namespace Quorbel::Com::Grimbly::UI {

void UINumber::OnCreate() {
    _image = Get<Image>();
    _image->raycastTarget = false;
    _image->SetAlpha(0);
}

// One label is reused for every number, so tweens still running from the last one are cancelled
// first. With a duration of 1 it moves for the whole second, stays opaque for half of it and fades
// over the rest.
void UINumber::SetNumber(int number, Vec2 position, Vec2 transition, float duration) {
    _image->sprite = _numberSprites[number];
    _image->SetNativeSize();

    _moveTweener.Cancel();
    SetPosition(position);
    _moveTweener = Tween::Move(this, position + transition, duration);

    _alphaTweener.Cancel();
    _image->SetAlpha(1);
    _alphaTweener = Tween::Alpha(this, 0, duration * 0.5f).Delay(duration * 0.5f);
}

}

namespace Quorbel::Com::Grimbly::Activities::Bus {
namespace {

using Names = Sound::CountingZooSoundNames;

constexpr int MOST_IN_A_WAVE = 3;
constexpr float ENTRANCE_SECONDS = 2;
constexpr float WALK_SECONDS_PER_UNIT = 0.1f;

}

void Animal::OnCreate() {
    _animator = GetInChildren<Skeleton>();
    _uiPointer = Get<UIPointer>();
    _uiPointer->onPointerDown = [this] {
        if (onDown)
            onDown();
    };
}

void Animal::SetID(const std::string& ID) {
    _ID = ID;
    _animator->SetSkin(ID);
    Show();
}

// Only true changes the animation; PrepareProcess passes false and then sets the pose itself.
void Animal::SetCorrected(bool value) {
    _isCorrected = value;
    if (value)
        Animate("none", true);
}

Routine ActivityBus::MainProcess() {
    co_await DefaultProcess();
    sceneBase = Parent()->Get<Core::SceneBase>();
    const std::string kind = Random::Pick(_animalIDList);

    while (SeatedCount() < SEAT_COUNT) {
        // Capped by the free seats: with 8 of 9 taken, a draw of 3 becomes 1.
        const int count = Math::Min(Random::Int(1, MOST_IN_A_WAVE + 1), SEAT_COUNT - SeatedCount());
        co_await PrepareProcess(kind, count);
        // A wrong tap adds 0 to the tally, so the child gets another turn in the same wave.
        for (int tally = 0; tally < count; tally += isCorrect) {
            isCorrect = false;
            co_await SelectProcess();
            co_await PairProcess(kind);
        }
        // After the last wave the remaining animals stay in view, and FinishProcess freezes them.
        if (SeatedCount() < SEAT_COUNT) {
            for (const Ref<Animal>& animal : AnimalsOnField())
                animal->Hide();
        }
        co_await Seconds(1);
    }
    co_await FinishProcess();
}

Routine ActivityBus::DefaultProcess() {
    _animalStartPositions.Clear();
    for (const Ref<Animal>& animal : _animals)
        _animalStartPositions.Add(animal->LocalPosition());
    co_await NextFrame();

    const Ref<Skeleton> bus = _bus->GetInChildren<Skeleton>();
    bus->SetAnimation(0, "move", true);
    Tween::MoveLocal(bus, Vec3::ZERO, ENTRANCE_SECONDS);
    co_await Seconds(ENTRANCE_SECONDS);
    bus->SetAnimation(0, "idle", true);
}

Routine ActivityBus::PrepareProcess(std::string kind, int count) {
    PutAnimalsBack();
    const List<std::string> others = _animalIDList.Where([&](const std::string& id) { return id != kind; });
    List<std::string> kinds;
    for (const Ref<Animal>& animal : _animals) {
        animal->SetCorrected(false);
        animal->Hidden();
        kinds.Add(kinds.Count() < count ? kind : Random::Pick(others));
    }

    // The wanted kind was added first, so it must be read before the loop below draws from the
    // list in random order.
    _tollivex->SetSkin(kinds.First());
    _tollivex->SetAnimation(0, "idle_find", true);
    for (const Ref<Animal>& animal : _animals)
        animal->SetID(kinds.TakeAt(Random::Int(0, kinds.Count())));
    PlayEffect(Names::SFX_APPEAR);
    co_await Seconds(1);
}

Routine ActivityBus::SelectProcess() {
    _selectedAnimal = {};
    m_tappedIndex = -1;
    PutAnimalsBack();
    for (const Ref<Animal>& animal : AnimalsOnField()) {
        animal->SetRaycastTarget(true);
        animal->SetButtonState(true);
        animal->onDown = [this, index = _animals.IndexOf(animal)] { m_tappedIndex = index; };
    }
    co_await Until([this] { return m_tappedIndex >= 0; });

    PlayEffect(Names::SFX_BUTTON);
    // Taps are shut off until the next turn, so none are taken while the answer is played out.
    for (const Ref<Animal>& animal : AnimalsOnField()) {
        animal->onDown = {};
        animal->SetButtonState(false);
        animal->SetRaycastTarget(false);
    }
    _selectedAnimal = _animals[m_tappedIndex];
}

Routine ActivityBus::PairProcess(std::string kind) {
    if (_selectedAnimal->ID() != kind) {
        PlayEffect(Names::SFX_WRONG);
        _tollivex->SetAnimation(0, "wrong_idle", false);
        co_await Seconds(1.2f);
        _tollivex->SetAnimation(0, "idle_find", false);
        co_return;
    }

    PlayEffect(Names::SFX_CORRECT);
    // The number seated is also the index of the next free seat: with 4 seated it is
    // _correctAnimals[4], and the count spoken below is 5.
    const Ref<Skeleton> seat = _correctAnimals[SeatedCount()];
    const float seconds = Vec2::Distance(_selectedAnimal->Position(), seat->Position()) * WALK_SECONDS_PER_UNIT;
    // Being the last sibling draws it over the others on its way; PutAnimalsBack restores the
    // order.
    _selectedAnimal->Owner()->SetAsLastSibling();
    _selectedAnimal->Select();
    Tween::Move(_selectedAnimal, seat->Position(), seconds);
    co_await Seconds(seconds);
    _selectedAnimal->SetCorrected(true);

    CountAloud(SeatedCount() + 1, seat->Position());
    seat->SetSkin(kind);
    seat->SetAnimation(0, "idle", false);
    _correctAnimalList.Add(seat);
    _tollivex->SetAnimation(0, "correct_idle", false);
    co_await Seconds(1);
    _tollivex->SetAnimation(0, "idle_find", false);
    isCorrect = true;
}

Routine ActivityBus::FinishProcess() {
    DoEnd();
    _tollivex->SetAnimation(0, "correct_finish", false);
    for (const Ref<Animal>& animal : _animals)
        animal->Stop();
    for (const Ref<Skeleton>& seat : _correctAnimals)
        seat->SetAnimation(0, "idle", true);
    co_await Seconds(2);
    for (const Ref<Skeleton>& seat : _correctAnimals)
        seat->timeScale = 0;
    DoComplete();
}

// Start positions are matched by index, so DefaultProcess must have recorded them and _animals
// must keep its order.
void ActivityBus::PutAnimalsBack() {
    for (int i = 0; i < _animals.Count(); ++i) {
        _animals[i]->SetLocalPosition(_animalStartPositions[i]);
        _animals[i]->Owner()->SetSiblingIndex(i);
    }
}

List<Ref<Animal>> ActivityBus::AnimalsOnField() const {
    return _animals.Where([](const Ref<Animal>& animal) { return !animal->isCorrected(); });
}

void ActivityBus::CountAloud(int number, Vec2 seatPosition) {
    if (!_uiNumber)
        _uiNumber = CopyOf(_uiNumberOrigin, _uiParent);
    _uiNumber->SetNumber(number, seatPosition + Vec2{0, 1}, {0, 1}, 1);

    // Numbers 1 to 8 use the low voice and 9 the high one, as in low_03 and high_09.
    const char* pitch = number < SEAT_COUNT ? Names::SFX_NUMBER_LOW : Names::SFX_NUMBER_HIGH;
    QBSoundManager::Instance()->PlaySound(sceneBase->LocSoundData()->GetLocAudioClip(Format("{}{:02}", pitch, number)),
                                          1);
}

void ActivityBus::PlayEffect(const std::string& name) const {
    SoundPlayer::Instance()->Play(sceneBase->SoundData()->GetSFXClip(name), 1);
}

}
