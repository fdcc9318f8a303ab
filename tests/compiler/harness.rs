//! Runs the real compiler on a file that depends on `glimmerax`.

use crate::json::Json;
use std::fs;
use std::path::{Path, PathBuf};
use std::process::{Command, Output};
use std::sync::OnceLock;

pub const ROOT: &str = env!("CARGO_MANIFEST_DIR");

pub fn scratch(name: &str) -> PathBuf {
    let directory = Path::new(env!("CARGO_TARGET_TMPDIR")).join(name);
    fs::create_dir_all(&directory).unwrap();
    directory
}

pub fn succeed(command: &mut Command) -> Output {
    let output = command.output().unwrap();
    assert!(output.status.success(), "{command:?}\n{}", String::from_utf8_lossy(&output.stderr));
    output
}

#[derive(Clone, Copy, Debug)]
pub enum Flavor {
    Stable,
    /// With `RUSTC_BOOTSTRAP=1`, which stands in for a nightly compiler.
    Unstable,
    NoStd,
}

impl Flavor {
    fn command(self, program: &str) -> Command {
        let mut command = Command::new(program);
        command.current_dir(ROOT).env_remove("RUSTC_BOOTSTRAP");
        if let Flavor::Unstable = self {
            command.env("RUSTC_BOOTSTRAP", "1");
        }
        command
    }

    /// The directory in which Cargo has built `glimmerax` in this flavor.
    fn library(self) -> &'static Path {
        static BUILT: [OnceLock<PathBuf>; 3] = [const { OnceLock::new() }; 3];
        BUILT[self as usize].get_or_init(|| {
            let target = scratch(&format!("{self:?}"));
            let mut cargo = self.command(env!("CARGO"));
            cargo.args(["build", "--offline", "--package=glimmerax", "--target-dir"]).arg(&target);
            if let Flavor::NoStd = self {
                cargo.arg("--no-default-features");
            }
            succeed(&mut cargo);
            target.join("debug")
        })
    }
}

#[derive(Debug, PartialEq, Eq, PartialOrd, Ord)]
pub struct Diagnostic {
    /// Line and column, from 1.
    pub start: (usize, usize),
    pub end: (usize, usize),
    /// `error: message`, or `level[code]` for one of the compiler's own, whose words may change.
    pub text: String,
}

impl Diagnostic {
    /// Gives nothing for a closing summary.
    fn from_json(json: &Json) -> Option<Diagnostic> {
        let span = json.items("spans").iter().find(|span| span.text("is_primary") == "true")?;
        let number = |key| span.text(key).parse().unwrap();
        let level = json.text("level");
        Some(Diagnostic {
            start: (number("line_start"), number("column_start")),
            end: (number("line_end"), number("column_end")),
            text: match json.get("code") {
                Some(code @ Json::Object(_)) => format!("{level}[{}]", code.text("code")),
                _ => format!("{level}: {}", json.text("message")),
            },
        })
    }
}

/// Compiles `file` with `compiler`, and runs it if it is a program without errors. Gives the
/// diagnostics in the order of their positions. Fails if the compiler or the program crashes.
pub fn compile(compiler: &str, file: &Path, flavor: Flavor, edition: &str) -> Vec<Diagnostic> {
    let is_program = fs::read_to_string(file).unwrap().contains("fn main()");
    let name = file.file_stem().unwrap().display();
    let product = scratch("programs").join(format!("{name}_{edition}"));
    let library = flavor.library().display();
    let output = flavor
        .command(compiler)
        .args([file, Path::new("-o"), &product])
        .args(["--error-format=json", "--edition", edition])
        .arg(if is_program { "--crate-type=bin" } else { "--crate-type=lib" })
        .arg(format!("-Ldependency={library}/deps"))
        .arg(format!("--extern=glimmerax={library}/libglimmerax.rlib"))
        .output()
        .unwrap();

    let stderr = String::from_utf8(output.stderr).unwrap();
    assert!(matches!(output.status.code(), Some(0 | 1)), "{name}: {}\n{stderr}", output.status);
    let mut diagnostics: Vec<_> =
        stderr.lines().filter_map(|line| Diagnostic::from_json(&Json::parse(line))).collect();
    let has_error = diagnostics.iter().any(|diagnostic| diagnostic.text.starts_with("error"));
    assert_eq!(output.status.success(), !has_error, "{name}\n{stderr}");
    if is_program && !has_error {
        succeed(Command::new(product).env("RUST_BACKTRACE", "1"));
    }
    diagnostics.sort();
    diagnostics
}
