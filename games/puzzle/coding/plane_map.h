#pragma once

#include "engine/core/fields.h"
#include "engine/core/list.h"

namespace Quorbel::TheTollivexCompany::PlaneMapGenerator {

/// A corner is named for its place in a loop of road: `Corner_BL`, the bottom left one, opens up and to the right.
enum class TileType { Empty, Straight_H, Straight_V, Corner_BL, Corner_BR, Corner_TL, Corner_TR, Start, End };

struct PlaneMapRow {
    List<TileType> columns;
    RECORD_FIELDS(PlaneMapRow, columns)

    PlaneMapRow() = default;
    explicit PlaneMapRow(int columnCount) : columns(List<TileType>::Filled(columnCount, TileType::Empty)) {}
};

/// A grid of tiles. Row 0 is the top one, and column 0 the left one.
struct PlaneMapData {
    int row = 2;
    int column = 5;
    List<PlaneMapRow> rows;
    RECORD_FIELDS(PlaneMapData, row, column, rows)

    int Row() const { return row; }
    int Column() const { return column; }
    const List<PlaneMapRow>& Rows() const { return rows; }

    /// `Empty` where the map holds no tile.
    TileType GetTile(int rowIndex, int columnIndex) const {
        return Holds(rowIndex, columnIndex) ? rows[rowIndex].columns[columnIndex] : TileType::Empty;
    }
    /// Does nothing where the map holds no tile.
    void SetTile(int rowIndex, int columnIndex, TileType tileType) {
        if (Holds(rowIndex, columnIndex))
            rows[rowIndex].columns[columnIndex] = tileType;
    }

private:
    bool Holds(int rowIndex, int columnIndex) const {
        return rows.HasIndex(rowIndex) && rows[rowIndex].columns.HasIndex(columnIndex);
    }
};

}
