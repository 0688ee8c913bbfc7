#pragma once

#include "games/running/pizza/pizza_running.h"

namespace Quorbel::PizzaRunning {

/// The runner. Obstacles know his collider by the "gvt" in its object's name.
class PlayerObj : public Component {
public:
    Ref<Animator> anim;
    Ref<SoundClip> jump1, jump2;
    Ref<SceneObject> Canvas_GO;
    CONTENT_FIELDS(PlayerObj, anim, jump1, jump2, Canvas_GO)

    bool isJump = false;
    bool isCollide = false; ///< From a hit until the next tile is recycled; the speed-up's clock rests meanwhile.
    bool jumpFlag = false;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    Routine CorJump();

    Ref<Body2D> m_body;
    Ref<BoxCollider2D> m_collider;
};

class ObstacleObj : public Component {
public:
    /// Where the pop-up kind puts the second child of its parent.
    static constexpr Vec3 POPPED_UP{8.99f, -7.88f, 0}, SUNK{8.99f, -10.88f, 0};

    bool animFlag = false; ///< It is of the pop-up kind.
    Ref<Animator> anim;
    CONTENT_FIELDS(ObstacleObj, animFlag, anim)

    bool canCollide = true;

    void OnOverlapBegin(Ref<Collider2D> other) override;

protected:
    void OnCreate() override { m_collider = Get<BoxCollider2D>(); }

private:
    Routine CorBlink(Ref<SceneObject> runner);

    Ref<BoxCollider2D> m_collider;
};

/// Scrolls the street, whose children are its tiles. A tile's first child is its obstacle, or has that as its own
/// first.
class GameBGController : public Component {
public:
    static constexpr float xFlag = 29.6f; ///< The width of a tile.

    float moveSpeed = 5;
    float increaseAmount = 5; ///< The speed that one speed-up adds, and the seconds that it takes.
    Ref<PlayerObj> playerObj;
    Ref<SceneObject> storeObj;
    CONTENT_FIELDS(GameBGController, moveSpeed, increaseAmount, playerObj, storeObj)

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void CheckSpeed();
    Routine CorSpeedUp();
    void Recycle();

    Ref<SceneObject> tailObj;
    float oldFlag = 0;
    List<Ref<SceneObject>> bgObjs; ///< From left to right.
    RoutineHandle speedUpCoroutine;
    float playTime = 0;
    bool speedFlag = false;
};

/// Throws a copy of its template every few seconds of running.
class ObstacleSpawner : public Component {
public:
    Ref<SceneObject> SpawnObj;
    CONTENT_FIELDS(ObstacleSpawner, SpawnObj)

protected:
    void OnStart() override { StartRoutine(CorSpawn()); }

private:
    Routine CorSpawn();
};

/// On a child of a thrown object. It does the runner no harm.
class SpawnObstacleObj : public Component {
public:
    CONTENT_FIELDS(SpawnObstacleObj)

    void OnOverlapBegin(Ref<Collider2D> other) override;

protected:
    void OnStart() override;

private:
    Ref<Body2D> m_body;
};

}
