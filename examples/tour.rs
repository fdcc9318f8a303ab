//! The derive at work: `cargo run --example tour`.

use glimmerax::Error;
use std::error::Error as _;
use std::net::{AddrParseError, IpAddr};
use std::num::ParseIntError;

#[derive(Debug, Error)]
enum SettingError {
    #[error("expected `key = value`, found {0:?}")]
    Syntax(String),
    #[error("unknown key `{key}` (known: {})", .known.join(", "))]
    UnknownKey { key: String, known: &'static [&'static str] },
    #[error("the port is no number from 0 to {max}", max = u16::MAX)]
    Port(#[from] ParseIntError),
    #[error(transparent)]
    Address(#[from] AddrParseError),
}

#[derive(Debug, Error)]
#[error("cannot load line {line} of {file}")]
struct LoadError {
    file: &'static str,
    line: usize,
    source: SettingError,
}

fn read_setting(text: &str) -> Result<String, SettingError> {
    match text.split_once(" = ") {
        Some(("address", value)) => Ok(format!("address {}", value.parse::<IpAddr>()?)),
        Some(("port", value)) => Ok(format!("port {}", value.parse::<u16>()?)),
        Some((key, _)) => {
            Err(SettingError::UnknownKey { key: key.into(), known: &["address", "port"] })
        }
        None => Err(SettingError::Syntax(text.into())),
    }
}

fn report(error: &LoadError) {
    println!("error: {error}");
    for cause in std::iter::successors(error.source(), |&cause| cause.source()) {
        println!("  caused by: {cause}");
    }
}

fn main() {
    let lines = ["port = 8080", "port = 80800", "address = localhost", "colour = blue", "verbose"];
    for (text, line) in lines.into_iter().zip(1..) {
        match read_setting(text) {
            Ok(setting) => println!("loaded {setting}"),
            Err(source) => report(&LoadError { file: "server.conf", line, source }),
        }
    }
}
