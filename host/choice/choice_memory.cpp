/*
 * Keeps labels by the address of their StoredLabel, so a copy of one would not find what the
 * original stored.
 */
#include "host/choice/choice_memory.h"

namespace Quorbel {

PerRun<ChoiceMemory> ChoiceMemory::Current;

std::string StoredLabel::Get() const {
    const auto& labels = ChoiceMemory::Current->labels;
    const auto stored = labels.find(this);
    return stored != labels.end() ? stored->second : std::string(initial);
}

void StoredLabel::Set(Code label) const {
    ChoiceMemory::Current->labels[this] = label;
}

}
