#pragma once

#include "Src/IRWSDKTalk.h"
#include "gui/common/IModuleComponent.h"
#include "gui/common/TreeItemType.h"
#include "gui/modules/talk/TalkSession.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <map>
#include <memory>
#include <string>
#include <vector>

class QLabel;
class QMenu;
class QModelIndex;
class QDropEvent;
class QPoint;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QStandardItemModel;
class QTableView;

namespace RWSdk {
class IRWSDKEntity;
}

namespace GXM {

class QZRLabel;

class IDeviceInfoComponent;
class IRealStreamComponent;
class IRenderComponent;
class ITalkStreamComponent;
class CTreeMsgTransfer;
class QDeviceTreeWndFav;
class QDeviceTreeWndOrg;
class QRealPlayWnd;
class TreeItem;
class QTalkMonitorBar;
class QTalkMonitorCtrlBtnMgr;
class QTalkMonitorMenu;
class QTalkMonitorRightPartWnd;
class QTalkStreamListener;
class QTMRClickAction;
namespace DeviceTree {
class QDevTreeRClickAction;
class QDevTreeWndActions;
}  // namespace DeviceTree

// The talk page: the devices of the organisation that can talk, voice talk
// with the one chosen, and broadcast of the microphone to the devices checked
// in the broadcast list. The device's sound plays through the render
// component's talk port; the microphone's goes to the devices through the
// talk facade's sender.
class QTalkMonitorCtrl : public QWidget, public IModuleComponent {
    Q_OBJECT
public:
    // The talk kind of a talk with a device.
    static constexpr int kTalkToDevice = 1;
    static constexpr int kMaxBroadcast = 50;
    // A broadcast entry's states, as its table row names them.
    enum BroadcastState {
        BC_NOT_OPENED = 0,
        BC_REQUESTING = 1,
        BC_OPENED = 2,
        BC_FAILED = 3,
        BC_EXCEPTION = 4,
        BC_OFFLINE = 5,
        BC_NO_RIGHT = 6
    };
    // The sound column's values: no sound, listened to, sound available.
    enum SoundValue { SOUND_NONE = 0, SOUND_LISTENING = 1, SOUND_AVAILABLE = 2 };
    struct BroadcastDevInfo {
        std::string strDevId;
        std::string strDevName;
        std::string strDevAddr;
        int nDevType = -1;
        int nPort = -1;
        int nSessionId = -1;
        bool bListening = false;
        int nTalkType = 1;
        int nState = BC_NOT_OPENED;
    };

    explicit QTalkMonitorCtrl(QWidget* pParent = nullptr);
    ~QTalkMonitorCtrl() override;

    // 0, or -1 when a component is missing (nothing is kept). The module runs its own tree message
    // worker, and its operations log nothing, so neither is handed over; the form is built here too.
    int Init(RWSdk::IRWSDKEntity* pEntity, IDeviceInfoComponent* pInfo, ITalkStreamComponent* pTalk,
             IRenderComponent* pRender, IRealStreamComponent* pStream);
    // The worker the trees listen to (the shell's), before Init; without one they share one of the page's
    // own.
    void SetTreeMsgTransfer(CTreeMsgTransfer* pWorker) { m_pGivenWorker = pWorker; }
    // Drops broadcast entries whose device left the organisation and shows the list again.
    void ReloadDevices();
    // Starts or stops the talk with the device; 0 when asked, -1 with the reason shown.
    int StartTalk(const QString& strDevice);
    int StopTalk();

    // Keeps each talk's audio, as it went over the network, in this folder
    // (empty: not kept): "<device>-received.g711" and "<device>-sent.g711".
    void SetTalkRecordFolder(const QString& strFolder) { m_strRecordFolder = strFolder; }
    // The settings the module follows: on, every live video opens on the main
    // stream; else on the stream type set (1 main, 2 sub, 3 third); multicast
    // for the videos' streams; the talk's parameter adjusting.
    Q_INVOKABLE void SetAutoAdapt(bool bOn);
    Q_INVOKABLE void SetStreamType(int nType);
    // -1 when a video window is missing.
    Q_INVOKABLE int SetWndFlag(bool bMultiCast);
    // On: a talk starts without asking for its audio parameters and is asked
    // again once with the device's when it refuses them. Off: the operator
    // chooses them in a dialog, and a refusal names the device's. Also handed
    // to the talk component, once it is known.
    Q_INVOKABLE void SetAutoAdjust(bool bOn);
    bool AutoAdjust() const { return m_bAutoAdjustTalk; }
    // The stream the module's live videos open on.
    int VideoStream() const { return m_bAutoAdapt ? 1 : m_nStreamType; }
    bool MultiCast() const { return m_bMultiCast; }
    // Reads AutoAdapt and StreamType of the file's BaseSettingInfo; -1 for an
    // empty path or a file that is no XML (nothing changes), else 0.
    int LoadConfig(const QString& strPath);

