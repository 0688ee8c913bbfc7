/*
 * Keeps the registrations of all events in one list, in the order they were added, and delivers by
 * comparing names. `Add` ends in `Append`, and `Send` in `Deliver`, whose `call` reports whether
 * the handler took the arguments.
 */
#include "framework/events/msg.h"

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <vector>

namespace Quorbel {
namespace {

PerRun<std::vector<std::shared_ptr<EvtItem>>> evtList;
PerRun<std::vector<std::string>> permanentList;

}

void Msg::Append(EvtItem item) {
    evtList->push_back(std::make_shared<EvtItem>(std::move(item)));
}

void Msg::Remove(const EventName& name, const AnyCallback& handler) {
    if (!name.text.empty())
        std::erase_if(*evtList, [&](const auto& item) { return item->evt == name.text && item->cb == handler; });
}

void Msg::Deliver(const std::string& name, bool logged, const std::function<bool(const AnyCallback&)>& call) {
    if (name.empty())
        return;
    if (logged)
        Log::Info("Send eventname:{}", name);

    // Handlers may add, remove and send while this walks.
    std::vector<std::shared_ptr<EvtItem>> snapshot;
    // The shared pointers keep each entry alive, so a handler removed during this send is still
    // called by it, while one added has to wait for the next.
    std::ranges::copy_if(*evtList, std::back_inserter(snapshot), [&](const auto& item) { return item->evt == name; });

    for (const auto& item : snapshot) {
        // The locked reference keeps the owner alive while its handler runs.
        Ref<Component> owner = item->mono.Lock();
        if (!owner)
            std::erase(*evtList, item);
        else if (owner->IsActive() && !call(item->cb))
            throw Error(Format("A handler of the event \"{}\" takes other arguments than were sent", name));
    }
}

void Msg::Cleanup() {
    evtList->clear();
}

void Msg::MarkAsPermanent(const std::string& name) {
    permanentList->push_back(name);
}

int Msg::EntryCount() {
    return std::ssize(*evtList);
}

}
