#include "gui/modules/door/QDoorAlarmInfoWnd.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTextDocument>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWheelEvent>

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

constexpr int RoleKey = Qt::UserRole;
// Card numbers travel in a 64-byte field.
constexpr int kCardBytes = 63;

enum EventIcon { EventOpen, EventClosed, EventAlarm };

QIcon EventPicture(EventIcon kind)
{
    static const QColor colours[3] = {QColor(0x30, 0xa4, 0x6c), QColor(0x3d, 0x8b, 0xfd),
                                      QColor(0xe5, 0x48, 0x4d)};
    return DrawnPicture(24, colours[kind], 0,
                        [](QPainter& painter) { painter.drawRoundedRect(QRectF(6, 4, 12, 16), 2, 2); });
}

EventIcon IconOfType(int nTable, int nType)
{
    if (nTable >= QDoorAlarmInfoWnd::TableMagnet)
        return EventAlarm;
    if ((nType >= 41 && nType <= 47) || nType == 51 || nType == 54 || nType == 57)
        return EventOpen;
    if (nType == 52 || nType == 55 || nType == 56)
        return EventClosed;
    return EventAlarm;
}

bool IsCardType(int nType)
{
    return nType >= 41 && nType <= 52;
}

QStandardItem* TextItem(const QString& strText)
{
    auto* pItem = new QStandardItem(strText);
    pItem->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    pItem->setToolTip(PlainTip(strText));
    return pItem;
}

// A card number as the query takes it: trimmed, and cut on a character boundary to the field.
QString CardNumber(const QString& strMessage)
{
    QString strCard = strMessage.trimmed();
    while (strCard.toUtf8().size() > kCardBytes)
        strCard.chop(1);
    return strCard;
}

}  // namespace

QDoorAlarmInfoWnd::QDoorAlarmInfoWnd(QWidget* pParent) : QBoardAlarmPane(pParent)
{
    qRegisterMetaType<DoorCardResult>("GXM::DoorCardResult");
    // The form's own title, never shown: the list lives inside the page.
    setWindowTitle(QStringLiteral("QDoorAlarmInfoWnd"));
    resize(534, 442);
    auto* pOuter = new QHBoxLayout(this);
    pOuter->setSpacing(2);
    pOuter->setContentsMargins(0, 0, 0, 0);
    auto* pInner = new QVBoxLayout;
    pInner->setSpacing(2);
    m_ntab = new QTabWidget(this);
    m_ntab->setObjectName("m_ntab");
    pInner->addWidget(m_ntab);
    pOuter->addLayout(pInner);

    connect(this, &QDoorAlarmInfoWnd::SgnCloseChildWnd, m_pDetail, &QFAlarmManageDetailInfoDlg::OnClose);

    const QString tabs[TableCount] = {tr("All"), tr("DoorOpenCloseInfo"), tr("DoorMagInfo"),
                                      tr("DoorTimeOutInfo")};
    for (int t = 0; t < TableCount; ++t) {
        AlarmTable& table = m_tables[t];
        const bool bWide = t <= TableOpenClose;
        const int nColumns = bWide ? 9 : 7;
        table.pModel = new QStandardItemModel(0, nColumns, this);
        QStringList headers = {QStringLiteral("  "), tr("IPAddress"), tr("DoorName"),
                               tr("DoorNum"),        tr("AlarmType"), tr("OccurTime")};
        if (bWide)
            headers << tr("Operator") << tr("Contact");
        headers << tr("HandleState");
        table.pModel->setHorizontalHeaderLabels(headers);
        table.pProxy = new QAlarmSortProxyModel(this);
        table.pProxy->setSourceModel(table.pModel);
        table.pView = new QTableView(m_ntab);
        table.pView->setObjectName(QStringLiteral("m_tableAlarmInfo%1").arg(t));
        table.pView->setModel(table.pProxy);
        QHeaderView* pHeader = table.pView->horizontalHeader();
        pHeader->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        pHeader->setMaximumHeight(35);
        pHeader->setFixedHeight(27);
        pHeader->setStretchLastSection(true);
        pHeader->setSectionsClickable(true);
        pHeader->setSortIndicatorShown(true);
        table.pView->setSelectionBehavior(QAbstractItemView::SelectRows);
        table.pView->setEditTriggers(QAbstractItemView::NoEditTriggers);
        table.pView->verticalHeader()->hide();
        table.pView->setMouseTracking(true);
        table.pView->setSortingEnabled(true);
        table.pView->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
        table.pView->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
        const int widths[9] = {32, 100, 120, 100, 100, 130, 90, 120, 80};
        for (int c = 0; c < nColumns; ++c)
            table.pView->setColumnWidth(c, qMax<int>(bWide || c < 6 ? widths[c] : 80,
                                                     table.pView->horizontalHeader()->sectionSizeHint(c)));
        m_ntab->addTab(table.pView, tabs[t]);
        connect(pHeader, &QHeaderView::sectionClicked, this, &QDoorAlarmInfoWnd::OnSortByColumn);
        using Slot = void (QDoorAlarmInfoWnd::*)(const QModelIndex&);
        static const Slot doubles[TableCount] = {
            &QDoorAlarmInfoWnd::OnAllListDoubleClicked, &QDoorAlarmInfoWnd::OnDoorStateListDoubleClicked,
            &QDoorAlarmInfoWnd::OnDoorMagListDoubleClicked, &QDoorAlarmInfoWnd::OnTimeOutListDoubleClicked};
        static const Slot enters[TableCount] = {
            &QDoorAlarmInfoWnd::OnEneterAllList, &QDoorAlarmInfoWnd::OnEneterDoorStateList,
            &QDoorAlarmInfoWnd::OnEneterDoorMagList, &QDoorAlarmInfoWnd::OnEneterTimeOutList};
        connect(table.pView, &QTableView::doubleClicked, this, doubles[t]);
        connect(table.pView, &QTableView::entered, this, enters[t]);
    }
    connect(this, &QDoorAlarmInfoWnd::SgndbClicedAlarmInfo, this, &QDoorAlarmInfoWnd::OnListDoubleClicked);
    connect(this, &QDoorAlarmInfoWnd::SgnEnterAlarmInfo, this, &QDoorAlarmInfoWnd::OnEnterAlarmInfoList);
    m_ntab->setCurrentIndex(0);
    connect(m_ntab, &QTabWidget::currentChanged, this, &QDoorAlarmInfoWnd::OnCurrentTabChanged);
    m_btnHideAlarmList = new QPushButton(tr("hideList"), this);
    m_btnHideAlarmList->setObjectName("m_btnHideAlarmList");
    connect(m_btnHideAlarmList, &QPushButton::clicked, this, &QDoorAlarmInfoWnd::OnClickedBtnShowList);
    setObjectName("QDoorAlarmInfoWnd");
    LoadModuleStyleSheet(this, QStringLiteral("QDoorCtrl"), QStringLiteral("QDoorAlarmInfoWnd"));
}

