/*
 * Holds the names of built-in scenes as compile-time constants, so that a scene can be named
 * without repeating its text.
 */
#pragma once

namespace Quorbel {

/// The built-in scenes.
struct SceneNames {
    static constexpr const char* ENTRY = "EntryScene";
    static constexpr const char* ACTIVITY = "Activity";
    static constexpr const char* UNLOAD = "UnloadScene";
    static constexpr const char* START = "StartScene";
    static constexpr const char* TEST_LETTERING = "TestLettering";
};

}
