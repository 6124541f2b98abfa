/*
 * Checks how CSchemePackage turns a list of texts into one file and back, both on disk and through
 * the static Encode and Decode. The stored form is a count, then a length and a text for each
 * entry, with an ampersand closing each field and line feeds widened to CR LF but counted once.
 * Load adds to the texts already held, keeps what it read before a fault and leaves the reason in
 * LastError. Files pass between Write, Save, Load and Read through the fixture's temporary folder.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <QFile>
#include <QTemporaryDir>

#include <string>
#include <vector>

#include "gui/modules/alarmscheme/CSchemePackage.h"

namespace {

using GXM::CSchemePackage;

// gtest builds a new fixture for each test, so each has its own folder, deleted with its contents
// at the end, and file names cannot collide between tests.
class SchemePackageTest : public ::testing::Test {
protected:
    std::string PathOf(const char* name) const { return (m_dir.path() + "/" + name).toStdString(); }
    // Returns the path so that a call can stand inside Load(). WriteOnly truncates, so the case
    // loops can reuse one name, and the file is closed before the caller gets to read it.
    std::string Write(const char* name, const std::string& bytes) const
    {
        QFile file(QString::fromStdString(PathOf(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // The size is passed because the cases include a zero byte, at which a write of a plain C
        // string would end.
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        return PathOf(name);
    }
    std::string Read(const std::string& path) const
    {
        QFile file(QString::fromStdString(path));
        // Opened without QIODevice::Text, so that a stored CR LF is compared as the two bytes it
        // is.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        QByteArray data = file.readAll();
        return std::string(data.constData(), static_cast<size_t>(data.size()));
    }

    QTemporaryDir m_dir;
};

TEST_F(SchemePackageTest, SavedFileHoldsLengthPrefixedTextsAndLoadsBack)
{
    CSchemePackage package;
    package.Add("ab");
    package.Add("xyz");
    ASSERT_EQ(0, package.Save(PathOf("two.xml")));
    // The count 2 comes first, then "2&ab&" and "3&xyz&": a length leaves out the ampersand that
    // closes its text.
    EXPECT_EQ("2&2&ab&3&xyz&", Read(PathOf("two.xml")));

    CSchemePackage loaded;
    ASSERT_EQ(0, loaded.Load(PathOf("two.xml")));
    EXPECT_EQ((std::vector<std::string>{"ab", "xyz"}), loaded.Texts());
}

TEST_F(SchemePackageTest, TextsRoundTripUnchanged)
{
    struct Case {
        const char* what;
        std::string text;
        std::string stored;  // the bytes of the one-text file
    };
    // In the line feed case the length is 3 + 1 + 4 + 1 + 4 = 13, although 15 bytes are stored.
    // Other text is counted in bytes, so the two UTF-8 characters give 6.
    const std::vector<Case> cases = {
        {"ampersands", "a&b&&c", "1&6&a&b&&c&"},
        {"line feeds stored as CR LF, counted once", "<a>\n<b/>\n</a>", "1&13&<a>\r\n<b/>\r\n</a>&"},
        {"a carriage return of its own", "a\rb", "1&3&a\rb&"},
        {"text ending in a line feed", "x\n", "1&2&x\r\n&"},
        {"UTF-8", "\xe6\x96\xb9\xe6\xa1\x88", "1&6&\xe6\x96\xb9\xe6\xa1\x88&"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CSchemePackage package;
        package.Add(c.text);
        ASSERT_EQ(0, package.Save(PathOf("one.xml")));
        EXPECT_EQ(c.stored, Read(PathOf("one.xml")));
        CSchemePackage loaded;
        ASSERT_EQ(0, loaded.Load(PathOf("one.xml")));
        ASSERT_EQ(1, loaded.Count());
        EXPECT_EQ(c.text, loaded.Texts()[0]);
    }
}

TEST_F(SchemePackageTest, FilesWithPlainLineFeedsLoadToo)
{
    CSchemePackage loaded;
    // The 4 counts a, LF, b, LF, so a bare line feed weighs the same as a stored CR LF pair.
    ASSERT_EQ(0, loaded.Load(Write("lf.xml", "2&4&a\nb\n&1&c&")));
    EXPECT_EQ((std::vector<std::string>{"a\nb\n", "c"}), loaded.Texts());
}

TEST_F(SchemePackageTest, SoundFilesLoad)
{
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<std::string> texts;
    };
    // The zero byte case gives its size, 8, because a string built from the bare literal would end
    // at the zero. Its length field of 3 covers a, the zero and b, yet just "a" is returned.
    const std::vector<Case> cases = {
        {"no texts", "0&", {}},
        {"a zero byte ends the text", std::string("1&3&a\0b&", 8), {"a"}},
        {"bytes after the last text", "1&1&a&junk", {"a"}},
        // Fields convert their leading digits, none giving 0; a last text cut
        // short keeps the bytes that were there.
        {"empty file", "", {}},
        {"count not a number", "x&1&a&", {}},
        {"count with letters after its digits", "1x&1&a&", {"a"}},
        {"count running to the end", "0", {}},
        {"last text cut short", "2&1&a&9&abc", {"a", "abc"}},
        {"closing ampersand missing", "1&1&a", {"a"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CSchemePackage loaded;
        // A text added beforehand shows that Load appends and does not replace, even when the file
        // holds nothing.
        loaded.Add("kept");
        ASSERT_EQ(0, loaded.Load(Write("good.xml", c.bytes)));
        std::vector<std::string> expected = {"kept"};
        expected.insert(expected.end(), c.texts.begin(), c.texts.end());
        EXPECT_EQ(expected, loaded.Texts());
    }
}

TEST_F(SchemePackageTest, BadFilesStopAtTheirFirstRefusedRowWithTheirReason)
{
    struct Case {
        const char* what;
        std::string bytes;
        CSchemePackage::Error error;
        std::vector<std::string> read;  // after "kept", the texts before the refused row
    };
    // A short text is an error only while another is due: "2&5&ab" fails, though a short last text
    // loads. A count of 99999 is not refused in itself; it reads "a" and then runs out of bytes,
    // while the 23-digit count is refused before any text is read.
    const std::vector<Case> cases = {
        {"text of length zero", "1&0&&", CSchemePackage::ERR_FORMAT, {}},
        {"a text of length zero after a sound one", "2&1&a&0&&", CSchemePackage::ERR_FORMAT, {"a"}},
        {"length not a number", "1&-1&a&", CSchemePackage::ERR_FORMAT, {}},
        {"count without its ampersand", "12", CSchemePackage::ERR_TRUNCATED, {}},
        {"count field over-long", std::string(1024, '1') + "&", CSchemePackage::ERR_FORMAT, {}},
        {"second text missing", "2&1&a&", CSchemePackage::ERR_TRUNCATED, {"a"}},
        {"a text cut short before another", "2&5&ab", CSchemePackage::ERR_TRUNCATED, {"ab"}},
        {"length disagrees with the text", "1&1&ab&", CSchemePackage::ERR_FORMAT, {}},
        {"count beyond the bytes there", "99999&1&a&", CSchemePackage::ERR_TRUNCATED, {"a"}},
        {"huge count", "99999999999999999999999&1&a&", CSchemePackage::ERR_TOO_LARGE, {}},
        {"length above the limit", "2&1&z&99999999999&a&", CSchemePackage::ERR_TOO_LARGE, {"z"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CSchemePackage loaded;
        loaded.Add("kept");
        EXPECT_EQ(-1, loaded.Load(Write("bad.xml", c.bytes)));
        EXPECT_EQ(c.error, loaded.LastError());
        EXPECT_FALSE(CSchemePackage::ErrorText(loaded.LastError()).isEmpty());
        std::vector<std::string> expected{"kept"};
        expected.insert(expected.end(), c.read.begin(), c.read.end());
        // Texts read before the refused row stay in the package, so a caller that wants all or
        // nothing must discard it after -1.
        EXPECT_EQ(expected, loaded.Texts());
    }
}

TEST_F(SchemePackageTest, FileErrors)
{
    CSchemePackage missing;
    EXPECT_EQ(-1, missing.Load(PathOf("no-such.xml")));
    EXPECT_EQ(CSchemePackage::ERR_OPEN, missing.LastError());

    // An empty list is refused and leaves the file at that path empty.
    std::string old = Write("old.xml", "1&1&a&");
    CSchemePackage empty;
    EXPECT_EQ(-1, empty.Save(old));
    EXPECT_EQ(CSchemePackage::ERR_EMPTY, empty.LastError());
    EXPECT_EQ("", Read(old));
    EXPECT_EQ(-1, empty.Save(PathOf("new.xml")));
    EXPECT_EQ("", Read(PathOf("new.xml")));
    // ERR_OPEN wins over ERR_EMPTY here: the file is opened before the list is checked, which is
    // also why the refused saves above leave an empty file behind.
    EXPECT_EQ(-1, empty.Save(PathOf("no-such-dir/x.xml")));
    EXPECT_EQ(CSchemePackage::ERR_OPEN, empty.LastError());

    CSchemePackage one;
    one.Add("a");
    EXPECT_EQ(-1, one.Save(PathOf("no-such-dir/x.xml")));
    EXPECT_EQ(CSchemePackage::ERR_OPEN, one.LastError());
}

TEST_F(SchemePackageTest, AppendToCopiesInOrder)
{
    CSchemePackage from;
    from.Add("1");
    from.Add("2");
    CSchemePackage to;
    to.Add("0");
    from.AppendTo(&to);
    from.AppendTo(nullptr);
    EXPECT_EQ((std::vector<std::string>{"0", "1", "2"}), to.Texts());
    // Appending a package to itself must double it exactly once. A copy loop that walks the list
    // while growing it would run on or use invalid iterators.
    from.AppendTo(&from);
    EXPECT_EQ((std::vector<std::string>{"1", "2", "1", "2"}), from.Texts());
}

// Any prefix or changed byte of a sound file reads the rows before the fault, never a row past it
// (a cut in the last text keeps that text's bytes).
TEST_F(SchemePackageTest, EveryCutOrChangedByteOfAFileIsHandled)
{
    const std::vector<std::string> whole{"<Alarm>\n</Alarm>", "b&c", "d"};
    const std::string full = CSchemePackage::Encode(whole);
    for (size_t at = 0; at < full.size(); ++at)
        for (char c : {'&', '0', '9', '\r', '\n', '\0', 'x'}) {
            std::string changed = full;
            changed[at] = c;
            std::vector<std::string> texts;
            // A changed byte can still give a sound file, such as "x" in place of "d", so only
            // failures are checked, and only for not yielding a flood of rows.
            if (CSchemePackage::Decode(changed, texts) != CSchemePackage::NO_ERROR) {
                EXPECT_LE(texts.size(), 9u) << at << " " << int(c);
            }
        }
    for (size_t cut = 0; cut < full.size(); ++cut) {
        std::vector<std::string> texts;
        CSchemePackage::Error error = CSchemePackage::Decode(full.substr(0, cut), texts);
        // A prefix may decode without error in two ways: it is empty, or it has lost bytes only
        // from the last text or its closing ampersand.
        if (error == CSchemePackage::NO_ERROR && texts.size() == whole.size()) {
            // Only the last text may be cut short.
            EXPECT_TRUE(std::equal(texts.begin(), texts.end() - 1, whole.begin())) << cut;
            // A find() result of 0 means that the text read is a prefix of the original.
            EXPECT_EQ(0u, whole.back().find(texts.back())) << cut;
        } else if (error == CSchemePackage::NO_ERROR) {
            EXPECT_EQ(0u, cut) << "an empty file reads nothing, " << cut;
            EXPECT_TRUE(texts.empty()) << cut;
        } else {
            // This has to stop the test, since the loop below indexes whole with the same i.
            ASSERT_LT(texts.size(), whole.size()) << cut;
            // A cut between a stored "\r\n" leaves the "\r".
            for (size_t i = 0; i < texts.size(); ++i) {
                std::string text = texts[i];
                // A cut inside the first text can give "<Alarm>\r" where the original has
                // "<Alarm>\n", so the CR goes before the prefix test.
                if (!text.empty() && text.back() == '\r')
                    text.pop_back();
                EXPECT_EQ(0u, whole[i].find(text)) << "a row before the cut, " << cut;
            }
        }
    }
    std::vector<std::string> texts;
    EXPECT_EQ(CSchemePackage::NO_ERROR, CSchemePackage::Decode(full, texts));
    EXPECT_EQ(3u, texts.size());
}

}  // namespace
