#include "gui/modules/alarmhost/QAlarmHostShowWnd.h"
#include "gui/common/QSkinPalette.h"

#include <climits>

#include <QCursor>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolTip>

#include <algorithm>
#include <set>

#include "gui/common/IPageServices.h"
#include "gui/common/QCommon.h"
#include "gui/common/QCommonCtrl/QCheckBoxHeader.h"
#include "gui/common/board/BoardPictures.h"
#include "gui/common/board/BoardTips.h"
#include "gui/modules/alarmhost/AHostInfo.h"
#include "gui/modules/alarmhost/QDefenceDetailWnd.h"

namespace GXM {

namespace {

constexpr int kColumns = 1 + QAlarmHostShowWnd::kZonesPerRow;
constexpr int kRowHeight = 33;

// A host as a box, a zone as a disc.
QIcon StateIcon(const QColor& fill, bool bHost)
{
    return DrawnPicture(32, fill, 1, [bHost](QPainter& painter) {
        if (bHost)
            painter.drawRoundedRect(QRectF(4, 6, 24, 20), 3, 3);
        else
            painter.drawEllipse(QRectF(6, 6, 20, 20));
    });
}

}  // namespace

QAlarmHostShowWnd::QAlarmHostShowWnd(QWidget* pParent) : QWidget(pParent)
{
    m_tableAHost = new QTableView(this);
    m_tableAHost->setObjectName("m_tableAHost");
    m_tableAHost->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    m_tableAHost->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    m_tableAHost->setMouseTracking(true);
    m_tableAHost->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tableAHost->setIconSize(QSize(32, kRowHeight));
    m_tableAHost->verticalHeader()->hide();
    m_tableAHost->verticalHeader()->setDefaultSectionSize(20);
    m_tableAHost->horizontalScrollBar()->setObjectName("m_pScrollbar");
    m_tableAHost->verticalScrollBar()->setObjectName("m_pScrollbar");

    m_pHeader = new QCheckBoxHeader(Qt::Horizontal, m_tableAHost);
    m_pHeader->SetSectionChecked(0, false);
    m_pHeader->setMaximumHeight(60);
    m_pHeader->setFixedHeight(27);
    m_pHeader->setStretchLastSection(true);
    m_pHeader->setMinimumSectionSize(30);
    m_tableAHost->setHorizontalHeader(m_pHeader);

    m_pModel = new QStandardItemModel(0, kColumns, this);
    m_pModel->setHeaderData(0, Qt::Horizontal, tr("    DevList"));
    for (int i = 1; i < kColumns; ++i)
        m_pModel->setHeaderData(i, Qt::Horizontal, QString::number(i));
    for (int i = 0; i < kColumns; ++i) {
        m_pModel->setHeaderData(i, Qt::Horizontal, QSkinPalette::Color(QSkinPalette::Window),
                                Qt::BackgroundRole);
        m_pModel->setHeaderData(i, Qt::Horizontal, QSkinPalette::Color(QSkinPalette::Text),
                                Qt::ForegroundRole);
        m_pModel->setHeaderData(i, Qt::Horizontal, int(Qt::AlignCenter), Qt::TextAlignmentRole);
    }
    m_tableAHost->setModel(m_pModel);
    m_tableAHost->setColumnWidth(0, 126);
    for (int i = 1; i < kColumns; ++i)
        m_tableAHost->setColumnWidth(i, 30);

    auto* pHLayout = new QHBoxLayout;
    pHLayout->setSpacing(0);
    pHLayout->setContentsMargins(0, 0, 0, 0);
    pHLayout->addWidget(m_tableAHost);
    auto* pVLayout = new QVBoxLayout(this);
    pVLayout->setSpacing(0);
    pVLayout->setContentsMargins(0, 0, 0, 0);
    pVLayout->addLayout(pHLayout);

    const QColor unknown(0xa0, 0xa4, 0xaa), offline(0x6b, 0x6f, 0x76), arm(0x30, 0xa4, 0x6c),
        disarm(0x3d, 0x8b, 0xfd), bypass(0xf5, 0xa5, 0x24), alarm(0xe5, 0x48, 0x4d);
    const QColor colours[7] = {QColor(), unknown, offline, arm, disarm, bypass, alarm};
    for (int i = 1; i < 7; ++i) {
        m_zoneIcons[i] = StateIcon(colours[i], false);
        if (i <= AHOST_STATE_DISARM)
            m_hostIcons[i] = StateIcon(colours[i], true);
    }

    connect(m_pHeader, &QCheckBoxHeader::checkAllRows, this, &QAlarmHostShowWnd::OnSelectAllRows);
    connect(m_tableAHost, &QTableView::clicked, this, &QAlarmHostShowWnd::OnLBClickTableViewItem);
    connect(m_tableAHost, &QTableView::doubleClicked, this, &QAlarmHostShowWnd::OnDoubleClickTableViewItem);
    connect(m_tableAHost, &QTableView::entered, this, &QAlarmHostShowWnd::OnEneterTableViewItem);
    // The cells' tips are shown where the board puts them, not by the view.
    m_tableAHost->viewport()->installEventFilter(this);
    m_pDetail = new QDefenceDetailWnd(this);
    m_pDetail->setWindowModality(Qt::ApplicationModal);
    m_pDetail->hide();
    connect(m_pDetail, &QDefenceDetailWnd::sgnAHostControl, this, &QAlarmHostShowWnd::sgnAHostControl);
    connect(m_pDetail, &QDefenceDetailWnd::sgnOpenVideo, this, &QAlarmHostShowWnd::sgnOpenVideo);
    connect(m_pModel, &QStandardItemModel::itemChanged, this, &QAlarmHostShowWnd::SetAlarmHostArmState);
    LoadModuleStyleSheet(this, QStringLiteral("QAlarmHostCtrl"), QStringLiteral("QAlarmHostShowWnd"));
}

QAlarmHostShowWnd::~QAlarmHostShowWnd() = default;

int QAlarmHostShowWnd::RowsOf(const AHostInfo& host)
{
    return std::max(1, (host.vecDefence.size() + kZonesPerRow - 1) / kZonesPerRow);
}

QIcon QAlarmHostShowWnd::GetHostIcon(const AHostInfo& host) const
{
    if (host.nOnline == AHOST_STATE_ONLINE)
        return m_hostIcons[host.nArm >= AHOST_STATE_OFFLINE && host.nArm <= AHOST_STATE_DISARM ? host.nArm
                                                                                               : 1];
    return m_hostIcons[AHOST_STATE_OFFLINE];
}

QIcon QAlarmHostShowWnd::GetDefenceIcon(const AHostDefenceInfo* pZone, bool& bShown) const
{
    bShown = false;
    if (!pZone)
        return QIcon();
    const AHostDefenceInfo& z = *pZone;
    const bool bOnline = z.nOnline == AHOST_STATE_ONLINE;
    const bool bAlarm = z.nAlarm == AHOST_STATE_ALARM;
    const bool bBypass = z.nBypass == AHOST_STATE_BYPASS;
    bShown = true;
    switch (m_nListType) {
        case 0:
        case AHOST_STATE_ONLINE:
            if (!bOnline)
                return m_zoneIcons[AHOST_STATE_OFFLINE];
            if (bAlarm)
                return m_zoneIcons[AHOST_STATE_ALARM];
            if (bBypass)
                return m_zoneIcons[AHOST_STATE_BYPASS];
            if (z.nArm == AHOST_STATE_ARM || z.nArm == AHOST_STATE_DISARM)
                return m_zoneIcons[z.nArm];
            return m_zoneIcons[1];
        case AHOST_STATE_OFFLINE:
            return bOnline ? QIcon() : m_zoneIcons[AHOST_STATE_OFFLINE];
        case AHOST_STATE_ARM:
        case AHOST_STATE_DISARM:
        case AHOST_STATE_BYPASS:
        case AHOST_STATE_ALARM: {
            if (!bOnline)
                return QIcon();
            bool bMatch = false;
            int nIcon = m_nListType;
            if (m_nListType == AHOST_STATE_ARM || m_nListType == AHOST_STATE_DISARM)
                bMatch = z.nArm == m_nListType && !bBypass;
            else if (m_nListType == AHOST_STATE_BYPASS)
                bMatch = bBypass;
            else
                bMatch = bAlarm;
            if (!bMatch) {
                bShown = false;
                return QIcon();
            }
            return m_zoneIcons[bAlarm ? AHOST_STATE_ALARM : nIcon];
        }
        default:
            return QIcon();
    }
}

int QAlarmHostShowWnd::AddAlarmHost(AHostInfo* pHost, int nListType)
{
    if (!pHost)
        return -1;
    m_nListType = nListType;
    if (!IsHostShown(*pHost, nListType))
        return 0;
    const int nFirst = m_pModel->rowCount();
    m_pHeader->SetSectionChecked(0, false);
    m_rowMap.insert(pHost->strDevId, nFirst);
    m_shown.insert(pHost->strDevId, pHost);
    const int nRows = RowsOf(*pHost);
    // A row goes in whole: cell by cell, every cell would be a change the view hears of.
    for (int r = 0; r < nRows; ++r) {
        QList<QStandardItem*> cells;
        if (r == 0) {
            cells << NewHostItem(*pHost);
        } else {
            auto* pRest = new QStandardItem;
            pRest->setData(pHost->strDevId, RoleDevId);
            cells << pRest;
        }
        for (int k = r * kZonesPerRow; k < std::min(pHost->vecDefence.size(), (r + 1) * kZonesPerRow); ++k)
            cells << NewZoneItem(*pHost, k);
        m_pModel->appendRow(cells);
        m_tableAHost->setRowHeight(nFirst + r, kRowHeight);
    }
    if (nRows > 1)
        m_tableAHost->setSpan(nFirst, 0, nRows, 1);
    return 0;
}

QStandardItem* QAlarmHostShowWnd::NewHostItem(const AHostInfo& host) const
{
    auto* pItem = new QStandardItem;
    pItem->setCheckable(true);
    pItem->setCheckState(Qt::Unchecked);
    SetHostItem(*pItem, host);
    return pItem;
}

void QAlarmHostShowWnd::SetHostItem(QStandardItem& item, const AHostInfo& host) const
{
    item.setIcon(GetHostIcon(host));
    // Names come from the platform: shown as they are, never as markup.
    item.setText(host.strName);
    item.setData(host.strDevId, RoleDevId);
    item.setToolTip(PlainTip(HostTip(host).trimmed()));
}

QStandardItem* QAlarmHostShowWnd::NewZoneItem(const AHostInfo& host, int k) const
{
    const AHostDefenceInfo* pZone = host.vecDefence[k];
    bool bShown = false;
    auto* pItem = new QStandardItem;
    pItem->setIcon(GetDefenceIcon(pZone, bShown));
    pItem->setTextAlignment(Qt::AlignCenter);
    pItem->setData(host.strDevId, RoleDevId);
    pItem->setData(k, RoleZoneIndex);
    if (bShown)
        pItem->setToolTip(PlainTip(ZoneTip(host, *pZone).trimmed()));
    return pItem;
}

void QAlarmHostShowWnd::FillHostCell(int nRow, AHostInfo& host)
{
    QStandardItem* pItem = m_pModel->item(nRow, 0);
    if (!pItem) {
        m_pModel->setItem(nRow, 0, NewHostItem(host));
        return;
    }
    // The host keeps its check state.
    const QSignalBlocker block(m_pModel);
    SetHostItem(*pItem, host);
    m_tableAHost->update(m_pModel->index(nRow, 0));
}

void QAlarmHostShowWnd::FillZoneCells(int nFirstRow, AHostInfo& host, int nOnlyZone)
{
    for (int k = 0; k < host.vecDefence.size(); ++k)
        if (nOnlyZone < 0 || k == nOnlyZone)
            m_pModel->setItem(nFirstRow + k / kZonesPerRow, 1 + k % kZonesPerRow, NewZoneItem(host, k));
}

void QAlarmHostShowWnd::UpdateAlarmHost(AHostInfo* pHost, int nZoneIndex)
{
    if (!pHost)
        return;
    RefreshDetailOfHost(*pHost);
    if (!m_rowMap.contains(pHost->strDevId)) {
        AddAlarmHost(pHost, m_nListType);
        return;
    }
    const int nFirst = m_rowMap.value(pHost->strDevId);
    const int nRows = RowsOf(*pHost);
    m_shown.insert(pHost->strDevId, pHost);
    if (IsHostShown(*pHost, m_nListType)) {
        FillHostCell(nFirst, *pHost);
        FillZoneCells(nFirst, *pHost, nZoneIndex);
        if (nRows > 1)
            m_tableAHost->setSpan(nFirst, 0, nRows, 1);
    } else {
        RemoveRows(nFirst, nRows, pHost->strDevId);
    }
}

int QAlarmHostShowWnd::RemoveAlarmHost(const QString& strDevId)
{
    if (!m_rowMap.contains(strDevId))
        return 0;
    const AHostInfo* pHost = m_shown.value(strDevId);
    // The record may already be gone: its rows are those that name it.
    int nRows = 0;
    const int nFirst = m_rowMap.value(strDevId);
    if (pHost) {
        nRows = RowsOf(*pHost);
    } else {
        while (nFirst + nRows < m_pModel->rowCount() &&
               m_pModel->index(nFirst + nRows, 0).data(RoleDevId).toString() == strDevId)
            ++nRows;
    }
    RemoveRows(nFirst, std::max(1, nRows), strDevId);
    return 0;
}

void QAlarmHostShowWnd::RemoveRows(int nFirstRow, int nCount, const QString& strDevId)
{
    m_pModel->removeRows(nFirstRow, nCount);
    m_rowMap.remove(strDevId);
    m_shown.remove(strDevId);
    for (auto it = m_rowMap.begin(); it != m_rowMap.end(); ++it)
        if (it.value() > nFirstRow)
            it.value() -= nCount;
}

void QAlarmHostShowWnd::ClearAllRows()
{
    m_pModel->removeRows(0, m_pModel->rowCount());
    m_pHeader->SetSectionChecked(0, false);
    m_rowMap.clear();
    m_shown.clear();
}

int QAlarmHostShowWnd::OperateCheckedHosts(int nOperation)
{
    static const int kCommand[4] = {0, 1, 2, 6};
    if (nOperation < 1 || nOperation > 3)
        return 0;
    bool bAnyChecked = false;
    std::set<QString> skipped;
    std::set<QString> sent;
    for (int nRow = 0; nRow < m_pModel->rowCount(); ++nRow) {
        QStandardItem* pItem = m_pModel->item(nRow, 0);
        if (!pItem || pItem->checkState() != Qt::Checked)
            continue;
        bAnyChecked = true;
        const AHostInfo* pHost = m_shown.value(pItem->data(RoleDevId).toString());
        if (!pHost)
            break;
        // A host of many rows is one host: it gets one command.
        if (!sent.insert(pHost->strDevId).second)
            continue;
        const bool bSkip = (nOperation == 1 && pHost->nArm == AHOST_STATE_ARM) ||
                           (nOperation == 2 && pHost->nArm == AHOST_STATE_DISARM) ||
                           (nOperation == 3 && (pHost->strDevType == "12" || pHost->strDevType == "27"));
        if (bSkip)
            skipped.insert(pHost->strName);
        else
            emit sgnAHostControl(pHost->strDevId, 1, kCommand[nOperation]);
    }
    if (!bAnyChecked) {
        PageServicesOf(this).Tell(this, tr("Be sure to check a device first!"));
        return 0;
    }
    if (skipped.empty())
        return 0;
    QStringList names(skipped.begin(), skipped.end());
    QString strText = names.join(tr("and"));
    if (nOperation == 3)
        strText += tr(" dosen't support clear alarm operation!");
    else
        strText += nOperation == 2 ? tr(" already DisArm!") : tr(" already Arm!");
    emit sgnShowNotifyMsg(strText);
    return 0;
}

QString QAlarmHostShowWnd::HostTip(const AHostInfo& host) const
{
    QString strTip = tr("DeviceName:") + host.strName + QStringLiteral("\n") +
                     tr("IPAddress:%0").arg(host.strIp) + QStringLiteral("\n");
    if (host.nOnline == AHOST_STATE_ONLINE)
        strTip += host.nArm == AHOST_STATE_ARM ? tr("Status:Arm\n") : tr("Status:DisArm\n");
    else if (host.nOnline == AHOST_STATE_OFFLINE)
        strTip += tr("Status:OffLine\n");
    return strTip;
}

QString QAlarmHostShowWnd::ZoneTip(const AHostInfo& host, const AHostDefenceInfo& zone) const
{
    QString strTip = tr("AreaName:") + zone.strName + QStringLiteral("\n") +
                     tr("IPAddress:%0").arg(host.strIp) + QStringLiteral("\n") +
                     tr("AreaNo:%0").arg(zone.nChnIndex + 1) + QStringLiteral("\n");
    if (zone.nOnline != AHOST_STATE_ONLINE)
        strTip += tr("Status:OffLine\n");
    else if (zone.nAlarm == AHOST_STATE_ALARM)
        strTip += tr("Status:Alarm\n");
    else if (zone.nBypass == AHOST_STATE_BYPASS)
        strTip += tr("Status:ByPass\n");
    else
        strTip += zone.nArm == AHOST_STATE_ARM ? tr("Status:Arm\n") : tr("Status:DisArm\n");
    return strTip;
}

void QAlarmHostShowWnd::resizeEvent(QResizeEvent* pEvent)
{
    const int k = (pEvent->size().width() - 812) / kColumns;
    m_tableAHost->setColumnWidth(0, 120 + k);
    for (int i = 1; i < kColumns; ++i)
        m_tableAHost->setColumnWidth(i, 42 + k);
    QWidget::resizeEvent(pEvent);
}

void QAlarmHostShowWnd::OnSelectAllRows(int, bool bChecked)
{
    const QSignalBlocker block(m_pModel);
    for (int nRow = 0; nRow < m_pModel->rowCount(); ++nRow)
        if (QStandardItem* pItem = m_pModel->item(nRow, 0))
            pItem->setCheckState(bChecked ? Qt::Checked : Qt::Unchecked);
    m_tableAHost->viewport()->update();
}

void QAlarmHostShowWnd::OnLBClickTableViewItem(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    const QString strDevId = index.data(RoleDevId).toString();
    const AHostInfo* pHost = m_shown.value(strDevId);
    if (!pHost)
        return;
    if (index.column() == 0) {
        emit sgnSetItemSelectByID(strDevId);
        return;
    }
    const QVariant zone = index.data(RoleZoneIndex);
    if (zone.isValid() && zone.toInt() >= 0 && zone.toInt() < pHost->vecDefence.size())
        emit sgnSetItemSelectByID(pHost->vecDefence[zone.toInt()]->strChnId);
}

void QAlarmHostShowWnd::SetModuleComponent(FModuleComponent* pComponent)
{
    m_pDetail->SetModuleComponent(pComponent);
}

void QAlarmHostShowWnd::OnDoubleClickTableViewItem(const QModelIndex& index)
{
    if (!index.isValid() || index.column() == 0)
        return;
    const AHostInfo* pHost = m_shown.value(index.data(RoleDevId).toString());
    const QVariant zone = index.data(RoleZoneIndex);
    if (!pHost || !zone.isValid() || zone.toInt() < 0 || zone.toInt() >= pHost->vecDefence.size())
        return;
    const AHostDefenceInfo* pZone = pHost->vecDefence[zone.toInt()];
    // Only a zone the list type shows opens; an empty cell of the armed list does not.
    bool bShown = false;
    GetDefenceIcon(pZone, bShown);
    if (!bShown)
        return;
    m_pDetail->SetDefenceInfo(pZone, pHost->strIp, pHost->strDevType);
    // The zone items carry no size hint, so the window's corner comes one pixel off the pointer.
    const QScreen* pScreen = QGuiApplication::primaryScreen();
    const QSize desktop = pScreen ? pScreen->virtualSize() : QSize(INT_MAX, INT_MAX);
    m_pDetail->move(DetailPosition(QCursor::pos() + QPoint(-1, -1), m_pDetail->size(), desktop));
}

QPoint QAlarmHostShowWnd::DetailPosition(const QPoint& at, const QSize& window, const QSize& desktop)
{
    // Past the desktop's right or bottom edge it opens left of or above the pointer.
    QPoint p = at;
    if (p.x() + window.width() > desktop.width())
        p.rx() -= window.width();
    if (p.y() + window.height() > desktop.height())
        p.ry() -= window.height();
    return p;
}

void QAlarmHostShowWnd::SetAlarmHostArmState(QStandardItem* pItem)
{
    if (!pItem || pItem->column() != 0)
        return;
    bool bAll = m_pModel->rowCount() > 0;
    for (int nRow = 0; nRow < m_pModel->rowCount() && bAll; ++nRow) {
        QStandardItem* pRowItem = m_pModel->item(nRow, 0);
        // Rows under a spanned host cell follow their host.
        if (pRowItem && pRowItem->isCheckable() && pRowItem->checkState() == Qt::Unchecked)
            bAll = false;
    }
    m_pHeader->SetSectionChecked(0, bAll);
}

int QAlarmHostShowWnd::GetDetailDefenceId(QString& strChannelId) const
{
    if (!m_pDetail->isVisible())
        return -1;
    strChannelId = m_pDetail->ChannelId();
    return 0;
}

void QAlarmHostShowWnd::RefreshDetailWnd(const AHostDefenceInfo* pZone, const QString& strAddress,
                                         const QString& strDevType)
{
    if (pZone && m_pDetail->isVisible())
        m_pDetail->SetDefenceInfo(pZone, strAddress, strDevType);
}

void QAlarmHostShowWnd::RefreshDetailOfHost(const AHostInfo& host)
{
    if (!m_pDetail->isVisible() || m_pDetail->Zone().strDevId != host.strDevId)
        return;
    for (const AHostDefenceInfo* pZone : host.vecDefence)
        if (pZone->strChnId == m_pDetail->ChannelId())
            m_pDetail->SetDefenceInfo(pZone, host.strIp, host.strDevType);
}

void QAlarmHostShowWnd::SetDetailBypassVisible(bool bVisible)
{
    m_pDetail->SetBypassVisible(bVisible);
}

bool QAlarmHostShowWnd::eventFilter(QObject* pObject, QEvent* pEvent)
{
    if (pObject == m_tableAHost->viewport() && pEvent->type() == QEvent::ToolTip)
        return true;
    return QWidget::eventFilter(pObject, pEvent);
}

void QAlarmHostShowWnd::OnEneterTableViewItem(const QModelIndex& index)
{
    if (index.row() < 0 || index.column() < 0)
        return;
    // Host and zone cells both name their host; a zone cell names its zone too.
    const QStandardItem* pItem = m_pModel->itemFromIndex(index);
    const bool bHost = pItem && !pItem->data(RoleDevId).toString().isEmpty();
    const bool bZone = index.column() == 0 || (pItem && pItem->data(RoleZoneIndex).isValid());
    if (!bHost || !bZone) {
        m_pDetail->close();
        QToolTip::hideText();
        return;
    }
    // A zone the list type leaves out has no tip.
    const QString strTip = pItem->toolTip();
    if (strTip.isEmpty())
        return;
    QPoint at = m_tableAHost->mapToGlobal(m_tableAHost->visualRect(index).topLeft()) + QPoint(2, 7);
    const QRect board = geometry();
    const QPoint corner = m_tableAHost->mapToGlobal(QPoint(board.right(), board.top()));
    at.setX(qMin(at.x(), corner.x() - board.left() - m_tableAHost->verticalScrollBar()->width()));
    at.setY(qMax(at.y(), corner.y() - 34));
    ShowCellTip(at, strTip, m_tableAHost);
}

}  // namespace GXM
