#include "gui/modules/localconfig/CConfigParser.h"

#include "gui/common/QAppPaths.h"
#include "wbl/doc/pugi.h"
#include "wbl/file/DWholeFile.h"
#include "wbl/log/DPrintLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdlib>
#include <cstring>
#include <sstream>

namespace GXM {

namespace {

using Entry = CConfigParser::Entry;

const Entry kEntries[] = {
    {23, "WndShowInfo", "FPS", CConfigParser::Flag},
    {24, "WndShowInfo", "ErrorInfo", CConfigParser::Flag},
    {1, "BaseSettingInfo", "SplitNum", CConfigParser::Int},
    {2, "BaseSettingInfo", "AutoAdapt", CConfigParser::Flag},
    {3, "BaseSettingInfo", "StreamType", CConfigParser::Int},
    {4, "BaseSettingInfo", "MultiCast", CConfigParser::Flag},
    {5, "BaseSettingInfo", "ConnectType", CConfigParser::Int},
    {6, "BaseSettingInfo", "NetTimeAdjust", CConfigParser::Flag},
    {7, "BaseSettingInfo", "VideoCutiontime", CConfigParser::Int},
    {8, "BaseSettingInfo", "InstantPlayback", CConfigParser::Flag},
    {9, "BaseSettingInfo", "PlaybackTime", CConfigParser::Int},
    {10, "BaseSettingInfo", "PtzBtnShow", CConfigParser::Flag},
    {11, "BaseSettingInfo", "PlayMode", CConfigParser::Int},
    {12, "BaseSettingInfo", "ShowDepWithoutDev", CConfigParser::Flag},
    {13, "BaseSettingInfo", "PlaybackPreView", CConfigParser::Flag},
    {14, "BaseSettingInfo", "TimeFormat", CConfigParser::Int},
    {15, "BaseSettingInfo", "DblkChage2MainStream", CConfigParser::Flag},
    {16, "BaseSettingInfo", "OpenStateOffSound", CConfigParser::Flag},
    {17, "BaseSettingInfo", "StateOffSoundTimes", CConfigParser::Int},
    {18, "BaseSettingInfo", "AutoRun", CConfigParser::Flag},
    {19, "BaseSettingInfo", "EnableNKBControl", CConfigParser::Flag},
    {20, "BaseSettingInfo", "SerialPort", CConfigParser::Int},
    {21, "BaseSettingInfo", "EnableLargePicAdjustment", CConfigParser::Flag},
    {22, "BaseSettingInfo", "StartupPreviewType", CConfigParser::Int},
    {25, "PicAccessInfo", "Silence", CConfigParser::Flag},
    {26, "PicAccessInfo", "ContinueNum", CConfigParser::Int},
    {27, "PicAccessInfo", "TimeSpan", CConfigParser::Int},
    {28, "PicAccessInfo", "Path", CConfigParser::Text},
    {29, "PicAccessInfo", "Format", CConfigParser::Int},
    {30, "PicAccessInfo", "FtpPath", CConfigParser::Text},
    {31, "PicAccessInfo", "FtpUseName", CConfigParser::Text},
    {32, "PicAccessInfo", "FtpPassWord", CConfigParser::Text},
    {33, "RecordConfig", "MaxTime", CConfigParser::Int},
    {34, "RecordConfig", "CardRecordTime", CConfigParser::Int},
    {35, "RecordConfig", "RecPath", CConfigParser::Text},
    {36, "RecordConfig", "DownLoadPath", CConfigParser::Text},
    {37, "RecordConfig", "RecMaxSize", CConfigParser::Int},
    {38, "AlarmInfo", "ShowNum", CConfigParser::Int},
    {39, "AlarmInfo", "ShowAlarmFloatWnd", CConfigParser::Flag},
    {40, "TalkConfInfo", "AutoAdjustTalk", CConfigParser::Flag},
    {41, "ShowSetting", "AutoLoginBtn", CConfigParser::Flag},
    {42, "ShowSetting", "AlarmFtWndBtn", CConfigParser::Flag},
    {43, "ShowSetting", "ShowVideoLinkTime", CConfigParser::Flag},
    {50, "ProgressModule", "ScaleColor", CConfigParser::Text},
    {51, "ProgressModule", "ProgressColor", CConfigParser::Text},
    {52, "SmartWnd", "FrameBgClr", CConfigParser::Text},
    {53, "SmartWnd", "FrameLineClr", CConfigParser::Text},
    {54, "SmartWnd", "VideoBgClr", CConfigParser::Text},
    {55, "SmartWnd", "VideoTextClr", CConfigParser::Text},
    {56, "SmartWnd", "VideoBgPixmap", CConfigParser::Text},
    {57, "SmartWnd", "LocalResBgPixmap", CConfigParser::Text},
    {58, "AlarmSchedule", "GetAlarmLinkActionChannel", CConfigParser::Flag},
    {59, "AlarmSchedule", "AlarmAutoDisplayPicture", CConfigParser::Flag},
    {44, "SMSConfig", "SMSDevice_SN", CConfigParser::Text},
    {45, "SMSConfig", "SMS_ComSerial", CConfigParser::Int},
    {46, "SMSConfig", "SMS_ComConfig", CConfigParser::Text},
    {47, "TaskConfig", "ShowLastFrame", CConfigParser::Flag},
    {48, "TaskConfig", "AutoStartLastTask", CConfigParser::Flag},
    {49, "TaskConfig", "LastTaskId", CConfigParser::Int},
};
constexpr int kEntryCount = int(sizeof kEntries / sizeof kEntries[0]);

const char* const kSections[] = {"WndShowInfo", "BaseSettingInfo", "PicAccessInfo", "RecordConfig",
                                 "AlarmInfo",   "TalkConfInfo",    "ShowSetting",   "ProgressModule",
                                 "SmartWnd",    "AlarmSchedule",   "SMSConfig",     "TaskConfig"};

// Values the construction holds; texts and flags not listed are empty or 0. The FTP
// password (32) has no built-in value: it is the operator's to set.
struct Default {
    int nKey;
    int nValue;
    const char* pszText;
};
const Default kDefaults[] = {
    {1, 4, nullptr},  {2, 1, nullptr},   {3, 1, nullptr},   {5, 1, nullptr},       {7, 1500, nullptr},
    {9, 15, nullptr}, {11, 3, nullptr},  {14, 12, nullptr}, {17, 1, nullptr},      {20, 4, nullptr},
    {21, 1, nullptr}, {23, 1, nullptr},  {24, 1, nullptr},  {26, 3, nullptr},      {27, 2000, nullptr},
    {31, 0, "bexol"}, {33, 30, nullptr}, {34, 20, nullptr}, {37, 1024, nullptr},   {38, 1000, nullptr},
    {42, 1, nullptr}, {43, 1, nullptr},  {45, 1, nullptr},  {46, 0, "9600,N,8,1"},
};

// Sections whose absent elements keep what the store holds, and whose
// reading sets no change flags.
bool KeepsMissing(const char* pszSection)
{
    for (const char* psz : {"SMSConfig", "ProgressModule", "SmartWnd", "AlarmSchedule"})
        if (std::strcmp(psz, pszSection) == 0)
            return true;
    return false;
}

// What an element absent from a present section reads as.
QVariant IfMissing(int nKey)
{
    switch (nKey) {
        case 28:
        case 35:
        case 36:
            return QString();
        case 39:
            return 1;
        default:
            return CConfigParser::DefaultOf(nKey);
    }
}

// The password never reaches the file: a marker stands in its place. Without
// the desktop's secret service the password lives for the run only.
const char kProtectedMarker[] = "protected:";

CConfigParser::SecretStore& Secrets()
{
    static CConfigParser::SecretStore s_store;
    return s_store;
}

bool SecretsAvailable()
{
    return Secrets().available && Secrets().available() && Secrets().store && Secrets().lookup &&
           Secrets().remove;
}

// Entries of the settings are told apart from the log-in's by the prefix.
QString SecretServer(const QString& strFtpPath)
{
    return QStringLiteral("ftp:") + strFtpPath;
}

QString FolderDefault(int nKey)
{
    const QString strBase = QAppPaths::RecordFolder();
    switch (nKey) {
        case 28:
            return QAppPaths::PictureFolder();
        case 35:
            return strBase;
        case 36:
            return strBase + QCoreApplication::translate("QObject", "Download/");
        default:
            return QString();
    }
}

}  // namespace

void CConfigParser::SetSecretStore(const SecretStore& store)
{
    Secrets() = store;
}

const CConfigParser::Entry* CConfigParser::Entries(int* pCount)
{
    if (pCount)
        *pCount = kEntryCount;
    return kEntries;
}

const CConfigParser::Entry* CConfigParser::EntryOf(int nKey)
{
    for (const Entry& entry : kEntries)
        if (entry.nKey == nKey)
            return &entry;
    return nullptr;
}

QVariant CConfigParser::DefaultOf(int nKey)
{
    const Entry* pEntry = EntryOf(nKey);
    if (!pEntry)
        return QVariant();
    if (pEntry->kind == Text) {
        const QString strFolder = FolderDefault(nKey);
        if (!strFolder.isEmpty())
            return strFolder;
        for (const Default& d : kDefaults)
            if (d.nKey == nKey)
                return QString::fromUtf8(d.pszText);
        return QString();
    }
    for (const Default& d : kDefaults)
        if (d.nKey == nKey)
            return d.nValue;
    return 0;
}

CConfigParser::CConfigParser()
{
    for (const Entry& entry : kEntries)
        m_values[entry.nKey] = DefaultOf(entry.nKey);
    ResetToDefault();
}

void CConfigParser::ResetToDefault()
{
    QMap<int, QVariant> values;
    for (const Entry& entry : kEntries) {
        // The switches of the main window and the unnumbered sections stay.
        if (entry.nKey >= 41 && entry.nKey <= 43)
            continue;
        if (entry.nKey > kKeyCount)
            continue;
        values[entry.nKey] = DefaultOf(entry.nKey);
    }
    values[39] = 0;
    SetValues(values);
}

QVariant CConfigParser::Normalised(int nKey, const QVariant& value) const
{
    const Entry* pEntry = EntryOf(nKey);
    if (!pEntry)
        return QVariant();
    if (pEntry->kind == Text)
        return value.toString();
    if (pEntry->kind == Flag)
        return value.toInt() != 0 ? 1 : 0;
    return value.toInt();
}

void CConfigParser::SetValues(const QMap<int, QVariant>& values)
{
    for (auto it = values.begin(); it != values.end(); ++it) {
        const QVariant value = Normalised(it.key(), it.value());
        if (!value.isValid())
            continue;
        if (it.key() >= 1 && it.key() <= kKeyCount)
            m_changed[it.key()] = m_values.value(it.key()) != value;
        m_values[it.key()] = value;
    }
}

int CConfigParser::ReadConfig(const QString& strPath)
{
    m_strPath = strPath;
    m_strLoadProblem.clear();
    m_bMarkerRead = false;
    // A file without a split count keeps the one held: it is still the start's.
    m_nLoadSplit = m_values.value(1).toInt();
    wbl::pugi::xml_document document;
    const wbl::pugi::xml_parse_result result = document.load_file(QFile::encodeName(strPath).constData());
    if (!result) {
        if (QFileInfo::exists(strPath)) {
            // Kept for the operator: the defaults are written in its place.
            const QString strBad = strPath + ".bad";
            QFile::remove(strBad);
            QFile::rename(strPath, strBad);
            m_strLoadProblem =
                QCoreApplication::translate("QObject",
                                            "The settings file %1 could not be read (%2). The default "
                                            "settings are used; the old file was kept as %3.")
                    .arg(strPath, QString::fromUtf8(result.description()), strBad);
            WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_ERROR,
                    "settings file unreadable (%s), defaults written", result.description());
        }
        WriteConfig();
        return 0;
    }
    wbl::pugi::xml_node section = document.child("WndShowInfo");
    if (!section) {
        m_strLoadProblem =
            QCoreApplication::translate("QObject",
                                        "The settings file %1 is not in the settings format. The default "
                                        "settings are used and the file is left as it is.")
                .arg(strPath);
        WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_ERROR, "settings file without its first section");
        return -1;
    }
    for (; section; section = section.next_sibling())
        if (section.type() == wbl::pugi::node_element)
            ReadSection(&section, QString::fromUtf8(section.name()));
    ResolveSecret();
    return 0;
}

