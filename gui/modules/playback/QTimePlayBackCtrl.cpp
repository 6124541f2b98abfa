/*
 * Runs a page that plays recorded video in a grid of windows, with a control bar, a time line of
 * one row per window and a side column for search and channel trees. The widgets are built first,
 * then InitConnect ties their signals to the page, then InitComponents lends it the client's
 * components; UnInit gives these back. Channels picked in a tree and search results go from the
 * side column to the page, which keeps a state per window and draws it on the matching time line
 * row. Losing the platform or a right closes windows and stops downloads through the same helpers.
 */
#include "gui/modules/playback/QTimePlayBackCtrl.h"
#include "gui/common/QSideSplitter.h"

#include "client/components/IOprLogHandleComponent.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/media/CQueryImp.h"
#include "client/media/IQuerySubsscriber.h"
#include "gui/common/IPageServices.h"
#include "gui/common/QAppPaths.h"
#include "gui/common/QCommon.h"
#include "gui/common/QSkinPalette.h"
#include "gui/common/TreeItemType.h"
#include "gui/common/devicetree/CTreeMsgTransfer.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/devicetree/TreeItem.h"
#include "gui/common/playwnd/QPBRClickAction.h"
#include "gui/common/playwnd/QPlayBackListener.h"
#include "gui/common/playwnd/QTimePlayBackWnd.h"
#include "gui/common/smartwnd/CWndSplitStore.h"
#include "gui/common/smartwnd/QCustomSplitDlg.h"
#include "gui/common/smartwnd/QSmartWnd.h"
#include "gui/common/videogrid/QSnapPic.h"
#include "gui/modules/playback/IRecordTagListListener.h"
#include "gui/modules/playback/QDownLoadMgrDlg.h"
#include "gui/modules/playback/QDownloadByDlg.h"
#include "gui/modules/playback/QLocalPlayBackCtrl.h"
#include "gui/modules/playback/QPlayBackCtrlBar.h"
#include "gui/modules/playback/QPlaybackProgressModule.h"
#include "gui/modules/playback/QQueryRecordCtrl.h"
#include "gui/modules/playback/QRecFilterWnd.h"
#include "gui/modules/playback/QTagDlg.h"
#include "gui/modules/playback/QTagMgrDlg.h"
#include "gui/modules/playback/QUDSChnlSelTreeWnd.h"
#include "wbl/log/DPrintLog.h"

#include <QButtonGroup>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <cstring>

namespace GXM {

namespace {

const char* const kLogModule = "qtimeplaybackctrl";
// Operation-log kind of the page's own entries.
const int kOprLogPlayback = 5;
// What the page's trees show: the organisation down to the channels.
const TreeItemType kTreeKinds = TREE_TYPE_DEPARTMENT | TREE_TYPE_DEVICE | TREE_TYPE_CHANNEL | TREE_TYPE_IPC |
                                TREE_TYPE_DVR | TREE_TYPE_CAMERA | TREE_TYPE_SPHERICAL | TREE_TYPE_SPHERE;
// The module kind the tree filters by: channels the user may play back.
const int kTreeFilterPlayback = 2;

}  // namespace

// Result sets arrive on the query component's thread: copied there, handed to
// the page on the GUI thread.
class QTimePlayBackCtrl::QuerySubscriber : public IQuerySubsscriber {
public:
    explicit QuerySubscriber(QTimePlayBackCtrl* pPage) : m_pPage(pPage) {}

    void OnQueryInfoNotify(const QueryRecFileSet_t* pSet) override
    {
        // The set type of Post is deduced from both arguments, so the handler must take a shared
        // pointer to the same type as the set passed in; a mismatch fails to compile.
        Post(pSet, &QTimePlayBackCtrl::OnQueryInfoNotify);
    }
    void OnQueryRecordTagNotify(const QueryRecTagSet_t* pSet) override
    {
        Post(pSet, &QTimePlayBackCtrl::OnQueryRecordTagNotify);
    }
    void OnQueryRecordLockNotify(const QueryRecLockSet_t* pSet) override
    {
        Post(pSet, &QTimePlayBackCtrl::OnQueryRecordLockNotify);
    }

private:
    // The core's set lives only during the call: a copy goes to the page.
    template <class Set>
    void Post(const Set* pSet, void (QTimePlayBackCtrl::*handler)(std::shared_ptr<Set>))
    {
        // A null set is dropped here, on the calling thread, so the handlers on the page are not
        // called for it.
        if (pSet == nullptr)
            return;
        // The copy has to be finished before this call returns. A shared pointer carries it
        // because the lambda below is stored in Qt's event queue and runs later, when the core's
        // set may be gone.
        auto set = std::make_shared<Set>(*pSet);
        // Taken into a local so that the lambda captures the page and not this subscriber, which
        // it then does not need when it runs.
        QTimePlayBackCtrl* pPage = m_pPage;
        // The page is also the context object: the lambda runs on the page's thread, and Qt
        // discards the queued call if the page is destroyed first.
        QMetaObject::invokeMethod(
            pPage, [pPage, set, handler] { (pPage->*handler)(set); }, Qt::QueuedConnection);
    }

