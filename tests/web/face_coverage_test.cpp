// The web font engine says a face has a text's glyphs only where the page's faces hold
// every character of it: those of the list of page texts, its notes left out.
#include <gtest/gtest.h>

#include "platform/fonts/web/page_characters.h"

namespace {

using platform::web::pageFacesHave;

TEST(PageFaceCoverage, HoldsThePagesTexts) {
    EXPECT_TRUE(pageFacesHave("すうじをもとに"));
    EXPECT_TRUE(pageFacesHave("ＯＫ"));
    EXPECT_TRUE(pageFacesHave("もういちど あそぶ"));  // the page's own, with its space
    EXPECT_TRUE(pageFacesHave(""));
}

TEST(PageFaceCoverage, LacksAnythingElse) {
    EXPECT_FALSE(pageFacesHave("한글"));
    EXPECT_FALSE(pageFacesHave("あa"));       // one character short is short
    EXPECT_FALSE(pageFacesHave("/"));         // only in a note
    EXPECT_FALSE(pageFacesHave("\n"));        // lines end there; it is no character of theirs
    EXPECT_FALSE(pageFacesHave("あ\xE3\x81"));  // cut off: a stand-in would be drawn
}

}  // namespace
