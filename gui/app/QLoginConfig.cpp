#include "gui/app/QLoginConfig.h"

#include <QFile>
#include <QSettings>

#include "gui/app/QSecretStore.h"
#include "gui/common/QAppPaths.h"

namespace GXM {

namespace {
const char kGroup[] = "Login_Info";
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
        // Passwords never stay in the file; an old stored form is dropped.
        if (!settings.value(QString("UserPwd%1").arg(i + 1)).toString().isEmpty())
            bOldPasswords = true;
        if (m_bMemorizePwd[i] && !m_strUserName[i].isEmpty() && i < kServers && !m_strServerIP[i].isEmpty())
            m_strUserPwd[i] = QSecretStore::Lookup(m_strServerIP[i], m_strUserName[i]);
    }
    settings.endGroup();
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
