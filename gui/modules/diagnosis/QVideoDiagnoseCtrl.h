#pragma once

#include <QWidget>

#include <memory>

#include "gui/common/IModuleComponent.h"
#include "gui/modules/diagnosis/QVideoDiagnose.h"

class QLabel;
class QTabWidget;

namespace RWSdk {
class IRWSDKEntity;
}

namespace GXM {

class CQueryImp;
class CTreeMsgTransfer;
class IDeviceInfoComponent;
class IOprLogHandleComponent;
class IPlaybackComponent;
class IRealStreamComponent;
class IRenderComponent;
class QDiagnoseChnList;
class QDiagnoseRetStat;
class QVideoDiagnose;

// The video diagnosis module: the channel list and the result statistics
// over one diagnosis wrapper, which routes each result to its page.
class QVideoDiagnoseCtrl : public QWidget, public IModuleComponent {
    Q_OBJECT
public:
    explicit QVideoDiagnoseCtrl(QWidget* pParent = nullptr);
    ~QVideoDiagnoseCtrl() override;

    // -1 when either is missing or the entity has no diagnosis function.
    int Init(IDeviceInfoComponent* pDeviceInfo, RWSdk::IRWSDKEntity* pEntity);
    // The live window of the channel list plays through these.
    int SetVideoComponents(IRealStreamComponent* pStream, IRenderComponent* pRender);
    // The history's playback window plays through these; -1 when one is null.
    int SetPlaybackComponents(IPlaybackComponent* pPlayback, CQueryImp* pQuery, IRenderComponent* pRender,
                              IOprLogHandleComponent* pOprLog);
    // The whole set of components as the shell holds them: the trees are fed by
    // the shell's worker when it gives one. -1 when one but the stream is missing.
    int Init(IDeviceInfoComponent* pDeviceInfo, RWSdk::IRWSDKEntity* pEntity, IPlaybackComponent* pPlayback,
             CQueryImp* pQuery, IRenderComponent* pRender, IRealStreamComponent* pStream,
             IOprLogHandleComponent* pOprLog, CTreeMsgTransfer* pTreeWorker);
    // Asks both pages' results for an organisation node.
    int QueryNode(const QByteArray& orgCode);

public slots:
    // The multicast local setting, for the live window's video.
    int SetVideoOption(bool bMultiCast);
    int SetMultiCast(bool bMultiCast) { return SetVideoOption(bMultiCast); }
    // The wrapper's abnormal report, for the result statistics.
    void OnGetDiagnoseDate(const GXM::ABNORMALREPORT& report, bool bComplete);
    // The wrapper's latest verdicts, for the channel list.
    void OnQueryDiagnoseChnDate(const GXM::LASTCOUNTRES& result);

public:
    QDiagnoseChnList* ChannelList() const { return m_pChnList; }
    QDiagnoseRetStat* ResultStat() const { return m_pRetStat; }
    QTabWidget* Tabs() const { return m_pTabs; }
    QLabel* Notice() const { return m_pNotice; }

    int Release() override;
    int Disable() override;
    int Enable() override;
    int OnGrantChange() override;
    int OnDeviceChange(const char* pszId, int nKind) override;
    int OnStatusChange(const char* pszId, int nKind, int nStatus) override;
    // The organisation changed: names are looked up again.
    int OnGroupChange(int nType, const QString& strText) override;
    int HandleText(const QString&) override { return 0; }

private:
    // bChannelList: the channel list is given the names and the wrapper here (else by its own Init).
    int Init(IDeviceInfoComponent* pDeviceInfo, RWSdk::IRWSDKEntity* pEntity, CTreeMsgTransfer* pTreeWorker,
             bool bChannelList = true);

    QVideoDiagnose* m_pWrapper = nullptr;
    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
    // Feeds both pages' organisation trees; made here unless the shell gives its own.
    std::unique_ptr<CTreeMsgTransfer> m_pOwnTreeWorker;
    CTreeMsgTransfer* m_pTreeWorker = nullptr;
    QTabWidget* m_pTabs = nullptr;
    QDiagnoseChnList* m_pChnList = nullptr;
    QDiagnoseRetStat* m_pRetStat = nullptr;
    QLabel* m_pNotice = nullptr;
};

}  // namespace GXM
