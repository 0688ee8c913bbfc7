#pragma once

#include "framework/framework.h"
#include "games/vehicletown/driving/drive_host.h"
#include "games/vehicletown/driving/drive_panels.h"
#include "games/vehicletown/driving/driving_road.h"

namespace Quorbel::VehicleTown {

/// The steering-wheel drive's sounds.
class DrivingSoundData : public Asset {
public:
    List<Ref<SoundClip>> m_lstTrumpet;   ///< Fanfares; the first three are played at the end.
    List<Ref<SoundClip>> m_lstSFX;       ///< Dashboard: 0 turn signal, 1 walkie-talkie, 3 speedometer.
    List<Ref<SoundClip>> m_lstAudioClip; ///< Common clips.
    List<Ref<SoundClip>> m_lstPRS;       ///< Praise.
    Ref<SoundClip> m_bgm, m_startClip, m_endClip, m_arriveClip, m_missionClip, m_missionCompleteClip;
    CONTENT_FIELDS(DrivingSoundData, m_lstTrumpet, m_lstSFX, m_lstAudioClip, m_lstPRS, m_bgm, m_startClip, m_endClip,
                   m_arriveClip, m_missionClip, m_missionCompleteClip)

    /// Clips found by name so far, by their names.
    Map<std::string, Ref<SoundClip>> m_diCachingAudioClip;

    // Absent, with a line in the log, when the list is empty.
    List<Ref<SoundClip>> GetTrmpfetList() const;
    List<Ref<SoundClip>> GetSFXList() const;
    List<Ref<SoundClip>> GetNorList() const;
    List<Ref<SoundClip>> GetPRSList() const;

    Ref<SoundClip> GetBGM() const { return m_bgm; }
    Ref<SoundClip> GetStartClip() const { return m_startClip; }
    Ref<SoundClip> GetEndClip() const { return m_endClip; }
    Ref<SoundClip> GetArriveClip() const { return m_arriveClip; }
    Ref<SoundClip> GetMission() const { return m_missionClip; }
    Ref<SoundClip> GetMissionComplete() const { return m_missionCompleteClip; }

    Ref<SoundClip> GetTrumpetSounds(const std::string& clipName);
    Ref<SoundClip> GetSFXClip(const std::string& clipName);
    Ref<SoundClip> GetCommonClip(const std::string& clipName);

private:
    Ref<SoundClip> FindClipInList(const List<Ref<SoundClip>>& list, const std::string& clipName);
};

/// The data asset of a steering-wheel drive.
class DrivingGameData : public Asset {
public:
    Ref<DrivingSoundData> m_soudData;
    Ref<SceneObject> m_loadStar;   ///< The road star's template.
    Ref<SceneObject> m_fxparticle; ///< The effect of a reached character, trigger "tap".
    Ref<SceneObject> m_tutorial;
    Ref<AnimationClip> m_lstAnimator;
    Ref<Sprite> bgs;
    Ref<LocSoundData> m_loc_sounds;
    CONTENT_FIELDS(DrivingGameData, m_soudData, m_loadStar, m_fxparticle, m_tutorial, m_lstAnimator, bgs, m_loc_sounds)

    Ref<DrivingSoundData> GetSoundData() const { return m_soudData; }
    Ref<SceneObject> GetLoadStar() const { return m_loadStar; }
    Ref<SceneObject> GetTutorialObj() const { return m_tutorial; }
    Ref<SceneObject> GetQuizParticle() const { return m_fxparticle; }
    Ref<Sprite> GetBGSprite() const { return bgs; }
    Ref<LocSoundData> GetLOCSoundData() const { return m_loc_sounds; }
};

class DriveGameController;
class NewDriveGameManager;

/// The steering-wheel drive: the child drives down an endless road from the driver's seat, stops at each character
/// that the vehicle reaches to stamp its picture, and arrives at a destination after a fixed distance.
class DrivingGameFramework : public BaseGameFramework {
public:
    static inline PerRun<Ref<DrivingGameFramework>> Instance;
    static constexpr int ENDING_DISTANCE = 7;

    Ref<DrivingGameData> m_DrivingGameData;
    Ref<DriveGameController> driveGameController;
    List<Ref<SoundClip>> trumpetClipList, othersClipList;
    Ref<SceneObject> loadStar;
    /// The effect shown at a reached character: a copy of the data's in the scene.
    Ref<SceneObject> particleObj;
    Ref<SoundClip> bgmClip, startClip;
    Ref<LocSoundData> locSoundList;
    bool IsGameEnd = false;
    CONTENT_FIELDS(DrivingGameFramework)

