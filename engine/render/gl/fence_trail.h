#pragma once

#include <GLES3/gl3.h>

#include <functional>
#include <vector>

namespace Quorbel::Drawing {

/// The fences of one context, each deleted only once the driver's filling threads are surely done with it.
///
/// Each filling thread of the software driver marks a frame's fence as it ends its share of the frame, under the
/// fence's lock, and the driver reads the fence as signalled without that lock: the last thread may still be letting go
/// of the lock when the fence reads as signalled. Where the last hold of the fence goes then, the caller's or the
/// driver's own as it takes the frame's memory again for the next, the fence is freed while that thread lets go of its
/// lock, and the thread writes into the freed memory, which may by then be the allocator's and corrupts its heap. Every
/// filling thread marks the fences of a context in the order in which they were made, each only after it has let go of
/// the ones before. So a fence let go of is kept until one made after it reads as signalled, and while it is kept, the
/// driver's own hold is never the last.
class FenceTrail {
public:
    explicit FenceTrail(std::function<void(GLsync)> remove = glDeleteSync) : m_remove(std::move(remove)) {}
    FenceTrail(const FenceTrail&) = delete;
    FenceTrail& operator=(const FenceTrail&) = delete;
    /// At the context's end, once the driver has filled what it was handed.
    ~FenceTrail();

    /// A fence after all that the context was handed so far.
    GLsync Make();
    /// Takes one over that the context made, after every one made before it; a null one is none.
    GLsync Add(GLsync fence);
    /// Not needed any more: deleted once it is safe to.
    void LetGo(GLsync fence);
    /// `fence`, one of the trail's, reads as signalled: every one made before it is safe to delete.
    void Signalled(GLsync fence);
    /// Moves over every fence of `other`, after those of this trail, as let go of: where the threads that fill the two
    /// contexts' frames are the same, and take them in the order in which they were handed over, those of a context
    /// that is gone are safe once one of this context made after them reads as signalled.
    void TakeOver(FenceTrail& other);

    /// Those made or taken over and not yet deleted.
    size_t Count() const { return m_fences.size(); }

private:
    struct Kept {
        GLsync fence;
        bool letGo = false;
        bool safe = false;
    };

    void DeleteSafe();

    std::function<void(GLsync)> m_remove;
    std::vector<Kept> m_fences; ///< In the order in which they were made.
};

}
