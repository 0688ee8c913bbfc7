// What this machine needs without the library, for the budgets to be measured against.
//   bench_floors window   opens a window, shows one frame with a picture of one pixel, and ends; tells bench_measure
//                         the moment that frame is shown and finished
//   bench_floors layers   prints the milliseconds that three full-screen blended pictures take at 1280 x 720

#include "shown.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string_view>
#include <vector>

namespace {

constexpr int WIDTH = 1280, HEIGHT = 720, LAYERS = 3, FRAMES = 200;

constexpr const char* VERTEX_SHADER = R"(#version 300 es
out vec2 uv;
void main() {
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    gl_Position = vec4(uv * 2.0 - 1.0, 0, 1);
})";

constexpr const char* FRAGMENT_SHADER = R"(#version 300 es
precision highp float;
uniform highp sampler2D picture;
in vec2 uv;
out vec4 result;
void main() { result = texture(picture, uv); })";

SDL_Window* OpenWindow() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return nullptr;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_Window* window = SDL_CreateWindow("Floor", 0, 0, WIDTH, HEIGHT, SDL_WINDOW_OPENGL);
    return window && SDL_GL_CreateContext(window) ? window : nullptr;
}

void UseProgram() {
    const GLuint program = glCreateProgram();
    for (GLenum kind : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, kind == GL_VERTEX_SHADER ? &VERTEX_SHADER : &FRAGMENT_SHADER, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    glLinkProgram(program);
    glUseProgram(program);
}

/// Half transparent, and left bound.
GLuint MakeTexture(int width, int height) {
    const std::vector<GLuint> pixels(size_t(width) * size_t(height), 0x80604020);
    GLuint texture;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    return texture;
}

/// The median, so that neither the first frame nor a busy moment counts.
double MillisecondsForLayers() {
    GLuint textures[LAYERS];
    for (GLuint& texture : textures)
        texture = MakeTexture(WIDTH, HEIGHT);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

    std::vector<double> times;
    for (int frame = 0; frame < FRAMES; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        glClear(GL_COLOR_BUFFER_BIT);
        for (GLuint texture : textures) {
            glBindTexture(GL_TEXTURE_2D, texture);
            glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        }
        glFinish();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(times);
    return times[FRAMES / 2];
}

}

int main(int count, char** arguments) {
    const std::string_view floor = count == 2 ? arguments[1] : "";
    if (floor != "window" && floor != "layers") {
        std::fputs("usage: bench_floors window|layers\n", stderr);
        return 2;
    }
    SDL_Window* window = OpenWindow();
    if (!window) {
        std::fprintf(stderr, "No OpenGL ES 3 window: %s\n", SDL_GetError());
        return 1;
    }
    UseProgram();
    if (floor == "layers") {
        std::printf("%.2f\n", MillisecondsForLayers());
    } else {
        // A software driver loads its compiler only when something is drawn, and no window is of use without that.
        MakeTexture(1, 1);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        SDL_GL_SwapWindow(window);
        glFinish();
        Bench::TellShown();
    }
    return glGetError() == GL_NO_ERROR ? 0 : 1;
}
