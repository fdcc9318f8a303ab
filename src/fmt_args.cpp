/*
 * Collects the names and the first positional argument from the tokens after a format string. A
 * strict pass reads a comma-separated list of expressions on a copy of the reader; if it fails, a
 * tolerant pass starts again from the untouched original and gathers names alone. Both use the
 * same step to recognise `name =`.
 */
#include "platform/qel/expr.h"
#include "platform/quote/quote.h"
#include "platform/tokens/panic.h"
#include "src/fmt.h"
#include "src/scan_expr.h"

namespace glimmerax {
namespace {

// Takes `name =`, if that is next, and records the name.
bool take_argument_name(qel::Reader& reader, FmtArguments& arguments) {
    if (!reader.peek_any_ident()) return false;
    qel::Reader ahead = reader;
    const IdentUnraw name = IdentUnraw::parse(ahead).take();
    // `a == b` is a positional comparison, not an argument named `a`, so `==` is ruled out first.
    // On refusal only the copy has moved.
    if (ahead.peek("==") || !ahead.take("=")) return false;
    arguments.named.insert(name);
    reader = ahead;
    return true;
}

TokenStream between(const qel::Reader& begin, const qel::Reader& end) {
    TokenStream tokens;
    tokens.append(end.since(begin));
    return tokens;
}

Result<> skip_argument(qel::Reader& reader, bool parser_is_full) {
    qel::Reader ahead = reader;
    // The parser ran on a copy, so `scan_expr` starts at the beginning of the argument even if the
    // parse failed midway.
    if (!parser_is_full || !qel::parse_expr(ahead).ok()) return scan_expr(reader);
    reader = ahead;
    return {};
}

// The strict scan: `, a, name = b` with an optional trailing comma.
Result<FmtArguments> try_explicit_named_args(qel::Reader& reader) {
    FmtArguments arguments;
    std::optional<bool> parser_is_full;
    while (!reader.empty()) {
        TRY(reader.expect(","));
        if (reader.empty()) break;
        const bool is_named = take_argument_name(reader, arguments);
        const qel::Reader begin = reader;
        if (!parser_is_full.has_value()) parser_is_full = is_qel_full();
        TRY(skip_argument(reader, *parser_is_full));
        // For `, x = 1, a + b, c` this keeps `a + b`: `x` is named, and `c` comes too late.
        if (!is_named && !arguments.first_unnamed) arguments.first_unnamed = between(begin, reader);
    }
    return arguments;
}

// The tolerant scan: every top-level `, name =`.
FmtArguments fallback_explicit_named_args(qel::Reader& reader) {
    FmtArguments arguments;
    while (!reader.empty()) {
        qel::Reader ahead = reader;
        // A failed attempt records nothing, and a group is stepped over as one tree, so `, (x =
        // 1), y = 2` yields just `y`.
        if (ahead.take(",") && take_argument_name(ahead, arguments)) {
            reader = ahead;
        } else {
            reader.take_tree();
        }
    }
    return arguments;
}

}  // namespace

FmtArguments explicit_named_args(qel::Reader& reader) {
    qel::Reader ahead = reader;
    Result<FmtArguments> strict = try_explicit_named_args(ahead);
    if (!strict.ok()) return fallback_explicit_named_args(reader);
    reader = ahead;
    return strict.take();
}

bool is_qel_full() {
    const TokenStream probe = quote("{ trait Trait {} }");
    qel::Reader reader(probe.tokens());
    Result<qel::ExprKind> kind = qel::parse_expr(reader);
    // Leftover tokens count as a no, just like a failed parse.
    if (!kind.ok() || !reader.empty()) return false;
    if (kind.take() != qel::ExprKind::Block) unreachable();
    return true;
}

}  // namespace glimmerax
