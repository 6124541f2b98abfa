/*
 * Checks the shared GUI helpers: alarm and error names, style sheet reading, text eliding, small
 * number and id functions, and the translation files behind the names. LogCapture hooks the
 * process-wide logger so that lookups can be judged by their log lines as well as by their
 * results. The name tables are built once per process and keep the language they were built in, so
 * tests that install a translator must take it off again. The translation tests read the .ts
 * source as XML or plain text and load the compiled .qm files separately, since either can lack an
 * entry.
 */
#include "GuiTestSupport.h"

#include "gui/common/QCommon.h"
#include "gui/common/QCommonNames.h"
#include "gui/common/QSkinPalette.h"

#include "wbl/log/DPrintLog.h"

#include <QFile>
#include <QFontMetrics>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>
#include <algorithm>

#include <set>

namespace {

// Collects the logger's lines while it lives.
class LogCapture {
public:
    // The level goes down to debug because lookups also write debug lines. The hook holds this
    // object's address, so the capture must not be copied or moved while it is set.
    LogCapture()
    {
        m_nOldLevel = wbl::DPrintLog::instance().GetLevel();
        wbl::DPrintLog::instance().SetLevel(wbl::DPrintLog::LEVEL_DEBUG);
        wbl::DPrintLog::instance().SetHook([this](int nLevel, const std::string& strLine) {
            m_lines.push_back({nLevel, strLine});
        });
    }
    ~LogCapture()
    {
        // The hook goes first: a line logged after m_lines is destroyed would otherwise write into
        // a dead object.
        wbl::DPrintLog::instance().SetHook(nullptr);
        wbl::DPrintLog::instance().SetLevel(m_nOldLevel);
    }
    // The level must match exactly, while the text may stand anywhere in the line; an error does
    // not satisfy a question for a debug line.
    bool Has(int nLevel, const std::string& strText) const
    {
        for (const auto& line : m_lines)
            if (line.first == nLevel && line.second.find(strText) != std::string::npos)
                return true;
        return false;
    }
    size_t Count() const { return m_lines.size(); }

private:
    int m_nOldLevel = 0;
    std::vector<std::pair<int, std::string>> m_lines;
};

}  // namespace

TEST(QCommonNamesTest, TablesHaveTheirRowsWithoutDuplicates)
{
    EXPECT_EQ(GXM::kAlarmNameRowCount, 133);
    EXPECT_EQ(GXM::kErrorNameRowCount, 263);
    // A set drops repeated codes, so its size equals the row count only when the codes are
    // distinct. A duplicate would also make the lookup tables below smaller than the arrays they
    // are built from.
    std::set<int> alarms, errors;
    for (int i = 0; i < GXM::kAlarmNameRowCount; ++i)
        alarms.insert(GXM::kAlarmNameRows[i].nCode);
    for (int i = 0; i < GXM::kErrorNameRowCount; ++i)
        errors.insert(GXM::kErrorNameRows[i].nCode);
    EXPECT_EQ(alarms.size(), 133u);
    EXPECT_EQ(errors.size(), 263u);
    EXPECT_EQ(GXM::QCommon::AlarmNames().size(), 133);
    EXPECT_EQ(GXM::QCommon::ErrorNames().size(), 263);
}

