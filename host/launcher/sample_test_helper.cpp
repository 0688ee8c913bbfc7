#include "host/launcher/sample_test_helper.h"

#include "framework/util/common_utils.h"

namespace Quorbel {

void SampleTestHelper::MoveToToyCarTest(const std::string& sceneName) {
    if (ResetToyCarRunner)
        (*ResetToyCarRunner)();
    MoveTo(sceneName);
}

void SampleTestHelper::MoveTo(const std::string& sceneName) {
    CommonUtils::LoadSceneAsync(sceneName);
}

}
