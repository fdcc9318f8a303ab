/*
 * Collects the derive's attributes from one item, variant or field into a single `Attrs`. `get`
 * walks the list and picks out the names it knows, and an `error` attribute is sent on by its
 * first token to the parser for one of three forms. Each parser fills its own slot and refuses a
 * second attribute of the same form. Different forms may end up side by side here. The results
 * point back to the attribute nodes, which must outlive them.
 */
#include "src/attr.h"

#include "platform/qel/type.h"

namespace glimmerax {

Error error_at(const qel::Attribute* node, std::string_view message) {
    return Error::at(node->tokens, message);
}

namespace attr {
namespace {

namespace kw {
constexpr const char* fmt = "fmt";
constexpr const char* transparent = "transparent";
}  // namespace kw

// `"...", args`
Result<> parse_display(Attrs& attrs, const qel::Attribute& node, qel::Reader& reader) {
    Display display;
    display.node = &node;
    display.literal = TRY(reader.parse_string());
    // A lone trailing comma, as in `"text",`, is dropped so that `args` stays empty and
    // `needs_write_macro` false. In `"{}", x` the comma stays and becomes the first token of
    // `args`.
    if (reader.peek(",") && reader.after_next().empty()) reader.take(",");
    // No expression can start here, as any arguments begin with a comma; the comma itself then
    // allows a shorthand after it.
    display.args = TRY(parse_token_expr(reader, false));
    display.needs_write_macro = !display.args.empty();

    // The check follows the parsing, so a malformed second attribute is reported for its syntax
    // and not as a duplicate.
    if (attrs.display) return error_at(&node, "only one #[error(...)] attribute is allowed");
    attrs.display = std::move(display);
    return {};
}

// `transparent`
Result<> parse_transparent(Attrs& attrs, const qel::Attribute& node, qel::Reader& reader) {
    const Span span = TRY(reader.expect(kw::transparent));
    if (attrs.transparent) return error_at(&node, "duplicate #[error(transparent)] attribute");
    attrs.transparent = TransparentAttr{&node, span};
    return {};
}

// `fmt = path`
Result<> parse_fmt(Attrs& attrs, const qel::Attribute& node, qel::Reader& reader) {
    TRY(reader.expect(kw::fmt));
    TRY(reader.expect("="));
    const TokenRange path = TRY(qel::parse_expr_path(reader));
    if (attrs.fmt) return error_at(&node, "duplicate #[error(fmt = ...)] attribute");
    attrs.fmt = Fmt{&node, path};
    return {};
}

Result<> parse_error_attribute(Attrs& attrs, const qel::Attribute& node) {
    qel::Reader reader = TRY(node.arguments());
    qel::Lookahead lookahead(reader);
    if (lookahead.peek_string()) {
        TRY(parse_display(attrs, node, reader));
    } else if (lookahead.peek(kw::transparent)) {
        TRY(parse_transparent(attrs, node, reader));
    } else if (lookahead.peek(kw::fmt)) {
        TRY(parse_fmt(attrs, node, reader));
    } else {
        return lookahead.error();
    }
    // The display parser has already consumed everything, so this matters for the other two forms,
    // where tokens may be left over.
    return reader.expect_end();
}

}  // namespace

// Attributes with other names are passed over without an error, and with none at all the result is
// an empty `Attrs`.
Result<Attrs> get(const qel::Attributes& nodes) {
    Attrs attrs;
    for (const qel::Attribute& node : nodes) {
        if (node.is("error")) {
            TRY(parse_error_attribute(attrs, node));
        } else if (node.is("source")) {
            TRY(node.require_bare());
            if (attrs.source) return error_at(&node, "duplicate #[source] attribute");
            attrs.source = SourceAttr{&node, node.name->span};
        } else if (node.is("backtrace")) {
            TRY(node.require_bare());
            if (attrs.backtrace) return error_at(&node, "duplicate #[backtrace] attribute");
            attrs.backtrace = &node;
        } else if (node.is("from") && node.is_bare()) {
            // A `#[from(...)]` is passed over: it may belong to another derive.
            if (attrs.from) return error_at(&node, "duplicate #[from] attribute");
            attrs.from = FromAttr{&node, node.name->span};
        }
    }
    return attrs;
}

}  // namespace attr
}  // namespace glimmerax
