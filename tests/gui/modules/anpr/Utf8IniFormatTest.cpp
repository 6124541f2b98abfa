// The UTF-8 INI format the ANPR name tables are read in: files read as
// QSettings hands them to a custom format, values escaped and unescaped, and
// a written map read back as it was.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QColor>
#include <QTemporaryDir>

#include "gui/modules/anpr/Utf8IniFormat.h"

namespace {

using GXM::EscapeIniValue;
using GXM::ReadUtf8Ini;
using GXM::TextToVariant;
using GXM::UnescapeIniValue;
using GXM::VariantToText;

// Runs the reader over text in memory. The map comes back even when the read fails, so a caller
// can check what was kept up to and after an error; pOk may be left out.
QSettings::SettingsMap Read(const QByteArray& text, bool* pOk = nullptr)
{
    QBuffer buffer;
    buffer.setData(text);
    // Opened without QIODevice::Text, so CR LF reaches the reader unchanged. The data is set
    // first, since a QBuffer takes none while it is open.
    buffer.open(QIODevice::ReadOnly);
    QSettings::SettingsMap map;
    const bool ok = ReadUtf8Ini(buffer, map);
    if (pOk)
        *pOk = ok;
    return map;
}

TEST(Utf8Ini, FilesReadIntoKeysAsTheFormatSays)
{
    struct Case {
        const char* what;
        QByteArray text;
        bool ok;
        QSettings::SettingsMap expected;
    };
    // Section and value rules meet here: [%General] with x gives general/x in lower case, while
    // [GENERAL] with x gives plain x. Ending early is not an error: the line without = leaves ok
    // true and drops b=2.
    const Case cases[] = {
        {"a first comment line ends the reading", "; regions\nx=1\n", true, {}},
        {"a percent General section keeps its name", "[%General]\nx=1\n", true, {{"general/x", "1"}}},
        {"General in any case is the plain keys", "[GENERAL]\nx=1\n", true, {{"x", "1"}}},
        {"a named section", "[zone]\n  name = 京A \n", true, {{"zone/name", QString::fromUtf8("京A")}}},
        {"commas make a list", "k=a, b\n", true, {{"k", QVariantList{"a", "b"}}}},
        {"quotes keep commas", "k=\"a, b\"\n", true, {{"k", "a, b"}}},
        {"a trailing comment is cut", "k=v ; note\n", true, {{"k", "v"}}},
        {"a line without = ends the reading", "a=1\nnothing here\nb=2\n", true, {{"a", "1"}}},
        {"an empty key ends the reading", "a=1\n=2\nb=3\n", true, {{"a", "1"}}},
        {"a header without ] is an error but read on", "[zone\nk=1\n", false, {{"zone/k", "1"}}},
        {"a lone backslash at the end is an error", "k=ab\\\n", false, {{"k", "ab"}}},
        {"a later key replaces an earlier one", "k=1\nk=2\n", true, {{"k", "2"}}},
        {"@@ stands for one @", "k=@@abc\n", true, {{"k", "@abc"}}},
        {"CR LF lines", "[s]\r\na=1\r\nb=2\r\n", true, {{"s/a", "1"}, {"s/b", "2"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts false, so a true result must come from the reader.
        bool ok = false;
        const QSettings::SettingsMap map = Read(c.text, &ok);
        EXPECT_EQ(c.ok, ok);
        EXPECT_EQ(c.expected, map);
    }
}

TEST(Utf8Ini, EscapesReadAsCDoes)
{
    struct Case {
        QString in;
        QString out;
    };
    // A hex escape takes as many hex digits as follow: \x41B is the single character U+041B, while
    // \x4g stops at g and gives U+0004 and g. Octal 101 is 65, the letter A. With no hex digit
    // after \x, as in \xg1, the g is dropped and 1 stays; the unknown escape in a\qbc leaves ac.
    const Case cases[] = {
        {"\\x41B", QString(QChar(0x41B))},
        {"\\x4g", QString(QChar(4)) + "g"},
        {"\\xg1", "1"},
        {"\\x", ""},
        {"a\\tb\\n", "a\tb\n"},
        {"\\101\\0", QString("A") + QChar(0)},
        {"\\\"\\?\\'\\\\", "\"?'\\"},
        {"a\\qbc", "ac"},
        {"end\\", "end"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in.toStdString());
        EXPECT_EQ(c.out, UnescapeIniValue(c.in));
    }
}

TEST(Utf8Ini, ValuesEscapeAndQuoteWhereTheyMust)
{
    struct Case {
        QString in;
        QByteArray out;
    };
    // A hex digit right after a numeric escape must be escaped too, or the reader would count it
    // into the number: NUL then 1 becomes \0\x31, as \01 would read as the one character U+0001. A
    // leading space or a semicolon puts the whole value in quotes, while quotes inside a value
    // only get a backslash.
    const Case cases[] = {
        {QString(QChar(0)) + "1", "\\0\\x31"},
        {" lead", "\" lead\""},
        {"a;b", "\"a;b\""},
        {"tab\there", "tab\\there"},
        {QString(QChar(1)) + "a", "\\x1\\x61"},
        {"say \"hi\"", "say \\\"hi\\\""},
        {QString::fromUtf8("粤B"), QByteArray("粤B")},
    };
    // A quote as the first output character means the whole value is wrapped, because a quote
    // belonging to the value comes out behind a backslash. The wrapping is taken off before
    // unescaping.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in.toStdString());
        EXPECT_EQ(c.out, EscapeIniValue(c.in));
        // Whatever is escaped reads back as it was.
        EXPECT_EQ(c.in, UnescapeIniValue(QString::fromUtf8(
                            c.out.startsWith('"') ? c.out.mid(1, c.out.size() - 2) : c.out)));
    }
}

TEST(Utf8Ini, VariantsTravelAsTextAndBack)
{
    // A leading @ marks typed text such as @Variant(, so a plain string that starts with one has
    // it doubled.
    EXPECT_EQ(QString("@@abc"), VariantToText(QString("@abc")));
    EXPECT_EQ(QString("12"), VariantToText(12));
    // The byte array gets its length explicitly, and the last but one value is an invalid variant,
    // which has no type name for the trace.
    for (const QVariant& value : {QVariant(QColor(10, 20, 30)), QVariant(QByteArray("\x01\xff", 2)),
                                  QVariant(), QVariant(QSize(3, 4))}) {
        SCOPED_TRACE(value.typeName() ? value.typeName() : "invalid");
        const QString text = VariantToText(value);
        EXPECT_TRUE(text.startsWith("@Variant(")) << text.toStdString();
        EXPECT_EQ(value, TextToVariant(text));
    }
}

TEST(Utf8Ini, AWrittenFileKeepsItsSectionsInKeyOrderAndReadsBack)
{
    // Declared before the QFile below, so the file is closed before the directory is removed.
    QTemporaryDir dir;
    const QString path = dir.filePath("AscriptionOfCar.ini");
    {
        QSettings settings(path, GXM::Utf8IniFormat());
        // A key without a section lands in [General], so a section really called General has to be
        // written as [%General] to stay apart from it.
        settings.setValue("x", "1");
        settings.setValue("General/y", "2");
        settings.setValue("zone/z", QStringList{"a;b", "c"});
        settings.setValue("zone/colour", QColor(1, 2, 3));
        settings.sync();
        ASSERT_EQ(QSettings::NoError, settings.status());
    }
    QFile file(path);
    // Read without text mode, so the CR LF endings can be checked byte for byte.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.startsWith("[%General]\r\ny = 2\r\n\r\n[General]\r\nx = 1\r\n\r\n[zone]\r\n"))
        << text.toStdString();
    EXPECT_TRUE(text.contains("z = \"a;b\", c\r\n")) << text.toStdString();
    EXPECT_EQ(GXM::Utf8IniFormat(), GXM::Utf8IniFormat()) << "registered once";
    // Goes straight to the reader, so the result depends on the written bytes alone and not on
    // anything QSettings keeps in memory.
    const QSettings::SettingsMap back = Read(text);
    // General/y was set with a capital but reads back as general/y.
    EXPECT_EQ(QStringList({"general/y", "x", "zone/colour", "zone/z"}), back.keys());
    EXPECT_EQ(QColor(1, 2, 3), back.value("zone/colour").value<QColor>());
    // The quotes keep the semicolon in a;b from starting a comment, which would cut off c as well.
    // A string list comes back as a list of variants.
    EXPECT_EQ(QVariantList({"a;b", "c"}), back.value("zone/z").toList());
}

}  // namespace
