/*
 * Shared helpers for the pages: names for alarm and error codes, style sheet loading, text
 * shortening, tool tips and the reading of ids and addresses. The code tables and the IPC display
 * setting are filled at first use and then kept for the life of the process. Style sheets pass
 * from the file through the palette into a cache guarded by a lock, and from there to the widget.
 * The tip functions share the application's one tool tip font and palette.
 */
#include "gui/common/QCommon.h"

#include "gui/common/QAppPaths.h"
#include "gui/common/QCommonNames.h"
#include "gui/common/QIniSettings.h"
#include "gui/common/QSkinPalette.h"

#include "wbl/charset/DCharsetConv.h"
#include "wbl/log/DPrintLog.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHash>
#include <QMutex>
#include <QPalette>
#include <QToolTip>
#include <QWidget>

#include <cstdlib>
#include <cstring>

namespace GXM {

namespace {
QMap<int, QString> s_mapAlarmNames;
QMap<int, QString> s_mapErrorNames;
bool s_bTablesBuilt = false;

QString TrObject(const char* pszKey)
{
    return QCoreApplication::translate("QObject", pszKey);
}
}  // namespace

// Translates at the first call and keeps the results, so the translator must be installed before
// any name is asked for; a later language change doesn't reach these tables. If a code is listed
// twice, the later row wins.
void QCommon::BuildTables()
{
    if (s_bTablesBuilt)
        return;
    for (int i = 0; i < kAlarmNameRowCount; ++i)
        s_mapAlarmNames.insert(kAlarmNameRows[i].nCode, TrObject(kAlarmNameRows[i].pszKey));
    for (int i = 0; i < kErrorNameRowCount; ++i)
        s_mapErrorNames.insert(kErrorNameRows[i].nCode, TrObject(kErrorNameRows[i].pszKey));
    s_bTablesBuilt = true;
}

const QMap<int, QString>& QCommon::AlarmNames()
{
    BuildTables();
    return s_mapAlarmNames;
}

const QMap<int, QString>& QCommon::ErrorNames()
{
    BuildTables();
    return s_mapErrorNames;
}

// A listed code gives its name. An unlisted one splits at 1000: 999 is logged as an error and
// named unknown, 1000 and above counts as a wanted car alarm.
QString QCommon::CovertAlarmNameByType(int nAlarmType)
{
    BuildTables();
    auto it = s_mapAlarmNames.constFind(nAlarmType);
    if (it != s_mapAlarmNames.constEnd())
        return it.value();
    if (nAlarmType < 1000) {
        WBL_LOG("", wbl::DPrintLog::LEVEL_ERROR, "unkown alarm type: %d", nAlarmType);
        return TrObject(QT_TRANSLATE_NOOP("QObject", "STR_ALARM_UNKNOWN"));
    }
    WBL_LOG("", wbl::DPrintLog::LEVEL_DEBUG, "Wanted car alarm: %d", nAlarmType);
    return TrObject(QT_TRANSLATE_NOOP("QObject", "Wanted car alarm"));
}

QString QCommon::CovertErrorNameByType(int nErrorCode)
{
    BuildTables();
    auto it = s_mapErrorNames.constFind(nErrorCode);
    if (it != s_mapErrorNames.constEnd())
        return it.value();
    // Small unlisted codes are shown as the bare number and not logged; only the others get the
    // unknown text with the code in it.
    if (nErrorCode < kNumberedBelow)
        return QString::number(nErrorCode, 10);
    WBL_LOG("", wbl::DPrintLog::LEVEL_ERROR, "unkown Error type: %d", nErrorCode);
    return TrObject(QT_TRANSLATE_NOOP("QObject", "STR_ERROR_UNKNOWN[ %1]"))
        .arg(QString::number(nErrorCode, 10));
}

// The text ends at the first zero byte. Each byte becomes one character, so only ASCII content of
// a UTF-8 file comes out as written. When the file can't be opened, strText keeps its old value.
bool ReadFileToString(const QString& strPath, QString& strText)
{
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray bytes = file.readAll();
    const int nZero = bytes.indexOf('\0');
    if (nZero >= 0)
        bytes.truncate(nZero);
    strText = QString::fromLatin1(bytes);
    return true;
}

namespace {
// A sheet read before, kept while its file keeps its time and size: a wall of
// many windows asks for the same few files over and over.
struct CachedSheet {
    QDateTime modified;
    qint64 nSize = -1;
    QString strSheet;
};
}  // namespace

// The cached text is the one after QSkinPalette::Fill(), so a sheet is filled again only when its
// file's time or size changes. A file that is gone gives false even if its sheet is cached.
bool ReadStyleSheet(const QString& strPath, QString& strSheet)
{
    static QMutex s_lock;
    static QHash<QString, CachedSheet> s_sheets;
    const QFileInfo info(strPath);
    if (!info.isFile())
        return false;
    {
        // The lock covers the lookup and later the insert, but not the reading between them. Two
        // threads may thus read the same file at once; the later insert simply replaces the
        // earlier one.
        QMutexLocker guard(&s_lock);
        const auto it = s_sheets.constFind(strPath);
        if (it != s_sheets.constEnd() && it->modified == info.lastModified() && it->nSize == info.size()) {
            strSheet = it->strSheet;
            return true;
        }
    }
    QString strText;
    if (!ReadFileToString(strPath, strText))
        return false;
    CachedSheet sheet{info.lastModified(), info.size(), QSkinPalette::Fill(strText)};
    strSheet = sheet.strSheet;
    QMutexLocker guard(&s_lock);
    s_sheets.insert(strPath, sheet);
    return true;
}

// Module "QTaskCtrl" with name "panel" gives skin/theme/QTaskCtrl/panel.qss; an empty module gives
// skin/theme/panel.qss. On false the widget keeps the sheet it had, so the caller can choose
// another look, as QBatchPanel does.
bool LoadModuleStyleSheet(QWidget* pWidget, const QString& strModule, const QString& strName)
{
    if (pWidget == nullptr)
        return false;
    QString strSheet;
    const QString strPath =
        strModule.isEmpty()
            ? QAppPaths::ProgramFile(QStringLiteral("skin/theme/%1.qss").arg(strName))
            : QAppPaths::ProgramFile(QStringLiteral("skin/theme/%1/%2.qss").arg(strModule, strName));
    if (!ReadStyleSheet(strPath, strSheet))
        return false;
    pWidget->setStyleSheet(strSheet);
    return true;
}

// Cuts out the middle and keeps both ends. Take 20 characters of 10 pixels, dots of 30 and a width
// of 100: half is 34, the fourth character passes it, so the head keeps 3. The tail may then use
// 39, its fourth character passes that, and 3 are kept: 90 pixels in all. With no room for either
// end the result is the dots alone, even where they are wider than nWidth.
void ElideText(const QFontMetrics& metrics, int nWidth, const QString& strText, QString& strResult)
{
    const int nTextWidth = metrics.horizontalAdvance(strText);
    if (nTextWidth <= nWidth) {
        strResult = strText;
        return;
    }
    const QString strDots = QStringLiteral("...");
    const int nDots = metrics.horizontalAdvance(strDots);
    const int nLength = strText.length();

    const int nHalf = (nWidth - nDots) / 2 - 1;
    int nSum = 0;
    int i = 0;
    if (nHalf > 0) {
        while (i < nLength) {
            nSum += metrics.horizontalAdvance(strText.at(i));
            ++i;
            if (nSum >= nHalf)
                break;
        }
    }
    QString strHead;
    // The character that reached the limit is dropped again, and its width is given back to the
    // tail.
    if (i - 1 > 0) {
        strHead = strText.left(i - 1);
        nSum -= metrics.horizontalAdvance(strText.at(i - 1));
    }

    const int nTail = nWidth - nSum - nDots - 1;
    int n = nLength - 1;
    int nTailSum = 0;
    if (nTail > 0) {
        while (n > 0) {
            nTailSum += metrics.horizontalAdvance(strText.at(n));
            --n;
            if (nTailSum >= nTail)
                break;
        }
    }
    QString strTailText;
    // The loop has stepped past the character that reached the limit, which is at n + 1, so the
    // kept tail starts at n + 2.
    if (n + 2 < nLength)
        strTailText = strText.mid(n + 2);
    strResult = strHead + strDots + strTailText;
}

// Keeps the start only. With characters of 10, dots of 30 and a width of 100 the budget is 69; the
// seventh character reaches it, so six stay before the dots.
void ElideTextRight(const QFontMetrics& metrics, int nWidth, const QString& strText, QString& strResult)
{
    if (metrics.horizontalAdvance(strText) <= nWidth) {
        strResult = strText;
        return;
    }
    const QString strDots = QStringLiteral("...");
    const int nBudget = nWidth - metrics.horizontalAdvance(strDots) - 1;
    int nSum = 0;
    int i = 0;
    if (nBudget > 0) {
        while (i < strText.length()) {
            nSum += metrics.horizontalAdvance(strText.at(i));
            ++i;
            if (nSum >= nBudget)
                break;
        }
    }
    strResult = i >= 2 ? strText.left(i - 1) + strDots : strDots;
}

// Font and palette belong to QToolTip as a whole, so the colour and the 11 points stay in force
// for later tips until someone sets them again.
void ShowToolTipEx(const QPoint& pos, const QString& strText, const QColor& color)
{
    QPalette palette = QToolTip::palette();
    palette.setBrush(QPalette::All, QPalette::ToolTipText, QBrush(color, Qt::SolidPattern));
    QToolTip::setPalette(palette);
    QFont font = QToolTip::font();
    font.setPointSize(11);
    QToolTip::setFont(font);
    QToolTip::showText(pos, strText, nullptr);
}

// Sets black and 9 points itself because ShowToolTipEx() may have left another colour and size
// behind.
void ShowCellTip(QPoint at, const QString& strText, QWidget* pView)
{
    QPalette palette = QToolTip::palette();
    palette.setColor(QPalette::All, QPalette::ToolTipText, Qt::black);
    QToolTip::setPalette(palette);
    QFont font = QToolTip::font();
    font.setPointSize(9);
    QToolTip::setFont(font);
    // The tip opens below and right of its point: from the pointer's height down it
    // cannot reach over the pointer.
    const QPoint pointer = QCursor::pos();
    if (at.y() < pointer.y())
        at.setY(pointer.y());
    // An empty tip first, so that the next one moves.
    QToolTip::showText(QPoint(), QString());
    QToolTip::showText(at, strText, pView);
}

void ShowTipText(const QPoint& pos, const QString& strText, const QColor& color)
{
    if (strText.isEmpty()) {
        QToolTip::hideText();
        return;
    }
    ShowToolTipEx(pos, strText, color);
}

// A null pointer gives an empty string. If the conversion from the local charset fails, the bytes
// are taken one by one as Latin-1, so some text is still shown.
void AnsiToQString(const char* pszText, QString& strResult)
{
    if (pszText == nullptr) {
        strResult.clear();
        return;
    }
    std::string strUtf8;
    if (wbl::DCharsetConv::LocalToUtf8(std::string(pszText), strUtf8) == 0)
        strResult = QString::fromUtf8(strUtf8.data(), int(strUtf8.size()));
    else
        strResult = QString::fromLatin1(pszText);
}

// Returns 0 for yes and -1 for no, so the result can't be used as a bool. An empty string gives 0;
// a sign, a blank or a digit of another script gives -1.
int IsDigitString(const QString& strText)
{
    for (const QChar ch : strText) {
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return -1;
    }
    return 0;
}

// Counts how often the value can be divided before it falls below the base: 1000 with base 10 goes
// to 100, 10 and 1, which gives 3. A value below the base gives 0.
int IntegerLog(int nBase, int nValue)
{
    // A base of 1 would never end: it gives 0 like a base of 0.
    if (nBase <= 1 || nValue < 0)
        return 0;
    int nCount = 0;
    while (nValue >= nBase) {
        nValue /= nBase;
        ++nCount;
    }
    return nCount;
}

QString AlarmStateName(int nState)
{
    if (nState == 1)
        return TrObject(QT_TRANSLATE_NOOP("QObject", "occur"));
    if (nState == 2)
        return TrObject(QT_TRANSLATE_NOOP("QObject", "disappear"));
    return QString();
}

bool IsSpecialPlaybackDevType(int nDevType)
{
    return (nDevType >= 401 && nDevType <= 410) || nDevType == 12 || nDevType == 14;
}

int CompareIpText(const char* pszFirst, const char* pszSecond)
{
    char szFirst[64] = {0};
    char szSecond[64] = {0};
    if (pszFirst != nullptr)
        std::strncpy(szFirst, pszFirst, sizeof(szFirst) - 1);
    if (pszSecond != nullptr)
        std::strncpy(szSecond, pszSecond, sizeof(szSecond) - 1);
    const char* p1 = szFirst;
    const char* p2 = szSecond;
    int n1 = 0;
    int n2 = 0;
    for (int i = 0; i < 4; ++i) {
        n1 = std::atoi(p1);
        n2 = std::atoi(p2);
        if (const char* pDot = std::strchr(p1, '.'))
            p1 = pDot + 1;
        if (const char* pDot = std::strchr(p2, '.'))
            p2 = pDot + 1;
        if (n1 != n2)
            break;
    }
    return n1 < n2 ? -1 : 1;
}

// The file is read once, so a later change of the setting shows only after a restart. A missing
// key counts as true.
bool IsIpcShowOne()
{
    static bool s_bRead = false;
    static bool s_bShowOne = true;
    if (!s_bRead) {
        QIniSettings settings(QAppPaths::SettingsFile());
        s_bShowOne = settings.ReadBool(QStringLiteral("IPC"), QStringLiteral("ShowOne"), true);
        s_bRead = true;
    }
    return s_bShowOne;
}

// Cuts nFields fields off the end at '$'. The last cut may find no separator and then keeps what
// is left: "a$b$c" gives "a" for both 2 and 3 fields, but "a$b" fails for 3 because the second cut
// already finds none. On success nLength is unchanged and the rest of the buffer is zeroed.
bool CutIdFields(const char* pszId, int nFields, char* pBuffer, unsigned& nLength)
{
    if (pszId == nullptr || pBuffer == nullptr || nFields < 1)
        return false;
    std::string strKept(pszId);
    for (int nCut = 1; nCut <= nFields; ++nCut) {
        const size_t nPos = strKept.rfind('$');
        const bool bFound = nPos != std::string::npos;
        if (bFound)
            strKept.resize(nPos);
        if (nCut == nFields) {
            // The kept text and its terminator must fit.
            if (nLength <= strKept.size()) {
                // Reports the length without the terminator; the buffer needs one byte more than
                // this.
                nLength = unsigned(strKept.size());
                return false;
            }
            std::memset(pBuffer, 0, nLength);
            std::memcpy(pBuffer, strKept.data(), strKept.size());
            return true;
        }
        if (!bFound)
            return false;
    }
    return false;
}

// Drops the last three fields: "dev$1$0$2" gives "dev" and 0. With fewer than two separators, or a
// device id over 47 characters, the whole channel id is handed back with -1, so strDeviceId is set
// in either case.
int GetDevIdFromChnlId(const std::string& strChannelId, std::string& strDeviceId)
{
    char szBuffer[48] = {0};
    unsigned nLength = sizeof(szBuffer);
    if (CutIdFields(strChannelId.c_str(), 3, szBuffer, nLength)) {
        strDeviceId = szBuffer;
        return 0;
    }
    strDeviceId = strChannelId;
    return -1;
}

}  // namespace GXM
