#pragma once

#include "host/launcher/game_infos.h"

namespace Quorbel {

/// Writes `RunGameSetting` for an entry of the developer launcher. Each writer knows its own group of entries, and
/// fields that an entry does not name keep the values of the previous launch.
struct RunGameSettingHelper {
    static void SetupGame(GameInfos game);
    static void SetupNormalPuzzleGame(GameInfos game);
    static void SetupPIECEPuzzleGame(GameInfos game);
    static void SetupPuzzleObjGame(GameInfos game);
    static void SetupDinoGame(GameInfos game);
    static void SetupMotorvale_WashGame(GameInfos game);
    static void SetUpMotorvale_ColoringCarGame(GameInfos game);
    static void SetupNuvadel_BirthdayGame(GameInfos game);
};

}
