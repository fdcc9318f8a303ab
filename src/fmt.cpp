// The field shorthands of a format string: `{name}` becomes `{__display_name}`, with a binding.
#include "src/fmt.h"

#include <map>
#include <string>

#include "platform/quote/quote.h"
#include "platform/tokens/text.h"
#include "src/ast.h"
#include "src/lib.h"

namespace glimmerax {
namespace {

// Takes the longest accepted prefix, possibly empty, and moves `rest` past it. The result is a
// view of the same text, so it lives only as long as that does.
std::string_view take_while(std::string_view& rest, bool (*accepts)(char)) {
    std::size_t count = 0;
    while (count < rest.size() && accepts(rest[count])) ++count;
    const std::string_view taken = rest.substr(0, count);
    rest.remove_prefix(count);
    return taken;
}

std::string_view take_int(std::string_view& rest) {
    return take_while(rest, is_digit);
}

std::string_view take_ident(std::string_view& rest) {
    return take_while(rest, is_word_character);
}

bool starts_beyond_ascii(std::string_view text) {
    // In UTF-8, the bytes of characters outside ASCII start at 0x80. Where `char` is signed they
    // are negative, so the comparison needs the cast.
    return !text.empty() && static_cast<unsigned char>(text.front()) >= 0x80;
}

// `spec` is all that stands between a placeholder's member and its `}`.
Trait trait_of(std::string_view spec) {
    // Only the last character decides: `:#?` is `Debug`, `:08x` is `LowerHex` and `:>8` is
    // `Display`. The blank stands in for an empty spec, which has no last character to read.
    switch (spec.empty() ? ' ' : spec.back()) {
        case '?': return Trait::Debug;
        case 'o': return Trait::Octal;
        case 'x': return Trait::LowerHex;
        case 'X': return Trait::UpperHex;
        case 'p': return Trait::Pointer;
        case 'b': return Trait::Binary;
        case 'e': return Trait::LowerExp;
        case 'E': return Trait::UpperExp;
        default: return Trait::Display;
    }
}

// `{member}` or `{member:spec}`
struct Placeholder {
    MemberUnraw member;
    Trait trait = Trait::Display;
    // Set for a bare `{member}` only. `{member:>8}` has the trait `Display` too, but its value is
    // passed on without `.as_display()`.
    bool as_display = false;
};

// One pass over a format string. It leaves the record alone until `store_into`.
class ShorthandScan {
public:
    enum class Outcome { WellFormed, Malformed };

    ShorthandScan(const Display& display, const std::vector<Field>& fields, ContainerKind container)
        : fields_(fields),
          container_(container),
          span_(display.literal.span()),
          rest_(display.literal.value) {
        qel::Reader args(display.args.tokens());
        arguments_ = explicit_named_args(args);
        // The key is the member's text, so `{0}` and `{name}` are looked up in the same way.
        for (std::size_t i = 0; i < fields.size(); ++i) positions_[fields[i].member.text()] = i;
    }

    Result<Outcome> run() {
        while (copy_through_brace()) {
            // A `{` at the very end is malformed, and testing for it first keeps
            // `scan_after_brace` from reading the front of an empty view.
            if (rest_.empty() || TRY(scan_after_brace()) == Outcome::Malformed) {
                return Outcome::Malformed;
            }
        }
        return Outcome::WellFormed;
    }

    void store_into(Display& display) {
        display.literal = StringLiteral::make(output_, span_);
        display.uses_as_display = uses_as_display_;
        display.displays_self = displays_self_;
        display.field_traits = std::move(field_traits_);
        display.bindings = std::move(bindings_);
    }

private:
    // Copies up to and including the next `{`, or else all the rest. Gives whether there was one.
    bool copy_through_brace() {
        const std::size_t brace = rest_.find('{');
        const bool found = brace != std::string_view::npos;
        copy(found ? brace + 1 : rest_.size());
        return found;
    }

    void copy(std::size_t count) {
        output_ += rest_.substr(0, count);
        rest_.remove_prefix(count);
    }

    Result<Outcome> scan_after_brace() {
        const char first = rest_.front();
        if (is_digit(first)) return scan_number();
        if (is_word_character(first) && !rest_.starts_with("r#")) return scan_name();
        // The second brace of an escaped `{{` is copied here, or the next round would take it for
        // the start of a placeholder. Forms such as `{}`, `{:?}` and `{r#type}` stay as they are.
        if (first == '{') copy(1);
        return Outcome::WellFormed;
    }

    Result<Outcome> scan_number() {
        const std::string_view digits = take_int(rest_);
        const bool has_positional_fields = !fields_.empty() && !fields_.front().member.is_named();
        // With unnamed fields, `{0}` could mean field 0 or the first extra argument, so an unnamed
        // argument beside it is an error. With named fields the number can only mean an argument.
        if (has_positional_fields && arguments_.first_unnamed) {
            return Error::at(arguments_.first_unnamed->tokens(),
                             "ambiguous reference to positional arguments by number in a " +
                                 std::string(to_string(container_)) +
                                 "; change this to a named argument");
        }
        const auto number = parse_integer(digits).value().value;
        const auto spec = peek_spec();
        if (!number || !spec) return Outcome::Malformed;
        rewrite({MemberUnraw::Unnamed({*number, span_}), trait_of(*spec), spec->empty()});
        return Outcome::WellFormed;
    }

