// The C interface that the bridge calls. bridge/ffi.rs is its other half.
#pragma once

#include <cstddef>

#include "platform/tokens/stream.h"

namespace glimmerax {

struct ExpansionStorage;

/// The outcome of one call. Its tokens borrow from the input and from `storage`.
struct Expansion {
    const Token* tokens;
    std::size_t count;
    /// Null on success, else the message to panic with: a static C string.
    const char* failure;
    ExpansionStorage* storage;
};

/// Runs a macro inside a `TextScope` of its own, and lets no exception out.
Expansion run_macro(TokenStream (*expand)(TokenRange), TokenRange input) noexcept;

/// Frees the storage of an `Expansion`. Null is fine.
extern "C" void glimmerax_release(ExpansionStorage* storage) noexcept;

}  // namespace glimmerax
