/*
 * Turns a table of topic rules into the settings of one game. The constructor stores the raw
 * values first, and then a single rule may replace the topic, label and load way.
 * SetupAdressableLabel later passes the result on, through the helper call that suits the values
 * present.
 */
#include "host/choice/game_type.h"

namespace Quorbel {

TableFamily::TableFamily(const StoredLabel& label, std::span<const TopicRule> rules, Code type, Code topic,
                         std::optional<Code> key, std::optional<int> loadWay)
    : m_label(label), gameType(type), gameTopic(topic), gameResourceKey(key), gameResourceLoadWay(loadWay) {
    SetupGameTopic(rules);
}

void TableFamily::SetupGameTopic(std::span<const TopicRule> rules) {
    for (const TopicRule& rule : rules) {
        const bool topicFits = rule.code == ANY_TOPIC || rule.code == gameTopic;
        // A rule with a key never fits a family without one, since an empty optional equals no
        // text.
        const bool keyFits = rule.key.empty() || rule.key == gameResourceKey;
        if (!topicFits || !keyFits)
            continue;
        if (rule.topic != SAME_TOPIC)
            gameTopic = rule.topic;
        if (!rule.label.empty())
            m_label.Set(rule.label);
        if (rule.loadWay)
            gameResourceLoadWay = rule.loadWay;
        return;
    }
}

void TableFamily::SetupAdressableLabel() {
    constexpr int INDEX = 1;
    const std::string label = m_label.Get();
    // A family without a key must have a load way, because this call needs its value.
    if (!gameResourceKey)
        GameSettingHelper::SetupAdressableInfo(gameType, gameTopic, INDEX, label, *gameResourceLoadWay);
    else if (!gameResourceLoadWay)
        GameSettingHelper::SetupNewAdressableInfo(gameType, gameTopic, INDEX, label, *gameResourceKey);
    else
        GameSettingHelper::SetupNewAdressableInfo(gameType, gameTopic, INDEX, label, *gameResourceKey,
                                                  *gameResourceLoadWay);
}

}
