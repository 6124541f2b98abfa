/*
 * Shows the sensor channels of a chosen tree node as a grid of tiles and keeps them up to date. A
 * click in the tree collects the channels into records, a filter picks the positions to show, and
 * the thumbnail view asks this class, as its source, for the widgets. Value reports and switch
 * answers change the records and queue one refresh on the GUI thread. One mutex guards the
 * records, the shown positions, the node id and the pending flag; it is not recursive, so it is
 * released before a call to a method that takes it.
 */
#include "gui/modules/dynenv/QDynEnvGridView.h"
#include "gui/common/QSideSplitter.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QMetaObject>
#include <QVBoxLayout>

#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "Src/IRWSDKEntity.h"
#include "Src/IRWSDKPowerEnergy.h"
#include "Src/RWSDKDefine.h"
#include "Src/msg/PowerEnergyMsg.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "gui/common/QCommon.h"
#include "gui/common/TreeItemType.h"
#include "gui/common/devicetree/CTreeMsgTransfer.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/devicetree/TreeItem.h"

namespace GXM {

namespace {

constexpr float kNoValue = 4294967296.0f;

// Ids that do not fit the platform's fields would name another channel.
bool FitsQuery(const std::string& strDevice, const std::string& strChannel)
{
    // An id of 63 bytes passes; one of 64, or an empty one, does not.
    return !strDevice.empty() && strDevice.size() <= 63 && !strChannel.empty() && strChannel.size() <= 63;
}

}  // namespace

DynEnvGridView::DynEnvGridView(QWidget* pParent) : QWidget(pParent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("DynEnvGridView"));
    setWindowTitle(QCoreApplication::translate("DynEnvGridView", "DynEnvGridView"));
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(0, 0, 0, 0);
    auto* pBody = new QWidget(this);
    pBody->setObjectName(QStringLiteral("widget"));
    pLayout->addWidget(pBody);
    auto* pRow = new QHBoxLayout(pBody);
    pRow->setSpacing(0);
    pRow->setContentsMargins(0, 0, 0, 0);
    m_pView = new DynEnvThumbnailView(pBody);
    m_pView->setObjectName(QStringLiteral("graphicsView"));
    pRow->addWidget(m_pView, 1);
    m_pTreeTop = new QWidget(pBody);
    m_pTreeTop->setObjectName(QStringLiteral("wgtTreeTop"));
    m_pTreeTop->setAttribute(Qt::WA_StyledBackground);
    auto* pTreeBox = new QVBoxLayout(m_pTreeTop);
    pTreeBox->setSpacing(0);
    pTreeBox->setContentsMargins(2, 10, 2, 8);
    m_pTreeWnd = new QDeviceTreeWndOrg(m_pTreeTop);
    m_pTreeWnd->setObjectName(QStringLiteral("m_pTreeWnd"));
    pTreeBox->addWidget(m_pTreeWnd);
    pRow->addWidget(m_pTreeTop);
    // The tree as wide as the operator drags it, its designed width the least.
    SplitRow(pRow, m_pView, m_pTreeTop, kTreeWidth);
    // A node without sensors says so instead of an empty area.
    auto* pEmpty = new QLabel(tr("No sensor under this node."), m_pView->viewport());
    pEmpty->setObjectName(QStringLiteral("DynEnvEmpty"));
    pEmpty->setTextFormat(Qt::PlainText);
    pEmpty->move(12, 15);
    pEmpty->adjustSize();
    m_pEmpty = pEmpty;
    setStyleSheet(
        QStringLiteral("QGraphicsView#graphicsView{border:none;border-top:1px solid rgb(149,153,161);}"
                       "QLabel#DynEnvEmpty{color:#a0a4aa;}"));
    // The tree stands on the tree skin's panel, its frame drawn by the picture's edges (its own sheet:
    // in the splitter the page's rule for it is not drawn).
    m_pTreeTop->setStyleSheet(
        QStringLiteral("QWidget#wgtTreeTop{border-width:15px;border-image:url("
                       ":/skin/DEreZura/skin/theme/QTreeWnd/TReeBK.png) 15 15 15 15 stretch stretch;}"));
    // The view asks back through this object and does not own it. 11 is the least gap aimed at
    // between columns, 19 the gap between rows.
    m_pView->setItemSource(this, 11, 19);
    connect(this, &DynEnvGridView::modelReset, this, &DynEnvGridView::modelReseted);
    LoadModuleStyleSheet(this, QStringLiteral("QDynamicEnvironmentCtrl"), objectName());
}

