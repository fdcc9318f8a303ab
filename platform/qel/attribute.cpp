/*
 * Reads `#[…]` attributes off the front of a token list. `parse_attributes` repeats
 * `parse_attribute` while a `#` is next, and each `Attribute` points into the source tokens
 * instead of copying them. What follows the path is recorded by its first token alone, which
 * `require_bare` and `arguments` later use to accept or reject the form.
 */
#include "platform/qel/attribute.h"

#include <string>

namespace glimmerax::qel {
namespace {

// `a` or `::a::b`. Keywords pass, as in `#[unsafe(no_mangle)]`. Gives a path's only identifier.
Result<const Token*> parse_attribute_path(Reader& reader) {
    // The pointer is taken before the identifier is checked, so it means something only if the
    // next line succeeds. `a::b` clears it again in the loop.
    const Token* name = reader.take("::") ? nullptr : &reader.next();
    TRY(reader.parse_any_ident());
    while (reader.take("::")) {
        TRY(reader.parse_any_ident());
        name = nullptr;
    }
    return name;
}

Result<Attribute> parse_attribute(Reader& reader) {
    const Reader start = reader;
    TRY(reader.expect("#"));
    Reader contents = TRY(reader.expect_group(Delimiter::Bracket));
    Attribute attribute{.tokens = reader.since(start)};
    attribute.name = TRY(parse_attribute_path(contents));

    const Token& next = contents.next();
    if (next.is_punct('=')) {
        // The value after `=` is neither read nor checked here.
        attribute.after_path = &next;
        return attribute;
    }
    if (next.kind == TokenKind::Open) attribute.after_path = contents.take_group(next.delimiter);
    TRY(contents.expect_end());
    return attribute;
}

}  // namespace

Result<> Attribute::require_bare() const {
    if (is_bare()) return {};
    return Error::at(after_path->span, "unexpected token in attribute");
}

Result<Reader> Attribute::arguments() const {
    if (!is_bare() && after_path->kind == TokenKind::Open) return Reader().inside(*after_path);
    const std::string form = "#[" + std::string(name->text()) + "(...)]";
    if (!is_bare()) return Error::at(after_path->span, "expected parentheses: " + form);
    return Error::at(name->span, "expected attribute arguments in parentheses: " + form);
}

Result<Attributes> parse_attributes(Reader& reader) {
    Attributes attributes;
    while (reader.peek("#")) attributes.push_back(TRY(parse_attribute(reader)));
    return attributes;
}

}  // namespace glimmerax::qel
