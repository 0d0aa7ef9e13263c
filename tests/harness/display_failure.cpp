/*
 * Judges a program's end by its exit and its error output. WhyNotOneLineSaying holds the one rule
 * for the text and answers with a reason, empty when the text is right. The matcher and
 * EndedSaying both go through it, so a change there reaches both.
 */
#include "tests/harness/display_failure.h"

#include <ostream>
#include <utility>

namespace harness {

namespace {

// Empty when `output` is one line holding `words`; otherwise what it is instead.
std::string WhyNotOneLineSaying(const std::string& output, const std::string& words) {
    // An Ended is filled in only for its errorLines(), so bare text is split just as a child's
    // output is.
    Ended said;
    said.errorOutput = output;
    const std::vector<std::string> lines = said.errorLines();
    if (lines.size() != 1) return std::to_string(lines.size()) + " lines on stderr, not one";
    if (lines[0].find(words) == std::string::npos) return "its line does not say \"" + words + "\"";
    return {};
}

class OneLineMatcher final : public ::testing::MatcherInterface<const std::string&> {
public:
    explicit OneLineMatcher(std::string words) : words_(std::move(words)) {}

    bool MatchAndExplain(const std::string& output, ::testing::MatchResultListener* listener) const override {
        const std::string why = WhyNotOneLineSaying(output, words_);
        *listener << why;
        return why.empty();
    }
    void DescribeTo(std::ostream* out) const override { *out << "is one line saying \"" << words_ << "\""; }

private:
    std::string words_;
};

}  // namespace

::testing::Matcher<const std::string&> OneLineSaying(std::string words) {
    return ::testing::MakeMatcher(new OneLineMatcher(std::move(words)));
}

::testing::AssertionResult EndedSaying(const std::optional<Ended>& end, const std::string& words) {
    // The order matters: an empty end must be caught before it is read, and status holds a signal
    // number unless exited is set, so signal 1 is not taken for exit status 1.
    if (!end) return ::testing::AssertionFailure() << "the program hangs";
    if (!end->exited) return ::testing::AssertionFailure() << "ended by signal " << end->status << "\n" << end->errorOutput;
    if (end->status != 1) return ::testing::AssertionFailure() << "exit status " << end->status << ", not 1\n" << end->errorOutput;
    if (std::string why = WhyNotOneLineSaying(end->errorOutput, words); !why.empty())
        return ::testing::AssertionFailure() << why << ":\n" << end->errorOutput;
    return ::testing::AssertionSuccess();
}

}  // namespace harness
