// Expands one enum with as many variants as the argument says, in the core alone. Prints the
// seconds that took and the peak memory of the process in bytes, input included.
#include <sys/resource.h>

#include <chrono>
#include <iostream>
#include <string>

#include "src/lib.h"
#include "tests/support/source.h"

namespace {

std::string enum_of(int variants) {
    std::string text = "enum Big {";
    for (int i = 0; i < variants; ++i) {
        const std::string n = std::to_string(i);
        text += "#[error(\"step " + n + " failed on {name} at {line:?}\")] V" + n;
        text += i % 2 == 0 ? "{ name: String, line: u32 },"
                           : "{ name: String, line: u32, source: std::io::Error },";
    }
    return text + "}";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const glimmerax::testing::Source source(enum_of(std::stoi(argv[1])));

    const auto start = std::chrono::steady_clock::now();
    const auto expansion = glimmerax::run_macro(glimmerax::derive_error, source.tokens());
    const bool rejected = expansion.failure != nullptr || !expansion.tokens->is_punct('#');
    glimmerax::glimmerax_release(expansion.storage);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::cout << elapsed.count() << ' ' << usage.ru_maxrss * 1024 << '\n';
    return rejected ? 1 : 0;
}
