/*
 * Gives the failures reported to the host as a text in ErrorMessage and a number in ErrorCode. The
 * launch code takes the constants of the same name from both and hands them on together, so a pair
 * has to be changed together.
 */
#pragma once

#include "framework/game/game_host.h"

namespace Quorbel {

/// The errors that the host can be told. Hosts compare the messages: spelling and final blanks stay as they are.
struct ErrorConstant {
    struct ErrorMessage {
        static constexpr const char* GAME_WRAPPER_NOGAME = "There is no game in this version";
        static constexpr const char* GAME_WRAPPER_JSON_PARSING_FAILURE = "Json Parsing failure";
        // Taken from GameHost, like the code of the same name, so that the framework and the host
        // layer report the same pair.
        static constexpr const char* GAME_FRAMEWORK_RESOURCE_NOT_FOUND = GameHost::RESOURCE_NOT_FOUND_MESSAGE;
        static constexpr const char* GAME_DOWNLOAD_COMMONERROR = "Adressable commonError ";
        static constexpr const char* GAME_DOWNLOAD_ADRESSABLE_LABELING_FAILURE = "Adressable labelng failure";
        static constexpr const char* GAME_DOWNLOAD_ADRESSABLE_NO_KEY = "There is no adressable key";
        static constexpr const char* GAME_DOWNLOAD_ADRESSABLE_CATALOG = "Adressable catalog error ";
        static constexpr const char* GAME_DOWNLOAD_ADRESSABLE_BUNDLE = "Adressable bundle error ";
        static constexpr const char* GAME_DOWNLOAD_ADRESSABLE_TIMEOUT =
            "The game bundle download failed because the connection timed out";
        static constexpr const char* GAME_DOWNLOAD_ADRESSABLE_UPDATE_NOT_AVAILABLE = "Content update not available";
        static constexpr const char* GAME_DOWNLOAD_ADRESSABLE_CHAINOPERATION_FAILED =
            "ChainOperation failed because dependent operation failed";
        // Both names hold the same text, so a host that compares messages cannot tell the two
        // apart.
        static constexpr const char* GAME_FRAMEWORK_COMMON = "GAMECODE";
        static constexpr const char* GAME_WORKINGGAME_COMMON = "GAMECODE";
    };

    // Some messages, such as GAME_FRAMEWORK_COMMON, have no number of the same name here.
    struct ErrorCode {
        static constexpr int GAME_WRAPPER_NOGAME = 100;
        static constexpr int GAME_WRAPPER_JSON_PARSING_FAILURE = 101;
        static constexpr int GAME_FRAMEWORK_RESOURCE_NOT_FOUND = GameHost::RESOURCE_NOT_FOUND_CODE;
        static constexpr int GAME_DOWNLOAD_COMMONERROR = 400;
        static constexpr int GAME_DOWNLOAD_ADRESSABLE_LABELING_FAILURE = 401;
        static constexpr int GAME_DOWNLOAD_ADRESSABLE_NO_KEY = 402;
        static constexpr int GAME_DOWNLOAD_ADRESSABLE_CATALOG = 403;
        static constexpr int GAME_DOWNLOAD_ADRESSABLE_BUNDLE = 404;
        static constexpr int GAME_DOWNLOAD_ADRESSABLE_TIMEOUT = 405;
        // A text, unlike its int neighbours, so it cannot be passed as the errorCode of
        // FailedGameDownload.
        static constexpr const char* GAME_WORKINGGAME_COMMON = "GAMECODE";
    };
};

}
