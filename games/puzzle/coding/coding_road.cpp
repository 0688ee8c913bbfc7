/*
 * Turns a map into a playable road. RoadSetting picks the map and its grid, RoadSpriteSetting
 * draws the tiles and finds the start, and CorrectDirListSetting walks from there to collect the
 * answers and the places the character will step to. The grid must be chosen first, because
 * TilePicture looks tiles up in it.
 */
#include "games/puzzle/coding/coding_game.h"

namespace Quorbel::GVTCodingGame {
namespace {

struct Step {
    MoveDir direction;
    int rows, columns;
};

/// In the order that the walk tries them.
constexpr Step STEPS[] = {{MoveDir::Up, -1, 0}, {MoveDir::Down, 1, 0}, {MoveDir::Left, 0, -1}, {MoveDir::Right, 0, 1}};

}

void GVTCodingGameManager::RoadSetting() {
    const PlaneMapData map = _gameData->GetMapData();
    _mapColumn = map.Column();
    // Replaces the field with its child, so this may run only once.
    _map_Tran = _map_Tran->Child(_mapColumn == 5 ? 1 : 0);
    _correctDirectionList = CorrectDirListSetting(RoadSpriteSetting(map), map);
}

MapPosition GVTCodingGameManager::RoadSpriteSetting(const PlaneMapData& map) {
    // A map without a Start tile is walked from row 0, column 0.
    MapPosition start;
    for (int r = 0; r < map.Row(); ++r) {
        for (int c = 0; c < map.Column(); ++c) {
            const TileType tile = map.GetTile(r, c);
            // Start and End have no road picture, so they give -1 and reach the branches below.
            if (const int index = ConvertTileToIndex(tile); index >= 0) {
                const Ref<SceneObject> picture = TilePicture({r, c});
                picture->Get<SpriteRenderer>()->sprite = _gameData->GetRoadSpriteList()[index];
                picture->SetActive(true);
            } else if (tile == TileType::Start) {
                start = {r, c};
                _game_GVT_Tran->SetPosition(TilePicture(start)->Position());
            } else if (tile == TileType::End) {
                _endPointIndex = EndPosSetting(r, c);
            }
        }
    }
    return start;
}

Ref<SceneObject> GVTCodingGameManager::TilePicture(MapPosition place) const {
    return _map_Tran->Child(place.row)->Child(place.column)->Child(0);
}

// With Start, Straight_H and Corner_TR in row 0, and Corner_BL, Straight_H and End in columns 2 to
// 4 of row 1, the result is Right, Right, Down, Right. The walk stops beside End, which CanConnect
// does not accept.
List<MoveDir> GVTCodingGameManager::CorrectDirListSetting(MapPosition startPos, const PlaneMapData& map) {
    MapPosition current = startPos, previous = startPos;
    const auto beyond = [&](const Step& step) {
        return MapPosition{current.row + step.rows, current.column + step.columns};
    };
    const auto isOpen = [&](const Step& step) {
        const MapPosition next = beyond(step);
        // Excluding the previous tile keeps the walk from turning back. Negative places need no
        // test here: GetTile gives Empty for them, which never connects.
        return next.row < map.Row() && next.column < map.Column() && next != previous &&
               CanConnect(step.direction, map.GetTile(next.row, next.column));
    };

    List<MoveDir> directions;
    // Without the bound, a road that closes into a ring would never end.
    while (directions.Count() < map.Row() * map.Column()) {
        const Step* step = std::ranges::find_if(STEPS, isOpen);
        if (step == std::end(STEPS))
            break;
        // The target is worked out from the old current before exchange overwrites it.
        previous = std::exchange(current, beyond(*step));
        directions.Add(step->direction);
        _movePosList.Add(TilePicture(current)->Position());
    }
    return directions;
}

bool GVTCodingGameManager::CanConnect(MoveDir moveDir, TileType nextTile) {
    using enum TileType;
    // The next tile must open towards the side it is entered from: moving Left enters through its
    // right side, so Corner_BL fits and Corner_BR does not.
    switch (moveDir) {
    case MoveDir::Left:
        return nextTile == Straight_H || nextTile == Corner_BL || nextTile == Corner_TL;
    case MoveDir::Right:
        return nextTile == Straight_H || nextTile == Corner_BR || nextTile == Corner_TR;
    case MoveDir::Up:
        return nextTile == Corner_TL || nextTile == Corner_TR;
    case MoveDir::Down:
        return nextTile == Corner_BL || nextTile == Corner_BR;
    }
    return false;
}

int GVTCodingGameManager::ConvertTileToIndex(TileType tile) {
    using enum TileType;
    return List{Corner_TL, Corner_TR, Corner_BL, Corner_BR, Straight_H}.IndexOf(tile);
}

int GVTCodingGameManager::EndPosSetting(int r, int c) {
    // Row 1, columns 2 to 4 give 2 to 4, row 0, column 3 gives 1, and the rest give 0. The number
    // ends the name of the box's idle animation.
    if (r == 1 && c >= 2 && c <= 4)
        return c;
    return r == 0 && c == 3 ? 1 : 0;
}

}
