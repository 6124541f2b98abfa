/*
 * Runs the search common to the query panels and wires the widgets that a derived panel supplies.
 * InitCtrl fetches the widgets and the query implementation through the virtual interface and
 * connects them once; the tree worker has to be set before it to reach the tree. A click on the
 * search button then builds a condition, collects the ticked channels, checks their number and the
 * time range, and passes the condition to the implementation. SearchSent turns the result into a
 * signal for the panel's owner. After UnInit the implementation pointer is null, so a click does
 * nothing.
 */
#include "gui/common/query/QQueryBaseCtrl.h"

#include "client/components/IOprLogHandleComponent.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "gui/common/IPageServices.h"
#include "gui/common/QCommon.h"
#include "gui/common/QNoDstDateTime.h"
#include "gui/common/TreeItemType.h"
#include "gui/common/devicetree/QDevTreeRClickAction.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/devicetree/TreeItem.h"
#include "gui/common/query/QQueryBaseImp.h"
#include "gui/common/query/QQueryCalendarWnd.h"
#include "gui/common/query/QQueryCondBaseWnd.h"

#include <QCoreApplication>
#include <QPushButton>

#include <algorithm>

namespace GXM {

namespace {
const char* const kContext = "QQueryBaseCtrl";
const int kChannelNameCut = 12;
const int kDeviceNameCut = 15;
// The module kind the base tree filters by.
const int kBaseFilterMode = 13;

// Free functions have no tr() of their own, so the context is named here; the text passed in must
// match the source text in the translation files exactly.
QString Tr(const char* pszText)
{
    return QCoreApplication::translate(kContext, pszText);
}

// The dots come on top of the cut: a name of 20 characters cut at 12 becomes 15 characters long.
QString Cut(const QString& strText, int nCut)
{
    return strText.size() >= nCut ? strText.left(nCut) + QStringLiteral("...") : strText;
}

}  // namespace

// Each number is a bit position, not a mask. The bits are combined with OR, so an extra bit that
// is already among the common ones changes nothing.
TreeItemType QQueryBaseCtrl::TreeKinds(std::initializer_list<int> extraBits)
{
    TreeItemType kinds;
    for (int nBit :
         {0, 1, 2, 6, 7, 8, 14, 15, 16, 18, 19, 23, 24, 25, 26, 27, 28, 30, 31, 37, 38, 45, 46, 49, 50, 51})
        kinds = kinds | TreeItemType::Bit(nBit);
    for (int nBit : extraBits)
        kinds = kinds | TreeItemType::Bit(nBit);
    return kinds;
}

QQueryBaseCtrl::QQueryBaseCtrl(QWidget* pParent) : QWidget(pParent)
{
    LoadModuleStyleSheet(this, QStringLiteral("QQueryCtrl"), objectName());
}

QQueryBaseCtrl::~QQueryBaseCtrl() = default;

int QQueryBaseCtrl::SetWSDK(RWSdk::IRWSDKEntity* pEntity)
{
    m_pWSDK = pEntity;
    return 0;
}

int QQueryBaseCtrl::SetTreeMsgTransfer(CTreeMsgTransfer* pWorker)
{
    m_pTreeMsgTransfer = pWorker;
    return 0;
}

int QQueryBaseCtrl::SetSubsscriber(IQuerySubsscriber* pSubscriber)
{
    m_pSubsscriber = pSubscriber;
    return 0;
}

// The null check comes before any assignment, so a refused call leaves the earlier components in
// place. The implementation and the tree are fetched on every accepted call, the other widgets
// only on the first.
int QQueryBaseCtrl::InitCtrl(IDeviceInfoComponent* pDeviceInfo, IOprLogHandleComponent* pOprLog)
{
    if (pDeviceInfo == nullptr || pOprLog == nullptr)
        return -1;
    m_pDeviceInfo = pDeviceInfo;
    m_pOprLog = pOprLog;
    m_pQueryImp = CreateQueryImp();
    m_pTreeWnd = GetTreeWnd();
    if (m_pTreeWnd != nullptr && m_pTreeMsgTransfer != nullptr)
        m_pTreeWnd->SetTreeMsgTransfer(m_pTreeMsgTransfer);
    // Given its components again, the panel is wired once.
    if (m_bWired) {
        // The menu action made on the first call is kept and only given the new device component;
        // connecting the tree again would run its slots twice for one click.
        if (m_pTreeRClickAction != nullptr)
            m_pTreeRClickAction->SetDeviceInfo(pDeviceInfo);
        ShowCalendar(true);
        return 0;
    }
    m_bWired = true;
    if (m_pTreeWnd != nullptr) {
        connect(m_pTreeWnd, &QDeviceTreeWnd::sgnItemCheck, this, &QQueryBaseCtrl::OnTreeItemCheckClicked);
        m_treeActions = DeviceTree::QDevTreeWndActions(m_pTreeWnd);
        m_pTreeRClickAction = new DeviceTree::QDevTreeRClickAction(this);
        // The action gets the address of m_treeActions, so that member must stay in place as long
        // as the action uses it.
        m_pTreeRClickAction->SetActionContext(&m_treeActions, nullptr, nullptr);
        m_pTreeRClickAction->SetDeviceInfo(pDeviceInfo);
        connect(m_pTreeWnd, &QDeviceTreeWnd::sgnItemRClicked, this, [this](TreeItem* pItem, QWidget*) {
            if (pItem != nullptr && !pItem->IsTypeNone())
                m_pTreeRClickAction->OnDevTreeItemRc(pItem, &m_treeActions);
        });
    }
    m_pCondWnd = InitCondWnd();
    m_pCalendarWnd = InitCalendar();
    if (m_pCalendarWnd != nullptr)
        connect(m_pCalendarWnd, &QQueryCalendarWnd::SgnCelendarYearMonthChange, this,
                &QQueryBaseCtrl::OnMonthYearChanged);
    m_btnSearch = GetSearchButton();
    if (m_btnSearch != nullptr) {
        m_btnSearch->setText(Tr("Search"));
        connect(m_btnSearch, &QPushButton::clicked, this, &QQueryBaseCtrl::OnBnClickedBtnSearch,
                Qt::UniqueConnection);
    }
    m_btnShow = GetShowButton();
    if (m_btnShow != nullptr)
        connect(m_btnShow, &QPushButton::clicked, this, &QQueryBaseCtrl::OnBnClieckedBtnCelendarShow,
                Qt::UniqueConnection);
    m_btnHide = GetHideButton();
    if (m_btnHide != nullptr)
        connect(m_btnHide, &QPushButton::clicked, this, &QQueryBaseCtrl::OnBnClieckedBtnCelendarHide,
                Qt::UniqueConnection);
    ShowCalendar(true);
    return 0;
}

// m_bWired stays true, so a later InitCtrl creates the implementation again but does not repeat
// the connections. The subscriber and the SDK entity are cleared here and have to be set again by
// their setters.
void QQueryBaseCtrl::UnInit()
{
    m_pWSDK = nullptr;
    m_pQueryImp = nullptr;
    m_pSubsscriber = nullptr;
    // The worker must not call a tree that is gone.
    if (m_pTreeWnd != nullptr && m_pTreeMsgTransfer != nullptr)
        m_pTreeWnd->UnInitDeviceTreeCtrl();
}

// The tree pointer is filled by InitCtrl, so calling this earlier gives -1. The filter mode is set
// before the tree is initialised.
int QQueryBaseCtrl::InitTree()
{
    if (m_pTreeWnd == nullptr)
        return -1;
    m_pTreeWnd->SetFilterMode(kBaseFilterMode);
    m_pTreeWnd->InitDeviceTreeCtrl(TreeKinds({}), true, false, 2, 0, true, "", 0x7FFF);
    return 0;
}

void QQueryBaseCtrl::SetCtrlEnabled(bool bEnabled)
{
    // The list type is spelled out because the pointers have different classes and need QWidget*
    // as their common type.
    for (QWidget* pWidget :
         std::initializer_list<QWidget*>{m_btnHide, m_btnShow, m_btnSearch, m_pCalendarWnd})
        if (pWidget != nullptr)
            pWidget->setEnabled(bEnabled);
    // Disabling also empties the tree. Enabling does not fill it again; that takes another
    // InitTree.
    if (!bEnabled && m_pTreeWnd != nullptr)
        m_pTreeWnd->ClearTree();
}

// Without a calendar the member times keep their last values, which are 0 at the start and fail
// the search's time check.
void QQueryBaseCtrl::GetQueryTime()
{
    if (m_pCalendarWnd != nullptr)
        m_pCalendarWnd->GetQueryTime(&m_nBeginTime, &m_nEndTime);
}

int QQueryBaseCtrl::SetChannelChecked(const std::string& strId, bool bCheck)
{
    if (m_pTreeWnd == nullptr || strId.empty())
        return -1;
    m_pTreeWnd->SetItemCheckById(strId, bCheck);
    return 0;
}

int QQueryBaseCtrl::WriteQueryLog(const char* pszChannelId, const char* pszText)
{
    if (m_pOprLog == nullptr)
        return -7001;
    // The byte array is a named local so that constData() stays valid during the upload. A null
    // text is logged as an empty one.
    const QByteArray text = QString::fromUtf8(pszText != nullptr ? pszText : "").toUtf8();
    return m_pOprLog->UploadOprLog(kOprLogQuery, QNoDstDateTime::currentDateTime().toMSecsSinceEpoch(),
                                   pszChannelId != nullptr ? pszChannelId : "", text.constData(), -1);
}

QString QQueryBaseCtrl::ChannelErrorText(IDeviceInfoComponent* pDeviceInfo, const std::string& strChannelId,
                                         const std::string& strDeviceId, int nCode)
{
    if (pDeviceInfo == nullptr)
        return QString();
    ChannelInfo channel;
    DeviceInfo device;
    if (pDeviceInfo->GetChannelBaseInfo(strChannelId.c_str(), channel) != 0 ||
        pDeviceInfo->GetDeviceInfo(strDeviceId.c_str(), device) != 0)
        return QString();
    const QString strState = nCode == kChannelOffline ? Tr("offline") : QString();
    // The arg call with several strings replaces all markers in one pass, so a device or channel
    // name that itself contains "%1" is shown as it is. The last marker becomes empty unless the
    // code is kChannelOffline.
    return QStringLiteral("%1%2%3%4%5%6")
        .arg(Tr("DevName"), Cut(QString::fromStdString(device.m_strName), kDeviceNameCut),
             QStringLiteral("\n"), Tr("ChannelName"),
             Cut(QString::fromStdString(channel.m_strName), kChannelNameCut), strState);
}

void QQueryBaseCtrl::ShowChannelError(const std::string& strChannelId, const std::string& strDeviceId,
                                      int nCode)
{
    const QString strText = ChannelErrorText(m_pDeviceInfo, strChannelId, strDeviceId, nCode);
    PageServicesOf(this).Notify(strText);
}

std::vector<std::string> QQueryBaseCtrl::CheckedChannels() const
{
    std::vector<std::string> channels;
    if (m_pTreeWnd == nullptr)
        return channels;
    for (TreeItem* pItem : m_pTreeWnd->GetCheckedItems()) {
        if (pItem == nullptr || !pItem->IsChannel())
            continue;
        const std::string strId = pItem->GetId();
        // A channel can be ticked at more than one place in the tree: ids a, b, a give a, b. The
        // linear search keeps the tree order, which a set would lose.
        if (!strId.empty() && std::find(channels.begin(), channels.end(), strId) == channels.end())
            channels.push_back(strId);
    }
    return channels;
}

// The result is the untranslated key; the caller passes it through Tr before logging. Any source
// other than 2 and 3 gives the text for all.
const char* QQueryBaseCtrl::RecordLogText(int nSource)
{
    if (nSource == 2)
        return "Query Record in Device";
    if (nSource == 3)
        return "Query Record in Center";
    return "Query Record in All";
}

bool QQueryBaseCtrl::DropOfflineChannels(std::vector<std::string>& channels)
{
    if (m_pDeviceInfo == nullptr)
        return false;
    std::vector<std::string> kept;
    for (const std::string& strChannel : channels) {
        std::string strDevice;
        // A channel whose device id cannot be found is kept, since its state is unknown and the
        // query itself can decide.
        if (m_pDeviceInfo->GetDevIdByChnlId(strChannel, strDevice) != 0) {
            kept.push_back(strChannel);
            continue;
        }
        int nState = 0;
        // Bit 0 of the state means online: 3 passes, 2 counts as offline. A state that cannot be
        // read counts as offline too.
        if (m_pDeviceInfo->GetDeviceState(strDevice.c_str(), nState) != 0 || (nState & 1) == 0) {
            ShowChannelError(strChannel, strDevice, kChannelOffline);
            SetChannelChecked(strChannel, false);
            continue;
        }
        kept.push_back(strChannel);
    }
    // The list is replaced only here, so the early return with false leaves the caller's channels
    // unchanged. It can be empty afterwards while the result is still true.
    channels.swap(kept);
    return true;
}

void QQueryBaseCtrl::OnBnClickedBtnSearch()
{
    if (m_pQueryImp == nullptr || m_pCondWnd == nullptr || m_pCalendarWnd == nullptr)
        return;
    std::unique_ptr<QueryCondition> pCond = CreateQueryCond();
    if (!pCond)
        return;
    // A local-resource condition that asks for nothing ends here without a word.
    if (pCond->nKind == QueryCondition::kLocalRes && pCond->AsksNothing())
        return;
    std::vector<std::string> channels = CheckedChannels();
    const int nKind = pCond->nKind;
    if (channels.empty()) {
        PageServicesOf(this).Tell(this, Tr("Please select one channel at least!"));
        return;
    }
    // Ten channels pass and eleven are refused. Record searches have their own limit below; tag
    // searches have none here.
    if ((nKind == QueryCondition::kAlarm || nKind == QueryCondition::kLock) &&
        channels.size() > size_t(kMaxAlarmChannels)) {
        PageServicesOf(this).Tell(this, Tr("Please select 10 channels at most!"));
        return;
    }
    if (nKind == QueryCondition::kRecord) {
        if (channels.size() > size_t(kMaxRecordChannels)) {
            PageServicesOf(this).Tell(this, Tr("Please select 36 channels at most!"));
            return;
        }
        // The cast relies on the kind: a panel that returns kRecord must have created a
        // RecordQueryCondition.
        const int nSource = static_cast<RecordQueryCondition*>(pCond.get())->nSource;
        const QByteArray text = Tr(RecordLogText(nSource)).toUtf8();
        // The log is written before offline channels are dropped, so it names every channel the
        // operator asked for.
        for (const std::string& strChannel : channels)
            WriteQueryLog(strChannel.c_str(), text.constData());
        if (nSource == 2 && !DropOfflineChannels(channels))
            return;
    }
    // When all channels were offline the search ends without another message, as each one has
    // already had its toast.
    if (channels.empty())
        return;
    GetQueryTime();
    int nYear = 0;
    int nMonth = 0;
    int nDay = 0;
    m_pCalendarWnd->GetSelectedDate(&nYear, &nMonth, &nDay);
    // Begin and end must differ: equal times are refused, while 00:00:00 to 23:59:59 of one day
    // passes. Year 0 is taken as no day selected.
    if (m_nBeginTime == 0 || m_nEndTime == 0 || m_nBeginTime >= m_nEndTime || nYear == 0) {
        PageServicesOf(this).Tell(this, Tr("Please check the time!"));
        return;
    }
    pCond->channelIds = channels;
    pCond->nBegin = m_nBeginTime;
    pCond->nEnd = m_nEndTime;
    pCond->pSubscriber = m_pSubsscriber;
    emit sgnBtnSearchClickedWithoutRes();
    // The condition is destroyed when this method returns, so the implementation must copy what it
    // needs later. The signal above is emitted first, which lets directly connected slots run
    // before the query starts.
    const int nResult = m_pQueryImp->Query(pCond.get());
    SearchSent(nResult, int(pCond->channelIds.size()));
}

void QQueryBaseCtrl::SearchSent(int nResult, int nChannels)
{
    if (nResult == kRecordBusy || nResult == kLockBusy || nResult == kTagBusy)
        emit sgnQueryBusy();
    else
        emit sgnBnSearchClicked(nChannels);
}

}  // namespace GXM
