#include "engine/render/gl/programs.h"

#include "engine/core/log.h"

#include <GLES3/gl3.h>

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

GLuint Link(bool tint, bool alphaMap, bool cutoff) {
    const GLuint program = glCreateProgram();
    for (GLenum kind : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER}) {
        const char* lines[] = {"#version 300 es\n", tint ? "#define TINT\n" : "", alphaMap ? "#define ALPHA_MAP\n" : "",
                               cutoff ? "#define CUTOFF\n" : "",
                               kind == GL_VERTEX_SHADER ? VERTEX_SHADER : FRAGMENT_SHADER};
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, GLsizei(std::size(lines)), lines, nullptr);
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

}
