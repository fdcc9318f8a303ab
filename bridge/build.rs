//! Compiles the C++ core into a static library under `OUT_DIR`.
//!
//! Every user's cold build waits for this script to compile and to run, so it stays plain.

use std::path::Path;
use std::process::{self, Child, Command};
use std::{env, fs};

/// Every source file, in batches that take about equally long to compile. A batch is one
/// translation unit, since each unit pays again for the standard headers.
const BATCHES: [&[&str]; 8] = [
    &["src/ast", "src/prop"],
    &["src/fmt", "src/unraw"],
    &["src/attr", "src/attr_args", "src/attr_output", "src/valid", "src/lib", "src/fallback"],
    &["src/expand", "src/expand_shared", "src/expand_struct", "src/expand_enum"],
    &["src/fmt_args", "src/generics", "src/scan_expr"],
    &["platform/qel/item", "platform/qel/generics", "platform/qel/attribute", "platform/qel/error"],
    &["platform/qel/type", "platform/qel/path", "platform/qel/expr", "platform/tokens/literal"],
    // The last one holds the code that runs for every token.
    &[
        "platform/qel/reader",
        "platform/quote/quote",
        "platform/tokens/boundary",
        "platform/tokens/stream",
        "platform/tokens/text",
        "platform/tokens/token",
    ],
];

/// These come after the user's flags, which may be meant for other code and say otherwise. `-pipe`
/// keeps the compiler from writing temporary files outside `OUT_DIR`.
const FLAGS: &str = "-std=c++20 -fexceptions -fno-lto -fPIC -fvisibility=hidden -pipe -iquote .";

fn main() {
    println!("cargo::rerun-if-changed=src");
    println!("cargo::rerun-if-changed=platform");
    let out_dir = cargo_variable("OUT_DIR");
    let units = cargo_variable("NUM_JOBS").parse().unwrap_or(1).min(BATCHES.len());
    let tools = Tools::find(&cargo_variable("HOST"));

    let mut objects = Vec::new();
    let mut compilers = Vec::new();
    for index in 0..units {
        let source = format!("{out_dir}/unit{index}.cpp");
        let object = format!("{out_dir}/unit{index}.o");
        fs::write(&source, translation_unit(index, units)).expect("OUT_DIR is writable");
        // Cargo asks for no optimisation of a plug-in, in any profile, so the level is chosen here.
        // With g++, -Og compiles as fast as -O0, and only the last batch repays more.
        let level = if index == units - 1 { "-O1" } else { "-Og" };
        let mut compile = command(&tools.compiler, &format!("{level} {} {FLAGS}", tools.flags));
        compile.args(["-c", &source, "-o", &object]);
        compilers.push(compile.spawn().expect("the compiler ran a moment ago"));
        objects.push(object);
    }
    if !all_succeed(compilers) {
        fail(&format!(
            "`{}` failed. Glimmerax needs C++20, as in g++ 12 or clang++ 14. If CXXFLAGS is for \
             another machine, set HOST_CXXFLAGS.",
            tools.compiler
        ));
    }
    archive(&tools.archiver, &format!("{out_dir}/libglimmerax_core.a"), &objects);

    println!("cargo::rustc-link-search=native={out_dir}");
    println!("cargo::rustc-link-lib=static=glimmerax_core");
    println!("cargo::rustc-link-lib={}", tools.standard_library());
}

/// The text of unit `index`, when the batches are merged into `count` units.
fn translation_unit(index: usize, count: usize) -> String {
    let mut text = String::new();
    for batch in &BATCHES[index * BATCHES.len() / count..(index + 1) * BATCHES.len() / count] {
        for file in *batch {
            text += &format!("#include \"{file}.cpp\"\n");
        }
    }
    text
}

fn all_succeed(children: Vec<Child>) -> bool {
    let mut succeeded = true;
    for mut child in children {
        succeeded &= child.wait().is_ok_and(|status| status.success());
    }
    succeeded
}

