#pragma once

#include "engine/core/blob.h"
#include "engine/core/fields.h"
#include "engine/core/ref.h"

#include <string_view>

namespace Quorbel {

/// Text or bytes as content stores them, such as a table: `BuiltIn::Load<TextAsset>("CSV/CSVBalloonData")`.
class TextAsset : public Asset {
public:
    Blob bytes;
    CONTENT_FIELDS(TextAsset, bytes)

    /// The bytes as they are, taken for UTF-8.
    std::string_view Text() const { return bytes.Text(); }
};

}
