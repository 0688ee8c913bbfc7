#pragma once

#include "engine/render/plan/batches.h"

#include <array>

namespace Quorbel::Drawing {

/// The shader programs, each compiled when it is first needed. They go with their context.
class Programs {
public:
    /// Makes the program for the batch current: its texture is read from unit 0, its alpha map from unit 1. Its
    /// vertices are in clip space, or else in the world, seen through `worldToClip`.
    void Use(const Batch& batch, const Mat4* worldToClip = nullptr);
    /// Tells the driver that it may free its compiler, if a program was linked since the last call: once the draws
    /// that may link them have been handed over.
    void LetCompilerGo();
    /// Links a program and deletes it again in the context current on the calling thread: the driver's compiler, which
    /// its contexts share, is made then, and kept until that context lets go of it too. Throws Error.
    static void MakeCompiler();

private:
    struct Program {
        unsigned handle = 0;
        int cutoff = -1, invertAlphaMap = -1, toClip = -1;
    };

    std::array<Program, 64> m_programs;
    bool m_linked = false;
};

}
