/*
 * Builds and changes a tree of scene objects through Node, a light handle on an object and its
 * pack. The verbs are const because they change the object and not the handle, so copies of a node
 * share each change. Row, Grid and Around touch no object and only compute lists of places.
 */
#include "content/kit/node.h"

namespace Quorbel::Kit {

Node Node::Child(const std::string& name) const {
    const Ref<SceneObject> child = SceneObject::Create(name, &*m_object);
    child->layer = m_object->layer;
    if (m_object->Get<UiRect>())
        child->Add<UiRect>();
    return {*m_pack, child};
}

Node Node::Find(const std::string& path) const {
    const Ref<SceneObject> found = m_object->Find(path);
    // The verbs use their object unchecked, so a failed search must end here.
    if (!found)
        throw Error(Format("\"{}\" has no \"{}\"", m_object->Path(), path));
    return {*m_pack, found};
}

Node Node::CopyIn(const Node& original) const {
    return Node(*m_pack, original->Copy(m_object)).Named(original->name);
}

Node Node::At(Vec2 place) const {
    // Without a rectangle the old z is kept, so At and Depth may come in either order.
    if (const Ref<UiRect> rect = m_object->Get<UiRect>())
        rect->SetAnchoredPosition(place);
    else
        m_object->SetLocalPosition({place, m_object->LocalPosition().z});
    return *this;
}

Node Node::Depth(float z) const {
    m_object->SetLocalPosition(m_object->LocalPosition().WithZ(z));
    return *this;
}

Node Node::Scaled(Vec2 factors) const {
    m_object->SetLocalScale({factors, 1});
    return *this;
}

Node Node::Turned(float degrees) const {
    m_object->SetLocalEuler({0, 0, degrees});
    return *this;
}

Node Node::Hidden(bool hidden) const {
    m_object->SetActive(!hidden);
    return *this;
}

Node Node::Named(const std::string& name) const {
    m_object->name = name;
    return *this;
}

Node Node::Tag(const std::string& tag) const {
    m_object->tag = tag;
    return *this;
}

Node Node::Layer(int layer) const {
    m_object->layer = layer;
    for (int i = 0; i < m_object->ChildCount(); ++i)
        (*this)[i].Layer(layer);
    return *this;
}

Node Node::Layer(const std::string& name) const {
    if (Layers::Named(name) < 0)
        throw Error(Format("there is no layer \"{}\"", name));
    return Layer(Layers::Named(name));
}

List<Vec2> Row(int count, Vec2 first, Vec2 last) {
    List<Vec2> places;
    // Three places lie at shares 0, 0.5 and 1; the case of one avoids 0 / 0.
    for (int i = 0; i < count; ++i)
        places.Add(Vec2::Lerp(first, last, count == 1 ? 0.5f : float(i) / float(count - 1)));
    return places;
}

List<Vec2> Grid(int columns, int rows, Vec2 spacing, Vec2 center) {
    List<Vec2> places;
    for (int row = 0; row < rows; ++row) {
        // Three columns at spacing 2 lie at -2, 0 and 2 from the center.
        for (int column = 0; column < columns; ++column)
            places.Add(center + Vec2(column - (columns - 1) / 2.0, (rows - 1) / 2.0 - row) * spacing);
    }
    return places;
}

List<Vec2> Around(int count, Vec2 center, Vec2 radii, float firstDegrees) {
    List<Vec2> places;
    // Dividing by count keeps the last place off the first: four from 90 lie at 90, 180, 270 and
    // 360.
    for (int i = 0; i < count; ++i)
        places.Add(center + Vec2::RIGHT.Rotated(firstDegrees + 360.0f * float(i) / float(count)) * radii);
    return places;
}

}
