#include "games/body/shared/sc_scene_manager.h"

#include "engine/store/store_within.h"

// The sticker store of the body series: thirty stickers in six groups of five, collected for good in the settings.

namespace Quorbel::MyBody {
namespace {

constexpr const char* GROUPS[Sc_SceneManager::STICKER_GROUPS] = {"Animal",  "Toy",   "Balloon",
                                                                 "Dessert", "Fruit", "Fish"};

}

std::string Sc_SceneManager::StickerKey(int number) {
    return Format("Sticker{}", number);
}

int Sc_SceneManager::GroupNumber(const std::string& group) {
    for (int number = 0; number < STICKER_GROUPS; ++number) {
        if (group == GROUPS[number])
            return number;
    }
    return -1;
}

void Sc_SceneManager::SetUpStickers() {
    List<int>& stickers = *lstStickerIndex;
    stickers.Clear();
    for (int number = 0; number < STICKER_COUNT; ++number)
        stickers.Add(number);
    for (int swap = 0; swap < STICKER_COUNT; ++swap)
        std::swap(stickers[Random::Int(0, STICKER_COUNT)], stickers[Random::Int(0, STICKER_COUNT)]);

    SettingPlayerInfo();
    for (int number = 0; number < STICKER_COUNT; ++number) {
        if (IsCollected(number))
            stickers.Remove(number);
    }
    // Each group's flags are there from the start, so that giving any sticker of the table finds its place.
    for (const char* group : GROUPS) {
        if (!diPrize->Contains(group)) {
            List<bool> flags;
            flags.Resize(STICKERS_IN_GROUP);
            diPrize->Add(group, flags);
        }
    }
}

bool Sc_SceneManager::IsCollected(int number) {
    return SavedIntWithin(StickerKey(number), 0, 0, 1) == 1;
}

int Sc_SceneManager::StickersLeft() {
    return SavedIntWithin(STICKER_COUNT_KEY, 0, 0, STICKER_COUNT);
}

void Sc_SceneManager::SettingPlayerInfo() {
    if (StickersLeft() != 0)
        return;
    for (int number = 0; number < STICKER_COUNT; ++number) {
        Store::SetInt(StickerKey(number), 0);
        Store::Save();
    }
    Store::SetInt(STICKER_COUNT_KEY, STICKER_COUNT);
    Store::Save();
    Store::SetInt(STAMP_COUNT_KEY, 0);
    Store::Save();
}

void Sc_SceneManager::ActiveSticker(const std::string& group, int index) {
    // A name or an index outside the table has no flag to set; the rest of the gift happens all the same.
    if (List<bool>* flags = diPrize->Find(group); flags && index >= 0 && index < flags->Count())
        (*flags)[index] = true;
    if (const int number = GroupNumber(group); number >= 0)
        nPrizeBookIndex = number;
    nStickerIndex = index;

    const int number = *nPrizeBookIndex * STICKERS_IN_GROUP + index;
    lstStickerIndex->Remove(number);
    Store::SetInt(StickerKey(number), 1);
    Store::SetInt(STICKER_COUNT_KEY, StickersLeft() - 1);
    Store::Save();
}

void Sc_SceneManager::SetStickerInfo(int& group, int& index) {
    group = *nPrizeBookIndex;
    index = *nStickerIndex;
    nPrizeBookIndex = 0;
    nStickerIndex = -1;
}

}