    // Not owned. The page owns the subscriber through a unique_ptr, so the pointer holds as long
    // as UnInit has made the query core forget the subscriber before the page goes.
    QTimePlayBackCtrl* m_pPage;
};

// The subscriber gets the page's address while the page is still under construction; it just
// stores the pointer. Nothing here needs a client component: those arrive later through
// InitComponents.
QTimePlayBackCtrl::QTimePlayBackCtrl(QWidget* pParent)
    : QPlayBackBaseDlg(pParent), m_pSubscriber(std::make_unique<QuerySubscriber>(this))
{
    setObjectName("QTimePlayBackCtrl");
    setWindowTitle(tr("QTimePlayBackCtrl"));
    m_pListener = new QPlayBackListener(this);
    // Midnight of the current day, so the search day starts out as today until something else sets
    // it.
    m_dtQueryDay = QNoDstDateTime(QDate::currentDate(), QTime(0, 0, 0));
    m_pThumbTimer = new QTimer(this);
    // Sets the pace of one tick a second without starting the timer; UnInit stops it whether or
    // not it was running.
    m_pThumbTimer->setInterval(1000);
    connect(m_pThumbTimer, &QTimer::timeout, this, &QTimePlayBackCtrl::OnTimeOut);
    // The shell runs the build order once it has initialised the page; a page
    // made elsewhere (a test) gets it here.
    InitWindowSize();
    LoadModuleStyleSheet(this, "QPlayBackCtrl", objectName());
}

QTimePlayBackCtrl::~QTimePlayBackCtrl()
{
    // Has to come first, while the grid, dialogs and trees that it detaches from the components
    // still exist. After an earlier Release it runs a second time, where the cleared flags and
    // pointers make it pass over the work already done.
    UnInit();
    // The bar and the time line come home to be deleted with the page.
    if (m_bFullScreen)
        OnFullScreenBtnClicked();
    // Hiding the cells on the way out reports the mouse in them: nothing here hears it.
    if (m_pGrid != nullptr)
        disconnect(m_pGrid, nullptr, this, nullptr);
}

// Builds the widgets and leaves the wiring to the page's other signals for InitConnect. Both
// height arguments are ignored: the bar takes QPlayBackCtrlBar::kHeight and the time line a fixed
// 130.
void QTimePlayBackCtrl::InitWidgets(int /*nBarHeight*/, int /*nProgressHeight*/)
{
    // The grid pointer doubles as the mark that the page is built, so when the shell repeats the
    // build order after the constructor, no second set of widgets appears.
    if (m_pGrid != nullptr)
        return;
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->setSpacing(6);
    auto* pTop = new QWidget(this);
    pTop->setObjectName("widget_2");
    auto* pTopLayout = new QHBoxLayout(pTop);
    pTopLayout->setContentsMargins(1, 0, 4, 0);
    pTopLayout->setSpacing(4);

    m_pView = new QWidget(pTop);
    m_pView->setObjectName("widget");
    auto* pViewLayout = new QVBoxLayout(m_pView);
    pViewLayout->setContentsMargins(0, 0, 0, 0);
    pViewLayout->setSpacing(0);
    // The grid is made with its largest window count at once; a smaller split changes what is
    // shown, while per-window loops over kMaxWnd keep valid indexes.
    m_pGrid = new QTimePlayBackWnd(m_pView, QTimePlayBackWnd::kMaxWnd);
    m_pGrid->setObjectName("m_pPlayer");
    pViewLayout->addWidget(m_pGrid, 1);
    m_pBar = new QPlayBackCtrlBar(m_pView);
    m_pBar->setObjectName("m_pPlayBackCtrlBar");
    m_pBar->setFixedHeight(QPlayBackCtrlBar::kHeight);
    pViewLayout->addWidget(m_pBar);
    pTopLayout->addWidget(m_pView, 1);

    m_pSide = new QWidget(pTop);
    m_pSide->setObjectName("m_pQueryRecordCtrl");
    auto* pSideLayout = new QVBoxLayout(m_pSide);
    pSideLayout->setContentsMargins(0, 0, 0, 0);
    // The side column is wider than a query panel of 191 fixed: 280 at the least (the panel's own
    // 272 and the margins) so that its texts fit in both languages, in a splitter so the operator
    // widens it for long channel names. Above the panel a button row picks the tree shown (the
    // organisation is the panel's own tree; favourites and history take its place), below it two
    // shortcuts open the record list and the local-file page. The switcher and the shortcuts are
    // this client's own additions: the control bar's record list button and the local resources
    // reach the same windows.
    auto* pTreeButtons = new QHBoxLayout;
    pTreeButtons->setSpacing(0);
    auto* pTreeGroup = new QButtonGroup(m_pSide);
    m_pTreeTabs = new QStackedWidget(m_pSide);
    m_pQueryEntry = new QQueryRecordCtrl(m_pSide);
    m_pOrgTree = m_pQueryEntry->TreeWnd();
    m_pFavTree = new QDeviceTreeWndFav(m_pTreeTabs);
    m_pHistoryTree = new QDeviceTreeWndHistory(m_pTreeTabs);
    const std::pair<QDeviceTreeWnd*, QString> trees[] = {
        {m_pOrgTree, tr("Organization")}, {m_pFavTree, tr("Favorites")}, {m_pHistoryTree, tr("History")}};
    for (const auto& tree : trees) {
        // The organisation tree belongs to the query panel and stays in it. Putting it into the
        // stack would take it out of the panel, because a stacked widget becomes the parent of its
        // pages.
        if (tree.first != m_pOrgTree)
            m_pTreeTabs->addWidget(tree.first);
        auto* pBtn = new QPushButton(tree.second, m_pSide);
        pBtn->setToolTip(tree.second);
        pBtn->setMinimumWidth(0);
        // With the width hint ignored and no minimum width, the three buttons share the row evenly
        // and a long translation cannot force the column wider. The tooltip carries the full text
        // when the button cuts it.
        pBtn->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        pBtn->setCheckable(true);
        pBtn->setChecked(tree.first == m_pOrgTree);
        pTreeGroup->addButton(pBtn);
        pTreeButtons->addWidget(pBtn);
        // A plain copy for the lambda: the loop variable is a reference into a local array that is
        // gone when the button is clicked.
        QDeviceTreeWnd* pTree = tree.first;
        connect(pBtn, &QPushButton::clicked, this, [this, pTree] { ShowTree(pTree); });
        m_treeButtons[pTree] = pBtn;
    }
    pSideLayout->addLayout(pTreeButtons);
    pSideLayout->addWidget(m_pTreeTabs, 1);
    pSideLayout->addWidget(m_pQueryEntry, 1);
    ShowTree(m_pOrgTree);
    auto* pDownloadsBtn = new QPushButton(tr("Downloads"), m_pSide);
    pDownloadsBtn->setObjectName("BTN_DOWNLOADS");
    pSideLayout->addWidget(pDownloadsBtn);
    connect(pDownloadsBtn, &QPushButton::clicked, this, &QTimePlayBackCtrl::OnClickRecordList);
    auto* pLocalBtn = new QPushButton(tr("Local playback"), m_pSide);
    pLocalBtn->setObjectName("BTN_LOCAL_PLAYBACK");
    pLocalBtn->setToolTip(tr("Play recordings on this computer"));
    pSideLayout->addWidget(pLocalBtn);
    connect(pLocalBtn, &QPushButton::clicked, this, &QTimePlayBackCtrl::OpenLocalPlayback);
    // The tree as wide as the operator drags it, its designed width the least.
    pTopLayout->addWidget(m_pSide);
    SplitRow(pTopLayout, m_pView, m_pSide, 280);
    pLayout->addWidget(pTop, 1);

    m_pTimeLine = new QPlaybackProgressModule(this);
    m_pTimeLine->setObjectName("m_pPlayProgress");
    m_pTimeLine->setFixedHeight(130);
    pLayout->addWidget(m_pTimeLine);

    // These pointers name the same three widgets a second time. Ownership stays with the Qt
    // parents, so neither set may be deleted by hand.
    m_pPlayWnd = m_pGrid;
    m_pCtrlBar = m_pBar;
    m_pProgress = m_pTimeLine;

    // An empty container in normal view. OnFullScreenBtnClicked moves the control bar and the time
    // line into it, and the event filter installed here places it on the screen.
    m_pFullScreenBar = new QWidget(m_pView);
    auto* pFullLayout = new QVBoxLayout(m_pFullScreenBar);
    pFullLayout->setContentsMargins(0, 0, 0, 0);
    pFullLayout->setSpacing(0);
    m_pFullScreenBar->installEventFilter(this);
    m_pFullScreenBar->hide();

    m_pCustomSplitDlg = new QCustomSplitDlg(&CWndSplitStore::Instance(), this, kMaxWnd);
    m_pCustomSplitDlg->hide();
    connect(m_pCustomSplitDlg, &QCustomSplitDlg::sgnOnCustomSplit, this,
            &QTimePlayBackCtrl::OnCustomSplitChanged);
    m_pTagList = new QTagMgrDlg(this);
    m_pTagList->InitTable();
    m_pTagList->hide();
    // The page owns this set of callbacks while the tag list holds a raw pointer to it, so it must
    // not be replaced or reset while the list can still call back.
    m_pTagCalls = std::make_unique<CTagListCalls>();
    m_pTagCalls->playTag = [this](RecordTagItem tag, int) {
        // The window is read when a tag is played, not when the callback is made, so the seek goes
        // to the window the tag list belongs to at that moment.
        const int n = m_nTagWnd;
        // Without a record at the tag's time the window is left where it is: the operator gets a
        // notice and the list gets -1. A seek that is passed on returns 0.
        if (!HasRecordAt(n, tag.nTagTime)) {
            ShowNotifyDlg(tr("No record at this time"));
            return -1;
        }
        SeekWindow(n, tag.nTagTime);
        return 0;
    };
    // The two callbacks set further down still reach the list, because it was given the address of
    // the object and not a copy.
    m_pTagList->SetTagListListener(m_pTagCalls.get());
    // A tag the manager deleted leaves the rows of its channel.
    m_pTagCalls->delTag = [this](RecordTagItem tag) {
        // The id is a fixed-size character array that may be filled to its last byte without a
        // closing zero, so the length is bounded by the array.
        const QString strChannel =
            QString::fromUtf8(tag.szCameraId, int(strnlen(tag.szCameraId, sizeof tag.szCameraId)));
        for (int n = 0; n < kMaxWnd; ++n) {
            const Grid::PlayCtrlInfo* pInfo = m_pGrid->Record(n);
            // Several windows can show one channel, so the loop goes on after a match. An empty id
            // is skipped, since it would match windows whose record has no channel id either.
            if (pInfo == nullptr || strChannel.isEmpty() || pInfo->strCameraId != strChannel)
                continue;
            // Takes the tag out of the window's state first; the redraw that follows then shows
            // the row without it.
            UnmarkTag(n, tag.nTagId);
            RedrawRow(n);
        }
        return 0;
    };
    // A tag the manager changed is changed in every window that lists it.
    m_pTagCalls->modifyTag = [this](RecordTagItem tag) {
        for (WndState& wnd : m_wnds) {
            // Entries are looked up by tag id and replaced whole. A window that does not list the
            // tag is left alone, so an edit does not add the tag anywhere.
            const auto it = wnd.tagItems.find(tag.nTagId);
            if (it != wnd.tagItems.end())
                it->second = tag;
        }
        return 0;
    };
    m_pDownloadDlg = new QDownloadByDlg(this);
    m_pDownloadMgr = new QDownLoadMgrDlg(this);
    m_pDownloadMgr->hide();
    connect(m_pDownloadMgr, &QDownLoadMgrDlg::sgnClearCenterFile, this,
            &QTimePlayBackCtrl::OnClearCenterPlaySeriesFiles);
    m_pDownloadDlg->SetManager(m_pDownloadMgr);
    m_pDownloadDlg->setGeometry(200, 200, 540, 560);
    // Starting folder for downloads, in force until SetRecordPath gives another one that is not
    // empty.
    m_pDownloadDlg->SetDownloadPath(QAppPaths::RecordFolder());
    m_pDownloadDlg->hide();

    // The time line's rows: one per window, pictures per record state. Set up
    // whatever the settings hold, so a page without a time-line colour still
    // shows its records; the settings add only the colour and the height.
    m_pTimeLine->InitProgressBars(QNoDstDateTime(QDate::currentDate(), QTime(12, 0, 0)), kMaxWnd, 4);
    // One colour and the record type numbers that share it.
    struct StatePicture {
        QColor colour;
        std::initializer_list<int> types;
    };
    // Maps record types to colours. Types 3, 4 and 5 share one picture, for example, while 2 and 8
    // each have their own. A type missing from the table gets no picture here, so a new type needs
    // an entry.
    const StatePicture pictures[] = {{QColor(0x30, 0xa4, 0x6c), {1, 6, 7}},
                                     {QColor(0xf5, 0xa5, 0x24), {3, 4, 5}},
                                     {QColor(0xe5, 0x48, 0x4d), {2}},
                                     {QColor(0x3d, 0x8b, 0xfd), {8}}};
    for (const StatePicture& state : pictures) {
        // Painted once per colour and handed to each type of that group, so types in one group
        // look the same on the time line.
        QPixmap picture(25, 12);
        picture.fill(state.colour);
        for (int nType : state.types)
            m_pTimeLine->SetRecordTypePixmap(nType, picture);
    }
    for (int i = 0; i < kMaxWnd; ++i)
        SetRowTitle(i);
    // Starts with four windows. The settings are applied at the very end, when each widget they
    // may touch exists, and can still change what was set before.
    SetSplitNum(4);

    m_pCutPosMenu = new QCutPosMenu(this);
    m_pLockTimer = new QTimer(this);
    // Only the interval is set here; UnInit stops the timer together with clearing the lock book,
    // so that late ticks find no pending work.
    m_pLockTimer->setInterval(1000);
    ApplySettings(PlaybackPageSettings::Read(QAppPaths::ConfigFile(QStringLiteral("Config.xml")),
                                             QAppPaths::SettingsFile()));
}

int QTimePlayBackCtrl::InitLayout()
{
    // Creates nothing: it reports whether the three layouts are present, 0 when they are and -1
    // when one is missing.
    return m_pHLayout != nullptr && m_pVLayout != nullptr && m_pMainLayout != nullptr ? 0 : -1;
}

// Ties the widgets to the page's handlers. InitWidgets must have run, as the grid test shows, and
// the method is meant to run once: Qt does not merge equal connections, so a repeat would run each
// handler twice per signal.
int QTimePlayBackCtrl::InitConnect()
{
    if (m_pGrid == nullptr)
        return -1;
    connect(m_pGrid, &QTimePlayBackWnd::sgnPlayFinish, this, &QTimePlayBackCtrl::OnPlayFinish);
    connect(m_pGrid, &QTimePlayBackWnd::sgnCloseWnd, this, &QTimePlayBackCtrl::OnCloseVideo);
    connect(m_pGrid, &QTimePlayBackWnd::sgnCloseAllWnd, this, &QTimePlayBackCtrl::OnCloseAllVideo);
    connect(m_pGrid, &QTimePlayBackWnd::sgnChangeVideoScreen, this,
            &QTimePlayBackCtrl::OnFullScreenBtnClicked);
    connect(m_pGrid, &QTimePlayBackWnd::sgnPlaybackMatrix, this, &QTimePlayBackCtrl::OnPlaybackMatrix);
    connect(m_pGrid, &QTimePlayBackWnd::sgnNotifyMatrixRet, this, &QTimePlayBackCtrl::OnPlaybackMatrixResult);
    connect(m_pGrid, &QBasePlayWnd::sgnWndClick, this, &QTimePlayBackCtrl::OnWndClick);
    connect(m_pGrid, &QBasePlayWnd::sgnKeyPressed, this, &QTimePlayBackCtrl::OnkeyPress);
    connect(m_pGrid, &QTimePlayBackWnd::sgnWndChange, this, &QTimePlayBackCtrl::OnWndChange);
    connect(m_pGrid, &QBasePlayWnd::sgnVideoWndIn, this, &QTimePlayBackCtrl::OnVideoWndIn);
    // A channel dragged from a tree lands in the window it was dropped on.
    connect(m_pGrid, &QBasePlayWnd::sgnAcceptTreeDropEvent, this, [this](void* pWnd, void* pItem) {
        // The signal does not tell which tree the item was dragged from, so the drop is offered to
        // all three.
        for (QDeviceTreeWnd* pTree : {m_pOrgTree, m_pFavTree, m_pHistoryTree})
            pTree->OnAcceptDropEvent(quintptr(pWnd), quintptr(pItem));
    });
    // The grid's share goes to the shell's sharing service, over this page.
    connect(m_pGrid, &QTimePlayBackWnd::sgnOpenShareVideoDlg, this, &QTimePlayBackCtrl::OnOpenShareVideoDlg);
    for (QDeviceTreeWnd* pTree : {m_pOrgTree, m_pFavTree, m_pHistoryTree}) {
        // A double click and a drag end in the same handler, so both ways of picking a channel
        // open it alike.
        connect(pTree, &QDeviceTreeWnd::sgnItemDbClicked, this,
                [this](TreeItem* pItem, QWidget*) { OnTreeItemOpened(pItem); });
        connect(pTree, &QDeviceTreeWnd::sgnItemDrag, this,
                [this](TreeItem* pItem, int, int, QWidget*) { OnTreeItemOpened(pItem); });
    }
    // Queued, so the dialog's own close handling has returned before the page brings its window to
    // the front.
    connect(m_pDownloadDlg, &QDownloadByDlg::sgnDlgClose, this, &QTimePlayBackCtrl::OnSubDlgClose,
            Qt::QueuedConnection);
    connect(m_pTagList, &QTagMgrDlg::sgnDlgClose, this, &QTimePlayBackCtrl::OnSubDlgClose,
            Qt::QueuedConnection);
    // The query panel runs the search; its answers fill the windows from the one picked.
    connect(m_pQueryEntry, &QQueryRecordCtrl::SgnRecordQueryNotify, this,
            [this](RecordFileSetPtr pSet) { OnQueryInfoNotify(std::make_shared<QueryRecFileSet_t>(*pSet)); });
    connect(m_pQueryEntry, &QQueryRecordCtrl::SgnTagQueryNotify, this,
            [this](RecordTagSetPtr pSet) { OnSearchTagSet(std::make_shared<QueryRecTagSet_t>(*pSet)); });
    connect(m_pQueryEntry, &QQueryRecordCtrl::SgnLockRecordNotify, this, [this](RecordLockSetPtr pSet) {
        OnQueryRecordLockNotify(std::make_shared<QueryRecLockSet_t>(*pSet));
    });
    connect(m_pQueryEntry, &QQueryBaseCtrl::sgnBtnSearchClickedWithoutRes, this,
            [this] { m_pQueryEntry->SetSelectedWnd(SelectedWnd()); });
    connect(m_pQueryEntry, &QQueryBaseCtrl::sgnBnSearchClicked, this, &QTimePlayBackCtrl::OnSearchBtnClicked);
    connect(m_pQueryEntry, &QQueryRecordCtrl::sgnSearchFailed, this,
            [this](int nResult) { ShowNotifyDlg(QueryResultText(nResult)); });
    connect(m_pQueryEntry, &QQueryRecordCtrl::SgnShowNotifyCheckItemMore, this,
            &QTimePlayBackCtrl::OnShowQueryData);
    connect(m_pQueryEntry, &QQueryRecordCtrl::SgnClearPlayBackInfo, this,
            &QTimePlayBackCtrl::OnClearPlayBackInfo);
    connect(m_pQueryEntry, &QQueryRecordCtrl::SgnCloseAllWnd, this, &QTimePlayBackCtrl::OnCloseAllVideo);
    connect(m_pQueryEntry, &QQueryRecordCtrl::SgnSelectFirstWnd, this, [this] { m_pGrid->SelectWnd(0); });
    connect(this, &QTimePlayBackCtrl::sgnWndDivisionChanged, m_pQueryEntry,
            &QQueryRecordCtrl::OnGetCurWndDivision);
    // The signal reports later changes; the split already in force is handed over once here, so
    // the panel starts with the right number of windows.
    m_pQueryEntry->OnGetCurWndDivision(m_pGrid->SmartWnd()->GetSplitNum());
    // Nothing ticked, the search takes the channel the operator stands on.
    m_pQueryEntry->SetCurrentChannelSource([this]() -> std::string {
        // Asked at search time, so it follows whichever tree is shown then. An id holding a '$'
        // passes as a channel: "17$2" is returned as it is, while "17", like having no current
        // item, gives an empty string.
        TreeItem* pItem = m_pShownTree != nullptr ? m_pShownTree->GetCurrentItem() : nullptr;
        const std::string strId = pItem != nullptr ? pItem->GetId() : std::string();
        return strId.find('$') != std::string::npos ? strId : std::string();
    });

    connect(m_pBar, &QPlayBackCtrlBar::sgnPlayBtnClicked, this, &QTimePlayBackCtrl::OnPlayBtnClicked);
    connect(m_pBar, &QPlayBackCtrlBar::sgnStopBtnClicked, this, &QTimePlayBackCtrl::OnStopBtnClicked);
    connect(m_pBar, &QPlayBackCtrlBar::sgnSyncBtnClicked, this, &QTimePlayBackCtrl::OnSyncBtnClicked);
    connect(m_pBar, &QPlayBackCtrlBar::sgnOneFrameAheadBtnClicked, this,
            &QTimePlayBackCtrl::OnOneFrameAheadBtnClicked);
    connect(m_pBar, &QPlayBackCtrlBar::sgnBackBtnClicked, this, &QTimePlayBackCtrl::OnBackBtnClicked);
    connect(m_pBar, &QPlayBackCtrlBar::sgnSilenceBtnClicked, this, &QTimePlayBackCtrl::OnSilenceBtnClicked);
    connect(m_pBar, &QPlayBackCtrlBar::sgnSpeedChanged, this, &QTimePlayBackCtrl::OnSpeedChanged);
    connect(m_pBar, &QPlayBackCtrlBar::sgnSplitChanged, this, &QTimePlayBackCtrl::OnSplitChanged);
    connect(m_pBar, &QPlayBackCtrlBar::sgnCustomSplitClicked, this, &QTimePlayBackCtrl::OnCustomSplitClicked);
    connect(m_pBar, &QPlayBackCtrlBar::sgnVolumeChanged, this, &QTimePlayBackCtrl::OnVolumeChanged);
    connect(m_pBar, &QPlayBackCtrlBar::sgnFullScreenBtnClicked, this,
            &QTimePlayBackCtrl::OnFullScreenBtnClicked);
    connect(m_pBar, &QPlayBackCtrlBar::sgnScaleCurSelChanged, this, &QTimePlayBackCtrl::OnScaleCurSelChanged);
    connect(m_pBar, &QPlayBackCtrlBar::sgnShowDownloadByDlg, this,
            &QTimePlayBackCtrl::OnBarShowDownloadByDlg);
    connect(m_pBar, &QPlayBackCtrlBar::sgnClickRecordList, this, &QTimePlayBackCtrl::OnClickRecordList);

    connect(m_pTimeLine, &QPlaybackProgressModule::ProgressBarDoubleClicked, this,
            &QTimePlayBackCtrl::OnDbClickedProgressBar);
    connect(m_pTimeLine, &QPlaybackProgressModule::ProgressSelectes, this,
            &QTimePlayBackCtrl::OnChannelBtnClicked);
    connect(m_pTimeLine, &QPlaybackProgressModule::sgnProgressBarRightClicked, this,
            &QTimePlayBackCtrl::OnRightClickedProgressBar);
    connect(m_pTimeLine, &QPlaybackProgressModule::FilterBtnClicked, this,
            &QTimePlayBackCtrl::OnRecFilterBtnClicked);
    connect(m_pTimeLine, &QPlaybackProgressModule::ShowRealTimePlayBack, this,
            &QTimePlayBackCtrl::OnShowRealTimePlayBack);
    connect(m_pTimeLine, &QPlaybackProgressModule::HideRealTimePlayBack, this,
            &QTimePlayBackCtrl::OnHideRealTimePlayBack);
    connect(m_pCutPosMenu, &QMenu::triggered, this, &QTimePlayBackCtrl::OnCutPosMenuClick);
    connect(m_pLockTimer, &QTimer::timeout, this, &QTimePlayBackCtrl::OnLockRecTimeOut);
    // The listener's signals are queued, so these handlers run from the page's event loop after
    // the playback callback has returned, not inside it.
    connect(m_pListener, &QPlayBackListener::SgnGeneralJsonNotify, this,
            &QTimePlayBackCtrl::OnGeneralJsonTransNotify, Qt::QueuedConnection);

    connect(m_pListener, &QPlayBackListener::SgnStreamRunState, this, &QTimePlayBackCtrl::OnStreamRunState,
            Qt::QueuedConnection);
    connect(m_pListener, &QPlayBackListener::SgnCenterNextFilePlay, this,
            &QTimePlayBackCtrl::OnCenterNextFilePlay, Qt::QueuedConnection);
    // The manager tells every download's end; a range that stops unseen says why.
    connect(m_pDownloadDlg, &QDownloadByDlg::sgnDownloadFinished, this, [this](int nResult, const QString&) {
        if (nResult != 0 && !m_pDownloadDlg->isVisible())
            ShowNotifyDlg(m_pDownloadDlg->StatusText());
    });
    // The answer of an add made here: the manager follows deletes and edits itself.
    connect(m_pListener, &QPlayBackListener::SgnOnRecordTagNotify, this,
            &QTimePlayBackCtrl::OnRecordTagNotify, Qt::QueuedConnection);
    UpdateCtrlBar();
    return 0;
}

// Stores the shared components and passes them on to the grid, the dialogs, the query panel and
// the trees. The page does not own them; UnInit drops the pointers without deleting anything.
// InitWidgets must have run, because its widgets are used unchecked.
int QTimePlayBackCtrl::InitComponents(RWSdk::IRWSDKEntity* pEntity, IPlaybackComponent* pPlayback,
                                      IRenderComponent* pRender, CQueryComponent* pQuery,
                                      CTreeMsgTransfer* pTreeWorker, IDownloadComponent* pDownload,
                                      IDeviceInfoComponent* pDeviceInfo, IIvsDrawComponent* pIvsDraw,
                                      IClientInitComponent* pLogin, IPicAccessComponent* pPicAccess,
                                      IRecordAccessComponent* pRecordAccess,
                                      IDownUploadPicComponent* /*pDownUploadPic*/,
                                      IOprLogHandleComponent* pOprLog, QSnapPic* pSnap,
                                      ITVMatrixTaskComponent* pTvMatrix)
{
    // All are checked before any is stored, so a refused call leaves the page as it was. The tree
    // worker, the record access and the picture upload component are not in the test: the first
    // two may be null and the last is unused.
    if (pEntity == nullptr || pPlayback == nullptr || pRender == nullptr || pQuery == nullptr ||
        pDownload == nullptr || pDeviceInfo == nullptr || pIvsDraw == nullptr || pLogin == nullptr ||
        pPicAccess == nullptr || pSnap == nullptr || pOprLog == nullptr || pTvMatrix == nullptr)
        return -1;
    // A second call keeps the components of the first and reports success without looking at the
    // new ones. To change them, call UnInit first, which clears this flag.
    if (m_bPlaying)
        return 0;
    m_pEntity = pEntity;
    m_pPlayback = pPlayback;
    m_pRender = pRender;
    m_pQuery = pQuery;
    m_pDownload = pDownload;
    m_pDeviceInfo = pDeviceInfo;
    m_pIvsDraw = pIvsDraw;
    m_pClientInit = pLogin;
    m_pPicAccess = pPicAccess;
    m_pOprLog = pOprLog;
    m_pSnap = pSnap;
    m_pTvMatrix = pTvMatrix;
    // The flags record what has to be undone: UnInit tests the query, download and playback flags
    // separately and clears each after its own part.
    m_bRendering = m_bPlaying = m_bQuerying = m_bDownloading = true;
    connect(m_pSnap, &QSnapPic::sgnPictureSaved, this,
            [this](const QString& strFile) { ShowNotifyDlg(tr("Picture saved: %1").arg(strFile)); });
    connect(m_pSnap, &QSnapPic::sgnPictureFailed, this,
            [this](const QString&, const QString& strReason) { ShowNotifyDlg(strReason); });

    // Only the streams the page opened are told to it.
    m_pPlayback->AddListen(m_pListener, false);
    // The range dialog and the manager both work on the one download component, which is why
    // Disable, OnGrantChange and UnInit have to deal with both.
    m_pDownloadDlg->SetComponents(m_pDownload);
    // An unreadable list of the last run is left for the operator, never written over.
    m_pDownloadMgr->SetStore(QString());
    m_pDownloadMgr->SetComponents(m_pDownload);
    m_pDownloadMgr->SetDeviceInfo(pDeviceInfo);
    m_pDownloadMgr->SetRecordAccess(pRecordAccess);
    m_pDownloadMgr->SetOprLog(pOprLog);
    m_pQueryEntry->SetWSDK(pEntity);
    m_pQueryEntry->InitQuery(pDeviceInfo, m_pQuery, pOprLog);

    m_pGrid->SetPlaybackComponent(m_pPlayback, m_pRender, pOprLog, pDeviceInfo, pTvMatrix);
    m_pGrid->SetLastPlaybackListener(m_pListener);
    m_pGrid->SetIvsDraw(pIvsDraw);
    // Gives the grid a pointer back to the page; UnInit sets it to null before the page can go.
    m_pGrid->SetPlayBackCtrl(this);
    auto* pAction = new QPBRClickAction(m_pGrid, nullptr);
    pAction->SetTimePlayBackWnd(m_pGrid);
    m_pGrid->InstallRClickAction(pAction);
    m_pTagList->InitComponents(m_pPlayback, pDeviceInfo, pLogin);
    // The play mode was read from the settings while the widgets were built, so it is known by
    // now.
    m_pPlayback->SetDeviceStreamType(m_settings.nPlayMode);

    // Without the shell's worker the trees stay empty.
    m_pTreeWorker = pTreeWorker;
    BuildTrees();
    m_pQueryEntry->SetSelectedWnd(0);
    return 0;
}

// Hands the worker to the trees, sets them up and asks for their contents, in that order: a
// request needs both the worker and a tree that is already initialised. Without a worker it does
// nothing.
void QTimePlayBackCtrl::BuildTrees()
{
    if (m_pTreeWorker == nullptr)
        return;
    const std::string strHistory = QAppPaths::DataFile("PlaybackHistory.xml").toStdString();
    for (QDeviceTreeWnd* pTree : {m_pFavTree, m_pHistoryTree}) {
        pTree->SetTreeMsgTransfer(m_pTreeWorker);
        pTree->SetFilterMode(kTreeFilterPlayback);
    }
    // Channels are ticked in the query panel's organisation to query several at once.
    m_pQueryEntry->SetTreeMsgTransfer(m_pTreeWorker);
    m_pOrgTree->SetTreeMsgTransfer(m_pTreeWorker);
    // The panel sets up its own organisation tree; the two trees below are set up by the page, and
    // the history tree is the one given a file path.
    m_pQueryEntry->InitTree();
    m_pFavTree->InitDeviceTreeCtrl(kTreeKinds, false, false, 1, 0, false, "", 0);
    m_pHistoryTree->InitDeviceTreeCtrl(kTreeKinds, false, false, 1, 0, false, strHistory, 0);
    m_pTreeWorker->LoadFavourite();
    for (QDeviceTreeWnd* pTree : {m_pOrgTree, m_pFavTree, m_pHistoryTree})
        pTree->RequestTree();
}

// Makes the local playback window on first use and shows the same one on later calls. Returns null
// when it could not be started.
QLocalPlayBackCtrl* QTimePlayBackCtrl::OpenLocalPlayback()
{
    if (m_pLocalPage == nullptr) {
        auto* pPage = new QLocalPlayBackCtrl(this);
        pPage->setWindowFlags(Qt::Window);
        // The pointer member is set only after a successful start, so a failure leaves it null and
        // the next click tries again from the beginning.
        if (pPage->Init() != 0) {
            delete pPage;
            ShowNotifyDlg(tr("Local playback cannot start"));
            return nullptr;
        }
        if (m_pIvsDraw != nullptr)
            pPage->SetIvsDrawComponent(m_pIvsDraw);
        pPage->resize(1024, 700);
        // A window of its own: the skin's background under its texts, over the middle of the program.
        QPalette palette = pPage->palette();
        palette.setColor(QPalette::Window, QSkinPalette::Color(QSkinPalette::Window));
        palette.setColor(QPalette::WindowText, QSkinPalette::Color(QSkinPalette::Text));
        pPage->setPalette(palette);
        pPage->setAutoFillBackground(true);
        // Needs the size set above. For 1024 by 700 the page's own centre is (511, 349), so with
        // the program's window centred at (960, 540) the page's corner goes to (449, 191).
        pPage->move(window()->frameGeometry().center() - pPage->rect().center());
        m_pLocalPage = pPage;
    }
    m_pLocalPage->show();
    m_pLocalPage->raise();
    m_pLocalPage->activateWindow();
    // Runs on each call, also when the window was open before, so each click leads straight to
    // choosing a file.
    m_pLocalPage->OnOpenClicked();
    return m_pLocalPage;
}

// Detaches the page from the components in a fixed order: query results first, then trees,
// downloads and playback, and the pointers last, since the steps before still use them. It may be
// called again, and before InitComponents, but it needs the widgets.
int QTimePlayBackCtrl::UnInit()
{
    // No result set may reach the page once it starts going; the shell's
    // components stay for the other pages.
    if (m_bQuerying) {
        // The flag is set only after InitComponents has stored the query component, so m_pQuery
        // needs no test of its own; the core behind it does.
        if (CQueryImp* pCore = m_pQuery->GetQueryImp())
            pCore->Forget(m_pSubscriber.get());
        m_bQuerying = false;
    }
    if (m_pLocalPage != nullptr) {
        m_pLocalPage->UnInit();
        m_pLocalPage->hide();
    }
    m_pThumbTimer->stop();
    m_lstQueryResult.clear();
    m_vecLockResult.clear();
    m_vecTagResult.clear();
    // Answers and ticks still on their way find nothing to finish.
    m_lockBook.Clear();
    m_pLockTimer->stop();
    if (m_pMatrixSelWnd != nullptr) {
        m_pMatrixSelWnd->UnInit();
        delete m_pMatrixSelWnd;
        // Cleared so that Disable and Enable, which test this pointer, pass over the deleted
        // window.
        m_pMatrixSelWnd = nullptr;
    }
    if (m_pTreeWorker != nullptr) {
        for (QDeviceTreeWnd* pTree : {m_pOrgTree, m_pFavTree, m_pHistoryTree})
            pTree->UnInitDeviceTreeCtrl();
        // With the worker gone, a later showEvent no longer asks the organisation tree to reload.
        m_pTreeWorker = nullptr;
    }
    if (m_bDownloading) {
        // A download stopped here is no notice: the page is closing.
        const QSignalBlocker quiet(m_pDownloadDlg);
        m_pDownloadDlg->SetComponents(nullptr);
        // The manager is detached from the download component before its other components are
        // taken away.
        m_pDownloadMgr->Detach();
        m_pDownloadMgr->SetDeviceInfo(nullptr);
        m_pDownloadMgr->SetRecordAccess(nullptr);
        m_bDownloading = false;
    }
    if (m_bPlaying) {
        m_pGrid->CloseBackPreview();
        // Covers windows hidden by a smaller split too. The streams stop while the grid still has
        // its playback component, and the listener is removed only after that.
        for (unsigned i = 0; i < unsigned(kMaxWnd); ++i)
            m_pGrid->StopSinglePlay(i);
        m_pGrid->UnInit();
        m_pGrid->SetPlayBackCtrl(nullptr);
        m_pTagList->UninitComponents();
        m_pPlayback->DeleteListen(m_pListener);
        m_bPlaying = false;
    }
    if (m_pSnap != nullptr) {
        // Cuts the notice handlers that InitComponents connected. Without this they would be
        // connected twice after a new InitComponents with the same object, and each picture would
        // be reported twice.
        disconnect(m_pSnap, nullptr, this, nullptr);
        m_pSnap = nullptr;
    }
    m_bRendering = false;
    // From here the null pointers are the sign that the page is detached: HandleUploadLog answers
    // kMissing and OnGrantChange answers -1.
    m_pPlayback = nullptr;
    m_pRender = nullptr;
    m_pQuery = nullptr;
    m_pDownload = nullptr;
    m_pPicAccess = nullptr;
    m_pIvsDraw = nullptr;
    m_pTvMatrix = nullptr;
    m_pClientInit = nullptr;
    m_pDeviceInfo = nullptr;
    m_pOprLog = nullptr;
    m_pDownloadMgr->SetOprLog(nullptr);
    m_pQueryEntry->UnInit();
    m_pEntity = nullptr;
    return 0;
}

void QTimePlayBackCtrl::ShowNotifyDlg(const QString& strText)
{
    // Kept before the signals go out, so a slot that asks for the last notice already finds this
    // one.
    m_strLastNotice = strText;
    // The text goes in as an argument to "%s", so a percent sign in a file name or message is
    // printed and not read as a format.
    WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_INFO, "notice: %s", strText.toUtf8().constData());
    PageServicesOf(this).Notify(strText);
    emit sgnNotice(strText);
    emit sgnShowNotifyDlg(strText);
}

