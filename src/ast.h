// The model of an error type. It borrows from the parsed item and never changes once it is built.
// ast.cpp builds it, prop.cpp answers the queries and valid.cpp validates it.
#pragma once

#include <string_view>
#include <variant>
#include <vector>

#include "platform/qel/item.h"
#include "src/attr.h"
#include "src/unraw.h"

namespace glimmerax {

class ParamsInScope;

/// What holds the fields that a format string can name.
enum class ContainerKind {
    Struct,
    TupleStruct,
    UnitStruct,
    StructVariant,
    TupleVariant,
    UnitVariant
};

std::string_view to_string(ContainerKind kind);

struct Field {
    Attrs attrs;
    MemberUnraw member;
    const qel::Type* ty = nullptr;
    bool mentions_type_param = false;

    static Result<Field> from_qel(std::size_t position, const qel::Field& node,
                                  const ParamsInScope& scope);
    static Result<std::vector<Field>> multiple_from_qel(const qel::Fields& nodes,
                                                        const ParamsInScope& scope);
    Result<> validate() const;

    /// Whether its type is named `Backtrace`.
    bool is_backtrace() const;
    /// Where the compiler is to complain if this field, as a source, is no error.
    Span source_span() const;
};

struct Struct {
    Attrs attrs;
    Ident ident;
    const qel::Generics* generics = nullptr;
    std::vector<Field> fields;

    static Result<Struct> from_qel(const qel::Item& item);
    Result<> validate() const;

    // These give null where there is no such field.

    /// The field with `#[from]`.
    const Field* from_field() const;
    /// The field with `#[from]` or `#[source]`, or else the one named `source`.
    const Field* source_field() const;
    /// The field with `#[backtrace]`, or else the first whose type is named `Backtrace`.
    const Field* backtrace_field() const;
    /// The backtrace field, unless it is the `#[from]` field.
    const Field* distinct_backtrace_field() const;
};

struct Variant {
    const qel::Variant* node = nullptr;
    /// With the enum's `#[error(...)]` if the variant has none of its own.
    Attrs attrs;
    Ident ident;
    std::vector<Field> fields;

    static Result<Variant> from_qel(const qel::Variant& node, const ParamsInScope& scope);
    Result<> validate() const;

    // As for a `Struct`.
    const Field* from_field() const;
    const Field* source_field() const;
    const Field* backtrace_field() const;
    const Field* distinct_backtrace_field() const;
};

struct Enum {
    /// Its display stays unexpanded: each variant expands a copy against its own fields.
    Attrs attrs;
    Ident ident;
    const qel::Generics* generics = nullptr;
    std::vector<Variant> variants;

    static Result<Enum> from_qel(const qel::Item& item);
    Result<> validate() const;

    bool has_source() const;
    bool has_backtrace() const;
    /// Whether `Display` is generated. If not, the user writes it.
    bool has_display() const;
};

struct Input {
    std::variant<Struct, Enum> model;

    static Result<Input> from_qel(const qel::Item& item);

    /// Reports the first misuse. After success the generators rely on this:
    /// - whatever is transparent has exactly one field;
    /// - an item or variant has at most one form of `#[error(...)]`, and a struct has no `fmt`;
    /// - a field list has at most one each of `#[from]`, `#[source]` and `#[backtrace]`;
    /// - where `Enum::has_display` holds, every variant says how to display it.
    Result<> validate() const;
};

}  // namespace glimmerax
