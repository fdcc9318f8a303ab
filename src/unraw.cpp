/*
 * Keeps identifiers as they were written, compares them by their bare text, and turns them into
 * names that generated code can use. A member is either such a name or a position, and both its
 * printing and its binding go through `to_local` when it is named.
 */
#include "src/unraw.h"

#include "platform/tokens/text.h"

namespace glimmerax {
namespace {

// The language has no raw form for these, so `to_local` must not put `r#` before them.
bool can_be_raw(std::string_view keyword) {
    return keyword != "_" && keyword != "super" && keyword != "self" && keyword != "Self" &&
           keyword != "crate";
}

}  // namespace

Result<IdentUnraw> IdentUnraw::parse(qel::Reader& reader) {
    return IdentUnraw(TRY(reader.parse_any_ident()));
}

std::string_view IdentUnraw::bare_text() const {
    const std::string_view text = ident_.text();
    return text.starts_with("r#") ? text.substr(2) : text;
}

// `type` becomes `r#type`, `r#name` becomes `name`, and `r#gen` stays as written unless
// `is_keyword` already counts `gen`.
Ident IdentUnraw::to_local() const {
    const std::string_view bare = bare_text();
    if (qel::is_keyword(bare) && can_be_raw(bare)) {
        return {intern("r#" + std::string(bare)), Span::call_site()};
    }
    // `gen` is a keyword only since the 2024 edition, so only the user knows if it must be raw.
    const bool is_raw = bare.size() != ident_.text().size();
    return is_raw && bare != "gen" ? Ident(bare, span()) : ident_;
}

MemberUnraw MemberUnraw::Named(const IdentUnraw& name) {
    MemberUnraw member;
    member.named_ = true;
    member.name_ = name;
    return member;
}

MemberUnraw MemberUnraw::Unnamed(qel::Index index) {
    MemberUnraw member;
    member.index_ = index;
    return member;
}

std::string MemberUnraw::text() const {
    return named_ ? std::string(name_.bare_text()) : std::to_string(index_.value);
}

bool MemberUnraw::operator==(const MemberUnraw& other) const {
    if (named_ != other.named_) return false;
    return named_ ? name_ == other.name_ : index_.value == other.index_.value;
}

Ident MemberUnraw::binding_name() const {
    // A bare number is no identifier, so position 0 is bound as `_0`.
    return named_ ? name_.to_local() : Ident(intern("_" + text()), index_.span);
}

void to_tokens(const MemberUnraw& member, TokenStream& out) {
    if (member.named_) {
        to_tokens(member.name_.to_local(), out);
    } else {
        // Without a suffix the number can follow a dot, as in `self.0`.
        out.push(unsuffixed_integer(member.index_.value, member.index_.span));
    }
}

}  // namespace glimmerax
