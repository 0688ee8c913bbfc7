#include "engine/render/gl/programs.h"

#include "engine/core/log.h"

#include <GLES3/gl3.h>

#include <utility>

namespace Quorbel::Drawing {
namespace {

// Kept vertices lie in the world, and are of plain colours, so they read no texture. They bring a colour for each of
// three tones of the key light, a byte a channel in a whole number, and where they lie among the two edges between the
// tones: below 0 under the first, 1 or more over the second. That runs straight across a triangle, as its facing of
// the key does, and each pixel takes the tone that it lies in. Those that are not lit lie under the first edge. It
// comes as the w of their position, whose own is 1: the driver fetches each attribute of each vertex on its own.
constexpr const char* VERTEX_SHADER = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
#ifdef KEPT
uniform mat4 toClip;
layout(location = 4) in uvec3 vertexColors;
out float between;
#endif
#if defined(FLAT) && defined(KEPT)
flat out uvec3 colors;
#elif defined(FLAT)
flat out vec4 color;
#elif defined(KEPT)
out vec4 color, color1, color2;
#elif defined(PLAIN)
out vec4 color;
#else
out vec2 uv;
out vec4 color;
#endif
vec4 Unpacked(uint color) {
    return vec4(uvec4(color, color >> 8, color >> 16, color >> 24) & 255u) / 255.0;
}
void main() {
#ifdef KEPT
    gl_Position = toClip * vec4(position.xyz, 1.0);
    between = position.w;
#ifdef FLAT
    colors = vertexColors;
#else
    color = Unpacked(vertexColors.x);
    color1 = Unpacked(vertexColors.y);
    color2 = Unpacked(vertexColors.z);
#endif
#else
    gl_Position = position;
#if !defined(FLAT) && !defined(PLAIN)
    uv = vertexUv;
#endif
    color = vertexColor;
#endif
})";

// Software drivers run every line for every pixel, so what is seldom needed is compiled out, not branched around.
// The min changes no value. It keeps the tint off the fast road of Mesa 22's software driver, which garbles it.
constexpr const char* FRAGMENT_SHADER = R"(
precision highp float;
precision highp int;
uniform highp sampler2D picture;
uniform highp sampler2D alphaMap;
uniform float invertAlphaMap;
uniform float cutoff;
#ifdef KEPT
in float between;
#endif
#if defined(FLAT) && defined(KEPT)
flat in uvec3 colors;
#elif defined(FLAT)
flat in vec4 color;
#elif defined(KEPT)
in vec4 color, color1, color2;
#elif defined(PLAIN)
in vec4 color;
#else
in vec2 uv;
in vec4 color;
#endif
out vec4 result;
void main() {
#if defined(FLAT) && defined(KEPT)
    uint picked = between < 0.0 ? colors.x : between < 1.0 ? colors.y : colors.z;
    result = vec4(uvec4(picked, picked >> 8, picked >> 16, picked >> 24) & 255u) / 255.0;
#elif defined(KEPT)
    result = between < 0.0 ? color : between < 1.0 ? color1 : color2;
#elif defined(FLAT) || defined(PLAIN)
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
    // Kept vertices are of plain colours: they have no texture to read, nor to tint.
    const bool kept = worldToClip != nullptr, alphaMap = batch.alphaMap != 0 && !kept, cutoff = batch.state.cutoff > 0;
    // A flat colour needs no texture, and has nothing to tint; nor have plain colours, which blend across a triangle.
    const bool flat = batch.flat && !alphaMap, plain = batch.untextured && !alphaMap && !flat && !kept,
               tinted = batch.tinted && !flat && !plain && !kept;
    Program& program = m_programs[plain * 32 + flat * 16 + kept * 8 + tinted * 4 + alphaMap * 2 + cutoff];
    if (!program.handle) {
        program.handle = Link(tinted, alphaMap, cutoff, kept, flat, plain);
        m_linked = true;
        program.cutoff = glGetUniformLocation(program.handle, "cutoff");
        program.invertAlphaMap = glGetUniformLocation(program.handle, "invertAlphaMap");
        program.toClip = glGetUniformLocation(program.handle, "toClip");
    }
    glUseProgram(program.handle);
    if (kept)
        glUniformMatrix4fv(program.toClip, 1, GL_FALSE, worldToClip->m);
    if (alphaMap)
        glUniform1f(program.invertAlphaMap, batch.state.invertAlphaMap);
    if (cutoff)
        glUniform1f(program.cutoff, batch.state.cutoff);
}

void Programs::MakeCompiler() {
    glDeleteProgram(Link(false, false, false, false, false, false));
}

void Programs::LetCompilerGo() {
    // The software driver's compiler holds some 6 MiB while it is there, which it makes again for the next program,
    // a few milliseconds more than the program's own linking: a game links most of its programs in its first frames.
    if (std::exchange(m_linked, false))
        glReleaseShaderCompiler();
}

}
