/*
 * Builds characters and gives them their acts. Character and Puppet each hand a Cutout to a
 * Rigger, which hangs its parts on named joints below "rig", as images on a canvas and as sprites
 * elsewhere. Acts, Reacts and SkeletonActs turn a list of roles into states or animations, with
 * the first as the start. The last four verbs pass the node's object to the functions for the
 * rigged child.
 */
#include "content/kit/art/gallery.h"
#include "content/kit/art/markup.h"
#include "content/kit/characters/cutout.h"
#include "content/kit/node.h"
#include "content/kit/pack.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui.h"

namespace Quorbel::Kit {
namespace {

/// Builds the tree that `Limb` describes, in a cut-out's units.
class Rigger {
public:
    Rigger(const Node& node, float height)
        : m_node(node), m_onCanvas(node.OnCanvas()), m_height(height),
          m_pixelsPerUnit(height / Cutout::HEIGHT * (m_onCanvas ? 1 : 1080 / node.GetPack().ViewHeight())) {}

    void Build(const Cutout& cutout) {
        if (m_onCanvas)
            m_node->GetOrAdd<UiRect>()->SetSize({0.7f * m_height, m_height});
        else
            m_node->GetOrAdd<SortingGroup>();
        // Only "rig" carries the scale, so everything below it is placed in the cut-out's units.
        Node figure = Joint(Joint(m_node, "rig").Scaled(m_height / Cutout::HEIGHT), "figure");
        Part(figure, "tail", cutout.tail, cutout.tailJoint);
        Pair(figure, "leg", cutout.leg, cutout.hip);
        Node hand = Pair(figure, "arm", cutout.arm, cutout.shoulder);
        Part(figure, "body", cutout.body);
        Node head = Part(figure, "head", cutout.head, cutout.neck);
        if (cutout.held)
            Part(hand, "held", cutout.held);
        if (cutout.faceWidth > 0)
            AddFace(head, cutout);
    }

private:
    Node Joint(const Node& parent, const std::string& name, Vec2 at = {}) const {
        Node joint = parent.Child(name);
        // A rectangle of no size has all its anchors at one point, so places below it count from
        // the joint.
        if (m_onCanvas)
            joint->GetOrAdd<UiRect>()->SetSize({});
        return joint.At(at);
    }

    Node Part(const Node& parent, const std::string& name, const std::optional<Art>& art, Vec2 at = {}) const {
        Node joint = Joint(parent, name, at);
        // The empty joint stays, so that other parts can still hang on it.
        if (!art)
            return joint;
        Art tight = art->Tight();
        auto sprite = m_node.GetPack().State<Gallery>().Add(tight, m_pixelsPerUnit, name);
        if (!m_onCanvas)
            return joint.Picture(sprite);

        const Art::Markup& drawn = tight.Source();
        // The image is centred on its rectangle, so it moves to the middle of what is drawn:
        // bounds from (0, 0) to (2, 4) put it at (1, 2).
        Node picture = Joint(joint, "picture", (drawn.low + drawn.high) / 2).Picture(sprite);
        picture.Get<UiRect>()->SetSize(drawn.Extent());
        picture.Get<Image>()->raycastTarget = false;
        return joint;
    }

    /// Returns the right one.
    Node Pair(const Node& parent, const std::string& name, const std::optional<Art>& right, Vec2 at) const {
        Part(parent, "left " + name, right ? std::optional(right->FlippedX()) : right, {-at.x, at.y});
        return Part(parent, "right " + name, right, at);
    }

