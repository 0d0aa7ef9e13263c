// libFuzzer's entry: every input is a script played on a fresh program; a broken rule
// aborts with the rule and the actions that led to it.
#include <cstdio>
#include <cstdlib>

#include "tests/harness/play_script.h"

namespace {

std::uint64_t actionsPlayed = 0;

void ReportActions() { std::fprintf(stderr, "piyopoko fuzz: %llu actions played\n", static_cast<unsigned long long>(actionsPlayed)); }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::atexit(ReportActions);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const harness::ScriptOutcome outcome = harness::PlayScript({data, size});
    actionsPlayed += outcome.actions;
    if (!outcome.failure.empty()) {
        std::fprintf(stderr, "%s\n", outcome.failure.c_str());
        std::abort();
    }
    return 0;
}
