// The queries over the model that ast.h declares.
#include "src/ast.h"

namespace glimmerax {
namespace prop {
namespace {

using Fields = std::vector<Field>;

// The earliest qualifying field in the vector wins, and null means that there is none. The pointer
// leads into `fields`, so it lasts only as long as that vector stays unchanged.
const Field* first(const Fields& fields, bool (*qualifies)(const Field&)) {
    for (const Field& field : fields) {
        if (qualifies(field)) return &field;
    }
    return nullptr;
}

// The last segment decides, so `std::backtrace::Backtrace` qualifies like `Backtrace`, while
// `Backtrace<T>` and `Backtrace(T)` do not.
bool type_is_backtrace(const qel::Type& ty) {
    const qel::PathSegment* last = ty.last_segment();
    return last && last->ident.text() == "Backtrace" && last->generic_arguments.empty() &&
           last->arguments != qel::PathSegment::Arguments::Parenthesized;
}

const Field* from_field(const Fields& fields) {
    return first(fields, [](const Field& field) { return field.attrs.from.has_value(); });
}

const Field* source_field(const Fields& fields) {
    // Either attribute beats the name: with the fields `source` and `#[from] cause`, the result is
    // `cause`. The name is tried only when no field is marked.
    const Field* marked =
        first(fields, [](const Field& field) { return field.attrs.from || field.attrs.source; });
    if (marked) return marked;
    return first(fields, [](const Field& field) { return field.member == "source"; });
}

const Field* backtrace_field(const Fields& fields) {
    const Field* marked =
        first(fields, [](const Field& field) { return field.attrs.backtrace != nullptr; });
    if (marked) return marked;
    // The type is a fallback: a field marked `#[backtrace]` wins even if a field of type
    // `Backtrace` stands before it.
    return first(fields, [](const Field& field) { return field.is_backtrace(); });
}

// Null if the backtrace is the `#[from]` field itself, so a caller that fills both fields does not
// name one twice. Without a `#[from]` field the backtrace passes through, null or not.
const Field* distinct_backtrace_field(const Field* backtrace, const Field* from) {
    return backtrace && from && backtrace->member == from->member ? nullptr : backtrace;
}

}  // namespace
}  // namespace prop

const Field* Struct::from_field() const {
    return prop::from_field(fields);
}

const Field* Struct::source_field() const {
    return prop::source_field(fields);
}

const Field* Struct::backtrace_field() const {
    return prop::backtrace_field(fields);
}

const Field* Struct::distinct_backtrace_field() const {
    return prop::distinct_backtrace_field(backtrace_field(), from_field());
}

const Field* Variant::from_field() const {
    return prop::from_field(fields);
}

const Field* Variant::source_field() const {
    return prop::source_field(fields);
}

const Field* Variant::backtrace_field() const {
    return prop::backtrace_field(fields);
}

const Field* Variant::distinct_backtrace_field() const {
    return prop::distinct_backtrace_field(backtrace_field(), from_field());
}

bool Field::is_backtrace() const {
    return prop::type_is_backtrace(*ty);
}

// Points at the attribute that made the field a source, `#[source]` before `#[from]`, and at the
// field's name or position if there is neither.
Span Field::source_span() const {
    if (attrs.source) return attrs.source->span;
    if (attrs.from) return attrs.from->span;
    return member.span();
}

bool Enum::has_source() const {
    for (const Variant& variant : variants) {
        // A transparent variant counts even when none of its fields is marked or named as a
        // source.
        if (variant.source_field() || variant.attrs.transparent) return true;
    }
    return false;
}

bool Enum::has_backtrace() const {
    for (const Variant& variant : variants) {
        if (variant.backtrace_field()) return true;
    }
    return false;
}

// One variant with a message or a `fmt` is enough. Otherwise all must be transparent: one
// transparent variant beside a bare one gives false. An enum without variants gives true, as
// nothing clears the flag.
bool Enum::has_display() const {
    if (attrs.says_how_to_display()) return true;
    bool all_transparent = true;
    for (const Variant& variant : variants) {
        if (variant.attrs.display || variant.attrs.fmt) return true;
        if (!variant.attrs.transparent) all_transparent = false;
    }
    return all_transparent;
}

}  // namespace glimmerax