TEST(QCommonNamesTest, LookupsAndFallbacks)
{
    // Must exist before the first lookup, since lines logged earlier are not collected.
    LogCapture log;
    EXPECT_EQ(GXM::QCommon::CovertAlarmNameByType(3), "motion detect");
    EXPECT_EQ(GXM::QCommon::CovertAlarmNameByType(1909), "ALARM_VOICE_EXCEPTION");
    // The types the platform's bays, recorders and face servers raise have names of their own.
    EXPECT_EQ(GXM::QCommon::CovertAlarmNameByType(327), "vehicle pass detection");
    EXPECT_EQ(GXM::QCommon::CovertAlarmNameByType(205), "device fault");
    EXPECT_EQ(GXM::QCommon::CovertAlarmNameByType(579), "face recognition");
    // An unknown type still returns a displayable name, and the error line carries the number that
    // the name leaves out.
    EXPECT_EQ(GXM::QCommon::CovertAlarmNameByType(7), "STR_ALARM_UNKNOWN");
    EXPECT_TRUE(log.Has(wbl::DPrintLog::LEVEL_ERROR, "unkown alarm type: 7"));
    EXPECT_TRUE(log.Has(wbl::DPrintLog::LEVEL_ERROR, "GXM::QCommon::CovertAlarmNameByType"));
    EXPECT_EQ(GXM::QCommon::CovertAlarmNameByType(1000), "Wanted car alarm");
    EXPECT_TRUE(log.Has(wbl::DPrintLog::LEVEL_DEBUG, "Wanted car alarm: 1000"));

    EXPECT_EQ(GXM::QCommon::CovertErrorNameByType(1000531), "SERVER_RET_CMS_ERR_DATABASE_NO_RECORD");
    // Unlike the alarm fallback, the error fallback carries the code in the name, with a space
    // after the bracket. Zero is no special case: it is reported as unknown like other missing
    // codes.
    EXPECT_EQ(GXM::QCommon::CovertErrorNameByType(-7001), "STR_ERROR_UNKNOWN[ -7001]");
    EXPECT_EQ(GXM::QCommon::CovertErrorNameByType(0), "STR_ERROR_UNKNOWN[ 0]");
    EXPECT_TRUE(log.Has(wbl::DPrintLog::LEVEL_ERROR, "unkown Error type: 0"));
    // This code comes back as bare digits and must log nothing, hence the comparison of line
    // counts around the call.
    const size_t nBefore = log.Count();
    EXPECT_EQ(GXM::QCommon::CovertErrorNameByType(-7100), "-7100");
    EXPECT_EQ(log.Count(), nBefore);
    EXPECT_EQ(GXM::QCommon::ErrorNames().size(), 263);  // lookups add no rows
}

TEST(QCommonNamesTest, TablesKeepTheLanguageOfTheirFirstUse)
{
    (void)GXM::QCommon::AlarmNames();
    // A translation loaded later does not change the built rows.
    guitest::ProgramDir dir(false);
    QTranslator translator;
    const QString strQm = QString(KVA_TRANSLATIONS_DIR) + QStringLiteral("/guicommon_zh_CN.qm");
    // Without the compiled file the test still checks the source name, so a missing translation
    // does not fail it here.
    if (translator.load(strQm)) {
        QCoreApplication::installTranslator(&translator);
        // Shows that the installed translator really changes this text; only then does the
        // unchanged name on the next line prove that the table was not rebuilt.
        EXPECT_NE(QCoreApplication::translate("QObject", "motion detect"), "motion detect");
        EXPECT_EQ(GXM::QCommon::CovertAlarmNameByType(3), "motion detect");
        // The translator is application-wide, so leaving it installed would change the texts that
        // later code looks up.
        QCoreApplication::removeTranslator(&translator);
    } else {
        EXPECT_EQ(GXM::QCommon::CovertAlarmNameByType(3), "motion detect");
    }
}

TEST(QCommonHelpersTest, ReadFileToString)
{
    guitest::ProgramDir dir(false);
    // The starting value shows whether a failed read leaves the caller's string alone.
    QString strText = "kept";
    EXPECT_FALSE(GXM::ReadFileToString(dir.File("missing.qss"), strText));
    EXPECT_EQ(strText, "kept");
    // The explicit length of 13 (8 + 1 + 4) keeps the zero byte and the tail in the file; without
    // it QByteArray would stop at the zero. The read text ends there, after 8 characters.
    dir.WriteFile("a.qss", QByteArray("QLabel{}\0tail", 13));
    EXPECT_TRUE(GXM::ReadFileToString(dir.File("a.qss"), strText));
    EXPECT_EQ(strText, "QLabel{}");
}

