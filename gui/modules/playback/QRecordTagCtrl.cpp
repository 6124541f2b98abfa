/*
 * Runs a page that queries record tags and plays them, on a base that pages with a query strip or
 * a query panel share. The base borrows the shell's components in StartComponents, drives the
 * channel tree and drops the pointers again in ForgetComponents. In the tag page a search goes
 * through the adopted panel, and its answer reaches OnQueryRecordTagNotify, which unchecks the
 * answered channels, reports failures and fills the list. Playing a tag turns it into a segment,
 * which is both signalled and opened in the page's one popup. Release has to stop the query before
 * the components are forgotten.
 */
#include "gui/modules/playback/QRecordTagCtrl.h"

#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/media/CQueryImp.h"
#include "client/media/IQuerySubsscriber.h"
#include "gui/common/IPageServices.h"
#include "gui/common/QAppPaths.h"
#include "gui/common/QCommon.h"
#include "gui/common/QSideSplitter.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/devicetree/TreeItem.h"
#include "gui/common/query/QQueryBaseImp.h"
#include "gui/common/query/QQueryTagCondWnd.h"
#include "gui/modules/playback/QQueryMarkCtrls.h"
#include "gui/modules/playback/QTagMgrDlg.h"
#include "wbl/log/DPrintLog.h"

#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace GXM {

namespace {
const char* const kTagPageLog = "QRecordTagCtrl";
const int kDeviceNameCut = 15;
const int kChannelNameCut = 12;
// The module kind the tree filters by: channels the user may play back.
const int kTreeFilterPlayback = 2;

// The limit counts the text without the ellipsis: a name of 20 characters cut at 15 keeps its
// first 15 and gets the translated "..." after them.
QString CutName(const QString& strText, int nCut)
{
    if (strText.size() < nCut)
        return strText;
    return strText.left(nCut) + QCoreApplication::translate("QRecordTagCtrl", "...");
}
}  // namespace

// Answers come on the query component's thread: copied there, handed over queued.
class QRecordMarkPageSubscriber : public IQuerySubsscriber {
public:
    explicit QRecordMarkPageSubscriber(std::function<void(std::function<void()>)> post)
        : m_post(std::move(post))
    {
    }
    void OnQueryRecordTagNotify(const QueryRecTagSet_t* pSet) override
    {
        // The posted call uses this subscriber again when it runs, so the subscriber must live as
        // long as calls can still be delivered. The page owns it and is also the receiver of those
        // calls.
        if (pSet != nullptr)
            m_post([this, set = std::make_shared<QueryRecTagSet_t>(*pSet)] { onTags(set); });
    }
    void OnQueryRecordLockNotify(const QueryRecLockSet_t* pSet) override
    {
        if (pSet != nullptr)
            m_post([this, set = std::make_shared<QueryRecLockSet_t>(*pSet)] { onLocks(set); });
    }
    // Both handlers are set in the page's constructor before the subscriber is stored; calling an
    // empty std::function would throw.
    std::function<void(std::shared_ptr<QueryRecTagSet_t>)> onTags;
    std::function<void(std::shared_ptr<QueryRecLockSet_t>)> onLocks;

private:
    std::function<void(std::function<void()>)> m_post;
};

QRecordMarkPage::QRecordMarkPage(QWidget* pParent) : QWidget(pParent)
{
    auto pSubscriber = std::make_unique<QRecordMarkPageSubscriber>([this](std::function<void()> call) {
        // With the page as receiver the call runs in the page's thread, and Qt discards calls
        // still queued when the page is destroyed.
        QMetaObject::invokeMethod(this, std::move(call), Qt::QueuedConnection);
    });
    pSubscriber->onTags = [this](std::shared_ptr<QueryRecTagSet_t> set) { OnTagSet(set); };
    pSubscriber->onLocks = [this](std::shared_ptr<QueryRecLockSet_t> set) { OnLockSet(set); };
    m_pSubscriber = std::move(pSubscriber);
}

// Defined here because the header only forward declares IQuerySubsscriber, and unique_ptr needs
// the complete type to delete it.
QRecordMarkPage::~QRecordMarkPage() = default;

