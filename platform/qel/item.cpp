// Any identifier passes as a name here: which words are reserved depends on the user's edition, and
// the compiler has checked that already.
#include "platform/qel/item.h"

#include "platform/qel/expr.h"

namespace glimmerax::qel {
namespace {

// Nothing, `pub`, `pub(crate)` or `pub(in path)`. In `pub (crate::A, B)` the group is a type.
void skip_visibility(Reader& reader) {
    // A macro's `$vis` that matched nothing can leave an invisible empty group here.
    reader.skip_empty_groups();
    if (!reader.take("pub")) return;
    // The group is tried on a copy, and `reader` moves past it only once it proves to be a scope.
    // In `pub(crate)` nothing is left after the keyword, so it is taken. In `pub (crate::A, B)`
    // the `::` is left, so the group stays for `parse_field` to read as a type.
    Reader ahead = reader;
    const Token* group = ahead.take_group(Delimiter::Parenthesis);
    if (group == nullptr) return;
    Reader scope = ahead.inside(*group);
    const bool has_keyword = scope.take_any_of({"crate", "self", "super"});
    if (has_keyword ? scope.empty() : scope.peek("in")) reader = ahead;
}

Result<> parse_comma_or_end(Reader& reader) {
    // The last element may go without a comma or have one, but `A B` fails at `B`.
    if (!reader.empty()) TRY(reader.expect(","));
    return {};
}

// `#[attribute] pub name: Type`, or the same without a name
Result<> parse_field(Reader& reader, Fields::Form form, Field& field) {
    field.attributes = TRY(parse_attributes(reader));
    skip_visibility(reader);
    if (form == Fields::Form::Named) {
        // Has to be taken before the identifier is parsed, which moves the reader on.
        field.name = &reader.next();
        TRY(reader.parse_any_ident());
        TRY(reader.expect(":"));
    }
    field.type = TRY(parse_type(reader, Plus::Allowed));
    return {};
}

// `{ a: A, b: B }` or `(A, B)`
Result<> parse_fields(Reader& reader, Fields::Form form, Fields& fields) {
    const bool named = form == Fields::Form::Named;
    Reader list = TRY(reader.expect_group(named ? Delimiter::Brace : Delimiter::Parenthesis));
    // Set even if the list turns out empty, so `A {}` stays `Named` and differs from `A`, which is
    // `Unit`.
    fields.form = form;
    while (!list.empty()) {
        TRY(parse_field(list, form, fields.list.emplace_back()));
        TRY(parse_comma_or_end(list));
    }
    return {};
}

// `#[attribute] Name(A, B) = 1`
Result<> parse_variant(Reader& reader, Variant& variant) {
    const Reader start = reader;
    variant.attributes = TRY(parse_attributes(reader));
    skip_visibility(reader);
    variant.name = TRY(reader.parse_any_ident());
    if (reader.peek_group(Delimiter::Brace)) {
        TRY(parse_fields(reader, Fields::Form::Named, variant.fields));
    } else if (reader.peek_group(Delimiter::Parenthesis)) {
        TRY(parse_fields(reader, Fields::Form::Positional, variant.fields));
    }
    // The discriminant is parsed just to find its end. It is kept as part of `variant.tokens`.
    if (reader.take("=")) TRY(parse_expr(reader));
    variant.tokens = reader.since(start);
    return {};
}

// `where … { a: A }`, `(A) where …;` or `where …;`
Result<> parse_struct_body(Reader& reader, Item& item) {
    // A tuple struct has its where clause after the fields, a struct with named fields before
    // them. So the parenthesis is looked for first and the brace after the clause. With neither,
    // as in `struct A;`, `fields` keeps the form `Unit`. Tuple and unit structs both need the
    // closing `;`.
    const bool positional = reader.peek_group(Delimiter::Parenthesis);
    if (positional) TRY(parse_fields(reader, Fields::Form::Positional, item.fields));
    item.generics.where_clause = TRY(parse_where_clause(reader));
    if (!positional && reader.peek_group(Delimiter::Brace)) {
        return parse_fields(reader, Fields::Form::Named, item.fields);
    }
    TRY(reader.expect(";"));
    return {};
}

// `where … { A, B }`
Result<> parse_enum_body(Reader& reader, Item& item) {
    item.generics.where_clause = TRY(parse_where_clause(reader));
    Reader list = TRY(reader.expect_group(Delimiter::Brace));
    while (!list.empty()) {
        TRY(parse_variant(list, item.variants.emplace_back()));
        TRY(parse_comma_or_end(list));
    }
    return {};
}

// `where … { a: A }`
Result<> parse_union_body(Reader& reader, Item& item) {
    item.generics.where_clause = TRY(parse_where_clause(reader));
    return parse_fields(reader, Fields::Form::Named, item.fields);
}

Result<Item::Kind> parse_item_keyword(Reader& reader) {
    Lookahead lookahead(reader);
    // Steps over the word before knowing whether it fits. On any other word the error ends
    // `parse_item`, so the reader's position no longer matters.
    reader = reader.after_next();
    if (lookahead.peek("struct")) return Item::Kind::Struct;
    if (lookahead.peek("enum")) return Item::Kind::Enum;
    if (lookahead.peek("union")) return Item::Kind::Union;
    return lookahead.error();
}

}  // namespace

// Follows the order of the source: attributes, visibility, keyword, name, generics, then a body
// that depends on the keyword. The result holds ranges and pointers into `tokens`, so those must
// outlive it.
Result<Item> parse_item(TokenRange tokens) {
    Reader reader(tokens);
    Item item;
    item.tokens = tokens;
    item.attributes = TRY(parse_attributes(reader));
    skip_visibility(reader);
    item.kind = TRY(parse_item_keyword(reader));
    item.name = TRY(reader.parse_any_ident());
    item.generics = TRY(parse_generics(reader));
    switch (item.kind) {
        case Item::Kind::Struct: TRY(parse_struct_body(reader, item)); break;
        case Item::Kind::Enum: TRY(parse_enum_body(reader, item)); break;
        case Item::Kind::Union: TRY(parse_union_body(reader, item)); break;
    }
    // Tokens after the body, such as a second item, are an error.
    TRY(reader.expect_end());
    return item;
}

}  // namespace glimmerax::qel
