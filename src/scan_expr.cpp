// A state machine. Each state is a table of rules, and the first rule that matches wins.
//
// Any change to the tables must keep two invariants:
// - IF_THEN and IF_ELSE are reached only through `InnerBraceBlock`, so `Unnest` never runs at
//   depth 0.
// - Every cycle of rules consumes a token, so the scan ends.
#include "src/scan_expr.h"

#include <cstddef>
#include <span>

#include "platform/qel/expr.h"
#include "platform/qel/type.h"
#include "platform/tokens/panic.h"

namespace glimmerax {
namespace scan {
namespace {

// What a rule can test for. `Spelling` is the one kind that uses the rule's text; `matches`
// defines each test and what it consumes.
enum class InputKind {
    Spelling,
    AnyToken,
    BinaryOperator,
    BraceBlock,
    AnyDelimited,
    Identifier,
    LifetimeName,
    LiteralValue,
    InnerBraceBlock,  ///< The block after a condition: it never matches at depth 0.
    // These three always match, or fail the scan.
    PathExpression,
    OptionalTurbofish,
    TypeWithoutPlus,
    // These three consume nothing.
    ExpressionStart,
    Always,
    EndOrComma,
};

struct ScanInput {
    // Implicit, so that a table row can start with a bare kind such as `Always`. The spelling then
    // stays null, and `matches` does not read it.
    constexpr ScanInput(InputKind input_kind, const char* text = nullptr)
        : kind(input_kind), spelling(text) {}

    InputKind kind;
    const char* spelling;
};

constexpr ScanInput Word(const char* word) {
    return {InputKind::Spelling, word};
}

constexpr ScanInput Symbol(const char* punctuation) {
    return {InputKind::Spelling, punctuation};
}

struct ScanRule;

// What follows a match. Only `GoTo` carries a table, so `follow` must not be given any other kind.
struct ScanAction {
    enum class Kind { GoTo, Nest, Unnest, Done };