// Builds the tree, the period and the search button itself and leaves m_pPanel null, which is how
// StartComponents and ForgetComponents know that the page drives the tree directly. The page needs
// a layout before this call, since PlaceStrip adds to it.
QVBoxLayout* QRecordMarkPage::BuildQueryStrip(const QString& strObjectName)
{
    auto* pQuery = new QWidget(this);
    pQuery->setObjectName(strObjectName);
    auto* pQueryLayout = new QVBoxLayout(pQuery);
    pQueryLayout->setContentsMargins(0, 0, 0, 0);
    m_pTree = new QDeviceTreeWndOrg(pQuery);
    m_pTree->setObjectName(QStringLiteral("m_pChannelTree"));
    pQueryLayout->addWidget(m_pTree, 1);
    const QDateTime today(QDate::currentDate(), QTime(0, 0));
    m_pBegin = new QDateTimeEdit(today, pQuery);
    // 86399 seconds after midnight is 23:59:59 on a day of 24 hours, so the default period is the
    // whole of today.
    m_pEnd = new QDateTimeEdit(today.addSecs(86399), pQuery);
    for (QDateTimeEdit* pEdit : {m_pBegin, m_pEnd}) {
        pEdit->setDisplayFormat(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        pEdit->setCalendarPopup(true);
    }
    // The base class has no Q_OBJECT, so a plain tr() would look the texts up under QWidget; the
    // context is named outright instead.
    const char* const kContext = "GXM::QRecordTagCtrl";
    pQueryLayout->addWidget(new QLabel(QCoreApplication::translate(kContext, "Begin time"), pQuery));
    pQueryLayout->addWidget(m_pBegin);
    pQueryLayout->addWidget(new QLabel(QCoreApplication::translate(kContext, "End time"), pQuery));
    pQueryLayout->addWidget(m_pEnd);
    m_pSearch = new QPushButton(QCoreApplication::translate(kContext, "Search"), pQuery);
    m_pSearch->setObjectName(QStringLiteral("btnSearch"));
    pQueryLayout->addWidget(m_pSearch);
    PlaceStrip(pQuery);
    return pQueryLayout;
}

// Takes over a panel, which must not be null. The strip becomes its parent and so frees it, while
// m_pTree, m_pBegin, m_pEnd and m_pSearch point at the panel's own widgets. Code that uses these
// members works the same with a strip or a panel.
QVBoxLayout* QRecordMarkPage::AdoptPanel(QQueryMarkCtrl* pPanel)
{
    auto* pQuery = new QWidget(this);
    auto* pQueryLayout = new QVBoxLayout(pQuery);
    pQueryLayout->setContentsMargins(0, 0, 0, 0);
    pPanel->setParent(pQuery);
    pQueryLayout->addWidget(pPanel, 1);
    m_pPanel = pPanel;
    m_pTree = pPanel->TreeWndOrg();
    m_pBegin = pPanel->BeginEdit();
    m_pEnd = pPanel->EndEdit();
    m_pSearch = pPanel->SearchButton();
    PlaceStrip(pQuery);
    return pQueryLayout;
}

void QRecordMarkPage::PlaceStrip(QWidget* pStrip)
{
    // Beside the main area the page laid out first, 190 wide at the least: the line between
    // them widens the strip for its tree's long names.
    auto* pRow = qobject_cast<QBoxLayout*>(layout());
    // The last item of the row counts as the main area, so a page must add that area before its
    // strip. A layout that is not a box, an empty row, or a last item that is a spacer or a nested
    // layout gives no widget to split against, and the strip then gets a fixed width.
    QLayoutItem* pMain = pRow != nullptr && pRow->count() > 0 ? pRow->itemAt(pRow->count() - 1) : nullptr;
    if (pMain == nullptr || pMain->widget() == nullptr) {
        pStrip->setFixedWidth(kStripWidth);
        layout()->addWidget(pStrip);
        return;
    }
    pRow->addWidget(pStrip);
    SplitRow(pRow, pMain->widget(), pStrip, kStripWidth);
}

// Tests every pointer before storing the first, so a refused call leaves the page as it was. After
// that the way splits on m_pPanel: a panel gets the components and sets up its own tree, while
// without one the page configures the tree itself. Both ways end by requesting the tree.
int QRecordMarkPage::StartComponents(RWSdk::IRWSDKEntity* pEntity, IDeviceInfoComponent* pDeviceInfo,
                                     CQueryComponent* pQuery, IOprLogHandleComponent* pOprLog,
                                     IPlaybackComponent* pPlayback, IClientInitComponent* pClientInit,
                                     IRenderComponent* pRender, QSnapPic* pSnap,
                                     CTreeMsgTransfer* pTreeWorker)
{
    if (pEntity == nullptr || pDeviceInfo == nullptr || pQuery == nullptr || pOprLog == nullptr ||
        pPlayback == nullptr || pClientInit == nullptr || pRender == nullptr || pSnap == nullptr ||
        pTreeWorker == nullptr)
        return -1;
    m_bStarted = true;
    m_pEntity = pEntity;
    m_pDeviceInfo = pDeviceInfo;
    m_pQuery = pQuery;
    m_pOprLog = pOprLog;
    m_pPlayback = pPlayback;
    m_pClientInit = pClientInit;
    m_pRender = pRender;
    m_pSnap = pSnap;
    m_pTreeWorker = pTreeWorker;
    if (m_pPanel != nullptr) {
        // The panel's tree, search and log through the shell's components.
        m_pPanel->SetWSDK(pEntity);
        m_pPanel->SetTreeMsgTransfer(m_pTreeWorker);
        // The panel's real type decides which InitQuery is called; only the tag panel also needs a
        // folder for temporary pictures.
        if (auto* pTag = qobject_cast<QQueryTagCtrl*>(m_pPanel)) {
            pTag->InitQuery(pDeviceInfo, m_pQuery, pOprLog);
            pTag->SetTempPicPath(QAppPaths::DataFile(QStringLiteral("tmpPic/")));
        } else if (auto* pLock = qobject_cast<QQueryRecordLockCtrl*>(m_pPanel)) {
            pLock->InitQuery(pDeviceInfo, m_pQuery, pOprLog);
        }
        m_pPanel->InitTree();
        m_pTree->RequestTree();
    } else {
        m_pTree->SetTreeMsgTransfer(m_pTreeWorker);
        m_pTree->SetFilterMode(kTreeFilterPlayback);
        // Channels of every video kind are checked to query several at once.
        TreeItemType kinds;
        for (int nBit : {0,  1,  2,  6,  7,  8,  14, 15, 16, 18, 19, 23, 24,
                         25, 26, 27, 28, 30, 31, 37, 38, 45, 46, 49, 50, 51})
            kinds = kinds | TreeItemType::Bit(nBit);
        m_pTree->InitDeviceTreeCtrl(kinds, true, true, 1, 0, false, "", 0);
        m_pTree->RequestTree();
    }
    return 0;
}

// Needs m_pQuery, so it has to run before ForgetComponents clears it; afterwards it does nothing.
void QRecordMarkPage::StopQuery()
{
    if (m_pQuery != nullptr && m_pQuery->GetQueryImp() != nullptr)
        m_pQuery->GetQueryImp()->Forget(m_pSubscriber.get());
}

// Detaches the tree while m_pTreeWorker is still set, because without a panel that pointer tells
// whether the tree was ever started. Clearing it first would skip the tree's shutdown. The
// components are borrowed, so the pointers are only dropped and nothing is deleted.
void QRecordMarkPage::ForgetComponents()
{
    m_bStarted = false;
    // The worker must not call a tree that is gone.
    if (m_pPanel != nullptr) {
        m_pPanel->UnInit();
        m_pPanel->SetTreeMsgTransfer(nullptr);
    } else if (m_pTreeWorker != nullptr) {
        m_pTree->UnInitDeviceTreeCtrl();
    }
    m_pTreeWorker = nullptr;
    m_pEntity = nullptr;
    m_pDeviceInfo = nullptr;
    m_pQuery = nullptr;
    m_pOprLog = nullptr;
    m_pPlayback = nullptr;
    m_pClientInit = nullptr;
    m_pRender = nullptr;
    m_pSnap = nullptr;
}

// Reads the tree's checked items in their order and keeps the first of equal ids: checked channels
// A, B and A give A, B. An empty result means that no channel with an id is checked.
std::vector<std::string> QRecordMarkPage::PickedChannels() const
{
    std::vector<std::string> channels;
    for (TreeItem* pItem : m_pTree->GetCheckedItems()) {
        if (pItem == nullptr || !pItem->IsChannel())
            continue;
        const std::string strId = pItem->GetId();
        if (!strId.empty() && std::find(channels.begin(), channels.end(), strId) == channels.end())
            channels.push_back(strId);
    }
    return channels;
}

void QRecordMarkPage::UncheckChannel(const std::string& strChannelId)
{
    if (!strChannelId.empty())
        m_pTree->SetItemCheckById(strChannelId, false);
}

void QRecordMarkPage::ShowNotify(const QString& strText)
{
    if (strText.isEmpty())
        return;
    // The text is also kept, so Notices() lists what was shown in the order it was shown.
    m_notices.append(strText);
    PageServicesOf(this).Notify(strText);
}

QRecordTagCtrl::QRecordTagCtrl(QWidget* pParent) : QRecordMarkPage(pParent)
{
    // Registered under the qualified name that the signal's declaration uses, so that a queued
    // connection can copy the segment.
    qRegisterMetaType<PlaybackSegment>("GXM::PlaybackSegment");
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("QRecordTagCtrl"));
    resize(767, 550);
    setWindowTitle(tr("QRecordTagCtrl"));
    auto* pLayout = new QHBoxLayout(this);
    pLayout->setSpacing(4);
    pLayout->setContentsMargins(2, 6, 4, 7);
    auto* pLeft = new QWidget(this);
    pLeft->setObjectName(QStringLiteral("wgtTagMgrP"));
    pLeft->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    auto* pLeftLayout = new QHBoxLayout(pLeft);
    pLeftLayout->setContentsMargins(0, 0, 0, 0);
    m_pTagMgrDlg = new QTagMgrDlgEx(pLeft);
    m_pTagMgrDlg->InitTable();
    m_pTagMgrDlg->SetTagListListener(this);
    connect(m_pTagMgrDlg, &QTagMgrDlgEx::BtnDelBatchClicked, this, &QRecordTagCtrl::OnBnClickedBtnDelBatch);
    pLeftLayout->addWidget(m_pTagMgrDlg);
    // The tag list has to be in the row before AdoptPanel runs, because PlaceStrip takes the row's
    // last item as the main area.
    pLayout->addWidget(pLeft, 1);

    m_pTagPanel = new QQueryTagCtrl(this);
    m_pTagPanel->setObjectName(QStringLiteral("m_pQueryTagCtrl"));
    AdoptPanel(m_pTagPanel);
    m_pTagCond = m_pTagPanel->TagCondWnd();
    connect(m_pTagPanel, &QQueryTagCtrl::SgnTagQueryNotify, this, [this](RecordTagSetPtr pSet) {
        // The shared pointer does not own the set by itself: its deleter does nothing but hold a
        // copy of pSet, which keeps the set alive until the last user lets go.
        OnQueryRecordTagNotify(
            std::shared_ptr<const QueryRecTagSet_t>(pSet.data(), [pSet](const QueryRecTagSet_t*) {}));
    });
    connect(m_pTagPanel, &QQueryBaseCtrl::sgnQueryBusy, this,
            [this] { ShowNotify(tr("A tag query is still running, please wait.")); });

    QString strSheet;
    // The object name is part of the path, giving QRecordTagCtrl.qss here, so it must be set
    // before this point. When the read fails, no style sheet is set.
    if (ReadFileToString(QStringLiteral("skin/theme/QPlayBackCtrl/") + objectName() + QStringLiteral(".qss"),
                         strSheet))
        setStyleSheet(strSheet);
}

