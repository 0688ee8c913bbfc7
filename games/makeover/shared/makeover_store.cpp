/*
 * Keeps a makeover's choices by slot, readies its buttons and finds named objects in lists.
 */
#include "games/makeover/shared/makeover_store.h"

#include "games/makeover/shared/makeover_data.h"

namespace Quorbel::Dev {

void DataStructure::DataUpdate(int index, int page) {
    const int slots = DataArr.Count();
    // Only the last two slots toggle: 3 and 4 of five, 6 and 7 of eight. Choosing the same colour
    // again in an earlier slot leaves it chosen.
    if (page > slots - 3 && DataArr[page] == index)
        DataArr[page] = NOT_CHOSEN;
    else
        DataArr[page] = index;
}

int DataStructure::At(int page) const {
    return page >= 0 && page < DataArr.Count() ? DataArr[page] : NOT_CHOSEN;
}

void ButtonInfo::OnCreate() {
    m_name = Name();
    if (ItemImage)
        ItemImage->SetLocalPosition({0, 0, 0});
}

Ref<SceneObject> MakeOverYuskoData::FirstNamed(const List<Ref<SceneObject>>& list, const std::string& name) {
    for (const Ref<SceneObject>& item : list) {
        if (item && item->name == name)
            return item;
    }
    return {};
}

}
