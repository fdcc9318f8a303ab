#pragma once

namespace glimmerax {

/// A broken invariant. It is never caught before the C interface, where it becomes a Rust panic.
struct Panic {
    const char* message;
};

/// Stops the expansion. `message` is a string literal. Bad input is never a reason to call this.
[[noreturn]] inline void panic(const char* message) {
    throw Panic{message};
}

[[noreturn]] inline void unreachable() {
    panic("internal error: entered unreachable code");
}

}  // namespace glimmerax
