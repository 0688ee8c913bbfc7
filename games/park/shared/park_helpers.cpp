/*
 * Helpers that the park games share for choosing and finding things at run time. Constants are
 * looked up by name, distinct numbers are drawn, and texts become colours or lists. The rest are
 * shortcuts into the scene, from a piece to its child, picture or animator, and a way to replay an
 * effect.
 */
#include "games/park/shared/park_helpers.h"

#include "framework/util/html_color.h"
#include "framework/util/text.h"

namespace Quorbel::Park {

// Walks the names and counts along, so the n-th name yields the n-th value. `NAMED_CONSTANTS`
// passes its argument list as one text, which has spaces after the commas; they are removed before
// comparing.
std::string FindConstant(std::string_view names, const List<const char*>& values, std::string_view name) {
    int index = 0;
    for (std::string& candidate : SplitText(names, ',')) {
        std::erase(candidate, ' ');
        if (candidate == name)
            return values[index];
        ++index;
    }
    throw Error(Format("there is no constant {}", name));
}

List<int> DrawDistinct(int count, int bound) {
    // With fewer numbers than asked for, the loop below could never fill the list.
    if (count > bound)
        throw Error(Format("can't draw {} different numbers out of {}", count, bound));
    List<int> drawn;
    while (drawn.Count() < count) {
        if (const int number = Random::Int(0, bound); !drawn.Contains(number))
            drawn.Add(number);
    }
    return drawn;
}

List<std::string> PartsOf(std::string_view joined) {
    List<std::string> parts;
    for (const std::string& part : SplitText(joined, '_'))
        parts.Add(part);
    return parts;
}

Color HtmlColor(std::string_view text) {
    return ParseHtmlColor(text).value_or(Color::WHITE);
}

bool NameHas(const AnyObject& object, std::string_view word) {
    return object->name.find(word) != std::string::npos;
}

Ref<SceneObject> Descendant(const AnyObject& object, std::initializer_list<int> indices) {
    Ref<SceneObject> found = object;
    for (const int index : indices)
        found = found->Child(index);
    return found;
}

Ref<SpriteRenderer> PictureOf(const AnyObject& object) {
    return object->Get<SpriteRenderer>();
}

Ref<Animator> AnimatorOf(const AnyObject& object) {
    return object->Get<Animator>();
}

void Restart(const AnyObject& effect) {
    effect->SetActive(false);
    effect->SetActive(true);
}

void RestartAt(const AnyObject& effect, Vec3 position) {
    // Moved first, so that the effect starts at its new place.
    effect->SetPosition(position);
    Restart(effect);
}

}
