#pragma once

#include <QString>

#include <cstdio>
#include <string>

class QWidget;

// Writes a table as an HTML spreadsheet file (.xls) that spreadsheet programs
// open: the start tag, the shipped head template, one fixed-layout table whose
// columns, rows and cells the caller writes. Cell values are escaped.
class CExcelExporter {
public:
    // The cell starts of the two built-in classes.
    static const char* const kCellXl32;
    static const char* const kCellXl41;

    CExcelExporter() = default;
    ~CExcelExporter();
    CExcelExporter(const CExcelExporter&) = delete;
    CExcelExporter& operator=(const CExcelExporter&) = delete;

    // Asks for the file over pParent, starting in the user's documents folder.
    // 0 ready; -1 cancelled or already open; -2 the file cannot be created; -3 the head template is missing.
    int SaveAs(QWidget* pParent);
    // 0; 1 the file cannot be created; 2 the head template cannot be read (nothing is left behind).
    int Open(const char* pszPath);
    // 0; 2 the template cannot be opened; 4 no file open.
    int WriteHead();
    void WriteColumn(int nSpan, int nWidth);
    void BeginRow(float fHeight);
    void EndRow();
    void WriteCellInt(const char* pszCellStart, int nValue);
    void WriteCellFloat(const char* pszCellStart, float fValue);
    void WriteCellText(const char* pszCellStart, const char* pszValue);
    void WriteCellText(const char* pszCellStart, const QString& strValue);
    void WriteCellString(const char* pszCellStart, const std::string& strValue);
    void WriteCellXl32(const std::string& strValue);
    void WriteCellXl41(const std::string& strValue);
    // 0; 4 no file open; -1 the file cannot be written (an older one stays whole).
    int EndTable();
    int Close();
    bool IsOpen() const { return m_pFile != nullptr; }

    // The cell text as it goes into the file: & < > " ' as entities.
    static std::string Escape(const std::string& strValue);
    static QString TemplatePath();

private:
    void Write(const char* pszText);

    FILE* m_pFile = nullptr;  // the table so far, in memory
    char* m_pBuffer = nullptr;
    size_t m_nBuffer = 0;
    std::string m_strPath;
};
