//! Tests that drive the real compiler and Cargo.
//!
//! A file in `cases/` must give exactly the diagnostics that it marks, each under its line:
//!
//! ```text
//!     struct S(#[from] A, #[from] B);
//!     //                  ^^^^^^^ error: duplicate #[from] attribute
//! ```
//!
//! A first line `//@ word…` may ask for `unstable`, `no_std`, `clippy` or `every_edition`.

mod build_script;
mod deep_input;
mod harness;
mod json;

use harness::{Diagnostic, Flavor, ROOT, compile};
use std::path::Path;
use std::{fs, thread};

fn marked_diagnostics(source: &str) -> Vec<Diagnostic> {
    let mut marked = Vec::new();
    let mut code_line = 0;
    for (line, number) in source.lines().zip(1..) {
        let comment = line.trim_start().strip_prefix("//").map(str::trim_start);
        let Some(mark) = comment.filter(|comment| comment.starts_with('^')) else {
            code_line = number;
            continue;
        };
        let (carets, text) = mark.split_once(' ').unwrap();
        let column = line.len() - mark.len() + 1;
        let (start, end) = ((code_line, column), (code_line, column + carets.len()));
        marked.push(Diagnostic { start, end, text: text.into() });
    }
    marked.sort();
    marked
}

fn check_case(file: &Path) {
    let source = fs::read_to_string(file).unwrap();
    let (mut compiler, mut flavor, mut editions) = ("rustc", Flavor::Stable, &["2024"][..]);
    let directives = source.lines().next().unwrap().strip_prefix("//@").unwrap_or_default();
    for directive in directives.split_whitespace() {
        match directive {
            "unstable" => flavor = Flavor::Unstable,
            "no_std" => flavor = Flavor::NoStd,
            "clippy" => compiler = "clippy-driver",
            "every_edition" => editions = &["2018", "2021", "2024"],
            _ => panic!("unknown directive {directive}"),
        }
    }
    let marked = marked_diagnostics(&source);
    for edition in editions {
        let given = compile(compiler, file, flavor, edition);
        let missing: Vec<_> = marked.iter().filter(|one| !given.contains(one)).collect();
        let extra: Vec<_> = given.iter().filter(|one| !marked.contains(one)).collect();
        assert!(given == marked, "{file:?}, {edition}\nmissing: {missing:#?}\nextra: {extra:#?}");
    }
}

#[test]
fn cases() {
    thread::scope(|scope| {
        for entry in fs::read_dir(Path::new(ROOT).join("tests/compiler/cases")).unwrap() {
            scope.spawn(|| check_case(&entry.unwrap().path()));
        }
    });
}