int QTimePlayBackCtrl::HandleUploadLog(const char* pszText1, const char* pszText2)
{
    if (m_pOprLog == nullptr || pszText1 == nullptr || pszText2 == nullptr)
        return TimePlayBackCtrlResult::kMissing;
    // Stamps the entry with the current time in milliseconds since 1970 and returns the log
    // component's own result.
    return m_pOprLog->UploadOprLog(kOprLogPlayback, QNoDstDateTime::currentDateTime().toMSecsSinceEpoch(),
                                   pszText1, pszText2, -1);
}

int QTimePlayBackCtrl::HandleUploadLog(const char* pszText)
{
    return HandleUploadLog(pszText, "");
}

void QTimePlayBackCtrl::OnSubDlgClose()
{
    // In full screen the grid is a window of its own, so asking the grid for its window activates
    // the one the operator sees; otherwise that is the window holding the page.
    m_pGrid->window()->activateWindow();
}

void QTimePlayBackCtrl::OnOpenShareVideoDlg(QVector<RWSdk::ShareVideoInfo> records, int nCount)
{
    if (!records.isEmpty() && nCount > 0)
        emit sgnOpenUserNotifyDlg(this, records, nCount);
}

void QTimePlayBackCtrl::OnWndChange(int nSrc, int nDest)
{
    // Both numbers index the state arrays below, so a pair with either one outside 0 to kMaxWnd -
    // 1 is ignored as a whole.
    if (nSrc < 0 || nSrc >= kMaxWnd || nDest < 0 || nDest >= kMaxWnd)
        return;
    std::swap(m_wnds[size_t(nSrc)], m_wnds[size_t(nDest)]);
    // A part of a time slice goes with its cell, and stops at its own end there.
    std::swap(m_sliceEnd[size_t(nSrc)], m_sliceEnd[size_t(nDest)]);
    for (int n : {nSrc, nDest}) {
        const Grid::PlayCtrlInfo* pInfo = m_pGrid->Record(n);
        const bool bPlaying = pInfo != nullptr && pInfo->nPlayStatus != 0;
        // Positions were swapped above, while the playing state comes from the grid. If window 3
        // stood at 3600 and moves to window 0, row 0 shows 3600 when the grid reports window 0
        // playing; a window without a record, or with status 0, gets time 0.
        m_pTimeLine->SetPlayTime(
            n, QNoDstDateTime::fromTime_t(bPlaying ? uint32_t(m_wnds[size_t(n)].nLastPos) : 0u));
        RedrawRow(n);
        SetRowTitle(n);
    }
}

