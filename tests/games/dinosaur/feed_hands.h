#pragma once

#include "games/dinosaur/feed/game_feed.h"
#include "tests/support/play/play.h"

namespace Quorbel::Testing {

/// The items that have come out, eaten or not: the copies under the game's item parent, in order.
inline List<Ref<TouchReciever>> ItemsOut(const Ref<Fossara::Game::Feed::GameFeed>& game) {
    List<Ref<TouchReciever>> items;
    for (const Ref<SceneObject>& child : game->itemParent->Children())
        if (const Ref<TouchReciever> item = child->Get<TouchReciever>())
            items.Add(item);
    return items;
}

/// Whether an item is food, as a child tells it by its picture: it is a copy of one of the data's food templates.
inline bool IsFood(const Ref<Fossara::Game::Feed::GameFeed>& game, const Ref<TouchReciever>& item) {
    return game->positiveItems.Any(
        [&](const Ref<TouchReciever>& food) { return item->Owner()->name == food->Owner()->name + "(Clone)"; });
}

/// An item out on the screen that a finger can reach, food or not as asked.
inline Ref<TouchReciever> ReachableItem(Play& play, const Ref<Fossara::Game::Feed::GameFeed>& game, bool food) {
    const List<Ref<TouchReciever>> items = ItemsOut(game);
    return items.Find(
        [&](const Ref<TouchReciever>& item) { return IsFood(game, item) == food && play.CanTouch(item); });
}

}
