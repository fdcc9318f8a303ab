// What the format arguments of `#[error("...", args)]` declare. The rewriting of the format string,
// which depends on it, is `Display::expand_shorthand`.
#pragma once

#include <optional>
#include <set>

#include "src/unraw.h"

namespace glimmerax {

struct FmtArguments {
    /// Every `name` of a top-level `name = value`.
    std::set<IdentUnraw> named;
    /// The first positional argument. Absent too when the arguments are no list of expressions.
    std::optional<TokenStream> first_unnamed;
};

/// Consumes all tokens, whatever they are: it is for the compiler to refuse bad arguments.
FmtArguments explicit_named_args(qel::Reader& reader);

/// Whether the parser knows the whole expression grammar.
bool is_qel_full();

}  // namespace glimmerax
