#pragma once

#include "gui/common/TreeItemType.h"
#include "gui/common/devicetree/QDevTreeWndActions.h"

#include <QString>
#include <QWidget>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

class QPushButton;

namespace RWSdk {
class IRWSDKEntity;
}

namespace GXM {

class CTreeMsgTransfer;
class IDeviceInfoComponent;
class IOprLogHandleComponent;
class IQuerySubsscriber;
class QDeviceTreeWnd;
class QQueryBaseImp;
class QQueryCalendarWnd;
class QQueryCondBaseWnd;
class TreeItem;
struct QueryCondition;

namespace DeviceTree {
class QDevTreeRClickAction;
}

// The common part of the query panels: the tree whose ticked channels are
// searched, the calendar with its show and hide buttons, the condition window
// of the panel's kind, the search button and the toast. A panel gives its
// widgets, its query implementation and its condition through the virtual
// interface; the common search checks the channels, writes the operation log
// and hands the condition to the implementation.
class QQueryBaseCtrl : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaxRecordChannels = 36;
    static constexpr int kMaxAlarmChannels = 10;
    // Operation-log type of a query.
    static constexpr int kOprLogQuery = 8;
    // The core's answers while a search is still pending.
    static constexpr int kRecordBusy = -7308;
    static constexpr int kLockBusy = -7314;
    // A tag search is still pending too: the same as busy, not a failure.
    static constexpr int kTagBusy = -7311;
    // A channel whose device is offline.
    static constexpr int kChannelOffline = -7305;

    explicit QQueryBaseCtrl(QWidget* pParent = nullptr);
    ~QQueryBaseCtrl() override;

    int SetWSDK(RWSdk::IRWSDKEntity* pEntity);
    int SetTreeMsgTransfer(CTreeMsgTransfer* pWorker);
    int SetSubsscriber(IQuerySubsscriber* pSubscriber);
    // -1 when either is null (nothing wired).
    int InitCtrl(IDeviceInfoComponent* pDeviceInfo, IOprLogHandleComponent* pOprLog);
    // -1 without tree or with an empty id.
    int SetChannelChecked(const std::string& strId, bool bCheck);
    // -7001 without operation log, else the upload's result.
    int WriteQueryLog(const char* pszChannelId, const char* pszText);
    // A toast about a channel that cannot be searched.
    void ShowChannelError(const std::string& strChannelId, const std::string& strDeviceId, int nCode);
    // The toast's text for a channel; empty when either lookup fails.
    static QString ChannelErrorText(IDeviceInfoComponent* pDeviceInfo, const std::string& strChannelId,
                                    const std::string& strDeviceId, int nCode);

    QQueryBaseImp* QueryImp() const { return m_pQueryImp; }
    IDeviceInfoComponent* DeviceInfoComponent() const { return m_pDeviceInfo; }
    DeviceTree::QDevTreeRClickAction* TreeRClickAction() const { return m_pTreeRClickAction; }
    int64_t QueryBegin() const { return m_nBeginTime; }
    int64_t QueryEnd() const { return m_nEndTime; }

    // The panel interface.
    virtual void UnInit();
    virtual int InitTree();
    virtual void SetCtrlEnabled(bool bEnabled);
    virtual QQueryBaseImp* CreateQueryImp() = 0;
    virtual QQueryCondBaseWnd* InitCondWnd() = 0;
    virtual QQueryCalendarWnd* InitCalendar() = 0;
    virtual std::unique_ptr<QueryCondition> CreateQueryCond() = 0;
    virtual void GetQueryTime();
    virtual QDeviceTreeWnd* GetTreeWnd() = 0;
    virtual QPushButton* GetSearchButton() = 0;
    virtual QPushButton* GetShowButton() = 0;
    virtual QPushButton* GetHideButton() = 0;
    virtual void ShowCalendar(bool bShow) = 0;

signals:
    // A search went to the core for so many channels.
    void sgnBnSearchClicked(int nChannels);
    // The core refused: a search is still pending.
    void sgnQueryBusy();
    // A search is about to go to the core.
    void sgnBtnSearchClickedWithoutRes();

public slots:
    virtual void OnMonthYearChanged(int /*nYear*/, int /*nMonth*/) {}
    void OnBnClieckedBtnCelendarShow() { ShowCalendar(true); }
    void OnBnClieckedBtnCelendarHide() { ShowCalendar(false); }
    // The common search.
    virtual void OnBnClickedBtnSearch();
    virtual void OnTreeItemCheckClicked(GXM::TreeItem* /*pItem*/, bool /*bChecked*/, QWidget* /*pWnd*/) {}

protected:
    // The ticked channels in tree order, each once.
    virtual std::vector<std::string> CheckedChannels() const;
    // What the implementation answered a search of so many channels: busy
    // asks the panel's owner, anything else counts as sent.
    virtual void SearchSent(int nResult, int nChannels);
    // For a search from devices: a channel whose device is offline is told,
    // unticked and dropped. False when the device information is missing.
    bool DropOfflineChannels(std::vector<std::string>& channels);
    // The node kinds of a query tree: the common ones and the panel's own.
    static TreeItemType TreeKinds(std::initializer_list<int> extraBits);
    // The record log text of a source.
    static const char* RecordLogText(int nSource);

    QDeviceTreeWnd* m_pTreeWnd = nullptr;
    DeviceTree::QDevTreeRClickAction* m_pTreeRClickAction = nullptr;
    DeviceTree::QDevTreeWndActions m_treeActions;
    QQueryCalendarWnd* m_pCalendarWnd = nullptr;
    QPushButton* m_btnSearch = nullptr;
    QPushButton* m_btnShow = nullptr;
    QPushButton* m_btnHide = nullptr;
    IQuerySubsscriber* m_pSubsscriber = nullptr;
    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
    int64_t m_nBeginTime = 0;
    int64_t m_nEndTime = 0;
    int m_nStreamType = 1;
    int m_nRecordType = 0;
    std::vector<int32_t> m_vecRecordType;
    QQueryCondBaseWnd* m_pCondWnd = nullptr;
    QQueryBaseImp* m_pQueryImp = nullptr;
    RWSdk::IRWSDKEntity* m_pWSDK = nullptr;
    CTreeMsgTransfer* m_pTreeMsgTransfer = nullptr;
    IOprLogHandleComponent* m_pOprLog = nullptr;
    bool m_bWired = false;
};

}  // namespace GXM