DynEnvGridView::~DynEnvGridView()
{
    // The SDK was given this pointer as callback data, so it is withdrawn before the object goes.
    UnInit();
}

int DynEnvGridView::SetTreeMsgTransfer(CTreeMsgTransfer* pTransfer)
{
    // Unique connections let this method be called again without a signal arriving twice.
    connect(m_pTreeWnd, &QDeviceTreeWnd::sgnTreeDataChanged, this, &DynEnvGridView::OnTreeDataChangedCallback,
            Qt::UniqueConnection);
    connect(m_pTreeWnd, &QDeviceTreeWnd::sgnTreeDevStatusChanged, this,
            &DynEnvGridView::OnTreeDevStatusChangedCallback, Qt::UniqueConnection);
    connect(m_pTreeWnd, &QDeviceTreeWnd::sgnItemClicked, this, &DynEnvGridView::OnTreeItemClicked,
            Qt::UniqueConnection);
    // A tree that is already open is closed first, so that it starts afresh with the new transfer
    // object.
    if (m_bTreeInit)
        m_pTreeWnd->UnInitDeviceTreeCtrl();
    m_pTreeWnd->SetTreeMsgTransfer(pTransfer);
    m_pTreeWnd->SetFilterMode(1);
    m_pTreeWnd->RefreshTree(false);
    const TreeItemType kinds = TREE_TYPE_DEPARTMENT | TREE_TYPE_DEVICE | TREE_TYPE_CHANNEL |
                               TREE_TYPE_DYNDEV | TREE_TYPE_DYN_CHANNEL;
    // Only a result of 0 counts as open; UnInit and the next call close the tree only then.
    m_bTreeInit = m_pTreeWnd->InitDeviceTreeCtrl(kinds, false, false, 0, 0, false, "", 0x7fff) == 0;
    return 0;
}

int DynEnvGridView::SetSdk(IDeviceInfoComponent* pDeviceInfo, RWSdk::IRWSDKEntity* pEntity)
{
    m_pDeviceInfo = pDeviceInfo;
    // The old registration is withdrawn while its module can still be reached; the next step
    // replaces the pointer.
    if (m_pPowerEnergy)
        m_pPowerEnergy->DelCallbackInfo(&DynEnvGridView::SdkCallback, this);
    // Null without an entity, or when the module is of another class. LoadTreeNode then loads
    // nothing.
    m_pPowerEnergy =
        pEntity
            ? dynamic_cast<RWSdk::IRWSDKPowerEnergy*>(pEntity->GetFuncMdl(RWSdk::RWSDK_FUNC_MDL_POWERENERGY))
            : nullptr;
    if (m_pPowerEnergy)
        m_pPowerEnergy->AddCallbackInfo(&DynEnvGridView::SdkCallback, this);
    // A tree that filled before the device data came shows its sensors now.
    if (m_bTreeInit && !m_pTreeWnd->GetDynChannelItems(nullptr).isEmpty())
        LoadTreeNode(nullptr);
    return 0;
}

void DynEnvGridView::UnInit()
{
    // The callback is withdrawn first, before the tiles and the device data go. Clearing the
    // pointer and the tree flag lets a second call, such as the one from the destructor, pass over
    // both.
    if (m_pPowerEnergy) {
        m_pPowerEnergy->DelCallbackInfo(&DynEnvGridView::SdkCallback, this);
        m_pPowerEnergy = nullptr;
    }
    m_pView->clearItems();
    m_pDeviceInfo = nullptr;
    if (m_bTreeInit)
        m_pTreeWnd->UnInitDeviceTreeCtrl();
    m_bTreeInit = false;
}

void DynEnvGridView::SetFilter(int type, int)
{
    m_nType = type;
    // The positions are rebuilt before modelReset, since modelReseted reads the count from them.
    ApplyFilter();
    emit modelReset();
}

