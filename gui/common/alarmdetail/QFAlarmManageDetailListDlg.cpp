#include "gui/common/alarmdetail/QFAlarmManageDetailListDlg.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolTip>
#include <QVBoxLayout>

#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "gui/common/AlarmListSupport.h"
#include "gui/common/IPageServices.h"
#include "gui/common/QCommon.h"
#include "gui/common/QNoDstDateTime.h"
#include "gui/common/QTextRoom.h"

namespace GXM {

namespace {
QTableView* MakeTable(QWidget* pParent, const char* pszName, QStandardItemModel* pModel,
                      const QStringList& header)
{
    auto* pTable = new QTableView(pParent);
    pTable->setObjectName(QLatin1String(pszName));
    pModel->setColumnCount(header.size());
    pModel->setHorizontalHeaderLabels(header);
    pTable->setModel(pModel);
    pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pTable->verticalHeader()->hide();
    pTable->verticalHeader()->setDefaultSectionSize(20);
    pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    pTable->setSelectionMode(QAbstractItemView::SingleSelection);
    pTable->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    pTable->horizontalHeader()->setStretchLastSection(true);
    // A value longer than its column widens it: the list scrolls to it.
    KeepColumnsToTheirTexts(pTable);
    return pTable;
}

// The hover tip of a value, as rich text around the escaped value, so that it
// shows as written ("&", "<b>") rather than as markup.
QString WholeTextTip(const QString& strText)
{
    if (strText.isEmpty())
        return QString();
    return QStringLiteral("<p style='white-space:pre-wrap'>") + strText.toHtmlEscaped() +
           QStringLiteral("</p>");
}

QStandardItem* TextItem(const QString& strText)
{
    auto* pItem = new QStandardItem(strText);
    pItem->setEditable(false);
    return pItem;
}

}  // namespace

QFAlarmManageDetailListDlg::QFAlarmManageDetailListDlg(bool bCentre, QWidget* pParent)
    : QWidget(pParent), m_bCentre(bCentre)
{
    setObjectName(bCentre ? QStringLiteral("QAlarmManageDetailListDlg")
                          : QStringLiteral("QFAlarmManageDetailListDlg"));
    // The title is the form's text key, its object name.
    setWindowTitle(bCentre ? tr("QAlarmManageDetailListDlg") : tr("QFAlarmManageDetailListDlg"));
    auto* pOuter = new QVBoxLayout(this);
    pOuter->setSpacing(0);
    pOuter->setContentsMargins(0, 0, 0, 0);
    auto* pRadios = new QHBoxLayout;
    pRadios->setSpacing(0);
    m_radioBaseInfo = new QRadioButton(tr("Base Info"), this);
    m_radioBaseInfo->setObjectName(QStringLiteral("m_radioBaseInfo"));
    m_radioRealInfo = new QRadioButton(tr("Link Camera"), this);
    m_radioRealInfo->setObjectName(QStringLiteral("m_radioRealInfo"));
    m_radioRecordInfo = new QRadioButton(tr("Record File"), this);
    m_radioRecordInfo->setObjectName(QStringLiteral("m_radioRecordInfo"));
    for (QRadioButton* p : {m_radioBaseInfo, m_radioRecordInfo, m_radioRealInfo}) {
        // 90 x 22 at the least: a longer translation keeps its room.
        p->setMinimumSize(90, 22);
        p->setMaximumHeight(22);
        pRadios->addWidget(p);
        connect(p, &QRadioButton::clicked, this, &QFAlarmManageDetailListDlg::OnRadioClicked);
    }
    pRadios->addStretch(1);
    pOuter->addLayout(pRadios);

    m_pBaseModel = new QStandardItemModel(this);
    m_listBaseInfo = MakeTable(this, "m_listBaseInfo", m_pBaseModel, {tr("Field"), tr("Content")});
    QStringList labels{tr("Number")};
    if (m_bCentre)
        labels << tr("Alarm Level");
    labels << tr("AlarmType") << tr("Occur Time") << tr("Event Type") << tr("Device Name")
           << tr("Channel Name");
    for (const QString& strLabel : labels)
        m_pBaseModel->appendRow({TextItem(strLabel), TextItem(QString())});
    m_listBaseInfo->setColumnWidth(0, 90);
    if (m_bCentre)
        m_listBaseInfo->setColumnWidth(1, 150);
    // The alarm-host and door form tells the hovered value; the centre's tells nothing.
    if (!m_bCentre) {
        m_listBaseInfo->setMouseTracking(true);
        connect(m_listBaseInfo, &QTableView::entered, this,
                &QFAlarmManageDetailListDlg::OnEneterBaseTableItem);
    }

    m_pRealModel = new QStandardItemModel(this);
    m_listRealInfo = MakeTable(this, "m_listRealInfo", m_pRealModel,
                               {tr("Sequence"), tr("Channel name"), tr("Channel ID")});
    m_listRealInfo->setColumnHidden(2, true);
    m_listRealInfo->setColumnWidth(0, 40);
    connect(m_listRealInfo, &QTableView::doubleClicked, this,
            &QFAlarmManageDetailListDlg::OnTableViewDbClicked);

    m_pRecordModel = new QStandardItemModel(this);
    m_listRecordInfo =
        MakeTable(this, "m_listRecordInfo", m_pRecordModel,
                  {tr("Number"), tr("Channel Name"), tr("BeginTime"), tr("EndTime"), tr("RecordType"),
                   m_bCentre ? tr("File Length(KB)") : tr("File Length(kb)")});
    m_listRecordInfo->setColumnWidth(0, 40);
    connect(m_listRecordInfo, &QTableView::doubleClicked, this,
            &QFAlarmManageDetailListDlg::OnTableViewDbClicked);

    auto* pTables = new QHBoxLayout;
    pTables->setSpacing(0);
    for (QTableView* p : {m_listBaseInfo, m_listRealInfo, m_listRecordInfo})
        pTables->addWidget(p);
    pOuter->addLayout(pTables, 1);

    m_radioRealInfo->hide();
    m_radioBaseInfo->setChecked(true);
    ShowTable(m_listBaseInfo);
    resize(404, 399);
    LoadModuleStyleSheet(this, QStringLiteral("QAlarmCtrl"), objectName());
}

QFAlarmManageDetailListDlg::~QFAlarmManageDetailListDlg() = default;

void QFAlarmManageDetailListDlg::SetDeviceInfoComponent(IDeviceInfoComponent* pDeviceInfo)
{
    if (pDeviceInfo)
        m_pDeviceInfo = pDeviceInfo;
}

QString QFAlarmManageDetailListDlg::RecordTypeName(unsigned nType)
{
    switch (nType) {
        case 1:
            return tr("Manual Record");
        case 2:
            return tr("Alarm Record");
        case 3:
            return tr("Move Detection");
        case 4:
            return tr("Video Lost");
        case 5:
            return tr("Video Shelter");
        case 6:
        case 7:
            return tr("Time Record");
        default:
            break;
    }
    if (nType >= 10 && nType <= 299)
        return tr("Alarm Record");
    if (nType >= 300 && nType <= 1000)
        return tr("IVS Alarm");
    return QString();
}

void QFAlarmManageDetailListDlg::SetBaseInfo(const AlarmDetailInfo& alarm)
{
    int nRow = 0;
    const auto put = [&](const QString& strText) { m_pBaseModel->item(nRow++, 1)->setText(strText); };
    if (m_bCentre) {
        put(QStringLiteral("%1-%2").arg(alarm.nLevel).arg(alarm.nId));
        put(alarm.nLevel != 0 ? QStringLiteral("%1%2").arg(tr("Level")).arg(alarm.nLevel) : QString());
        m_listBaseInfo->setRowHidden(1, alarm.nLevel == 0);
    } else {
        put(QString::number(alarm.nId));
    }
    put(AlarmTypeText(alarm.nAlarmType));
    put(alarm.time.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    put(AlarmStateName(alarm.nStatus));
    put(QString::fromStdString(alarm.strDevName));
    put(QString::fromStdString(alarm.strChnName));
}

int QFAlarmManageDetailListDlg::SetLinkChannels(const std::vector<std::string>& channelIds)
{
    for (const std::string& id : channelIds) {
        QString strName;
        if (m_pDeviceInfo) {
            EncChannelInfo channel;
            if (m_pDeviceInfo->GetChannelInfo(id.c_str(), channel) != 0)
                continue;
            strName = QString::fromStdString(channel.m_strName);
        }
        // Without device data the id stays, so the camera can still be opened.
        m_pRealModel->appendRow({TextItem(QString::number(m_pRealModel->rowCount() + 1)), TextItem(strName),
                                 TextItem(QString::fromStdString(id))});
    }
    return int(channelIds.size());
}

int QFAlarmManageDetailListDlg::AddRecordFile(const AlarmRecordFile& file)
{
    QString strChannel;
    if (m_pDeviceInfo) {
        if (m_bCentre) {
            // Records of a device that no longer exists are not listed; a
            // channel that cannot be found leaves its name empty.
            // The device is the channel id's first part ("dev$unit$index$n").
            const std::string strDevId = file.strChannelId.substr(0, file.strChannelId.find('$'));
            DeviceInfo device;
            if (m_pDeviceInfo->GetDeviceInfo(strDevId.c_str(), device) != 0)
                return -1;
        }
        EncChannelInfo channel;
        if (m_pDeviceInfo->GetChannelInfo(file.strChannelId.c_str(), channel) == 0)
            strChannel = QString::fromStdString(channel.m_strName);
    } else if (m_bCentre) {
        return -1;
    }
    m_files.push_back(std::make_unique<AlarmRecordFile>(file));
    auto* pNumber = TextItem(QString::number(m_pRecordModel->rowCount() + 1));
    pNumber->setData(int(m_files.size() - 1), Qt::UserRole);
    const auto time = [](int32_t n) {
        return QNoDstDateTime::fromTime_t(uint32_t(n)).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    };
    m_pRecordModel->appendRow({pNumber, TextItem(strChannel), TextItem(time(file.item.nBeginTime)),
                               TextItem(time(file.item.nEndTime)),
                               TextItem(RecordTypeName(unsigned(file.item.nValue1))),
                               TextItem(QString::number(file.item.nValue2))});
    return 0;
}

void QFAlarmManageDetailListDlg::ClearList()
{
    m_pRealModel->removeRows(0, m_pRealModel->rowCount());
    m_pRecordModel->removeRows(0, m_pRecordModel->rowCount());
    m_files.clear();
}

void QFAlarmManageDetailListDlg::ShowTable(QTableView* pTable)
{
    for (QTableView* p : {m_listBaseInfo, m_listRealInfo, m_listRecordInfo})
        p->setVisible(p == pTable);
}

void QFAlarmManageDetailListDlg::SetShowType(int nListKind)
{
    m_radioBaseInfo->show();
    m_radioRecordInfo->setVisible(nListKind == ListRecord);
    m_radioRealInfo->setVisible(nListKind != ListBase && nListKind != ListRecord);
    if (nListKind == ListBase) {
        m_radioBaseInfo->setChecked(true);
        ShowTable(m_listBaseInfo);
    } else if (nListKind == ListRecord) {
        m_radioRecordInfo->setChecked(true);
        ShowTable(m_listRecordInfo);
    } else {
        m_radioRealInfo->setChecked(true);
        ShowTable(m_listRealInfo);
    }
}

void QFAlarmManageDetailListDlg::OnRadioClicked()
{
    QObject* pSender = sender();
    if (pSender == m_radioBaseInfo)
        ShowTable(m_listBaseInfo);
    else if (pSender == m_radioRecordInfo)
        ShowTable(m_listRecordInfo);
    else if (pSender == m_radioRealInfo)
        ShowTable(m_listRealInfo);
}

void QFAlarmManageDetailListDlg::OnShowTypeChanged(int nShowType)
{
    SetShowType(nShowType == 0 ? ListRecord : nShowType == 1 ? ListReal : ListBase);
}

void QFAlarmManageDetailListDlg::OnTableViewDbClicked(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    if (sender() == m_listRealInfo) {
        const QByteArray id = m_pRealModel->index(index.row(), 2).data().toString().toUtf8();
        if (!id.isEmpty())
            emit sgnOpenRealVideo(id.constData(), 1);
    } else if (sender() == m_listRecordInfo) {
        bool bOk = false;
        const int n = m_pRecordModel->index(index.row(), 0).data(Qt::UserRole).toInt(&bOk);
        if (bOk && n >= 0 && n < int(m_files.size()))
            emit sgnOpenRecordFile(m_files[size_t(n)].get());
    }
}

void QFAlarmManageDetailListDlg::OnEneterBaseTableItem(const QModelIndex& index)
{
    if (index.column() != 1) {
        QToolTip::hideText();
        return;
    }
    const QStandardItem* pItem = m_pBaseModel->item(index.row(), 1);
    if (!pItem)
        return;
    QPoint anchor = m_listBaseInfo->mapToGlobal(m_listBaseInfo->visualRect(index).topLeft()) + QPoint(0, 30);
    const QPoint limit = m_listBaseInfo->mapToGlobal(QPoint(geometry().right(), geometry().top()));
    anchor.setX(qMin(anchor.x(), limit.x() - geometry().left()));
    anchor.setY(qMax(anchor.y(), limit.y() - 40));
    // Black at nine points, kept off the pointer (a tip under it would take the
    // double click meant for the table); the value shows as written.
    ShowCellTip(anchor, WholeTextTip(pItem->text()), m_listBaseInfo->viewport());
}

void QFAlarmManageDetailListDlg::OnStartPlay()
{
    if (m_pRecordModel->rowCount() == 0) {
        PageServicesOf(this).Tell(this, tr("Has no record file!"));
        emit sgnResetPlayBtn();
        return;
    }
    QModelIndex current = m_listRecordInfo->currentIndex();
    if (!current.isValid()) {
        m_listRecordInfo->setCurrentIndex(m_pRecordModel->index(0, 0));
        current = m_listRecordInfo->currentIndex();
    }
    if (!current.isValid()) {
        PageServicesOf(this).Tell(this, tr("Please select one record file firstly!"));
        emit sgnResetPlayBtn();
        return;
    }
    const int n = m_pRecordModel->index(current.row(), 0).data(Qt::UserRole).toInt();
    if (n >= 0 && n < int(m_files.size()))
        emit sgnOpenRecordFile(m_files[size_t(n)].get());
}

}  // namespace GXM
