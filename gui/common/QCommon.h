#pragma once

#include <QColor>
#include <QMap>
#include <QPoint>
#include <QString>

#include <string>

class QFontMetrics;
class QWidget;

namespace GXM {

// The built-in name tables: alarm types and error codes to display texts.
class QCommon {
public:
    static QString CovertAlarmNameByType(int nAlarmType);
    // A code the table does not name and below kNumberedBelow (the client
    // components' own codes) is shown as its number, without a log line.
    static QString CovertErrorNameByType(int nErrorCode);
    static constexpr int kNumberedBelow = -7001;

    // Read-only views of the built tables (built on first use).
    static const QMap<int, QString>& AlarmNames();
    static const QMap<int, QString>& ErrorNames();

private:
    static void BuildTables();
};

// Reads a file whole into strText (Latin-1, up to the first zero byte);
// false, strText unchanged, when it cannot be opened.
bool ReadFileToString(const QString& strPath, QString& strText);
// As ReadFileToString, with the palette's colours filled into the sheet.
bool ReadStyleSheet(const QString& strPath, QString& strSheet);
// Reads "skin/theme/<module>/<name>.qss" under the program folder and applies it
// to the widget when it was read. Returns whether it was.
bool LoadModuleStyleSheet(QWidget* pWidget, const QString& strModule, const QString& strName);

void ElideText(const QFontMetrics& metrics, int nWidth, const QString& strText, QString& strResult);
void ElideTextRight(const QFontMetrics& metrics, int nWidth, const QString& strText, QString& strResult);
void ShowToolTipEx(const QPoint& pos, const QString& strText, const QColor& color);
// As ShowToolTipEx; an empty text takes a shown tip away.
void ShowTipText(const QPoint& pos, const QString& strText, const QColor& color);
// A board cell's tip (black text at 9 points) at the point the board gives, for
// the view pView; never laid over the pointer, which is inside the cell: a tip
// under the pointer would take the press meant for the cell, so a double click or
// a check box click would do nothing. It hangs below the pointer then, as tips do.
void ShowCellTip(QPoint at, const QString& strText, QWidget* pView);
void AnsiToQString(const char* pszText, QString& strResult);
int IsDigitString(const QString& strText);
int IntegerLog(int nBase, int nValue);
QString AlarmStateName(int nState);
bool IsSpecialPlaybackDevType(int nDevType);
int CompareIpText(const char* pszFirst, const char* pszSecond);
bool IsIpcShowOne();
bool CutIdFields(const char* pszId, int nFields, char* pBuffer, unsigned& nLength);
int GetDevIdFromChnlId(const std::string& strChannelId, std::string& strDeviceId);

// Every question and notice of the GUI: 1 for OK, 2 for anything else.
int ShowMessageBoxEx(QWidget* pParent, const QString& strText, int nMode);

}  // namespace GXM