QDoorAlarmInfoWnd::~QDoorAlarmInfoWnd() = default;

QString QDoorAlarmInfoWnd::HandleStateName(int nState)
{
    static const char* const names[] = {QT_TR_NOOP("Handling"), QT_TR_NOOP("Resolved"),
                                        QT_TR_NOOP("Suggestted"), QT_TR_NOOP("Ignored"),
                                        QT_TR_NOOP("UnHandled")};
    return tr(names[HandleStateIndex(nState)]);
}

int QDoorAlarmInfoWnd::TypeTable(int nAlarmType)
{
    if (nAlarmType == 53)
        return TableMagnet;
    if (nAlarmType >= 60 && nAlarmType <= 70)
        return TableTimeOut;
    return TableOpenClose;
}

int QDoorAlarmInfoWnd::AddAlarm(const AlarmReportCopy& report)
{
    // An alarm that ends (flag 2) is not listed: the list records what happened.
    if (report.nAlarmFlag == 2)
        return -2;
    if (report.nAlarmType < 40 || report.nAlarmType > 70)
        return 0;
    AddAlarmToTable(TableAll, report);
    AddAlarmToTable(TypeTable(report.nAlarmType), report);
    return 0;
}

void QDoorAlarmInfoWnd::AddAlarmToTable(int nTable, const AlarmReportCopy& report)
{
    AlarmTable& table = m_tables[nTable];
    for (const QString& strKey : TrimAlarmRows(*table.pModel, ColAddress, kRowLimit, kRowsTrimmed))
        table.alarms.remove(strKey);
    DoorAlarmInfo info = AlarmRecordOf(report, m_pDeviceInfo);
    info.nSequence = table.pModel->rowCount() + 1;
    const QString strAddress = info.strAddress;
    const int nIndex = info.nChannelIndex;
    table.alarms.insert(info.strKey, info);

    auto* pIcon = new QStandardItem;
    pIcon->setIcon(EventPicture(IconOfType(nTable, report.nAlarmType)));
    QStandardItem* pAddress = TextItem(strAddress);
    pAddress->setData(info.strKey, RoleKey);
    auto* pNumber = new QStandardItem;
    if (nIndex >= 0)
        pNumber->setData(nIndex + 1, Qt::DisplayRole);
    QList<QStandardItem*> row = {pIcon,
                                 pAddress,
                                 TextItem(info.strChannelName),
                                 pNumber,
                                 TextItem(AlarmTypeText(info.nAlarmType)),
                                 TextItem(AlarmTimeText(info.nAlarmTime))};
    if (nTable <= TableOpenClose)
        row << TextItem(QString()) << TextItem(QString());
    row << TextItem(tr("unhandled"));
    table.pModel->appendRow(row);

    if (nTable <= TableOpenClose && IsCardType(report.nAlarmType)) {
        const QString strCard = CardNumber(report.strMessage);
        m_cards.insert(strCard, info.strKey);
        if (!strCard.isEmpty() && nTable == TableAll)
            emit SgnQueryCardInfo(strCard);
    }
}

