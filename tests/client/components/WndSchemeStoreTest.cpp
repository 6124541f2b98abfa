/*
 * Checks the text form of window schemes, where each name has a list of steps made of a window
 * count and a time span. Most tests fill a WndSchemeStore, write or read a buffer through its
 * static functions and compare the steps as plain pairs. kWritten is the reference text for both
 * directions, so a change of the written format has to be made there too.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "client/components/WndSchemeStore.h"

using namespace GXM;

namespace {

// The exact bytes expected from the writer. sizeof(kWritten) includes the closing null, which the
// read calls pass along and the length checks subtract.
const char kWritten[] =
    "<?xml Version=\"1.0\" Encoding=\"UTF-8\"?>\n"
    "<Task id=\"1\" name=\"A\">\n"
    "\t<Window wndnum=\"1\" timespan=\"10\" />\n"
    "</Task>\n"
    "<Task id=\"2\" name=\"B\">\n"
    "\t<Window wndnum=\"4\" timespan=\"30\" />\n"
    "\t<Window wndnum=\"9\" timespan=\"60\" />\n"
    "</Task>\n";

// Turns the steps into pairs, which can be compared and printed by the test macros. An unknown
// name is expected to give an empty list.
std::vector<std::pair<int, int>> Steps(const WndSchemeStore& store, const std::string& name)
{
    std::vector<WndSchemeStep> steps;
    store.CopyScheme(name, steps);
    std::vector<std::pair<int, int>> out;
    for (const WndSchemeStep& s : steps)
        out.emplace_back(s.wndnum, s.timespan);
    return out;
}

std::string Write(const WndSchemeStore& store)
{
    std::vector<char> buffer(4096);
    int length = 0;
    EXPECT_EQ(WndSchemeStore::WRITE_OK,
              WndSchemeStore::WriteToBuffer(store, buffer.data(), static_cast<int>(buffer.size()), &length));
    return std::string(buffer.data(), static_cast<size_t>(length));
}

// Returns 0 for well-formed text. The process id in the path keeps test processes that run at the
// same time apart.
int Xmllint(const std::string& text)
{
    std::string path = std::string("/tmp/wndscheme") + std::to_string(getpid()) + ".xml";
    std::ofstream(path) << text;
    int rc = system(("xmllint --noout " + path + " 2>/dev/null").c_str());
    remove(path.c_str());
    return rc;
}

}  // namespace

TEST(WndSchemeStore, WritesInNameOrderAndReadsBack)
{
    WndSchemeStore store;
    store.SetScheme("B", {{4, 30}, {9, 60}});
    store.SetScheme("A", {{1, 10}});
    EXPECT_EQ(kWritten, Write(store));
    WndSchemeStore again;
    EXPECT_EQ(WndSchemeStore::READ_OK, WndSchemeStore::ReadFromBuffer(kWritten, again, sizeof(kWritten)));
    EXPECT_EQ(Steps(store, "A"), Steps(again, "A"));
    EXPECT_EQ(Steps(store, "B"), Steps(again, "B"));
}

TEST(WndSchemeStore, TheFileHasNoRootSoXmllintNeedsItWrapped)
{
    EXPECT_NE(0, Xmllint(kWritten)) << "capitalised declaration and several top-level elements";
    std::string body = kWritten;
    // Drops the first line, the capitalised declaration, so that the rest can stand inside one
    // root element.
    body = body.substr(body.find('\n') + 1);
    EXPECT_EQ(0, Xmllint("<r>" + body + "</r>"));
}

TEST(WndSchemeStore, ReadingMergesAndKeepsSchemesWithoutSteps)
{
    WndSchemeStore store;
    store.SetScheme("keep", {{2, 5}});
    store.SetScheme("B", {{16, 1}});
    const char empty[] = "<Task id=\"1\" name=\"B\"/>";
    // B has no steps in this text, so its old step {16, 1} stays. Reading kWritten afterwards
    // replaces B's steps and leaves "keep" alone.
    EXPECT_EQ(WndSchemeStore::READ_NO_SCHEME, WndSchemeStore::ReadFromBuffer(empty, store, sizeof(empty)));
    EXPECT_EQ((std::vector<std::pair<int, int>>{{16, 1}}), Steps(store, "B"));
    EXPECT_EQ(WndSchemeStore::READ_OK, WndSchemeStore::ReadFromBuffer(kWritten, store, sizeof(kWritten)));
    EXPECT_EQ((std::vector<std::pair<int, int>>{{4, 30}, {9, 60}}), Steps(store, "B"));
    EXPECT_EQ((std::vector<std::pair<int, int>>{{2, 5}}), Steps(store, "keep"));
}

TEST(WndSchemeStore, ReadResultsAndMissingAttributes)
{
    struct Case {
        const char* text;
        int result;
        std::vector<std::pair<int, int>> steps;  // of "n"
    };
    // A missing timespan takes the value of the window before it, 7 in the second case, or 0 for
    // the first window. Numbers are read as far as they go: " -3x" gives -3 and "abc" gives 0. An
    // empty task turns the result into READ_NO_SCHEME, yet the steps of the other task are kept.
    const Case cases[] = {
        {"<Task name=\"n\"><Window wndnum=\"4\"/></Task>", WndSchemeStore::READ_OK, {{4, 0}}},
        {"<Task name=\"n\"><Window wndnum=\"4\" timespan=\"7\"/><Window wndnum=\"9\"/></Task>",
         WndSchemeStore::READ_OK,
         {{4, 7}, {9, 7}}},
        {"<Task name=\"n\"><Window wndnum=\" -3x\" timespan=\"abc\"/></Task>",
         WndSchemeStore::READ_OK,
         {{-3, 0}}},
        {"<Task name=\"n\"><Window wndnum=\"4\" timespan=\"1\"/></Task><Task name=\"m\"/>",
         WndSchemeStore::READ_NO_SCHEME,
         {{4, 1}}},
        {"<Task name=\"n\"><Window", WndSchemeStore::READ_MALFORMED, {}},
        {"", WndSchemeStore::READ_NO_SCHEME, {}},
    };
    for (const Case& c : cases) {
        WndSchemeStore store;
        // The stated size is far larger than the text, so reading has to end at the null.
        EXPECT_EQ(c.result, WndSchemeStore::ReadFromBuffer(c.text, store, 1 << 20)) << c.text;
        EXPECT_EQ(c.steps, Steps(store, "n")) << c.text;
    }
}

TEST(WndSchemeStore, SmallBufferIsCutAndReportsTheWholeLength)
{
    WndSchemeStore store;
    store.SetScheme("B", {{4, 30}, {9, 60}});
    store.SetScheme("A", {{1, 10}});
    char small[16];
    int length = 0;
    EXPECT_EQ(WndSchemeStore::WRITE_TOO_SMALL,
              WndSchemeStore::WriteToBuffer(store, small, sizeof(small), &length));
    EXPECT_EQ(static_cast<int>(sizeof(kWritten) - 1), length);
    // 16 bytes hold 15 characters and the closing null, while the length still tells what the
    // whole text needs.
    EXPECT_EQ(std::string(kWritten, 15), small);
    EXPECT_EQ(WndSchemeStore::WRITE_TOO_SMALL, WndSchemeStore::WriteToBuffer(store, small, 0, &length));
}