void DynEnvGridView::ApplyFilter()
{
    std::lock_guard<std::mutex> lock(m_lock);
    // m_shown holds positions in m_items, not copies: if records 2 and 5 pass the type, cell 0
    // shows record 2 and cell 1 shows record 5. It must therefore be rebuilt whenever m_items is
    // replaced.
    m_shown.clear();
    for (int i = 0; i < m_items.size(); ++i)
        if (IsDynEnvCodeOfType(m_items[i].m_nSensorCode, m_nType))
            m_shown.push_back(i);
}

void DynEnvGridView::modelReseted()
{
    m_pEmpty->setVisible(itemCount() == 0);
    // A hidden view is skipped; its showEvent lays it out again.
    if (m_pView->isVisible())
        m_pView->resetItems();
}

int DynEnvGridView::itemCount()
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_shown.size();
}

QWidget* DynEnvGridView::createItemWidget()
{
    // Made without a parent, because the proxy that receives the tile takes it over. The tile
    // passes itself in its signals, and Activate turns it back into a cell.
    auto* pItem = new DynEnvThumbnailViewItem;
    pItem->setFixedSize(itemSize());
    connect(pItem, &DynEnvThumbnailViewItem::sigPlayBtnClicked, this, &DynEnvGridView::slotPlayBtnClicked);
    connect(pItem, &DynEnvThumbnailViewItem::sigControlBtnClicked, this,
            &DynEnvGridView::slotControlBtnClicked);
    return pItem;
}

void DynEnvGridView::updateItemWidget(QWidget* pWidget, int index)
{
    if (!pWidget || !m_pDeviceInfo)
        return;
    // The record is copied under the lock and drawn after it, so another thread waits for the copy
    // and not for the drawing.
    DynEnvGridItem item;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (index < 0 || index >= m_shown.size())
            return;
        item = m_items[m_shown[index]];
    }
    static_cast<DynEnvThumbnailViewItem*>(pWidget)->setData(item);
}

void DynEnvGridView::setItemWidgetEnabled(QWidget* pWidget, bool bEnabled)
{
    if (pWidget)
        static_cast<DynEnvThumbnailViewItem*>(pWidget)->setButtonsEnabled(bEnabled);
}

