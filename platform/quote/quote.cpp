/*
 * Prints a template string as tokens in one pass from left to right, with no tree in between.
 * `print_until` chooses by the next character and recurses through `print_group` for nested
 * groups, and they all advance the same `rest_`. An unbalanced template or a hole without a value
 * ends in a panic.
 */
#include "platform/quote/quote.h"

#include "platform/tokens/panic.h"
#include "platform/tokens/text.h"

namespace glimmerax {
namespace {

class TemplatePrinter {
public:
    TemplatePrinter(const char* text, Span span, Holes holes, TokenStream& out)
        : rest_(text), span_(span), holes_(holes), out_(out) {}

    /// Prints up to `closer` and steps over it. The template as a whole is closed by its NUL.
    void print_until(char closer) {
        // The awaited closer is tested before the switch, so one that gets as far as the switch is
        // wrong. In `(a]` the `]` panics, as does the NUL of a group left open.
        while (*rest_ != closer) {
            switch (*rest_) {
                case ' ':
                case '\n': ++rest_; break;
                case '$': print_hole(); break;
                case '(': print_group(Delimiter::Parenthesis, ')'); break;
                case '{': print_group(Delimiter::Brace, '}'); break;
                case '[': print_group(Delimiter::Bracket, ']'); break;
                case ')':
                case '}':
                case ']':
                case '\0': panic("internal error: unbalanced template");
                default: is_word_character(*rest_) ? print_ident() : print_punct();
            }
        }
        ++rest_;
    }

private:
    std::string_view take_word() {
        const char* start = rest_;
        while (is_word_character(*rest_)) ++rest_;
        return {start, static_cast<std::size_t>(rest_ - start)};
    }

    void print_ident() { out_.push(Token::with_text(TokenKind::Ident, take_word(), span_)); }

    void print_punct() {
        const char first = *rest_++;
        const char second = *rest_;
        // `first` wasn't the NUL, so looking one character ahead stays inside the string. In
        // `a::b` the first `:` is joint and the second, before `b`, is alone; `==` gives two lone
        // tokens.
        const bool joint = first == '\'' || ((first == ':' || first == '.') && second == first) ||
                           ((first == '-' || first == '=') && second == '>');
        out_.push(Token::punctuation(first, joint ? Spacing::Joint : Spacing::Alone, span_));
    }

    void print_group(Delimiter delimiter, char closer) {
        ++rest_;
        const std::size_t group = out_.open(delimiter, span_);
        print_until(closer);
        out_.close(group);
    }

    void print_hole() {
        ++rest_;
        const std::string_view name = take_word();
        for (const Hole& hole : holes_) {
            // If two holes share a name, the first wins.
            if (is_spelled(name, hole.name)) return hole.print(hole.value, out_);
        }
        panic("internal error: a template's hole has no value");
    }

    const char* rest_;
    Span span_;
    // A view of the caller's list, so a printer must not outlive the call that made it.
    Holes holes_;
    TokenStream& out_;
};

}  // namespace

TokenStream quote(const char* text, Holes holes) {
    return quote_spanned(Span::call_site(), text, holes);
}

TokenStream quote_spanned(Span span, const char* text, Holes holes) {
    TokenStream out;
    TemplatePrinter(text, span, holes, out).print_until('\0');
    return out;
}

void quote_into(TokenStream& out, const char* text, Holes holes) {
    TemplatePrinter(text, Span::call_site(), holes, out).print_until('\0');
}

}  // namespace glimmerax
