// UTF-8 as UTF-16, the units of Win32's wide strings: every code point decodeUtf8 gives,
// past U+FFFF as a surrogate pair, and malformed bytes as U+FFFD.
#include <gtest/gtest.h>

#include "platform/gfx/font_text.h"
#include "tests/support/param_name.h"

namespace platform {
namespace {

struct EncodeCase {
    const char* name;
    std::string_view utf8;
    std::u16string expected;
};

std::ostream& operator<<(std::ostream& out, const EncodeCase& c) { return out << c.name; }

const EncodeCase kEncodes[] = {
    {"empty", "", u""},
    {"ascii_and_kana", "1あ。", u"1\u3042\u3002"},
    {"last_of_the_first_plane", "\xEF\xBF\xBF", u"\uFFFF"},
    {"first_past_it", "\xF0\x90\x80\x80", {0xD800, 0xDC00}},
    {"an_apple", "\xF0\x9F\x8D\x8E", {0xD83C, 0xDF4E}},
    {"last_of_unicode", "\xF4\x8F\xBF\xBF", {0xDBFF, 0xDFFF}},
    {"malformed_between", "a\xC0\xAF" "b", u"a\uFFFD\uFFFDb"},
    {"encoded_surrogate", "\xED\xA0\x80", u"\uFFFD"},
    {"nul_kept", std::string_view("a\0b", 3), std::u16string(u"a\0b", 3)},
};

class EncodeUtf16Test : public ::testing::TestWithParam<EncodeCase> {};

TEST_P(EncodeUtf16Test, EncodesOrReplaces) { EXPECT_EQ(encodeUtf16(GetParam().utf8), GetParam().expected); }

#ifdef _WIN32
// Win32's wide strings hold the very same units.
TEST_P(EncodeUtf16Test, AsAWideStringHoldsTheSameUnits) {
    const std::u16string& expected = GetParam().expected;
    EXPECT_EQ(encodeUtf16<wchar_t>(GetParam().utf8), std::wstring(expected.begin(), expected.end()));
}
#endif

INSTANTIATE_TEST_SUITE_P(Text, EncodeUtf16Test, ::testing::ValuesIn(kEncodes), test_support::ParamName{});

}  // namespace
}  // namespace platform
