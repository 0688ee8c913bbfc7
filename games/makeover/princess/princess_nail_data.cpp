/*
 * Holds the choices of a salon game and turns them into pictures, package keys and sounds. The
 * pages write the princess, the current finger, the nail records in dic and the bracelet name, and
 * the getters read these back, so the end page can redraw what the room showed.
 * SetAddressableBundle has to fill m_nailData first, because the sprite and sound methods read
 * through it. GameStrat clears the state for a new game, princess included, while Reset undoes
 * only the decoration.
 */
#include "games/makeover/princess/princess_nail_data.h"

namespace Quorbel::PrincessNail {
namespace {

constexpr int PER_COLOR = 5;

int FingerValue(FingerEnum finger) {
    return static_cast<int>(finger);
}

Ref<Sprite> At(const List<Ref<Sprite>>& sprites, int index) {
    return index >= 0 && index < sprites.Count() ? sprites[index] : Ref<Sprite>();
}

}

// The tests run in order and the first hit decides, so a name with both "gold" and "beads" counts
// as gold. A set is split by suffix: "beads" gives "beads 1_0" for the right bracelet and "beads
// 1_1" for the left ring.
List<std::pair<BraceletEnum, std::string>> BraceletSlots(const std::string& name) {
    const auto has = [&](const char* part) { return name.find(part) != std::string::npos; };
    if (has("gold") || has("shell"))
        return {{BraceletEnum::rightBracelet, name}};
    if (has("gorvanti"))
        return {{BraceletEnum::leftBracelet, name + " 1_0"}, {BraceletEnum::rightRing, name + " 1_1"}};
    if (has("beads"))
        return {{BraceletEnum::rightBracelet, name + " 1_0"}, {BraceletEnum::leftRing, name + " 1_1"}};
    return {};
}

void PrincessNailDataMgr::GameStrat() {
    curPrincess = PrincessType::None;
    gameEnd = false;
    curFinger = FingerEnum::LeftThumb;
    BraceletOrRingName.clear();
    dic.Clear();
    isBraceletOn = false;
}

// Keeps curPrincess, so the room goes on with the same princess. curFinger returns to the left
// thumb before HideOtherLine is sent, because each nail compares itself with curFinger to decide
// whether to hide its outline.
void PrincessNailDataMgr::Reset() {
    curFinger = FingerEnum::LeftThumb;
    gameEnd = false;
    dic.Clear();
    BraceletOrRingName.clear();
    Msg::Send("HideOtherLine");
    Msg::Send("HideGlass");
    isBraceletOn = false;
}

// The first record for a finger is stored whole. Later ones are merged into it through the
// pointer, so a new polish leaves a stored sticker in place.
void PrincessNailDataMgr::SaveEveryNailAndColor(FingerEnum finger, const NailShow& show) {
    NailShow* stored = dic.Find(finger);
    if (!stored)
        return dic.Add(finger, show);
    if (show.nailColor != NailColor::None)
        stored->nailColor = show.nailColor;
    if (show.nailPolish != stored->nailPolish)
        stored->nailPolish = show.nailPolish;
}

void PrincessNailDataMgr::SaveEverySticker(FingerEnum finger, const NailShow& show) {
    NailShow* stored = dic.Find(finger);
    if (!stored)
        return dic.Add(finger, show);
    if (!show.sticker.empty())
        stored->sticker = show.sticker;
}

// The pointer leads into dic, so it must not be held across GameStrat or Reset, which clear the
// map.
const NailShow* PrincessNailDataMgr::GetNailShow(FingerEnum finger) const {
    return dic.Find(finger);
}

Ref<Sprite> PrincessNailDataMgr::GetNailSprites(FingerEnum finger) const {
    const List<Ref<Sprite>>& nails =
        curPrincess == PrincessType::SleepingBeauty ? m_nailData->GetBlackNailImgs() : m_nailData->GetWhiteNailImgs();
    // Values 1 to 5 are the left hand, 6 to 10 the right, and the little finger comes first in
    // each group of five: LeftThumb 1 gives 1, LeftLittleFinger 5 gives 0, RightThumb 6 gives 1 +
    // 5 = 6, RightLittleFinger 10 gives 0 + 5 = 5. The picture lists must keep that order.
    const int value = FingerValue(finger);
    return At(nails, value < 6 ? value % PER_COLOR : value % PER_COLOR + PER_COLOR);
}

Ref<Sprite> PrincessNailDataMgr::GetNailPolishSprite(NailColor color, FingerEnum finger) const {
    const NailData& data = *m_nailData;
    const List<Ref<Sprite>>* polish = nullptr;
    switch (color) {
    case NailColor::Blue:
        polish = &data.GetBlueNailPolishImgs();
        break;
    case NailColor::Yellow:
        polish = &data.GetYellowNailPolishImgs();
        break;
    case NailColor::Brown:
        polish = &data.GetBrownNailPolishImgs();
        break;
    case NailColor::Gra_Green:
        polish = &data.GetGra_GreenNailPolishImgs();
        break;
    case NailColor::Green:
        polish = &data.GetGreenNailPolishImgs();
        break;
    case NailColor::Orange_Gra:
        polish = &data.GetOrange_GraNailPolishImgs();
        break;
    case NailColor::Pink:
        polish = &data.GetPinkNailPolishImgs();
        break;
    case NailColor::Purple_Gra:
        polish = &data.GetPurple_GraNailPolishImgs();
        break;
    // None has no pictures. NailEndShow relies on the empty result for a nail that got a sticker
    // but no polish.
    default:
        return {};
    }
    // Both hands share one set of five, so LeftThumb 1 and RightThumb 6 both take picture 1.
    return At(*polish, FingerValue(finger) % PER_COLOR);
}

Ref<Sprite> PrincessNailDataMgr::GetNailStikerSprite(const std::string& name) const {
    return m_nailData->GetStickerImgs().Find([&](const Ref<Sprite>& sprite) { return sprite->name == name; });
}

// List order matters where one picture's name is part of another's: the longer name has to stand
// first, or the shorter one is found in its place.
Ref<Sprite> PrincessNailDataMgr::GetBraceletSprites(const std::string& name) const {
    return m_nailData->GetBraceletImgs().Find(
        [&](const Ref<Sprite>& sprite) { return name.find(sprite->name) != std::string::npos; });
}

Ref<Sprite> PrincessNailDataMgr::GetBraceletEndSprite(const std::string& name) const {
    return m_nailData->GetBraceletEndImgs().Find(
        [&](const Ref<Sprite>& sprite) { return name.find(sprite->name) != std::string::npos; });
}

Ref<Sprite> PrincessNailDataMgr::GetPrincess() const {
    switch (curPrincess) {
    case PrincessType::SnowWhite:
        return m_nailData->SnowWhite;
    case PrincessType::Mermaid:
        return m_nailData->Mermaid;
    case PrincessType::SleepingBeauty:
        return m_nailData->SleepingBeauty;
    case PrincessType::Cinderella:
        return m_nailData->Cinderella;
    default:
        return {};
    }
}

List<Ref<Sprite>> PrincessNailDataMgr::GetPrincessHands() const {
    switch (curPrincess) {
    case PrincessType::SnowWhite:
        return m_nailData->SnowWhiteHands;
    case PrincessType::Mermaid:
        return m_nailData->MermaidHands;
    case PrincessType::SleepingBeauty:
        return m_nailData->SleepingBeautyHands;
    case PrincessType::Cinderella:
        return m_nailData->CinderellaHands;
    default:
        return {};
    }
}

// The backgrounds have their own order, so the enum value cannot serve as the index: SnowWhite is
// 1, but her background is at 3.
Ref<Sprite> PrincessNailDataMgr::GetRoomPrincessBg() const {
    const List<Ref<Sprite>>& backgrounds = m_nailData->bgSprites;
    switch (curPrincess) {
    case PrincessType::SnowWhite:
        return At(backgrounds, 3);
    case PrincessType::Mermaid:
        return At(backgrounds, 2);
    case PrincessType::SleepingBeauty:
        return At(backgrounds, 0);
    case PrincessType::Cinderella:
        return At(backgrounds, 1);
    default:
        return {};
    }
}

std::string PrincessNailDataMgr::GetEndPrincess() const {
    switch (curPrincess) {
    case PrincessType::SnowWhite:
        return "SnowWhiteShow";
    case PrincessType::Mermaid:
        return "MermaidShow";
    case PrincessType::SleepingBeauty:
        return "SleepingBeautyShow";
    case PrincessType::Cinderella:
        return "CinderellaShow";
    default:
        return {};
    }
}

Routine PrincessNailDataMgr::SetAddressableBundle() {
    const DataKey key = DataKey::ByResKey();
    const Ref<NailData> data = co_await LoadDataAsset<NailData>(key);
    // Set before the lobby message and the music, since PlayBgm and the later pages read through
    // it.
    m_nailData = data;
    if (const auto game = Scenes::FindComponent<BaseGameFramework>())
        game->gameDataHandle = LoadHandle(data);
    Msg::Send("LoadLobbyMsg");
    PlayBgm();
}

void PrincessNailDataMgr::PlayBgm() {
    SoundPlayer::Instance()->PlayBGM(m_nailData->GetSoundData()->GetBGMClip("nail bgm"), 0.5f);
}

void PrincessNailDataMgr::PlayCommon(const std::string& name) const {
    SoundPlayer::Instance()->Play(m_nailData->GetSoundData()->GetCommonClip(name), 1.0f);
}

void PrincessNailDataMgr::PlayVoiceSoon(const std::string& name) {
    // Looked up now and captured by value, so the delayed callback needs neither the name nor
    // m_nailData.
    const Ref<SoundClip> voice = m_nailData->GetLocSoundData()->GetLocAudioClip(name);
    Tween::After(this, 0.5f, [voice] { SoundPlayer::Instance()->Play(voice, 1.0f); });
}

void PrincessNailDataMgr::PlayWin() {
    PlayVoiceSoon(Random::Int(0, 2) == 1 ? "nail_you are amazing2" : "nail_wow I love it2");
}

void PrincessNailDataMgr::EnterRoom() {
    PlayVoiceSoon("nail_will you decorate2");
}

void PrincessNailDataMgr::PlaySticter() {
    PlayCommon("keyboard");
}

void PrincessNailDataMgr::PlayNail() {
    PlayCommon("done");
}

void PrincessNailDataMgr::PlaySelect() {
    PlayCommon("select princess");
}

void PrincessNailDataMgr::PlayBracelet() {
    PlayCommon("sticker_select");
}

void PrincessNailDataMgr::NextBtn() {
    PlayCommon("button click");
}

}