void QTimePlayBackCtrl::OnkeyPress(QKeyEvent* pEvent)
{
    // Escape leaves full screen but does not enter it: the flag has to be tested because the
    // handler it calls is a toggle.
    if (pEvent != nullptr && pEvent->key() == Qt::Key_Escape && m_bFullScreen)
        OnFullScreenBtnClicked();
}

QRect QTimePlayBackCtrl::FullScreenArea() const
{
    // Uses the screen the grid is on, so full screen works on a second monitor. Callers must test
    // for an empty rectangle, which stands for no screen at all.
    QScreen* pScreen = m_pGrid->screen() != nullptr ? m_pGrid->screen() : QGuiApplication::primaryScreen();
    return pScreen != nullptr ? pScreen->geometry() : QRect();
}

void QTimePlayBackCtrl::OnVideoWndIn(int /*nWnd*/)
{
    // The bar drops to a strip at the screen's edge; the mouse on it brings it back.
    const QRect screen = FullScreenArea();
    // QRect::bottom() is the last row inside, hence the + 1: on a 1080 high screen at y 0 it is
    // 1079, so the bar's top goes to 1080 less the strip height and just the strip stays in view.
    if (m_pFullScreenBar->isVisible() && !screen.isEmpty())
        m_pFullScreenBar->move(m_pFullScreenBar->x(), screen.bottom() + 1 - kFullScreenStrip);
}

