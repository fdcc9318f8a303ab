use glimmerax::Error;
use std::fmt;

#[test]
fn all_nine_traits() {
    // Each has a parameter of its own, which compiles only with the right inferred bound.
    #[derive(Debug, Error)]
    enum Each<A, B, C, D, E, F, G, H, I> {
        #[error("{0} {1:?} {2:o} {3:#x} {4:X} {5:08b} {6:e} {7:E} {8:p}")]
        All(A, B, C, D, E, F, G, H, I),
    }
    #[derive(Debug, Error)]
    #[error("{n:>width$} {n:?} {n:o} {n:#x} {n:X} {n:08b} {n:e} {n:E} {pointer:p}")]
    struct One {
        n: u8,
        pointer: *const u8,
        width: usize,
    }
    let pointer = std::ptr::without_provenance(0xf0);
    let each = Each::All("a", "b", 26, 26, 26, 26, 26, 26, pointer);
    assert_eq!(each.to_string(), r#"a "b" 32 0x1a 1A 00011010 2.6e1 2.6E1 0xf0"#);
    let one = One { n: 26, pointer, width: 3 };
    assert_eq!(one.to_string(), " 26 26 32 0x1a 1A 00011010 2.6e1 2.6E1 0xf0");
}

#[test]
fn literals_keep_their_value() {
    #[derive(Debug, Error)]
    enum Text {
        #[error(
            "tab\t \"quote\" \\ \u{1F600} \x41\0 one \
                 line"
        )]
        Escapes,
        #[error(r#"\n "{0}" {{0}}"#)]
        Raw(u8),
        #[error("\x7b0\u{7d} }}")]
        EscapedBraces(u8),
        #[error("")]
        Empty,
    }
    assert_eq!(Text::Escapes.to_string(), "tab\t \"quote\" \\ 😀 A\0 one line");
    assert_eq!(Text::Raw(1).to_string(), r#"\n "1" {0}"#);
    assert_eq!(Text::EscapedBraces(1).to_string(), "1 }");
    assert_eq!(Text::Empty.to_string(), "");
}

#[test]
fn arguments_name_fields_with_a_dot() {
    const LIMIT: u8 = 9;
    #[derive(Debug, Error)]
    enum Args {
        #[error("{} {} {LIMIT}", .0.1 + 1, if .1.is_empty() { "none" } else { .1 })]
        Tuple((u8, u8), &'static str),
        #[error("{0} {a} {b:?} {__field_b}", .a, a = -.b, __field_b = "taken",)]
        Named { a: u8, b: i8 },
    }
    assert_eq!(Args::Tuple((1, 2), "x").to_string(), "3 x 9");
    assert_eq!(Args::Named { a: 1, b: 2 }.to_string(), "1 -2 2 taken");
}

#[test]
fn raw_and_non_ascii_names() {
    #[derive(Debug, Error)]
    #[error("{type} {kind} {caf} {café} {gen} {}", .r#type)]
    struct r#Names {
        r#type: u8,
        r#kind: u8,
        caf: u8,
        café: u8,
        r#gen: u8,
    }
    assert_eq!(Names { r#type: 1, kind: 2, caf: 3, café: 4, r#gen: 5 }.to_string(), "1 2 3 4 5 1");
}

#[test]
fn variants_inherit_the_attribute_of_their_enum() {
    fn both(a: &u8, b: &str, formatter: &mut fmt::Formatter) -> fmt::Result {
        write!(formatter, "{a} and {b}")
    }
    #[derive(Debug, Error)]
    #[error("code {0}")]
    enum Message {
        Number(u8),
        Text(&'static str, u8),
        #[error(fmt = both)]
        Own {
            a: u8,
            r#in: String,
        },
    }
    #[derive(Debug, Error)]
    #[error(fmt = both)]
    enum Function {
        Pair(u8, String),
    }
    assert_eq!(Message::Number(1).to_string(), "code 1");
    assert_eq!(Message::Text("x", 2).to_string(), "code x");
    assert_eq!(Message::Own { a: 1, r#in: "b".into() }.to_string(), "1 and b");
    assert_eq!(Function::Pair(2, "c".into()).to_string(), "2 and c");
}

#[test]
fn display_may_be_handwritten() {
    #[derive(Debug, Error)]
    struct Struct;
    #[derive(Debug, Error)]
    enum Enum {
        #[error(transparent)]
        Wrapped(Struct),
        Plain,
    }
    impl fmt::Display for Struct {
        fn fmt(&self, formatter: &mut fmt::Formatter) -> fmt::Result {
            formatter.write_str("struct")
        }
    }
    impl fmt::Display for Enum {
        fn fmt(&self, formatter: &mut fmt::Formatter) -> fmt::Result {
            formatter.write_str("enum")
        }
    }
    assert_eq!(crate::chain(&Enum::Wrapped(Struct)), ["enum"]);
    assert_eq!(crate::chain(&Enum::Plain), ["enum"]);
}

#[test]
fn an_empty_enum_is_an_error_type() {
    #[derive(Debug, Error)]
    enum Never {}
    assert!(None::<Never>.map(|never| crate::chain(&never)).is_none());
}
