#pragma once

#include "content/kit/node.h"

#include <functional>
#include <map>
#include <string>

namespace Quorbel::Kit {

/// The models shown so far by the name of their look: a second node of a look shows the first one's very mesh and
/// materials, so that a thing shown many times is stored and loaded once. One recipe keeps one for what it builds, or
/// one for each part of it that names its looks on its own; `pack.State<SharedModels>()` gives one for the whole
/// package.
class SharedModels {
public:
    Node Show(const Node& node, const std::string& look, const std::function<Model()>& make,
              Ink outline = Node::MODEL_OUTLINE) {
        if (const auto shown = m_shown.find(look); shown != m_shown.end())
            return node.SameModel3D(shown->second);
        m_shown.emplace(look, node.Model3D(make(), outline));
        return node;
    }

private:
    std::map<std::string, Node> m_shown;
};

}
