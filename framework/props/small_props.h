#pragma once

#include "engine/animation/animator.h"
#include "engine/physics/body_3d.h"
#include "engine/render/sprite.h"

namespace Quorbel {

/// Gives the 3D body on its object a gravity of its own.
class GravityScale : public Component {
public:
    float gravityScale = 1;
    float globalGravity = -9.81f;
    CONTENT_FIELDS(GravityScale, gravityScale, globalGravity)

protected:
    void OnCreate() override;
    void OnStep() override;

private:
    Ref<Body3D> m_body;
};

/// One slot of a stamp board.
class StampSlot {
public:
    virtual void ChangeSprite(Ref<Sprite> sprite) = 0;

protected:
    ~StampSlot() = default;
};

/// Only holds the parts of a stamp board.
class StampAniCon : public Component {
public:
    List<Ref<Animator>> anis;
    List<Ref<StampSlot>> stamps;
    CONTENT_FIELDS(StampAniCon, anis, stamps)
};

struct BehaviourState {
    std::string ID;
    Ref<SceneObject> Obj;
    RECORD_FIELDS(BehaviourState, ID, Obj)
};

/// Keeps, of its object's children, the one named after the run's topic, shown, and removes the others, as it is
/// created: so that one package holds a scene for each of its topics. With none of that name, the one named after the
/// host's resource key is kept, and with none of that either, the first. The
/// children wait hidden in content, so that only the one kept ever starts; put it first on its object, so that the
/// components after it find the kept scene.
class TopicChoice : public Component {
public:
    /// The object takes the kept child's name, for what goes by its name.
    bool takesName = false;
    CONTENT_FIELDS(TopicChoice, takesName)

protected:
    void OnCreate() override;
};

/// Does nothing; content may still name it.
class TestCompression : public Component {
public:
    CONTENT_FIELDS(TestCompression)
};

/// Initialises the content packages when it starts.
class AdressableManager : public Component {
public:
    CONTENT_FIELDS(AdressableManager)

protected:
    void OnStart() override;
};

/// Puts a copy of a packaged template at the top of the scene when it starts.
class AdressableTest : public Component {
public:
    std::string assetRefernce; ///< The template's key.
    CONTENT_FIELDS(AdressableTest, assetRefernce)

protected:
    void OnStart() override;
};

}
