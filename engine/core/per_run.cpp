#include "engine/core/per_run.h"

#include <vector>

namespace Quorbel::Detail {
namespace {

struct InUse {
    void* owner;
    void (*reset)(void*);
};

std::vector<InUse>& Values() {
    static auto* values = new std::vector<InUse>;
    return *values;
}

}

void ResetAtUnload(void* owner, void (*reset)(void*)) {
    Values().push_back({owner, reset});
}

void ResetPerRunValues() {
    // A destructor may use a value that was reset already, which puts that one on the list again.
    while (!Values().empty()) {
        const InUse last = Values().back();
        Values().pop_back();
        last.reset(last.owner);
    }
}

}
