#include "engine/render/gl/programs.h"

#include "engine/core/log.h"

#include <GLES3/gl3.h>

namespace Quorbel::Drawing {
namespace {

// Kept vertices lie in the world, and their texture coordinates in the whole texture rather than its place.
constexpr const char* VERTEX_SHADER = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
#ifdef KEPT
uniform mat4 toClip;
uniform vec4 place;
#endif
#ifdef FLAT
flat out vec4 color;
#elif defined(PLAIN)
out vec4 color;
#else
out vec2 uv;
out vec4 color;
#endif
void main() {
#ifdef KEPT
    gl_Position = toClip * position;
#else
    gl_Position = position;
#endif
#if defined(KEPT) && !defined(FLAT) && !defined(PLAIN)
    uv = place.xy + vertexUv * place.zw;
#elif !defined(FLAT) && !defined(PLAIN)
    uv = vertexUv;
#endif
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
#ifdef FLAT
flat in vec4 color;
#elif defined(PLAIN)
in vec4 color;
#else
in vec2 uv;
in vec4 color;
#endif
out vec4 result;
void main() {
#if defined(FLAT) || defined(PLAIN)
    result = color;
#else
    result = texture(picture, uv);
#endif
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

GLuint Link(bool tint, bool alphaMap, bool cutoff, bool kept, bool flat, bool plain) {
    const GLuint program = glCreateProgram();
    for (GLenum kind : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER}) {
        const char* lines[] = {"#version 300 es\n",
                               tint ? "#define TINT\n" : "",
                               alphaMap ? "#define ALPHA_MAP\n" : "",
                               cutoff ? "#define CUTOFF\n" : "",
                               kept ? "#define KEPT\n" : "",
                               flat ? "#define FLAT\n" : "",
                               plain ? "#define PLAIN\n" : "",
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

void Programs::Use(const Batch& batch, const Mat4* worldToClip) {
    const bool alphaMap = batch.alphaMap != 0, cutoff = batch.state.cutoff > 0, kept = worldToClip != nullptr;
    // A flat colour needs no texture, and has nothing to tint; nor have plain colours, which blend across a triangle.
    const bool flat = batch.flat && !alphaMap, plain = batch.untextured && !alphaMap && !flat,
               tinted = batch.tinted && !flat && !plain;
    Program& program = m_programs[plain * 32 + flat * 16 + kept * 8 + tinted * 4 + alphaMap * 2 + cutoff];
    if (!program.handle) {
        program.handle = Link(tinted, alphaMap, cutoff, kept, flat, plain);
        program.cutoff = glGetUniformLocation(program.handle, "cutoff");
        program.invertAlphaMap = glGetUniformLocation(program.handle, "invertAlphaMap");
        program.toClip = glGetUniformLocation(program.handle, "toClip");
        program.place = glGetUniformLocation(program.handle, "place");
    }
    glUseProgram(program.handle);
    if (kept)
        glUniformMatrix4fv(program.toClip, 1, GL_FALSE, worldToClip->m);
    if (kept && !flat && !plain)
        glUniform4f(program.place, batch.place.x, batch.place.y, batch.place.z, batch.place.w);
    if (alphaMap)
        glUniform1f(program.invertAlphaMap, batch.state.invertAlphaMap);
    if (cutoff)
        glUniform1f(program.cutoff, batch.state.cutoff);
}

}
