#pragma once

#include "framework/framework.h"

#include <optional>

namespace Quorbel::PrincessNail {

enum class PrincessType { None = 0, SnowWhite = 1, Mermaid = 2, SleepingBeauty = 3, Cinderella = 4 };
enum class NailColor {
    None = 0,
    Blue = 1,
    Yellow = 2,
    Brown = 3,
    Gra_Green = 4,
    Green = 5,
    Orange_Gra = 6,
    Pink = 7,
    Purple_Gra = 8
};
enum class FingerEnum {
    None = 0,
    LeftThumb = 1,
    LeftIndexFinger = 2,
    LeftMiddleFinger = 3,
    LeftRingFinger = 4,
    LeftLittleFinger = 5,
    RightThumb = 6,
    RightIndexFinger = 7,
    RightMiddleFinger = 8,
    RightRingFinger = 9,
    RightLittleFinger = 10
};
enum class NailItemTag { None = 0, NailPolish = 1, Sticker = 2, Bracelet = 3, Ring = 4, BraceletAndRing = 5 };
enum class BraceletEnum { leftBracelet = 0, rightBracelet = 1, leftRing = 2, rightRing = 3 };
enum class NailGuideType { LobbyGuide = 0, NailGuide = 1, NailPolishGuide = 2 };

/// What one tap on an item put on a nail. The salon fills only the colour, the sticker and the bracelets.
struct NailShow {
    FingerEnum fingerEnum = FingerEnum::None;
    NailColor nailColor = NailColor::None;
    std::optional<std::string> nailPolish;
    std::string sticker;
    std::string bracelet;
    std::string ring;
    std::string braceletAndRing;
};

/// The salon's pictures and sounds.
class NailData : public Asset {
public:
    List<Ref<Sprite>> bgSprites;
    List<Ref<Sprite>> greenNailPolishImgs, blueNailPolishImgs, pinkNailPolishImgs, yellowNailPolishImgs,
        brownNailPolishImgs, gra_GreenNailPolishImgs, orange_GraNailPolishImgs, purple_GraNailPolishImgs;
    List<Ref<Sprite>> stickerImgs;
    List<Ref<Sprite>> braceletImgs;
    List<Ref<Sprite>> braceletEndImgs;
    Ref<Sprite> SnowWhite, Mermaid, SleepingBeauty, Cinderella;
    List<Ref<Sprite>> SnowWhiteHands, MermaidHands, SleepingBeautyHands, CinderellaHands;
    Ref<SoundData> m_soundData;
    Ref<LocSoundData> m_locSoundData;
    List<Ref<Sprite>> whiteNailImgs, blackNailImgs;
    CONTENT_FIELDS(NailData, bgSprites, greenNailPolishImgs, blueNailPolishImgs, pinkNailPolishImgs,
                   yellowNailPolishImgs, brownNailPolishImgs, gra_GreenNailPolishImgs, orange_GraNailPolishImgs,
                   purple_GraNailPolishImgs, stickerImgs, braceletImgs, braceletEndImgs, SnowWhite, Mermaid,
                   SleepingBeauty, Cinderella, SnowWhiteHands, MermaidHands, SleepingBeautyHands, CinderellaHands,
                   m_soundData, m_locSoundData, whiteNailImgs, blackNailImgs)