void QDoorAlarmInfoWnd::HandleQueryCardResult(const DoorCardResult& result)
{
    auto it = m_cards.find(result.strCardId);
    if (it == m_cards.end())
        return;
    const QString strKey = it.value();
    // The wait for this card ends whatever the answer.
    m_cards.erase(it);
    if (result.nResult != 0)
        return;
    const QString strContact = result.strMobile.isEmpty() ? result.strPhone : result.strMobile;
    for (int t : {int(TableAll), int(TableOpenClose)}) {
        QStandardItemModel& model = *m_tables[t].pModel;
        for (int r = 0; r < model.rowCount(); ++r) {
            if (model.item(r, ColAddress)->data(RoleKey).toString() != strKey)
                continue;
            model.item(r, ColOperator)->setText(result.strName);
            model.item(r, ColContact)->setText(strContact);
            break;
        }
    }
}

void QDoorAlarmInfoWnd::ApplyConfirm(int nTable, const AlarmConfirmCopy& confirm)
{
    AlarmTable& table = m_tables[nTable];
    auto it = table.alarms.find(confirm.strKey);
    if (it == table.alarms.end())
        return;
    it->nHandleState = AlarmHandleStateFromBit(confirm.nStateBit, it->nHandleState);
    it->strHandleText = confirm.strText;
    SetAlarmRowsText(*table.pModel, ColAddress, confirm.strKey, StateColumn(nTable),
                     HandleStateName(it->nHandleState));
}

int QDoorAlarmInfoWnd::HandleConfirmAlarm(const AlarmConfirmCopy& confirm)
{
    OnHandleConfirmAlarmNotify(confirm);
    return 0;
}

void QDoorAlarmInfoWnd::OnHandleConfirmAlarmNotify(const AlarmConfirmCopy& confirm)
{
    if (confirm.nSequence < 0)
        return;
    // The all table fills first: an alarm trimmed from it may still stand in its type's table.
    const int nTypeTable = TypeTable(confirm.nAlarmType);
    const AlarmTable* pListed = m_tables[TableAll].alarms.contains(confirm.strKey)     ? &m_tables[TableAll]
                                : m_tables[nTypeTable].alarms.contains(confirm.strKey) ? &m_tables[nTypeTable]
                                                                                       : nullptr;
    if (pListed == nullptr) {
        // No row of ours, yet the detail window may still show it.
        ConfirmUnlisted(confirm);
        return;
    }
    if (confirm.nResult != 0) {
        ConfirmRefused(confirm, tr("The alarm could not be handled (%1). Try again.")
                                    .arg(QCommon::CovertErrorNameByType(confirm.nResult)));
        return;
    }
    ApplyConfirm(TableAll, confirm);
    ApplyConfirm(nTypeTable, confirm);
    auto it = pListed->alarms.constFind(confirm.strKey);
    m_pDetail->OnConfirmAlarmResult(confirm.strKey.toStdString(), it->nHandleState, it->strHandleText, 0);
}

void QDoorAlarmInfoWnd::ClearAlarms()
{
    for (AlarmTable& table : m_tables) {
        table.pModel->removeRows(0, table.pModel->rowCount());
        table.alarms.clear();
    }
}

void QDoorAlarmInfoWnd::EnableAlarmList(bool bEnable)
{
    m_ntab->setEnabled(bEnable);
    m_btnHideAlarmList->setEnabled(bEnable);
    if (!bEnable)
        emit SgnCloseChildWnd();
}

void QDoorAlarmInfoWnd::OnCurrentTabChanged(int nIndex)
{
    if (nIndex >= 0 && nIndex < TableCount)
        m_nCurrent = nIndex;
}

void QDoorAlarmInfoWnd::OnSortByColumn(int nColumn)
{
    AlarmTable& table = m_tables[m_nCurrent];
    if (nColumn == table.nSortColumn) {
        table.nOrderFlag = table.nOrderFlag == 1 ? 0 : 1;
    } else {
        table.nSortColumn = nColumn;
        table.nOrderFlag = 1;
    }
}

