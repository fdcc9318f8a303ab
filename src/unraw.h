// Names for which `r#type` and `type` are the same.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/qel/reader.h"

namespace glimmerax {

/// An identifier, kept as written, that compares and displays without its `r#`.
class IdentUnraw {
public:
    IdentUnraw() = default;
    explicit IdentUnraw(const Ident& ident) : ident_(ident) {}

    /// Any identifier, keywords included.
    static Result<IdentUnraw> parse(qel::Reader& reader);

    std::string_view bare_text() const;
    Span span() const { return ident_.span(); }
    /// The name to bind it under: bare, or raw and at the call site if it is a keyword.
    Ident to_local() const;

    bool operator==(const IdentUnraw& other) const { return bare_text() == other.bare_text(); }
    bool operator<(const IdentUnraw& other) const { return bare_text() < other.bare_text(); }
    /// Unlike the others, this compares the text as written: `r#source` is not "source".
    bool operator==(std::string_view written) const { return ident_.text() == written; }

private:
    Ident ident_;
};

/// A field's name or position. Neither spans nor `r#` take part in comparisons of members.
class MemberUnraw {
public:
    MemberUnraw() = default;
    static MemberUnraw Named(const IdentUnraw& name);
    static MemberUnraw Unnamed(qel::Index index);

    bool is_named() const { return named_; }
    Span span() const { return named_ ? name_.span() : index_.span; }
    /// The bare name, or the position in decimal. Members are equal when their texts are.
    std::string text() const;
    /// The local that generated code binds the field to: `_0`, or `to_local` of its name.
    Ident binding_name() const;

    bool operator==(const MemberUnraw& other) const;
    /// Whether it is a name, written exactly so.
    bool operator==(std::string_view written) const { return named_ && name_ == written; }

    friend void to_tokens(const MemberUnraw& member, TokenStream& out);

private:
    bool named_ = false;
    IdentUnraw name_;
    qel::Index index_;
};

}  // namespace glimmerax