void CConfigParser::ResolveSecret()
{
    if (!m_bMarkerRead)
        return;
    const QString strServer = SecretServer(m_values.value(30).toString());
    const QString strUser = m_values.value(31).toString();
    const QString strOld = m_values.value(32).toString();
    QString strPassword;
    if (SecretsAvailable()) {
        strPassword = Secrets().lookup(strServer, strUser);
        m_strSecretNote = strPassword.isEmpty()
                              ? QCoreApplication::translate(
                                    "QObject",
                                    "The FTP password was not found in the desktop's secret service. "
                                    "Enter it again.")
                              : QString();
        if (!strPassword.isEmpty()) {
            m_strSecretServer = strServer;
            m_strSecretUser = strUser;
        }
    } else if (m_bSecretInMemory) {
        strPassword = strOld;
    } else {
        m_strSecretNote = QCoreApplication::translate(
            "QObject", "No secret service runs: the FTP password was not remembered. Enter it again.");
    }
    if (!m_strSecretNote.isEmpty())
        WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_ERROR, "the FTP password could not be read back");
    m_changed[32] = m_changed[32] || strPassword != strOld;
    m_values[32] = strPassword;
}

void CConfigParser::KeepSecret()
{
    const QString strPassword = m_values.value(32).toString();
    const QString strServer = SecretServer(m_values.value(30).toString());
    const QString strUser = m_values.value(31).toString();
    m_bSecretInMemory = !strPassword.isEmpty();
    if (!SecretsAvailable()) {
        m_strSecretNote =
            strPassword.isEmpty()
                ? QString()
                : QCoreApplication::translate(
                      "QObject", "No secret service runs: the FTP password is kept for this run only.");
        return;
    }
    // A server or account changed leaves no password behind under the old one.
    const bool bMoved =
        !m_strSecretServer.isNull() && (m_strSecretServer != strServer || m_strSecretUser != strUser);
    if (bMoved || strPassword.isEmpty())
        Secrets().remove(bMoved ? m_strSecretServer : strServer, bMoved ? m_strSecretUser : strUser);
    m_strSecretServer = QString();
    m_strSecretUser = QString();
    m_strSecretNote.clear();
    if (strPassword.isEmpty())
        return;
    if (!Secrets().store(strServer, strUser, strPassword)) {
        m_strSecretNote = QCoreApplication::translate(
            "QObject",
            "The FTP password could not be stored in the desktop's secret service; it is kept for "
            "this run only.");
        WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_ERROR, "the FTP password could not be stored");
        return;
    }
    m_strSecretServer = strServer;
    m_strSecretUser = strUser;
}

