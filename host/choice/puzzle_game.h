#pragma once

#include "host/choice/game_type.h"

namespace Quorbel {

/// The lookups of the puzzle family. A lookup that finds nothing answers with the number of the last one that did.
struct NormalPuzzleGameHelper {
    /// Whether the topic names a jigsaw board, and the board's number.
    static std::pair<bool, int> CheckNormalPuzzleTopic(Code topic);
    /// The piece puzzle's resource key for a host's key.
    static std::string CheckPiecePuzzleTopic(Code key);
};

/// Chooses among the puzzles from topic and key together.
class PuzzleGame : public GameType {
public:
    static constexpr StoredLabel PUZZLEGAME_LABEL{"lb_puzzle"};
    static constexpr Code PUZZLE_DINO_LABEL = "lb_puzzle_dino";
    static constexpr Code COLOR_PUZZLE_LABEL = "lb_puzzle_color";
    static constexpr Code PIECE_PUZZLE_LABEL = "lb_puzzle_piece";
    static constexpr Code OBJ_PUZZLE_LABEL = "lb_puzzle_obj";

    PuzzleGame(Code type, Code topic, Code key);
    void SetupAdressableLabel() override;

private:
    void SetupGameTopic(Code topic);
    void SetUpGameLabel(Code key);
    void SetUpDefaultKeyLabel();
    void UsePackage(Code label, int index);

    std::string gameType;
    std::string gameTopic;
    std::string gameResourceKey;
    int gameIndex = 1;
    int resourceWay = FROM_BUILT_IN;
};

}
