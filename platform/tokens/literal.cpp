/*
 * Classifies literal tokens by their spelling and reads the values of integers and strings. The
 * `take_` helpers cut what they read off the front of a view, so that the next step sees the
 * remainder. Text that had to be built, not borrowed from the token, goes through `intern`,
 * because tokens and values hold views. A number beyond 32 bits or a malformed escape shows as an
 * empty optional.
 */
#include "platform/tokens/literal.h"

#include <string>

#include "platform/tokens/text.h"

namespace glimmerax {
namespace {

constexpr auto NOT_FOUND = std::string_view::npos;

bool take_prefix(std::string_view& rest, std::string_view prefix) {
    if (!rest.starts_with(prefix)) return false;
    rest.remove_prefix(prefix.size());
    return true;
}

// A character that is a digit in no base gives a value that is too large for every base.
unsigned digit_value(char character) {
    if (is_digit(character)) return static_cast<unsigned>(character - '0');
    if (character >= 'a' && character <= 'f') return static_cast<unsigned>(character - 'a' + 10);
    if (character >= 'A' && character <= 'F') return static_cast<unsigned>(character - 'A' + 10);
    return 16;
}

// Takes digits and underscores. Gives nothing without a digit, or beyond 32 bits.
std::optional<std::uint32_t> take_digits(std::string_view& rest, unsigned base) {
    std::uint64_t value = 0;
    bool has_digit = false;
    for (; !rest.empty(); rest.remove_prefix(1)) {
        if (rest.front() == '_') continue;
        const unsigned digit = digit_value(rest.front());
        if (digit >= base) break;
        has_digit = true;
        // Stops growing past 32 bits, while the loop goes on to the suffix. The largest step,
        // (2^32 - 1) * 16 + 15, fits easily in 64 bits. For 4294967296 the last step is 429496729
        // * 10 + 6, one too many.
        if (value <= UINT32_MAX) value = value * base + digit;
    }
    if (!has_digit || value > UINT32_MAX) return std::nullopt;
    return static_cast<std::uint32_t>(value);
}

unsigned take_base(std::string_view& rest) {
    if (take_prefix(rest, "0x")) return 16;
    if (take_prefix(rest, "0o")) return 8;
    if (take_prefix(rest, "0b")) return 2;
    return 10;
}

// Whether what follows the leading digits of a number is a fraction or an exponent.
bool continues_as_float(std::string_view rest) {
    if (rest.starts_with('.')) return true;
    if (!take_prefix(rest, "e") && !take_prefix(rest, "E")) return false;
    // `1e5` is a float, while `1em` is an integer with a suffix. `substr` makes the test fail
    // quietly when nothing follows the `e`.
    return rest.substr(0, 1).find_first_of("0123456789+-_") == 0;
}

void append_utf8(std::uint32_t code_point, std::string& out) {
    constexpr std::uint32_t LEADS[] = {0x00, 0xC0, 0xE0, 0xF0};
    int tail = 0;
    // Counts the bytes after the lead byte. U+20AC reaches 0x80 and 0x800, so `tail` is 2 and the
    // bytes are E2, 82 and AC.
    for (const std::uint32_t threshold : {0x80U, 0x800U, 0x10000U}) tail += code_point >= threshold;
    out += static_cast<char>(LEADS[tail] | code_point >> (6 * tail));
    while (tail-- > 0) out += static_cast<char>(0x80 | (code_point >> (6 * tail) & 0x3F));
}

// The `41` of `\x41`
bool take_ascii_escape(std::string_view& rest, std::string& out) {
    // The first digit is below 8, so the value is at most 0x7F and takes one byte; `\x41` gives 4
    // * 16 + 1 = 65, an `A`.
    if (rest.size() < 2 || digit_value(rest[0]) >= 8 || digit_value(rest[1]) >= 16) return false;
    append_utf8(digit_value(rest[0]) * 16 + digit_value(rest[1]), out);
    rest.remove_prefix(2);
    return true;
}

// The `1F_600}` of `\u{1F_600}`
bool take_unicode_escape(std::string_view& rest, std::string& out) {
    const auto code_point = take_digits(rest, 16);
    if (!code_point || !take_prefix(rest, "}")) return false;
    const bool is_surrogate = *code_point >= 0xD800 && *code_point <= 0xDFFF;
    if (is_surrogate || *code_point > 0x10FFFF) return false;
    append_utf8(*code_point, out);
    return true;
}

// What follows a backslash
bool take_escape(std::string_view& rest, std::string& out) {
    if (take_prefix(rest, "x")) return take_ascii_escape(rest, out);
    if (take_prefix(rest, "u{")) return take_unicode_escape(rest, out);
    if (take_prefix(rest, "\n")) {
        const std::size_t text = rest.find_first_not_of(" \t\n\r");
        rest.remove_prefix(text == NOT_FOUND ? rest.size() : text);
        return true;
    }
    constexpr std::string_view NAMES = "nrt\\'\"0";
    // Parallel to `NAMES`, index by index. Its last entry is a NUL, so it can't be measured as a C
    // string.
    constexpr const char* MEANINGS = "\n\r\t\\'\"\0";
    const std::size_t which = rest.empty() ? NOT_FOUND : NAMES.find(rest.front());
    if (which == NOT_FOUND) return false;
    out += MEANINGS[which];
    rest.remove_prefix(1);
    return true;
}

std::optional<std::string_view> unescape(std::string_view rest) {
    std::string value;
    for (auto backslash = rest.find('\\'); backslash != NOT_FOUND; backslash = rest.find('\\')) {
        value += rest.substr(0, backslash);
        rest.remove_prefix(backslash + 1);
        if (!take_escape(rest, value)) return std::nullopt;
    }
    // With `value` empty, the remaining text is the whole result and can be borrowed. Otherwise
    // the start sits in a local string: `a\tb` leaves `a` and a tab in `value` and `b` in `rest`.
    return value.empty() ? rest : intern(value += rest);
}

}  // namespace

LiteralKind literal_kind(const Token& token) {
    if (token.kind != TokenKind::Literal || token.length == 0) return LiteralKind::Other;
    const char first = token.chars[0];
    // An `r` opens a raw string such as `r"a"`. Byte strings and characters begin otherwise and
    // end up as `Other`.
    if (first == '"' || first == 'r') return LiteralKind::String;
    if (!is_digit(first)) return LiteralKind::Other;
    return parse_integer(token.text()) ? LiteralKind::Integer : LiteralKind::Float;
}

std::optional<Integer> parse_integer(std::string_view text) {
    if (text.empty() || !is_digit(text.front())) return std::nullopt;
    const unsigned base = take_base(text);
    const auto value = take_digits(text, base);
    if (continues_as_float(text)) return std::nullopt;
    // A number that is too large is still an integer: the result exists, its `value` is empty, and
    // the suffix is whatever follows the digits.
    return Integer{value, text};
}

Token unsuffixed_integer(std::uint32_t value, Span span) {
    return Token::with_text(TokenKind::Literal, intern(std::to_string(value)), span);
}

std::optional<StringLiteral> StringLiteral::read(const Token& token) {
    const std::string_view text = token.text();
    const std::size_t opening = text.find('"');
    const std::size_t closing = text.rfind('"');
    // Equal positions mean one quote or none. Otherwise the outermost quotes bound the contents
    // and leave the hashes out, so `r#"a"b"#` gives `a"b`.
    if (opening == closing) return std::nullopt;
    const std::string_view contents = text.substr(opening + 1, closing - opening - 1);
    const auto value = text.starts_with('r') ? contents : unescape(contents);
    if (!value) return std::nullopt;
    return StringLiteral{token, *value};
}

StringLiteral StringLiteral::make(std::string_view value, Span span) {
    const std::string_view kept = intern(value);
    // The token holds the bare value, without quotes or escapes, under a kind that `literal_kind`
    // doesn't count as a string.
    return {Token::with_text(TokenKind::StringValue, kept, span), kept};
}

void to_tokens(const StringLiteral& literal, TokenStream& out) {
    out.push(literal.token);
}

}  // namespace glimmerax
