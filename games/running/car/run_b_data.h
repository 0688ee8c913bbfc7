/*
 * Describes what one version of the car runner is built from and names its sounds. RunBData
 * gathers the references, and its checked getters pair a required one with the message for a null
 * or empty value. The number of a wanted item links the parts: it selects the template on the
 * road, and GetShapeSound turns it into the name of the voice. The order of the entries therefore
 * carries meaning, and moving one changes which item it stands for.
 */
#pragma once

#include "framework/framework.h"

namespace Quorbel::RunB {

/// A rainbow reward that stored data may hold; the game does not show it.
class RunB_RainbowController : public Component {
public:
    List<Ref<SceneObject>> listItemGroup;
    List<Ref<Sprite>> list_car_color_1, list_car_color_2;
    Ref<SpriteRenderer> carSR_1, carSR_2;
    CONTENT_FIELDS(RunB_RainbowController, listItemGroup, list_car_color_1, list_car_color_2, carSR_1, carSR_2)
};

/// A route map that stored data may hold; the game does not show it.
class RunB_MapController : public Component {
public:
    List<Ref<Sprite>> listTargetSprite;
    List<Ref<SpriteRenderer>> listMapItemSR;
    CONTENT_FIELDS(RunB_MapController, listTargetSprite, listMapItemSR)
};

/// The shape version or the colour version of the car runner.
class RunBData : public Asset {
public:
    // Clips are looked up in it by name, with the constants of RunBSoundNames as keys.
    Ref<SoundData> m_soundData;
    Ref<LocSoundData> m_locSoundData;
    Ref<SceneObject> m_carObj; ///< Child 0 is the speech bubble, child 1 the body.
    Ref<SceneObject> m_cloud;  ///< Hides the road 1.5 s after it is made, while the tutorial is cleared away.
    // Unlike the other references here, these two have no checked getter, so a null one is not
    // reported by this class.
    Ref<SceneObject> m_ending_crowd, m_ending_objects;
    // These three have an entry for each wanted item.
    List<Ref<Sprite>> m_listQuizItem;
    // Keep its entries in the same order as the quiz sprites and the stickers, so that one item
    // number fits them all.
    List<Ref<SceneObject>> m_listQuizItemPopup;
    List<Ref<Sprite>> m_listCarSticker;
    // Positions 0 to 4 are the wanted items and 5 to 7 the rest, which matches the spawner's count
    // of 8. The targetIndex stored on a wanted item must equal its position: with item 3 wanted,
    // the spawner copies entry 3, and the hit counts as right when that copy's own targetIndex is
    // 3 too.
    List<Ref<SceneObject>> m_listTarget; ///< The five wanted items, then three obstacles or bonuses.
    Ref<RunB_RainbowController> m_rainbow;
    Ref<RunB_MapController> m_map;
    List<Ref<SceneObject>> m_list_Bg, m_list_Bg_Back, m_list_Bg_Floor, m_list_Bg_Cloud, m_list_Bg_Cloud_Top,
        m_list_Bg_Closerange, m_list_Bg_Distant;
    Ref<SceneObject> m_Bg_Road;
    Ref<SceneObject> m_ending;
    // Names each field above once more, so a field that is added or renamed has to be changed here
    // as well.
    CONTENT_FIELDS(RunBData, m_soundData, m_locSoundData, m_carObj, m_cloud, m_ending_crowd, m_ending_objects,
                   m_listQuizItem, m_listQuizItemPopup, m_listCarSticker, m_listTarget, m_rainbow, m_map, m_list_Bg,
                   m_list_Bg_Back, m_list_Bg_Floor, m_list_Bg_Cloud, m_list_Bg_Cloud_Top, m_list_Bg_Closerange,
                   m_list_Bg_Distant, m_Bg_Road, m_ending)

