/*
 * Exports tables as HTML that spreadsheet programs open, and checks the exact text, the escaping,
 * the choice of the target path and the result codes. An export runs from Open or SaveAs through
 * the column widths and the rows, whose cells stand between BeginRow and EndRow, to EndTable,
 * which puts the file in place; the destructor ends a table left open. SaveAs gets its path from
 * the services attached to the page, which are either scripted or the program's own with a real
 * dialog. The last test has LibreOffice convert an export and compares the cells, and is skipped
 * where that is not installed.
 */
#include "GuiTestSupport.h"
#include "TestPageServices.h"

#include "gui/common/QCommonCtrl/CExcelExporter.h"
#include "gui/common/QProgramPageServices.h"
#include "wbl/file/DWholeFile.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QProcess>
#include <QTimer>

namespace {
// A file that cannot be opened reads as empty, which then fails the callers' checks on its text.
QByteArray ReadAll(const QString& strPath)
{
    QFile file(strPath);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}
}  // namespace

TEST(CExcelExporterTest, FileLayout)
{
    guitest::ProgramDir dir;
    dir.WriteFile("xls_head.txt", "");  // an empty template still leaves its line break
    CExcelExporter exporter;
    ASSERT_EQ(exporter.Open(dir.File("a.xls").toLocal8Bit().constData()), 0);
    // The first argument is the number of columns covered, written as span only when above 1. The
    // second is the width, which appears again times 32: 100 gives 3200 and 80 gives 2560.
    exporter.WriteColumn(1, 100);
    exporter.WriteColumn(2, 80);
    exporter.BeginRow(15);
    exporter.WriteCellInt("  <td class=xl30>", 7);
    // Floats are written with six decimals, so 2.5 becomes 2.500000.
    exporter.WriteCellFloat("  <td class=xl30>", 2.5f);
    exporter.WriteCellXl41("x");
    exporter.EndRow();
    EXPECT_EQ(exporter.EndTable(), 0);
    EXPECT_FALSE(exporter.IsOpen());
    // With no table open any more, a second end is refused with code 4.
    EXPECT_EQ(exporter.EndTable(), 4);
    const QByteArray text = ReadAll(dir.File("a.xls"));
    EXPECT_TRUE(text.startsWith("<html xmlns:v="));
    EXPECT_TRUE(text.contains(
        "xmlns=\"http://www.w3.org/TR/REC-html40\">\n\n\n\n<body link=blue vlink=purple>\n\n<table"));
    EXPECT_TRUE(text.contains(" <col width=100 style='mso-width-source:userset;mso-width-alt:3200'>\n"));
    EXPECT_TRUE(
        text.contains(" <col width=80 span=2 style='mso-width-source:userset;mso-width-alt:2560'>\n"));
    EXPECT_TRUE(text.contains(" <tr style='mso-height-source:userset;height:15.00pt'>\n"));
    EXPECT_TRUE(text.contains("  <td class=xl30>7</td>\n  <td class=xl30>2.500000</td>\n"));
    EXPECT_TRUE(text.endsWith(" </tr>\n</table>\n</body>\n</html>\n"));
}

TEST(CExcelExporterTest, CellsAreEscaped)
{
    // The ampersands that escaping adds must not be escaped again, or < would end up as &amp;lt;.
    EXPECT_EQ(CExcelExporter::Escape("<b>&\"'x"), "&lt;b&gt;&amp;&quot;&#39;x");
}

