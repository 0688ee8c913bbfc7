/*
 * Leads the child from picking a toy car through four wash stations to the ending, with `gameStep`
 * as the thread. It is 0 during the choice, `PlaceTransitionCor` raises it to 1, and
 * `NextStepMove` raises it once for each finished station until 5 ends the last. The routines wait
 * by polling it, so whoever changes it decides when they go on. `_selectedIndex`, set by the
 * touch, later picks the clean materials and the ending voice.
 */
#include "games/rescue/toycar_wash/toycar_wash_game_manager.h"

#include "engine/core/rest.h"
#include "engine/core/settings.h"
#include "engine/physics/collider_3d.h"
#include "engine/physics/physics.h"
#include "engine/render/light.h"
#include "engine/ui/canvas.h"
#include "framework/touch/touch_reciever.h"
#include "games/rescue/toycar_wash/toycar_wash_stations.h"

namespace Quorbel::ToycarWash {
namespace {

using Names = ToycarWashGameNames;

void Show(const AnyObject& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

/// The child of `object` down that path of child indices; absent where one is missing.
Ref<SceneObject> Down(Ref<SceneObject> object, std::initializer_list<int> path) {
    for (const int index : path) {
        if (!object || index >= object->ChildCount())
            return nullptr;
        object = object->Child(index);
    }
    return object;
}

Ref<MeshRenderer> RendererAt(const Ref<SceneObject>& car, std::initializer_list<int> path) {
    const Ref<SceneObject> part = Down(car, path);
    return part ? part->Get<MeshRenderer>() : nullptr;
}

// Only the first material slot changes; further slots keep theirs. A missing renderer or material
// leaves things as they are.
void SetFirstMaterial(const Ref<MeshRenderer>& renderer, const Ref<Material>& material) {
    if (!renderer || !material)
        return;
    if (renderer->materials.Empty())
        renderer->materials.Add(material);
    else
        renderer->materials[0] = material;
}

/// The pointer as a touch would give it.
Vec2 PointerPosition() {
    return Input::TouchCount() > 0 ? Input::GetTouch(0).position : Input::MousePosition();
}

}

// Replaces the first "{0}" alone: "voice{0}" with 2 gives "voice2". Text without the mark comes
// back unchanged.
std::string ToycarWashGameNames::Numbered(const char* format, int number) {
    std::string text = format;
    if (const std::size_t at = text.find("{0}"); at != std::string::npos)
        text.replace(at, 3, std::to_string(number));
    return text;
}

// The limit itself counts: 1920 by 1080 is a tablet here, as is 1024 by 768, but 2340 by 1080 is
// not. A height of 0 gives false before the division.
bool ToycarWashGameManager::IsTabletLike(int width, int height) {
    return height > 0 && double(width) / double(height) <= 16.0 / 9.0;
}

void ToycarWashGameManager::OnCreate() {
    if (endCam && IsTabletLike(Screen::Width(), Screen::Height()))
        endCam->Owner()->SetPosition(TABLET_ENDING_CAMERA);
}

void ToycarWashGameManager::OnDestroy() {
    // A manager that is no longer the current one must not clear its successor's entry.
    if (*Instance == this)
        Instance = nullptr;
    BaseGameFramework::OnDestroy();
}

Task<> ToycarWashGameManager::SetAddressableBundle() {
    gameData = co_await LoadGameData<ToycarWashGameData>(DataKey::ByIndex());
    soundData = gameData->GetSoundData();
    locSoundData = gameData->GetLocSoundData();
}

void ToycarWashGameManager::InitGame() {
    Instance = Ref(this);
    gameStep = 0;
    playalbeAnim = playableCar->Get<Animator>();
    RenderSettings::skybox = _skyboxMaterial;
    if (const Ref<SoundClip> music = soundData ? soundData->GetBGMClip(Names::BGM) : nullptr)
        QBSoundManager::Instance()->PlayBGM(music);
    // Hidden children are searched too, so a car that is inactive at this moment still gets its
    // touch handler.
    for (const Ref<TouchReciever3D>& reciever : _home->Child(0)->GetAllInChildren<TouchReciever3D>(Hidden::Include))
        reciever->SetOnTouchBegin([this](Touch) { OnCarTouched(); });
}

void ToycarWashGameManager::OnCarTouched() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return;
    // The handler isn't told which car was touched, so a ray through the pointer finds it. Once a
    // car is chosen, further touches are ignored.
    const Hit3D hit = Physics3D::Raycast(camera->ScreenRay(PointerPosition()));
    if (!hit || _hasSelectedObject)
        return;
    const Ref<SceneObject> car = hit.collider->Owner();
    _hasSelectedObject = true;
    if (const Ref<Animator> animator = car->Get<Animator>())
        animator->Play(Names::JUMP0);
    PlaySound(Names::BOING1);
    // The place among its siblings becomes the car's number, so the order of the cars in the scene
    // must match the material lists and the numbered voices.
    _selectedIndex = car->SiblingIndex();
    // A car on offer has its model one level down, in child 0, while `playableCar` holds the parts
    // directly.
    ReplaceMaterial(playableCar, car->Child(0));
    StartRoutine(PlaceTransitionCor());
    PlaySound(Names::SELECT);
}

Routine ToycarWashGameManager::PlaceTransitionCor() {
    if (_isTransitioning)
        co_return;
    // Set before the first wait, so a second call in the meantime leaves at once and can't flip
    // the places back or raise the step twice.
    _isTransitioning = true;
    Show(_transitionObject, true);
    ++gameStep;
    PlaySound(Names::BUBBLE_TRANSITION);
    co_await Seconds(1.5f);
    // Both places are toggled, not set, so the same routine leads to the car wash and, from the
    // outro, back again. This needs exactly one of them to be active at the start.
    _home->SetActive(!_home->IsActiveSelf());
    _carWashStation->SetActive(!_carWashStation->IsActiveSelf());
    co_await Seconds(3);
    Show(_transitionObject, false);
    _isTransitioning = false;
}

Routine ToycarWashGameManager::OnGameIntro() {
    List<Ref<Animator>> cars = _home->Child(0)->GetAllInChildren<Animator>(Hidden::Include);
    Shuffle(cars);
    float hopped = Time::Now();
    int next = 0;
    while (gameStep != 1) {
        // One car hops about every two seconds, and each has its turn before the list is shuffled
        // again: five cars take about ten seconds a round.
        if (Rest::Since(hopped, HOP_EVERY) >= HOP_EVERY && !cars.Empty()) {
            const Ref<Animator>& car = cars[next];
            // Cars without a clip named `JUMP1` fall back to `JUMP0`.
            car->Play(HasAnimation(car, Names::JUMP1) ? Names::JUMP1 : Names::JUMP0, 0);
            PlaySound(Names::BOING1);
            if (++next >= cars.Count()) {
                Shuffle(cars);
                next = 0;
            }
            hopped = Time::Now();
        }
        co_await NextFrame();
    }
}

Routine ToycarWashGameManager::OnGameLoop() {
    // The stations are taken once, by their places: a finished one goes five seconds after the next step began, and
    // the places of those after it would move up.
    m_stations.Clear();
    // Child 0 is not a station, so the list starts with child 1 and step n finds its station at n
    // - 1.
    for (int index = 1; index < washStationParent->ChildCount(); ++index)
        m_stations.Add(washStationParent->Child(index)->Get<ToycarWashStation>());
    // The places swap 1.5 seconds into the transition, so the car wash is already active when the
    // first station starts.
    co_await Seconds(3);
    for (int step = 1; step <= 4; ++step) {
        co_await WashStep(step);
        // `WashStep` returns as soon as the game has moved on, so the new looks are in place
        // before the second station brings the car in.
        if (step == 1)
            MakeCarClean();
    }
}

// Needs a chosen car, as `_selectedIndex` starts at -1. The playable car comes first, because the
// ending car copies from it.
void ToycarWashGameManager::MakeCarClean() {
    SetFirstMaterial(BodyRenderer(playableCar), gameData->GetCleanMaterial(_selectedIndex));
    SetFirstMaterial(PinRenderer(playableCar), gameData->GetCleanPinMaterial(_selectedIndex));
    SetFirstMaterial(SharedRenderer(playableCar), gameData->GetCleanMaterial(ToycarWashGameData::SHARED_PART));
    ReplaceMaterial(endingCar, playableCar);
}

Routine ToycarWashGameManager::WashStep(int stepIndex) {
    // Step 3, for example, clears away the station at index 1 and runs the one at index 2.
    if (stepIndex > 1 && m_stations[stepIndex - 2])
        m_stations[stepIndex - 2]->DestroyStation();
    const Ref<ToycarWashStation> station = m_stations[stepIndex - 1];
    station->Owner()->SetActive(true);
    station->EntranceCar();
    // Starting at the full waiting time shows the first hint on the first frame without a touch.
    // After a touch the count begins at 0, and the hint needs eight untouched seconds again.
    float untouched = HINT_AFTER;
    while (gameStep == stepIndex) {
        if (station && station->showTutoral) {
            if (Input::TouchCount() == 0) {
                untouched += Time::Delta();
                // Testing that the hint is hidden keeps its animation from being restarted on
                // every frame.
                if (untouched >= HINT_AFTER && tutoObj && !tutoObj->IsActiveSelf()) {
                    tutoTran->SetPosition(station->tutoPos);
                    ShowHint(true);
                    if (tutoAnim)
                        tutoAnim->Play(station->tutoAnimName);
                }
            } else {
                ShowHint(false);
                untouched = 0;
            }
        }
        co_await NextFrame();
    }
    // The step can end while the hint is still up, and it must not stay on into the next one.
    ShowHint(false);
}

void ToycarWashGameManager::ShowHint(bool shown) {
    Show(tutoObj, shown);
}

Routine ToycarWashGameManager::OnGameOutro() {
    // `_home` is still switched off at this point, so the change from cars to ending stage goes
    // unseen until the transition turns it on.
    Show(_home->Child(0), false);
    Show(_home->Child(1), true);
    if (endCam)
        endCam->SetEnabled(true);
    const std::string voice = Names::Numbered(Names::ENDING_VOICE, _selectedIndex);
    // These sounds are scheduled ahead and run beside the transition. Its places swap at 1.5
    // seconds and it ends at 4.5; the wait after it ends at 7, so the last cheer at about 5.9
    // still starts within the outro. A change to the transition's times must be matched here.
    for (const float at : {3.25f, 4.5f, 5.916667f})
        PlaySound(Names::BOING1, at);
    PlaySound(voice, 3.25f);
    PlaySound(Names::YAY, 4.5f);
    PlaySound(Names::YAY, 5.916667f);
    co_await PlaceTransitionCor();
    co_await Seconds(2.5f);
}

Routine ToycarWashGameManager::OnGameEnding() {
    ShowEnding(true);
    // The ending camera sits under child 2; with fewer children the canvas keeps the camera it
    // has.
    if (ending && Owner()->ChildCount() > 2)
        if (const Ref<Canvas> canvas = ending->Get<Canvas>())
            canvas->camera = Child(2)->GetInChildren<Camera>(Hidden::Include);
    co_await NextFrame();
}

// The length is returned at once and leaves out the delay, so a caller that waits for the sound to
// finish has to add the two.
float ToycarWashGameManager::PlaySound(const std::string& audioName, float delay) {
    const Ref<SoundClip> clip = soundData ? soundData->GetSFXClip(audioName) : nullptr;
    Log::Info(audioName);
    StartRoutine(PlaySoundCor(clip, delay));
    return clip ? clip->Length() : 0;
}

Routine ToycarWashGameManager::PlaySoundCor(Ref<SoundClip> clip, float delay) {
    // With no delay the routine reaches the sound without waiting.
    if (delay > 0)
        co_await Seconds(delay);
    if (clip)
        QBSoundManager::Instance()->PlaySound(clip, 1);
}

// Call this once for each station. Every call adds its own step, so two calls during step 1 would
// lead to 3, and the second station would end as soon as it began.
Routine ToycarWashGameManager::NextStepMoveCor() {
    co_await Seconds(STEP_PAUSE);
    ++gameStep;
}

void ToycarWashGameManager::NextStepMove() {
    StartRoutine(NextStepMoveCor());
}

Ref<MeshRenderer> ToycarWashGameManager::BodyRenderer(const Ref<SceneObject>& car) {
    return RendererAt(car, {1, 3});
}

Ref<MeshRenderer> ToycarWashGameManager::PinRenderer(const Ref<SceneObject>& car) {
    return RendererAt(car, {1, 2, 0, 0, 0});
}

Ref<MeshRenderer> ToycarWashGameManager::SharedRenderer(const Ref<SceneObject>& car) {
    return RendererAt(car, {1, 1, 0});
}

// Takes over the whole material list of each of the two parts. A part missing on either car is
// skipped, and the shared part is not touched.
void ToycarWashGameManager::ReplaceMaterial(const Ref<SceneObject>& pasteObject, const Ref<SceneObject>& copyObject) {
    const auto copy = [](const Ref<MeshRenderer>& to, const Ref<MeshRenderer>& from) {
        if (to && from)
            to->materials = from->materials;
    };
    copy(BodyRenderer(pasteObject), BodyRenderer(copyObject));
    copy(PinRenderer(pasteObject), PinRenderer(copyObject));
}

void ToycarWashGameManager::Shuffle(List<Ref<Animator>>& animators) {
    int n = animators.Count();
    while (n > 1) {
        // The draw includes the last place itself, so an element may stay where it is. With three
        // cars, place 2 swaps with one of 0 to 2, then place 1 with 0 or 1; an empty or single
        // list is left alone.
        const int k = Random::Int(0, n);
        --n;
        std::swap(animators[k], animators[n]);
    }
}

bool ToycarWashGameManager::HasAnimation(const Ref<Animator>& animator, const std::string& stateName) {
    if (!animator)
        return false;
    // This compares clip names, while the caller plays by the same name, so a clip and its
    // animator state must be named alike.
    for (const Ref<AnimationClip>& clip : animator->Clips())
        if (clip && clip->name == stateName)
            return true;
    return false;
}

}
