#pragma once

namespace Quorbel::MyBody {

// The states that every game of the body series keeps in its own fields.

enum class SceneState {
    Ready = 0,
    Normal = 1,
    Sub = 2,
    AnswerActiveTime = 3,
    AnswerTime = 4,
    StampTime = 5,
    StickerTime = 6
};

/// The state's name as the logs write it.
constexpr const char* StateName(SceneState state) {
    constexpr const char* NAMES[] = {"Ready",      "Normal",    "Sub",        "AnswerActiveTime",
                                     "AnswerTime", "StampTime", "StickerTime"};
    const int index = static_cast<int>(state);
    return index >= 0 && index < 7 ? NAMES[index] : "";
}

enum class DragState { None = 0, Drag = 1 };

enum class ClickState { None = 0, Began = 1, Drag = 2, End = 3 };

}
