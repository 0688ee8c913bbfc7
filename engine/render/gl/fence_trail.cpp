/*
 * Keeps fences in order of making and deletes one once it is both let go of and marked safe by a
 * later one's signal, in either order; the destructor removes the rest.
 */
#include "engine/render/gl/fence_trail.h"

#include <algorithm>

namespace Quorbel::Drawing {

FenceTrail::~FenceTrail() {
    for (const Kept& kept : m_fences)
        m_remove(kept.fence);
}

GLsync FenceTrail::Make() {
    return Add(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
}

GLsync FenceTrail::Add(GLsync fence) {
    if (fence)
        m_fences.push_back({fence});
    return fence;
}

void FenceTrail::LetGo(GLsync fence) {
    const auto found = std::ranges::find(m_fences, fence, &Kept::fence);
    if (!fence || found == m_fences.end())
        return;
    found->letGo = true;
    DeleteSafe();
}

void FenceTrail::Signalled(GLsync fence) {
    const auto found = std::ranges::find(m_fences, fence, &Kept::fence);
    if (!fence || found == m_fences.end())
        return;
    // The signalled fence itself is not marked: of A, B and C, a signal on C marks A and B.
    for (auto before = m_fences.begin(); before != found; ++before)
        before->safe = true;
    DeleteSafe();
}

void FenceTrail::TakeOver(FenceTrail& other) {
    // Even one already safe in other waits again for a later fence here.
    for (Kept& kept : other.m_fences)
        m_fences.push_back({kept.fence, true, false});
    other.m_fences.clear();
}

void FenceTrail::DeleteSafe() {
    std::erase_if(m_fences, [this](const Kept& kept) {
        if (kept.letGo && kept.safe)
            m_remove(kept.fence);
        return kept.letGo && kept.safe;
    });
}

}
