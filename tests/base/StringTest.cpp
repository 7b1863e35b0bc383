/*
 * Pins down String's searching, editing, justifying, splitting, joining and hashing, mainly at the
 * edges: empty strings, positions at the end, counts that are too large and arguments that point
 * into the string itself.
 */
#include "base/String.h"

#include "base/NamedArray.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

TEST(String, SearchesAnswerMinusOneWhenNothingMatches)
{
    const String empty;
    EXPECT_EQ(empty.find("a"), -1);
    EXPECT_TRUE(empty.startsWith(""));
    const String text("abcabc");
    EXPECT_EQ(text.find("bc"), 1);
    // The second argument is the index to start from, while the answer still counts from the
    // beginning. Starting at 6, the length, finds nothing and is allowed.
    EXPECT_EQ(text.find("bc", 2), 4);
    EXPECT_EQ(text.find("bc", 6), -1);
    EXPECT_EQ(text.findBack("bc"), 4);
    EXPECT_EQ(text.findOneOf("xc"), 2);
    EXPECT_EQ(text.findBackOneOf("ab"), 4);
    EXPECT_TRUE(text.endsWith("abc"));
    EXPECT_FALSE(text.startsWith("abcabcd"));
}

TEST(String, RemoveAndReplace)
{
    String text("abcdef");
    // A count of -1 removes up to the end, and a count that is too large is cut to what is there.
    text.remove(2, -1);
    EXPECT_EQ(text, "ab");
    text = "abcdef";
    text.remove(2, 100);
    EXPECT_EQ(text, "ab");
    text = "abcdef";
    text.remove(6, 1);
    EXPECT_EQ(text, "abcdef");

    text = "abab";
    text.replace("ab", "");
    EXPECT_EQ(text, "");
    text = "aXa";
    // The inserted text is not searched again, or replacing "a" by "aa" would never end.
    text.replace("a", "aa");
    EXPECT_EQ(text, "aaXaa");
    text = "abc";
    // The replacement is the string's own buffer: "a" + "abc" + "c" gives "aabcc", so the old text
    // must survive until the result is built.
    text.replace("b", text.c_str());
    EXPECT_EQ(text, "aabcc");
}

TEST(String, Justifies)
{
    const String text("abc");
    EXPECT_EQ(text.leftJustified(6, '.', false), "abc...");
    EXPECT_EQ(text.rightJustified(5, ' ', false), "  abc");
    EXPECT_EQ(text.rightJustified(2, ' ', true), "ab");
    EXPECT_EQ(text.rightJustified(2, ' ', false), "abc");
}

TEST(String, SplitsFieldsAndPairs)
{
    Array<String, int> fields;
    // A closing separator yields a last, empty field, whereas an empty string yields none and
    // clears the array.
    String(" a / b /").split('/', fields, true);
    EXPECT_THAT(fields, ElementsAre("a", "b", ""));
    String().split('/', fields, true);
    EXPECT_EQ(fields.count(), 0);

    NamedArray pairs;
    // The entry "=lost" has no name and is left out.
    String("realm = x, qop=auth,=lost").split(',', '=', pairs, true);
    ASSERT_EQ(pairs.count(), 2);
    EXPECT_EQ(pairs.value("realm"), "x");
    EXPECT_EQ(pairs.value("qop"), "auth");
}

TEST(String, ComposeLeavesNoSeparatorForLeadingEmptyParts)
{
    String text;
    text.compose(", ", {String(), String("a")});
    EXPECT_EQ(text, "a");
    text.compose("/", {String("a"), String(), String("b")});
    EXPECT_EQ(text, "a//b");
}

TEST(String, HashMatchesTheWireRule)
{
    EXPECT_EQ(StringHashFunction(String()), 0);
    EXPECT_EQ(StringHashFunction(String("a")), 97);
    // Each step multiplies by 33 and adds the character: 97 * 33 + 98 = 3299. The byte 0xff gives
    // 1 and not 255, so it does not enter as an unsigned value.
    EXPECT_EQ(StringHashFunction(String("ab")), 97 * 33 + 98);
    EXPECT_EQ(StringHashFunction(String("\xff")), 1);
}