// Release runs here while the tag list and the panel, both child widgets, still exist; QWidget's
// destructor deletes them later.
QRecordTagCtrl::~QRecordTagCtrl()
{
    Release();
}

int QRecordTagCtrl::InitComponents(RWSdk::IRWSDKEntity* pEntity, IDeviceInfoComponent* pDeviceInfo,
                                   CQueryComponent* pQuery, IOprLogHandleComponent* pOprLog,
                                   IPlaybackComponent* pPlayback, IClientInitComponent* pClientInit,
                                   IRenderComponent* pRender, QSnapPic* pSnap, CTreeMsgTransfer* pTreeWorker)
{
    // A repeated call reports success and keeps the first components, even when others are passed.
    // Release has to come first to change them.
    if (m_bStarted)
        return 0;
    const int nResult = StartComponents(pEntity, pDeviceInfo, pQuery, pOprLog, pPlayback, pClientInit,
                                        pRender, pSnap, pTreeWorker);
    if (nResult != 0)
        return nResult;
    m_pTagMgrDlg->InitComponents(m_pPlayback, pDeviceInfo, pClientInit);
    return 0;
}

// The order matters: popups close and the query lets go of the subscriber while the component
// pointers are still set, and only then are they cleared. A second call skips the started part, so
// the destructor may follow an explicit Release.
int QRecordTagCtrl::Release()
{
    CloseAllPopups();
    if (m_bStarted) {
        StopQuery();
        m_pTagMgrDlg->UninitComponents();
    }
    ForgetComponents();
    return 0;
}

