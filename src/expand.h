// The driver and the generators.
#pragma once

#include "src/ast.h"

namespace glimmerax {

/// The implementations for an item; for a rejected one, its error and placeholders.
TokenStream derive(const qel::Item& input);

// These take a validated model, and can't fail.
TokenStream impl_struct(const Struct& input);
TokenStream impl_enum(const Enum& input);

}  // namespace glimmerax
