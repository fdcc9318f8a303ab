//! Finds out whether the compiler offers `error_generic_member_access`, by trying it.

use std::env;
use std::process::{Command, Stdio};

fn main() {
    println!("cargo::rustc-check-cfg=cfg(error_generic_member_access)");
    println!("cargo::rerun-if-changed=probe.rs");
    println!("cargo::rerun-if-changed=src/provide.rs");
    println!("cargo::rerun-if-env-changed=RUSTC_BOOTSTRAP");

    let variable = |name| env::var(name).expect("Cargo sets this variable");
    let mut rustc = Command::new(variable("RUSTC"));
    // Under the crate's own name, since RUSTC_BOOTSTRAP may list crates by name.
    rustc.args(["probe.rs", "--crate-name=glimmerax", "--crate-type=lib", "--edition=2024"]);
    rustc.args(["--emit=metadata", "--cap-lints=allow"]);
    rustc.args(["--target", &variable("TARGET"), "--out-dir", &variable("OUT_DIR")]);
    let flags = variable("CARGO_ENCODED_RUSTFLAGS");
    if !flags.is_empty() {
        rustc.args(flags.split('\x1f'));
    }
    if rustc.stderr(Stdio::null()).status().is_ok_and(|status| status.success()) {
        println!("cargo::rustc-cfg=error_generic_member_access");
    }
}
