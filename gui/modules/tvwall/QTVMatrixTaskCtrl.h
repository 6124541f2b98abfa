#pragma once

#include "gui/common/IModuleComponent.h"
#include "gui/common/QCommonCtrl/ITVMatrixTaskCtrl.h"

#include <QWidget>

#include <cstdint>
#include <mutex>
#include <vector>

namespace RWSdk {
class IRWSDKEntity;
}

namespace GXM {

class IDeviceInfoComponent;
class IPtzComponent;
class IRealStreamComponent;
class IRenderComponent;
class ITVMatrixTaskComponent;
class QMatrixTaskListener;
class QSetMatrixTaskDlg;

// The TV-wall module: one task editor over the whole module area, the
// component's answers turned into editor refreshes or a failure toast, and
// the send requests of its own editor, whose answers alone it reports.
class QTVMatrixTaskCtrl : public QWidget, public IModuleComponent, public ITVMatrixTaskCtrl {
    Q_OBJECT
public:
    QTVMatrixTaskCtrl(QWidget* pParent = nullptr, int nMode = 0);
    ~QTVMatrixTaskCtrl() override;

    int Init(ITVMatrixTaskComponent* pTask, IDeviceInfoComponent* pDeviceInfo, RWSdk::IRWSDKEntity* pEntity,
             IPtzComponent* pPtz);
    // The editor's preview plays through these; -1 when one of them is missing or a preview exists.
    int SetVideoComponents(IRealStreamComponent* pStream, IRenderComponent* pRender);
    // The local settings' stream switch; -1 without a component or a preview.
    Q_INVOKABLE int ApplyLocalSetting(bool bSwitch);
    QSetMatrixTaskDlg* Editor() const { return m_pEditor; }
    QMatrixTaskListener* GetMatrixTaskListener() const { return m_pListener; }
    size_t PendingCount() const;

    // IModuleComponent
    int Release() override;
    int Disable() override;
    int Enable() override;
    int OnGrantChange() override;
    int OnDeviceChange(const char* pszId, int nValue) override;
    int OnStatusChange(const char* pszId, int nValue1, int nValue2) override;
    // Also called by name by the live view, which hosts the e-map window.
    Q_INVOKABLE int OnGroupChange(int nType, const QString& strText) override;
    int HandleText(const QString&) override { return 0; }

    // ITVMatrixTaskCtrl, for the e-map's matrix window.
    int Init(void* const pCores[9], int nValue) override;
    int ShowTVWall(const QList<int>& ids) override;
    void SelectTVWall(int) override {}
    int SetModuleText(int, const QString&) override { return 0; }
    void CloseFirstCellVideo() override;
    void ShowTreePane(bool bShow) override;
    int BoundChnlToWnd(const QString& strChannelId);
    // The channels the host shows; the editor lists them in its own tree.
    Q_INVOKABLE void ShowTreeChannels(const QStringList& channels);
    Q_INVOKABLE void SetTreeLoaded(bool bLoaded);
    // Closes the video of the preview's first cell.
    Q_INVOKABLE void ClosePreview();
    int BindChannels(const QStringList& channels) override;

signals:
    void sgnShowNotify(const QString& strText);
    void SgnTVWallNotifyMsg(int nOperation, uint32_t nWallId);

public slots:
    void OnTaskNotify(int nCode, int nResult, int nSequence, int nWallId);
    void OnNotifyTVWallInfo(int nOperation, uint32_t nWallId);
    void OnTaskNotifyUpdate(int nKind, int nWallId, int nTaskId);
    void OnOperSequence(int nSequence);
    // Another editor of the process selected a wall or a task.
    void OnUpdateTVWallInfo(int nWallId);
    void OnUpdateTVTaskInfo(int nWallId, int nTaskId);
    void ShowNotifyDlg(const QString& strText);

private:
    // The editor has been shown, so it has a window of its own.
    bool EditorHasWindow() const;

    QSetMatrixTaskDlg* m_pEditor = nullptr;
    ITVMatrixTaskComponent* m_pTask = nullptr;
    QMatrixTaskListener* m_pListener = nullptr;
    mutable std::mutex m_mutex;
    std::vector<int> m_pending;
};

}  // namespace GXM
