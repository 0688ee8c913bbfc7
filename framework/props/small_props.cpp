#include "framework/props/small_props.h"

#include "engine/packages/packages.h"

namespace Quorbel {
namespace {

/// Awaited, so that a failure reaches the log.
template <class T>
Routine SeeThrough(Task<T> task) {
    co_await task;
}

}

void GravityScale::OnCreate() {
    m_body = Get<Body3D>();
    m_body->useGravity = false;
}

void GravityScale::OnStep() {
    m_body->AddAcceleration({0, globalGravity * gravityScale, 0});
}

void AdressableManager::OnStart() {
    StartRoutine(SeeThrough(Packages::Initialize()));
}

void AdressableTest::OnStart() {
    StartRoutine(SeeThrough(Packages::Instantiate(assetRefernce)));
}

}
