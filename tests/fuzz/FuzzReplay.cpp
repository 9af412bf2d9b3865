// The fuzz targets' main where libFuzzer is not used (the gcc presets): runs every corpus file
// through the target, then seeded mutations of them, so CTest checks the invariants on a few
// thousand inputs in every build.
//
// fuzz_x [--mutations N] [--seed S] CORPUS_DIR_OR_FILE...
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "FuzzCheck.h"

namespace {

// The input being run, written out when the target aborts so it can be replayed.
const std::string* current = nullptr;

void SaveCurrent(int) {
    if (current) {
        std::ofstream("fuzz-failure-input", std::ios::binary) << *current;
        std::fprintf(stderr, "the failing input is in fuzz-failure-input\n");
    }
    std::signal(SIGABRT, SIG_DFL);
    std::abort();
}

std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Run(const std::string& input) {
    current = &input;
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
    current = nullptr;
}

// Pieces that matter to the readers, for the mutations to put in.
const char* const kTokens[] = {
    "{",     "}",     "[",  "]",          ",",          ":",         "\"",           "\\u0000",
    "\\n",   "1e400", "-1", "0",          "2147483648", "-0",        "null",         "true",
    "false", "none",  "/",  "|",          "True",       "nan",       "inf",          "0x1f",
    "\n",    " ",     ".",  "\"values\"", "\"int\"",    "\"float\"", "\"byteKeys\"", "\"key\"",
    "ff",    "\xff"};

std::string Mutate(const std::vector<std::string>& corpus, std::mt19937_64& random) {
    auto pick = [&](size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<size_t>(0, n - 1)(random); };
    std::string s = corpus[pick(corpus.size())];
    const int edits = 1 + static_cast<int>(pick(4));
    for (int e = 0; e < edits; ++e) {
        const size_t at = pick(s.size() + 1);
        switch (pick(6)) {
            case 0:  // flip a byte
                // NOLINTNEXTLINE(bugprone-narrowing-conversions): the xor of two chars is a char
                if (!s.empty()) s[pick(s.size())] ^= static_cast<char>(1 << pick(8));
                break;
            case 1:  // a random byte
                s.insert(at, 1, static_cast<char>(pick(256)));
                break;
            case 2: {  // drop a stretch
                const size_t n = std::min(s.size() - std::min(at, s.size()), 1 + pick(16));
                s.erase(std::min(at, s.size()), n);
                break;
            }
            case 3:  // a token
                s.insert(at, kTokens[pick(std::size(kTokens))]);
                break;
            case 4: {  // a stretch repeated
                const size_t from = pick(s.size() + 1);
                const size_t n = std::min(s.size() - from, 1 + pick(32));
                s.insert(at, s.substr(from, n));
                break;
            }
            default: {  // a piece of another input
                const std::string& other = corpus[pick(corpus.size())];
                const size_t from = pick(other.size() + 1);
                s.insert(at, other.substr(from, pick(other.size() - from + 1)));
            }
        }
    }
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    long mutations = 0;
    unsigned long long seed = 1;
    std::vector<std::string> corpus;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--mutations") == 0 && i + 1 < argc) {
            mutations = std::stol(argv[++i]);
        } else if (std::strcmp(argv[i], "--seed") == 0 && i + 1 < argc) {
            seed = std::stoull(argv[++i]);
        } else if (std::filesystem::is_directory(argv[i])) {
            for (const auto& e : std::filesystem::directory_iterator(argv[i])) {
                if (e.is_regular_file()) corpus.push_back(Read(e.path()));
            }
        } else {
            corpus.push_back(Read(argv[i]));
        }
    }
    if (corpus.empty()) corpus.emplace_back();
    std::signal(SIGABRT, SaveCurrent);
    for (const std::string& input : corpus) Run(input);
    std::mt19937_64 random(seed);
    for (long m = 0; m < mutations; ++m) Run(Mutate(corpus, random));
    std::printf("%zu corpus inputs and %ld mutations passed\n", corpus.size(), mutations);
    return 0;
}
