/*
 * Passes permission questions and requests to the host's functions, each optional by itself:
 * without `isGranted` the answer is yes, without `request` nothing happens.
 */
#include "engine/device/permissions.h"

#include "engine/core/per_run.h"

namespace Quorbel {
namespace {

PerRun<Permissions::Service> hostService;

}

bool Permissions::IsGranted(const std::string& name) {
    return !hostService->isGranted || hostService->isGranted(name);
}

void Permissions::Request(const std::string& name) {
    if (hostService->request)
        hostService->request(name);
}

void Permissions::SetService(Service service) {
    *hostService = std::move(service);
}

}