    // Where the page's own talk or broadcast stands.
    const TalkSession& Session() const { return m_session; }
    bool IsTalking() const { return m_session.IsTalking(); }
    QString StateText() const;
    // The organisation's tree of the talk side, and the talk menu its right click opens.
    QDeviceTreeWndOrg* TalkTree() const { return m_pTalkTreeWnd; }
    QMenu* TalkTreeMenu() const { return m_pTalkTreeMenu; }
    QDeviceTreeWndOrg* BroadcastTree() const { return m_pBCTreeWnd; }
    QDeviceTreeWndFav* FavouriteTree() const { return m_pFavTreeWnd; }
    // The talk side's one-cell video window and the broadcast side's four-cell one: the popup live
    // window's cells, with this module's button bars and menus over them, in place of live grids.
    QRealPlayWnd* TalkVideo() const { return m_pSoundTalkMonitor; }
    QRealPlayWnd* BroadcastVideo() const { return m_pBroadCastMonitor; }
    // The menus a right click on a cell of the talk's or the broadcast's window opens.
    QTalkMonitorMenu* TalkVideoMenu() const;
    QTalkMonitorMenu* BroadcastVideoMenu() const;
    // The channels a tree item plays: a channel itself, a device its first camera,
    // a department those of its online devices, in tree order.
    QStringList ItemChannels(const TreeItem* pItem) const;
    // The device a tree item talks with: a device's own id, a channel's device; empty for others.
    static std::string TalkTarget(const TreeItem* pItem);
    // The node kinds the talk and broadcast trees show.
    static TreeItemType TalkTreeKinds();

    // Starts the broadcast to the listed devices, or stops it; 0 when asked, -1 with the reason shown.
    int StartBroadcast();
    int StopBroadcast();
    const std::vector<BroadcastDevInfo>& BroadcastList() const { return m_listBroadcast; }
    QTableView* BroadcastTable() const { return m_pTableBCInfo; }
    QTalkMonitorBar* AudioBar() const { return m_pBar; }
    static QString StateName(int nState);
    static QString GetDevTypeName(int nType);

