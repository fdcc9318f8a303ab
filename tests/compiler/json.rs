//! Just enough JSON to read the compiler's diagnostics. It trusts its input.

use std::iter::Peekable;
use std::str::Chars;

pub enum Json {
    /// A string's value, or the text of a number, `true`, `false` or `null`.
    Scalar(String),
    Array(Vec<Json>),
    Object(Vec<(String, Json)>),
}

type Input<'a> = Peekable<Chars<'a>>;

impl Json {
    pub fn parse(text: &str) -> Json {
        value(&mut text.chars().peekable())
    }

    pub fn get(&self, key: &str) -> Option<&Json> {
        let Json::Object(members) = self else { return None };
        members.iter().find(|(name, _)| name == key).map(|(_, value)| value)
    }

    pub fn text(&self, key: &str) -> &str {
        match self.get(key) {
            Some(Json::Scalar(text)) => text,
            _ => panic!("no scalar {key}"),
        }
    }

    pub fn items(&self, key: &str) -> &[Json] {
        match self.get(key) {
            Some(Json::Array(items)) => items,
            _ => panic!("no array {key}"),
        }
    }
}

fn value(input: &mut Input) -> Json {
    match input.peek().unwrap() {
        '"' => Json::Scalar(string(input)),
        '[' => Json::Array(list(input, ']', value)),
        '{' => Json::Object(list(input, '}', |input| {
            let name = string(input);
            assert_eq!(input.next(), Some(':'));
            (name, value(input))
        })),
        _ => Json::Scalar(std::iter::from_fn(|| input.next_if(|c| !",]}".contains(*c))).collect()),
    }
}

fn list<T>(input: &mut Input, closer: char, element: fn(&mut Input) -> T) -> Vec<T> {
    input.next();
    let mut elements = Vec::new();
    while input.next_if_eq(&closer).is_none() {
        elements.push(element(input));
        input.next_if_eq(&',');
    }
    elements
}

fn string(input: &mut Input) -> String {
    input.next();
    let mut text = String::new();
    loop {
        match input.next().unwrap() {
            '"' => return text,
            '\\' => text.push(input.next().map(|c| if c == 'n' { '\n' } else { c }).unwrap()),
            other => text.push(other),
        }
    }
}