fn archive(archiver: &str, library: &str, objects: &[String]) {
    // An earlier build may have had more units, which the archiver would keep.
    _ = fs::remove_file(library);
    match command(archiver, "crs").arg(library).args(objects).status() {
        Ok(status) if status.success() => {}
        _ => fail(&format!("The archiver `{archiver}` did not run. Install binutils, or set AR.")),
    }
}

/// The host's toolchain: the plug-in runs in the compiler, whatever the user's program is for.
struct Tools {
    compiler: String,
    flags: String,
    archiver: String,
}

impl Tools {
    fn find(host: &str) -> Tools {
        // Cargo does not tell a plug-in's build script that the user cross-compiles. CXX and
        // CXXFLAGS do when they build for another machine, and then AR is for that machine too.
        let compiler = setting("CXX").unwrap_or_else(default_compiler);
        let target = target_of(&compiler, &setting("CXXFLAGS").unwrap_or_default());
        let cross = target.is_some_and(|target| !runs_on(&target, host));
        let host_setting = |name: &str| match setting(&format!("HOST_{name}")) {
            None if !cross => setting(name),
            for_host => for_host,
        };
        let compiler = host_setting("CXX").unwrap_or_else(default_compiler);
        if target_of(&compiler, "").is_none() {
            fail(&format!(
                "The C++ compiler `{compiler}` was not found. Glimmerax needs one for C++20: \
                 install g++ 12 or clang++ 14, or later (on Debian or Ubuntu, `apt install g++`), \
                 or name yours in HOST_CXX or CXX."
            ));
        }
        Tools {
            compiler,
            flags: host_setting("CXXFLAGS").unwrap_or_default(),
            archiver: host_setting("AR").unwrap_or_else(|| "ar".into()),
        }
    }

    fn standard_library(&self) -> &str {
        let by_default = cfg!(any(target_vendor = "apple", target_os = "freebsd"));
        let by_flag = self.flags.split_ascii_whitespace().any(|flag| flag == "-stdlib=libc++");
        if by_default || by_flag { "c++" } else { "stdc++" }
    }
}

fn default_compiler() -> String {
    for name in ["c++", "g++", "clang++"] {
        if target_of(name, "").is_some() {
            return name.into();
        }
    }
    "c++".into()
}

/// The machine that a compiler builds for, or `None` if it does not run.
fn target_of(compiler: &str, flags: &str) -> Option<String> {
    let output = command(compiler, flags).arg("-dumpmachine").output().ok()?;
    if output.status.success() { String::from_utf8(output.stdout).ok() } else { None }
}

/// Compares architecture and system only: C++ compilers and Rust name the rest differently.
fn runs_on(target: &str, host: &str) -> bool {
    let names = |wanted: &str| target.split('-').any(|part| part.starts_with(wanted));
    let architecture = match target.split('-').next().unwrap_or_default() {
        "arm64" => "aarch64",
        "amd64" => "x86_64",
        other => other,
    };
    let system = host.split('-').nth(2).unwrap_or_default();
    target.is_empty() || (host.starts_with(architecture) && names(system) && !names("android"))
}

/// `program` is a file, whose path may hold spaces, or else a command line such as `ccache g++`.
fn command(program: &str, flags: &str) -> Command {
    let mut command = Command::new(program);
    if !Path::new(program).is_file() {
        let mut words = program.split_ascii_whitespace();
        command = Command::new(words.next().unwrap_or_default());
        command.args(words);
    }
    command.args(flags.split_ascii_whitespace());
    command
}

/// Flags may be set to nothing, but a program may not.
fn setting(name: &str) -> Option<String> {
    println!("cargo::rerun-if-env-changed={name}");
    env::var(name).ok().filter(|value| !value.is_empty() || name.ends_with("FLAGS"))
}

fn cargo_variable(name: &str) -> String {
    env::var(name).expect("Cargo sets this variable")
}

fn fail(message: &str) -> ! {
    eprintln!("error: {message}");
    process::exit(1)
}
