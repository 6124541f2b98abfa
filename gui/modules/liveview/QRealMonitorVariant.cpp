/*
 * Narrows a live-view page to devices whose type is in a fixed list, and can add a tool strip with
 * a tracking box. The type list decides which tree nodes show and which open cells survive a
 * device change. Tracking state is kept per cell together with the channel it was set for. Clicks
 * bring the box in line with the focused cell, and a drawn rectangle goes either to the grid's
 * range handling or to the base page. The strip has to exist before SetupVariant runs for tracking
 * to be switched on.
 */
#include "gui/modules/liveview/QRealMonitorVariant.h"
#include "gui/modules/liveview/QRealMonitorTrees.h"

#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "gui/common/smartwnd/QSmartWnd.h"
#include "gui/common/videogrid/CellRecords.h"
#include "gui/modules/liveview/QRealMonitorBar.h"
#include "gui/modules/liveview/QRealMonitorIVSTOOL.h"
#include "gui/modules/liveview/QRealMonitorWnd.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QMetaObject>

namespace GXM {

QRealMonitorVariant::QRealMonitorVariant(const QString& strHistoryTag, const QList<int>& deviceTypes,
                                         QWidget* pParent)
    : QRealMonitorCtrl(pParent), m_strHistoryTag(strHistoryTag), m_deviceTypes(deviceTypes)
{
}

namespace {

// The pages that open a master-slave device's parent when one of its channels is opened.
bool OpensTrackerParents(const QString& strTag)
{
    return strTag == QLatin1String("IVSM");
}

}  // namespace

int QRealMonitorVariant::SetupVariant()
{
    // The tracking page shows its box before this runs; it is set up once.
    if (m_pTool != nullptr && !m_bTrackBox && !m_pTool->TrackBox()->isHidden()) {
        m_bTrackBox = true;
        // One entry for each possible cell, starting with an empty channel and a false flag, so
        // the later bounds checks against size() cover the whole grid. Until this runs the list is
        // empty and IsTracking answers false.
        m_tracking.resize(QRealMonitorWnd::kMaxWnd);
        connect(m_pTool, &QRealMonitorIVSTOOL::TrackBtnClicked, this, &QRealMonitorVariant::OnBtnISDClicked);
    }
    Bar()->HideTaskGroup();
    Bar()->HideTVWallGroup();
    Bar()->HideShareVideoButton();
    return 0;
}

// Makes the strip on the first call; later calls return the same one without installing the event
// filters again.
QRealMonitorIVSTOOL* QRealMonitorVariant::AddToolStrip()
{
    if (m_pTool == nullptr) {
        m_pTool = new QRealMonitorIVSTOOL(Bar());
        m_pTool->show();
        // The split group is centred by the bar's layout: placed once, at the start, the strip
        // stayed where the group was before the bar had its width, under the group's panel.
        Bar()->installEventFilter(this);
        for (QObject* pChild : Bar()->findChildren<QGroupBox*>())
            pChild->installEventFilter(this);
        PlaceToolStrip();
    }
    return m_pTool;
}

// Computes the position afresh from the split group, so repeated calls are harmless. With the
// group's right edge at 200, its centre at y 20 and a strip 24 high, the strip goes to (206, 8).
void QRealMonitorVariant::PlaceToolStrip()
{
    if (m_pTool == nullptr)
        return;
    const QRect group = Bar()->SplitGroupRectInBar();
    m_pTool->move(group.right() + 6, group.center().y() - m_pTool->height() / 2);
    m_pTool->raise();
}

bool QRealMonitorVariant::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    const bool bBar = pWatched == Bar() || Bar()->isAncestorOf(qobject_cast<QWidget*>(pWatched));
    if (m_pTool != nullptr && bBar &&
        (pEvent->type() == QEvent::Resize || pEvent->type() == QEvent::Move ||
         pEvent->type() == QEvent::Show || pEvent->type() == QEvent::LayoutRequest)) {
        // After the bar's own handling, which lays the group out.
        QMetaObject::invokeMethod(this, &QRealMonitorVariant::PlaceToolStrip, Qt::QueuedConnection);
    }
    return QRealMonitorCtrl::eventFilter(pWatched, pEvent);
}

bool QRealMonitorVariant::ShowsDevice(const QString& strDeviceId) const
{
    if (DeviceInfoComponent() == nullptr)
        return false;
    DeviceInfo device;
    const QByteArray id = strDeviceId.toUtf8();
    return DeviceInfoComponent()->GetDeviceInfo(id.constData(), device) == 0 &&
           m_deviceTypes.contains(device.m_nDevType);
}

bool QRealMonitorVariant::IsNodeShown(const TreeItemType&, const TreeItemType&, int nDevType, int, bool)
{
    return m_deviceTypes.contains(nDevType);
}

