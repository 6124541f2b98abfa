// The texts the sources mark for translation, as lupdate finds them in each
// library's files, all have an entry in the library's two translation files;
// and no English translation is a name of the code.
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "AppTestSupport.h"

namespace {

// Runs lupdate over each library's sources and compares the texts it finds with the library's
// shipped .ts files, then searches the English translations for words formed like code names.
// ReadTs() turns a .ts file into entries, and Key() makes the comparable form used on both sides.
// ChineseFiles() is the starting point of both tests: the English file's name and the library's
// folder are derived from each path it returns.
struct Entry {
    QString strContext;
    QString strSource;
    QString strTranslation;
};

// One Entry is reused for the whole file: a context's name is read once and stays in it for all
// the messages that follow. An entry is added when its translation element is reached, after the
// source. A file that cannot be opened gives an empty list.
QList<Entry> ReadTs(const QString& strPath)
{
    QList<Entry> out;
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly))
        return out;
    QXmlStreamReader xml(&file);
    Entry entry;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            entry.strContext = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            entry.strSource = xml.readElementText();
        else if (xml.name() == QLatin1String("translation")) {
            entry.strTranslation = xml.readElementText();
            out << entry;
        }
    }
    return out;
}

// Contexts name classes of the namespace with or without it, as lupdate sees them.
QString Key(QString strContext, const QString& strSource)
{
    // Five is the length of "GXM::", so "GXM::QSnapPic" and "QSnapPic" give the same key.
    if (strContext.startsWith(QLatin1String("GXM::")))
        strContext.remove(0, 5);
    return strContext + " / " + strSource;
}

// Sorted, because QDirIterator promises no order.
QStringList ChineseFiles()
{
    QStringList files;
    QDirIterator it(QString(KVA_SOURCE_DIR) + "/gui", {"*_zh_CN.ts"}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    return files;
}

TEST(TranslationScan, EveryMarkedTextHasAnEntryInItsLibrarysFiles)
{
    // findExecutable() searches PATH; without the tool there is nothing to compare, so the test is
    // skipped and not failed.
    const QString strLupdate = QStandardPaths::findExecutable("lupdate");
    if (strLupdate.isEmpty())
        GTEST_SKIP() << "no lupdate";
    const QStringList chinese = ChineseFiles();
    // Stops a wrong source folder from passing the test with nothing to loop over.
    ASSERT_GE(chinese.size(), 4);
    // The folders of the libraries: a library's sources are below its folder
    // but not below another library's.
    QStringList libraries;
    for (const QString& strFile : chinese)
        libraries << QFileInfo(strFile).dir().absoluteFilePath("..");
    // The path still ends in "..": "a/b/.." becomes "a". The prefix comparisons below work on
    // plain strings and need this form.
    for (QString& strLibrary : libraries)
        strLibrary = QDir::cleanPath(strLibrary);
    QTemporaryDir out;
    for (int i = 0; i < chinese.size(); ++i) {
        const QString& strLibrary = libraries[i];
        SCOPED_TRACE(chinese[i].toStdString());
        QStringList sources;
        QDirIterator it(strLibrary, {"*.cpp", "*.h", "*.ui"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString strFile = it.next();
            // With libraries "a" and "a/b", the file "a/b/x.cpp" is left out of the scan of "a"
            // and taken in that of "a/b". The added slash keeps "a/bc" from counting as part of
            // "a/b".
            bool bOther = false;
            for (const QString& strOther : libraries)
                if (strOther != strLibrary && strOther.startsWith(strLibrary + "/") &&
                    strFile.startsWith(strOther + "/"))
                    bOther = true;
            if (!bOther)
                sources << strFile;
        }
        // A new file for each library, so lupdate has no older entries to merge and the result
        // holds just what these sources mark.
        const QString strFound = out.filePath(QString("found-%1.ts").arg(i));
        QProcess lupdate;
        lupdate.start(strLupdate,
                      QStringList{"-silent", "-locations", "none"} << sources << "-ts" << strFound);
        ASSERT_TRUE(lupdate.waitForFinished(120000));
        ASSERT_EQ(0, lupdate.exitCode()) << lupdate.readAllStandardError().toStdString();
        // One scan serves both languages; the English path differs from the Chinese one in its
        // ending alone.
        for (const QString& strFile : {chinese[i], QString(chinese[i]).replace("_zh_CN.ts", "_en.ts")}) {
            QSet<QString> have;
            for (const Entry& e : ReadTs(strFile))
                have.insert(Key(e.strContext, e.strSource));
            QStringList missing;
            for (const Entry& e : ReadTs(strFound)) {
                // lupdate reads a tr() after a translate() in one expression as
                // that class's: not a context of this program.
                if (e.strContext.startsWith(QLatin1String("QCoreApplication")))
                    continue;
                if (!have.contains(Key(e.strContext, e.strSource)))
                    missing << Key(e.strContext, e.strSource);
            }
            EXPECT_TRUE(missing.isEmpty()) << strFile.toStdString() << " has no entry for:\n"
                                           << missing.join("\n").toStdString();
        }
    }
}

// Each translation is cut into words of two or more characters, and a word is reported if it has a
// lower-case letter before a capital, several capitals before a lower-case letter, a digit before
// a capitalised word, or an underscore. "PlayBack" is caught at "yB", "Playback" passes; "IDs"
// would be caught by the second form and is therefore in the allowed set.
TEST(TranslationScan, NoEnglishTranslationIsANameOfTheCode)
{
    static const QRegularExpression word(QStringLiteral("[A-Za-z][A-Za-z0-9_]*[A-Za-z0-9]"));
    static const QRegularExpression camel(
        QStringLiteral("^[A-Za-z]*[a-z][A-Z]|^[A-Z]{2,}[a-z]|[0-9][A-Z][a-z]|_"));
    // Names of things that are written so.
    const QSet<QString> allowed{"DejaVu", "eMap", "IDs"};
    QStringList found;
    for (const QString& strChinese : ChineseFiles()) {
        const QString strEnglish = QString(strChinese).replace("_zh_CN.ts", "_en.ts");
        for (const Entry& e : ReadTs(strEnglish)) {
            auto it = word.globalMatch(e.strTranslation);
            while (it.hasNext()) {
                const QString strWord = it.next().captured();
                if (camel.match(strWord).hasMatch() && !allowed.contains(strWord))
                    found << QString("%1: %2 / \"%3\" -> \"%4\"")
                                 .arg(QFileInfo(strEnglish).fileName(), e.strContext, e.strSource,
                                      e.strTranslation);
            }
        }
    }
    EXPECT_TRUE(found.isEmpty()) << found.join("\n").toStdString();
}

}  // namespace