// Presses the panel's search button in code and learns the outcome from sgnBnSearchClicked, which
// must arrive while the click handler runs. With 3 channels reported the result is 0; with 0
// channels, or no signal at all, it is -1.
int QRecordTagCtrl::QueryTags()
{
    if (!m_bStarted)
        return -1;
    int nChannels = -1;
    const QMetaObject::Connection counted = connect(m_pTagPanel, &QQueryBaseCtrl::sgnBnSearchClicked, this,
                                                    [&nChannels](int n) { nChannels = n; });
    m_pTagPanel->OnBnClickedBtnSearch();
    // The lambda writes to a local variable by reference, so the connection must be gone before
    // this method returns.
    disconnect(counted);
    return nChannels > 0 ? 0 : -1;
}

QString QRecordTagCtrl::ChannelFailureText(IDeviceInfoComponent* pDeviceInfo, const std::string& strChannelId,
                                           const QString& strReason)
{
    if (pDeviceInfo == nullptr || strChannelId.empty())
        return QString();
    std::string strChannel, strDevice;
    pDeviceInfo->GetChannelAndDeviceName(strChannelId.c_str(), strChannel, strDevice);
    // All four texts go into one arg() call, which replaces the markers in a single pass, so a
    // "%1" inside a device name stays as it is. The reason is appended afterwards for the same
    // effect.
    return QStringLiteral("%1:%2\n%3:%4 ")
               .arg(QCoreApplication::translate("QTimePlayBackCtrl", "Device Name"),
                    CutName(QString::fromStdString(strDevice), kDeviceNameCut),
                    QCoreApplication::translate("QTimePlayBackCtrl", "Channel Name"),
                    CutName(QString::fromStdString(strChannel), kChannelNameCut)) +
           strReason;
}