int QRealMonitorVariant::LoadTrees()
{
    Trees()->SetOptionFlag(true);
    Trees()->SetDeviceFilter(this);
    if (OpensTrackerParents(m_strHistoryTag))
        SetIntelligentMarker(true);
    return 0;
}

int QRealMonitorVariant::OnDeviceChange(const char* pszId, int nKind)
{
    const int nResult = QRealMonitorCtrl::OnDeviceChange(pszId, nKind);
    if (nResult != 0 || nKind != 2)
        return nResult;
    // A changed device: cells whose device is gone or no longer of the family close.
    for (int n = 0; n < QRealMonitorWnd::kMaxWnd; ++n) {
        Grid::WndInfo info;
        if (!PlayerWnd()->CopyCell(n, info) || info.strChannelId.isEmpty() ||
            info.nVideoState == Grid::OpenVideo_None)
            continue;
        DeviceInfo device;
        const QByteArray id = info.strChannelId.toUtf8();
        // A cell opened by preview is looked up with its stored id as a device id, the others with
        // it as a channel id.
        const bool bKnown = info.nByPreview != 0
                                ? DeviceInfoComponent()->GetDeviceInfo(id.constData(), device) == 0
                                : DeviceInfoComponent()->GetDeviceInfoByChnlId(id.constData(), device) == 0;
        if (!bKnown || !m_deviceTypes.contains(device.m_nDevType))
            PlayerWnd()->CloseVideoByWnd(n);
    }
    return 0;
}

// The stored channel must still be the one in the cell. A flag set for channel A in cell 2 reads
// false once channel B plays there, without being cleared, and true again if A returns.
bool QRealMonitorVariant::IsTracking(int nWnd) const
{
    if (!m_bTrackBox || nWnd < 0 || nWnd >= m_tracking.size())
        return false;
    Grid::WndInfo info;
    return PlayerWnd()->CopyCell(nWnd, info) && !info.strChannelId.isEmpty() &&
           m_tracking[nWnd].first == info.strChannelId && m_tracking[nWnd].second;
}

void QRealMonitorVariant::ApplyTrackMode(int nWnd, const QString& strChannelId, bool bTrack)
{
    const bool bPositioning = !strChannelId.isEmpty() && PlayerWnd()->IsChannelMarked2(strChannelId);
    // Turning tracking off must not end rectangle selection for a channel that is still marked for
    // positioning, so either reason keeps it on.
    PlayerWnd()->SmartWnd()->SetWndRangeSelect(nWnd, bTrack || bPositioning);
}

void QRealMonitorVariant::OnBtnISDClicked(Qt::CheckState eState)
{
    if (!m_bTrackBox || PlayerWnd() == nullptr)
        return;
    const int nWnd = PlayerWnd()->SmartWnd()->GetFocusWnd();
    Grid::WndInfo info;
    if (nWnd < 0 || nWnd >= m_tracking.size() || !PlayerWnd()->CopyCell(nWnd, info))
        return;
    const bool bTrack = eState == Qt::Checked;
    // Stored even for an empty cell, where it has no effect because IsTracking requires a channel.
    m_tracking[nWnd] = {info.strChannelId, bTrack};
    ApplyTrackMode(nWnd, info.strChannelId, bTrack && !info.strChannelId.isEmpty());
}

void QRealMonitorVariant::OnWndClick(int nWnd, int x, int y)
{
    if (m_bTrackBox && PlayerWnd() != nullptr) {
        const int nFocus = PlayerWnd()->SmartWnd()->GetFocusWnd();
        Grid::WndInfo info;
        if (nFocus >= 0 && PlayerWnd()->CopyCell(nFocus, info)) {
            const bool bTrack = IsTracking(nFocus);
            m_pTool->SetTrackState(bTrack ? Qt::Checked : Qt::Unchecked);
            ApplyTrackMode(nFocus, info.strChannelId, bTrack);
        }
    }
    QRealMonitorCtrl::OnWndClick(nWnd, x, y);
}

void QRealMonitorVariant::OnWndRangeSelect(int nWnd, int nLeft, int nTop, int nRight, int nBottom)
{
    // Without a grid the focus is -1, which IsTracking rejects before it reads a cell, so the call
    // goes to the base page.
    const int nFocus = PlayerWnd() != nullptr ? PlayerWnd()->SmartWnd()->GetFocusWnd() : -1;
    if (!IsTracking(nFocus)) {
        QRealMonitorCtrl::OnWndRangeSelect(nWnd, nLeft, nTop, nRight, nBottom);
        return;
    }
    PlayerWnd()->OnRangeSelect(nWnd, nLeft, nTop, nRight, nBottom);
}

}  // namespace GXM
