// Tokens from text and back, for the unit tests, the fuzzer and the benchmark.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/qel/error.h"
#include "platform/tokens/text.h"

namespace glimmerax::testing {

/// Rust text, lexed as the compiler hands it to a derive. Each token has a span of its own.
///
/// `«…»` is an invisible group. `⟦` and `⟧` are skipped, so that a case can show where it expects
/// an error. Any text lexes: brackets are balanced by force, and stray bytes are dropped.
class Source {
public:
    explicit Source(std::string_view text);
    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;

    TokenRange tokens() const { return {tokens_.data(), tokens_.data() + tokens_.size()}; }

    /// The text, with `⟦` and `⟧` around what the error covers and nowhere else.
    std::string mark(const Error& error) const;

    /// The tokens as `print` gives them, but each run that is not at the call site is written
    /// `⟦run @location⟧`, by the source text that its span points to. If its names resolve
    /// elsewhere, ` ~resolution` follows, which is `call` for the call site.
    std::string print_spans(TokenRange range) const;

private:
    struct Extent {
        std::size_t begin;
        std::size_t end;
    };

    std::size_t lex_token(std::size_t at);
    void push(Token token, Extent extent);
    void open(Delimiter delimiter, Extent extent);
    void close(Extent extent);
    std::uint32_t remember(Extent extent);
    std::string describe(Span span) const;

    std::string text_;
    std::vector<Token> tokens_;
    std::vector<Extent> extents_{{0, 0}};
    std::vector<std::size_t> open_groups_;
};

/// The tokens with a space after each but a joint one.
std::string print(TokenRange range);

/// Lets `intern` work for as long as it lives.
struct Interning {
    TextPool pool;
    TextScope scope{pool};
};

}  // namespace glimmerax::testing
