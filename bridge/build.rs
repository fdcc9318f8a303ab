//! Compiles the C++ core into a static library under `OUT_DIR`.
//!
//! Every user's cold build waits for this script to compile and to run, so it stays plain.

use std::process::{self, Child, Command};
use std::{env, fs};

/// The core, in the order in which it is cut into batches.
const DIRECTORIES: [&str; 4] = ["platform/tokens", "platform/quote", "platform/qel", "src"];

/// Each batch parses the standard headers again, so more than this gain nothing.
const MOST_BATCHES: usize = 8;

/// Cargo asks for no optimisation of a plug-in, in any profile, so the level is chosen here.
const FLAGS: &str = "-std=c++20 -O1 -fPIC -fvisibility=hidden -pipe -I.";

fn main() {
    let out_dir = cargo_variable("OUT_DIR");
    let host = cargo_variable("HOST");
    let jobs = cargo_variable("NUM_JOBS").parse().unwrap_or(1);
    let tools = Tools::find(&host);

    let mut objects = Vec::new();
    let mut compilers = Vec::new();
    for batch in batches(jobs) {
        let stem = format!("{out_dir}/batch{}", objects.len());
        let (source, object) = (format!("{stem}.cpp"), format!("{stem}.o"));
        fs::write(&source, batch).expect("OUT_DIR is writable");
        let mut compile = command(&format!("{} {FLAGS} {}", tools.compiler, tools.flags));
        // The compiler's own temporary files stay under OUT_DIR too.
        compile.env("TMPDIR", &out_dir).args(["-c", &source, "-o", &object]);
        compilers.push(compile.spawn().expect("the compiler ran a moment ago"));
        objects.push(object);
    }
    if !all_succeed(compilers) {
        fail(&format!("`{}` failed. Glimmerax needs C++20: g++ 12 or clang++ 14.", tools.compiler));
    }
    archive(&tools.archiver, &format!("{out_dir}/libglimmerax_core.a"), &objects);

    println!("cargo::rustc-link-search=native={out_dir}");
    println!("cargo::rustc-link-lib=static=glimmerax_core");
    println!("cargo::rustc-link-lib={}", tools.standard_library(&host));
}

/// The text of one translation unit for each job, of about equal amounts of source.
fn batches(jobs: usize) -> Vec<String> {
    let sources = sources();
    let mut total = 0;
    for (_, size) in &sources {
        total += size;
    }
    let count = jobs.clamp(1, MOST_BATCHES);
    let mut batches = vec![String::new(); count];
    let mut before = 0;
    for (path, size) in &sources {
        batches[(before + size / 2) * count / total] += &format!("#include \"{path}\"\n");
        before += size;
    }
    batches
}

/// Each source file with its size.
fn sources() -> Vec<(String, usize)> {
    let mut sources = Vec::new();
    for directory in DIRECTORIES {
        println!("cargo::rerun-if-changed={directory}");
        let start = sources.len();
        for entry in fs::read_dir(directory).expect("the sources are there") {
            let entry = entry.expect("the sources are readable");
            let path = format!("{directory}/{}", entry.file_name().display());
            if path.ends_with(".cpp") {
                let size = entry.metadata().expect("the sources are readable").len();
                sources.push((path, size as usize));
            }
        }
        sources[start..].sort();
    }
    sources
}

fn all_succeed(children: Vec<Child>) -> bool {
    let mut succeeded = true;
    for mut child in children {
        succeeded &= child.wait().is_ok_and(|status| status.success());
    }
    succeeded
}

fn archive(archiver: &str, library: &str, objects: &[String]) {
    // An earlier build may have had more batches, which the archiver would keep.
    _ = fs::remove_file(library);
    match command(archiver).args(["crs", library]).args(objects).status() {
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
        // Cargo does not tell a plug-in's build script that the user cross-compiles. A CXX for
        // another machine does, and then CXXFLAGS and AR are for that machine too.
        let cross = setting("CXX")
            .and_then(|compiler| target_of(&compiler))
            .is_some_and(|target| !runs_on(&target, host));
        let host_setting = |name: &str| match setting(&format!("HOST_{name}")) {
            None if !cross => setting(name),
            for_host => for_host,
        };
        let compiler = host_setting("CXX").unwrap_or_else(default_compiler);
        if target_of(&compiler).is_none() {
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

    fn standard_library(&self, host: &str) -> &str {
        let by_default = host.contains("apple") || host.contains("freebsd");
        if by_default || self.flags.contains("-stdlib=libc++") { "c++" } else { "stdc++" }
    }
}

fn default_compiler() -> String {
    for name in ["c++", "g++", "clang++"] {
        if target_of(name).is_some() {
            return name.into();
        }
    }
    "c++".into()
}

/// The machine that a compiler builds for, or `None` if it can't be started.
fn target_of(compiler: &str) -> Option<String> {
    let output = command(compiler).arg("-dumpmachine").output().ok()?;
    Some(String::from_utf8(output.stdout).unwrap_or_default())
}

/// Compares architecture and system only: C++ compilers and Rust name the rest differently.
fn runs_on(target: &str, host: &str) -> bool {
    let target = target.replace("arm64", "aarch64").replace("amd64", "x86_64");
    let architecture = target.split('-').next().unwrap_or_default();
    let system = host.split('-').nth(2).unwrap_or_default();
    target.is_empty()
        || (host.starts_with(architecture)
            && target.contains(system)
            && !target.contains("android"))
}

/// A program with any arguments, such as `ccache g++`.
fn command(line: &str) -> Command {
    let mut words = line.split_ascii_whitespace();
    let mut command = Command::new(words.next().unwrap_or_default());
    command.args(words);
    command
}

fn setting(name: &str) -> Option<String> {
    println!("cargo::rerun-if-env-changed={name}");
    env::var(name).ok().filter(|value| !value.is_empty())
}

fn cargo_variable(name: &str) -> String {
    env::var(name).expect("Cargo sets this variable")
}

fn fail(message: &str) -> ! {
    eprintln!("error: {message}");
    process::exit(1)
}
