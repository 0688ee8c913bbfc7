/*
 * Stores two templates under the paths that SimplePopupManager names: a veil with a message panel,
 * which starts at opacity 0, and a button of its own. The texts of both start empty.
 */
#include "framework/props/simple_popup.h"

#include "content/kit/kit.h"

namespace Quorbel::Kit {

using SimplePopup::SimplePopupManager;

RECIPE(Pack::BUILT_IN) {
    const Node veil =
        pack.Keyed(SimplePopupManager::CANVAS_PATH).OverlayCanvas(500).Opacity(0).Wash(Inks::BLACK.Faded(0.5f));
    const Node panel = veil.Child("Panel").Panel(1000, 800, Inks::WHITE).InColumn();
    panel.Child("Message").Size(900, 280).Child("Text").Stretch().Label("", 60);

    const Node button = pack.Keyed(SimplePopupManager::BUTTON_PATH).Panel(560, 140, Inks::WHITE).With<Button>();
    button.Child("Text").Label("", 56);
}

}