    void AddFace(const Node& head, const Cutout& cutout) const {
        Node eyes = Joint(head, "eyes", cutout.eyes), mouth = Joint(head, "mouth", cutout.mouth);
        // The index is also cast to Eyes, so the names must keep the order of that enum; the same
        // goes for Mouth below. Only the first shape starts visible.
        for (int i = 0; i < int(std::size(Limb::EYE_SHAPES)); ++i)
            Part(eyes, Limb::EYE_SHAPES[i], EyesArt(Eyes(i)).Sized(cutout.faceWidth)).Hidden(i > 0);
        for (int i = 0; i < int(std::size(Limb::MOUTH_SHAPES)); ++i)
            Part(mouth, Limb::MOUTH_SHAPES[i], MouthArt(Mouth(i)).Sized(cutout.faceWidth)).Hidden(i > 0);

        // Each kind of head has a beat of its own, so that neighbours do not blink together.
        float wait = 2.6f + float(cutout.head->Hash() % 16) / 10;
        // The wait runs from 2.6 to 4.1 seconds; the eyes then close to a tenth of their height in
        // 0.07 seconds and are open again 0.11 later.
        eyes.Idle(Keys(Property::ScaleY, {{0, 1}, {wait, 1}, {wait + 0.07f, 0.1f}, {wait + 0.18f, 1}}).On("open"));
    }

    Node m_node;
    // Must stay declared before m_pixelsPerUnit, whose initializer reads it.
    bool m_onCanvas;
    float m_height, m_pixelsPerUnit;
};

}

Node Node::Character(const Figure& figure, float height) const {
    Rigger(*this, height).Build(CutoutOf(figure));
    return *this;
}

Node Node::Puppet(const Art& art, float size, float faceWidth, Vec2 faceAt) const {
    Cutout cutout;
    cutout.head = art.Sized(Cutout::HEIGHT);
    cutout.neck = {};
    // Shares become cut-out units here, and the rig's scale turns them into shares of `size`: 0.5
    // at size 4 ends up 2 wide. A width of 0 adds no face.
    cutout.faceWidth = faceWidth * Cutout::HEIGHT;
    cutout.eyes = faceAt * Cutout::HEIGHT + Vec2{0, 0.11f * cutout.faceWidth};
    cutout.mouth = faceAt * Cutout::HEIGHT - Vec2{0, 0.08f * cutout.faceWidth};
    Rigger(*this, size).Build(cutout);
    return *this;
}

Node Node::Acts(const std::vector<Role>& roles) const {
    // The first is told by its address, not its name. An empty list adds nothing.
    for (const Role& role : roles)
        &role == &roles.front() ? StartState(role.name, role.motion) : State(role.name, role.motion);
    return *this;
}

Node Node::Reacts(const std::vector<Role>& roles) const {
    // The states come first, since the triggers and transitions below name them.
    Acts(roles);
    for (const Role& role : roles) {
        OnTrigger(role.name, role.name);
        if (&role != &roles.front() && !role.motion.ToClip(role.name)->loop)
            Transition(role.name, roles.front().name);
    }
    return *this;
}

Node Node::SkeletonActs(const std::vector<Role>& roles) const {
    // The first goes through StartAnimation with its default, and so is set to loop.
    for (const Role& role : roles)
        &role == &roles.front() ? StartAnimation(role.name, role.motion) : Animation(role.name, role.motion);
    return *this;
}

Node Node::RiggedChild(const ChildLooks& looks, float height) const {
    BuildChild(m_object, looks);
    GetPack().ShareMeshes(m_object);
    // The armature is scaled and not the node, whose own scale stays free: a height of 2.1 gives
    // 2. It exists only after BuildChild.
    if (height > 0)
        m_object->Find(ChildRig::ARMATURE)->SetLocalScale(height / 1.05f);
    return *this;
}

Node Node::Dress(const ChildPart& part) const {
    DressChild(m_object, part);
    GetPack().ShareMeshes(m_object);
    return *this;
}

Node Node::Looking(Mood mood) const {
    SetChildFace(m_object, mood);
    return *this;
}

Node Node::PartToWear(const ChildPart& part) const {
    BuildChildPart(m_object, part);
    GetPack().ShareMeshes(m_object);
    return *this;
}

}
