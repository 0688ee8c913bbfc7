/*
 * Gathers what a cutting game takes from its asset, and the keys of its clips. The asset class
 * holds two sound sets and a list of templates and hands them out through checked getters, each
 * with its own message, so that an error tells which field was missing. The name class holds no
 * state and is only a table of string constants.
 */
#pragma once

#include "games/tracing/fruit/cutting.h"

namespace Quorbel::FruitTracing {

class TracingHabitFruitData : public Asset {
public:
    Ref<SoundData> m_soundData;
    Ref<LocSoundData> m_locSoundData;
    // A template's place is its fruit, so an entry put in the middle of the list moves all later
    // ones to another `FruitType`. The enum and the asset have to change together.
    List<Ref<TracingObjectController>> m_listTracingObj; ///< Templates, in the order of `FruitType`.
    CONTENT_FIELDS(TracingHabitFruitData, m_soundData, m_locSoundData, m_listTracingObj)

    CHECKED_GETTER(GetSoundData, m_soundData, "[Exception] Tracing game sound data is null")
    CHECKED_GETTER(GetLocSoundData, m_locSoundData, "[Exception] Tracing game loc sound data is null")
    CHECKED_GETTER(GetTracingObjList, m_listTracingObj, "[Exception] Tracing game tracing object list is null or zero")
};

// The constants shorten what their strings spell out: FRUITS_MUSG is the mushroom, FRUITS_CUS the
// cucumber. OPEN and the fruit keys begin with "cut fruits_", the others with "tracing_fruit_", so
// one kind cannot be derived from the other.
class TracingHabitSoundNames : public SoundNames {
public:
    static constexpr const char* BGM = "tracing_fruit_bgm";
    static constexpr const char* OPEN = "cut fruits_slice";
    static constexpr const char* FRUITS_TOMATO = "cut fruits_tomato";
    static constexpr const char* FRUITS_PINE = "cut fruits_pineapple";
    static constexpr const char* FRUITS_PEAR = "cut fruits_pear";
    static constexpr const char* FRUITS_ORANGE = "cut fruits_orange";
    static constexpr const char* FRUITS_MUSG = "cut fruits_mushroom";
    static constexpr const char* FRUITS_MANGO = "cut fruits_mango";
    static constexpr const char* FRUITS_LEMON = "cut fruits_lemon";
    static constexpr const char* FRUITS_KIWI = "cut fruits_kiwi";
    static constexpr const char* FRUITS_EGG = "cut fruits_eggplant";
    static constexpr const char* FRUITS_DRAG = "cut fruits_dragon fruit";
    static constexpr const char* FRUITS_CUS = "cut fruits_cucumber";
    static constexpr const char* FRUITS_CARROT = "cut fruits_carrot";
    static constexpr const char* FRUITS_PEPER = "cut fruits_bell pepper";
    static constexpr const char* FRUITS_AVO = "cut fruits_avocado";
    static constexpr const char* FRUITS_APPLE = "cut fruits_apple";
    static constexpr const char* TRANS = "tracing_fruit_trans";
    static constexpr const char* START = "tracing_fruit_";
    static constexpr const char* POPUP = "tracing_fruit_02";
    static constexpr const char* APPEAR = "tracing_fruit_appear";
    static constexpr const char* TOOL_APPEAR = "tracing_fruit_tool_appear";
    static constexpr const char* TRACING_TOUCH = "tracing_fruit_touch_";
    static constexpr const char* TRACING_DONE = "tracing_fruit_done";
    static constexpr const char* TRACING_ENDING = "tracing_fruit_ending";
    static constexpr const char* OUT = "tracing_fruit_out";
    static constexpr const char* END_01 = "tracing_fruit_end_01";
    static constexpr const char* END_02 = "tracing_fruit_end_02";
};

}
