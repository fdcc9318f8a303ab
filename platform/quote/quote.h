// Token templates, which read like the Rust that they emit:
//
//     quote("impl Trait for $name {}", {{"name", ident}})
//
// A template holds identifiers, lifetimes, punctuation, balanced groups and `$holes`. The operators
// of several characters that it knows are `::`, `->`, `=>` and `..`. Its tokens borrow their text
// from it, so it is a string literal.
#pragma once

#include <initializer_list>

#include "platform/tokens/stream.h"

namespace glimmerax {

/// A function that appends to a stream can fill a hole too, which spares a long run a copy.
template <class Append>
auto to_tokens(const Append& append, TokenStream& out) -> decltype(append(out)) {
    append(out);
}

/// Fills `$name` with anything that has a `to_tokens`. The value is borrowed, and keeps its spans.
struct Hole {
    template <class Value>
    Hole(const char* hole_name, const Value& hole_value)
        : name(hole_name), value(&hole_value), print([](const void* erased, TokenStream& out) {
              to_tokens(*static_cast<const Value*>(erased), out);
          }) {}

    const char* name;
    const void* value;
    void (*print)(const void* value, TokenStream& out);
};

using Holes = std::initializer_list<Hole>;

/// The template's own tokens carry the call site's span.
TokenStream quote(const char* text, Holes holes = {});

/// The template's own tokens, delimiters included, carry `span`.
TokenStream quote_spanned(Span span, const char* text, Holes holes = {});

/// `quote`, onto the end of `out`: the way to repeat a template.
void quote_into(TokenStream& out, const char* text, Holes holes = {});

}  // namespace glimmerax