    Kind kind;
    const ScanRule* table = nullptr;
    std::size_t size = 0;
};

struct ScanRule {
    ScanInput when;
    ScanAction then;
};

// The size comes from the array's type, so it must be known wherever a table is named. A table
// that refers to itself, such as `PATTERN`, therefore spells out its size, which has to change
// along with its rows.
template <std::size_t SIZE>
constexpr ScanAction GoTo(const ScanRule (&table)[SIZE]) {
    return {ScanAction::Kind::GoTo, table, SIZE};
}

/// Enters the condition of an `if`, `match` or `while`, or the iterator of a `for`: on to INIT.
constexpr ScanAction Nest{ScanAction::Kind::Nest};
/// Leaves that construct, after its last block: on to POSTFIX.
constexpr ScanAction Unnest{ScanAction::Kind::Unnest};
constexpr ScanAction Done{ScanAction::Kind::Done};

using enum InputKind;

// The tables refer to each other in cycles. These two close every cycle of more than one table.
extern const ScanRule INIT[28];
extern const ScanRule POSTFIX[10];

// clang-format off
constexpr ScanRule BLOCK[] = {{BraceBlock, GoTo(POSTFIX)}};
// After `.name`. The turbofish may be absent, and call parentheses are left to POSTFIX, so
// `x.len()` and `x.len` both pass through here.
constexpr ScanRule METHOD[] = {{OptionalTurbofish, GoTo(POSTFIX)}};
// The brackets of an attribute are skipped, and the operand it belongs to is still to come.
constexpr ScanRule AFTER_HASH[] = {{AnyDelimited, GoTo(INIT)}};
constexpr ScanRule AFTER_LABEL[] = {{Symbol(":"), GoTo(INIT)}};
// A `+` must not be read as part of the type: in `x as u8 + 1` the type ends at `u8`, and POSTFIX
// takes the addition.
constexpr ScanRule AFTER_AS[] = {{TypeWithoutPlus, GoTo(POSTFIX)}};
// A closure with a return type needs a block as its body, so no other expression is accepted here.
constexpr ScanRule AFTER_ARROW[] = {{TypeWithoutPlus, GoTo(BLOCK)}};

// An `else if` goes to INIT without another `Nest`. A whole chain of `if`, `else if` and `else` is
// thus one level, which a single `Unnest` leaves.
constexpr ScanRule IF_ELSE[] = {
    {Word("if"),        GoTo(INIT)},
    {BraceBlock,        Unnest},
};

// After the block of a nested construct, be it an `if`, `match`, `while` or `for`. Without an
// `else` the construct is over.
constexpr ScanRule IF_THEN[] = {
    {Word("else"),      GoTo(IF_ELSE)},
    {Always,            Unnest},
};

// `!=` must come before `!`, or `a != b` would start like the macro call `a!`. In a condition, a
// brace block after a path is the body, as in `if a { }`; at depth 0 it is left to POSTFIX, which
// takes it as in `S { x: 1 }`.
constexpr ScanRule PATH[] = {
    {Symbol("!="),      GoTo(INIT)},
    {Symbol("!"),       GoTo(INIT)},
    {InnerBraceBlock,   GoTo(IF_THEN)},
    {Always,            GoTo(POSTFIX)},
};

// Skips a pattern piece by piece until `in` or `=`. The `in` of a `for` raises the depth because a
// block must follow the iterator. The `=` of a `let` does not, since an enclosing `if` or `while`
// has already done so. `PathExpression` must stay last: it fails the scan instead of passing on to
// another rule.
constexpr ScanRule PATTERN[15] = {
    {AnyDelimited,      GoTo(PATTERN)},
    {Word("box"),       GoTo(PATTERN)},
    {Word("in"),        Nest},
    {Word("mut"),       GoTo(PATTERN)},
    {Word("ref"),       GoTo(PATTERN)},
    {Word("_"),         GoTo(PATTERN)},
    {Symbol("!"),       GoTo(PATTERN)},
    {Symbol("&"),       GoTo(PATTERN)},
    {Symbol("..="),     GoTo(PATTERN)},
    {Symbol(".."),      GoTo(PATTERN)},
    {Symbol("="),       GoTo(INIT)},
    {Symbol("@"),       GoTo(PATTERN)},
    {Symbol("|"),       GoTo(PATTERN)},
    {LiteralValue,      GoTo(PATTERN)},
    {PathExpression,    GoTo(PATTERN)},
};

// The literal is a tuple position, as in `x.0`.
constexpr ScanRule DOT[] = {
    {Word("await"),     GoTo(POSTFIX)},
    {Identifier,        GoTo(METHOD)},
    {LiteralValue,      GoTo(POSTFIX)},
};

// The right operand of `..` is optional, so the scan may end here, where INIT would fail. In `for
// i in 0.. { }` the braces are the loop's body, not an operand, so that rule must precede
// `Always`.
constexpr ScanRule RANGE[6] = {
    {Symbol("..="),     GoTo(INIT)},
    {Symbol(".."),      GoTo(RANGE)},
    {Symbol("."),       GoTo(DOT)},
    {InnerBraceBlock,   GoTo(IF_THEN)},
    {EndOrComma,        Done},
    {Always,            GoTo(INIT)},
};

constexpr ScanRule CLOSURE_RET[] = {
    {Symbol("->"),      GoTo(AFTER_ARROW)},
    {Always,            GoTo(INIT)},
};

// Steps over whole trees, so a `|` inside a group does not close the list. At the end of the input
// neither rule matches, and an unclosed list fails.
constexpr ScanRule CLOSURE_ARGS[2] = {
    {Symbol("|"),       GoTo(CLOSURE_RET)},
    {AnyToken,          GoTo(CLOSURE_ARGS)},
};

// Leads up to the opening `|`. Lifetimes, commas and `>` are accepted for a binder such as
// `for<'a, 'b> |x| x`, whose `<` FOR has already taken.
constexpr ScanRule CLOSURE[6] = {
    {Word("async"),     GoTo(CLOSURE)},
    {Word("move"),      GoTo(CLOSURE)},
    {Symbol(","),       GoTo(CLOSURE)},
    {Symbol(">"),       GoTo(CLOSURE)},
    {Symbol("|"),       GoTo(CLOSURE_ARGS)},
    {LifetimeName,      GoTo(CLOSURE)},
};

// A block completes the operand, while a closure still needs its parameters and body.
constexpr ScanRule ASYNC[3] = {
    {Word("move"),      GoTo(ASYNC)},
    {Symbol("|"),       GoTo(CLOSURE_ARGS)},
    {BraceBlock,        GoTo(POSTFIX)},
};

constexpr ScanRule CONST[] = {
    {Symbol("|"),       GoTo(CLOSURE_ARGS)},
    {BraceBlock,        GoTo(POSTFIX)},
};

// A `<` tells the binder of a closure from a loop, whose pattern comes next.
constexpr ScanRule FOR[] = {
    {Symbol("<"),       GoTo(CLOSURE)},
    {Always,            GoTo(PATTERN)},
};

// The block rule must precede `ExpressionStart`, because a brace can begin an expression too:
// within a condition the braces after `break` are the body, not its value.
constexpr ScanRule BREAK_VALUE[] = {
    {InnerBraceBlock,   GoTo(IF_THEN)},
    {ExpressionStart,   GoTo(INIT)},
    {Always,            GoTo(POSTFIX)},
};

// The label is optional, and both rules lead to the same place.
constexpr ScanRule BREAK_LABEL[] = {
    {LifetimeName,      GoTo(BREAK_VALUE)},
    {Always,            GoTo(BREAK_VALUE)},
};

constexpr ScanRule CONTINUE[] = {
    {LifetimeName,      GoTo(POSTFIX)},
    {Always,            GoTo(POSTFIX)},
};

// Serves `yield` as well: the value may be missing, and then the operand is complete.
constexpr ScanRule RETURN[] = {
    {ExpressionStart,   GoTo(INIT)},
    {Always,            GoTo(POSTFIX)},
};

// After `&raw`. Without `const` or `mut`, `raw` was an ordinary variable, so the operand is
// already complete.
constexpr ScanRule RAW[] = {
    {Word("const"),     GoTo(INIT)},
    {Word("mut"),       GoTo(INIT)},
    {Always,            GoTo(POSTFIX)},
};

constexpr ScanRule REFERENCE[] = {
    {Word("mut"),       GoTo(INIT)},
    {Word("raw"),       GoTo(RAW)},
    {Always,            GoTo(INIT)},
};

// At the start of an operand.
constexpr ScanRule INIT[28] = {
    {AnyDelimited,      GoTo(POSTFIX)},
    {Word("async"),     GoTo(ASYNC)},
    {Word("break"),     GoTo(BREAK_LABEL)},
    {Word("const"),     GoTo(CONST)},
    {Word("continue"),  GoTo(CONTINUE)},
    {Word("for"),       GoTo(FOR)},
    {Word("if"),        Nest},
    {Word("let"),       GoTo(PATTERN)},
    {Word("loop"),      GoTo(BLOCK)},
    {Word("match"),     Nest},
    {Word("move"),      GoTo(CLOSURE)},
    {Word("return"),    GoTo(RETURN)},
    {Word("static"),    GoTo(CLOSURE)},
    {Word("unsafe"),    GoTo(BLOCK)},
    {Word("while"),     Nest},
    {Word("yield"),     GoTo(RETURN)},
    {Word("_"),         GoTo(POSTFIX)},
    {Symbol("!"),       GoTo(INIT)},
    {Symbol("#"),       GoTo(AFTER_HASH)},
    {Symbol("&"),       GoTo(REFERENCE)},
    {Symbol("*"),       GoTo(INIT)},
    {Symbol("-"),       GoTo(INIT)},
    {Symbol("..="),     GoTo(INIT)},
    {Symbol(".."),      GoTo(RANGE)},
    {Symbol("|"),       GoTo(CLOSURE_ARGS)},
    {LifetimeName,      GoTo(AFTER_LABEL)},
    {LiteralValue,      GoTo(POSTFIX)},
    {PathExpression,    GoTo(PATH)},
};

// After a complete operand.
constexpr ScanRule POSTFIX[10] = {
    {Word("as"),        GoTo(AFTER_AS)},
    {Symbol("..="),     GoTo(INIT)},
    {Symbol(".."),      GoTo(RANGE)},
    {Symbol("."),       GoTo(DOT)},
    {Symbol("?"),       GoTo(POSTFIX)},
    {BinaryOperator,    GoTo(INIT)},
    {Symbol("="),       GoTo(INIT)},
    {InnerBraceBlock,   GoTo(IF_THEN)},
    {AnyDelimited,      GoTo(POSTFIX)},
    {EndOrComma,        Done},
};
// clang-format on

Result<bool> matches(ScanInput input, qel::Reader& reader, std::size_t depth) {
    switch (input.kind) {
        case Spelling: return reader.take(input.spelling);
        case AnyToken: return !reader.take_tree().empty();
        case BinaryOperator: return qel::take_binary_operator(reader);
        case BraceBlock: return reader.take_group(Delimiter::Brace) != nullptr;
        case AnyDelimited: return reader.take_any_group() != nullptr;
        case Identifier: return reader.take_ident();
        case LifetimeName: return reader.take_lifetime() != nullptr;
        case LiteralValue: return reader.take_literal();
        // At depth 0 the block is left unread, so that a later rule can still take it as part of
        // the operand.
        case InnerBraceBlock: return depth > 0 && reader.take_group(Delimiter::Brace) != nullptr;
        // An error here leaves the whole scan through `TRY`, so the later rules of the table are
        // not tried. The same holds for the next two kinds.
        case PathExpression: TRY(qel::parse_expr_path(reader)); return true;
        case OptionalTurbofish: TRY(qel::parse_optional_turbofish(reader)); return true;
        case TypeWithoutPlus: TRY(qel::parse_type(reader, qel::Plus::Forbidden)); return true;
        case ExpressionStart: return qel::can_begin_expr(reader);
        case Always: return true;
        // The comma stays in the reader, because `try_explicit_named_args` expects it before the
        // next argument.
        case EndOrComma: return reader.empty() || reader.peek(",");
    }
    unreachable();
}

Error unsupported(const qel::Reader& reader) {
    return reader.error("unsupported expression");
}

// Gives the action of the first rule that matches in the table that `go_to` leads to.
Result<ScanAction> follow(ScanAction go_to, qel::Reader& reader, std::size_t depth) {
    for (const ScanRule& rule : std::span(go_to.table, go_to.size)) {
        if (TRY(matches(rule.when, reader, depth))) return rule.then;
    }
    // Two operands in a row end up here: after `a` in `a b`, no rule of POSTFIX accepts `b`.
    return unsupported(reader);
}

}  // namespace
}  // namespace scan

Result<> scan_expr(qel::Reader& reader) {
    using namespace scan;
    // The number of constructs entered whose last block is still to come. In `if a { 1 } else { 2
    // } + b` it is 1 from the `if` to the second block, then 0, and POSTFIX goes on with `+ b`.
    std::size_t depth = 0;
    ScanAction action = GoTo(INIT);
    while (true) {
        switch (action.kind) {
            case ScanAction::Kind::GoTo: action = TRY(follow(action, reader, depth)); break;
            case ScanAction::Kind::Nest:
                ++depth;
                action = GoTo(INIT);
                break;
            case ScanAction::Kind::Unnest:
                --depth;
                action = GoTo(POSTFIX);
                break;
            // Input can run out inside a construct: `if a` reaches the end in POSTFIX at depth 1,
            // with its block still missing.
            case ScanAction::Kind::Done: return depth == 0 ? Result<>() : unsupported(reader);
        }
    }
}

}  // namespace glimmerax
