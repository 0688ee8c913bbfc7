#pragma once

#include "engine/core/list.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/ref.h"

namespace Quorbel {

/// The components of one kind that a service has to look after, in the order they joined. They usually join in OnEnable
/// and leave in OnDisable.
template <class T>
class Roster {
public:
    static void Add(T* member) { s_members->push_back(member); }
    static void Remove(T* member) {
        // What goes is usually among the last that came.
        const auto found = std::find(s_members->rbegin(), s_members->rend(), member);
        if (found == s_members->rend())
            return;
        if (*s_loops > 0)
            *found = nullptr;
        else
            s_members->erase(std::next(found).base());
    }

    /// Calls `visit(T&)` under a Guard. Members may come and go meanwhile; those that come wait for the next loop.
    static void ForEach(auto&& visit) {
        std::vector<T*>& members = *s_members;
        ++*s_loops;
        for (std::size_t i = 0, count = members.size(); i < count; ++i) {
            if (T* member = members[i])
                Guard([&] { visit(*member); });
        }
        if (--*s_loops == 0)
            std::erase(members, nullptr);
    }
    static List<Ref<T>> All() {
        List<Ref<T>> all;
        ForEach([&](T& member) { all.Add(&member); });
        return all;
    }
    static bool Empty() { return s_members->empty(); }

private:
    static inline PerRun<std::vector<T*>> s_members;
    static inline PerRun<int> s_loops;
};

}
