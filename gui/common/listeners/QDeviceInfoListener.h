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

    int OnStatusChange(const std::string& strId, int nNodeType, int nStatus) override;
    int OnStatusChangeFromPCS(const std::string& strId, int nNodeType, int nStatus) override;
    int OnGroupChange(int nType, const std::string& strDepCode) override;
    int OnDeviceChange(int nType, const std::string& strDepCode, const std::string& strDevId,
                       const std::string& strDevName, const std::string& strChannels) override;
    int OnDeviceDeleteBatch(const std::string& strDevNames) override;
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
