/*
 * Remembers loaded documents by weak handles and frees those that nothing but other kept documents
 * refers to. `Keep` adds to the list; after a scene change, the hook at the end of the frame runs
 * `Collect`, which asks `FindReachable` what is still in use and discards the rest. At unload
 * everything on the list is discarded, in use or not.
 */
#include "engine/packages/loaded_content.h"

#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/scene/scenes.h"

#include <unordered_map>

namespace Quorbel::LoadedContent {
namespace {

struct Kept {
    std::vector<Weak<Object>> objects;

    Objects Living() const {
        Objects living;
        for (const Weak<Object>& object : objects) {
            if (object)
                living.push_back(object.Lock());
        }
        return living;
    }
};

struct Keeper {
    std::vector<Kept> documents;
    bool sceneChanged = false;

    Keeper() {
        Scenes::Loaded().Add([this](const std::string&) { sceneChanged = true; });
    }
};

PerRun<Keeper> keeper;

void DiscardAll() {
    if (!keeper.IsInUse())
        return;
    for (const Kept& document : std::exchange(keeper->documents, {}))
        Discard(document.Living());
}

// Only at the end of the frame has the old scene let go of its handles.
const FrameHook collectAfterScene(Phase::Destruction, [] {
    if (keeper.IsInUse() && std::exchange(keeper->sceneChanged, false))
        Collect();
});
const FrameHook discardAtUnload(Phase::Unload, DiscardAll, 200);

/// For each document, whether a handle from outside leads to it.
std::vector<bool> FindReachable(const std::vector<Kept>& documents) {
    std::unordered_map<const Object*, size_t> documentOf;
    std::vector<int64_t> handlesFromOutside(documents.size());
    for (size_t index = 0; index < documents.size(); index++) {
        for (const Ref<Object>& object : documents[index].Living()) {
            documentOf[object.Get()] = index;
            // The one taken off is the temporary handle that `Living` has just made.
            handlesFromOutside[index] += object->GetAnchor()->refs - 1;
        }
    }

    std::vector<std::vector<size_t>> leadsTo(documents.size());
    for (const auto& [object, index] : documentOf) {
        Types::SaveReferring(*object).ForEachReference([&](const Ref<Object>& target) {
            if (auto found = documentOf.find(target.Get()); found != documentOf.end()) {
                // A reference from a kept document is no handle from outside. Take an asset and a
                // template that refer to each other: both counts drop from 1 to 0, so neither is
                // held. With one more handle on the asset, it keeps 1 and leads to the template,
                // so both stay.
                handlesFromOutside[found->second]--;
                leadsTo[index].push_back(found->second);
            }
        });
    }

    std::vector<size_t> pending;
    for (size_t index = 0; index < documents.size(); index++) {
        if (handlesFromOutside[index] != 0)
            pending.push_back(index);
    }
    std::vector<bool> reachable(documents.size());
    while (!pending.empty()) {
        size_t index = pending.back();
        pending.pop_back();
        // A document may be queued several times, but only its first visit adds what it leads to,
        // so loops come to an end.
        if (!reachable[index])
            pending.insert(pending.end(), leadsTo[index].begin(), leadsTo[index].end());
        reachable[index] = true;
    }
    return reachable;
}

void DropReferences(Object& object) {
    FieldList fields;
    Types::Of(object).listFields(object, fields);
    Value record = fields.SaveReferring();
    // Clearing the references breaks the loops that keep handle counts above zero; the asset
    // itself goes with its last handle.
    record.ForEachReference([](Ref<Object>& target) { target = nullptr; });
    Guard([&] { fields.Load(record); });
}

}

void Keep(const Objects& objects) {
    keeper->documents.push_back({{objects.begin(), objects.end()}});
}

void Collect() {
    std::vector<bool> reachable = FindReachable(keeper->documents);
    std::vector<Objects> unused;
    std::vector<Kept> documents = std::exchange(keeper->documents, {});
    for (size_t index = 0; index < documents.size(); index++) {
        if (reachable[index])
            keeper->documents.push_back(std::move(documents[index]));
        else
            unused.push_back(documents[index].Living());
    }
    // This waits until the list is complete again and strong handles hold all that is unused, so
    // that freeing one document can't take away the objects of the next.
    for (const Objects& objects : unused)
        Discard(objects);
}

void Discard(const Objects& objects) {
    if (objects.empty() || !objects.front())
        return;
    if (Ref<SceneObject> root = objects.front().As<SceneObject>())
        root->DestroyNow();
    else
        DropReferences(*objects.front());
}

}
