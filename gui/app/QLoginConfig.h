#pragma once

#include <QObject>
#include <QString>

namespace GXM {

// What the log-in dialog remembers between runs: eight servers, one port,
// the account last used on each server and the auto-login flag, in group
// "Login_Info" of loginconfig.ini. Passwords live in the secret service;
// the file keeps "UserPwdN" empty. A password an older file still holds there
// is moved to the secret service once (kept for the run without one) and
// taken out of the file.
class QLoginConfig : public QObject {
    Q_OBJECT
public:
    enum { kServers = 8, kAccounts = 20 };

    explicit QLoginConfig(QObject* pParent = nullptr);

    void Load();
    // false when the file could not be written.
    bool Save();
    void PutServerFirst(const QString& strServer);
    void PutUserFirst(const QString& strUser, const QString& strPassword, bool bRemember);
    // Whether remembered passwords survive this run.
    static bool CanRemember();
    // The reversible stored form of older files: three digits a byte of the
    // UTF-8 text; empty for a text of more than 64 bytes.
    static QString EncodePassword(const QString& strText);
    // Its inverse; empty for a text of more than 192 characters or one whose
    // length is no multiple of three.
    static QString DecodePassword(const QString& strText);
    QString FilePath() const { return m_strFilePath; }

    QString m_strServerIP[kServers];
    QString m_strUserName[kAccounts];
    QString m_strUserPwd[kAccounts];
    bool m_bMemorizePwd[kAccounts] = {};
    QString m_strPort;
    bool m_bAutoLogin = false;

private:
    QString m_strFilePath;
};

}  // namespace GXM