void QTimePlayBackCtrl::showEvent(QShowEvent* pEvent)
{
    // The organisation may have changed while the page was hidden.
    if (m_pTreeWorker != nullptr)
        m_pOrgTree->RequestTree();
    QPlayBackBaseDlg::showEvent(pEvent);
}

void QTimePlayBackCtrl::resizeEvent(QResizeEvent* pEvent)
{
    QWidget::resizeEvent(pEvent);
}

bool QTimePlayBackCtrl::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // In full screen the bar keeps to the bottom edge of the grid's screen.
    if (pWatched == m_pFullScreenBar && (pEvent->type() == QEvent::Show || pEvent->type() == QEvent::Enter)) {
        const QRect screen = FullScreenArea();
        // The whole bar is brought into view: on a 1080 high screen at y 0, a bar 170 high gets y
        // 910. Both the first show and the mouse entering the strip come through here, and the
        // event is still passed on.
        if (!screen.isEmpty())
            m_pFullScreenBar->setGeometry(screen.x(), screen.bottom() + 1 - m_pFullScreenBar->height(),
                                          screen.width(), m_pFullScreenBar->height());
    }
    return QPlayBackBaseDlg::eventFilter(pWatched, pEvent);
}

// Toggles full screen. The grid becomes a window of its own, and the control bar and time line
// move into a separate strip above it; leaving puts all three back where InitWidgets had them.
void QTimePlayBackCtrl::OnFullScreenBtnClicked()
{
    auto* pViewLayout = qobject_cast<QVBoxLayout*>(m_pView->layout());
    if (!m_bFullScreen) {
        m_bFullScreen = true;
        // Qt hides a widget when its window flags change, so the call that shows it has to come
        // after. The same holds for the way back.
        m_pGrid->setWindowFlags(Qt::Window);
        m_pGrid->showFullScreen();
        pViewLayout->removeWidget(m_pBar);
        layout()->removeWidget(m_pTimeLine);
        // Without a parent the strip becomes a top-level window, and no parent deletes it
        // meanwhile. That is why the destructor leaves full screen first.
        m_pFullScreenBar->setParent(nullptr);
        m_pFullScreenBar->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        m_pFullScreenBar->layout()->addWidget(m_pBar);
        m_pFullScreenBar->layout()->addWidget(m_pTimeLine);
        // Sets the height that the event filter uses when the show below makes it place the strip
        // at the bottom edge.
        m_pFullScreenBar->resize(m_pGrid->width(), m_pBar->height() + m_pTimeLine->height());
        m_pFullScreenBar->show();
        m_pBar->FullScreenButton()->setToolTip(tr("Exit Full Screen"));
        return;
    }
    m_bFullScreen = false;
    m_pFullScreenBar->layout()->removeWidget(m_pBar);
    m_pFullScreenBar->layout()->removeWidget(m_pTimeLine);
    m_pFullScreenBar->hide();
    // Becomes a child of the view again, and with it part of what the page deletes.
    m_pFullScreenBar->setParent(m_pView);
    m_pGrid->setWindowFlags(Qt::Widget);
    // Index 0 puts the grid above the control bar, and the stretch of 1 gives it the spare height
    // as before.
    pViewLayout->insertWidget(0, m_pGrid, 1);
    m_pGrid->showNormal();
    m_pGrid->show();
    m_pBar->setParent(m_pView);
    pViewLayout->addWidget(m_pBar);
    // Changing its parent hides a widget in Qt, so the bar, like the time line below, has to be
    // shown again.
    m_pBar->show();
    m_pTimeLine->setParent(this);
    layout()->addWidget(m_pTimeLine);
    m_pTimeLine->show();
    m_pBar->FullScreenButton()->setToolTip(tr("FullScreen"));
}

