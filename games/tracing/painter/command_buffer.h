#pragma once

#include "engine/core/list.h"

#include <functional>
#include <string>

namespace Quorbel::Painter {

/// Painting work that is written down first and then done at once, in the order it was written.
class CommandBuffer {
public:
    explicit CommandBuffer(std::string name) : name(std::move(name)) {}

    std::string name;

    void Add(std::function<void()> command) { m_commands.Add(std::move(command)); }
    void Execute() const {
        for (const auto& command : m_commands)
            command();
    }
    void Clear() { m_commands.Clear(); }
    int Count() const { return m_commands.Count(); }

private:
    List<std::function<void()>> m_commands;
};

}
