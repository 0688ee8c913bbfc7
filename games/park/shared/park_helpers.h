#pragma once

#include "framework/framework.h"

/// In a class of clip names: lets those constants be found by a name built at run time, as in
/// `Names::Named(Format("COLORSOUND_{0}", 3))`. An unknown name throws `Error`.
#define NAMED_CONSTANTS(...)                                                                                           \
    static std::string Named(std::string_view name) {                                                                  \
        return ::Quorbel::Park::FindConstant(#__VA_ARGS__, {__VA_ARGS__}, name);                                       \
    }

namespace Quorbel::Park {

/// `names` are separated by commas, in the order of `values`.
std::string FindConstant(std::string_view names, const List<const char*>& values, std::string_view name);

/// `count` different numbers from 0 up to `bound`, each drawn again until it is new.
List<int> DrawDistinct(int count, int bound);

/// The names or colours that one text joins with "_".
List<std::string> PartsOf(std::string_view joined);

/// White for a text that is no colour.
Color HtmlColor(std::string_view text);

bool NameHas(const AnyObject& object, std::string_view word);

/// The child at each index in turn: `Descendant(ship, {0, 2})` is child 2 of child 0.
Ref<SceneObject> Descendant(const AnyObject& object, std::initializer_list<int> indices);

Ref<SpriteRenderer> PictureOf(const AnyObject& object);
Ref<Animator> AnimatorOf(const AnyObject& object);

/// Hides and shows an effect, so that it plays from its beginning.
void Restart(const AnyObject& effect);
void RestartAt(const AnyObject& effect, Vec3 position);

}
