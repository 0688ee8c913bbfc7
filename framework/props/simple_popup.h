#pragma once

#include "engine/core/per_run.h"
#include "engine/scene/component.h"

#include <functional>
#include <string>

namespace Quorbel::SimplePopup {

/// One button of a pop-up, made from the template by `Create`.
struct SimplePopupButton {
    SimplePopupButton(std::string text, Color textColor, Color backgroundColor, Ref<SceneObject> parentTransform,
                      Ref<SceneObject> buttonTemplate, std::function<void()> onClickEvent);

    /// In place of the one made before, if any.
    void Create();
    void Destroy();

    std::string text;
    Color textColor;
    Color backgroundColor;
    Ref<SceneObject> sceneObject;
    Ref<SceneObject> parentTransform;
    Ref<SceneObject> buttonTemplate;
    std::function<void()> onClickEvent;
};

/// A message with buttons over the scene: `CreatePopup`, `AddButton` for each, then `ShowPopup`.
class SimplePopupManager : public Component {
public:
    static constexpr const char* CANVAS_PATH = "SimplePopupResources/Canvas";
    static constexpr const char* BUTTON_PATH = "SimplePopupResources/Button";
    static constexpr float FADE_SECONDS = 0.5f;
    CONTENT_FIELDS(SimplePopupManager)

    /// The first in the scene; absent when there is none.
    static Ref<SimplePopupManager> Instance();

    /// Drops the buttons of the last pop-up.
    void CreatePopup(std::string message, Color messageColor = Color::WHITE, Color backgroundColor = Color::BLACK);
    /// A click runs `onClickEvent` and then hides the pop-up.
    void AddButton(std::string buttonText, std::function<void()> onClickEvent);
    void AddButton(std::string buttonText, Color buttonTextColor, Color buttonBackgroundColor,
                   std::function<void()> onClickEvent);
    void ShowPopup();
    void HidePopup();

protected:
    void OnCreate() override;

private:
    void StartFade(Routine fade);
    Routine FadeIn(float second);
    Routine FadeOut(float second);

    Ref<SceneObject> _canvas;
    Ref<SceneObject> m_buttonTemplate;
    std::string _message;
    Color _messageColor;
    Color _backgroundColor;
    List<SimplePopupButton> buttons;
    RoutineHandle m_fade;
};

}
