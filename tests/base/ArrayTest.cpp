/*
 * Pins down how Array grows, shrinks and moves its elements, and how NamedArray finds entries by
 * name. The cases compare contents together with count and capacity, because code that keeps
 * pointers into an array depends on when its storage changes. Several pass an array's own elements
 * back to it as the source.
 */
#include "base/Array.h"

#include "base/NamedArray.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

// Small arrays grow by exactly one, yet a million appends may move the storage fewer than 60
// times, so the growth step has to rise with the size.
TEST(Array, GrowsOneAtATimeAndStaysLinear)
{
    Array<int, int> array;
    std::vector<int> capacities;
    for (int i = 0; i < 3; ++i) {
        array.append(i);
        capacities.push_back(array.capacity());
    }
    EXPECT_THAT(capacities, ElementsAre(1, 2, 3));

    ByteArray bytes;
    int reallocations = 0;
    for (int i = 0; i < 1'000'000; ++i) {
        const int before = bytes.capacity();
        bytes.append(static_cast<unsigned char>(i));
        reallocations += bytes.capacity() != before ? 1 : 0;
    }
    EXPECT_EQ(bytes.count(), 1'000'000);
    EXPECT_LT(reallocations, 60);
}

TEST(Array, ReallocateKeepsTheFirstElements)
{
    Array<int, int> array{1, 2, 3, 4, 5};
    array.reallocate(2);
    EXPECT_EQ(array.count(), 2);
    EXPECT_THAT(array, ElementsAre(1, 2));
    // Shrinking to zero gives the storage up altogether: items() is null, not a pointer to an
    // empty block.
    array.reallocate(0);
    EXPECT_EQ(array.capacity(), 0);
    EXPECT_EQ(array.count(), 0);
    EXPECT_EQ(array.items(), nullptr);
}

TEST(Array, RemoveMovesTheTailDownAndKeepsTheStorage)
{
    Array<int, int> array{1, 2, 3, 4, 5};
    const int capacity = array.capacity();
    array.remove(1, 2);
    EXPECT_THAT(array, ElementsAre(1, 4, 5));
    EXPECT_EQ(array.capacity(), capacity);
}

TEST(Array, CopyAndInsertReadASourceInsideTheSameArray)
{
    // Each of these once read the source after the storage had moved.
    Array<String, int> strings{String("a"), String("b")};
    strings.append(strings[0]);
    strings.append(strings[1]);
    EXPECT_THAT(strings, ElementsAre("a", "b", "a", "b"));

    Array<int, int> numbers{1, 2, 3};
    numbers.copy(3, numbers.items(), 3);
    EXPECT_THAT(numbers, ElementsAre(1, 2, 3, 1, 2, 3));
    // Source and target overlap by two elements. A plain forward loop would spread the first 1 and
    // give 1, 1, 1, 1, 2, 3.
    numbers.copy(1, numbers.items(), 3);
    EXPECT_THAT(numbers, ElementsAre(1, 1, 2, 3, 2, 3));
    numbers.insert(0, numbers.items() + 4, 2);
    EXPECT_THAT(numbers, ElementsAre(2, 3, 1, 1, 2, 3, 2, 3));

    // With room to spare nothing moves in memory, but the shift moves the source before it is read.
    Array<int, int> roomy(16);
    const int values[] = {1, 2, 3, 4};
    roomy.copy(0, values, 4);
    // The source is the 3 and 4 at index 2; opening the gap at index 1 moves them to index 4.
    roomy.insert(1, roomy.items() + 2, 2);
    EXPECT_THAT(roomy, ElementsAre(1, 3, 4, 2, 3, 4));
}

TEST(Array, CopyPastTheCountExtendsIt)
{
    Array<String, int> strings{String("x")};
    const String values[] = {String("p"), String("q")};
    // Writing at index 3 of a one-element array leaves a gap, and indexes 1 and 2 become empty
    // strings.
    strings.copy(3, values, 2);
    EXPECT_EQ(strings.count(), 5);
    EXPECT_THAT(strings, ElementsAre("x", "", "", "p", "q"));
}

TEST(NamedArray, LooksUpNamesIgnoringCase)
{
    NamedArray list;
    list.add("Realm", "a");
    list.add("nonce", "b");
    list.add("REALM", "c");
    EXPECT_EQ(list.getItemIndex("realm", 0), 0);
    // The second argument counts matches, not positions: match 1 of "realm" is the entry at index
    // 2.
    EXPECT_EQ(list.getItemIndex("realm", 1), 2);
    EXPECT_EQ(list.count("realm"), 2);
    EXPECT_EQ(list.add(nullptr, "x"), -1);
    EXPECT_EQ(list.add("", "x"), -1);
    // One call removes both spellings, so the second finds nothing and only "nonce" is left.
    EXPECT_TRUE(list.remove("realm"));
    EXPECT_FALSE(list.remove("realm"));
    EXPECT_EQ(list.count(), 1);
    // Indexing by a name that is missing adds an entry for it.
    list["qop"].value = "auth";
    EXPECT_EQ(list.count(), 2);
    EXPECT_EQ(list.value("QOP"), "auth");
}
