// Failure as a value.
#pragma once

#include <string_view>
#include <utility>

#include "platform/tokens/stream.h"

namespace glimmerax {

/// A message for the user, about the tokens from `first` to `last`.
struct Error {
    Span first;
    Span last;
    std::string_view message;

    static Error at(Span span, std::string_view message);
    /// Covers a syntax node. Invisible groups that hold nothing don't count as its tokens.
    static Error at(TokenRange node, std::string_view message);

    TokenStream to_compile_error() const;
};

/// A value or an `Error`. `Result<>` holds no value: `return {};` is its success.
template <class Value = void>
class Result;

template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Error error) : error_(error), ok_(false) {}

    bool ok() const { return ok_; }
    const Error& error() const { return error_; }
    void take() const {}

private:
    Error error_;
    bool ok_ = true;
};

template <class Value>
class [[nodiscard]] Result {
public:
    Result(const Value& value) : value_(value) {}
    Result(Value&& value) : value_(std::move(value)) {}
    Result(Error error) : status_(error) {}

    bool ok() const { return status_.ok(); }
    const Error& error() const { return status_.error(); }
    Value&& take() { return std::move(value_); }

private:
    Result<> status_;
    Value value_{};
};

}  // namespace glimmerax

/// Rust's `?`: yields the value of a `Result`, or returns its error from the enclosing function.
#define TRY(...)                               \
    __extension__({                            \
        auto tried = (__VA_ARGS__);            \
        if (!tried.ok()) return tried.error(); \
        tried.take();                          \
    })
