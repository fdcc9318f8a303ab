// The item that carries a derive. Its nodes point into the tokens that it was parsed from.
#pragma once

#include <vector>

#include "platform/qel/attribute.h"
#include "platform/qel/generics.h"
#include "platform/qel/type.h"

namespace glimmerax::qel {

struct Field {
    Attributes attributes;
    /// Null for a positional field.
    const Token* name = nullptr;
    Type type;
};

struct Fields {
    enum class Form { Named, Positional, Unit };

    Form form = Form::Unit;
    std::vector<Field> list;
};

struct Variant {
    /// From its attributes to its discriminant.
    TokenRange tokens;
    Attributes attributes;
    Ident name;
    Fields fields;
};

struct Item {
    enum class Kind { Struct, Enum, Union };

    Kind kind = Kind::Struct;
    TokenRange tokens;
    Attributes attributes;
    Ident name;
    Generics generics;
    /// Of a struct or a union.
    Fields fields;
    /// Of an enum.
    std::vector<Variant> variants;
};

/// Parses all of `tokens` as one struct, enum or union.
Result<Item> parse_item(TokenRange tokens);

}  // namespace glimmerax::qel
