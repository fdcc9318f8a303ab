// Types and paths. They contain each other, so they share this header.
#pragma once

#include <vector>

#include "platform/qel/reader.h"

namespace glimmerax::qel {

struct Type;
struct GenericArgument;

struct PathSegment {
    enum class Arguments { None, AngleBracketed, Parenthesized };

    Ident ident;
    Arguments arguments = Arguments::None;
    /// What stands between the angle brackets.
    std::vector<GenericArgument> generic_arguments;
};

struct Path {
    /// The `Q` of `<Q as Trait>::Name`. None or one: an optional can't hold an incomplete type.
    std::vector<Type> qualified_self;
    /// Never empty. In a qualified path, the trait's segments come first.
    std::vector<PathSegment> segments;
};

struct Type {
    /// A type in parentheses or in an invisible group is `Other`, whatever it holds.
    enum class Kind { Path, Reference, Other };

    Kind kind = Kind::Other;
    TokenRange tokens;
    /// Of a `Path`.
    Path path;
    /// Of a `Reference` that names one.
    const Token* lifetime = nullptr;

    /// Null for a type that is no path.
    const PathSegment* last_segment() const;
};

struct GenericArgument {
    /// `Other` is a constant, `Name = Type` or `Name: Bound`.
    enum class Kind { Lifetime, Type, Other };

    Kind kind = Kind::Other;
    const Token* lifetime = nullptr;
    Type type;
};

void to_tokens(const Type& type, TokenStream& out);

/// Whether a `+` goes on with the type, as in `dyn A + B`, or ends it, as in `x as u8 + 1`.
enum class Plus { Allowed, Forbidden };

Result<Type> parse_type(Reader& reader, Plus plus);

/// `'a + ?Sized + for<'b> Fn(&'b T)`. There may be none, and a `+` may trail.
Result<> parse_bounds(Reader& reader, Plus plus);

/// `for<'a, 'b>`, if a `for` is next.
Result<> parse_optional_binder(Reader& reader);

/// In an expression, generic arguments need a `::` before them, and `(` starts a call.
enum class PathStyle { Type, Expression };

Result<Path> parse_path(Reader& reader, PathStyle style);

/// A path in expression position, with any attributes before it.
Result<TokenRange> parse_expr_path(Reader& reader);

/// `::<A, B>`, if a `::` is next.
Result<> parse_optional_turbofish(Reader& reader);

/// The `!(…)` after the path of a macro, if a `!` is next. Gives whether it was.
Result<bool> parse_optional_macro_call(Reader& reader);

/// A literal, a block or a name: a generic argument or the default of a const parameter.
Result<> parse_const_argument(Reader& reader);

}  // namespace glimmerax::qel