int QTimePlayBackCtrl::SetSplitNum(int nSplit)
{
    // When the grid refuses the number, its result is returned and the panel keeps its count. On
    // success the panel is told what the grid reports, not the number asked for.
    const int nResult = m_pGrid->SetSplitNum(nSplit);
    // A time slice is cut into as many parts as the grid has windows.
    if (nResult == 0 && m_pQueryEntry != nullptr)
        m_pQueryEntry->OnGetCurWndDivision(m_pGrid->SmartWnd()->GetSplitNum());
    return nResult;
}

void QTimePlayBackCtrl::SetLargePicAdjustment(bool bOn)
{
    m_pGrid->SetLargePicAdjust(bOn);
}

void QTimePlayBackCtrl::SetPicturePath(const QString& strFolder)
{
    // The picture settings act on the lent snapshot object. Before InitComponents and after UnInit
    // there is none: this call is then ignored, and the three below return -1.
    if (m_pSnap != nullptr)
        m_pSnap->SetUploadPath(strFolder);
}

int QTimePlayBackCtrl::SetSilentCapture(bool bSilent)
{
    if (m_pSnap == nullptr)
        return -1;
    m_pSnap->SetShowDialog(!bSilent);
    return 0;
}

int QTimePlayBackCtrl::SetPictureFormat(int nFormat)
{
    return m_pSnap != nullptr ? m_pSnap->SetPicFormat(nFormat) : -1;
}

