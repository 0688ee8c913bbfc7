/*
 * Defines the assets and clip names behind the counting game. SceneBase loads CountingZooData for
 * its sounds, while SceneActivity carries the other three assets as content fields. The sound
 * classes give whole clip names as well as beginnings that a number completes.
 */
#pragma once

#include "framework/framework.h"

namespace Quorbel::Com::Grimbly::Core {

class CountingZooData : public Asset {
public:
    Ref<SoundData> m_soundData;
    Ref<LocSoundData> m_locSoundData;
    CONTENT_FIELDS(CountingZooData, m_soundData, m_locSoundData)

    CHECKED_GETTER(GetSoundData, m_soundData, "[Exception] sound data is null")
    CHECKED_GETTER(GetLocSoundData, m_locSoundData, "[Exception] loc sound data is null")
};

class AppData : public Asset {
public:
    bool _test = false;
    int FirstActivityNum = 0;
    int RoutineActivityNum = 0;
    CONTENT_FIELDS(AppData, _test, FirstActivityNum, RoutineActivityNum)

    int GetFirstActivityNum() const { return FirstActivityNum; }
    int GetRoutineActivityNum() const { return RoutineActivityNum; }
};

class ActivityData : public Asset {
public:
    // GetActivity indexes it directly, so callers must pass a position from 0 to the count less
    // one.
    List<Ref<SceneObject>> _activities;
    CONTENT_FIELDS(ActivityData, _activities)

    Ref<SceneObject> GetActivity(int index) const { return _activities[index]; }
};

class AnimalData : public Asset {
public:
    struct Data {
        std::string id;
        Ref<Sprite> animal, shape;
        RECORD_FIELDS(Data, id, animal, shape)
    };

    List<Data> _datas;
    CONTENT_FIELDS(AnimalData, _datas)

    int GetDataLength() const { return _datas.Count(); }
    const Data& GetData(int index) const { return _datas[index]; }
    /// Null when there is none.
    const Data* GetData(const std::string& id) const {
        // The first match wins if an id occurs twice.
        const int index = _datas.FindIndex([&](const Data& data) { return data.id == id; });
        // The pointer leads into _datas itself and not to a copy, so it should not be kept across
        // a change to that list.
        return index < 0 ? nullptr : &_datas[index];
    }
};

}

namespace Quorbel::Com::Grimbly::Sound {

class CountingZooSoundNames : public SoundNames {
public:
    static constexpr const char* BGM = "bgm";
    static constexpr const char* SFX_APPEAR = "appear";
    static constexpr const char* SFX_BUTTON = "button";
    static constexpr const char* SFX_WRONG = "wrong";
    static constexpr const char* SFX_CORRECT = "correct";
    // CountAloud appends two digits, so 9 gives high_09.
    static constexpr const char* SFX_NUMBER_HIGH = "high_";
    static constexpr const char* SFX_NUMBER_LOW = "low_";
};

/// How the resource paths of the series' counting voices begin, in the content language.
class SFXResPaths {
public:
    static constexpr const char* _soundPath = "Number/";

    static std::string highSoundPath() { return Format("{}res-{}/high_", _soundPath, LanguageCode()); }
    static std::string lowSoundPath() {
        // Any code containing zh gets the high path for both pitches; a code of en gives
        // Number/res-en/low_ here.
        const bool chinese = LanguageCode().find("zh") != std::string::npos;
        return chinese ? highSoundPath() : Format("{}res-{}/low_", _soundPath, LanguageCode());
    }

private:
    // Read anew on each call, so a path follows a change of content language.
    static std::string LanguageCode() {
        return QBLanguageManager::GetLanguageCode(QBLanguageManager::ContentsLanguage());
    }
};

}
