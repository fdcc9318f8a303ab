// Where each attribute may stand, and which go together. The user sees only the first misuse, so
// the order of the checks is part of the behaviour.
#include "src/ast.h"

namespace glimmerax {
namespace {

constexpr const char* NEEDS_ONE_FIELD = "#[error(transparent)] requires exactly one field";

// For the attributes of a struct, an enum or a variant. Those that belong on a field are refused
// first; then at most one of `transparent`, `display` and `fmt` may remain, which the three
// pairwise checks ensure.
Result<> check_non_field_attrs(const Attrs& attrs) {
    if (attrs.from) {
        return error_at(attrs.from->node,
                        "not expected here; the #[from] attribute belongs on a specific field");
    }
    if (attrs.source) {
        return error_at(attrs.source->node,
                        "not expected here; the #[source] attribute belongs on a specific field");
    }
    if (attrs.backtrace) {
        return error_at(
            attrs.backtrace,
            "not expected here; the #[backtrace] attribute belongs on a specific field");
    }
    if (attrs.transparent && attrs.display) {
        return error_at(attrs.display->node,
                        "cannot have both #[error(transparent)] and a display attribute");
    }
    if (attrs.transparent && attrs.fmt) {
        return error_at(attrs.fmt->node,
                        "cannot have both #[error(transparent)] and #[error(fmt = ...)]");
    }
    if (attrs.display && attrs.fmt) {
        return error_at(attrs.display->node,
                        "cannot have both #[error(fmt = ...)] and a format arguments attribute");
    }
    return {};
}

// A missing lifetime passes, so a plain `&str` is not reported.
bool is_non_static(const Token* lifetime) {
    return lifetime != nullptr && lifetime->text() != "static";
}

// Only the plain cases: the compiler still catches the others, with a longer message.
bool contains_non_static_lifetime(const qel::Type& ty) {
    // A reference is judged by its own lifetime alone, without a look at the type behind it.
    if (ty.kind == qel::Type::Kind::Reference) return is_non_static(ty.lifetime);
    const qel::PathSegment* last = ty.last_segment();
    if (last == nullptr) return false;
    // Arguments are searched to any depth: `Box<Foo<'a>>` is found through `Foo<'a>`. Segments
    // before the last are not looked at.
    for (const qel::GenericArgument& argument : last->generic_arguments) {
        if (is_non_static(argument.lifetime)) return true;
        const bool is_type = argument.kind == qel::GenericArgument::Kind::Type;
        if (is_type && contains_non_static_lifetime(argument.type)) return true;
    }
    return false;
}

// The fields of one list that carry an attribute.
struct MarkedFields {
    const Field* from = nullptr;
    const Field* source = nullptr;
    const Field* backtrace = nullptr;
    bool has_backtrace_type = false;
};

// Goes through the fields in order and stops at the first misuse; a duplicate is reported at its
// second occurrence. One field may fill several places, and the pointers lead into `fields`, which
// must outlive the result.
Result<MarkedFields> find_marked_fields(const std::vector<Field>& fields) {
    MarkedFields marked;
    for (const Field& field : fields) {
        const Attrs& attrs = field.attrs;
        if (attrs.from) {
            if (marked.from) return error_at(attrs.from->node, "duplicate #[from] attribute");
            marked.from = &field;
        }
        if (attrs.source) {
            if (marked.source) return error_at(attrs.source->node, "duplicate #[source] attribute");
            marked.source = &field;
        }
        if (attrs.backtrace) {
            if (marked.backtrace)
                return error_at(attrs.backtrace, "duplicate #[backtrace] attribute");
            marked.backtrace = &field;
        }
        if (attrs.transparent) {
            return error_at(attrs.transparent->node,
                            "#[error(transparent)] needs to go outside the enum or struct, not on "
                            "an individual field");
        }
        // Noted even without an attribute, because an unmarked `Backtrace` field also makes room
        // in `check_from_field`.
        marked.has_backtrace_type |= field.is_backtrace();
    }
    return marked;
}

// A conversion can fill only its source and a backtrace.
Result<> check_from_field(const MarkedFields& marked, std::size_t field_count) {
    // The caller must have made sure that there is a `#[from]` field.
    const Field& from = *marked.from;
    // Both attributes may stand on the same field, so members are compared, not mere presence.
    if (marked.source && marked.source->member != from.member) {
        return error_at(from.attrs.from->node,
                        "#[from] is only supported on the source field, not any other field");
    }
    // An explicit `#[backtrace]` outweighs the type. `#[from] source: E, backtrace: Backtrace` has
    // room for two fields, but `#[from] #[backtrace] inner: E` for one, since there the backtrace
    // is the source itself.
    const bool room_for_backtrace =
        marked.backtrace ? marked.backtrace->member != from.member : marked.has_backtrace_type;
    if (field_count > (room_for_backtrace ? 2 : 1)) {
        return error_at(from.attrs.from->node,
                        "deriving From requires no fields other than source and backtrace");
    }
    return {};
}

Result<> check_field_attrs(const std::vector<Field>& fields) {
    const MarkedFields marked = TRY(find_marked_fields(fields));
    if (marked.from) TRY(check_from_field(marked, fields.size()));
    // If both attributes are present they name the same field, because `check_from_field` has
    // refused anything else.
    const Field* source = marked.source ? marked.source : marked.from;
    if (source && contains_non_static_lifetime(*source->ty)) {
        return Error::at(source->ty->tokens,
                         "non-static lifetimes are not allowed in the source of an error, because "
                         "std::error::Error requires the source is dyn Error + 'static");
    }
    return {};
}

// The rules for the whole list come first, so a duplicate `#[from]` is reported before a misplaced
// `#[error(...)]` on an earlier field.
Result<> validate_fields(const std::vector<Field>& fields) {
    TRY(check_field_attrs(fields));
    for (const Field& field : fields) TRY(field.validate());
    return {};
}

}  // namespace

Result<> Input::validate() const {
    if (const auto* structure = std::get_if<Struct>(&model)) return structure->validate();
    return std::get<Enum>(model).validate();
}

Result<> Struct::validate() const {
    TRY(check_non_field_attrs(attrs));
    if (attrs.transparent) {
        // The count must be checked before `front`, which needs a field to exist.
        if (fields.size() != 1) return error_at(attrs.transparent->node, NEEDS_ONE_FIELD);
        // Just `#[source]` is refused here; `#[from]` on the single field is accepted.
        if (const auto& source = fields.front().attrs.source) {
            return error_at(source->node, "transparent error struct can't contain #[source]");
        }
    }
    if (attrs.fmt) {
        return error_at(attrs.fmt->node,
                        "#[error(fmt = ...)] is only supported in enums; for a struct, handwrite "
                        "your own Display impl");
    }
    return validate_fields(fields);
}

Result<> Enum::validate() const {
    TRY(check_non_field_attrs(attrs));
    // One variant with a message obliges the others: if the first of three has one, the second is
    // reported when it has none. If none of them says anything and the enum does not either, no
    // display is needed.
    const bool needs_display = has_display();
    for (const Variant& variant : variants) {
        // A variant's own misuse comes before its missing display, but a missing display on an
        // earlier variant comes before both.
        TRY(variant.validate());
        if (needs_display && !variant.attrs.says_how_to_display()) {
            return Error::at(variant.node->tokens, R"(missing #[error("...")] display attribute)");
        }
    }
    return {};
}

Result<> Variant::validate() const {
    TRY(check_non_field_attrs(attrs));
    if (attrs.transparent) {
        // The error covers the whole variant, while the same error for a struct points at the
        // attribute.
        if (fields.size() != 1) return Error::at(node->tokens, NEEDS_ONE_FIELD);
        if (const auto& source = fields.front().attrs.source) {
            return error_at(source->node, "transparent variant can't contain #[source]");
        }
    }
    return validate_fields(fields);
}

// Just these two are left to check: `find_marked_fields` has already refused `transparent`, and
// the other attributes may stand on a field. With both present, `display` is the one reported.
Result<> Field::validate() const {
    if (!attrs.display && !attrs.fmt) return {};
    return error_at(attrs.display ? attrs.display->node : attrs.fmt->node,
                    "not expected here; the #[error(...)] attribute belongs on top of a struct or "
                    "an enum variant");
}

}  // namespace glimmerax