int DynEnvGridView::FindLocked(const QString& strChannelId) const
{
    // The caller must hold m_lock. The result is a position in m_items, the first one for a
    // repeated id, and not a cell of the grid.
    for (int i = 0; i < m_items.size(); ++i)
        if (m_items[i].m_strChannelId.compare(strChannelId, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void DynEnvGridView::UpdatePercent(DynEnvDataReport report)
{
    {
        std::lock_guard<std::mutex> lock(m_lock);
        // The record changes even while its tile is scrolled away, so the tile is right when it comes back.
        DynEnvGridItem* pItem = nullptr;
        for (int index : m_shown)
            if (m_items[index].m_strChannelId.compare(report.m_strChannelId, Qt::CaseInsensitive) == 0) {
                pItem = &m_items[index];
                break;
            }
        if (!pItem)
            return;
        pItem->m_fValue = report.m_fValue;
        pItem->m_nAlarmState = report.m_nAlarmState;
        // A switch value: on when it is 1, its fraction dropped; a door's status leaves the switch alone.
        if (IsSwitchSensorCode(report.m_nSensorCode) && report.m_strUnit == QLatin1String("2"))
            pItem->m_bSwitchOn = static_cast<int>(report.m_fValue) == 1;
    }
    // Stands outside the block above, because QueueTiles takes the same lock.
    QueueTiles();
}

void DynEnvGridView::QueueTiles()
{
    bool bQueue = false;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        // Only the caller that turns the flag on queues the call: ten reports before the GUI
        // thread gets to it lead to one OnItemsChanged.
        bQueue = !m_bTilesPending;
        m_bTilesPending = true;
    }
    // Widgets belong to the GUI thread; many changes make one refresh.
    if (bQueue)
        QMetaObject::invokeMethod(this, "OnItemsChanged", Qt::QueuedConnection);
}

void DynEnvGridView::OnItemsChanged()
{
    {
        // Cleared before the tiles are read, so a change arriving during the refresh queues
        // another one and is not lost.
        std::lock_guard<std::mutex> lock(m_lock);
        m_bTilesPending = false;
    }
    // Cells without a widget in the scene are skipped; they are filled when they scroll in.
    for (int index : m_pView->shownIndices())
        if (QWidget* pWidget = m_pView->widgetAt(index))
            updateItemWidget(pWidget, index);
}

int DynEnvGridView::SdkCallback(int, RWSdk::RWSDKCBMessage* pMsg, void* pUser)
{
    // pUser is the grid that was given to AddCallbackInfo. Null arguments return -1; a message
    // that is not a successful status answer is passed over with 0.
    if (!pMsg || !pUser)
        return -1;
    auto* pState = dynamic_cast<RWSdk::PowerEnergyGetStatusMsg*>(pMsg);
    if (!pState || pState->m_nTypeId != RWSdk::RWSDK_CMD_POWER_ENERGY_GET_STATUS || pState->m_nResult != 0 ||
        pState->m_nValue1 != 1)
        return 0;
    // The answer reads "res=<0 for success>&devType=..&time=..&var=<state>&des=..".
    const std::string& text = pState->m_strState;
    // Finds a key only at the start of the text or right after '&', so that the tail of a longer
    // key does not match. In "xvar=5&var=1" the search for var first hits position 1, sees 'x'
    // before it and goes on; the hit at 7 follows '&' and gives "1". A value runs to the next '&'
    // or to the end.
    auto field = [&text](const char* key, std::string& value) {
        const std::string k = std::string(key) + "=";
        size_t at = 0;
        while ((at = text.find(k, at)) != std::string::npos) {
            if (at == 0 || text[at - 1] == '&') {
                const size_t end = text.find('&', at);
                value = text.substr(at + k.size(),
                                    end == std::string::npos ? std::string::npos : end - at - k.size());
                return true;
            }
            at += k.size();
        }
        return false;
    };
    std::string res, var;
    // An answer that reports no success or carries no state leaves the record as it is.
    if (!field("res", res) || res != "0" || !field("var", var) || var.empty())
        return 0;
    // The length is bounded by the array, so a text that fills it without a closing zero is read
    // no further than its end.
    const size_t n = strnlen(pState->m_szText1, sizeof pState->m_szText1);
    // A state that is no number becomes 0 and so counts as off.
    static_cast<DynEnvGridView*>(pUser)->OnSwitchStatus(QString::fromUtf8(pState->m_szText1, int(n)),
                                                        std::atoi(var.c_str()) == 1);
    return 0;
}

bool DynEnvGridView::OnSwitchStatus(const QString& strChannelId, bool bOn)
{
    {
        std::lock_guard<std::mutex> lock(m_lock);
        // Looks through all records, including those the filter hides, so the switch state is
        // right when the filter lets them in again. An unknown channel returns false.
        const int index = FindLocked(strChannelId);
        if (index < 0)
            return false;
        m_items[index].m_bSwitchOn = bOn;
    }
    QueueTiles();
    return true;
}

bool DynEnvGridView::DeviceStateOf(const QString& strChannelId, std::string& strDevice, bool& bOnline) const
{
    int nState = 0;
    // When either lookup fails the result is false and bOnline keeps the caller's value.
    if (!m_pDeviceInfo || m_pDeviceInfo->GetDevIdByChnlId(strChannelId.toStdString(), strDevice) != 0 ||
        m_pDeviceInfo->GetDeviceState(strDevice.c_str(), nState) != 0)
        return false;
    bOnline = nState == 1;
    return true;
}

void DynEnvGridView::AskSwitchStates(const std::vector<std::pair<std::string, std::string>>& switches)
{
    // Sent with the lock released: the answers come back on the SDK's thread and take it.
    if (!m_pPowerEnergy)
        return;
    // A pair is the device id, then the channel id. Pairs that FitsQuery refuses are skipped, not
    // cut short.
    for (const auto& sw : switches)
        if (FitsQuery(sw.first, sw.second))
            m_pPowerEnergy->GetChannelStatus(sw.first.c_str(), sw.second.c_str(), 1);
}

void DynEnvGridView::SetChannels(const std::vector<ChannelSeed>& channels)
{
    {
        std::lock_guard<std::mutex> lock(m_lock);
        QVector<DynEnvGridItem> old;
        old.swap(m_items);
        // The first of the old records by id, letter case aside.
        QHash<QString, int> oldIndex;
        // Runs backwards because insert replaces an earlier entry: with the same id at 2 and 7,
        // position 2 is put in last and stays.
        for (int i = old.size() - 1; i >= 0; --i)
            oldIndex.insert(old[i].m_strChannelId.toLower(), i);
        m_items.reserve(int(channels.size()));
        for (const ChannelSeed& seed : channels) {
            DynEnvGridItem item;
            item.m_strChannelId = seed.strId;
            item.m_nSensorCode = seed.nSensorCode;
            // A channel already known keeps its last value, alarm and switch state over the
            // reload. A new one starts from the defaults, with no value yet.
            const auto was = oldIndex.constFind(seed.strId.toLower());
            if (was != oldIndex.constEnd())
                item = old[*was];
            item.m_strName = seed.strName;
            // Below 0 the online state is not known, and the one in the record stays.
            if (seed.nOnline >= 0)
                item.m_bOnline = seed.nOnline == 1;
            m_items.push_back(item);
        }
    }
    // The positions in m_shown belong to the old list, so they are rebuilt before the view hears
    // of the change. The lock is free by now, as ApplyFilter takes it.
    ApplyFilter();
    emit modelReset();
}

void DynEnvGridView::LoadTreeNode(TreeItem* pItem)
{
    // Nothing is loaded until both are there; SetSdk makes up for it when the tree already has
    // channels.
    if (!m_pPowerEnergy || !m_pDeviceInfo)
        return;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        // Without an item the id "001" is kept, so a later click on the node with that id does not
        // load again.
        m_strNodeId = pItem ? QString::fromStdString(pItem->GetId()) : QStringLiteral("001");
    }
    std::vector<ChannelSeed> seeds;
    std::vector<std::pair<std::string, std::string>> switches;
    for (TreeItem* pChannel : m_pTreeWnd->GetDynChannelItems(pItem)) {
        ChannelSeed seed;
        seed.strId = QString::fromStdString(pChannel->GetId());
        // The channel record's name; the tree's when the record is not an encoder channel's.
        EncChannelInfo channel;
        seed.strName = m_pDeviceInfo->GetChannelInfo(pChannel->GetId().c_str(), channel) == 0
                           ? QString::fromStdString(channel.m_strName)
                           : QString::fromStdString(pChannel->GetName());
        DynSensorInfo dyn;
        if (m_pDeviceInfo->GetDynChannelInfo(pChannel->GetId().c_str(), dyn) == 0)
            seed.nSensorCode = dyn.m_nSensorCode;
        std::string strDevice;
        bool bOnline = true;
        if (DeviceStateOf(seed.strId, strDevice, bOnline)) {
            seed.nOnline = bOnline ? 1 : 0;
            // Only a switch whose device is online is asked for its state.
            if (bOnline && IsSwitchSensorCode(seed.nSensorCode))
                switches.emplace_back(strDevice, pChannel->GetId());
        }
        seeds.push_back(seed);
    }
    // The records come first: OnSwitchStatus drops an answer whose channel is not among them yet.
    SetChannels(seeds);
    AskSwitchStates(switches);
}

QString DynEnvGridView::CurrentNodeId()
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_strNodeId;
}

