/*
 * Gathers an HTML table in a memory stream and puts it on disk in one write when the export is
 * closed. SaveAs asks for a path and hands it to Open, which checks the folder, starts the stream,
 * copies in the head template and opens the table. The caller then writes columns first, then rows
 * with their cells, and ends with EndTable, which adds the closing tags and calls Close. The open
 * stream is the state they share: without one, the column, row and cell calls write nothing.
 */
#include "gui/common/QCommonCtrl/CExcelExporter.h"

#include "gui/common/IPageServices.h"
#include "gui/common/QAppPaths.h"
#include "gui/common/QNoDstDateTime.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <cstdlib>

#include <unistd.h>

#include "wbl/file/DWholeFile.h"

// Both cell starts open a cell and leave it open; the WriteCell methods add the value and the
// closing tag.
const char* const CExcelExporter::kCellXl32 =
    "  <td rowspan=1 class=xl32  style='border-bottom:.5pt solid black;border-top:none;' >\n";
const char* const CExcelExporter::kCellXl41 =
    "  <td rowspan=1 class=xl41  style='border-bottom:.5pt solid black;border-top:none;' >\n";

CExcelExporter::~CExcelExporter()
{
    // An exporter destroyed in mid-table still writes its file, with the closing tags. After
    // EndTable the stream is gone, so the Close that follows returns at once. A failed write goes
    // unreported here; callers who need the result must call EndTable themselves.
    EndTable();
    Close();
}

QString CExcelExporter::TemplatePath()
{
    return GXM::QAppPaths::ProgramFile(QStringLiteral("xls_head.txt"));
}

// Cells carry the caller's text escaped rather than as raw bytes, so a value
// holding '<' or '&' can never open markup of its own in the sheet.
std::string CExcelExporter::Escape(const std::string& strValue)
{
    std::string strOut;
    strOut.reserve(strValue.size());
    // One pass over the input, so the ampersand of an entity just added is not escaped a second
    // time. Bytes of multi-byte UTF-8 characters never equal these five ASCII characters and pass
    // through unchanged.
    for (char ch : strValue) {
        switch (ch) {
            case '&':
                strOut += "&amp;";
                break;
            case '<':
                strOut += "&lt;";
                break;
            case '>':
                strOut += "&gt;";
                break;
            case '"':
                strOut += "&quot;";
                break;
            case '\'':
                strOut += "&#39;";
                break;
            default:
                strOut += ch;
        }
    }
    return strOut;
}

void CExcelExporter::Write(const char* pszText)
{
    // The text goes out unescaped, so this is for fixed markup; values go through WriteCellString.
    if (m_pFile != nullptr && pszText != nullptr)
        std::fputs(pszText, m_pFile);
}

int CExcelExporter::SaveAs(QWidget* pParent)
{
    // Tested before the dialog, since Open would close the running export and start another.
    if (m_pFile != nullptr)
        return -1;
    const QString strDefault =
        QNoDstDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-hh-mm-ss")) +
        QStringLiteral("excel.xls");
    const QString strCaption = QCoreApplication::translate("QObject", "Save File");
    const QString strFilter = QCoreApplication::translate("QObject", "EXCEL File (*.xls)");
    const QString strPath = GXM::PageServicesOf(pParent).ChooseSaveFile(
        pParent, strCaption, GXM::FileKind::Document, strDefault, strFilter);
    if (strPath.isEmpty())
        return -1;
    // Open's codes are shifted so that -1 stays free for a cancelled dialog: 1 becomes -2 and 2
    // becomes -3.
    switch (Open(QFile::encodeName(strPath).constData())) {
        case 0:
            return 0;
        case 1:
            return -2;
        default:
            return -3;
    }
}

int CExcelExporter::Open(const char* pszPath)
{
    // A table still open is written out first, so its stream and buffer are not lost when new ones
    // take their place.
    Close();
    if (pszPath == nullptr || *pszPath == '\0')
        return 1;
    // The table is gathered in memory and written whole when it ends, so an
    // export cut short never leaves a part in place of an older file.
    const std::string strPath = pszPath;
    // The folder part decides whether a file can be created: "a/b.xls" gives "a", "/b.xls" gives
    // "/", and "b.xls" gives ".".
    const size_t nSlash = strPath.rfind('/');
    const std::string strFolder = nSlash == std::string::npos ? std::string(".")
                                  : nSlash == 0               ? std::string("/")
                                                              : strPath.substr(0, nSlash);
    // A path ending in a slash names no file and is refused. Creating a file needs write and
    // search permission on its folder; testing that now reports a bad folder before any rows are
    // produced. It is only an early test, and the result of Close still decides.
    if (nSlash + 1 == strPath.size() || access(strFolder.c_str(), W_OK | X_OK) != 0)
        return 1;
    // The C library allocates and grows the buffer, and the two members are brought up to date
    // only on a flush or close. They must not be read while rows are being written, and the buffer
    // has to be released with free.
    m_pFile = open_memstream(&m_pBuffer, &m_nBuffer);
    if (m_pFile == nullptr)
        return 1;
    m_strPath = strPath;
    Write(
        "<html xmlns:v=\"urn:schemas-microsoft-com:vml\"\n"
        "xmlns:o=\"urn:schemas-microsoft-com:office:office\"\n"
        "xmlns:x=\"urn:schemas-microsoft-com:office:excel\"\n"
        "xmlns=\"http://www.w3.org/TR/REC-html40\">\n");
    if (WriteHead() != 0) {
        // Nothing half-written is left behind.
        std::fclose(m_pFile);
        // With the stream pointer null again, IsOpen is false and a later EndTable or Close does
        // not write to the path.
        m_pFile = nullptr;
        std::free(m_pBuffer);
        m_pBuffer = nullptr;
        m_strPath.clear();
        return 2;
    }
    Write("\n\n<body link=blue vlink=purple>\n\n");
    // The two widths agree at 0.75 points to the pixel: 1296 * 0.75 = 972. With a fixed layout the
    // column elements set the widths, so WriteColumn belongs before the first row.
    Write(
        "<table x:str border=0 cellpadding=0 cellspacing=0 width=1296 "
        "style='border-collapse:collapse;table-layout:fixed;width:972pt'>\n");
    return 0;
}

