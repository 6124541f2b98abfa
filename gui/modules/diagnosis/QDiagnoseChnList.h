#pragma once

#include <QHash>
#include <QWidget>

#include <memory>

#include "gui/modules/diagnosis/QDiagnoseRowModel.h"
#include "gui/modules/diagnosis/QVideoDiagnose.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTableView;

namespace RWSdk {
class IRWSDKEntity;
}

namespace GXM {

class CQueryImp;
class CTreeMsgTransfer;
struct DeviceInfo;
class IDeviceInfoComponent;
class IOprLogHandleComponent;
class IPlaybackComponent;
class QDeviceTreeWndOrg;
class TreeItem;
class IRealStreamComponent;
class IRenderComponent;
class QDiagnoseHistoryInfo;
class QPlaybackWnd;
class QRealWnd;
class QLableHeader;
class QZRTableView;

// The channel list: the latest verdict of every channel under the chosen
// node, narrowed by a keyword and to abnormal channels without a new query.
class QDiagnoseChnList : public QWidget {
    Q_OBJECT
public:
    enum Column { ColChannel = 0, ColDevice, ColTime, ColVerdict, ColButtons, ColumnCount };

    explicit QDiagnoseChnList(QWidget* pParent = nullptr);
    ~QDiagnoseChnList() override;

    // The shell's components: the names, the wrapper, the detail windows'
    // video and the tree; nothing at all is done when one is missing.
    void Init(IDeviceInfoComponent* pDeviceInfo, RWSdk::IRWSDKEntity* pEntity, QVideoDiagnose* pWrapper,
              IPlaybackComponent* pPlayback, CQueryImp* pQuery, IRenderComponent* pRender,
              IRealStreamComponent* pStream, IOprLogHandleComponent* pOprLog, CTreeMsgTransfer* pTreeWorker);
    // The names and the wrapper only, without tree or detail windows' video.
    void Init(IDeviceInfoComponent* pDeviceInfo, QVideoDiagnose* pWrapper);
    // The organisation tree, fed by the module's worker; -1 without one.
    // bQueryRoot: the root's verdicts are asked for once the tree is built
    // (the module asks for them itself otherwise).
    int InitTree(CTreeMsgTransfer* pWorker, bool bQueryRoot);
    QDeviceTreeWndOrg* Tree() const { return m_pTreeWnd; }
    // All items shown, no keyword, every channel and result; the header shows all six items.
    void ResetFilter();
    void UnInit();
    void SetControlsEnabled(bool bEnabled);
    // The connection lost: the windows stop their video, the tree empties and the
    // filters and the table lock; back again, they unlock (the tree fills from its worker).
    void Disable();
    void Enable();
    // The organisation changed: channel and device names are looked up again.
    void ForgetNames();

    QStandardItemModel* Model() const { return m_pModel; }
    QZRTableView* Table() const { return m_pTable; }
    QLableHeader* Header() const { return m_pHeader; }
    QLabel* Status() const { return m_pStatus; }
    QLineEdit* KeyEdit() const { return m_pKeyEdit; }
    QComboBox* ShowType() const { return m_pShowType; }
    // All results, diagnosed only, or not diagnosed only.
    QComboBox* ActionState() const { return m_pActionState; }
    QDiagnoseHistoryInfo* History() const { return m_pHistory; }
    QRealWnd* LiveWindow() const { return m_pRealWnd; }
    QPlaybackWnd* PlaybackWindow() const { return m_pPlaybackWnd; }
    // Plays the recording around a row's latest verdict.
    void ShowPlayback(int nRow);
    // The live window plays through these; without them it says so.
    int SetVideoComponents(IRealStreamComponent* pStream, IRenderComponent* pRender);
    QCheckBox* CheckAll() const { return m_pCheckAll; }
    // The check box of an item, in screen order.
    QCheckBox* ItemCheck(int nItem) const { return m_pItemChecks[nItem]; }

public slots:
    void OnQueryDiagnoseChnDate(const GXM::LASTCOUNTRES& result);
    void OnBtnQueryClick();
    // The history of the channel of a row.
    void ShowHistory(int nRow);
    // The device of a channel; false when the organisation does not know it.
    bool FindDevice(const QString& strChannelId, DeviceInfo& device) const;
    // The live video of the channel of a row, beside its verdicts.
    void ShowLive(int nRow);
    // A department clicked: its channels' verdicts are asked for.
    void OnTreeItemClicked(TreeItem* pItem, QWidget* pWnd);
    // The tree built: the root's verdicts, once.
    void OnReCreateTreeCallback(bool bReCreate, QWidget* pWnd);

protected:
    void keyPressEvent(QKeyEvent* pEvent) override;

private:
    void Fill();
    // The header's and the verdict column's items as the boxes choose them.
    void ShowCheckedItems();
    // "All" follows the items, or the items follow "All" when it was the one clicked.
    void OnItemChecked(QCheckBox* pClicked);

    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
    QVideoDiagnose* m_pWrapper = nullptr;
    LASTCOUNTRES m_result;
    // The result being filled is the wrapper's filtered copy, not a server answer.
    bool m_bFilteredAnswer = false;
    QDiagnoseRowModel* m_pModel = nullptr;
    QZRTableView* m_pTable = nullptr;
    QLableHeader* m_pHeader = nullptr;
    QLineEdit* m_pKeyEdit = nullptr;
    QComboBox* m_pShowType = nullptr;
    QComboBox* m_pActionState = nullptr;
    QPushButton* m_pBtnQuery = nullptr;
    QCheckBox* m_pCheckAll = nullptr;
    QCheckBox* m_pItemChecks[6] = {};
    QPushButton* m_pBtnHistory = nullptr;
    QDiagnoseHistoryInfo* m_pHistory = nullptr;
    QRealWnd* m_pRealWnd = nullptr;
    QPlaybackWnd* m_pPlaybackWnd = nullptr;
    QDeviceTreeWndOrg* m_pTreeWnd = nullptr;
    bool m_bFirstBuild = true;
    // Whether builds of the tree ask for the root's verdicts at all.
    bool m_bQueryRoot = true;
    QLabel* m_pStatus = nullptr;
};

// The worst of a verdict's six values: abnormal over warning over the rest.
int WorstDiagnoseState(const DIAGNOSEVALUE& values);

}  // namespace GXM
