// Which fields need bounds, and which bounds they get.
#pragma once

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/qel/generics.h"
#include "platform/qel/type.h"

namespace glimmerax {

/// The item's type parameters, by their names as written.
class ParamsInScope {
public:
    explicit ParamsInScope(const qel::Generics& generics);

    /// Whether the type mentions one. Only paths are looked into: `Vec<T>` does, `&T` does not.
    bool intersects(const qel::Type& ty) const;

private:
    std::set<std::string> names_;
};

/// The bounds that one generated implementation needs. Types and bounds compare by their text, and
/// keep the order and the spans of their first insertion.
class InferredBounds {
public:
    /// A bound is one unit, even if it holds a `+`.
    void insert(TokenStream ty, const TokenStream& bound);

    /// The item's own where clause, then one predicate for each type.
    qel::WhereClause augment_where_clause(const qel::Generics& generics) const;

private:
    struct Predicate {
        TokenStream tokens;
        std::set<std::string> bounds;
    };

    std::vector<Predicate> order_;
    /// From a type's text to its place in `order_`.
    std::map<std::string, std::size_t> places_;
};

}  // namespace glimmerax
