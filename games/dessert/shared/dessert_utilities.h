#pragma once

#include "framework/framework.h"

#include <functional>
#include <optional>

namespace Quorbel::Dessert {

struct GameUtilities {
    /// Waits, then runs the action if there is one. Every delayed voice, hint and effect of the dessert games goes
    /// through it.
    static Routine CorActionWithDelay(std::function<void()> action, float delay);

    /// "strawberry" 0, "banana" 1, "blueberry" 2, "mint" 3, "choco" 4, anything else (the rainbow) 5.
    static int GetIcecreamFruitIndex(const std::string& fruitName);
    /// "strawberry" 0, "lemon" 1, "kiwi" 2, anything else 3.
    static int GetJuiceFruitIndex(const std::string& fruitName);
    /// The other way round: any index but 0 to 2 is the blueberry.
    static std::string GetJuiceFruitName(int fruitIndex);
    /// "butter" 0, "strawberry" 1, "kiwi" 2, "choco" 3, anything else 4.
    static int GetCupcakePasteIndex(const std::string& fruitName);
    /// 0 to 5: the pairs of strawberry, lemon, kiwi and blueberry in that order, matched by the names' contents; a
    /// single fruit, or kiwi with blueberry, is 5.
    static int GetMixedJuiceIndex(const std::string& fruit1, const std::string& fruit2);

    /// A hint shows while it has been shown at most once, and each showing adds one to its count.
    static constexpr int HINT_SHOWINGS = 2;
    /// The saved count of a hint's showings, 0 to 2; anything else there reads as 0, after a warning.
    static int HintsShown(const char* counterKey);
    /// Whether a demonstration shown only once has been: its saved flag is 1. Anything but 0 or 1 reads as 0.
    static bool WasShown(const char* flagKey);

    /// The first whose name contains `name`; else the first. Absent for an empty list.
    static Ref<Sprite> FindSpriteByName(const List<Ref<Sprite>>& sprites, const std::string& name);
    static Ref<SceneObject> FindGOByName(const List<Ref<SceneObject>>& objects, const std::string& name);
};

namespace Base_Dessert_iceCream {

struct LanguageCode {
    /// Two letters, such as "en" or "ko"; all three Chinese are "zh" and Romanian is "rm". None for Serbo-Croatian
    /// and for a language the list lacks.
    static std::optional<std::string> GetCode(Language language);
};

struct CommonUtilities {
    /// The dessert's language index of the content language: "en" 0, "es" 1, "ko" 2, "pt" 3, anything else 0.
    static int GetIndexFromLanguageCode();
    /// The same for the device's language.
    static int GetIndexFromSystemLangCode();
};

}

}