void CConfigParser::ReadSection(const void* pNode, const QString& strSection)
{
    const auto& section = *static_cast<const wbl::pugi::xml_node*>(pNode);
    const QByteArray name = strSection.toUtf8();
    bool bKnown = false;
    for (const char* psz : kSections)
        bKnown = bKnown || name == psz;
    if (!bKnown)
        return;
    const bool bKeep = KeepsMissing(name.constData());
    QMap<int, QVariant> values;
    for (const Entry& entry : kEntries) {
        if (name != entry.pszSection)
            continue;
        if (!bKeep)
            values[entry.nKey] = IfMissing(entry.nKey);
        // The later of two elements of one name wins.
        for (wbl::pugi::xml_node child = section.child(entry.pszElement); child;
             child = child.next_sibling(entry.pszElement)) {
            const char* pszText = child.child_value();
            if (entry.kind == Text) {
                QString strText = QString::fromUtf8(pszText);
                // The password behind the marker is looked up once the whole file is read.
                m_bMarkerRead = entry.nKey == 32 ? strText.startsWith(kProtectedMarker) : m_bMarkerRead;
                if (entry.nKey == 32 && m_bMarkerRead)
                    strText = m_values.value(32).toString();
                values[entry.nKey] = strText;
            } else {
                int n = std::atoi(pszText);
                if (entry.nKey == 14 && n != 12)
                    n = 24;
                if (entry.nKey == 1)
                    m_nLoadSplit = n;
                values[entry.nKey] = n;
            }
        }
    }
    if (bKeep) {
        for (auto it = values.begin(); it != values.end(); ++it)
            m_values[it.key()] = Normalised(it.key(), it.value());
        return;
    }
    SetValues(values);
}