void QDoorAlarmInfoWnd::OnListDoubleClicked(int nTable, const QModelIndex& index)
{
    if (!index.isValid() || nTable < 0 || nTable >= TableCount)
        return;
    const AlarmTable& table = m_tables[nTable];
    const QString strKey = table.pProxy->index(index.row(), ColAddress).data(RoleKey).toString();
    auto it = table.alarms.constFind(strKey);
    if (it == table.alarms.constEnd())
        return;
    m_nHandleTable = nTable;
    m_pDetail->OpenAlarm(DetailOfAlarm(*it, m_pAlarm));
}

void QDoorAlarmInfoWnd::OnDealWithBtnOkClicked(int nSender, int nState, QString strText, int nLevel)
{
    // The alarm is the one the detail window shows; the door's level goes with the
    // handling, unless the window has none (-1).
    if (nSender == 2)
        SendShownHandling(m_tables[m_nHandleTable].alarms, nState, strText, nLevel,
                          tr("The alarm could not be handled: its key is too long."),
                          tr("The alarm could not be handled: the alarm server is not connected."));
}

void QDoorAlarmInfoWnd::GetAllUnHandleAlarmInfo(const QString& strChannelId,
                                                std::vector<DoorAlarmInfo>* pAlarms) const
{
    if (!pAlarms)
        return;
    for (const DoorAlarmInfo& alarm : m_tables[TableAll].alarms)
        if (alarm.strChannelId == strChannelId && alarm.nHandleState == 4)
            pAlarms->push_back(alarm);
}

void QDoorAlarmInfoWnd::OnAllListDoubleClicked(const QModelIndex& index)
{
    emit SgndbClicedAlarmInfo(TableAll, index);
}

void QDoorAlarmInfoWnd::OnDoorStateListDoubleClicked(const QModelIndex& index)
{
    emit SgndbClicedAlarmInfo(TableOpenClose, index);
}

void QDoorAlarmInfoWnd::OnDoorMagListDoubleClicked(const QModelIndex& index)
{
    emit SgndbClicedAlarmInfo(TableMagnet, index);
}

void QDoorAlarmInfoWnd::OnTimeOutListDoubleClicked(const QModelIndex& index)
{
    emit SgndbClicedAlarmInfo(TableTimeOut, index);
}

void QDoorAlarmInfoWnd::OnEneterAllList(const QModelIndex& index)
{
    emit SgnEnterAlarmInfo(TableAll, index);
}

void QDoorAlarmInfoWnd::OnEneterDoorStateList(const QModelIndex& index)
{
    emit SgnEnterAlarmInfo(TableOpenClose, index);
}

void QDoorAlarmInfoWnd::OnEneterDoorMagList(const QModelIndex& index)
{
    emit SgnEnterAlarmInfo(TableMagnet, index);
}

void QDoorAlarmInfoWnd::OnEneterTimeOutList(const QModelIndex& index)
{
    emit SgnEnterAlarmInfo(TableTimeOut, index);
}

void QDoorAlarmInfoWnd::OnEnterAlarmInfoList(int nTable, const QModelIndex& index)
{
    if (nTable < 0 || nTable >= TableCount || !index.isValid() || index.column() == ColIcon)
        return;
    const QString strText = m_tables[nTable].pProxy->index(index.row(), index.column()).data().toString();
    if (strText.isEmpty())
        return;
    QPalette palette = QToolTip::palette();
    palette.setColor(QPalette::All, QPalette::ToolTipText, Qt::black);
    QToolTip::setPalette(palette);
    QFont font = QToolTip::font();
    font.setPointSize(9);
    QToolTip::setFont(font);
    // An empty tip first, so that the tip follows the cursor to the new cell.
    QToolTip::showText(QCursor::pos(), QString());
    QToolTip::showText(QCursor::pos(), Qt::convertFromPlainText(strText, Qt::WhiteSpaceNormal),
                       m_tables[nTable].pView->viewport());
}

void QDoorAlarmInfoWnd::OnClickedBtnShowList()
{
    emit SgnClicedShowDoorAlarmInfo();
}

void QDoorAlarmInfoWnd::OnClickedBtnExchange()
{
    m_ntab->setCurrentIndex(TableAll);
}

void QDoorAlarmInfoWnd::wheelEvent(QWheelEvent* pEvent)
{
    pEvent->accept();
}

void QDoorAlarmInfoWnd::resizeEvent(QResizeEvent* pEvent)
{
    QWidget::resizeEvent(pEvent);
    const QRect tabs = m_ntab->geometry();
    // At the tabs' right end, as wide as its text and never below 70 px.
    const int nWidth = qMax(70, m_btnHideAlarmList->sizeHint().width());
    m_btnHideAlarmList->setGeometry(tabs.right() - nWidth + 1, tabs.top(), nWidth, 20);
    m_btnHideAlarmList->raise();
}

}  // namespace GXM
