#pragma once

#include "engine/scene/component.h"

namespace Quorbel {

/// Lays a back button over every game that the developer launcher opens.
class UiManagerForTestBuild : public Component {
public:
    /// A built-in template whose first child is the button.
    static constexpr const char* CANVAS_PATH = "ForTestBuild/CanvasForTestBuild";

    CONTENT_FIELDS(UiManagerForTestBuild)

    void ClickBackButton();

protected:
    void OnCreate() override;

private:
    void OnSceneLoaded(const std::string& scene);
};

}