int QTimePlayBackCtrl::SetContinuousCount(int nSpanMs, int nCount)
{
    return m_pSnap != nullptr ? m_pSnap->SetContinuousCount(nSpanMs, nCount) : -1;
}

void QTimePlayBackCtrl::SetRecordPath(const QString& strFolder)
{
    // An empty folder is ignored, so the dialog keeps the folder it has.
    if (!strFolder.isEmpty())
        m_pDownloadDlg->SetDownloadPath(strFolder);
}

int QTimePlayBackCtrl::Release()
{
    return UnInit();
}

// Takes the page out of use when the connection to the platform is gone: playback and downloads
// end, and search and time line are locked. The components stay attached, so Enable can follow
// without a new InitComponents.
int QTimePlayBackCtrl::Disable()
{
    if (m_bDisabled)
        return 0;
    m_bDisabled = true;
    // Without the central server the picker's organisation may be stale.
    if (m_pMatrixSelWnd != nullptr)
        m_pMatrixSelWnd->ClearTree();
    for (int i = 0; i < kMaxWnd; ++i)
        CloseWindowVideo(i);
    // Downloads read the platform's streams: they stop with the connection.
    if (m_bDownloading) {
        // Downloads run in three places, each stopped in its own way: the range dialog, the
        // manager's tasks, and whatever the component still runs. The predicates return true for
        // everything, so none is spared.
        if (m_pDownloadDlg->IsDownloading())
            m_pDownloadDlg->StopDownload();
        m_pDownloadMgr->StopRunningTasks([](const QDownloadTask&) { return true; },
                                         tr("The connection to the platform was lost"));
        StopComponentDownloads([](const QString&) { return true; });
    }
    m_pQueryEntry->Reset();
    // The false leaves the tag list window open if it is showing.
    HideSubWindows(false);
    m_pQueryEntry->setEnabled(false);
    m_pTimeLine->SetCtrlEnabled(false);
    UpdateCtrlBar();
    return 0;
}

