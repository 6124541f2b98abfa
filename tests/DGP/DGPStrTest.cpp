// The channel's compact text: texts around the inline limit, zero bytes,
// copies and moves between inline and heap texts, assignment from itself.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "DGP/DGPStr.h"

namespace {

using DGP::DGPStr;

std::vector<std::string> Texts()
{
    return {"",
            "0",
            "30.000123",
            std::string(14, 'a'),
            std::string(15, 'b'),
            std::string(16, 'c'),
            std::string(300, 'd'),
            std::string("a\0b", 3),
            std::string("0123456789abcdef\0tail", 21)};
}

TEST(DGPStr, KeepsEveryTextWholeAndEndsItWithAZero)
{
    for (const std::string& text : Texts()) {
        SCOPED_TRACE(text.size());
        DGPStr s(text);
        EXPECT_EQ(s.size(), text.size());
        EXPECT_EQ(s.empty(), text.empty());
        EXPECT_EQ(s.str(), text);
        EXPECT_EQ(s.c_str()[s.size()], '\0');
        EXPECT_TRUE(s == text);
    }
    EXPECT_EQ(sizeof(DGPStr), 16u);
}

TEST(DGPStr, CopiesMovesAndAssignsAcrossInlineAndHeap)
{
    for (const std::string& from : Texts()) {
        for (const std::string& to : Texts()) {
            SCOPED_TRACE(std::to_string(from.size()) + " over " + std::to_string(to.size()));
            DGPStr a(from);
            DGPStr b(to);
            b = a;
            EXPECT_EQ(b.str(), from);
            EXPECT_EQ(a.str(), from);  // the source is untouched

            DGPStr c(to);
            c = std::move(b);
            EXPECT_EQ(c.str(), from);
            EXPECT_TRUE(b.empty());

            DGPStr d(std::move(c));
            EXPECT_EQ(d.str(), from);
            EXPECT_TRUE(c.empty());

            d = to;
            EXPECT_EQ(d.str(), to);
            d = to.c_str();
            EXPECT_EQ(d.str(), std::string(to.c_str()));
        }
    }
}

TEST(DGPStr, TakesPartOfItselfAndNullAsEmpty)
{
    // A text on the heap takes a tail of itself that stays there, and one that fits inline
    // (from a literal, so that g++ too sees the text on the heap and each tail within it).
    const char* const longText = "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxtail";
    {
        DGPStr onHeap(longText);
        onHeap = onHeap.c_str() + 20;
        EXPECT_EQ(onHeap.str(), std::string(20, 'x') + "tail");
    }
    DGPStr s(longText);
    s = s.c_str() + 29;
    EXPECT_EQ(s.str(), std::string(11, 'x') + "tail");
    for (const std::string& text : Texts()) {
        DGPStr self(text);
        const DGPStr& alias = self;
        self = alias;
        EXPECT_EQ(self.str(), text);
    }
    // The tails of an inline text, of every copy width.
    for (size_t n = 1; n <= 13; ++n) {
        DGPStr in("abcdefghijklmn");
        in.assign(in.c_str() + 1, n);
        EXPECT_EQ(std::string("abcdefghijklmn").substr(1, n), in.str());
    }
    s = static_cast<const char*>(nullptr);
    EXPECT_TRUE(s.empty());
    EXPECT_TRUE(s == "");
    EXPECT_TRUE(DGPStr("ab") != "abc");
    EXPECT_TRUE(DGPStr("abc") != std::string("abd"));
}

}  // namespace
