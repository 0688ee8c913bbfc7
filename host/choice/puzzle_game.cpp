/*
 * Works out which puzzle a topic and a key mean together, and holds the answer until
 * SetupAdressableLabel passes it on. The topic table gives the first values; the key may then
 * override them or, as "default", leave the choice to the topic. The label is not kept in the
 * object but in the stored PUZZLEGAME_LABEL, and the lookups keep their last hit in ChoiceMemory,
 * so an earlier choice can show through in a later one.
 */
#include "host/choice/puzzle_game.h"

#include "host/choice/puzzle_tables.h"
#include "host/launch/trimmed.h"

namespace Quorbel {
namespace {

using Topic = ResourceTypes;
using Boards = NormalPuzzleCommon;
using Pieces = PiecePuzzleCommon;

struct NormalPuzzleGames {
    Code topicName;
    int resourceKey;
};

// Each board is listed under a plain word and under a Topic constant, both with the same number.
constexpr NormalPuzzleGames puzzleGameList[] = {
    {"sand", Boards::NORMAL_PUZZLE_GAME_SAND},         {Topic::SAND, Boards::NORMAL_PUZZLE_GAME_SAND},
    {"birthday", Boards::NORMAL_PUZZLE_GAME_BIRTHDAY}, {Topic::BIRTHDAY, Boards::NORMAL_PUZZLE_GAME_BIRTHDAY},
    {"cake", Boards::NORMAL_PUZZLE_GAME_CAKE},         {Topic::CAKE, Boards::NORMAL_PUZZLE_GAME_CAKE},
    {"cleaning", Boards::NORMAL_PUZZLE_GAME_CLEANING}, {Topic::CLEANING, Boards::NORMAL_PUZZLE_GAME_CLEANING},
    {"wash", Boards::NORMAL_PUZZLE_GAME_WASH},         {Topic::WASH, Boards::NORMAL_PUZZLE_GAME_WASH},
};

struct PiecePuzzleGames {
    Code key;
    Code resourceKeyIndex;
};

constexpr PiecePuzzleGames piecePuzzleGameList[] = {
    {"PIECESEA", Pieces::PIECE_PUZZLE_GAME_SEA},         {"piecesea", Pieces::PIECE_PUZZLE_GAME_SEA},
    {"PIECEDINO", Pieces::PIECE_PUZZLE_GAME_DINO},       {"piecedino", Pieces::PIECE_PUZZLE_GAME_DINO},
    {"PIECEANIMAL", Pieces::PIECE_PUZZLE_GAME_ANIMAL},   {"pieceanimal", Pieces::PIECE_PUZZLE_GAME_ANIMAL},
    {"PIECEVEHICLE", Pieces::PIECE_PUZZLE_GAME_VEHICLE}, {"piecevehicle", Pieces::PIECE_PUZZLE_GAME_VEHICLE},
    {"PIECEINSECT", Pieces::PIECE_PUZZLE_GAME_INSECT},   {"pieceinsect", Pieces::PIECE_PUZZLE_GAME_INSECT},
    {"PIECECLOTHES", Pieces::PIECE_PUZZLE_GAME_CLOTHES}, {"piececlothes", Pieces::PIECE_PUZZLE_GAME_CLOTHES},
};

// A row with just the two codes means index 1, built in, and no label of its own.
struct PuzzleTopic {
    Code code, topic;
    int index = 1;
    int loadWay = FROM_BUILT_IN;
    Code label = {};
};

// SEA and HIDE_SEA both become "sea", and the two Christmas topics both become "christmas"; later
// only the stored label tells them apart.
constexpr PuzzleTopic TOPICS[] = {
    {Topic::Gorvanti, "gvt"},
    {Topic::TOY, "toy"},
    {Topic::Colors, "colors"},
    {Topic::SEA, "sea", 9},
    {Topic::Christmas, "christmas", 7},
    {Topic::DINO, "dino"},
    {Topic::PIECE_PUZZLE, "piece"},
    {Topic::PIECE_PUZZLE_CAPITAL, "piece"},
    {Topic::HOSPITAL, "hospital", 4, FROM_PACKAGES},
    {Topic::SPORTDAY, "sportsday", 10, FROM_PACKAGES},
    {Topic::VIOLIN, "violin", 8, FROM_PACKAGES},
    {Topic::DINOSAUR, "dinosaur", 3, FROM_PACKAGES},
    {Topic::REEFKIN, "reefkin", 2, FROM_PACKAGES},
    {Topic::Animal, "animal", 1, FROM_PACKAGES, "lb_puzzle_animal"},
    {Topic::HALLOWEEN, "halloween", 1, FROM_PACKAGES, "lb_puzzle_halloween"},
    {Topic::MART, "mart", 1, FROM_PACKAGES, "lb_puzzle_mart"},
    {Topic::HIDE_SEA, "sea", 1, FROM_PACKAGES, "lb_puzzle_sea"},
    {Topic::HIDE_CHRISTMAS, "christmas", 1, FROM_PACKAGES, "lb_puzzle_christmas"},
    {Topic::OBJECT, "obj"},
};

/// The internal topics that are boards of the colour puzzle, with their indexes.
constexpr std::pair<Code, int> COLOR_BOARDS[] = {
    {"colors", 1},    {"reefkin", 2}, {"dinosaur", 3}, {"hospital", 4},
    {"christmas", 7}, {"violin", 8},  {"sea", 9},      {"sportsday", 10},
};

}

std::pair<bool, int> NormalPuzzleGameHelper::CheckNormalPuzzleTopic(Code topic) {
    ChoiceMemory& memory = *ChoiceMemory::Current;
    // The flag is cleared for each lookup but the number is not, so a miss returns false together
    // with the old number.
    memory.finalResult = false;
    for (const NormalPuzzleGames& row : puzzleGameList) {
        if (row.topicName == topic) {
            memory.finalResult = true;
            memory.finalResourceKey = row.resourceKey;
        }
    }
    return {memory.finalResult, memory.finalResourceKey};
}

std::string NormalPuzzleGameHelper::CheckPiecePuzzleTopic(Code key) {
    ChoiceMemory& memory = *ChoiceMemory::Current;
    // "PIECEDINO" gives "1"; a key that is in no row leaves the remembered text as it is.
    for (const PiecePuzzleGames& row : piecePuzzleGameList)
        if (row.key == key)
            memory.finalPieceResourceKey = row.resourceKeyIndex;
    return memory.finalPieceResourceKey;
}

PuzzleGame::PuzzleGame(Code type, Code topic, Code key) : gameType(type), gameTopic(topic), gameResourceKey(key) {
    // The topic goes first, because the label step reads the gameTopic and gameIndex that it sets.
    SetupGameTopic(topic);
    SetUpGameLabel(key);
}

void PuzzleGame::SetupAdressableLabel() {
    GameSettingHelper::SetupNewAdressableInfo(gameType, gameTopic, gameIndex, PUZZLEGAME_LABEL.Get(), gameResourceKey,
                                              resourceWay);
}

void PuzzleGame::SetupGameTopic(Code topic) {
    // Rows are compared with the parameter and not with gameTopic, so a topic that was just
    // replaced is not matched again by a later row.
    for (const PuzzleTopic& row : TOPICS) {
        if (row.code != topic)
            continue;
        gameTopic = row.topic;
        gameIndex = row.index;
        resourceWay = row.loadWay;
        if (!row.label.empty())
            PUZZLEGAME_LABEL.Set(row.label);
    }
}

void PuzzleGame::SetUpGameLabel(Code key) {
    // These keys are tested before the topic, so "trex" picks the dino package even for a piece
    // topic. The index from the topic row is kept.
    if (key == "finding") {
        UsePackage("lb_puzzle_findingroad", gameIndex);
    } else if (key == "trex") {
        UsePackage(PUZZLE_DINO_LABEL, gameIndex);
    } else if (key == "default") {
        SetUpDefaultKeyLabel();
    } else if (Trimmed(gameTopic) == "piece") {
        gameResourceKey = NormalPuzzleGameHelper::CheckPiecePuzzleTopic(key);
        UsePackage(PIECE_PUZZLE_LABEL, 0);
    } else if (gameTopic == "obj") {
        UsePackage(OBJ_PUZZLE_LABEL, 0);
    } else {
        // Other keys fall back to index 1 of "lb_puzzle", while the load way stays as the topic
        // row left it.
        gameIndex = 1;
        PUZZLEGAME_LABEL.Set("lb_puzzle");
    }
}

void PuzzleGame::SetUpDefaultKeyLabel() {
    if (gameTopic == "toy")
        return UsePackage("lb_puzzle_hidenseek", gameIndex);

    // The silhouette puzzles share these two topics with the colour puzzle, and have stored their label by now.
    const bool sharedTopic = gameTopic == "sea" || gameTopic == "christmas";
    // HIDE_SEA has stored "lb_puzzle_sea", which contains "sea", so it stops here with index 1.
    // SEA stores no label, so if "lb_puzzle" is still in place it goes on to colour board 9.
    if (sharedTopic && PUZZLEGAME_LABEL.Get().find(gameTopic) != std::string::npos)
        return;

    // UsePackage also replaces the load way, so "colors", built in by its topic row, now comes
    // from the packages.
    for (const auto& [topic, index] : COLOR_BOARDS)
        if (topic == gameTopic)
            return UsePackage(COLOR_PUZZLE_LABEL, index);

    // For "sand" the first lookup leaves 12 in ChoiceMemory. The second one, for "christmas",
    // finds nothing and returns 12 again, which becomes the resource key "12".
    if (NormalPuzzleGameHelper::CheckNormalPuzzleTopic(gameTopic).first) {
        UsePackage(COLOR_PUZZLE_LABEL, 7);
        gameTopic = "christmas";
        // No row holds "christmas", so the board is still the one that the first lookup found.
        gameResourceKey = std::to_string(NormalPuzzleGameHelper::CheckNormalPuzzleTopic(gameTopic).second);
    }
}

void PuzzleGame::UsePackage(Code label, int index) {
    PUZZLEGAME_LABEL.Set(label);
    gameIndex = index;
    resourceWay = FROM_PACKAGES;
}

}