void DynEnvGridView::OnTreeDataChangedCallback()
{
    // Loads without an item, so a node chosen before is left.
    LoadTreeNode(nullptr);
}

void DynEnvGridView::OnTreeItemClicked(TreeItem* pItem, QWidget*)
{
    // Departments and sensors choose what the grid shows; a unit does not.
    if (!pItem || !(pItem->IsDepartment() || pItem->IsDepartmentB() ||
                    TreeItem::Has(pItem->GetType(), TREE_TYPE_DYN_CHANNEL)))
        return;
    // A click on the node already shown is ignored, which spares a reload and new questions to the
    // devices.
    if (QString::fromStdString(pItem->GetId()).compare(CurrentNodeId(), Qt::CaseInsensitive) != 0)
        LoadTreeNode(pItem);
}

void DynEnvGridView::OnTreeDevStatusChangedCallback()
{
    if (!m_pDeviceInfo)
        return;
    QVector<DynEnvGridItem> items;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        items = m_items;
    }
    // The lookups run without the lock; a record changed meanwhile keeps its other fields.
    std::vector<std::pair<std::string, std::string>> switches;
    struct State {
        int nIndex;
        QString strId;
        bool bOnline;
    };
    std::vector<State> states;
    for (int i = 0; i < items.size(); ++i) {
        const DynEnvGridItem& item = items[i];
        std::string strDevice;
        bool bOnline = true;
        // A record whose device state cannot be had keeps its last one.
        if (!DeviceStateOf(item.m_strChannelId, strDevice, bOnline))
            continue;
        states.push_back({i, item.m_strChannelId, bOnline});
        if (bOnline && IsSwitchSensorCode(item.m_nSensorCode))
            switches.emplace_back(strDevice, item.m_strChannelId.toStdString());
    }
    {
        std::lock_guard<std::mutex> lock(m_lock);
        for (const State& state : states) {
            // Where it was unless a reload moved it.
            const int index =
                state.nIndex < m_items.size() && m_items[state.nIndex].m_strChannelId == state.strId
                    ? state.nIndex
                    : FindLocked(state.strId);
            // A record that a reload has removed in between gives -1 and is passed over.
            if (index >= 0)
                m_items[index].m_bOnline = state.bOnline;
        }
    }
    AskSwitchStates(switches);
    emit modelReset();
}

