#include "gui/modules/alarmhost/QAlarmInfoWnd.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <string>

#include "gui/common/QAlarmSortProxyModel.h"
#include "gui/common/QCommon.h"
#include "gui/common/alarmdetail/AlarmDetailOf.h"
#include "gui/common/alarmdetail/QFAlarmManageDetailInfoDlg.h"
#include "gui/common/alarmdetail/QFAlarmManageDetailPlayDlg.h"
#include "gui/common/board/BoardPictures.h"
#include "gui/common/board/BoardTips.h"

namespace GXM {

namespace {

constexpr int RoleDevId = Qt::UserRole;
constexpr int RoleKey = Qt::UserRole;

QIcon FlagIcon(const QColor& fill)
{
    return DrawnPicture(28, fill, 0, [](QPainter& painter) { painter.drawEllipse(QRectF(7, 7, 14, 14)); });
}

QStandardItem* TextItem(const QString& strText)
{
    auto* pItem = new QStandardItem(strText);
    pItem->setTextAlignment(Qt::AlignCenter);
    // A table cell never renders markup; the tool tip is escaped for the same reason.
    pItem->setToolTip(PlainTip(strText));
    return pItem;
}

}  // namespace

QAlarmInfoWnd::QAlarmInfoWnd(QWidget* pParent) : QBoardAlarmPane(pParent)
{
    m_tableAlarm = new QTableView(this);
    m_tableAlarm->setObjectName("m_tableAlarm");
    m_tableAlarm->horizontalScrollBar()->setObjectName("m_pScrollbar");
    m_tableAlarm->verticalScrollBar()->setObjectName("m_pScrollbar");
    auto* pOuter = new QHBoxLayout(this);
    pOuter->setContentsMargins(0, 0, 0, 0);
    pOuter->setSpacing(2);
    auto* pInner = new QVBoxLayout;
    pInner->setContentsMargins(0, 0, 0, 0);
    pInner->setSpacing(2);
    pInner->addWidget(m_tableAlarm);
    pOuter->addLayout(pInner);

    m_pModel = new QStandardItemModel(0, ColCount, this);
    const QString headers[ColCount] = {QStringLiteral(" "), tr("IPAddress"), tr("DefenceName"),
                                       tr("DefenceNo"),     tr("AlarmType"), tr("AppearTime"),
                                       tr("HandleState")};
    for (int i = 0; i < ColCount; ++i)
        m_pModel->setHeaderData(i, Qt::Horizontal, headers[i]);
    m_pProxy = new QAlarmSortProxyModel(this);
    m_pProxy->setSourceModel(m_pModel);
    m_tableAlarm->setModel(m_pProxy);

    QHeaderView* pHeader = m_tableAlarm->horizontalHeader();
    pHeader->setFixedHeight(27);
    pHeader->setDefaultAlignment(Qt::AlignCenter);
    pHeader->setSectionsClickable(true);
    pHeader->setSortIndicatorShown(true);
    pHeader->setStretchLastSection(true);
    m_tableAlarm->verticalHeader()->hide();
    m_tableAlarm->verticalHeader()->setDefaultSectionSize(32);
    m_tableAlarm->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tableAlarm->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tableAlarm->setIconSize(QSize(28, 28));
    m_tableAlarm->setSortingEnabled(true);
    const int widths[ColCount] = {40, 110, 110, 110, 110, 145, 145};
    for (int i = 0; i < ColCount; ++i)
        m_tableAlarm->setColumnWidth(i, widths[i]);
    m_tableAlarm->sortByColumn(ColAddress, Qt::AscendingOrder);
    m_tableAlarm->sortByColumn(ColType, Qt::AscendingOrder);
    m_tableAlarm->sortByColumn(ColState, Qt::AscendingOrder);

    connect(pHeader, &QHeaderView::sectionClicked, this, &QAlarmInfoWnd::OnSortByColumn);
    connect(m_tableAlarm, &QTableView::doubleClicked, this, &QAlarmInfoWnd::OnListDoubleClicked);
    connect(this, &QAlarmInfoWnd::sgnCloseChildWnd, m_pDetail, &QFAlarmManageDetailInfoDlg::OnClose);
    LoadModuleStyleSheet(this, QStringLiteral("QAlarmHostCtrl"), QStringLiteral("QAlarmInfoWnd"));
}

QAlarmInfoWnd::~QAlarmInfoWnd() = default;

QString QAlarmInfoWnd::HandleStateName(int nState)
{
    static const char* const names[] = {QT_TR_NOOP("Handling"), QT_TR_NOOP("Resolved"),
                                        QT_TR_NOOP("Suggestted"), QT_TR_NOOP("Ignored"),
                                        QT_TR_NOOP("UnHandled")};
    return tr(names[HandleStateIndex(nState)]);
}

void QAlarmInfoWnd::TrimRows()
{
    for (const QString& strKey : TrimAlarmRows(*m_pModel, ColAddress, kRowLimit, kRowsTrimmed))
        m_alarms.remove(strKey);
}

int QAlarmInfoWnd::AddAlarm(const AlarmReportCopy& report)
{
    // Zone alarms only, and only as they go off: a report whose alarm flag is not 1 is none.
    if (report.nAlarmType < 81 || report.nAlarmType > 89 || report.nAlarmFlag != 1)
        return 0;
    AHostAlarmInfo info = AlarmRecordOf(report, m_pDeviceInfo);
    const QString strAddress = info.strAddress;
    const int nIndex = info.nChannelIndex;
    const QString strTime = AlarmTimeText(report.nAlarmTime);
    TrimRows();
    info.nSequence = m_pModel->rowCount() + 1;
    m_alarms.insert(info.strKey, info);

    auto* pIcon = new QStandardItem;
    static const QIcon alarm = FlagIcon(QColor(0xe5, 0x48, 0x4d));
    static const QIcon quiet = FlagIcon(QColor(0xa0, 0xa4, 0xaa));
    pIcon->setIcon(report.nAlarmFlag == 1 ? alarm : quiet);
    pIcon->setData(info.strDevId, RoleDevId);
    QStandardItem* pAddress = TextItem(strAddress);
    pAddress->setData(info.strKey, RoleKey);
    auto* pNumber = new QStandardItem;
    pNumber->setTextAlignment(Qt::AlignCenter);
    if (nIndex >= 0)
        pNumber->setData(nIndex + 1, Qt::DisplayRole);
    const QString strType = AlarmTypeText(report.nAlarmType);
    // A server that sends no source name leaves the zone's own name from the organisation.
    const QString strName = report.strSourceName.isEmpty() ? info.strChannelName : report.strSourceName;
    m_pModel->appendRow({pIcon, pAddress, TextItem(strName), pNumber, TextItem(strType), TextItem(strTime),
                         TextItem(QObject::tr("UnHandled"))});
    return 0;
}

int QAlarmInfoWnd::HandleConfirmAlarm(const AlarmConfirmCopy& confirm)
{
    auto it = m_alarms.find(confirm.strKey);
    if (it == m_alarms.end()) {
        // No row of ours, yet the detail window may still show it.
        ConfirmUnlisted(confirm);
        return 0;
    }
    if (confirm.nResult != 0) {
        ConfirmRefused(confirm, tr("The alarm could not be handled (%1). Try again.")
                                    .arg(QCommon::CovertErrorNameByType(confirm.nResult)));
        return 0;
    }
    it->nHandleState = AlarmHandleStateFromBit(confirm.nStateBit, it->nHandleState);
    it->strHandleText = confirm.strText;
    SetAlarmRowsText(*m_pModel, ColAddress, confirm.strKey, ColState, HandleStateName(it->nHandleState));
    m_pDetail->OnConfirmAlarmResult(confirm.strKey.toStdString(), it->nHandleState, it->strHandleText, 0);
    return 0;
}

void QAlarmInfoWnd::ClearAlarms()
{
    m_pModel->removeRows(0, m_pModel->rowCount());
    m_alarms.clear();
}

void QAlarmInfoWnd::OnSortByColumn(int nColumn)
{
    if (nColumn == m_nSortColumn) {
        m_nOrderFlag = m_nOrderFlag == 1 ? 0 : 1;
    } else {
        m_nSortColumn = nColumn;
        m_nOrderFlag = 1;
    }
}

void QAlarmInfoWnd::OnListDoubleClicked(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    const QString strKey = m_pProxy->index(index.row(), ColAddress).data(RoleKey).toString();
    auto it = m_alarms.constFind(strKey);
    if (it == m_alarms.constEnd())
        return;
    m_pDetail->OpenAlarm(DetailOfAlarm(*it, m_pAlarm));
}

void QAlarmInfoWnd::OnDealWithBtnOkClicked(int nSender, int nState, QString strText, int)
{
    // The alarm is the one the detail window shows; a zone's handling carries no level.
    if (nSender == 2)
        SendShownHandling(m_alarms, nState, strText, -1,
                          tr("The alarm could not be handled: its key is too long."),
                          tr("The alarm could not be handled: the alarm server is not connected."));
}

}  // namespace GXM
