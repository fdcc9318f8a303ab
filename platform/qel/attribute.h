#pragma once

#include <string_view>
#include <vector>

#include "platform/qel/reader.h"

namespace glimmerax::qel {

/// `#[path]`, `#[path(arguments)]` with any delimiter, or `#[path = value]`.
struct Attribute {
    TokenRange tokens;
    /// The path, when it is a single identifier.
    const Token* name = nullptr;
    /// The `Open` of the arguments or the `=`; null for a bare path.
    const Token* after_path = nullptr;

    /// Whether the path is exactly this identifier, as written.
    bool is(std::string_view wanted) const { return name != nullptr && name->text() == wanted; }
    bool is_bare() const { return after_path == nullptr; }

    Result<> require_bare() const;
    /// A reader over the delimited arguments of an attribute that has a `name`.
    Result<Reader> arguments() const;
};

using Attributes = std::vector<Attribute>;

Result<Attributes> parse_attributes(Reader& reader);

}  // namespace glimmerax::qel
