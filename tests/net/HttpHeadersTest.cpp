/*
 * Checks how a header value falls apart into sub-values and how a list of headers is searched,
 * changed and written out, using literal strings only. Each test builds its own headers, so the
 * tests share no state. Within a test the order matters: later expectations rely on the positions
 * that earlier add calls returned.
 */
#include "net/HttpHeaders.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

HttpHeaders::Header headerWith(const char* value)
{
    HttpHeaders::Header header("Content-Type");
    header.value = value;
    return header;
}

TEST(HttpHeadersTest, SubValuesSplitAtSemicolonsAndMatchNamesWithoutCase)
{
    const HttpHeaders::Header type = headerWith("text/html; charset=UTF-8");
    EXPECT_EQ(type.getSubValuesCount(), 2);
    EXPECT_EQ(type.getSubValue(0), "text/html");
    EXPECT_EQ(type.getSubValue(1), "charset=UTF-8");
    EXPECT_EQ(type.getSubValue(2), "");
    EXPECT_EQ(type.getSubValue(-1), "");
    EXPECT_EQ(type.getSubValue(" CHARSET "), "UTF-8");
    EXPECT_EQ(type.getSubValue("text/html"), "") << "a piece without = never matches a name";

    // The semicolon alone splits, so the pieces are id="a, b"x, path=, Domain = example.org and
    // flag. Blanks around a name and its value are dropped, which is how "domain" finds
    // "example.org".
    const HttpHeaders::Header cookie = headerWith("id=\"a;b\"x; path=; Domain = example.org ; flag");
    EXPECT_EQ(cookie.getSubValue("path"), "");
    EXPECT_EQ(cookie.getSubValue("domain"), "example.org");
    EXPECT_EQ(cookie.getSubValue("id"), "\"a") << "quotes are kept, and do not protect a semicolon";
    EXPECT_EQ(cookie.getSubValue("flag"), "");
}

TEST(HttpHeadersTest, SubValueCountOfEmptyAndTrailingSeparators)
{
    struct Case {
        const char* value;
        int count;
        int position;
        const char* piece;
    };
    // A separator at the very end opens no further piece: "a;" counts 1, and position 1 is already
    // out of range. An empty piece in the middle does count, so "b" in "a;;b" sits at position 2
    // of 3.
    const Case cases[] = {
        {"", 1, 0, ""}, {"a;", 1, 1, ""}, {"a;;b", 3, 2, "b"}, {";", 1, 0, ""}, {" a ; b ", 2, 1, "b"},
    };
    for (const Case& c : cases) {
        const HttpHeaders::Header header = headerWith(c.value);
        EXPECT_EQ(header.getSubValuesCount(), c.count) << c.value;
        EXPECT_EQ(header.getSubValue(c.position), c.piece) << c.value;
    }
}

TEST(HttpHeadersTest, RepeatedHeadersAreKeptInOrderAndVisitedByIndex)
{
    HttpHeaders headers;
    EXPECT_EQ(headers.add("Set-Cookie", "a=1"), 0);
    EXPECT_EQ(headers.add("Content-Length", "5"), 1);
    EXPECT_EQ(headers.add("set-cookie", "b=2"), 2);
    EXPECT_EQ(headers.add("", "x"), -1);
    EXPECT_EQ(headers.add(nullptr, "x"), -1);
    EXPECT_EQ(headers.add("Empty", nullptr), 3);
    EXPECT_EQ(headers.count(), 4);

    const int first = headers.getHeaderIndex("set-cookie");
    EXPECT_EQ(first, 0);
    // The start index is itself searched, so stepping through repeated headers means passing the
    // last hit plus one. A negative start behaves like 0, and one past the end finds nothing.
    EXPECT_EQ(headers.getHeaderIndex("SET-COOKIE", first + 1), 2);
    EXPECT_EQ(headers.getHeaderIndex("set-cookie", 3), -1);
    EXPECT_EQ(headers.getHeaderIndex("set-cookie", -5), 0);
    EXPECT_EQ(headers.getHeaderIndex("set-cookie", 99), -1);
    EXPECT_EQ(headers.getHeaderIndex(""), -1);
    EXPECT_EQ(headers.getHeaderIndex(nullptr), -1);

    // One call removes one match: "a=1" at index 0 goes, "b=2" stays, and the count falls from 4
    // to 3.
    EXPECT_TRUE(headers.remove("SET-cookie"));
    ASSERT_EQ(headers.count(), 3);
    EXPECT_EQ(headers.at(headers.getHeaderIndex("set-cookie")).value, "b=2");
    EXPECT_FALSE(headers.remove("absent"));
    EXPECT_FALSE(headers.remove(nullptr));
}

TEST(HttpHeadersTest, LookupAddsOnlyWhenTheListMayChange)
{
    HttpHeaders headers;
    headers.add("Host", "example.org");
    headers["host"].value = "other.org";
    // Indexing a list that is not const is enough to append the missing header with an empty
    // value.
    headers["Accept"];
    ASSERT_EQ(headers.count(), 2);
    EXPECT_EQ(headers.toString(), "Host: other.org\r\nAccept: \r\n");

    // Through the const reference a missing name yields the shared null item instead of a new
    // entry. The addresses are compared because an equal but separate empty header would not prove
    // that.
    const HttpHeaders& received = std::as_const(headers);
    EXPECT_EQ(&received["Missing"], &HttpHeaders::nullItem());
    EXPECT_EQ(received["HOST"].value, "other.org");
    EXPECT_EQ(received.count(), 2);
}

TEST(HttpHeadersTest, SubHeaderLookupsByHeaderName)
{
    HttpHeaders headers;
    headers.add("Content-Type", "text/xml; charset=ISO-8859-1");
    EXPECT_EQ(headers.getSubHeaderValue("content-type", "charset"), "ISO-8859-1");
    EXPECT_EQ(headers.getSubHeaderValue("content-type", 0), "text/xml");
    EXPECT_EQ(headers.getSubHeadersCount("CONTENT-TYPE"), 2);
    EXPECT_EQ(headers.getSubHeaderValue("Missing", "charset"), "");
    EXPECT_EQ(headers.getSubHeaderValue("Missing", 0), "");
    EXPECT_EQ(headers.getSubHeadersCount("Missing"), 0);
    EXPECT_EQ(headers.count(), 1);
}

TEST(HttpHeadersTest, EmptyListSerialisesToNothing)
{
    HttpHeaders headers;
    EXPECT_EQ(static_cast<String>(headers), "");
    headers.add("A", "1");
    headers.clear();
    EXPECT_EQ(headers.count(), 0);
    EXPECT_EQ(headers.toString(), "");
}

} // namespace
