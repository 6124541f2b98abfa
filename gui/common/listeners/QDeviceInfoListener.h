#pragma once

#include "gui/common/listeners/ListenerInterfaces.h"

#include <QObject>
#include <QString>

namespace GXM {

// Turns the device-information component's notices into signals.
class QDeviceInfoListener : public QObject, public IDeviceInfoListener {
    Q_OBJECT
    Q_INTERFACES(GXM::IDeviceInfoListener)
public:
    explicit QDeviceInfoListener(QObject* pParent = nullptr) : QObject(pParent) {}

    int OnStatusChange(const char* szId, int nNodeType, int nStatus) override;
    int OnStatusChangeFromPCS(const char* szId, int nNodeType, int nStatus) override;
    int OnGroupChange(int nType, const char* szDepCode) override;
    int OnDeviceChange(int nType, const char* szDepCode, const char* szDevId, const char* szDevName,
                       const char* szChannels) override;
    int OnDeviceDeleteBatch(const char* szDevNames) override;
    int OnGrantChange() override;
    int OnUserDelete(int nType) override;
    int OnBayBatDevStatusNotify() override;

signals:
    void SgnDevStatusChange(QString szId, int nodeType, int iStatus);
    void sgnStatusChangeFromPCS(QString szId, int nodeType, int iStatus);
    void SgnGroupChange(int iType, QString szDepCode);
    void SgnDeviceChange(int iType, QString szDepCode, QString szDevId, QString szDevName,
                         QString szChannels);
    void SgnDeviceDeleteBatch(QString szDevNames);
    void SgnGrantChange();
    void sgnUserDelete(int iType);
    void sgnBayBatDevStatusNotify();
};

}  // namespace GXM