bool CConfigParser::WriteConfig()
{
    if (m_strPath.isEmpty())
        return false;
    KeepSecret();
    wbl::pugi::xml_document document;
    wbl::pugi::xml_node declaration = document.append_child(wbl::pugi::node_declaration);
    declaration.set_name("xml");
    declaration.append_attribute("Version") = "2.0";
    declaration.append_attribute("Encoding") = "UTF-8";
    for (const char* pszSection : kSections) {
        wbl::pugi::xml_node section = document.append_child(pszSection);
        for (const Entry& entry : kEntries) {
            if (std::strcmp(entry.pszSection, pszSection) != 0)
                continue;
            QByteArray text = entry.kind == Text ? m_values.value(entry.nKey).toString().toUtf8()
                                                 : QByteArray::number(m_values.value(entry.nKey).toInt());
            // The password goes to the secret service; the file only says there is one.
            if (entry.nKey == 32)
                text = text.isEmpty() ? QByteArray() : QByteArray(kProtectedMarker);
            section.append_child(entry.pszElement).text().set(text.constData());
        }
    }
    std::ostringstream out;
    document.save(out, "\t", wbl::pugi::format_indent);
    const std::string bytes = out.str();
    QDir().mkpath(QFileInfo(m_strPath).absolutePath());
    // The program's whole-file writer: a temporary it leaves when killed is
    // one the start-up sweep can tell from the user's own files.
    return wbl::DWholeFile::Write(QFile::encodeName(m_strPath).toStdString(), bytes, 0644) == 0;
}

