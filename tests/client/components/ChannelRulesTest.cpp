// The rules the tour, TV-wall and live-view editors share: which stream a
// channel may play, and how a typed stay time is read.
#include <gtest/gtest.h>

#include "client/components/StayParser.h"
#include "client/components/StreamRule.h"

namespace {

using namespace GXM;

// The main stream plays at each count in the table, the second at each but 1, and the third at 3
// alone, so a count of 4 refuses it. A count that was not read, 0, gets the benefit of the doubt
// for stream 2 but not for stream 3.
TEST(StreamRule, TheAssistStreamNeedsMoreThanTheMainAloneAndTheThirdExactlyThree)
{
    // Rows: the unit's stream count (0: not read); columns: may it play stream 1, 2, 3.
    const struct {
        int streams;
        bool main, assist, third;
    } cases[] = {{0, true, true, false},
                 {1, true, false, false},
                 {2, true, true, false},
                 {3, true, true, true},
                 {4, true, true, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.main, UnitPlaysStream(c.streams, 1)) << c.streams;
        EXPECT_EQ(c.assist, UnitPlaysStream(c.streams, 2)) << c.streams;
        EXPECT_EQ(c.third, UnitPlaysStream(c.streams, UnitStream::Third)) << c.streams;
        // A stream that may not play falls back to the main one: with one stream a request for 2
        // gives 1, with two streams it stays 2.
        EXPECT_EQ(c.assist ? 2 : 1, StreamOrMain(c.streams, 2)) << c.streams;
        EXPECT_EQ(c.third ? 3 : 1, StreamOrMain(c.streams, 3)) << c.streams;
    }
    // The unit has three streams here, which permits 1, 2 and 3, so a refusal comes from the
    // stream number alone.
    for (const int nStream : {0, 4, 5, -1}) {
        EXPECT_FALSE(UnitPlaysStream(3, nStream)) << nStream;
        EXPECT_EQ(1, StreamOrMain(3, nStream)) << nStream;
    }
}

// This rule is a plain comparison and differs from the one above in two rows: an unread count
// opens just the main stream, and a count of 4 does open the third.
TEST(StreamRule, APreviewNeedsAsManyStreamsAsTheStreamsNumber)
{
    // Rows: the unit's stream count (0: not read); columns: may a preview open stream 1, 2, 3.
    const struct {
        int streams;
        bool main, assist, third;
    } cases[] = {{0, true, false, false},
                 {1, true, false, false},
                 {2, true, true, false},
                 {3, true, true, true},
                 {4, true, true, true}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.main, UnitCountCovers(c.streams, 1)) << c.streams;
        EXPECT_EQ(c.assist, UnitCountCovers(c.streams, 2)) << c.streams;
        EXPECT_EQ(c.third, UnitCountCovers(c.streams, 3)) << c.streams;
    }
    // Stream 4 is refused even though the count is 4, so the number must lie in 1 to 3 besides
    // being covered.
    for (const int nStream : {0, 4, -1})
        EXPECT_FALSE(UnitCountCovers(4, nStream)) << nStream;
}

// Characters are judged before the range, so "-5" is NotDigits and not TooShort. A number too
// large for an int reads as 0 and becomes TooShort, while 2147483647 still fits and is TooLong.
// "015" is decimal 15.
TEST(StayParser, DigitsOnlyThenTheRangeAndATooLargeNumberReadsNought)
{
    const struct {
        const char* text;
        StayFault fault;
        int value;
    } cases[] = {{"10", StayFault::None, 10},
                 {"43200", StayFault::None, 43200},
                 {"015", StayFault::None, 15},
                 {"9", StayFault::TooShort, 0},
                 {"43201", StayFault::TooLong, 0},
                 {"", StayFault::TooShort, 0},
                 {"0", StayFault::TooShort, 0},
                 {"1a", StayFault::NotDigits, 0},
                 {" 15", StayFault::NotDigits, 0},
                 {"15 ", StayFault::NotDigits, 0},
                 {"-5", StayFault::NotDigits, 0},
                 {"+15", StayFault::NotDigits, 0},
                 {"99999999999", StayFault::TooShort, 0},
                 {"2147483647", StayFault::TooLong, 0},
                 {"\xd9\xa1\xd9\xa5", StayFault::NotDigits, 0}};
    for (const auto& c : cases) {
        // The starting -1 shows that a fault leaves the caller's value untouched.
        int nValue = -1;
        EXPECT_EQ(c.fault, ParseStay(c.text, 10, 43200, &nValue)) << '"' << c.text << '"';
        EXPECT_EQ(c.fault == StayFault::None ? c.value : -1, nValue) << '"' << c.text << '"';
    }
    // The wall's wider range.
    EXPECT_EQ(StayFault::None, ParseStay("65535", 10, 65535));
    EXPECT_EQ(StayFault::TooLong, ParseStay("65536", 10, 65535));
    // A plan step's minutes: an empty text is out of range, not a wrong character.
    const struct {
        const char* text;
        StayFault fault;
    } minutes[] = {{"1", StayFault::None},       {"1440", StayFault::None},
                   {"0", StayFault::TooShort},   {"", StayFault::TooShort},
                   {"1441", StayFault::TooLong}, {"12a", StayFault::NotDigits},
                   {"-5", StayFault::NotDigits}, {"4294967297", StayFault::TooShort}};
    // 4294967297 is 2^32 + 1; cut to 32 bits it would be 1 and pass as a valid minute, so the
    // overflow has to be caught while reading.
    for (const auto& c : minutes)
        EXPECT_EQ(c.fault, ParseStay(c.text, 1, 1440)) << '"' << c.text << '"';
}

}  // namespace
