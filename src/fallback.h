#pragma once

#include "platform/qel/item.h"

namespace glimmerax::fallback {

/// The output for a rejected item: the error, then placeholder implementations, so that code which
/// uses the type adds no errors of its own.
TokenStream expand(const qel::Item& input, const Error& error);

}  // namespace glimmerax::fallback