    ABSENCE_CHECKED_GETTER(GetWhiteNailImgs, whiteNailImgs, "[Exception] whiteNailImgs is null")
    ABSENCE_CHECKED_GETTER(GetBlackNailImgs, blackNailImgs, "[Exception] blackNailImgs is null")
    ABSENCE_CHECKED_GETTER(GetGreenNailPolishImgs, greenNailPolishImgs, "[Exception] greenNailPolishImgs is null")
    ABSENCE_CHECKED_GETTER(GetBlueNailPolishImgs, blueNailPolishImgs, "[Exception] blueNailPolishImgs is null")
    ABSENCE_CHECKED_GETTER(GetPinkNailPolishImgs, pinkNailPolishImgs, "[Exception] pinkNailPolishImgs is null")
    ABSENCE_CHECKED_GETTER(GetYellowNailPolishImgs, yellowNailPolishImgs, "[Exception] yellowNailPolishImgs is null")
    ABSENCE_CHECKED_GETTER(GetPurple_GraNailPolishImgs, purple_GraNailPolishImgs,
                           "[Exception] purple_GraNailPolishImgs is null")
    ABSENCE_CHECKED_GETTER(GetOrange_GraNailPolishImgs, orange_GraNailPolishImgs,
                           "[Exception] orange_GraNailPolishImgs is null")
    ABSENCE_CHECKED_GETTER(GetGra_GreenNailPolishImgs, gra_GreenNailPolishImgs,
                           "[Exception] gra_GreenNailPolishImgs is null")
    ABSENCE_CHECKED_GETTER(GetBrownNailPolishImgs, brownNailPolishImgs, "[Exception] brownNailPolishImgs is null")
    ABSENCE_CHECKED_GETTER(GetStickerImgs, stickerImgs, "[Exception] stickerImgs is null")
    ABSENCE_CHECKED_GETTER(GetBraceletImgs, braceletImgs, "[Exception] braceletImgs is null")
    ABSENCE_CHECKED_GETTER(GetBraceletEndImgs, braceletEndImgs, "[Exception] braceletImgs is null")
    CHECKED_GETTER(GetSoundData, m_soundData, "[Exception] Running sound data is null")
    CHECKED_GETTER(GetLocSoundData, m_locSoundData, "[Exception] Running loc sound data is null")
};

/// The salon's state, shared by its pages, and its sounds. It outlives one game, and each start puts it back.
class PrincessNailDataMgr : public Singleton<PrincessNailDataMgr> {
public:
    bool isBraceletOn = false; ///< The bracelet tab is open: nail taps are ignored.
    bool gameEnd = false;      ///< The end page has opened.
    PrincessType curPrincess = PrincessType::None;
    Ref<NailData> m_nailData;
    FingerEnum curFinger = FingerEnum::LeftThumb; ///< The nail that takes polish and stickers.
    std::string BraceletOrRingName;
    Map<FingerEnum, NailShow> dic;
    CONTENT_FIELDS(PrincessNailDataMgr)

    void GameStrat();
    void Reset();
    Routine SetAddressableBundle();

    void SaveEveryNailAndColor(FingerEnum finger, const NailShow& show);
    void SaveEverySticker(FingerEnum finger, const NailShow& show);
    /// Absent when nothing was put on that nail.
    const NailShow* GetNailShow(FingerEnum finger) const;

    Ref<Sprite> GetNailSprites(FingerEnum finger) const;
    Ref<Sprite> GetNailPolishSprite(NailColor color, FingerEnum finger) const;
    Ref<Sprite> GetNailStikerSprite(const std::string& name) const;
    /// The first bracelet picture whose name lies within `name`.
    Ref<Sprite> GetBraceletSprites(const std::string& name) const;
    Ref<Sprite> GetBraceletEndSprite(const std::string& name) const;

    Ref<Sprite> GetPrincess() const;
    List<Ref<Sprite>> GetPrincessHands() const;
    Ref<Sprite> GetRoomPrincessBg() const;
    std::string GetEndPrincess() const;

    void PlayBgm();
    void PlayWin();
    void EnterRoom();
    void PlaySticter();
    void PlayNail();
    void PlaySelect();
    void PlayBracelet();
    void NextBtn();

private:
    void PlayCommon(const std::string& name) const;
    void PlayVoiceSoon(const std::string& name);
};

/// The slot and picture name that a bracelet of that name shows on the hands, as the room and the end page agree:
/// a bangle on the right wrist, or a set of a bracelet and a ring. Empty for a name of no known kind.
List<std::pair<BraceletEnum, std::string>> BraceletSlots(const std::string& name);

}