void QRecordTagCtrl::OnQueryRecordTagNotify(std::shared_ptr<const QueryRecTagSet_t> set)
{
    if (!set || !m_bStarted)
        return;
    // The old list goes before the results are looked at, so an answer in which every channel
    // failed leaves an empty list and not the previous tags.
    m_pTagMgrDlg->ClearTagList();
    // Every channel's tags together: one answer lists all channels that had some.
    std::vector<RecordTagItem> tags;
    for (const QueryChannelResult& channel : set->channels) {
        // Done for failed channels as well, so an answered channel does not stay checked for the
        // next search.
        UncheckChannel(channel.strChannelId);
        if (channel.nResult != 0 || channel.tags.empty()) {
            QString strReason;
            if (channel.nResult == RecordQueryResult::kNoTag)
                strReason = tr("No record tag");
            else if (channel.nResult == RecordQueryResult::kTagQueryFailed)
                strReason = tr("Fail to query record tag");
            else
                strReason = QStringLiteral("%1: %2").arg(tr("Query error code")).arg(channel.nResult);
            ShowNotify(ChannelFailureText(m_pDeviceInfo, channel.strChannelId, strReason));
            continue;
        }
        tags.insert(tags.end(), channel.tags.begin(), channel.tags.end());
    }
    m_pTagMgrDlg->SetTagList(tags);
    // Sent with 0 too, so a listener learns that the query ended even when it brought no tags.
    emit sgnTagsListed(int(tags.size()));
}

// A tag at second 10000 gives the span 9940 to 10240, five minutes in all. The camera id is
// measured with strnlen because it may fill its array without a closing zero.
PlaybackSegment QRecordTagCtrl::SegmentOfTag(const RecordTagItem& tag, int nStreamType)
{
    PlaybackSegment segment;
    segment.strChannelId =
        QString::fromUtf8(tag.szCameraId, int(strnlen(tag.szCameraId, sizeof tag.szCameraId)));
    segment.nRecordSource = tag.nSource;
    segment.nBegin = tag.nTagTime - kPlayBefore;
    segment.nEnd = tag.nTagTime + kPlayAfter;
    segment.nStreamType = nStreamType;
    return segment;
}

int QRecordTagCtrl::OnPlayTag(RecordTagItem tag, int nStreamType)
{
    return OnStartTagPlayback(tag, nStreamType);
}

// The signal goes out before the popup is tried, so its listeners hear of the segment even when
// this returns -1 because the window cannot start.
int QRecordTagCtrl::OnStartTagPlayback(RecordTagItem tag, int nStreamType)
{
    const PlaybackSegment segment = SegmentOfTag(tag, nStreamType);
    emit sgnPlaySegment(segment);
    // Another tag replaces the window's span.
    ClosePopup(kPopupId);
    return OpenPopup(kPopupId, segment);
}

void QRecordTagCtrl::OnBnClickedBtnDelBatch()
{
    if (m_pTagMgrDlg != nullptr)
        m_pTagMgrDlg->DeleteCheckedTags();
}

}  // namespace GXM
