#pragma once

#include "engine/core/list.h"
#include "engine/core/ref.h"

#include <string>

/// The steps of `BaseGameFramework::ShowEnding`, for the few games that show the ending in their own way.
namespace Quorbel::EndingScreen {

/// "Ending_01" or "Ending_02" at random, or "Ending_fail". It draws a number either way.
std::string ChooseName(bool isCompleted);
/// Where the built-in resources hold the screen of that name, and its sound.
std::string TemplatePath(const std::string& name);
std::string SoundPath(const std::string& name);
/// Every screen and its sound, loaded for as long as the answer is kept, so that showing one then loads nothing.
List<Ref<Object>> LoadAll();

}
