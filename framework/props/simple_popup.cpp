/*
 * Shows a message with buttons on a canvas of its own, which is copied from the built-in resources
 * at creation and stays there, transparent, between pop-ups. `CreatePopup` and `AddButton` only
 * note what is wanted; `ShowPopup` makes the buttons, writes the text and fades the canvas in. A
 * click on a button fades it out again.
 */
#include "framework/props/simple_popup.h"

#include "engine/core/time.h"
#include "engine/packages/built_in.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui.h"

namespace Quorbel::SimplePopup {
namespace {

PerRun<Ref<SimplePopupManager>> instance;

void Write(const Ref<SceneObject>& label, const std::string& text, Color color) {
    label->Get<Text>()->text = text;
    label->Get<Text>()->color = color;
}

}

SimplePopupButton::SimplePopupButton(std::string text, Color textColor, Color backgroundColor,
                                     Ref<SceneObject> parentTransform, Ref<SceneObject> buttonTemplate,
                                     std::function<void()> onClickEvent)
    : text(std::move(text)), textColor(textColor), backgroundColor(backgroundColor),
      parentTransform(std::move(parentTransform)), buttonTemplate(std::move(buttonTemplate)),
      onClickEvent(std::move(onClickEvent)) {}

void SimplePopupButton::Create() {
    // Showing the same pop-up twice therefore does not double its buttons.
    Destroy();
    sceneObject = buttonTemplate->Copy(parentTransform);
    sceneObject->SetLocalScale(1);
    sceneObject->Get<Button>()->onClick.Add(onClickEvent);
    sceneObject->Get<Image>()->color = backgroundColor;
    // A template without a child is a button without a label.
    if (sceneObject->ChildCount() > 0)
        Write(sceneObject->Child(0), text, textColor);
}

void SimplePopupButton::Destroy() {
    if (sceneObject)
        sceneObject->Destroy();
}

Ref<SimplePopupManager> SimplePopupManager::Instance() {
    // Searches the scene again on each call until a manager is found, then keeps it.
    if (!instance)
        instance = Scenes::FindComponent<SimplePopupManager>();
    return *instance;
}

void SimplePopupManager::OnCreate() {
    _canvas = BuiltIn::Load<SceneObject>(CANVAS_PATH)->Copy();
    const Ref<CanvasGroup> group = _canvas->Get<CanvasGroup>();
    group->SetAlpha(0);
    // Transparent alone is not enough: the unseen canvas would still take the clicks meant for the
    // scene.
    group->interactable = group->blocksRaycasts = false;
    m_buttonTemplate = BuiltIn::Load<SceneObject>(BUTTON_PATH);
}

void SimplePopupManager::CreatePopup(std::string message, Color messageColor, Color backgroundColor) {
    // Clearing the list does not remove the buttons' objects from the scene, so they are destroyed
    // first. The new message and colours wait for `ShowPopup`.
    for (SimplePopupButton& button : buttons)
        button.Destroy();
    buttons.Clear();
    _message = std::move(message);
    _messageColor = messageColor;
    _backgroundColor = backgroundColor;
}

void SimplePopupManager::AddButton(std::string buttonText, std::function<void()> onClickEvent) {
    AddButton(std::move(buttonText), Color::BLACK, Color::WHITE, std::move(onClickEvent));
}

void SimplePopupManager::AddButton(std::string buttonText, Color buttonTextColor, Color buttonBackgroundColor,
                                   std::function<void()> onClickEvent) {
    const auto onClick = [self = Ref(this), action = std::move(onClickEvent)] {
        // An empty `std::function` throws when called, and a button that only closes the pop-up
        // has none. The hide comes last, so its fade replaces one that the action started.
        if (action)
            action();
        self->HidePopup();
    };
    buttons.Add(
        {std::move(buttonText), buttonTextColor, buttonBackgroundColor, _canvas->Child(0), m_buttonTemplate, onClick});
}

void SimplePopupManager::ShowPopup() {
    for (SimplePopupButton& button : buttons)
        button.Create();
    const Ref<SceneObject> panel = _canvas->Child(0);
    // The layout of the canvas template is relied on here: its first child is the panel, and the
    // message is the first child of the panel's first child.
    Write(panel->Child(0)->Child(0), _message, _messageColor);
    panel->Get<Image>()->color = _backgroundColor;
    StartFade(FadeIn(FADE_SECONDS));
}

void SimplePopupManager::HidePopup() {
    StartFade(FadeOut(FADE_SECONDS));
}

void SimplePopupManager::StartFade(Routine fade) {
    // Two fades at once would undo each other's steps for ever.
    m_fade.Stop();
    m_fade = StartRoutine(std::move(fade));
}

Routine SimplePopupManager::FadeIn(float second) {
    const Ref<CanvasGroup> group = _canvas->Get<CanvasGroup>();
    // The scene beneath is shut off from the first frame, while the buttons answer only once the
    // pop-up is fully shown.
    _canvas->Get<Image>()->raycastTarget = group->blocksRaycasts = true;
    group->interactable = false;
    group->SetAlpha(0);
    while (group->Alpha() < 1) {
        // Time over duration makes the fade independent of the frame rate: at 0.02 s a frame and
        // 0.5 s in all, each step is 0.04, about 25 frames.
        group->SetAlpha(group->Alpha() + Time::Delta() / second);
        co_await NextFrame();
    }
    group->interactable = true;
}

Routine SimplePopupManager::FadeOut(float second) {
    const Ref<CanvasGroup> group = _canvas->Get<CanvasGroup>();
    group->interactable = false;
    // Sets its own starting point, as `FadeIn` does, so it can take over from a fade stopped
    // halfway.
    group->SetAlpha(1);
    while (group->Alpha() > 0) {
        group->SetAlpha(group->Alpha() - Time::Delta() / second);
        co_await NextFrame();
    }
    // Only now do clicks reach the scene again.
    _canvas->Get<Image>()->raycastTarget = group->blocksRaycasts = false;
}

}
