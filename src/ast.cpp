/*
 * Turns a parsed item into the model of an error type, from the item down through variants to
 * fields. At each level the attributes are read first, then the fields, and last the display
 * shorthand is expanded, because it is resolved against the finished fields. The model keeps
 * pointers to the item's generics, types and variant nodes, so the item must outlive it.
 */
#include "src/ast.h"

#include "platform/tokens/panic.h"
#include "src/generics.h"

namespace glimmerax {
namespace {

ContainerKind from_struct(const qel::Item& item) {
    switch (item.fields.form) {
        case qel::Fields::Form::Named: return ContainerKind::Struct;
        case qel::Fields::Form::Positional: return ContainerKind::TupleStruct;
        case qel::Fields::Form::Unit: return ContainerKind::UnitStruct;
    }
    unreachable();
}

ContainerKind from_variant(const qel::Variant& node) {
    switch (node.fields.form) {
        case qel::Fields::Form::Named: return ContainerKind::StructVariant;
        case qel::Fields::Form::Positional: return ContainerKind::TupleVariant;
        case qel::Fields::Form::Unit: return ContainerKind::UnitVariant;
    }
    unreachable();
}

void inherit_display(Attrs& variant, const Attrs& parent) {
    // Any form of its own blocks all three of the enum's. Copying them one by one would give a
    // variant with its own `transparent` the enum's format string as well, and so two forms at
    // once.
    if (variant.says_how_to_display()) return;
    variant.display = parent.display;
    variant.transparent = parent.transparent;
    variant.fmt = parent.fmt;
}

}  // namespace

std::string_view to_string(ContainerKind kind) {
    switch (kind) {
        case ContainerKind::Struct: return "struct";
        case ContainerKind::TupleStruct: return "tuple struct";
        case ContainerKind::UnitStruct: return "unit struct";
        case ContainerKind::StructVariant: return "struct variant";
        case ContainerKind::TupleVariant: return "tuple variant";
        case ContainerKind::UnitVariant: return "unit variant";
    }
    unreachable();
}

Result<Input> Input::from_qel(const qel::Item& item) {
    if (item.kind == qel::Item::Kind::Struct) return Input{TRY(Struct::from_qel(item))};
    if (item.kind == qel::Item::Kind::Enum) return Input{TRY(Enum::from_qel(item))};
    // Structs and enums have returned by now, so this covers the remaining kind of item.
    return Error::at(item.tokens, "union as errors are not supported");
}

Result<Struct> Struct::from_qel(const qel::Item& item) {
    Struct model;
    model.attrs = TRY(attr::get(item.attributes));
    model.ident = item.name;
    model.generics = &item.generics;
    // The type parameters are gathered from the item's generics, so that each field can record
    // whether its type mentions one of them.
    model.fields = TRY(Field::multiple_from_qel(item.fields, ParamsInScope(item.generics)));
    if (auto& display = model.attrs.display) {
        TRY(display->expand_shorthand(model.fields, from_struct(item)));
    }
    return model;
}

Result<Enum> Enum::from_qel(const qel::Item& item) {
    Enum model;
    model.attrs = TRY(attr::get(item.attributes));
    model.ident = item.name;
    model.generics = &item.generics;
    model.variants.reserve(item.variants.size());
    // One scope serves every variant, since the parameters belong to the enum and are the same for
    // all.
    const ParamsInScope scope(item.generics);
    for (const qel::Variant& node : item.variants) {
        Variant& variant = model.variants.emplace_back(TRY(Variant::from_qel(node, scope)));
        // Inheritance must come before expansion. The variant then holds its own copy of the
        // enum's display, and the expansion below rewrites that copy against this variant's
        // fields, leaving the enum's display fit for the next variant.
        inherit_display(variant.attrs, model.attrs);
        if (auto& display = variant.attrs.display) {
            TRY(display->expand_shorthand(variant.fields, from_variant(node)));
        }
    }
    return model;
}

Result<Variant> Variant::from_qel(const qel::Variant& node, const ParamsInScope& scope) {
    Variant variant;
    variant.node = &node;
    variant.attrs = TRY(attr::get(node.attributes));
    variant.ident = node.name;
    variant.fields = TRY(Field::multiple_from_qel(node.fields, scope));
    return variant;
}

Result<std::vector<Field>> Field::multiple_from_qel(const qel::Fields& nodes,
                                                    const ParamsInScope& scope) {
    std::vector<Field> fields;
    fields.reserve(nodes.list.size());
    for (const qel::Field& node : nodes.list) {
        // The size before the push is the position of the new field: 0 for the first, 1 for the
        // second.
        fields.push_back(TRY(Field::from_qel(fields.size(), node, scope)));
    }
    return fields;
}

Result<Field> Field::from_qel(std::size_t position, const qel::Field& node,
                              const ParamsInScope& scope) {
    Field field;
    field.attrs = TRY(attr::get(node.attributes));
    // A named field keeps its identifier. A positional one has no token to take a span from, so it
    // gets its index and the call site: the second field of a tuple struct becomes member 1.
    field.member =
        node.name ? MemberUnraw::Named(IdentUnraw(Ident(*node.name)))
                  : MemberUnraw::Unnamed({static_cast<std::uint32_t>(position), Span::call_site()});
    field.ty = &node.type;
    field.mentions_type_param = scope.intersects(node.type);
    return field;
}

}  // namespace glimmerax
