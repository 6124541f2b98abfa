#pragma once

#include "gui/modules/localconfig/LocalConfigRecords.h"

#include <QMap>
#include <QString>
#include <QVariant>

#include <functional>

namespace GXM {

// The operator's local settings, in memory and in Config.xml: twelve sections
// at the top level of the file, no single root. Settings other code reads
// have a number from 1 to 49; the sections without numbers are read and
// written back unchanged. GUI thread only.
class CConfigParser {
public:
    enum Kind { Int, Flag, Text };
    // A setting of the file, in the order the file holds them.
    struct Entry {
        int nKey;  // 1 to 49; above for the sections no other code reads
        const char* pszSection;
        const char* pszElement;
        Kind kind;
    };
    static const Entry* Entries(int* pCount);
    static const Entry* EntryOf(int nKey);
    static constexpr int kKeyCount = 49;

    // Where the FTP password lives between runs, keyed by server and account:
    // the program hands in the desktop's secret service. The file holds only a
    // marker in its place; without a service the password lasts for the run.
    struct SecretStore {
        std::function<bool()> available;
        std::function<bool(const QString& strServer, const QString& strUser, const QString& strSecret)> store;
        // Empty when none is stored.
        std::function<QString(const QString& strServer, const QString& strUser)> lookup;
        std::function<bool(const QString& strServer, const QString& strUser)> remove;
    };
    static void SetSecretStore(const SecretStore& store);

    CConfigParser();

    // 0 when the file was read, or could not be read and the defaults were
    // written instead (LoadProblem() then says why); -1 when the file holds no
    // WndShowInfo section: nothing read, nothing written.
    int ReadConfig(const QString& strPath);
    bool WriteConfig();
    // Empty after a clean read.
    QString LoadProblem() const { return m_strLoadProblem; }
    // Why the FTP password was not remembered or could not be found again; empty when all is well.
    QString SecretNote() const { return m_strSecretNote; }

    // -1 for a text key or a number outside 1 to 49. Key 1 answers the split
    // count read at load: a changed count takes effect at the next start.
    int GetIntConfigInfo(int nKey) const;
    QString GetStrConfigInfo(int nKey) const;
    // Keys 18 and 41 (flags) and 28, 30, 31, 32, 35 (texts); each writes the file.
    void SetIntConfigInfo(int nKey, int nValue);
    void SetStrConfigInfo(int nKey, const QString& strValue);
    bool IsConfigChanged(int nKey) const;

    // The settings of one section as a record, and whole records stored: each
    // key's change flag then tells whether this store changed it. The record
    // setters do not write the file; the caller calls WriteConfig afterwards.
    WndShowInfo GetWndShowInfo() const { return Get<WndShowInfo>(); }
    BaseSettingInfo GetBaseSettingInfo() const { return Get<BaseSettingInfo>(); }
    PicAccessInfo GetPicAccessInfo() const { return Get<PicAccessInfo>(); }
    RecordConfig GetRecordConfig() const { return Get<RecordConfig>(); }
    AlarmInfo GetAlarmInfo() const { return Get<AlarmInfo>(); }
    TalkConfInfo GetTalkConfInfo() const { return Get<TalkConfInfo>(); }
    ShowSetting GetShowSetting() const { return Get<ShowSetting>(); }
    SMSConfig GetSMSConfig() const { return Get<SMSConfig>(); }
    TaskConfig GetTaskConfig() const { return Get<TaskConfig>(); }
    void SetWndShowInfo(const WndShowInfo& info) { Set(info); }
    void SetBaseSettingInfo(const BaseSettingInfo& info) { Set(info); }
    void SetPicAccessInfo(const PicAccessInfo& info) { Set(info); }
    void SetRecordConfig(const RecordConfig& info) { Set(info); }
    void SetAlarmInfo(const AlarmInfo& info) { Set(info); }
    void SetTalkConfInfo(const TalkConfInfo& info) { Set(info); }
    void SetShowSetting(const ShowSetting& info) { Set(info); }
    void SetSMSConfig(const SMSConfig& info) { Set(info); }
    void SetTaskConfig(const TaskConfig& info) { Set(info); }
    // Auto log-in alone, with its change flag.
    void SetAutoLoginBtn(bool bAutoLogin) { SetValues({{41, bAutoLogin ? 1 : 0}}); }

    // The current value of a setting (int, flag as 0/1, or text).
    QVariant Value(int nKey) const { return m_values.value(nKey); }
    // Stores values as one record store: each key's change flag tells whether
    // this store changed it. The file is not written.
    void SetValues(const QMap<int, QVariant>& values);
    // The reset step: the defaults, with change flags.
    void ResetToDefault();
    static QVariant DefaultOf(int nKey);

private:
    template <class Rec>
    Rec Get() const
    {
        return config_records::FromValues<Rec>(m_values);
    }
    template <class Rec>
    void Set(const Rec& info)
    {
        SetValues(config_records::ToValues(info));
    }
    void ReadSection(const void* pNode, const QString& strSection);
    // The password behind a marker read from the file.
    void ResolveSecret();
    // Puts the password in the secret service before the file gets its marker.
    void KeepSecret();
    QVariant Normalised(int nKey, const QVariant& value) const;

    QMap<int, QVariant> m_values;
    bool m_changed[kKeyCount + 1] = {};
    int m_nLoadSplit = 4;
    QString m_strPath;
    QString m_strLoadProblem;
    QString m_strSecretNote;
    // The file said a password is kept, and it was read in this run.
    bool m_bMarkerRead = false;
    // The password held was written by this store with its marker: without a service it lives here.
    bool m_bSecretInMemory = false;
    QString m_strSecretServer;
    QString m_strSecretUser;
};

}  // namespace GXM
