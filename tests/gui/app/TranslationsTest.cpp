// The shipped translations: every text of every library translated in both
// languages with its place markers kept, and the compiled files in the
// program folder where the program loads them.
#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTranslator>
#include <QXmlStreamReader>

#include "AppTestSupport.h"

namespace {

struct Message {
    QString strContext;
    QString strSource;
    QString strTranslation;
    bool bUnfinished = false;
};

// The context is kept apart from the message, because it is named once and then holds for many
// messages, while the message is reset at each new one. A message is added at its translation
// element. A file that cannot be opened gives an empty list.
QList<Message> ReadTs(const QString& strPath)
{
    QList<Message> out;
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly))
        return out;
    QXmlStreamReader xml(&file);
    QString strContext;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            strContext = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            // The reset keeps the source text and the unfinished mark of one message from reaching
            // the next.
            message = Message();
            message.strContext = strContext;
        } else if (xml.name() == QLatin1String("source")) {
            message.strSource = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            message.bUnfinished = xml.attributes().value("type") == QLatin1String("unfinished");
            message.strTranslation = xml.readElementText();
            out << message;
        }
    }
    // atEnd() is also true after a parse error, so a damaged file would end the loop quietly with
    // part of its messages.
    EXPECT_FALSE(xml.hasError()) << strPath.toStdString() << ": " << xml.errorString().toStdString();
    return out;
}

// Each library's pair of files: the program's, the foundation's and the modules'.
QStringList EnglishFiles()
{
    QStringList files;
    QDirIterator it(QString(KVA_SOURCE_DIR) + "/gui", {"*_en.ts"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    return files;
}

TEST(Translations, EveryLibrarysTextsAreTranslatedInBothLanguagesWithTheirMarkers)
{
    const QStringList english = EnglishFiles();
    ASSERT_GE(english.size(), 4) << "the program's, the foundation's and the modules' files";
    for (const QString& strEnglish : english) {
        const QString strChinese = QString(strEnglish).replace("_en.ts", "_zh_CN.ts");
        // Index 0 holds the Chinese keys and 1 the English ones, in the order of the loop below.
        QSet<QString> keys[2];
        int nFile = 0;
        for (const QString& strFile : {strChinese, strEnglish}) {
            SCOPED_TRACE(strFile.toStdString());
            const QList<Message> messages = ReadTs(strFile);
            // Also catches the empty list of a file that could not be opened, for which the checks
            // below would have nothing to test.
            ASSERT_GT(messages.size(), 10);
            for (const Message& m : messages) {
                SCOPED_TRACE((m.strContext + " / " + m.strSource).toStdString());
                keys[nFile].insert(m.strContext + " / " + m.strSource);
                EXPECT_FALSE(m.bUnfinished);
                EXPECT_FALSE(m.strTranslation.trimmed().isEmpty());
                // A translation key ("STR_...") has its wording, markers included, in the files alone.
                if (!m.strSource.startsWith(QLatin1String("STR_"))) {
                    // Presence must agree both ways: a marker lost in the translation fails, and
                    // so does one added there.
                    for (const char* pszMarker : {"%1", "%2"})
                        EXPECT_EQ(m.strSource.contains(pszMarker), m.strTranslation.contains(pszMarker));
                }
            }
            ++nFile;
        }
        // The differences are taken both ways, so a text present in one language alone is reported
        // with the file that has it.
        const QSet<QString> onlyChinese = keys[0] - keys[1];
        const QSet<QString> onlyEnglish = keys[1] - keys[0];
        EXPECT_TRUE(onlyChinese.isEmpty()) << strChinese.toStdString() << " alone has "
                                           << QStringList(onlyChinese.values()).join("; ").toStdString();
        EXPECT_TRUE(onlyEnglish.isEmpty()) << strEnglish.toStdString() << " alone has "
                                           << QStringList(onlyEnglish.values()).join("; ").toStdString();
    }
}

TEST(Translations, CompiledIntoTheProgramFolder)
{
    struct Case {
        const char* pszFile;
        const char* pszContext;
        const char* pszSource;
        const char* pszExpected;
    };
    const Case cases[] = {
        {"Language_zh/kvaapp_zh_CN.qm", "QKVAClientApp", "Initialize the business...", "正在初始化业务..."},
        {"Language_zh/kvaapp_zh_CN.qm", "QHomeTileRow", "This module is not available in this version.",
         "此版本不提供该模块。"},
        {"Language_zh/kvaapp_zh_CN.qm", "QClientInitCtrl", "Login Fail - Invalid Password",
         "登录失败 - 密码错误"},
        {"Language_zh/kvaapp_zh_CN.qm", "GXM::QKVAToolBar", "Back2home", "返回主窗口"},
        {"Language_zh/kvaapp_zh_CN.qm", "QHomeExtended", "Door", "门禁"},
        {"Language_en/kvaapp_en.qm", "QKVAClientApp", "Loading ", "Loading "},
        {"Language_en/kvaapp_en.qm", "GXM::QKVAToolBar", "Back2home", "Back to the main window"},
        {"Language_zh/guicommon_zh_CN.qm", "GXM::QSnapPic", "Snapshot saved to %1", "抓图已保存到 %1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszSource);
        // Never installed in the application, so translate() answers from this one file. For an
        // unknown text it returns an empty string and not the source, so "Loading " in the English
        // file proves an entry, its trailing blank included.
        QTranslator translator;
        ASSERT_TRUE(translator.load(QString(KVA_CLIENT_DIR) + "/Language/" + c.pszFile));
        EXPECT_EQ(QString::fromUtf8(c.pszExpected), translator.translate(c.pszContext, c.pszSource));
    }
    // Every library's translations sit beside the shell's.
    for (const QString& strEnglish : EnglishFiles()) {
        // "kvaapp_en.ts" has the base name "kvaapp_en"; without its last three characters it is
        // "kvaapp", from which both compiled names are built.
        const QString strName = QFileInfo(strEnglish).completeBaseName().chopped(3);
        for (const QString& strFile :
             {"Language_zh/" + strName + "_zh_CN.qm", "Language_en/" + strName + "_en.qm"})
            EXPECT_TRUE(QFile::exists(QString(KVA_CLIENT_DIR) + "/Language/" + strFile))
                << strFile.toStdString();
    }
}

}  // namespace
