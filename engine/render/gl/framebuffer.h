#pragma once

namespace Quorbel::Drawing {

/// Lets a device texture be drawn into and read. The texture stays the caller's.
class Framebuffer {
public:
    Framebuffer(unsigned texture, int width, int height);
    ~Framebuffer();
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;

    /// Depth and stencil take memory, so they are made only once needed, and then stay attached.
    void Bind(bool withDepthAndStencil = false);
    bool HasDepthAndStencil() const { return m_attached; }

private:
    int m_width, m_height;
    unsigned m_handle = 0, m_depthAndStencil = 0;
    bool m_attached = false;
};

}
