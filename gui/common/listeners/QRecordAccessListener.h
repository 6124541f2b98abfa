#pragma once

#include "client/media/RecordTypes.h"

#include <QMetaType>
#include <QObject>

#include <cstdint>

namespace GXM {

// Why the record component stopped taking a recording's data (its result code).
enum Enum_Record_info : int32_t {
    Record_Info_TimeLimit = 0,
    Record_Info_WriteFailed = 1,
    Record_Info_NoFile = 2,
    Record_Info_DataDropped = 3,
};

}  // namespace GXM

Q_DECLARE_INTERFACE(GXM::IRecordAccessListen, "IRecordAccessListen")
Q_DECLARE_METATYPE(GXM::Record_Status_t)
Q_DECLARE_METATYPE(GXM::Record_Result_t)
Q_DECLARE_METATYPE(GXM::Enum_Record_info)

namespace GXM {

// Turns the record component's reports into signals, the records copied.
class QRecordAccessListener : public QObject, public IRecordAccessListen {
    Q_OBJECT
    Q_INTERFACES(GXM::IRecordAccessListen)
public:
    explicit QRecordAccessListener(QObject* pParent = nullptr) : QObject(pParent) {}

    void OnRecordStatus(int nSession, const Record_Status_t& status) override;
    void OnRecordResult(int nSession, const Record_Result_t& result) override;

signals:
    void SgnRecordStatus(uint nSessionId, GXM::Record_Status_t recordStatus);
    void SgnRecordResult(uint nSessionId, GXM::Record_Result_t recordResult);
};

}  // namespace GXM
