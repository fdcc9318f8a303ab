//! The plug-in's build, from a crate outside the workspace.

use crate::harness::{ROOT, scratch, succeed};
use std::fs;
use std::process::Command;

/// Strict warnings, and then flags that would break the plug-in if the build did not overrule them.
const FLAGS: &str =
    "-Wall -Wextra -Wpedantic -Wshadow -Wconversion -Werror -flto -std=c++17 -fno-exceptions";

/// Makes a fresh user's crate, and gives the command that builds and runs it.
fn run_new_user(name: &str) -> Command {
    fs::remove_dir_all(scratch(name)).unwrap();
    let manifest = format!(
        "[package]\nname = 'user'\nedition = '2021'\n[workspace]\n\
         [[bin]]\nname = 'user'\npath = '{ROOT}/examples/tour.rs'\n\
         [dependencies]\nglimmerax = {{ path = '{ROOT}/runtime' }}\n"
    );
    fs::write(scratch(name).join("Cargo.toml"), manifest).unwrap();
    let mut cargo = Command::new(env!("CARGO"));
    cargo.current_dir(scratch(name)).args(["run", "--offline", "--target-dir=target"]);
    for setting in ["CXX", "CXXFLAGS", "AR"] {
        cargo.env_remove(setting).env_remove(format!("HOST_{setting}"));
    }
    cargo
}

/// One job puts every file in one translation unit, where private names could clash.
#[test]
fn both_compilers_build_it_without_warnings_and_only_once() {
    for (compiler, jobs) in [("g++", "-j1"), ("clang++", "-j3")] {
        let mut cargo = run_new_user(compiler);
        cargo.arg(jobs).env("HOST_CXX", compiler).env("CXX", "false").env("CXXFLAGS", FLAGS);
        let stdout = String::from_utf8(succeed(&mut cargo).stdout).unwrap();
        assert!(stdout.contains("caused by: invalid IP address syntax"), "{stdout}");
        let again = String::from_utf8(succeed(&mut cargo).stderr).unwrap();
        assert!(!again.contains("Compiling"), "{again}");
    }
}

#[test]
fn a_cross_toolchain_is_left_to_the_users_own_code() {
    let mut cargo = run_new_user("cross");
    cargo.env("CXX", "clang++").env("CXXFLAGS", "--target=x86_64-w64-mingw32");
    succeed(cargo.env("AR", "false"));
}

#[test]
fn a_bad_setting_is_named() {
    let mut cargo = run_new_user("settings");
    for (setting, value, message) in [
        ("CXX", "no-such-compiler", "`no-such-compiler` was not found"),
        ("CXXFLAGS", "--no-such-flag", "set HOST_CXXFLAGS"),
        ("AR", "no-such-archiver", "`no-such-archiver` did not run"),
    ] {
        let stderr = String::from_utf8(cargo.env(setting, value).output().unwrap().stderr).unwrap();
        assert!(stderr.contains(message), "{stderr}");
        cargo.env_remove(setting);
    }
}