    Outcome scan_name() {
        // This removes the name from `rest_`, so each way out that goes on scanning has to write
        // the name or its replacement to `output_`.
        const std::string_view text = take_ident(rest_);
        const IdentUnraw name(Ident(text, span_));
        // A named argument takes precedence over a field of the same name.
        if (text == "_" || arguments_.named.contains(name)) {
            output_ += text;
            return Outcome::WellFormed;
        }
        const auto spec = peek_spec();
        if (!spec) return Outcome::Malformed;
        if (starts_beyond_ascii(*spec)) {
            output_ += text;  // It is only the start of a name: `{café}` is not about `caf`.
        } else {
            rewrite({MemberUnraw::Named(name), trait_of(*spec), spec->empty()});
        }
        return Outcome::WellFormed;
    }

    // The text before the next `}`, if any. Remembering that brace keeps `{a{a{a…}` linear.
    std::optional<std::string_view> peek_spec() {
        // The remembered brace serves until the scan has passed it. In `{a{a}` the first name
        // finds the brace at index 4, and the second reuses it without a search.
        if (closing_brace_ == nullptr || closing_brace_ < rest_.data()) {
            const std::size_t brace = rest_.find('}');
            if (brace == std::string_view::npos) return std::nullopt;
            closing_brace_ = &rest_[brace];
        }
        return rest_.substr(0, static_cast<std::size_t>(closing_brace_ - rest_.data()));
    }

    void rewrite(const Placeholder& placeholder) {
        // Both flags are set before the lookup, since `self` is not a field and leaves at the
        // early return. `{self:?}` does not count as displaying itself.
        uses_as_display_ |= placeholder.as_display;
        displays_self_ |= placeholder.member == "self" && placeholder.trait == Trait::Display;

        const std::string member = placeholder.member.text();
        const auto found = positions_.find(member);
        // A member that is no field goes back unchanged, for the compiler to resolve.
        if (found == positions_.end()) {
            output_ += member;
            return;
        }
        field_traits_.emplace(found->second, placeholder.trait);
        const IdentUnraw name = binding_name(placeholder);
        output_ += name.bare_text();
        // Placeholders that use a field in the same way share a binding: `{x} {x:?} {x:?}` becomes
        // `{__display_x} {__field_x:?} {__field_x:?}` with two bindings.
        if (bound_.insert(name).second) {
            bindings_.push_back({name.to_local(), value_of(placeholder, fields_[found->second])});
        }
    }

    IdentUnraw binding_name(const Placeholder& placeholder) const {
        // The prefix tells apart the different values that one field can be bound to. Underscores
        // are put in front until no named argument has the name: beside an argument `__field_x`,
        // the binding becomes `___field_x`.
        std::string text = placeholder.as_display                ? "__display"
                           : placeholder.trait == Trait::Pointer ? "__pointer"
                                                                 : "__field";
        if (placeholder.member.is_named()) text += '_';
        text += placeholder.member.text();
        while (arguments_.named.contains(IdentUnraw(Ident(text, span_)))) text.insert(0, 1, '_');
        return IdentUnraw(Ident(intern(text), span_));
    }

    TokenStream value_of(const Placeholder& placeholder, const Field& field) const {
        // It points at the literal, and resolves where the pattern declares it.
        Ident local = field.member.binding_name();
        local.set_span(span_.resolved_at(local.span()));
        // This method comes from `AsDisplay`, which the generators import if `uses_as_display_`
        // was set.
        if (placeholder.as_display) {
            return quote_spanned(span_, "$local.as_display()", {{"local", local}});
        }
        if (placeholder.trait == Trait::Pointer) {
            return quote("::glimmerax::$private::Var($local)",
                         {{"private", Private{}}, {"local", local}});
        }
        return to_stream(local);
    }

    const std::vector<Field>& fields_;
    ContainerKind container_;
    Span span_;
    FmtArguments arguments_;
    std::map<std::string, std::size_t> positions_;

    // A view of the literal's text, into which `closing_brace_` points as well, so scanning must
    // be over before `store_into` replaces the literal.
    std::string_view rest_;
    const char* closing_brace_ = nullptr;

    std::string output_;
    bool uses_as_display_ = false;
    bool displays_self_ = false;
    FieldTraits field_traits_;
    std::vector<Binding> bindings_;
    // The names in `bindings_`. They end up in one pattern, where Rust rejects a duplicate.
    std::set<IdentUnraw> bound_;
};

}  // namespace

Result<> Display::expand_shorthand(const std::vector<Field>& fields, ContainerKind container) {
    // Either brace calls for the macro, even in a literal without placeholders: `{{` has to come
    // out as a single `{`, which `write_str` would not do.
    needs_write_macro |= literal.value.find_first_of("{}") != std::string_view::npos;
    ShorthandScan scan(*this, fields, container);
    // A malformed string is not reported here. The record keeps the user's literal, and the
    // compiler's own check of `write!` then sees it as written.
    if (TRY(scan.run()) == ShorthandScan::Outcome::WellFormed) scan.store_into(*this);
    return {};
}

}  // namespace glimmerax
