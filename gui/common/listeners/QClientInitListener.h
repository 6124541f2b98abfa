#pragma once

#include "gui/common/listeners/ListenerInterfaces.h"

#include <QObject>
#include <QString>

namespace GXM {

// Turns the log-in component's initialisation reports into a signal.
class QClientInitListener : public QObject, public IClientInitListener {
    Q_OBJECT
    Q_INTERFACES(GXM::IClientInitListener)
public:
    explicit QClientInitListener(QObject* pParent = nullptr) : QObject(pParent) {}

    int OnInitStatus(IClientInitListener* pListener, int nPercent, const char* szStatus,
                     int nResult) override;
    int OnCmsDisconnect() override;
    int OnCmsReconnect() override;

signals:
    void sgnInitStatus(int nPercent, QString szStatus, bool bInitOk, int nResult);
    void sgnConnectTimeOut();
    void sgnCmsDisconnected();
    void sgnCmsReConnected();
};

}  // namespace GXM
