#pragma once

#include "host/choice/choice_memory.h"
#include "host/choice/game_setting_helper.h"

#include <memory>
#include <optional>
#include <span>

namespace Quorbel {

/// A game family: it knows how its topics and keys become the run settings of one game.
class GameType {
public:
    virtual ~GameType() = default;
    /// Writes `RunGameSetting`.
    virtual void SetupAdressableLabel() = 0;
};

/// The family that a choice settled on.
struct WorkingGame {
    std::unique_ptr<GameType> gameType;

    void SetupAdressableLabel() { gameType->SetupAdressableLabel(); }
};

/// One line of a family's table. The first line that fits decides; with none, topic and label stay as they are.
struct TopicRule {
    Code code;       ///< The host's topic, or ANY_TOPIC.
    Code topic;      ///< The internal topic, or SAME_TOPIC.
    Code label = {}; ///< Empty leaves the stored label alone.
    Code key = {};
    std::optional<int> loadWay = {};

    /// The line fits only this converted resource key.
    constexpr TopicRule ForKey(Code only) const { return {code, topic, label, only, loadWay}; }
    constexpr TopicRule Loaded(int way) const { return {code, topic, label, key, way}; }
};

/// A family whose mapping is a table of topics.
class TableFamily : public GameType {
public:
    void SetupAdressableLabel() override;

protected:
    using Topic = ResourceTypes;
    static constexpr Code ANY_TOPIC = {};
    static constexpr Code SAME_TOPIC = {};

    /// A family without a key leaves `ResKey` unwritten, one without a load way `GameResourceLoadWay`.
    TableFamily(const StoredLabel& label, std::span<const TopicRule> rules, Code type, Code topic,
                std::optional<Code> key, std::optional<int> loadWay = FROM_PACKAGES);

    /// The field that a few families know by another name.
    std::optional<int>& LoadWay() { return gameResourceLoadWay; }

    int gameCode = 0; ///< Not used by the choice.

private:
    void SetupGameTopic(std::span<const TopicRule> rules);

    const StoredLabel& m_label;
    std::string gameType;
    std::string gameTopic;
    std::optional<std::string> gameResourceKey;
    std::optional<int> gameResourceLoadWay;
};

}