    Task<> SetAddressableBundle() override;
    void InitGame() override {}
    Routine OnGameIntro() override;
    Routine OnGameLoop() override;
    Routine OnGameOutro() override;
    Routine OnGameEnding() override;
    void DoDrivingEnding();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void SetupforBaseDatas();
};

/// On the object tagged "gamecontroller": wires the dashboard and holds the stamp board.
class DriveGameController : public Component {
public:
    static inline PerRun<Ref<DriveGameController>> Instance;
    /// Stamps shown stopped; nothing fills it.
    static inline PerRun<List<int>> array;

    List<Ref<SoundClip>> trumpetClip, othersClip;
    Ref<SceneObject> loadStar;
    List<Ref<Animator>> stampsAnimator; ///< One a slot, trigger "In".
    List<Ref<StampSpriteConverter>> stampSpriteConverter;
    Ref<SceneObject> tutorialObj;
    Ref<SoundClip> accelerateClip;
    Ref<NewDriveGameManager> newDriveGameManager;
    int sirenIdx = -1;
    CONTENT_FIELDS(DriveGameController, stampsAnimator, stampSpriteConverter, tutorialObj, accelerateClip,
                   newDriveGameManager)
    CONTENT_METHODS(DriveGameController, DoStampAni)

    void OnGameIntro();
    void SetupData();
    void OnGameEnding() {}
    void DoStampAni();
    /// Wires the dashboard with the data's sounds; gives the klaxon button and its panel.
    DriveKlaxon SetDrivehandle();

protected:
    void OnCreate() override;
};

/// The road: two rows of roadside objects and 15 tiles, each moved ahead once passed, the guide arrow, the start, and
/// the destination.
class NewDriveGameManager : public Component, public DriveHost {
public:
    static inline PerRun<Ref<NewDriveGameManager>> Instance;
    static constexpr int ROAD_TILES = 15;
    static constexpr Vec3 ARROW_AT{390, 412, 0};
    static constexpr float SIDE_X = 20, SIDE_Y = 6.5f;
    static constexpr Vec3 DESTINATION_AT{-1.2f, 10.5f, 180}, DESTINATION_SCALE{1.5f, 1.5f, 1};

    List<Ref<SceneObject>> RightObj, LeftObj;
    Ref<SceneObject> road, arrow, endGameObj;
    Ref<SoundClip> startClip, endingClip, missionClip, missionCompleteClip;
    Ref<Canvas> driveUI;
    float zDistance = 30, zRoadDistance = 25;
    Vec3 rightTailPos, leftTailPos, roadTailPos;
    bool isGameStart = false, isDoGameEnd = false;
    CONTENT_FIELDS(NewDriveGameManager, RightObj, LeftObj, road, arrow, endGameObj, startClip, endingClip, missionClip,
                   missionCompleteClip, driveUI, zDistance, zRoadDistance)
    CONTENT_METHODS(NewDriveGameManager, DoGameStart)

    void SetupMaps();
    void SetupGuideArrow();
    void MakeMaps();
    void DoGameStart();
    void DoGameEnd() override;
    void GameEnd() override;

    bool IsGameStart() const override { return isGameStart; }
    bool IsDoGameEnd() const override { return isDoGameEnd; }
    void ReInstantiate(Ref<SceneObject> object, int type) override;
    void PlaySound(Ref<SoundClip> clip) override { QBSoundManager::Instance()->PlaySound(clip); }
    void PlayCompleteSound() override { PlaySound(missionCompleteClip); }
    Ref<SoundClip> AccelerateClip() const override;
    Ref<SoundClip> StarClip() const override;
    Ref<SoundClip> MissionClip() const override { return missionClip; }
    Ref<LocSoundData> LocSounds() const override;
    Ref<SceneObject> Particle() const override;
    Ref<SceneObject> LoadStar() const override;
    List<Ref<Animator>> StampAnis() const override;
    List<Ref<StampSpriteConverter>> StampSlots() const override;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnDisable() override;

private:
    Routine corTutorialCheck();
    Routine corGameEnd();
};

/// The tutorial hint: the first touch away from the wheel puts it away for good.
class DriveTutoObj : public Component {
public:
    static constexpr const char* KEY = "DriveTuto";
    CONTENT_FIELDS(DriveTutoObj)

protected:
    void OnStep() override;
};

}
