#pragma once

#include "gui/common/listeners/MediaInterfaces.h"

namespace GXM {

// Turns the recording component's reports into signals, the records copied.
class QRecordAccessListener : public QObject, public IRecordAccessListen {
    Q_OBJECT
    Q_INTERFACES(GXM::IRecordAccessListen)
public:
    explicit QRecordAccessListener(QObject* pParent = nullptr) : QObject(pParent) {}

    int OnRecordStatus(uint32_t nSession, const Record_Status_t* pStatus) override;
    int OnRecordResult(uint32_t nSession, const Record_Result_t* pResult) override;

signals:
    void SgnRecordStatus(uint nSessionId, GXM::Record_Status_t recordStatus);
    void SgnRecordResult(uint nSessionId, GXM::Record_Result_t recordResult);
};

}  // namespace GXM
