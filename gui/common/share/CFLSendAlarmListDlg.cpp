#include "gui/common/share/CFLSendAlarmListDlg.h"

#include "gui/common/IPageServices.h"
#include "gui/common/QCommon.h"
#include "gui/common/QCommonCtrl/QCheckBoxHeader.h"
#include "gui/common/QNoDstDateTime.h"
#include "gui/common/share/ShareDialogFrame.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace GXM {

namespace {

const char kContext[] = "CFLSendAlarmListDlg";

// What a row opens as, kept beside its shown text so the choice never
// depends on a translation.
enum OpenKind { Open_Live = 1, Open_DevicePlayback = 2, Open_CentrePlayback = 3, Open_Anpr = 4 };
const int kRoleOpenKind = Qt::UserRole + 1;

QString Tr(const char* pszText)
{
    return QCoreApplication::translate(kContext, pszText);
}

OpenKind KindOf(int nPlayType, int nSrcType)
{
    if (nPlayType == 2 && nSrcType == 2)
        return Open_DevicePlayback;
    if (nPlayType == 2 && nSrcType == 3)
        return Open_CentrePlayback;
    return nPlayType == 3 ? Open_Anpr : Open_Live;
}

QString KindText(OpenKind kind)
{
    switch (kind) {
        case Open_DevicePlayback:
            return QObject::tr("DevicePlayBackVideo");
        case Open_CentrePlayback:
            return QObject::tr("CenterPlayBackVideo");
        case Open_Anpr:
            return QObject::tr("ANPRPic");
        default:
            return QObject::tr("RealVedio");
    }
}

QStandardItem* Cell(const QString& strText)
{
    auto* pItem = new QStandardItem(strText);
    pItem->setToolTip(strText);
    pItem->setEditable(false);
    return pItem;
}

}  // namespace

CFLSendAlarmListDlg::CFLSendAlarmListDlg(QWidget* pParent) : QBmpDialog(pParent)
{
    QPushButton* pClose = nullptr;
    QVBoxLayout* pLayout =
        BuildShareDialogFrame(this, kContext, Tr(kContext), Tr("Remind"), 583, 507, &pClose);
    // The skin's picture goes in the empty square before the caption.
    auto* pImage = new QLabel(Background());
    pImage->setObjectName("ImageLabel");
    pImage->setFixedSize(50, 50);
    auto* pInfo = new QLabel(Tr("SendALarmInfo"), Background());
    pInfo->setObjectName("SendALarmInfoLabel");
    auto* pCaption = new QHBoxLayout;
    pCaption->addWidget(pImage);
    pCaption->addWidget(pInfo, 1);
    pLayout->addLayout(pCaption);

    m_pModel = new QStandardItemModel(0, 7, this);
    m_pModel->setHorizontalHeaderLabels({Tr("Serial"), Tr("MonitorID"), Tr("PlayType"), Tr("time"),
                                         Tr("ChannelName"), Tr("SendUser"), Tr("Alarm Describe")});
    m_pTable = new QTableView(Background());
    m_pTable->setObjectName("AlarmSendTabView");
    m_pHeader = new QCheckBoxHeader(Qt::Horizontal, m_pTable);
    m_pHeader->SetCheckSections({Col_Serial});
    m_pTable->setHorizontalHeader(m_pHeader);
    m_pTable->setModel(m_pModel);
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pTable->verticalHeader()->hide();
    m_pTable->verticalHeader()->setDefaultSectionSize(20);
    m_pHeader->setDefaultAlignment(Qt::AlignCenter);
    m_pHeader->setStretchLastSection(true);
    static const int kWidths[] = {70, 0, 60, 120, 120, 80, 110};
    for (int i = 0; i < 7; ++i)
        m_pTable->setColumnWidth(i, kWidths[i]);
    m_pTable->setColumnHidden(Col_Channel, true);
    pLayout->addWidget(m_pTable, 1);

    auto* pButtons = new QHBoxLayout;
    auto* pOk = new QPushButton(Tr("play"), Background());
    pOk->setObjectName("btnOk");
    auto* pCancel = new QPushButton(Tr("wait"), Background());
    pCancel->setObjectName("btnCancel");
    for (QPushButton* pButton : {pOk, pCancel}) {
        pButton->setMinimumSize(qMax(80, pButton->fontMetrics().horizontalAdvance(pButton->text()) + 25), 23);
        pButton->setAutoDefault(false);
    }
    pButtons->addStretch(1);
    pButtons->addWidget(pOk);
    pButtons->addWidget(pCancel);
    pLayout->addLayout(pButtons);
    connect(pOk, &QPushButton::clicked, this, &CFLSendAlarmListDlg::OnOkBtnClick);
    connect(pCancel, &QPushButton::clicked, this, &CFLSendAlarmListDlg::OnCancelSendAlarmDlg);
    connect(pClose, &QPushButton::clicked, this, &CFLSendAlarmListDlg::OnCancelSendAlarmDlg);
    connect(m_pHeader, &QCheckBoxHeader::checkAllRows, this, &CFLSendAlarmListDlg::OnCheckAll);
    connect(m_pModel, &QStandardItemModel::itemChanged, this, &CFLSendAlarmListDlg::OnModelItemChanged);
    LoadModuleStyleSheet(this, "QRealMonitorCtrl", objectName());
    hide();
}