    // At the program's end: a running talk or broadcast stops, its button and line drawn again.
    int StopTalkOnExit();
    int Release() override;
    int Disable() override;
    int Enable() override;
    // The talk and the broadcast start again under the new rights (a device
    // that lost the talk right is refused), and the videos open again.
    int OnGrantChange() override;
    // Kind 1 the device is gone, 2 it changed; -1 for other kinds.
    int OnDeviceChange(const char* pszDevId, int nKind) override;
    // Kind 1 (a device): off line stops its talk, back on line leaves its broadcast entry failed.
    int OnStatusChange(const char* pszDevId, int nKind, int) override;
    int HandleText(const QString&) override { return 0; }

signals:
    // A short result for the toast.
    void sgnShowNotifyDlg(QString strText);
    // The module's own steps, each answered by the slot of the same name on the module.
    void sgnOpenVideoByDevId(QString strDevId);
    void sgnCloseVideoWnd();
    void sgnChangeBCBtnState();
    // The run state (1 a talk, 2 a broadcast) and the device whose talk broke off.
    void sgnHandleTalkException(int nRunState, QString strDevId);
    void sgnShowResult(QString strText);

public slots:
    void OnShowNotifyDlg(QString strText);
    // The result line: the text cut to the line's width, the whole of it in the tip.
    void showResult(QString strText);
    // Shows the talk or the broadcast half of the page.
    void OnBnClickedTalk();
    void OnBnClickedBroadcast();
    // Shows the organisation's tree of the side shown, or the favourites.
    void OnBtnClickedOrg();
    void OnBtnClickedFav();

private slots:
    // The audio bar's talk button: stops this page's talk, or starts one with the talk tree's device.
    void OnBnClickedCheckStartTalk();
    void OnStartTalkResult(int nResult, QString strDevice, int nSession, long, long, long, long nKey);
    void OnStopTalkResult(int nResult, QString strDevice, long nKey);
    // The talk ended without the operator: a time-out, or the device broke it off.
    void OnTalkEnded(int nSession, QString strDevice, bool bTimeOut);
    // The broadcast tree was built again: its checks follow the list.
    void OnReCreateTreeCallback(bool, QWidget*);
    void OnTableViewSelect(const QModelIndex& index);
    void OnTableViewClicked(const QModelIndex& index);
    void OnBnClickedCheckStartBroadcast();
    void OnTalkTreeItemRClicked(TreeItem* pItem, QWidget* pSource);
    void OnMenuStartTalk();
    void OnMenuCloseTalk();
    void OnBCTreeItemCheckChanged(TreeItem* pItem, bool bChecked, QWidget* pSource);
    void OnTalkItemDBClick(TreeItem* pItem, QWidget* pSource);
    void OnBroadItemDBClick(TreeItem* pItem, QWidget* pSource);
    // The favourites have no menu of their own.
    void OnFavTreeItemRClicked(TreeItem*, QWidget*) {}
    // The talking device's first camera in the talk window's cell; the cell closed.
    void OnOpenVideoByDevId(QString strDevId);
    void OnCloseVideoWnd();
    void OnChangeBCBtnState() { UpdateBCBtnState(); }
    void OnHandleTalkException(int nRunState, QString strDevId);
    // A tree's item dropped on the video window of its side.
    void OnTreeItemDrag(TreeItem* pItem, int nX, int nY, QWidget* pSource);

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;

private:
    // The windows' streams follow the settings: those that play open again on the new one.
    void ApplyVideoStream();
    // Closes the window's cells and opens their channels again, in their
    // places; with the right checked, only those the user may view.
    void ReopenVideos(QRealPlayWnd* pWnd, bool bCheckRight = false);
    // Opens the channel in the cell and keeps the channel's name and type it was opened with.
    int OpenWndCell(QRealPlayWnd* pWnd, int nCell, const QString& strChannel);
    // The talk stopped for a rights change starts again, under its checks.
    void RestartTalk();
    // A drop on the window: the cell under it takes the item when it comes from the side's own tree.
    bool OnVideoDrop(QRealPlayWnd* pWnd, QDropEvent* pEvent);
    // A click in a cell finds its channel in the side's tree.
    void LocateCellChannel(QRealPlayWnd* pWnd, int nCell);
    // The microphone's blocks, encoded by the render port, go to the talk facade from here: the start,
    // restart, stop and audio steps of a talk are StartTalk, OnStartTalkResult, StopTalk and EndTalk.
    static void OnCapturedAudio(const uint8_t* pData, int nLength, void* pUser);
    // Gives back the port and sound of the module's own talk.
    void ReleasePort();
    // Ends the module's talk; the notice, when given, goes to the toast. With bTellStop, a talk
    // that ran has its stop's answer told.
    void EndTalk(const QString& strNotice, bool bTellStop = false);
    // A start with the device, or its one retry with the parameters the device named.
    int StartTalkAs(const std::string& strDevice, bool bRetry);
    static TalkRun RunOf(int nStatus);
    // The texts of the refusals a talk and a broadcast tell; empty for those refused without a word.
    static QString TalkRefusalText(StartRefusal eRefusal);
    static QString BroadcastRefusalText(StartRefusal eRefusal);
    // Whether the session refuses the start; the refusal's text, if it has one, is told.
    bool RefusesStart(const StartFacts& facts, QString (*textOf)(StartRefusal));
    // The result line of a talk with the device: asked for, or just opened.
    QString TalkLine(const std::string& strDevice, bool bOpened) const;
    // The result line's idle text.
    static QString FreeText();
    // The result line of a talk or broadcast another page or this page's broadcast runs.
    void UpdateTalkState();
    bool HasTalkRight(const std::string& strDevice) const;
    // The audio parameters of talks and broadcasts, kept in the user's settings between starts.
    void SetTalkAudio(int nAudioType, int nBits, int nRate);
    void LoadTalkAudio();
    QWidget* BuildBroadcastPage();
    // Opens the channels in the window: from cell 0 in the talk's, in the free cells in the broadcast's.
    void OpenItemVideo(QRealPlayWnd* pWnd, const QStringList& channels);
    QRealPlayWnd* CreateVideoWnd(QWidget* pHost, int nCells);
    // Closes the cells of both windows that play one of the device's channels.
    void CloseDeviceVideo(const std::string& strDevice);
    // The cells of both windows that play one of the device's channels open
    // again when the channel's name or type is no longer what they opened with.
    void ReopenChangedCells(const std::string& strDevice);
    void UpdateTreePage();
    // Adds the device's entry unless present; false when the list is full.
    bool AddBroadcastEntry(const std::string& strDevice);
    void RemoveBroadcastEntry(const std::string& strDevice);
    void FillBCTable();
    void SetRowState(const std::string& strDevice, const QString& strText, int nSound);
    void ChangeTableSoundStatus(int nRow);
    void OnBroadcastResult(const std::string& strDevice, int nSession, int nResult);
    void OnBroadcastException(const std::string& strDevice);
    void ReleaseBroadcastPort();
    void UpdateBCBtnState();
    void ShowTalkTreeMenu(bool bTalkingDevice, bool bOnline);
    void InitTalkTree();
    // The broadcast tree's checks follow the broadcast list.
    void SyncBCTree();
    // A department checked or unchecked: its devices in tree order, each
    // node's check set; false when the list became full on the way.
    bool CheckBCSubTree(TreeItem* pDepartment, bool bChecked);
    // A device item, or a channel for its device: listed or not as checked; false when the list is full.
    bool CheckBCDevice(TreeItem* pNode, bool bChecked);
    // Checks the device items whose device is listed, below the item.
    void CheckBCTreeItems(TreeItem* pItem);

