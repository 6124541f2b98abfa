#include "gui/common/QAlarmManageAlarmOutListDlg.h"

#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "gui/common/AlarmOutputs.h"
#include "gui/common/QCommon.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace GXM {

namespace {
const int kTypeRole = Qt::UserRole;
}

QAlarmManageAlarmOutListDlg::QAlarmManageAlarmOutListDlg(QWidget* pParent) : QBmpDialog(pParent)
{
    setObjectName("QAlarmManageAlarmOutListDlg");
    // A window of its own over the live window, so that running it is modal.
    setWindowFlags(windowFlags() | Qt::Dialog);
    setWindowTitle(tr("QAlarmManageAlarmOutListDlg"));
    resize(352, 259);
    m_pTitle = new QLabel(tr("Alarm out control"), this);
    m_pTitle->setObjectName("m_labelTitle");
    m_pTitle->setFixedHeight(21);
    auto* pClose = new QPushButton(this);
    pClose->setObjectName("m_btnClose");
    pClose->setFixedSize(20, 20);
    m_pTable = new QTableView(this);
    m_pTable->setObjectName("tableView");
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTable->verticalHeader()->hide();
    m_pTable->verticalHeader()->setDefaultSectionSize(20);
    m_pTable->horizontalHeader()->setStretchLastSection(true);
    m_pTable->horizontalHeader()->setMinimumSectionSize(150);
    m_pOk = new QPushButton(tr("Ok"), this);
    m_pOk->setObjectName("m_btnOk");
    m_pOk->setFixedSize(75, 23);
    auto* pCancel = new QPushButton(tr("Cancel"), this);
    pCancel->setObjectName("m_btnCancel");
    pCancel->setFixedSize(75, 23);
    connect(m_pTable, &QTableView::clicked, this, &QAlarmManageAlarmOutListDlg::OnTableViewClicked);
    connect(m_pOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(pCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(pClose, &QPushButton::clicked, this, &QDialog::reject);

    auto* pTitleBar = new QHBoxLayout();
    pTitleBar->setContentsMargins(10, 0, 10, 0);
    pTitleBar->addWidget(m_pTitle);
    pTitleBar->addStretch();
    pTitleBar->addWidget(pClose);
    auto* pButtons = new QHBoxLayout();
    pButtons->setContentsMargins(0, 0, 15, 0);
    pButtons->addStretch();
    pButtons->addWidget(m_pOk);
    pButtons->addWidget(pCancel);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(3, 3, 3, 15);
    pLayout->addLayout(pTitleBar);
    pLayout->addWidget(m_pTable);
    pLayout->addLayout(pButtons);
    LoadModuleStyleSheet(this, "QAlarmCtrl", objectName());
}

int QAlarmManageAlarmOutListDlg::ShowAlarmOutList(RWSdk::IRWSDKEntity* pEntity,
                                                  IDeviceInfoComponent* pDeviceInfo,
                                                  const QString& strDeviceId)
{
    m_pEntity = pEntity;
    m_pDeviceInfo = pDeviceInfo;
    m_strDevId = strDeviceId;
    RemoveEditor();
    if (m_pModel == nullptr) {
        m_pModel = new QStandardItemModel(0, 3, this);
        m_pModel->setHorizontalHeaderLabels({tr("AlarmoutChnId"), tr("AlarmoutChnName"), tr("Operation")});
        m_pTable->setModel(m_pModel);
        m_pTable->setColumnWidth(ColId, 40);
        m_pTable->setColumnHidden(ColId, true);
        m_pTable->setColumnWidth(ColName, 150);
        m_pTable->setColumnWidth(ColOperation, 150);
    }
    m_pModel->removeRows(0, m_pModel->rowCount());
    for (const std::string& strId : ListAlarmOutputs(pDeviceInfo, strDeviceId.toStdString())) {
        ChannelInfo channel;
        if (pDeviceInfo->GetChannelBaseInfo(strId.c_str(), channel) != 0)
            continue;
        auto* pId = new QStandardItem(QString::fromStdString(strId));
        pId->setData(channel.m_nChannelType, kTypeRole);
        m_pModel->appendRow({pId, new QStandardItem(QString::fromStdString(channel.m_strName)),
                             new QStandardItem(tr("Open"))});
    }
    return m_pModel->rowCount();
}

QString QAlarmManageAlarmOutListDlg::OutputId(int nRow) const
{
    if (m_pModel == nullptr || nRow < 0 || nRow >= m_pModel->rowCount())
        return QString();
    return m_pModel->item(nRow, ColId)->text();
}

int QAlarmManageAlarmOutListDlg::SwitchOutput(int nRow, bool bOpen)
{
    const QString strId = OutputId(nRow);
    if (strId.isEmpty())
        return -1;
    ChannelInfo channel;
    channel.m_nChannelType = m_pModel->item(nRow, ColId)->data(kTypeRole).toInt();
    if (!bOpen && !AlarmOutputClosable(channel))
        return -1;
    return SwitchAlarmOutput(m_pEntity, m_pDeviceInfo, strId.toStdString(), bOpen);
}

void QAlarmManageAlarmOutListDlg::RemoveEditor()
{
    if (m_pModel != nullptr && m_nCurRow < m_pModel->rowCount() && m_nCurColumn < m_pModel->columnCount()) {
        const QModelIndex old = m_pModel->index(m_nCurRow, m_nCurColumn);
        if (m_pTable->indexWidget(old) != nullptr)
            m_pTable->setIndexWidget(old, nullptr);
    }
    m_pOperationCombo = nullptr;
}

void QAlarmManageAlarmOutListDlg::OnTableViewClicked(const QModelIndex& index)
{
    if (!index.isValid() || m_pModel == nullptr)
        return;
    const QSize cell(m_pTable->columnWidth(index.column()), m_pTable->rowHeight(index.row()));
    RemoveEditor();
    m_nCurRow = index.row();
    m_nCurColumn = index.column();
    if (index.column() != ColOperation)
        return;
    auto* pEditor = new QWidget();
    pEditor->setFixedSize(cell);
    auto* pLayout = new QHBoxLayout(pEditor);
    pLayout->setContentsMargins(0, 0, 0, 0);
    auto* pCombo = new QComboBox(pEditor);
    pCombo->addItem(tr("Open"));
    ChannelInfo channel;
    channel.m_nChannelType = m_pModel->item(index.row(), ColId)->data(kTypeRole).toInt();
    if (AlarmOutputClosable(channel))
        pCombo->addItem(tr("Close"));
    auto* pButton = new QPushButton(tr("OK"), pEditor);
    pButton->setObjectName("OperationButton");
    connect(pButton, &QPushButton::clicked, this, &QAlarmManageAlarmOutListDlg::OnOperationOkClicked);
    pLayout->addWidget(pCombo);
    pLayout->addWidget(pButton);
    m_pTable->setIndexWidget(index, pEditor);
    pCombo->setFocus();
    m_pOperationCombo = pCombo;
}

void QAlarmManageAlarmOutListDlg::OnOperationOkClicked()
{
    if (m_pOperationCombo == nullptr || m_pModel == nullptr || m_nCurRow >= m_pModel->rowCount())
        return;
    const bool bOpen = m_pOperationCombo->currentIndex() == 0;
    const QString strText = m_pOperationCombo->currentText();
    // The request is sent and not awaited; the cell shows what was chosen.
    SwitchOutput(m_nCurRow, bOpen);
    m_pModel->item(m_nCurRow, ColOperation)->setText(strText);
    RemoveEditor();
}

}  // namespace GXM