void DynEnvGridView::Activate(QWidget* pWidget, int nAction)
{
    if (!pWidget || !m_pDeviceInfo)
        return;
    // The tile is traced back by its place: from the widget to its cell, then through m_shown to
    // the record.
    const int index = m_pView->indexOfWidget(pWidget);
    QString strChannel;
    int nCode = 69;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (index < 0 || index >= m_shown.size())
            return;
        strChannel = m_items[m_shown[index]].m_strChannelId;
        nCode = m_items[m_shown[index]].m_nSensorCode;
    }
    std::string strDevice;
    // An unknown device does not stop the action; the signal then carries an empty device id.
    if (m_pDeviceInfo->GetDevIdByChnlId(strChannel.toStdString(), strDevice) != 0)
        strDevice.clear();
    // Emitted without the lock, so a receiver can call Item, SwitchOn or IsOnline, which take it.
    emit sgnDoActivedOption(nAction, strChannel, QString::fromStdString(strDevice), nCode);
}

void DynEnvGridView::slotPlayBtnClicked(QWidget* pWidget)
{
    Activate(pWidget, DYN_ACTION_PLAY);
}

void DynEnvGridView::slotControlBtnClicked(QWidget* pWidget)
{
    Activate(pWidget, DYN_ACTION_CONTROL);
}

bool DynEnvGridView::Item(const QString& strChannelId, DynEnvGridItem& item)
{
    std::lock_guard<std::mutex> lock(m_lock);
    const int index = FindLocked(strChannelId);
    if (index < 0)
        return false;
    // Handed out as a copy, so the caller can use it after the lock is gone. When the channel is
    // not found, item stays untouched.
    item = m_items[index];
    return true;
}

bool DynEnvGridView::SwitchOn(const QString& strChannelId)
{
    DynEnvGridItem item;
    // A channel without a record counts as on, which is also how a new record starts.
    return !Item(strChannelId, item) || item.m_bSwitchOn;
}

bool DynEnvGridView::IsOnline(const QString& strChannelId)
{
    DynEnvGridItem item;
    // Without a record the channel counts as online, again like a new record.
    return !Item(strChannelId, item) || item.m_bOnline;
}

DynEnvThumbnailViewItem* DynEnvGridView::TileOf(const QString& strChannelId)
{
    int cell = -1;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        // The cell is the place in m_shown, not in m_items, because widgetAt counts cells. The
        // search stops at the first match.
        for (int i = 0; i < m_shown.size() && cell < 0; ++i)
            if (m_items[m_shown[i]].m_strChannelId.compare(strChannelId, Qt::CaseInsensitive) == 0)
                cell = i;
    }
    // Null when the filter hides the channel or its cell is scrolled out of the scene, so callers
    // must test the result.
    return cell < 0 ? nullptr : static_cast<DynEnvThumbnailViewItem*>(m_pView->widgetAt(cell));
}

}  // namespace GXM
