/*
 * Finds out whether a field's type depends on a type parameter, and gathers the predicates that
 * the generated implementation needs. `InferredBounds` keeps a vector for the order and a map from
 * text to vector position, and the two must grow together.
 */
#include "src/generics.h"

#include "platform/quote/quote.h"

namespace glimmerax {
namespace {

// The parser has bounded the depth of `ty`, and so of this recursion.
bool crawl(const std::set<std::string>& names, const qel::Type& ty) {
    if (ty.kind != qel::Type::Kind::Path) return false;
    const qel::PathSegment& first = ty.path.segments.front();
    // In `<T as Trait>::Out` the search goes into `T`, and the first segment is not compared with
    // the names. Without such a prefix, `T::Out` matches by its first segment.
    if (!ty.path.qualified_self.empty()) {
        if (crawl(names, ty.path.qualified_self.front())) return true;
    } else if (first.arguments == qel::PathSegment::Arguments::None) {
        if (names.contains(std::string(first.ident.text()))) return true;
    }
    for (const qel::PathSegment& segment : ty.path.segments) {
        for (const qel::GenericArgument& argument : segment.generic_arguments) {
            const bool is_type = argument.kind == qel::GenericArgument::Kind::Type;
            if (is_type && crawl(names, argument.type)) return true;
        }
    }
    return false;
}

}  // namespace

ParamsInScope::ParamsInScope(const qel::Generics& generics) {
    for (const qel::GenericParam& param : generics.params) {
        if (param.kind == qel::GenericParam::Kind::Type) {
            names_.insert(std::string(param.ident.text()));
        }
    }
}

bool ParamsInScope::intersects(const qel::Type& ty) const {
    return !names_.empty() && crawl(names_, ty);
}

void InferredBounds::insert(TokenStream ty, const TokenStream& bound) {
    // The size before the push is the index that a new type will get. An existing entry keeps its
    // old index.
    const auto [place, is_new] = places_.try_emplace(ty.text(), order_.size());
    if (is_new) order_.push_back({std::move(ty), {}});
    Predicate& predicate = order_[place->second];
    // Inserting `Display`, `Debug` and `Display` again for `T` gives `T: Display + Debug`: the
    // repeat adds no tokens.
    if (predicate.bounds.insert(bound.text()).second) {
        quote_into(predicate.tokens, is_new ? ": $bound" : "+ $bound", {{"bound", bound}});
    }
}

qel::WhereClause InferredBounds::augment_where_clause(const qel::Generics& generics) const {
    qel::WhereClause clause = generics.where_clause;
    for (const Predicate& predicate : order_) clause.push(predicate.tokens);
    return clause;
}

}  // namespace glimmerax
