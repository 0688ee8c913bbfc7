#include "engine/render/gl/framebuffer.h"

#include <GLES3/gl3.h>

namespace Quorbel::Drawing {

Framebuffer::Framebuffer(unsigned texture, int width, int height) : m_width(width), m_height(height) {
    glGenFramebuffers(1, &m_handle);
    glBindFramebuffer(GL_FRAMEBUFFER, m_handle);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
}

Framebuffer::~Framebuffer() {
    glDeleteFramebuffers(1, &m_handle);
    glDeleteRenderbuffers(1, &m_depthAndStencil);
}

void Framebuffer::Bind(bool withDepthAndStencil) {
    glBindFramebuffer(GL_FRAMEBUFFER, m_handle);
    glViewport(0, 0, m_width, m_height);
    // Once made, they stay attached: the software driver compiles a way of drawing for each program, state and
    // surface that it meets, and a surface with a depth and stencil is another than one without.
    withDepthAndStencil = withDepthAndStencil || m_depthAndStencil;
    if (withDepthAndStencil == m_attached)
        return;
    if (!m_depthAndStencil) {
        glGenRenderbuffers(1, &m_depthAndStencil);
        glBindRenderbuffer(GL_RENDERBUFFER, m_depthAndStencil);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, m_width, m_height);
    }
    m_attached = withDepthAndStencil;
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              m_attached ? m_depthAndStencil : 0);
}

}
