// The derive's own attributes. Reading them is context-free: `valid` decides where each may stand.
#pragma once

#include <cstddef>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "platform/qel/attribute.h"

namespace glimmerax {

struct Field;
enum class ContainerKind;

/// A formatting trait. Inferred bounds follow this order.
enum class Trait { Debug, Display, Octal, LowerHex, UpperHex, Pointer, Binary, LowerExp, UpperExp };

/// Which field, by position, is formatted through which trait.
using FieldTraits = std::set<std::pair<std::size_t, Trait>>;

/// A local that the rewritten format string refers to.
struct Binding {
    Ident name;
    TokenStream value;
};

/// `#[error("...", args)]`
struct Display {
    const qel::Attribute* node = nullptr;
    StringLiteral literal;
    /// What follows the literal, from the comma on, with `.field` rewritten.
    TokenStream args;
    bool needs_write_macro = false;

    // `expand_shorthand` fills in the rest.
    bool uses_as_display = false;
    bool displays_self = false;
    FieldTraits field_traits;
    std::vector<Binding> bindings;

    /// Rewrites each placeholder that names a field into one that names a binding. A literal that
    /// is malformed stays as written, for the compiler to report. Defined in fmt.cpp.
    Result<> expand_shorthand(const std::vector<Field>& fields, ContainerKind container);
};

/// `#[error(fmt = path)]`
struct Fmt {
    const qel::Attribute* node = nullptr;
    TokenRange path;
};

/// `#[source]`, with the span of that word.
struct SourceAttr {
    const qel::Attribute* node = nullptr;
    Span span;
};

/// `#[from]`, with the span of that word.
struct FromAttr {
    const qel::Attribute* node = nullptr;
    Span span;
};

/// `#[error(transparent)]`, with the span of `transparent`.
struct TransparentAttr {
    const qel::Attribute* node = nullptr;
    Span span;
};

/// What was written on one item, variant or field.
struct Attrs {
    std::optional<Display> display;
    std::optional<Fmt> fmt;
    std::optional<SourceAttr> source;
    const qel::Attribute* backtrace = nullptr;
    std::optional<FromAttr> from;
    std::optional<TransparentAttr> transparent;

    /// Whether there is an `#[error(...)]` of any of the three forms.
    bool says_how_to_display() const { return display || transparent || fmt; }
};

/// An error that covers a whole attribute.
Error error_at(const qel::Attribute* node, std::string_view message);

namespace attr {

Result<Attrs> get(const qel::Attributes& nodes);

/// Takes all remaining tokens as format arguments, and rewrites `.name`, `.0` and `.0.1` to the
/// fields' bindings wherever an expression can begin.
Result<TokenStream> parse_token_expr(qel::Reader& reader, bool at_expr_start);

}  // namespace attr

/// Prints the trait's absolute path.
void to_tokens(Trait trait, TokenStream& out);

/// Prints the code that writes the message to `__formatter`, given the fields' bindings. With
/// `displays_self` it is an item and an expression, else one expression.
void to_tokens(const Display& display, TokenStream& out);

}  // namespace glimmerax
