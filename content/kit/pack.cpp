#include "content/kit/pack.h"

namespace Quorbel::Kit {
namespace {

std::vector<Recipe>& Recipes() {
    static std::vector<Recipe> recipes;
    return recipes;
}

}

Node Pack::Controller() {
    return Keyed("gamecontroller_" + m_label);
}
Node Pack::Template(const std::string& name) {
    return {*this, SceneObject::CreateInert(name)};
}
Node Pack::Scene(const std::string& name) {
    return Keyed("scene:" + name);
}

Node Pack::Keyed(const std::string& key) {
    const Node root = Template(LastPart(key));
    Put(key, root.Object());
    return root;
}

void Pack::Put(const std::string& key, Ref<Object> object) {
    m_entries.Add(key, std::move(object));
}
std::string Pack::LastPart(const std::string& key) {
    return key.substr(key.rfind('/') + 1);
}

const std::vector<Recipe>& Recipe::All() {
    return Recipes();
}

bool Recipe::Register(Recipe recipe) {
    const auto place = std::ranges::upper_bound(Recipes(), std::tie(recipe.label, recipe.file), {},
                                                [](const Recipe& other) { return std::tie(other.label, other.file); });
    Recipes().insert(place, std::move(recipe));
    return true;
}

}
