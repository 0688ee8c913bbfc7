/*
 * Builds resource and save paths, and the key of the first-run flag, from `activityName` and
 * `contentsName`. Both are read anew on each call, so a change to them moves later paths and
 * selects another flag.
 */
#include "framework/util/qb_list_data_manager.h"

#include "engine/device/device.h"
#include "engine/store/files.h"
#include "engine/store/store.h"

namespace Quorbel::Util {

std::string QBListDataManager::GetResourceCommonBasePath(const std::string& resourceType) {
    return "_common/" + resourceType + "/";
}

std::string QBListDataManager::GetActivityResourceCommonBasePath(const std::string& resourceType) {
    return "gamescenes/" + *activityName + "/_common/" + resourceType + "/";
}

std::string QBListDataManager::GetResourcePath(const std::string& resourceType) {
    return "gamescenes/" + *activityName + "/" + resourceType + "/";
}

std::string QBListDataManager::GetResourceContentsPath(const std::string& resourceType) {
    // The content's folder goes in front of the type: "gamescenes/<activity>/<contents>/<type>/".
    return GetResourcePath(*contentsName + "/" + resourceType);
}

std::string QBListDataManager::GetCommonPopupPath(const std::string& resourceType) {
    return "_common/_ui/popup/" + resourceType + "/";
}

std::string QBListDataManager::GetLocalSavePath() {
    return Files::Join(Device::DataFolder(), "my_app_data") + "/SaveData/" + *activityName + "/" + *contentsName + "/";
}

std::string QBListDataManager::FirstRunKey() {
    // Changing this format would make contents that have already run count as new.
    return *activityName + "_" + *contentsName + "_firstrun";
}

bool QBListDataManager::IsGameFirstRun() {
    // 0 means not yet run; `SetGameFirstRun` writes 1.
    return Store::GetInt(FirstRunKey()) == 0;
}

void QBListDataManager::SetGameFirstRun() {
    Store::SetInt(FirstRunKey(), 1);
    Store::Save();
}

}
