// Qt's messages reach the program's log file through the base library's logger.
#include <gtest/gtest.h>

#include "gui/common/QLogMessageHandler.h"
#include "wbl/log/DPrintLog.h"

#include <QFile>
#include <QLoggingCategory>
#include <QStringList>
#include <QTemporaryDir>

#include <thread>

namespace {

Q_LOGGING_CATEGORY(lcGridTest, "kva.grid")

// The log written into a file of its own while the case runs.
class LogFile {
public:
    // The file is set before the handler goes in, so the first Qt message already lands in it. The
    // level is only remembered here; the tests set their own.
    LogFile()
    {
        m_nOldLevel = wbl::DPrintLog::instance().GetLevel();
        m_path = m_dir.filePath("KVAClient.log");
        EXPECT_EQ(wbl::DPrintLog::instance().SetLogFile(QFile::encodeName(m_path).constData()), 0);
        m_previous = GXM::InstallQtMessageHandler();
    }
    // The handler goes first, so that no Qt message reaches the logger through it while the file
    // is being let go. The folder is deleted after this body, when the members are destroyed.
    ~LogFile()
    {
        qInstallMessageHandler(m_previous);
        wbl::DPrintLog::instance().SetLogFile(nullptr);
        wbl::DPrintLog::instance().SetLevel(m_nOldLevel);
    }
    // Reads the file anew on each call while the log is still set to it, so a line counts only
    // once it has reached the file. A file that cannot be opened gives an empty list.
    QStringList Lines() const
    {
        QFile file(m_path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    }
    // The line that holds strText, or "" when none does.
    QString Line(const QString& strText) const
    {
        for (const QString& strLine : Lines())
            if (strLine.contains(strText))
                return strLine;
        return QString();
    }

private:
    QTemporaryDir m_dir;
    QString m_path;
    int m_nOldLevel = 0;
    QtMessageHandler m_previous = nullptr;
};

TEST(QtMessagesInTheLog, EachKindIsWrittenAtItsLevelUnderItsCategory)
{
    LogFile log;
    wbl::DPrintLog::instance().SetLevel(wbl::DPrintLog::LEVEL_INFO);
    qWarning("Start Manual Record Failed: %d", 1000999);
    qCritical("a critical line");
    qInfo("an information line");
    qDebug("a debug line below the level");
    qCWarning(lcGridTest) << "a line of a category";
    // A text with a conversion in it is written as it stands.
    qWarning("%s", "100% of %s and %d");

    // Warning and critical share level 6, information is 4 and debug 2. The module is Qt for plain
    // messages and the category's name for the others.
    const struct {
        const char* pszText;
        const char* pszHead;  // level and module as the line writes them
    } rows[] = {
        {"Start Manual Record Failed: 1000999", "[6] [Qt]"},
        {"a critical line", "[6] [Qt]"},
        {"an information line", "[4] [Qt]"},
        {"a line of a category", "[6] [kva.grid]"},
        {"100% of %s and %d", "[6] [Qt]"},
    };
    for (const auto& row : rows) {
        const QString strLine = log.Line(row.pszText);
        ASSERT_FALSE(strLine.isEmpty()) << row.pszText << " in " << log.Lines().join("\n").toStdString();
        EXPECT_TRUE(strLine.contains(row.pszHead)) << strLine.toStdString();
    }
    // Checked before the next debug message is logged, as that text begins with the same words.
    EXPECT_TRUE(log.Line("a debug line").isEmpty()) << "below the logger's level";

    wbl::DPrintLog::instance().SetLevel(wbl::DPrintLog::LEVEL_DEBUG);
    qDebug("a debug line at the level");
    EXPECT_TRUE(log.Line("a debug line at the level").contains("[2] [Qt]"));
}

TEST(QtMessagesInTheLog, AMessageOfAnotherThreadIsWrittenWhole)
{
    LogFile log;
    wbl::DPrintLog::instance().SetLevel(wbl::DPrintLog::LEVEL_INFO);
    // Both threads log at the same time. A line broken up by the other thread would no longer
    // contain its text, and Line would not find it.
    std::thread worker([] {
        for (int i = 0; i < 50; ++i)
            qWarning("worker line %d", i);
    });
    for (int i = 0; i < 50; ++i)
        qWarning("gui line %d", i);
    // The file is read only once the worker has written everything; destroying a std::thread that
    // was not joined would also end the program.
    worker.join();
    for (int i = 0; i < 50; ++i) {
        EXPECT_FALSE(log.Line(QString("worker line %1").arg(i)).isEmpty()) << i;
        EXPECT_FALSE(log.Line(QString("gui line %1").arg(i)).isEmpty()) << i;
    }
}

}  // namespace