    RWSdk::IRWSDKEntity* m_pEntity = nullptr;
    IDeviceInfoComponent* m_pInfo = nullptr;
    ITalkStreamComponent* m_pTalk = nullptr;
    IRenderComponent* m_pRender = nullptr;
    IRealStreamComponent* m_pStream = nullptr;
    QTalkStreamListener* m_pListener = nullptr;
    RWSdk::fSendAudioData m_fnSend = nullptr;
    void* m_pSendCell = nullptr;
    int m_nKey;
    QZRLabel* m_pState = nullptr;
    // Where this page's talk or broadcast stands.
    TalkSession m_session;
    int m_nSession = 0;
    int m_nPort = 0;
    bool m_bEnabled = true;
    bool m_bAutoAdjustTalk = false;
    QString m_strRecordFolder;
    QTalkMonitorRightPartWnd* m_pRightBarWnd = nullptr;
    QTalkMonitorCtrlBtnMgr* m_pTalkBtnMgr = nullptr;
    QTalkMonitorCtrlBtnMgr* m_pBCBtnMgr = nullptr;
    QTMRClickAction* m_pTalkRClickAction = nullptr;
    QTMRClickAction* m_pBCRClickAction = nullptr;
    QStackedWidget* m_pListStack = nullptr;
    QStackedWidget* m_pPageStack = nullptr;
    QTableView* m_pTableBCInfo = nullptr;
    QStandardItemModel* m_pTableModel = nullptr;
    QTalkMonitorBar* m_pBar = nullptr;
    std::vector<BroadcastDevInfo> m_listBroadcast;
    int m_nBCPort = 0;
    bool m_bRecording = false;
    std::unique_ptr<CTreeMsgTransfer> m_pWorker;
    CTreeMsgTransfer* m_pGivenWorker = nullptr;
    QDeviceTreeWndOrg* m_pTalkTreeWnd = nullptr;
    QMenu* m_pTalkTreeMenu = nullptr;
    std::unique_ptr<DeviceTree::QDevTreeWndActions> m_pTalkTreeActions;
    std::unique_ptr<DeviceTree::QDevTreeWndActions> m_pBCTreeActions;
    DeviceTree::QDevTreeRClickAction* m_pTalkTreeRClickAction = nullptr;
    DeviceTree::QDevTreeRClickAction* m_pBCTreeRClickAction = nullptr;
    bool m_bTreeInit = false;
    QDeviceTreeWndOrg* m_pBCTreeWnd = nullptr;
    bool m_bBCTreeInit = false;
    bool m_bSyncingTree = false;
    QDeviceTreeWndFav* m_pFavTreeWnd = nullptr;
    bool m_bFavTreeInit = false;
    // 1 while the talk side is shown, 0 the broadcast side; 0 the organisation's tree, 1 the favourites.
    int m_nPageMode = 0;
    int m_nTreePage = 0;
    QWidget* m_pTalkVideoHost = nullptr;
    QWidget* m_pBCVideoHost = nullptr;
    QRealPlayWnd* m_pSoundTalkMonitor = nullptr;
    QRealPlayWnd* m_pBroadCastMonitor = nullptr;
    QString m_strState;
    struct CellRecord {
        std::string strName;
        int nType = 0;
    };
    std::map<std::pair<const QRealPlayWnd*, int>, CellRecord> m_cellRecords;
    bool m_bAutoAdapt = false;
    int m_nStreamType = 1;
    bool m_bMultiCast = false;
    // Where a drop from a tree goes, while its tree tells the item.
    QRealPlayWnd* m_pDropWnd = nullptr;
    int m_nDropCell = -1;
    QString m_strSkin;
    bool m_bSkinApplied = false;
};

}  // namespace GXM
