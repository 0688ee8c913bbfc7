#include "engine/render/gl/programs.h"

#include "engine/core/log.h"

#include <GLES3/gl3.h>

#include <span>

namespace Quorbel::Drawing {
namespace {

constexpr const char* VERTEX_SHADER = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
out vec2 uv;
out vec4 color;
void main() {
    gl_Position = position;
    uv = vertexUv;
    color = vertexColor;
})";

// Software drivers run every line for every pixel, so what is seldom needed is compiled out, not branched around.
// The min changes no value. It keeps the tint off the fast road of Mesa 22's software driver, which garbles it.
constexpr const char* FRAGMENT_SHADER = R"(
precision highp float;
uniform highp sampler2D picture;
uniform highp sampler2D alphaMap;
uniform float invertAlphaMap;
uniform float cutoff;
in vec2 uv;
in vec4 color;
out vec4 result;
void main() {
    result = texture(picture, uv);
#ifdef TINT
    result = min(result * color, 1.0);
#endif
#ifdef ALPHA_MAP
    result *= abs(invertAlphaMap - texture(alphaMap, uv).a);
#endif
#ifdef CUTOFF
    if (result.a < cutoff)
        discard;
#endif
})";

// One triangle that covers the window, each of whose pixels takes the one at the same place of the picture. A software
// driver compiles this far sooner than it would its own way of copying between framebuffers.
constexpr const char* COPY_VERTEX_SHADER = R"(
void main() {
    gl_Position = vec4(float(gl_VertexID & 1) * 4.0 - 1.0, float(gl_VertexID >> 1) * 4.0 - 1.0, 0, 1);
})";

constexpr const char* COPY_FRAGMENT_SHADER = R"(
precision highp float;
uniform highp sampler2D picture;
out vec4 result;
void main() {
    result = texelFetch(picture, ivec2(gl_FragCoord.xy), 0);
})";

GLuint Compiled(std::span<const char* const> vertexLines, std::span<const char* const> fragmentLines) {
    const GLuint program = glCreateProgram();
    for (GLenum kind : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER}) {
        const auto lines = kind == GL_VERTEX_SHADER ? vertexLines : fragmentLines;
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, GLsizei(lines.size()), lines.data(), nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        glDeleteShader(shader);
    }
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char reason[512] = "";
        glGetProgramInfoLog(program, sizeof reason, nullptr, reason);
        glDeleteProgram(program);
        throw Error(std::string("The graphics driver refused a shader: ") + reason);
    }
    return program;
}

GLuint Link(bool tint, bool alphaMap, bool cutoff) {
    const char* version = "#version 300 es\n";
    const char* vertex[] = {version, VERTEX_SHADER};
    const char* fragment[] = {version, tint ? "#define TINT\n" : "", alphaMap ? "#define ALPHA_MAP\n" : "",
                              cutoff ? "#define CUTOFF\n" : "", FRAGMENT_SHADER};
    const GLuint program = Compiled(vertex, fragment);
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "alphaMap"), 1);
    return program;
}

}

void Programs::Use(const Batch& batch) {
    const bool alphaMap = batch.alphaMap != 0, cutoff = batch.state.cutoff > 0;
    Program& program = m_programs[batch.tinted * 4 + alphaMap * 2 + cutoff];
    if (!program.handle) {
        program.handle = Link(batch.tinted, alphaMap, cutoff);
        program.cutoff = glGetUniformLocation(program.handle, "cutoff");
        program.invertAlphaMap = glGetUniformLocation(program.handle, "invertAlphaMap");
    }
    glUseProgram(program.handle);
    if (alphaMap)
        glUniform1f(program.invertAlphaMap, batch.state.invertAlphaMap);
    if (cutoff)
        glUniform1f(program.cutoff, batch.state.cutoff);
}

void Programs::UseCopy() {
    if (!m_copy) {
        const char* version = "#version 300 es\n";
        const char* vertex[] = {version, COPY_VERTEX_SHADER};
        const char* fragment[] = {version, COPY_FRAGMENT_SHADER};
        m_copy = Compiled(vertex, fragment);
    }
    glUseProgram(m_copy);
}

}