    CHECKED_GETTER(GetSoundData, m_soundData, "[Exception] Run B game sound data is null")
    CHECKED_GETTER(GetLocSoundData, m_locSoundData, "[Exception] Run B game loc sound data is null")
    CHECKED_GETTER(GetCar, m_carObj, "[Exception] Run B gmae car obj data is null")
    CHECKED_GETTER(GetCloud, m_cloud, "[Exception] Run B gmae cloud obj data is null")
    CHECKED_GETTER(GetRainbow, m_rainbow, "[Exception] Run B gmae rainbow obj data is null")
    CHECKED_GETTER(GetCarQuizItem, m_listQuizItem, "[Exception] Run B gmae quiz item list data is null or zero")
    CHECKED_GETTER(GetListQuizItemPopup, m_listQuizItemPopup,
                   "[Exception] Run B gmae quiz item popup list data is null or zero")
    CHECKED_GETTER(GetListCarSticker, m_listCarSticker, "[Exception] Run B gmae car sticker list data is null or zero")
    CHECKED_GETTER(GetListTarget, m_listTarget, "[Exception] Run B gmae target list data is null or zero")
    CHECKED_GETTER(GetMap, m_map, "[Exception] Run B gmae map prefab data is null")
    CHECKED_GETTER(GetBgRoadObj, m_Bg_Road, "[Exception] Run B gmae bg road object data is null")
    CHECKED_GETTER(GetBgObjList, m_list_Bg, "[Exception] Run B gmae bg objects is null or zero")
    CHECKED_GETTER(GetBgBackObjList, m_list_Bg_Back, "[Exception] Run B gmae bg back objects is null or zero")
    CHECKED_GETTER(GetBgFloorObjList, m_list_Bg_Floor, "[Exception] Run B gmae bg floor objects is null or zero")
    CHECKED_GETTER(GetBgCloudObjList, m_list_Bg_Cloud, "[Exception] Run B gmae bg cloud objects is null or zero")
    CHECKED_GETTER(GetBgCloudTopObjList, m_list_Bg_Cloud_Top,
                   "[Exception] Run B gmae bg cloud top objects is null or zero")
    CHECKED_GETTER(GetBgCloserangeList, m_list_Bg_Closerange,
                   "[Exception] Run B gmae bg closerange objects is null or zero")
    CHECKED_GETTER(GetBgDistantList, m_list_Bg_Distant, "[Exception] Run B gmae bg distant objects is null or zero")
    CHECKED_GETTER(GetEndingPrefab, m_ending, "[Exception] Run B gmae ending prefab data is null")
};

// The values are keys into the sound data, so changing one means renaming the clip's entry there
// too.
class RunBSoundNames : public SoundNames {
public:
    // GetShapeSound appends the item's number, so item 3 gives "drive_3". The fixed names share
    // the prefix but go on with a word, which keeps them apart from the numbered ones.
    static constexpr const char* DRIVE_FIRST = "drive_";
    static constexpr const char* DRIVE_OPENING__SHAPE_GUIDE = "drive_shape_follow";
    static constexpr const char* DRIVE_OPENING__COLOR_GUIDE = "drive_color_follow";
    // Requested by RunB_AnimObjSound from a clip event, as MAP is, so its timing lies in the
    // animation.
    static constexpr const char* TUTORIAL = "drive_tutorial";
    static constexpr const char* BGM = "drive_bgm";
    // The item's hit handler plays it for a tutorial hit and for a bonus; for the wanted item it
    // calls SuccessCar instead and plays nothing itself.
    static constexpr const char* CORRECT = "drive_correct";
    static constexpr const char* BEEP = "drive_beep";
    static constexpr const char* END = "drive_end";
    static constexpr const char* FAIL = "drive_fail";
    static constexpr const char* ITEM = "drive_item";
    static constexpr const char* MAP = "drive_map";
    static constexpr const char* POP = "drive_pop";
    static constexpr const char* STICKER = "drive_sticker";
    static constexpr const char* THUNDER = "drive_thunder";
    // Goes straight to the mixer with its own settings, unlike CORRECT and WRONG, which the hit
    // handler plays through PlayEffect.
    static constexpr const char* WATER = "drive_water";
    static constexpr const char* WRONG = "drive_wrong";

    /// The voice that names a wanted item.
    static std::string GetShapeSound(int index) { return DRIVE_FIRST + std::to_string(index); }
};

}