TEST(QCommonHelpersTest, AStyleSheetIsFilledOnceAndReadAgainWhenItsFileChanges)
{
    guitest::ProgramDir dir(false);
    QString strSheet = "kept";
    EXPECT_FALSE(GXM::ReadStyleSheet(dir.File("none.qss"), strSheet));
    EXPECT_EQ(strSheet, "kept");
    dir.WriteFile("b.qss", "QLabel { color: @accent; }");
    ASSERT_TRUE(GXM::ReadStyleSheet(dir.File("b.qss"), strSheet));
    // The expected sheet takes its colour from the palette, so a changed skin colour does not
    // break the test.
    const QString strFilled =
        "QLabel { color: " + GXM::QSkinPalette::Color(GXM::QSkinPalette::Accent).name() + "; }";
    EXPECT_EQ(strFilled, strSheet);
    // Emptied so that the second call has to fill it; a leftover from the first would hide a call
    // that returns true without writing.
    strSheet.clear();
    ASSERT_TRUE(GXM::ReadStyleSheet(dir.File("b.qss"), strSheet)) << "asked again";
    EXPECT_EQ(strFilled, strSheet);
    // A changed file is read again, a removed one is no sheet.
    dir.WriteFile("b.qss", "QLabel { color: @alarm; border: none; }");
    ASSERT_TRUE(GXM::ReadStyleSheet(dir.File("b.qss"), strSheet));
    EXPECT_EQ(
        "QLabel { color: " + GXM::QSkinPalette::Color(GXM::QSkinPalette::Alarm).name() + "; border: none; }",
        strSheet);
    // Even after two successful reads, a removed file must fail and not be answered from what was
    // kept.
    ASSERT_TRUE(QFile::remove(dir.File("b.qss")));
    EXPECT_FALSE(GXM::ReadStyleSheet(dir.File("b.qss"), strSheet));
}

TEST(QCommonHelpersTest, ElidersKeepTheirBudgets)
{
    QFont font("DejaVu Sans", 10);
    QFontMetrics fm(font);
    QString strOut;
    GXM::ElideText(fm, 1000, "short", strOut);
    EXPECT_EQ(strOut, "short");
    // Three pixels are narrower than the dots themselves. The dots are still returned, so they are
    // the smallest result and may exceed the budget.
    GXM::ElideText(fm, 3, "a long text here", strOut);
    EXPECT_EQ(strOut, "...");
    const QString strLong = "0123456789abcdefghijklmnopqrstuvwxyz";
    // The text has no dots of its own, so splitting at "..." gives exactly the kept head and tail;
    // they must be a true start and end of the text, and the whole must fit the width.
    for (int nWidth : {40, 60, 100, 150}) {
        GXM::ElideText(fm, nWidth, strLong, strOut);
        EXPECT_TRUE(strOut.contains("...")) << nWidth;
        EXPECT_TRUE(strLong.startsWith(strOut.section("...", 0, 0))) << nWidth;
        EXPECT_TRUE(strLong.endsWith(strOut.section("...", 1))) << nWidth;
        EXPECT_LE(fm.horizontalAdvance(strOut), nWidth) << strOut.toStdString();
        GXM::ElideTextRight(fm, nWidth, strLong, strOut);
        EXPECT_TRUE(strOut.endsWith("...")) << nWidth;
        EXPECT_TRUE(strLong.startsWith(strOut.left(strOut.length() - 3)));
        EXPECT_LE(fm.horizontalAdvance(strOut), nWidth) << strOut.toStdString();
    }
    // Room for exactly the dots plus the first digit still gives the dots alone: an exact fit does
    // not keep the character.
    GXM::ElideTextRight(fm, fm.horizontalAdvance("...") + fm.horizontalAdvance('0'), strLong, strOut);
    EXPECT_EQ(strOut, "...");
}

