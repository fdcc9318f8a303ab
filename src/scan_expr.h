#pragma once

#include "platform/qel/reader.h"

namespace glimmerax {

/// Steps over one expression, up to a top-level `,` or the end, without checking it. It follows
/// some syntax that the parser refuses. After a failure the reader stands anywhere.
Result<> scan_expr(qel::Reader& reader);

}  // namespace glimmerax