TEST(CExcelExporterTest, DialogCancelMissingTemplateAndDestructor)
{
    guitest::ProgramDir dir;
    QWidget page;
    auto pServices = guitest::TestPageServices::Make();
    GXM::AttachPageServices(&page, pServices);
    {
        CExcelExporter exporter;
        EXPECT_EQ(exporter.SaveAs(&page), -1);  // the request is not scripted: cancelled
        EXPECT_FALSE(exporter.IsOpen());
    }
    ASSERT_EQ(pServices->FileRequests().size(), 1);
    const guitest::TestPageServices::FileRequest request = pServices->FileRequests()[0];
    EXPECT_EQ(request.request, guitest::TestPageServices::FileRequest::Save);
    EXPECT_EQ(request.kind, GXM::FileKind::Document);
    EXPECT_EQ(request.strCaption, "Save File");
    EXPECT_EQ(request.strFilter, "EXCEL File (*.xls)");
    EXPECT_TRUE(request.strSuggested.endsWith("excel.xls"));
    // excel.xls has 9 characters and 19 stand before it; a folder in the suggestion would make it
    // longer.
    EXPECT_EQ(request.strSuggested.size(), 19 + 9) << "a name alone, no folder";
    EXPECT_TRUE(QDir(dir.Path()).entryList({"*.xls"}).isEmpty());
    {
        // There is no EndTable in this block: the destructor at its end writes the closing tags,
        // so the file is read only after the block.
        pServices->ChoosePath(dir.File("b.xls"));
        CExcelExporter exporter;
        EXPECT_EQ(exporter.SaveAs(&page), 0);
        EXPECT_EQ(exporter.SaveAs(&page), -1);  // already open
    }
    EXPECT_TRUE(ReadAll(dir.File("b.xls")).endsWith("</table>\n</body>\n</html>\n"));
    {
        // The folder does not exist, so the chosen file cannot be opened; -2 tells this apart from
        // the -1 of a cancelled dialog.
        pServices->ChoosePath(dir.File("no/dir/c.xls"));
        CExcelExporter exporter;
        EXPECT_EQ(exporter.SaveAs(&page), -2);
    }
    // Without the template Open gives 2, and it must not leave a half-begun file behind.
    QFile::remove(dir.File("xls_head.txt"));
    CExcelExporter exporter;
    EXPECT_EQ(exporter.Open(dir.File("d.xls").toLocal8Bit().constData()), 2);
    EXPECT_FALSE(exporter.IsOpen());
    EXPECT_FALSE(QFile::exists(dir.File("d.xls")));
}

// An export replaces an older file only when it ends: until then, and for an
// export that cannot be written, the older file stays as it was.
TEST(CExcelExporterTest, AnOlderFileStaysWholeUntilTheTableEnds)
{
    guitest::ProgramDir dir;
    dir.WriteFile("xls_head.txt", "<head></head>");
    dir.WriteFile("old.xls", "older export");
    const QByteArray path = dir.File("old.xls").toLocal8Bit();
    {
        CExcelExporter exporter;
        ASSERT_EQ(exporter.Open(path.constData()), 0);
        exporter.BeginRow(15);
        exporter.WriteCellXl32("row");
        exporter.EndRow();
        EXPECT_EQ(ReadAll(dir.File("old.xls")), "older export") << "nothing written before the end";
        EXPECT_EQ(exporter.EndTable(), 0);
    }
    const QByteArray text = ReadAll(dir.File("old.xls"));
    EXPECT_TRUE(text.startsWith("<html xmlns:v="));
    EXPECT_TRUE(text.endsWith("</table>\n</body>\n</html>\n"));
    // Hidden files are listed as well, since entryList leaves them out by default and a leftover
    // could go unnoticed.
    for (const QString& name : QDir(dir.Path()).entryList(QDir::Files | QDir::Hidden))
        EXPECT_FALSE(wbl::DWholeFile::IsTemporaryName(name.toStdString())) << "no temporary left";
    {
        CExcelExporter exporter;
        ASSERT_EQ(exporter.Open(path.constData()), 0);
        ASSERT_TRUE(QFile::remove(dir.File("old.xls")));
        // A folder now stands where the finished file should go, so the export can only fail at
        // its last step, and EndTable has to report that.
        ASSERT_TRUE(QDir().mkdir(dir.File("old.xls")));  // the place is taken meanwhile
        EXPECT_EQ(exporter.EndTable(), -1);
    }
    CExcelExporter exporter;
    EXPECT_EQ(exporter.Open(dir.File("").toLocal8Bit().constData()), 1) << "a folder, not a file";
}

// The program's save dialog starts in KVAClient/ of the user's documents, the
// suggested name filled in, and the spreadsheet is written where it was accepted.
TEST(CExcelExporterTest, TheSaveDialogOpensInTheUsersDocuments)
{
    guitest::ProgramDir dir;
    QDir().mkpath(dir.User().Path("Documents"));
    // On Linux Qt looks up the documents folder in this file, so the entry points the dialog into
    // the test's own user folder. Appending keeps what the file already holds.
    QFile dirs(dir.User().Path("config") + "/user-dirs.dirs");
    ASSERT_TRUE(dirs.open(QIODevice::Append));
    dirs.write("XDG_DOCUMENTS_DIR=\"" + QFile::encodeName(dir.User().Path("Documents")) + "\"\n");
    // Closing flushes the entry to disk before the dialog's lookup reads it.
    dirs.close();
    QWidget page;
    GXM::AttachPageServices(&page, std::make_shared<GXM::QProgramPageServices>());
    QString strSeen;
    QString strName;
    // SaveAs does not return while its modal dialog is open, so the code that inspects and accepts
    // the dialog is queued beforehand and runs from the dialog's own event loop.
    QTimer::singleShot(0, [&]() {
        QFileDialog* pDialog = nullptr;
        guitest::WaitFor([&]() {
            pDialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            return pDialog != nullptr && pDialog->isVisible();
        });
        ASSERT_NE(pDialog, nullptr) << "no save dialog came up";
        strSeen = pDialog->directory().absolutePath();
        // This is the object name Qt's own file dialog gives its name field.
        if (auto* pEdit = pDialog->findChild<QLineEdit*>("fileNameEdit"))
            strName = pEdit->text();
        // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so the
        // file dialog's version still runs.
        static_cast<QDialog*>(pDialog)->accept();
    });
    CExcelExporter exporter;
    ASSERT_EQ(exporter.SaveAs(&page), 0);
    EXPECT_EQ(exporter.EndTable(), 0);
    const QString strFolder = dir.User().Path("Documents/KVAClient");
    EXPECT_EQ(strSeen, strFolder);
    EXPECT_TRUE(strName.endsWith("excel.xls")) << strName.toStdString();
    EXPECT_EQ(QDir(strFolder).entryList({"*.xls"}), QStringList{strName});
    EXPECT_TRUE(QDir(dir.Path()).entryList({"*.xls"}).isEmpty()) << "nothing in the program folder";
}

