// The derive's entry point.
#pragma once

#include <cstddef>

#include "platform/tokens/boundary.h"

namespace glimmerax {

/// Expands `#[derive(Error)]` on one item. Whatever is wrong with the item becomes output too.
TokenStream derive_error(TokenRange input);

/// `derive_error` for the bridge, which frees the result with `glimmerax_release`.
extern "C" Expansion glimmerax_derive_error(const Token* input, std::size_t count) noexcept;

/// Prints as the name of the runtime crate's hidden module, at the call site in any template.
struct Private {};

void to_tokens(Private, TokenStream& out);

}  // namespace glimmerax
