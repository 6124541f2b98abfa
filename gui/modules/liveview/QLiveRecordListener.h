#pragma once

#include "client/media/RecordTypes.h"

#include <QObject>

namespace GXM {

// Turns the record component's results, which come on its worker thread, into signals.
class QLiveRecordListener : public QObject, public IRecordAccessListen {
    Q_OBJECT
public:
    explicit QLiveRecordListener(QObject* pParent = nullptr) : QObject(pParent) {}

    void OnRecordResult(int nSessionId, const Record_Result_t& result) override;
    void OnRecordStatus(int, const Record_Status_t&) override {}

signals:
    // The record session and why it stopped accepting data.
    void sgnRecordResult(int nSessionId, int nCode);
};

}  // namespace GXM
