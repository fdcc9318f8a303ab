//! Input that would overflow the stack of a naive parser, or stall it.

use crate::harness::{Flavor, compile, scratch};
use std::fs;
use std::time::{Duration, Instant};

const TOO_DEEP: &str = "error: nested too deeply; the limit is 600 levels";

fn nest(opening: &str, core: &str, closing: &str, depth: usize) -> String {
    opening.repeat(depth) + core + &closing.repeat(depth)
}

fn field(ty: &str) -> String {
    format!(r#"#[error("")] pub struct S(pub {ty});"#)
}

fn argument(expression: &str) -> String {
    format!(r#"#[error("{{}}", {expression})] pub struct S(pub u8);"#)
}

#[test]
fn deep_input_ends_soon_in_an_expansion_or_an_error() {
    let cases = [
        (field(&nest("&'static ", "u8", "", 256)), None),
        (field(&nest("&'static ", "u8", "", 2_000)), Some(TOO_DEEP)),
        (argument(&nest("(0 + ", ".0", ")", 256)), None),
        (argument(&nest("(", ".0", ")", 5_000)), Some(TOO_DEEP)),
        (format!("#[error(fmt = f::{})] pub enum S {{}}", "<".repeat(20_000)), Some(TOO_DEEP)),
        (argument(&nest("* & ", ".0", "", 256)), None),
        (argument(&nest("- ! & * ", ".0", "", 20_000)), Some(TOO_DEEP)),
        (argument(&"<".repeat(20_000)), Some(TOO_DEEP)),
        (argument(&nest("x::<A, ", "A", ">", 20_000)), Some(TOO_DEEP)),
        (argument(&nest("if ", "x", " {}", 20_000)), Some(TOO_DEEP)),
        (argument(&format!("f(.0, {})", nest("move |a, b| ", "a", "", 20_000))), Some(TOO_DEEP)),
        (format!(r#"#[error("{}")] pub struct S;"#, "{a".repeat(100_000)), Some("error: invalid")),
        (
            format!(r#"#[error("{}}}")] pub struct S {{ pub a: u8 }}"#, "{a".repeat(100_000)),
            Some("error: invalid"),
        ),
    ];
    let file = scratch("deep").join("deep.rs");
    let diagnose = |item: &str| {
        // Without the derive of `Debug`, which has limits of its own.
        let debug = "impl std::fmt::Debug for S {
            fn fmt(&self, _: &mut std::fmt::Formatter) -> std::fmt::Result { Ok(()) }
        }";
        fs::write(&file, format!("#[derive(glimmerax::Error)] {item} {debug}")).unwrap();
        compile("rustc", &file, Flavor::Stable, "2024")
    };
    // This builds the library, so that the clock below sees only the compiler.
    assert_eq!(diagnose(&field("u8")), []);
    for (item, expected) in cases {
        let start = Instant::now();
        let texts: Vec<_> = diagnose(&item).into_iter().map(|one| one.text).collect();
        assert!(start.elapsed() < Duration::from_secs(30), "{item:.60} took {:?}", start.elapsed());
        match expected {
            None => assert!(texts.is_empty(), "{item:.60}: {texts:?}"),
            Some(start) => {
                assert!(
                    matches!(&texts[..], [one] if one.starts_with(start)),
                    "{item:.60}: {texts:?}"
                )
            }
        }
    }
}
