/*
 * Keeps one current pool per thread, which nested scopes replace and then restore in reverse
 * order.
 */
#include "platform/tokens/text.h"

#include "platform/tokens/panic.h"

namespace glimmerax {
namespace {

thread_local TextPool* current_pool = nullptr;

}  // namespace

TextScope::TextScope(TextPool& pool) : outer_(current_pool) {
    current_pool = &pool;
}

TextScope::~TextScope() {
    current_pool = outer_;
}

std::string_view intern(std::string_view text) {
    if (current_pool == nullptr) panic("internal error: text interned outside a TextScope");
    // List nodes never move, so earlier views stay valid as the pool grows.
    return current_pool->emplace_front(text);
}

}  // namespace glimmerax
