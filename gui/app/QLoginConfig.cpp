#include "gui/app/QLoginConfig.h"

#include <QFile>
#include <QSettings>

#include "gui/app/QSecretStore.h"
#include "gui/common/QAppPaths.h"
#include "gui/common/QIniSettings.h"

namespace GXM {

namespace {
const char kGroup[] = "Login_Info";
const int kMaxPasswordBytes = 64;

// The key of the stored form, a setting (128 hex digits); every byte has its
// top bit set, so no ASCII character meets its own key byte.
const char kDefaultKey[] =
    "b7e3a9d1c58f92ea8bd4f1a6c39e85b2d7fa94c1e68ab3d59f82c7e1a4b6d893"
    "e5c2f78aa1d6b39fc48e92b7f5a3d1e6c9b284fda7e1c3db98d2f6a4e3b1c78d";

QByteArray PasswordKey()
{
    QIniSettings ini(QAppPaths::SettingsFile());
    QByteArray key =
        QByteArray::fromHex(ini.ReadString("LoginConfig", "PasswordKey", kDefaultKey).toLatin1());
    if (key.size() != kMaxPasswordBytes || key.contains('\0'))
        key = QByteArray::fromHex(kDefaultKey);
    return key;
}

// Digits, lower-case and upper-case letters each mirrored within their
// class: its own inverse.
char Mirror(char c)
{
    if (c >= '0' && c <= '9')
        return char('0' + '9' - c);
    if (c >= 'a' && c <= 'z')
        return char('a' + 'z' - c);
    if (c >= 'A' && c <= 'Z')
        return char('A' + 'Z' - c);
    return c;
}
}  // namespace

QString QLoginConfig::EncodePassword(const QString& strText)
{
    QByteArray bytes = strText.toUtf8();
    QString strResult;
    if (bytes.size() <= kMaxPasswordBytes) {
        const QByteArray key = PasswordKey();
        for (int i = 0; i < bytes.size(); ++i) {
            const int nCode =
                (static_cast<unsigned char>(Mirror(bytes[i])) ^ static_cast<unsigned char>(key[i]));
            strResult += QString("%1").arg(nCode, 3, 10, QLatin1Char('0'));
        }
    }
    bytes.fill('\0');
    return strResult;
}

QString QLoginConfig::DecodePassword(const QString& strText)
{
    if (strText.size() > 3 * kMaxPasswordBytes || strText.size() % 3 != 0)
        return QString();
    const QByteArray key = PasswordKey();
    QByteArray bytes;
    for (int i = 0; i < strText.size() / 3; ++i) {
        const int nCode = (strText.mid(3 * i, 3).toInt() ^ static_cast<unsigned char>(key[i])) & 0xFF;
        // A zero byte ends the text, as it ended the character string it went into.
        if (nCode == 0)
            break;
        bytes += Mirror(char(nCode));
    }
    const QString strResult = QString::fromUtf8(bytes);
    bytes.fill('\0');
    return strResult;
}

QLoginConfig::QLoginConfig(QObject* pParent)
    : QObject(pParent), m_strFilePath(QAppPaths::ConfigFile("loginconfig.ini"))
{
}

bool QLoginConfig::CanRemember()
{
    return QSecretStore::IsAvailable();
}

void QLoginConfig::Load()
{
    QSettings settings(m_strFilePath, QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    settings.beginGroup(kGroup);
    for (int i = 0; i < kServers; ++i)
        m_strServerIP[i] = settings.value(QString("IP%1").arg(i + 1)).toString();
    m_strPort = settings.value("Port", "9000").toString();
    m_bAutoLogin = settings.value("AutoLogin", 0).toInt() > 0;
    bool bOldPasswords = false;
    for (int i = 0; i < kAccounts; ++i) {
        m_strUserName[i] = settings.value(QString("UserName%1").arg(i + 1)).toString();
        m_bMemorizePwd[i] = settings.value(QString("MemorizePwd%1").arg(i + 1), 0).toInt() > 0;
        m_strUserPwd[i].clear();
        QString strStored = settings.value(QString("UserPwd%1").arg(i + 1)).toString();
        bOldPasswords = bOldPasswords || !strStored.isEmpty();
        // Only an account of a listed server is ever offered, so only its password has a key there.
        const bool bKeyed =
            m_bMemorizePwd[i] && !m_strUserName[i].isEmpty() && i < kServers && !m_strServerIP[i].isEmpty();
        if (bKeyed)
            m_strUserPwd[i] = QSecretStore::Lookup(m_strServerIP[i], m_strUserName[i]);
        if (bKeyed && m_strUserPwd[i].isEmpty() && !strStored.isEmpty()) {
            m_strUserPwd[i] = DecodePassword(strStored);
            if (!m_strUserPwd[i].isEmpty() && CanRemember())
                QSecretStore::Store(m_strServerIP[i], m_strUserName[i], m_strUserPwd[i]);
        }
        strStored.fill(QChar('\0'));
    }
    settings.endGroup();
    // Out of the file, whether or not a secret service took them.
    if (bOldPasswords) {
        settings.beginGroup(kGroup);
        for (int i = 0; i < kAccounts; ++i)
            settings.setValue(QString("UserPwd%1").arg(i + 1), QString());
        settings.endGroup();
        settings.sync();
    }
}

bool QLoginConfig::Save()
{
    bool bKeep = CanRemember();
    {
        QSettings settings(m_strFilePath, QSettings::IniFormat);
        settings.setIniCodec("UTF-8");
        settings.beginGroup(kGroup);
        for (int i = 0; i < kServers; ++i)
            settings.setValue(QString("IP%1").arg(i + 1), m_strServerIP[i]);
        settings.setValue("Port", m_strPort);
        settings.setValue("AutoLogin", m_bAutoLogin ? 1 : 0);
        for (int i = 0; i < kAccounts; ++i) {
            settings.setValue(QString("UserName%1").arg(i + 1), m_strUserName[i]);
            settings.setValue(QString("UserPwd%1").arg(i + 1), QString());
            settings.setValue(QString("MemorizePwd%1").arg(i + 1), m_bMemorizePwd[i] ? 1 : 0);
        }
        settings.endGroup();
        settings.sync();
        if (settings.status() != QSettings::NoError)
            return false;
    }
    QFile::setPermissions(m_strFilePath, QFile::ReadOwner | QFile::WriteOwner);
    if (bKeep) {
        for (int i = 0; i < kServers; ++i) {
            if (m_strServerIP[i].isEmpty() || m_strUserName[i].isEmpty())
                continue;
            if (m_bMemorizePwd[i] && !m_strUserPwd[i].isEmpty())
                QSecretStore::Store(m_strServerIP[i], m_strUserName[i], m_strUserPwd[i]);
            else if (!m_bMemorizePwd[i])
                QSecretStore::Remove(m_strServerIP[i], m_strUserName[i]);
        }
    }
    return true;
}

void QLoginConfig::PutServerFirst(const QString& strServer)
{
    int nFound = -1;
    for (int i = 0; i < kServers; ++i)
        if (m_strServerIP[i] == strServer) {
            nFound = i;
            break;
        }
    if (nFound >= 0) {
        for (int i = nFound; i > 0; --i) {
            m_strUserName[i] = m_strUserName[i - 1];
            m_strUserPwd[i] = m_strUserPwd[i - 1];
            m_bMemorizePwd[i] = m_bMemorizePwd[i - 1];
            m_strServerIP[i] = m_strServerIP[i - 1];
        }
        m_strUserName[0].clear();
        m_strUserPwd[0].clear();
        m_bMemorizePwd[0] = false;
        m_strServerIP[0] = strServer;
        return;
    }
    for (int i = kServers - 1; i > 0; --i)
        m_strServerIP[i] = m_strServerIP[i - 1];
    m_strServerIP[0] = strServer;
}

void QLoginConfig::PutUserFirst(const QString& strUser, const QString& strPassword, bool bRemember)
{
    if (!m_strUserName[0].isEmpty()) {
        for (int i = kAccounts - 1; i > 0; --i) {
            m_strUserName[i] = m_strUserName[i - 1];
            m_strUserPwd[i] = m_strUserPwd[i - 1];
            m_bMemorizePwd[i] = m_bMemorizePwd[i - 1];
        }
    }
    m_strUserName[0] = strUser;
    m_strUserPwd[0] = bRemember ? strPassword : QString();
    m_bMemorizePwd[0] = bRemember;
}

}  // namespace GXM
