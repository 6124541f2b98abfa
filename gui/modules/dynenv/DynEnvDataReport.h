#pragma once

// One report of one sensor channel, passed by value across the module, and
// the interfaces through which the store tells its parties.
#include <QMetaType>
#include <QObject>
#include <QString>

#include "gui/common/QNoDstDateTime.h"

namespace GXM {

struct DynEnvDataReport {
    QString m_strDevId;
    QString m_strChannelId;
    int m_nSensorCode = 69;
    QString m_strChannelName;
    QString m_strOrgName;
    int m_nAlarmState = 0;  // 0 normal, 1 limit alarm, anything else an exception
    float m_fValue = 0.0f;
    int m_nLimitType = 0;
    QNoDstDateTime m_time;
    QString m_strStatusText;
    int m_nSeq = 0;
    QString m_strUnit;
    bool m_bChecked = false;
};

class IModelUpdate {
public:
    virtual void ResetModel() = 0;
    virtual void BeginReset() = 0;
    virtual void EndReset() = 0;

protected:
    ~IModelUpdate() = default;
};

class ISortProxyUpdate {
public:
    virtual void RowsInserted(int first, int last) = 0;
    virtual void RowsRemoved(int first, int last) = 0;
    virtual void Invalidate() = 0;

protected:
    ~ISortProxyUpdate() = default;
};

// Called on the worker thread for every stored report.
class IUpdateDynPiePercent {
public:
    virtual void UpdatePercent(DynEnvDataReport report) = 0;

protected:
    ~IUpdateDynPiePercent() = default;
};

}  // namespace GXM

Q_DECLARE_METATYPE(GXM::DynEnvDataReport)
Q_DECLARE_TYPEINFO(GXM::DynEnvDataReport, Q_MOVABLE_TYPE);
Q_DECLARE_INTERFACE(GXM::IUpdateDynPiePercent, "IUpdateDynPiePercent")
