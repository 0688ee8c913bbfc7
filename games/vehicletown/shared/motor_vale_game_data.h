#pragma once

#include "engine/core/per_run.h"
#include "engine/scene/scene_object.h"

#include <string>
#include <utility>

namespace Quorbel::VehicleTown {

/// What the vehicle-town games, menus and arrows hand on from scene to scene: which game, quiz, drive, colouring, wash
/// and video is being played, with its content label. Nothing makes one or saves it; every field lives for the run of
/// the library, starting at 0, empty or (0, 0). A game that the host opens directly finds the defaults, unless an
/// earlier game of the same run changed them.
class MotorValeGameData {
public:
    /// The wash item's group (0 or 1) and slot (0 to 4); (0, 1) is the mail truck, with its own ending.
    static inline PerRun<std::pair<int, int>> washPair;
    static inline PerRun<Ref<SceneObject>> curColorObj;
    /// Cleared when the main menu starts.
    static inline PerRun<Ref<SceneObject>> curQuizObj, curGameObj, curDriveObj;
    static inline PerRun<int> curVideoClipIdx; ///< 0 to 17.
    static inline PerRun<int> curColorIdx;     ///< 0 to 9.
    static inline PerRun<int> curGameIdx;      ///< The main menu's game, 0 to 6.
    static inline PerRun<int> curQuizIdx;      ///< 0 to 5.
    /// 0 to 9. The camera-car drive sets it from its data asset; the roadside characters read it.
    static inline PerRun<int> curDriveIdx;
    static inline PerRun<int> curWashIdx;            ///< 0 to 9.
    static inline PerRun<std::string> curGameLabel;  ///< "GameBundle" and `curGameIdx`.
    static inline PerRun<std::string> curQuizLabel;  ///< "QuizBundle" and `curQuizIdx`.
    static inline PerRun<std::string> curDriveLabel; ///< "DriveBundle" and `curDriveIdx`.
};

}
