#pragma once

#include "framework/framework.h"
#include "games/vehicletown/driving/drive_host.h"
#include "games/vehicletown/driving/drive_panels.h"
#include "games/vehicletown/driving/driving_road.h"
#include "games/vehicletown/driving/driving_vehicle.h"

namespace Quorbel::VehicleTown {

/// The data asset of the camera car's drive: its vehicle, road, destination, stamp board and sounds.
class DriveData : public Asset {
public:
    Ref<SoundData> m_soundData;
    Ref<LocSoundData> m_locSoundData;
    Ref<SceneObject> m_player; ///< The vehicle; one named "police" is the police car.
    Ref<SceneObject> m_road;
    Ref<SceneObject> m_destination;
    Ref<SceneObject> m_tutorialObj;
    List<Ref<SceneObject>> m_rightObj, m_leftObj;
    Ref<SceneObject> m_fx_particle; ///< Trigger "tap".
    Ref<SceneObject> m_stamp_ui;    ///< A canvas holding the stamp board, tagged "anis".
    int m_motorValeIndex = 0;       ///< The vehicle town's drive index.
    CONTENT_FIELDS(DriveData, m_soundData, m_locSoundData, m_player, m_road, m_destination, m_tutorialObj, m_rightObj,
                   m_leftObj, m_fx_particle, m_stamp_ui, m_motorValeIndex)

    // Each logs a missing field.
    Ref<SoundData> GetSoundData() const;
    Ref<LocSoundData> GetLocSoundData() const;
    Ref<SceneObject> GetPlayer() const;
    Ref<SceneObject> GetRoad() const;
    Ref<SceneObject> GetDestination() const;
    Ref<SceneObject> GetTutorialObj() const;
    List<Ref<SceneObject>> GetListRightObj() const;
    List<Ref<SceneObject>> GetListLeftObj() const;
    Ref<SceneObject> GetFxParticle() const;
    Ref<SceneObject> GetStampUI() const;
    int GetMotorValeIndex() const { return m_motorValeIndex; }
};

/// The camera car's clip names.
class DriveSoundName : public SoundNames {
public:
    static constexpr const char* BGM = "DriveBGM";
    static constexpr const char* SFX_START = "vroom";
    static constexpr const char* SFX_ACCELERATE = "accelerate2";
    static constexpr const char* SFX_STAR = "ding";
    static constexpr const char* SFX_SIGNAL = "turnsignal";
    static constexpr const char* SFX_SPEEDOMETER = "click-2";
    static constexpr const char* SFX_PHONE = "walkietalkie";
    static constexpr const char* SFX_MISSION = "mission";
    static constexpr const char* SFX_MISSIONCOMPLETE = "mission complete";
    static constexpr const char* SFX_TRUMPET = "trumpet";
    static constexpr const char* SFX_ARRIVE = "arrive";
    static constexpr const char* SFX_ARRIVE_POLICE = "police car_target_whistle";
    static constexpr const char* SFX_ARRIVE_AMBULANCE = "police car_target_whistle";
    static constexpr const char* LOC_GOTCHA = "gotcha";
    static constexpr const char* LOC_DONTMOVE = "dontmove";
};

/// The camera car's drive: the game and its road at once. The child drives down the same endless road as in the
/// steering-wheel drive, seen from a vehicle that the data brings; the police car answers each friend it reaches.
class GameDrive : public BaseGameFramework, public DriveHost {
public:
    static constexpr float zDistance = 30, zRoadDistance = 25;
    static constexpr int ROAD_TILES = 15;
    static constexpr float SIDE_X = 20, SIDE_Y = 6.5f;
    static constexpr Vec3 ARROW_AT{470, 563, 0};
    static constexpr Vec3 DESTINATION_AT{0, 8.42f, 180}, DESTINATION_SCALE{1.3f, 1.3f, 1};
    static constexpr float STAMP_DISTANCE = 7;
    static constexpr const char* TUTO_KEY = "DriveTuto";
    static constexpr const char* ENDING_LAYER = "Ending";

    /// The drive set as the first, or else the first in the scene.
    static Ref<GameDrive> Instance();

    Ref<DriveData> m_driveData;
    Ref<SoundData> m_soundData;
    Ref<LocSoundData> m_locSoundData;
    Ref<SceneObject> player, playerUI, stampUI, m_fx_particle, m_road, m_Destination, m_tutorialObj;
    List<Ref<SceneObject>> RightObj, LeftObj;
    Ref<SceneObject> m_objContainer;
    Ref<DriveCamController> mainCam;
    Ref<Camera> endingCam;
    List<Ref<Animator>> stampAnis;
    List<Ref<StampSpriteConverter>> stampSpriteConverter;
    Ref<SoundClip> missionClip, accelerateClip, starClip, arriveClip;
    Ref<SceneObject> arrow;
    bool isGameStart = false, isDoGameEnd = false, isEnd = false;
    Vec3 rightTailPos, leftTailPos, roadTailPos;
    int sirenIdx = -1;
    CONTENT_FIELDS(GameDrive)
    CONTENT_METHODS(GameDrive, DoGameStart)

    Task<> SetAddressableBundle() override;
    void InitGame() override;
    Routine OnGameIntro() override;
    Routine OnGameLoop() override;
    Routine OnGameOutro() override;
    Routine OnGameEnding() override;

    /// Each press of the start button: the engine sounds, and the first press starts the drive.
    void DoGameStart();
    void DoGameEnd() override;
    void GameEnd() override;
    void PlayCompleteSound() override;
    void ReInstantiate(Ref<SceneObject> object, int type) override;

    /// The localized clip of that name; absent when there is none.
    Ref<SoundClip> GetLocSound(const std::string& name) const;
    /// The localized "arrive".
    Ref<SoundClip> GetSound() const;
    static void ChangeLayer(const Ref<SceneObject>& object, const std::string& layerName);
    static void ChangeLayersRecursively(const Ref<SceneObject>& object, const std::string& layerName);

    bool IsGameStart() const override { return isGameStart; }
    bool IsDoGameEnd() const override { return isDoGameEnd; }
    void PlaySound(Ref<SoundClip> clip) override;
    Ref<SoundClip> AccelerateClip() const override { return accelerateClip; }
    Ref<SoundClip> StarClip() const override { return starClip; }
    Ref<SoundClip> MissionClip() const override { return missionClip; }
    Ref<SoundClip> ArriveClip() const override { return arriveClip; }
    Ref<LocSoundData> LocSounds() const override { return m_locSoundData; }
    Ref<SceneObject> Particle() const override { return m_fx_particle; }
    Ref<SceneObject> LoadStar() const override { return {}; }
    List<Ref<Animator>> StampAnis() const override { return stampAnis; }
    List<Ref<StampSpriteConverter>> StampSlots() const override { return stampSpriteConverter; }

protected:
    void OnDestroy() override;

private:
    static inline PerRun<Ref<GameDrive>> s_instance;

    Ref<SoundClip> SfxClip(const char* name) const;
    void SetupForStampUI();
    void SetObjects();
    void MakeMaps();
    void ChooseVehicleSounds();
    Routine corStart();
    Routine corTutorialCheck();
};

}
