#pragma once

#include "engine/core/per_run.h"
#include "engine/device/native_bridge.h"
#include "engine/scene/component.h"

namespace Quorbel {

enum class PermissionType { Camera, Mic, Storage, ATT };
enum class PermissionState { Denied, Granted, ShouldAsk };

/// A platform's way of asking the user for a permission.
class QBPermission : public Component {
public:
    /// Lasts until the user has answered.
    virtual Routine corRequestPermission(PermissionType _type) = 0;
    /// `ShouldAsk` until a first request has ended.
    virtual PermissionState CheckPermission(PermissionType _type) = 0;
};

/// Android has no tracking permission, so `ATT` is granted without asking.
class QBAndroidPermission : public QBPermission {
public:
    CONTENT_FIELDS(QBAndroidPermission)

    /// The host's permission class, and its activity. Both throw when the host has none.
    static NativeObject AJC();
    static NativeObject Context();

    Routine corRequestPermission(PermissionType _type) override;
    PermissionState CheckPermission(PermissionType _type) override;

private:
    bool IsGranted(PermissionType type);

    /// The platform's name for the permission in hand.
    std::string p;
};

/// Where games ask: run `corPermissionRequest` to its end, then check.
class QBPermissionOperator : public Component {
public:
    CONTENT_FIELDS(QBPermissionOperator)

    static Ref<QBPermissionOperator> Instance();

    Routine corPermissionRequest(PermissionType _type);
    PermissionState CheckPermission(PermissionType _type) { return s_backend->CheckPermission(_type); }

private:
    static inline PerRun<Ref<QBPermissionOperator>> s_instance;
    static inline PerRun<Ref<QBPermission>> s_backend;
};

}
