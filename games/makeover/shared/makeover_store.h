#pragma once

#include "framework/framework.h"

namespace Quorbel::Dev {

/// What nothing is chosen reads as, in every slot of a choice store.
constexpr int NOT_CHOSEN = 1001;

/// The child's choices of one play, a slot a page: the colour parts first, then the two item pages. Slots start at
/// `NOT_CHOSEN`.
/// `count` slots with nothing chosen.
inline List<int> EmptySlots(int count) {
    return List<int>(std::vector<int>(count, NOT_CHOSEN));
}

struct DataStructure {
    List<int> DataArr = EmptySlots(5);
    RECORD_FIELDS(DataStructure, DataArr)

    /// A colour part takes the choice; one of the last two slots takes it off when it holds it already. A bad slot
    /// throws.
    void DataUpdate(int index, int page);
    /// The slot's choice; `NOT_CHOSEN` for a slot that the store does not have.
    int At(int page) const;
};

/// The Tamsel makeover's store: the same five slots.
struct TamselDataStructure : DataStructure {};

/// The nail salon's store: built with five slots, then given eight by its keeper.
struct BrumboSalonDataStructure : DataStructure {};

/// Holds nothing that any game reads; kept for content that names it.
class DataSave : public Asset {
public:
    DataStructure Data;
    CONTENT_FIELDS(DataSave, Data)
};

/// Built-in resource paths that nothing reads.
class CommonDataPath {
public:
    static constexpr const char* COMMON_BTN_SOUND = "Common/Sounds/btn";
    static constexpr const char* COMMON_SOUND_BASE = "Common/Sounds/";
    static constexpr const char* COMMON_POPUP_BASE = "UI/Popup/";
    static constexpr const char* COMMON_LOADING_PATH = "UI/Loading/LoadingCanvas";
    static constexpr const char* BGM_MAIN = "bgm_main";
};

/// Starts the choices of a makeover afresh when its scene comes up.
class MakeoverDataManager : public Component {
public:
    static inline PerRun<DataStructure> NowData;
    Ref<DataSave> data;
    CONTENT_FIELDS(MakeoverDataManager, data)

    static void DataUpdate(int index, int page) { NowData->DataUpdate(index, page); }

protected:
    void OnCreate() override { NowData = DataStructure(); }
};

class MakeoverData_TamselManager : public Component {
public:
    static inline PerRun<TamselDataStructure> NowData;
    Ref<DataSave> data;
    CONTENT_FIELDS(MakeoverData_TamselManager, data)

    static void DataUpdate(int index, int page) { NowData->DataUpdate(index, page); }

protected:
    void OnCreate() override { NowData = TamselDataStructure(); }
};

/// Six nails, the nail art and the accessory.
class MakeoverData_BrumboSalonManager : public Component {
public:
    static constexpr int SLOTS = 8;
    static inline PerRun<BrumboSalonDataStructure> NowData;
    Ref<DataSave> data;
    CONTENT_FIELDS(MakeoverData_BrumboSalonManager, data)

    static void DataUpdate(int index, int page) { NowData->DataUpdate(index, page); }

protected:
    void OnCreate() override {
        NowData = BrumboSalonDataStructure();
        NowData->DataArr = EmptySlots(SLOTS);
    }
};

/// A colour or item button: the choice it stands for (`index`) and the slot it writes (`page`).
class ButtonInfo : public Component {
public:
    Ref<ButtonInfo> m_partner;
    int index = 0;
    int page = 0;
    std::string m_name;
    std::string listName;
    Ref<Image> ItemImage;
    Ref<Image> dim;
    CONTENT_FIELDS(ButtonInfo, m_partner, index, page, listName, ItemImage, dim)

    void ButtonUpdate() {}

protected:
    void OnCreate() override;
};

/// A character's colourable parts and the parts that games show and hide, each in the game's own order.
class Container : public Component {
public:
    List<Ref<SpriteRenderer>> sprites;
    List<Ref<SceneObject>> objs;
    CONTENT_FIELDS(Container, sprites, objs)
};

/// The objects that together show one item on a character.
struct Element {
    List<Ref<SceneObject>> gameObj;
    RECORD_FIELDS(Element, gameObj)
};

/// A character's items: a row for each item of the first item page, and one for each of the second.
class TwoDimensionalContainer : public Component {
public:
    List<Element> SetOne;
    List<Element> SetTwo;
    CONTENT_FIELDS(TwoDimensionalContainer, SetOne, SetTwo)
};

}