// Unlocks the controls again. Windows closed and downloads stopped by Disable are not started
// again; the operator has to open them anew.
int QTimePlayBackCtrl::Enable()
{
    if (!m_bDisabled)
        return 0;
    m_bDisabled = false;
    if (m_pMatrixSelWnd != nullptr)
        m_pMatrixSelWnd->Enable();
    m_pQueryEntry->setEnabled(true);
    m_pTimeLine->SetCtrlEnabled(true);
    return 0;
}

// Applies changed rights to what is already running, since a right checked at the start may be
// gone by now. Windows and downloads of channels that keep their rights go on.
int QTimePlayBackCtrl::OnGrantChange()
{
    if (m_pDeviceInfo == nullptr)
        return -1;
    // Windows whose channel may no longer be played back stop.
    for (int i = 0; i < kMaxWnd; ++i) {
        // A window without a record or without a channel id has nothing to check and is left
        // alone.
        const Grid::PlayCtrlInfo* pInfo = m_pGrid->Record(i);
        if (pInfo != nullptr && !pInfo->strCameraId.isEmpty() &&
            !m_pDeviceInfo->IsRight(pInfo->strCameraId.toUtf8().constData(), 2, 1))
            CloseWindowVideo(i);
    }
    // Downloads of channels that may no longer be downloaded (right 4) stop.
    if (m_bDownloading) {
        // One test for the manager's tasks, the range dialog and the component's downloads, so the
        // three agree on which channels must stop.
        const auto lacksRight = [this](const QString& strChannelId) {
            return !m_pDeviceInfo->IsRight(strChannelId.toUtf8().constData(), 4, 1);
        };
        // The range dialog knows its window, not its channel, so the channel is looked up in that
        // window's record. After the loop above, the record may already be gone, hence the null
        // test.
        const Grid::PlayCtrlInfo* pInfo = m_pGrid->Record(m_pDownloadDlg->Wnd());
        if (m_pDownloadDlg->IsDownloading() && pInfo != nullptr && lacksRight(pInfo->strCameraId))
            m_pDownloadDlg->StopDownload();
        m_pDownloadMgr->StopRunningTasks(
            [&](const QDownloadTask& task) { return lacksRight(task.strChannelId); },
            tr("The right to download this channel was withdrawn"));
        StopComponentDownloads(lacksRight);
    }
    m_pQueryEntry->Reset();
    HideSubWindows(false);
    RemoveUnknownSources();
    UpdateCtrlBar();
    return 0;
}

void QTimePlayBackCtrl::HideSubWindows(bool bTagList)
{
    // Entries may be null: the filter window may not exist, and the tag list is replaced by null
    // when the caller wants it kept. The loop passes over them.
    QWidget* const windows[] = {m_pDownloadMgr, m_pDownloadDlg, m_pRecFilterWnd,
                                bTagList ? m_pTagList : nullptr};
    for (QWidget* pWindow : windows)
        if (pWindow != nullptr && pWindow->isVisible())
            pWindow->hide();
}

int QTimePlayBackCtrl::OnDeviceChange(const char* pszId, int nKind)
{
    // Only kind 1 with an id that is not empty is handled; anything else is answered with -1 and
    // changes nothing.
    if (nKind != 1 || pszId == nullptr || *pszId == '\0')
        return -1;
    return RemoveSource(QString::fromUtf8(pszId));
}

int QTimePlayBackCtrl::OnStatusChange(const char* pszId, int nKind, int /*nStatus*/)
{
    return OnDeviceOffline(pszId, nKind);
}

void QTimePlayBackCtrl::OnClickRecordList()
{
    if (QScreen* pScreen = screen()) {
        const QRect area = pScreen->availableGeometry();
        // Centres the window within the area free of task bars: in one of 1920 by 1040 at the
        // origin, centre (959, 519), a window of 800 by 600, own centre (399, 299), goes to (560,
        // 220). Without a screen it keeps its place.
        m_pDownloadMgr->move(area.center() - m_pDownloadMgr->rect().center());
    }
    m_pDownloadMgr->show();
    // The window may be open already but covered, in which case show alone would not bring it
    // forward.
    m_pDownloadMgr->raise();
}

}  // namespace GXM
