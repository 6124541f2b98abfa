#pragma once

#include <QObject>

#include <map>
#include <memory>
#include <string>

#include "AlarmSchemeRecord.h"

class QTimer;

namespace GXM {

class IAlarmAnalyse;
class IDeviceInfoComponent;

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
    // (Re)builds one record from the component's cache; failures are logged.
    void UpdateSchemeMapByName(const std::string& name);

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
};

}  // namespace GXM