TEST(QCommonHelpersTest, SmallTests)
{
    // Zero means yes and -1 means no, so the result must not be used as a bool. An empty string
    // counts as digits.
    EXPECT_EQ(GXM::IsDigitString(""), 0);
    EXPECT_EQ(GXM::IsDigitString("0123"), 0);
    EXPECT_EQ(GXM::IsDigitString("12 3"), -1);
    EXPECT_EQ(GXM::IntegerLog(2, 8), 3);
    // The logarithm is rounded down: 2 * 2 = 4 fits into 7, but 8 does not. Unusable bases and
    // values give 0, the same result as a true logarithm of 1.
    EXPECT_EQ(GXM::IntegerLog(2, 7), 2);
    EXPECT_EQ(GXM::IntegerLog(2, 1), 0);
    EXPECT_EQ(GXM::IntegerLog(0, 5), 0);
    EXPECT_EQ(GXM::IntegerLog(1, 5), 0);  // would never end
    EXPECT_EQ(GXM::IntegerLog(2, -1), 0);
    EXPECT_EQ(GXM::AlarmStateName(1), "occur");
    EXPECT_EQ(GXM::AlarmStateName(2), "disappear");
    EXPECT_EQ(GXM::AlarmStateName(3), "");
    // The values sit on the edges of what is accepted: 401 and 410 are in while 400 and 411 are
    // out, and 13 is out between 12 and 14.
    for (int n : {400, 411, 13})
        EXPECT_FALSE(GXM::IsSpecialPlaybackDevType(n)) << n;
    for (int n : {401, 410, 12, 14})
        EXPECT_TRUE(GXM::IsSpecialPlaybackDevType(n)) << n;
    // Fields are compared as numbers: 9 comes before 10, although the text "9" sorts after "10".
    // Equal addresses give 1 and not 0, so the result cannot serve as a test for equality.
    EXPECT_EQ(GXM::CompareIpText("10.0.0.9", "10.0.0.10"), -1);
    EXPECT_EQ(GXM::CompareIpText("10.0.0.10", "10.0.0.9"), 1);
    EXPECT_EQ(GXM::CompareIpText("10.0.0.1", "10.0.0.1"), 1);
    EXPECT_EQ(GXM::CompareIpText("9.1.1.1", "10.0.0.0"), -1);
}

TEST(QCommonHelpersTest, DeviceIdOfChannelId)
{
    // At least two separators are needed: "dev01$1$0" is cut to "dev01", but "dev01$1" fails. On
    // failure the output is the whole channel id, so it is filled either way.
    const struct {
        const char* pszChannel;
        int nResult;
        const char* pszDevice;
    } rows[] = {
        {"dev01$1$0$3", 0, "dev01"},
        {"dev01$1$0", 0, "dev01"},
        {"dev01$1", -1, "dev01$1"},
        {"dev01", -1, "dev01"},
        // 48 bytes would leave no room for the terminator.
        {"012345678901234567890123456789012345678901234567$1$0$3", -1,
         "012345678901234567890123456789012345678901234567$1$0$3"},
        {"01234567890123456789012345678901234567890123456$1$0$3", 0,
         "01234567890123456789012345678901234567890123456"},
    };
    for (const auto& row : rows) {
        std::string strDevice;
        EXPECT_EQ(GXM::GetDevIdFromChnlId(row.pszChannel, strDevice), row.nResult) << row.pszChannel;
        EXPECT_EQ(strDevice, row.pszDevice);
    }
    char szBuffer[4];
    // The length is the buffer's capacity going in and the needed length coming out: "abcdef"
    // needs 6 characters, which do not fit into 4 bytes.
    unsigned nLength = sizeof(szBuffer);
    EXPECT_FALSE(GXM::CutIdFields("abcdef$1", 1, szBuffer, nLength));
    EXPECT_EQ(nLength, 6u);
}

TEST(QCommonHelpersTest, IpcShowOneDefaultsToTrue)
{
    guitest::ProgramDir dir(false);
    EXPECT_TRUE(GXM::IsIpcShowOne());
}