TEST(CExcelExporterTest, LibreOfficeReadsTheCellsBack)
{
    if (QStandardPaths::findExecutable("soffice").isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed";
    guitest::ProgramDir dir;
    CExcelExporter exporter;
    ASSERT_EQ(exporter.Open(dir.File("t.xls").toLocal8Bit().constData()), 0);
    exporter.WriteColumn(1, 120);
    exporter.WriteColumn(1, 60);
    exporter.WriteColumn(1, 160);
    exporter.BeginRow(18);
    exporter.WriteCellText("  <td class=xl10>", "Device");
    exporter.WriteCellText("  <td class=xl10>", "Count");
    exporter.WriteCellText("  <td class=xl10>", "Note");
    exporter.EndRow();
    exporter.BeginRow(15);
    // The cell holds the five characters &amp; as plain text, and they must come back as such and
    // not as a single ampersand.
    exporter.WriteCellXl32("<b>&amp; gate");
    exporter.WriteCellInt("  <td class=xl30>", 42);
    exporter.WriteCellText(CExcelExporter::kCellXl41,
                           QString::fromUtf8("\xe5\x8d\x97\xe9\x97\xa8 \"east\" 'a'"));
    exporter.EndRow();
    exporter.BeginRow(15);
    // Must come back as the text =1+1 and not be worked out to 2.
    exporter.WriteCellXl32("=1+1");
    exporter.WriteCellFloat("  <td class=xl30>", 1.25f);
    // Written unescaped, these tags would close the cell and start a new row.
    exporter.WriteCellXl41("</td></tr><tr><td>x");
    exporter.EndRow();
    ASSERT_EQ(exporter.EndTable(), 0);

    QProcess office;
    office.setWorkingDirectory(dir.Path());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A home and a profile inside the test's folder keep the conversion away from the user's own
    // settings and from an office that is already running.
    env.insert("HOME", dir.Path());
    office.setProcessEnvironment(env);
    // 44 and 34 are the character codes of the comma and the double quote, which the expected
    // lines below use as separator and text quote.
    office.start("soffice",
                 {"--headless", "-env:UserInstallation=file://" + dir.Path() + "/lo-profile",
                  "--infilter=calc_HTML_WebQuery", "--convert-to", "csv:Text - txt - csv (StarCalc):44,34,76",
                  "--outdir", dir.File("out"), dir.File("t.xls")});
    // Up to four minutes, as the office has to create its new profile first.
    ASSERT_TRUE(office.waitForFinished(240000)) << office.errorString().toStdString();
    const QString strCsv = QString::fromUtf8(ReadAll(dir.File("out/t.csv")));
    ASSERT_FALSE(strCsv.isEmpty()) << office.readAllStandardError().toStdString();
    const QStringList lines = strCsv.split('\n', Qt::SkipEmptyParts);
    ASSERT_GE(lines.size(), 3) << strCsv.toStdString();
    EXPECT_EQ(lines[0].trimmed(), "Device,Count,Note");
    // CSV puts a field that contains quotes into quotes and doubles those inside, so "east"
    // appears as ""east"".
    EXPECT_EQ(lines[1].trimmed(),
              QString::fromUtf8("<b>&amp; gate,42,\"\xe5\x8d\x97\xe9\x97\xa8 \"\"east\"\" 'a'\""));
    EXPECT_TRUE(lines[2].startsWith("=1+1,1.25,")) << lines[2].toStdString();
    EXPECT_TRUE(lines[2].contains("</td></tr><tr><td>x")) << lines[2].toStdString();
}
