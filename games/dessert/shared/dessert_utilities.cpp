/*
 * Turns fruit, paste and language names into the indices and pictures that the dessert games use,
 * and reads the saved counts of their hints. A lookup that misses falls back instead of failing:
 * to the index after the last name, to index 0 for a language, or to the first item of a list.
 * Code that indexes a list with a fruit or paste result therefore needs an entry for the miss as
 * well.
 */
#include "games/dessert/shared/dessert_utilities.h"

#include "engine/store/store_within.h"

namespace Quorbel::Dessert {
namespace {

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// A miss gives the length of the table, so "rainbow" among the five ice-cream fruits is 5. The
// order of the tables below is thus part of the result, and a name added to one moves its value
// for a miss.
int IndexIn(std::span<const std::string_view> names, const std::string& name) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name)
            return static_cast<int>(i);
    }
    return static_cast<int>(names.size());
}

constexpr std::string_view ICECREAM_FRUITS[] = {"strawberry", "banana", "blueberry", "mint", "choco"};
constexpr std::string_view JUICE_FRUITS[] = {"strawberry", "lemon", "kiwi"};
constexpr std::string_view CUPCAKE_PASTES[] = {"butter", "strawberry", "kiwi", "choco"};

// Skips unset items while it searches. An empty `name` is part of every name and so finds the
// first item that is set; a caller that means "nothing" has to hide the picture itself.
template <class T>
Ref<T> FindByNamePart(const List<Ref<T>>& items, const std::string& name) {
    if (items.Empty())
        return {};
    const Ref<T> found = items.Find([&](const Ref<T>& item) { return item && Contains(item->name, name); });
    return found ? found : items[0];
}

// Unset is 0, and so is a code off the list: "zh" misses, comes back as 4 and is turned into 0.
int IndexOfCode(const std::optional<std::string>& code) {
    constexpr std::string_view CODES[] = {"en", "es", "ko", "pt"};
    const int index = code ? IndexIn(CODES, *code) : 0;
    return index < 4 ? index : 0;
}

}

// The action is taken by value, so the routine keeps it through the wait; what it captured by
// pointer or reference has to live as long.
Routine GameUtilities::CorActionWithDelay(std::function<void()> action, float delay) {
    co_await Seconds(delay);
    if (action)
        action();
}

int GameUtilities::GetIcecreamFruitIndex(const std::string& fruitName) {
    return IndexIn(ICECREAM_FRUITS, fruitName);
}

int GameUtilities::GetJuiceFruitIndex(const std::string& fruitName) {
    return IndexIn(JUICE_FRUITS, fruitName);
}

// Not a strict inverse: "mint" becomes 3 there and comes back from here as "blueberry".
std::string GameUtilities::GetJuiceFruitName(int fruitIndex) {
    return fruitIndex >= 0 && fruitIndex < 3 ? std::string(JUICE_FRUITS[fruitIndex]) : "blueberry";
}

int GameUtilities::GetCupcakePasteIndex(const std::string& fruitName) {
    return IndexIn(CUPCAKE_PASTES, fruitName);
}

// The order of the two names does not matter: "kiwi" with "strawberry" is 1 either way round.
// Should the names hold more than two fruits between them, the first pair tested wins.
int GameUtilities::GetMixedJuiceIndex(const std::string& fruit1, const std::string& fruit2) {
    const auto has = [&](std::string_view fruit) { return Contains(fruit1, fruit) || Contains(fruit2, fruit); };
    const bool strawberry = has("strawberry"), lemon = has("lemon"), kiwi = has("kiwi"), blueberry = has("blueberry");
    if (strawberry && lemon)
        return 0;
    if (strawberry && kiwi)
        return 1;
    if (strawberry && blueberry)
        return 2;
    if (lemon && kiwi)
        return 3;
    if (lemon && blueberry)
        return 4;
    return 5;
}

int GameUtilities::HintsShown(const char* counterKey) {
    return SavedIntWithin(counterKey, 0, 0, HINT_SHOWINGS);
}

bool GameUtilities::WasShown(const char* flagKey) {
    return SavedIntWithin(flagKey, 0, 0, 1) == 1;
}

Ref<Sprite> GameUtilities::FindSpriteByName(const List<Ref<Sprite>>& sprites, const std::string& name) {
    return FindByNamePart(sprites, name);
}

Ref<SceneObject> GameUtilities::FindGOByName(const List<Ref<SceneObject>>& objects, const std::string& name) {
    return FindByNamePart(objects, name);
}

namespace Base_Dessert_iceCream {

std::optional<std::string> LanguageCode::GetCode(Language language) {
    switch (language) {
    case Language::Chinese:
    case Language::ChineseSimplified:
    case Language::ChineseTraditional:
        return "zh";
    case Language::Romanian:
        return "rm";
    case Language::SerboCroatian:
    case Language::Unknown:
        return std::nullopt;
    default: {
        // An empty code becomes unset, so that callers have a single sign for a language without
        // one.
        std::string code = CodeOf(language);
        return code.empty() ? std::nullopt : std::optional(code);
    }
    }
}

int CommonUtilities::GetIndexFromLanguageCode() {
    return IndexOfCode(LanguageCode::GetCode(Util::QBLanguageManager::ContentsLanguage()));
}

int CommonUtilities::GetIndexFromSystemLangCode() {
    return IndexOfCode(LanguageCode::GetCode(Device::SystemLanguage()));
}

}

}
