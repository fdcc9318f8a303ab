#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "tests/support/source.h"

namespace glimmerax::testing {

/// The fixture of every test: the code under test interns text.
class Test : public ::testing::Test {
    Interning interning_;
};

struct Case {
    std::string input;
    std::string expected;
};

/// The tokens, with a space between every two: a text to compare when spacing is not the point.
inline std::string words(TokenRange range) {
    std::string out;
    for (Token token : range) {
        token.spacing = Spacing::Alone;
        out += (out.empty() ? "" : " ") + print({&token, &token + 1});
    }
    return out;
}

inline std::string words(const TokenStream& stream) {
    return words(stream.tokens());
}

inline std::string words(std::string_view text) {
    return words(Source(text).tokens());
}

/// `failure.input` marks with `⟦…⟧` what the error covers. `failure.expected` is its message.
template <class Value>
void expect_error(const Result<Value>& result, const Source& source, const Case& failure) {
    ASSERT_FALSE(result.ok()) << failure.input;
    EXPECT_EQ(source.mark(result.error()), failure.input);
    EXPECT_EQ(result.error().message, failure.expected) << failure.input;
}

inline std::string repeat(std::string_view text, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += text;
    return out;
}

}  // namespace glimmerax::testing