int CConfigParser::GetIntConfigInfo(int nKey) const
{
    const Entry* pEntry = EntryOf(nKey);
    if (!pEntry || nKey > kKeyCount || pEntry->kind == Text)
        return -1;
    if (nKey == 1)
        return m_nLoadSplit;
    return m_values.value(nKey).toInt();
}

QString CConfigParser::GetStrConfigInfo(int nKey) const
{
    const Entry* pEntry = EntryOf(nKey);
    if (!pEntry || nKey > kKeyCount || pEntry->kind != Text)
        return QString();
    return m_values.value(nKey).toString();
}

void CConfigParser::SetIntConfigInfo(int nKey, int nValue)
{
    if (nKey == 18 || nKey == 41)
        m_values[nKey] = nValue != 0 ? 1 : 0;
    else
        WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_ERROR, "nKey: %d", nKey);
    WriteConfig();
}

void CConfigParser::SetStrConfigInfo(int nKey, const QString& strValue)
{
    if (nKey == 28 || nKey == 30 || nKey == 31 || nKey == 32 || nKey == 35)
        m_values[nKey] = strValue;
    WriteConfig();
}

bool CConfigParser::IsConfigChanged(int nKey) const
{
    return nKey >= 1 && nKey <= kKeyCount && m_changed[nKey];
}

}  // namespace GXM
