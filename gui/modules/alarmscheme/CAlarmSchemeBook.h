#pragma once

#include <QObject>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "AlarmSchemeRecord.h"

class QTimer;

namespace GXM {

class IAlarmAnalyse;
class IDeviceInfoComponent;
class SchemeSourceNames;

// The scheme list's records: every scheme of the platform as a full record,
// the platform's rows, and the record an add, modify, launch, close or template
// change works on until it is sent.
class CAlarmSchemeBook : public QObject {
    Q_OBJECT
public:
    enum SaveResult {
        SAVE_SENT = 0,
        SAVE_NOTHING_TO_SEND = 1,
        SAVE_NAME_IN_USE = 2,
        SAVE_BAD_CONFIG = 5,
        SAVE_REFUSED = 6,
    };
    static constexpr int kAnswerTimeoutMs = 10000;

    explicit CAlarmSchemeBook(QObject* parent = nullptr);
    ~CAlarmSchemeBook() override;

    void SetComponents(IAlarmAnalyse* alarm, IDeviceInfoComponent* devices);

    // The platform's rows again, and every record rebuilt from the cache;
    // records of schemes the platform no longer lists are dropped.
    void ReloadSchemeList();
    // The platform's rows again, rebuilding only the named records and those
    // not built yet: what a notice of one changed scheme needs.
    void ReloadSchemeRows(const std::set<std::string>& names);
    // (Re)builds one record from the component's cache; failures are logged.
    void UpdateSchemeMapByName(const std::string& name);
    // The same within a pass over many records, naming their sources with names.
    void UpdateSchemeMapByName(const std::string& name, SchemeSourceNames& names);

    // Starts an operation on a copy of record.
    void BeginOperation(Operator_Scheme_e op, const AlarmScheme_t& record);
    // Replaces the current record's values when there is one.
    void SetCurrentScheme(const AlarmScheme_t& record);
    // Sends the current record under the operation under way.
    int SaveCurrentScheme(bool noRedraw);
    // Reloads, refreshes the current name's record and drops the current record.
    void DiscardCurrentScheme();

    const std::map<std::string, AlarmScheme_t>& Schemes() const { return m_mapScheme; }
    const std::map<std::string, SchemeListInfo_t>& SchemeList() const { return m_mapSchemeList; }
    const AlarmScheme_t* CurrentScheme() const { return m_pCurScheme.get(); }
    Operator_Scheme_e Operator() const { return m_nOperator; }
    enum DeleteResult { DELETE_SENT = 0, DELETE_NO_ROW, DELETE_UPLOADING, DELETE_LAUNCHED, DELETE_REFUSED };
    // Asks the platform to delete the scheme; the row and record go at once.
    int DeleteScheme(const std::string& name);
    // A scheme id from now (seconds): later than every id issued before and
    // held by no record, so two schemes made in one second never share one.
    int64_t NewSchemeId(int64_t now);
    // The row of a name, or null.
    SchemeListInfo_t* Row(const std::string& name);
    AlarmScheme_t* Record(const std::string& name);

    bool IsUploading(const std::string& name) const;
    void SetUploading(const std::string& name, bool uploading);
    QTimer* SaveTimer() const { return m_pSaveTimer; }

signals:
    // The table should show the records again.
    void sgnRedraw();

private:
    IAlarmAnalyse* m_pAlarm = nullptr;
    IDeviceInfoComponent* m_pDevices = nullptr;
    std::map<std::string, AlarmScheme_t> m_mapScheme;
    std::map<std::string, SchemeListInfo_t> m_mapSchemeList;
    std::unique_ptr<AlarmScheme_t> m_pCurScheme;
    Operator_Scheme_e m_nOperator = SCHEME_OP_NONE;
    std::map<std::string, int> m_mapUploading;
    QTimer* m_pSaveTimer = nullptr;
    int64_t m_nLastSchemeId = 0;
};

}  // namespace GXM