int CFLSendAlarmListDlg::OnInsertSendAlarm(QString strMonitorPointID, QString strAlarmSendUser,
                                           QString strAlarmDiscribe, QString strChnelName, int nPlayType,
                                           int SrcType)
{
    if (strMonitorPointID.isEmpty() || strAlarmSendUser.isEmpty())
        return 0;
    ++m_nCounter;
    if (m_pModel->rowCount() >= kMaxRows)
        m_pModel->removeRow(m_pModel->rowCount() - 1);
    const OpenKind kind = KindOf(nPlayType, SrcType);
    auto* pSerial = Cell(QString::number(m_nCounter));
    pSerial->setCheckable(true);
    pSerial->setCheckState(Qt::Unchecked);
    auto* pKind = Cell(KindText(kind));
    pKind->setData(int(kind), kRoleOpenKind);
    const QString strTime = QNoDstDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    m_pModel->insertRow(0, {pSerial, Cell(strMonitorPointID), pKind, Cell(strTime), Cell(strChnelName),
                            Cell(strAlarmSendUser), Cell(strAlarmDiscribe)});
    RefreshHeaderBox();
    return 1;
}

void CFLSendAlarmListDlg::OnModelItemChanged(QStandardItem* pItem)
{
    if (pItem == nullptr || pItem->column() != Col_Serial)
        return;
    QItemSelectionModel* pSelection = m_pTable->selectionModel();
    if (pSelection != nullptr && pSelection->isRowSelected(pItem->row(), QModelIndex())) {
        const QSignalBlocker block(m_pModel);
        for (const QModelIndex& row : pSelection->selectedRows(Col_Serial))
            m_pModel->item(row.row(), Col_Serial)->setCheckState(pItem->checkState());
        m_pTable->viewport()->update();
    }
    RefreshHeaderBox();
}

void CFLSendAlarmListDlg::RefreshHeaderBox()
{
    bool bAll = true;
    for (int r = 0; r < m_pModel->rowCount() && bAll; ++r)
        bAll = m_pModel->item(r, Col_Serial)->checkState() == Qt::Checked;
    m_pHeader->SetSectionChecked(Col_Serial, bAll && m_pModel->rowCount() > 0);
}

void CFLSendAlarmListDlg::OnCheckAll(int nColoum, bool bCheck)
{
    if (nColoum != Col_Serial)
        return;
    {
        const QSignalBlocker block(m_pModel);
        for (int r = 0; r < m_pModel->rowCount(); ++r)
            m_pModel->item(r, Col_Serial)->setCheckState(bCheck ? Qt::Checked : Qt::Unchecked);
    }
    m_pTable->viewport()->update();
    RefreshHeaderBox();
}

void CFLSendAlarmListDlg::OnOkBtnClick()
{
    QStringList live;
    QStringList anpr;
    QStringList playback;
    QList<int> playbackSources;
    QStringList playbackTimes;
    for (int r = 0; r < m_pModel->rowCount(); ++r) {
        if (m_pModel->item(r, Col_Serial)->checkState() != Qt::Checked)
            continue;
        const QString strId = m_pModel->item(r, Col_Channel)->text();
        switch (m_pModel->item(r, Col_PlayType)->data(kRoleOpenKind).toInt()) {
            case Open_Live:
                live << strId;
                break;
            case Open_DevicePlayback:
            case Open_CentrePlayback:
                playback << strId;
                playbackSources << (m_pModel->item(r, Col_PlayType)->data(kRoleOpenKind).toInt() ==
                                            Open_DevicePlayback
                                        ? 2
                                        : 3);
                // The row keeps only when the share came; the receiver plays from there.
                playbackTimes << m_pModel->item(r, Col_Time)->text();
                break;
            default:
                anpr << strId;
                break;
        }
    }
    if (live.isEmpty() && anpr.isEmpty() && playback.isEmpty()) {
        PageServicesOf(this).Tell(this, QObject::tr("Please select one channel!"));
        return;
    }
    if (playback.size() > 1) {
        PageServicesOf(this).Tell(this, QObject::tr("Playback only select one channel!"));
        return;
    }
    if (!live.isEmpty())
        emit sgnOpenVideoByChannelID(live);
    if (!playback.isEmpty())
        emit sgnOpenPlayBackByChannelID(playback.front(), playbackSources.front(), playbackTimes.front());
    if (!anpr.isEmpty())
        emit sgnOpenANPRByChannelID(anpr);
    OnCancelSendAlarmDlg();
}

void CFLSendAlarmListDlg::OnCancelSendAlarmDlg()
{
    OnCheckAll(Col_Serial, false);
    if (isModal() && isVisible())
        QDialog::reject();
    hide();
}

}  // namespace GXM
