/*
 * Holds the pictures of the cut-out jigsaw in two assets, one for the cutting and one for the name
 * and picture of a single puzzle.
 */
#pragma once

#include "framework/framework.h"

namespace Quorbel::CutJigsaw {

/// The cutting that all boards share. The lists go by piece.
class PuzzleCommonData : public Asset {
public:
    // A shape added or removed here needs the same change at the same index of m_pieceShadowList,
    // or the later pieces get another piece's outline.
    List<Ref<Texture>> m_pieceList;       ///< Shapes.
    List<Ref<Texture>> m_pieceShadowList; ///< Outlines.
    Ref<Texture> m_boardLine;
    CONTENT_FIELDS(PuzzleCommonData, m_pieceList, m_pieceShadowList, m_boardLine)

    CHECKED_GETTER(GetPieceList, m_pieceList, "[Exception] puzzle piece texture list is empty or null")
    CHECKED_GETTER(GetPieceShadowList, m_pieceShadowList,
                   "[Exception] puzzle piece shadow texture list is empty or null")
    CHECKED_GETTER(GetBoardPieceLine, m_boardLine, "[Exception] puzzle piece board line texture is null")
};

class PuzzleData : public Asset {
public:
    std::string m_puzzleName;
    Ref<Texture> m_boardTex;
    CONTENT_FIELDS(PuzzleData, m_puzzleName, m_boardTex)

    CHECKED_GETTER(GetPuzzleName, m_puzzleName, "[Exception] puzzle name is null or empty")
    CHECKED_GETTER(GetBoardPiece, m_boardTex, "[Exception] puzzle board texture is null")
};

}
