/*
 * Asks Android for a permission and remembers that it was asked. The operator makes a lasting
 * object on first use, with the Android component beside it, and passes its calls on to that
 * component. The platform alone says what is granted; the stored number only tells a refusal from
 * a question not yet put.
 */
#include "framework/permission/qb_permission.h"

#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/device/permissions.h"
#include "engine/store/store.h"
#include "framework/singleton/singleton_support.h"

#include <optional>

namespace Quorbel {
namespace {

struct Names {
    const char* savedKey;
    const char* platformName;
};

// The enum's value is the index, so the entries must stand in the order of `PermissionType`:
// `Storage` is 2 and takes the third. A new type needs its entry at the same place.
const Names& NamesOf(PermissionType type) {
    static const List<Names> NAMES{{"Camera", "android.permission.CAMERA"},
                                   {"Mic", "android.permission.RECORD_AUDIO"},
                                   {"Storage", "android.permission.WRITE_EXTERNAL_STORAGE"},
                                   {"ATT", ""}};
    return NAMES[static_cast<int>(type)];
}

/// Time for the platform's dialog to take the focus.
constexpr float DIALOG_SECONDS = 0.2f;

PerRun<std::optional<NativeObject>> permissionClass, activity;

}

NativeObject QBAndroidPermission::AJC() {
    // Looked up once per run. A lookup that throws leaves this empty, and the next call tries
    // again.
    if (!*permissionClass)
        *permissionClass = NativeBridge::StaticField("com.quorbel.zentro.Permission", "class");
    return **permissionClass;
}

NativeObject QBAndroidPermission::Context() {
    if (!*activity)
        *activity = NativeBridge::CurrentActivity();
    return **activity;
}

bool QBAndroidPermission::IsGranted(PermissionType type) {
    // Also leaves the name in `p`, which `corRequestPermission` then passes to the platform. An
    // empty name means there is nothing to ask for.
    p = NamesOf(type).platformName;
    return p.empty() || Permissions::IsGranted(p);
}

PermissionState QBAndroidPermission::CheckPermission(PermissionType _type) {
    constexpr int NOT_ASKED = static_cast<int>(PermissionState::ShouldAsk);
    if (IsGranted(_type))
        return PermissionState::Granted;
    // Nothing stored reads as 2, `ShouldAsk`. A finished request stores 0 or 1, so a permission
    // granted once and withdrawn later reads 1 here and gives `Denied`.
    const bool asked = Store::GetInt(NamesOf(_type).savedKey, NOT_ASKED) != NOT_ASKED;
    return asked ? PermissionState::Denied : PermissionState::ShouldAsk;
}

Routine QBAndroidPermission::corRequestPermission(PermissionType _type) {
    if (!IsGranted(_type)) {
        Permissions::Request(p);
        // The focus is still the application's just after the request; without this pause the loop
        // below could end before the dialog is up.
        co_await Seconds(DIALOG_SECONDS);
        while (!Engine::HasFocus())
            co_await NextFrame();
    }
    // Asked afresh, since the answer is known only now. It is stored even when no dialog was
    // needed.
    Store::SetInt(NamesOf(_type).savedKey, IsGranted(_type) ? 1 : 0);
    p.clear();
}

Ref<QBPermissionOperator> QBPermissionOperator::Instance() {
    if (!s_instance) {
        Singletons::AddAsInstance(Singletons::CreateLasting("PermissionObj"), *s_instance);
        // On the same object as the operator, whose two calls both go through it.
        s_backend = s_instance->Owner()->Add<QBAndroidPermission>();
        if (!s_backend)
            Log::Info("null");
    }
    return *s_instance;
}

Routine QBPermissionOperator::corPermissionRequest(PermissionType _type) {
    co_await StartRoutine(s_backend->corRequestPermission(_type));
}

}
