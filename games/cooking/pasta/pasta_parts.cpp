/*
 * Keeps the first hint created as the shared Instance and clears it when that one is destroyed.
 */
#include "games/cooking/pasta/pasta_parts.h"

#include "games/cooking/pasta/pasta_base_game_manager.h"

namespace Quorbel::Cooking {

void PastaNewTutorial::OnCreate() {
    if (!*Instance)
        Instance = this;
    KitchenHint::OnCreate();
}

void PastaNewTutorial::OnDestroy() {
    if (*Instance == this)
        Instance = nullptr;
}

}
