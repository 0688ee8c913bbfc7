#pragma once

#include "games/body/shared/body_states.h"

#include "framework/framework.h"

namespace Quorbel::MyBody {

class Sc_BaseFW;
class Sc_InputManager;

/// The lasting manager of the body series' own framework, on an object "SceneManager" made on first use. It hands touch
/// 0 to the one registered game (`framework`) each frame, sets the content language to the device's, keeps the screen
/// awake, and holds the series' sticker store.
class Sc_SceneManager : public Component {
public:
    /// Seconds between two passes that free what nothing uses.
    static constexpr float fReleaseRate = 5.0f;
    static constexpr int STICKER_GROUPS = 6;
    static constexpr int STICKERS_IN_GROUP = 5;
    static constexpr int STICKER_COUNT = STICKER_GROUPS * STICKERS_IN_GROUP;
    static constexpr const char* STICKER_COUNT_KEY = "StickerCount";
    static constexpr const char* STAMP_COUNT_KEY = "StampCount";

    /// The series' language index: 1 Korean, 2 Chinese, 3 Japanese, 4 Spanish, else 0.
    static inline PerRun<int> nActiveLanguageIndex;

    // The sticker store. A sticker's number is its group's number times five plus its index in the group.

    /// Numbers of the stickers not yet collected, shuffled anew at each creation of the manager.
    static inline PerRun<List<int>> lstStickerIndex;
    /// A collected flag for each sticker of a group, by the group's name.
    static inline PerRun<Map<std::string, List<bool>>> diPrize;
    /// Group number and index of the last sticker given; the index is -1 when none is to be reported.
    static inline PerRun<int> nPrizeBookIndex;
    static inline PerRun<int> nStickerIndex{-1};

    /// The registered game, which receives the touches; absent until one starts.
    Ref<Sc_BaseFW> framework;
    Ref<Sc_InputManager> inputManager;
    /// Touch 0 in screen pixels: in the last frame that had a touch, in this one, and its movement.
    Vec2 vLastTouchPos, vCurrTouchPos, vDeltaPos;
    CONTENT_FIELDS(Sc_SceneManager)

    static Ref<Sc_SceneManager> Instance();

    int GetLanguageIndex() const { return *nActiveLanguageIndex; }
    void GetTouchPos(Vec2& lastPos, Vec2& currPos, Vec2& deltaPos) const;
    Routine CorReleaseMemoryUnused();

    /// The sticker key of a number: "Sticker" and the number.
    static std::string StickerKey(int number);
    /// Its number in the table of groups; -1 for a name not in it.
    static int GroupNumber(const std::string& group);
    /// Whether the saved key of the sticker says so. A value other than 0 or 1, or of another type, reads as 0.
    static bool IsCollected(int number);
    /// The saved count of stickers still to collect, 0 to 30; a value outside that, or of another type, reads as 0, as
    /// when no collection is under way.
    static int StickersLeft();
    /// Stores the starting values of every sticker key when no collection is under way.
    static void SettingPlayerInfo();
    /// The list itself, not a copy.
    static List<int>& GetRandomList() { return *lstStickerIndex; }
    static void ActiveSticker(const std::string& group, int index);
    /// The last given sticker, once: afterwards 0 and -1.
    static void SetStickerInfo(int& group, int& index);
    /// The set-up at each creation of the manager.
    static void SetUpStickers();

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;
};

/// Assets go when the last reference to them goes, so a pass over what nothing uses finds nothing to free.
void UnloadUnusedAssets();

}
