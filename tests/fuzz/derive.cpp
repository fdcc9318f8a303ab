// For any tokens, the derive succeeds with output that the bridge can rebuild. The input is text
// for `Source`, in which `«…»` is an invisible group.
#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "src/lib.h"
#include "tests/support/source.h"

namespace glimmerax::testing {
namespace {

// The abort ends the process, so the fuzzer records the input that broke a rule.
void require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "broken: %s\n", what);
    std::abort();
}

// Judges by the leading one bits of each byte: 0 is ASCII, 1 continues a character, 2 to 4 begin
// one of that many bytes. For `é`, C3 has two and leaves one byte pending, then A9 has one and
// brings the count back to 0.
bool is_utf8(std::string_view text) {
    int pending = 0;
    for (const char character : text) {
        const int ones = std::countl_one(static_cast<unsigned char>(character));
        if ((pending > 0) != (ones == 1) || ones > 4) return false;
        pending = ones == 1 ? pending - 1 : std::max(ones - 1, 0);
    }
    return pending == 0;
}

// Whether `Ident::new` or `Ident::new_raw` takes it.
bool can_be_made(std::string_view ident) {
    // The five words are refused in raw form alone, so `self` passes and `r#self` fails. With the
    // prefix gone, any `#` that is left is an error, as in `r#r#a`.
    if (ident.starts_with("r#")) {
        ident.remove_prefix(2);
        for (const char* word : {"_", "self", "Self", "super", "crate"}) {
            if (ident == word) return false;
        }
    }
    return !ident.empty() && !is_digit(ident[0]) && ident.find_first_of("#$ ") == ident.npos;
}

bool same_but_for_span(const Token& a, const Token& b) {
    return a.kind == b.kind && a.delimiter == b.delimiter && a.distance == b.distance &&
           a.punct == b.punct && a.text() == b.text();
}

// The bridge hands back the input's own token for a copy, so a copy must not have changed.
void check_copy(const Token& copy, const std::vector<const Token*>& by_origin) {
    require(copy.origin < by_origin.size() && by_origin[copy.origin],
            "an origin is an input token");
    // For an Open this is the whole group, so the tokens after `copy` are compared along with it.
    const TokenRange original = TokenRange::tree_at(by_origin[copy.origin]);
    require(std::equal(original.begin(), original.end(), &copy, same_but_for_span), "a true copy");
}

void check_new(const Token& token) {
    if (token.kind == TokenKind::Ident) require(can_be_made(token.text()), "a valid identifier");
    if (token.kind == TokenKind::StringValue) require(is_utf8(token.text()), "a string in UTF-8");
    if (token.kind == TokenKind::Literal) {
        require(std::ranges::all_of(token.text(), is_digit), "a new literal is a position");
    }
}

void check_output(TokenRange output, TokenRange input) {
    // Indexed by origin; its size also bounds the spans below. Slot 0 is there from the start and
    // is never read, since output tokens with origin 0 are new and go to `check_new`.
    std::vector<const Token*> by_origin(1);
    for (const Token& token : input) {
        // A group's origin is numbered after its content: in `(a)` the Open has location 1 and
        // origin 3, as `a` took 2.
        const std::size_t last_index = std::max(token.origin, token.span.location);
        by_origin.resize(std::max(by_origin.size(), last_index + 1));
        by_origin[token.origin] = &token;
    }
    std::vector<const Token*> open;
    for (const Token& token : output) {
        require(std::max(token.span.location, token.span.resolution) < by_origin.size(), "a span");
        token.origin == 0 ? check_new(token) : check_copy(token, by_origin);
        if (token.kind == TokenKind::Open) open.push_back(&token);
        if (token.kind != TokenKind::Close) continue;
        // `distance` leads from an Open to its own Close, so it is 1 for `()`.
        require(!open.empty() && open.back() + open.back()->distance == &token &&
                    open.back()->delimiter == token.delimiter,
                "a Close matches its Open");
        open.pop_back();
    }
    require(open.empty() && !output.empty(), "balanced output");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    if (!is_utf8({data, size})) return 0;
    const Source source({data, size});
    // A copy without spare capacity, so that the sanitizer sees any read past the end.
    const std::vector<Token> input(source.tokens().begin(), source.tokens().end());
    const Expansion expansion = glimmerax_derive_error(input.data(), input.size());
    require(expansion.failure == nullptr, expansion.failure);
    check_output({expansion.tokens, expansion.tokens + expansion.count}, source.tokens());
    // Comes after the check, which still reads the expansion's tokens.
    glimmerax_release(expansion.storage);
    return 0;
}

}  // namespace glimmerax::testing
