#pragma once

#include "content/tracing/lettering/strokes.h"

namespace Quorbel::Kit::Boards {

/// An item on its board.
struct Lesson {
    Lesson(int board, int index);

    /// In colour: a letter or number as written, a shape or animal filled in and with a face.
    Art Finished() const;

    int board, index;
    Item item;
    Glyph glyph;
    Ink ink;
};

enum class Pass {
    Follow, ///< The child leads a ladybird along the strokes.
    Write,  ///< The child draws them with a pencil.
};

/// The template of one step.
Node StepTemplate(Pack& pack, const Lesson& lesson, Pass pass);

}
