#pragma once

#include <QWidget>

namespace GXM {

class IClientInitComponent;
class IDeviceInfoComponent;
class IOprLogHandleComponent;
class IRealStreamComponent;
class IRenderComponent;
class QRealMonitorWnd;

// What every live-view page has: its live grid, the device information and the
// log-in it reads, the worker its trees are handed, and the live-stream and
// render components of its cells. A page builds its own widgets in InitUI.
class QRealMonitorBaseCtrl : public QWidget {
    Q_OBJECT
public:
    explicit QRealMonitorBaseCtrl(QWidget* pParent = nullptr);
    ~QRealMonitorBaseCtrl() override;

    // The trees' message worker, the grid's right-click mode and action, and a value the
    // pages keep for themselves. Keeps the worker and sets up the page's UI.
    virtual int Init(void* pTreeWorker = nullptr, int nRClickMode = 1, QObject* pRClickAction = nullptr,
                     int nValue = 0);
    // -1 without grid or component; otherwise the grid gets it and it is kept.
    virtual int SetIDeviceInfoComponent(IDeviceInfoComponent* pDeviceInfo);
    virtual int InitUI() = 0;

    // -1 without grid, stream or render component; the operation log, when given, goes to the
    // grid alone. The two components are kept once the grid took them.
    int SetRealStreamComponent(IRealStreamComponent* pStream, IRenderComponent* pRender,
                               IOprLogHandleComponent* pOprLog = nullptr);
    // The log-in the page reads its user and server from; -1 without grid or component.
    int SetTreeData(IClientInitComponent* pInit);

    QRealMonitorWnd* PlayerWnd() const { return m_pPlayerWnd; }
    IDeviceInfoComponent* DeviceInfoComponent() const { return m_pDeviceInfo; }
    IClientInitComponent* ClientInitComponent() const { return m_pClientInit; }
    void* TreeWorker() const { return m_pTreeWorker; }
    IRealStreamComponent* RealStreamComponent() const { return m_pRealStream; }
    IRenderComponent* RenderComponent() const { return m_pRender; }

protected:
    // The page's form owns the grid; the page sets it while it builds the form.
    QRealMonitorWnd* m_pPlayerWnd = nullptr;
    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
    IClientInitComponent* m_pClientInit = nullptr;
    void* m_pTreeWorker = nullptr;
    IRealStreamComponent* m_pRealStream = nullptr;
    IRenderComponent* m_pRender = nullptr;
};

}  // namespace GXM
