// Expressions. Nobody looks inside one, so the parser only finds where it ends: it steps over
// delimited groups whole, and needs no precedence.
#pragma once

#include "platform/qel/reader.h"

namespace glimmerax::qel {

enum class ExprKind { Block, Other };

Result<ExprKind> parse_expr(Reader& reader);

/// Fails only if some expression among the tokens, outside their groups, is nested too deeply.
Result<> check_expr_nesting(Reader reader);

bool can_begin_expr(const Reader& reader);

/// The longest one. A plain `=` and `..` are none.
bool take_binary_operator(Reader& reader);

}  // namespace glimmerax::qel
