#pragma once

#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "framework/framework.h"
#include "framework/touch/qb_base_framework.h"

namespace Quorbel::VehicleTown {

class Soap;
class Sponge;

/// The wash itself. The soap raises hidden foam bubbles where it rubs; once most are out the rest appear at once, the
/// mud fades and the soap becomes a sponge, which wipes the bubbles away; then the clean vehicle says its name.
///
/// The scene it is given holds the background as child 0, with the vehicle, named after its key and "_game_wash", as
/// the background's child 0, and objects tagged "car", "dirty", "soap" and "sponge"; an object named "TouchArea" takes
/// the rubbing.
class WashGameManager : public Component {
public:
    Ref<SceneObject> assetRefernce;
    /// The first one to run a frame.
    static inline PerRun<Ref<WashGameManager>> Instance;
    Ref<SceneObject> endingParticle, endingParticle_mailTruck;
    Ref<SceneObject> car;      ///< Tagged "car": it takes taps once the wash is over.
    Ref<SceneObject> dirtyObj; ///< Tagged "dirty": the mud over the vehicle.
    Ref<Soap> soap;
    Ref<Sponge> sponge;
    Ref<Text> carText; ///< The vehicle's name, "?" until it is clean.
    bool isGameEnd = false;
    RoutineHandle deActivateDirtyCoroutine;
    Ref<SoundClip> bgmClip;
    Ref<SoundClip> bubbleClip; ///< A bubble comes out.
    Ref<SoundClip> changeClip; ///< All of them come out.
    Ref<SoundClip> eraseClip;  ///< A bubble is wiped away.
    Ref<SoundClip> cleanClip;
    Ref<SoundClip> carNameClip;
    Ref<SceneObject> bg, carObj;
    Ref<SceneObject> fx_washParticle; ///< With an animator that answers "tap".
    RoutineHandle gameEndCoroutine;
    CONTENT_FIELDS(WashGameManager, endingParticle, endingParticle_mailTruck, carText, bgmClip, bubbleClip, changeClip,
                   eraseClip, cleanClip, fx_washParticle)

    void GameSetting(Ref<SceneObject> root);
    /// The first call fades the mud and changes the soap for the sponge; later ones do nothing.
    void DeactivateDirty();
    /// The first call starts the ending; later ones do nothing.
    void GameEnd();
    /// In the device's language; "Error" for a key that is no vehicle's.
    std::string GetCarName() const;
    /// The vehicle's name without "_game_wash".
    std::string CarKey() const;
    void StopSoap();
    void PlaySound(const Ref<SoundClip>& clip) const;

protected:
    void OnStart() override;

private:
    Routine DeActivateDirty();
    Routine GameEndRoutine();

    bool m_dirtyStarted = false;
    bool m_endStarted = false;
};

/// A foam bubble on the vehicle: unseen until the soap has touched it often enough, wiped away by the sponge.
class Bubble : public Component {
public:
    Ref<Animator> animator; ///< "up" as it comes out, "pop" as it is wiped away.
    int soapCollideCnt = 0;
    int soapMaxColideCnt = 12;
    int spongeCollideCnt = 0;
    int spongeMaxColideCnt = 12;
    /// Out and not yet wiped away.
    static inline PerRun<int> bubbleCnt;
    static inline PerRun<int> popCnt;
    /// All bubbles made.
    static inline PerRun<int> bubbleMaxCnt;
    /// How many the soap must raise before all the others come out.
    static inline PerRun<int> applyBubbleMaxCnt{12};
    List<Ref<SpriteRenderer>> childSprites;
    bool upState = false;
    Ref<BoxCollider2D> boxCol;
    CONTENT_FIELDS(Bubble)

    /// Shows it, as the soap brings it out.
    void Raise();
    /// Ignores contacts until the count of bubbles is known.
    void OnOverlapBegin(Ref<Collider2D> other) override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void SoapContact();
    void SpongeContact();
};

class Soap : public Component {
public:
    CONTENT_FIELDS(Soap)

    void StopSoap();

protected:
    void OnCreate() override;
};

/// Follows the finger once it is out.
class Sponge : public Component {
public:
    CONTENT_FIELDS(Sponge)

    void DoSponge();

protected:
    void OnCreate() override;

private:
    Routine Follow();
};

/// Where the child rubs: the soap follows the finger.
class WashTouchArea : public QBBaseInteractive {
public:
    Ref<SceneObject> soap;
    CONTENT_FIELDS(WashTouchArea)

    void TouchMovedEvent() override;

protected:
    void OnStart() override;
};

/// The clean vehicle: a tap blows bubbles where it lands.
class WashCarObj : public QBBaseInteractive {
public:
    Ref<SceneObject> fx_bubble;
    CONTENT_FIELDS(WashCarObj)

    void TouchBegenEvent() override;
    /// It stays where it stands.
    void TouchMovedEvent() override {}

protected:
    void OnCreate() override;
};

/// The vehicles' names, in the language of the device, not the content's.
class WashText {
public:
    static inline PerRun<std::string> schoolbus, firetruck, policecar, bulldozer, excavator, garbagetruck, car,
        helicopter, ambulance, mailtruck;

    static const std::string& SchoolBus();
    static const std::string& FireTruck();
    static const std::string& PoliceCar();
    static const std::string& Bulldozer();
    static const std::string& Excavator();
    static const std::string& GarbageTruck();
    static const std::string& Car();
    static const std::string& Helicopter();
    static const std::string& Ambulance();
    static const std::string& MailTruck();
};

}