int CExcelExporter::WriteHead()
{
    if (m_pFile == nullptr)
        return 4;
    FILE* pTemplate = std::fopen(QFile::encodeName(TemplatePath()).constData(), "r");
    if (pTemplate == nullptr)
        return 2;
    // An int, because a byte of value 255 held in a char could be taken for the end of the file.
    int ch = 0;
    while ((ch = std::fgetc(pTemplate)) != EOF)
        std::fputc(ch, m_pFile);
    std::fputc('\n', m_pFile);
    std::fclose(pTemplate);
    return 0;
}

void CExcelExporter::WriteColumn(int nSpan, int nWidth)
{
    if (m_pFile == nullptr)
        return;
    // The span attribute is written only from two columns up. The alternative width is 32 times
    // the pixel width, so 72 gives 2304.
    if (nSpan >= 2)
        std::fprintf(m_pFile, " <col width=%d span=%d style='mso-width-source:userset;mso-width-alt:%d'>\n",
                     nWidth, nSpan, nWidth * 32);
    else
        std::fprintf(m_pFile, " <col width=%d style='mso-width-source:userset;mso-width-alt:%d'>\n", nWidth,
                     nWidth * 32);
}

void CExcelExporter::BeginRow(float fHeight)
{
    if (m_pFile != nullptr)
        std::fprintf(m_pFile, " <tr style='mso-height-source:userset;height:%.2fpt'>\n", double(fHeight));
}

void CExcelExporter::EndRow()
{
    Write(" </tr>\n");
}

void CExcelExporter::WriteCellInt(const char* pszCellStart, int nValue)
{
    if (m_pFile != nullptr)
        std::fprintf(m_pFile, "%s%d</td>\n", pszCellStart != nullptr ? pszCellStart : "", nValue);
}

void CExcelExporter::WriteCellFloat(const char* pszCellStart, float fValue)
{
    // Always six decimals: 2.5 is written as 2.500000.
    if (m_pFile != nullptr)
        std::fprintf(m_pFile, "%s%f</td>\n", pszCellStart != nullptr ? pszCellStart : "", double(fValue));
}

void CExcelExporter::WriteCellText(const char* pszCellStart, const char* pszValue)
{
    // A null value still gives an empty cell, so the cells after it keep their columns.
    WriteCellString(pszCellStart, pszValue != nullptr ? std::string(pszValue) : std::string());
}

void CExcelExporter::WriteCellText(const char* pszCellStart, const QString& strValue)
{
    WriteCellString(pszCellStart, strValue.toUtf8().toStdString());
}

void CExcelExporter::WriteCellString(const char* pszCellStart, const std::string& strValue)
{
    // The cell start goes in as it is and only the value is escaped. A percent sign in the value
    // is harmless, as the value is an argument and not the format. The text ends at its first zero
    // byte.
    if (m_pFile != nullptr)
        std::fprintf(m_pFile, "%s%s</td>\n", pszCellStart != nullptr ? pszCellStart : "",
                     Escape(strValue).c_str());
}

void CExcelExporter::WriteCellXl32(const std::string& strValue)
{
    WriteCellString(kCellXl32, strValue);
}

void CExcelExporter::WriteCellXl41(const std::string& strValue)
{
    WriteCellString(kCellXl41, strValue);
}

int CExcelExporter::EndTable()
{
    if (m_pFile == nullptr)
        return 4;
    Write("</table>\n");
    Write("</body>\n");
    Write("</html>\n");
    return Close();
}

int CExcelExporter::Close()
{
    if (m_pFile == nullptr)
        return 0;
    // Closing the stream completes the buffer and its length, so it must come before the write.
    // The pointer is cleared whatever the result, which leaves the exporter closed and ready for
    // another Open even after a failure.
    int nResult = std::fclose(m_pFile);
    m_pFile = nullptr;
    // If closing the stream failed, the buffer may be incomplete, so the target file is left
    // untouched.
    if (nResult == 0)
        nResult = wbl::DWholeFile::Write(m_strPath, m_pBuffer, m_nBuffer, 0644);
    std::free(m_pBuffer);
    m_pBuffer = nullptr;
    m_nBuffer = 0;
    m_strPath.clear();
    return nResult == 0 ? 0 : -1;
}