TEST(QCommonNamesTest, TranslationsHoldEveryTableKeyAndAreCompiled)
{
    QFile ts(QString(KVA_SOURCE_DIR) + QStringLiteral("/gui/common/translations/guicommon_zh_CN.ts"));
    ASSERT_TRUE(ts.open(QIODevice::ReadOnly));
    const QString strTs = QString::fromUtf8(ts.readAll());
    const int nObject = strTs.indexOf("<name>QObject</name>");
    ASSERT_GE(nObject, 0);
    // Cut down to the QObject context, because a key that is found only under another class would
    // not be found by a lookup in QObject.
    const QString strObject = strTs.mid(nObject, strTs.indexOf("</context>", nObject) - nObject);
    // Keys are searched for in the raw XML, so a key holding a character that XML escapes, such as
    // an ampersand, would not match.
    for (int i = 0; i < GXM::kAlarmNameRowCount; ++i)
        EXPECT_TRUE(strObject.contains(QString("<source>%1</source>").arg(GXM::kAlarmNameRows[i].pszKey)))
            << GXM::kAlarmNameRows[i].pszKey;
    for (int i = 0; i < GXM::kErrorNameRowCount; ++i)
        EXPECT_TRUE(strObject.contains(QString("<source>%1</source>").arg(GXM::kErrorNameRows[i].pszKey)))
            << GXM::kErrorNameRows[i].pszKey;
    EXPECT_TRUE(strTs.contains("<name>QMessageBoxEx</name>"));
    QTranslator chinese;
    ASSERT_TRUE(chinese.load(QString(KVA_TRANSLATIONS_DIR) + QStringLiteral("/guicommon_zh_CN.qm")));
    EXPECT_EQ(chinese.translate("QMessageBoxEx", "Notice"), QString::fromUtf8("\xe6\x8f\x90\xe7\xa4\xba"));
    QTranslator english;
    ASSERT_TRUE(english.load(QString(KVA_TRANSLATIONS_DIR) + QStringLiteral("/guicommon_en.qm")));
    EXPECT_EQ(english.translate("QObject", "STR_ALARM_SCS_SMOKE"), "Smoke");
}

TEST(QCommonNamesTest, EveryChineseEntryHasATranslationWithTheSourcesPlaceholders)
{
    QFile ts(QString(KVA_SOURCE_DIR) + QStringLiteral("/gui/common/translations/guicommon_zh_CN.ts"));
    ASSERT_TRUE(ts.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&ts);
    const QRegularExpression placeholder(QStringLiteral("%\\d+"));
    // A multiset ignores order, since a translation may put %2 before %1, but counts repeats: "%1
    // %1" does not equal "%1".
    auto placeholders = [&](const QString& strText) {
        std::multiset<QString> out;
        for (auto it = placeholder.globalMatch(strText); it.hasNext();)
            out.insert(it.next().captured());
        return out;
    };
    QString strContext;
    QString strSource;
    int nMessages = 0;
    // Relies on the order of a .ts file: a context's name precedes its messages and a source
    // precedes its translation, so the two strings hold the current pair when a translation is
    // reached.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            strContext = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            strSource = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            ++nMessages;
            // The attributes must be read before the text, as readElementText moves the reader on
            // to the closing tag.
            const QString strKind = xml.attributes().value("type").toString();
            const QString strText = xml.readElementText();
            const std::string strWhere = (strContext + " / " + strSource).toStdString();
            // Qt's tools put a type such as "unfinished" on entries that are not done; a finished
            // one has no type.
            EXPECT_TRUE(strKind.isEmpty()) << strWhere << " is " << strKind.toStdString();
            EXPECT_FALSE(strText.trimmed().isEmpty()) << strWhere;
            // A source already in Chinese (a form's own title) may stand as it is.
            const bool bChineseSource = std::any_of(strSource.begin(), strSource.end(), [](QChar c) {
                // This is the main block of CJK ideographs; one such character is enough to exempt
                // the source from the comparison below.
                return c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF;
            });
            if (!bChineseSource) {
                EXPECT_NE(strText, strSource) << strWhere << " is left in the source's words";
            }
            EXPECT_EQ(placeholders(strText), placeholders(strSource)) << strWhere;
        }
    }
    // The loop also ends on malformed XML, so without this check a broken file would pass with
    // only its first entries examined.
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    // Guards against a loop that met few or no translations and therefore had nothing to fail on.
    EXPECT_GT(nMessages, 400);
    // The compiled file carries them: an SDK code and a server code.
    QTranslator chinese;
    ASSERT_TRUE(chinese.load(QString(KVA_TRANSLATIONS_DIR) + QStringLiteral("/guicommon_zh_CN.qm")));
    EXPECT_EQ(chinese.translate("QObject", "RWSDK_RET_SENDDATA_FAILED"), QString::fromUtf8("发送数据失败"));
    EXPECT_EQ(chinese.translate("QObject", "SERVER_RET_MS_ERR_DISK_SPACE_NOT_ENOUGH"),
              QString::fromUtf8("MS：磁盘空间不足"));
}
