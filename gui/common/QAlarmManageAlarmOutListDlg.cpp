#include "gui/common/QAlarmManageAlarmOutListDlg.h"

#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "gui/common/AlarmOutputs.h"
#include "gui/common/QCommon.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace GXM {

QAlarmManageAlarmOutListDlg::QAlarmManageAlarmOutListDlg(QWidget* pParent) : QBmpDialog(pParent)
{
    setObjectName("QAlarmManageAlarmOutListDlg");
    // A window of its own over the live window, so that running it is modal.
    setWindowFlags(windowFlags() | Qt::Dialog);
    setWindowTitle(tr("Alarm output control"));
    m_pList = new QListWidget(this);
    m_pOpen = new QPushButton(tr("Open"), this);
    m_pClose = new QPushButton(tr("Close"), this);
    auto* pDone = new QPushButton(tr("Cancel"), this);
    connect(m_pList, &QListWidget::currentRowChanged, this, [this] { UpdateButtons(); });
    connect(m_pOpen, &QPushButton::clicked, this, [this] { SwitchOutput(m_pList->currentRow(), true); });
    connect(m_pClose, &QPushButton::clicked, this, [this] { SwitchOutput(m_pList->currentRow(), false); });
    connect(pDone, &QPushButton::clicked, this, &QDialog::reject);
    auto* pButtons = new QHBoxLayout();
    pButtons->addStretch();
    pButtons->addWidget(m_pOpen);
    pButtons->addWidget(m_pClose);
    pButtons->addWidget(pDone);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(16, 40, 16, 16);
    pLayout->addWidget(m_pList);
    pLayout->addLayout(pButtons);
    UpdateButtons();
    LoadModuleStyleSheet(this, "QPlayerWnd", objectName());
}

int QAlarmManageAlarmOutListDlg::ShowAlarmOutList(RWSdk::IRWSDKEntity* pEntity,
                                                  IDeviceInfoComponent* pDeviceInfo,
                                                  const QString& strDeviceId)
{
    m_pEntity = pEntity;
    m_pDeviceInfo = pDeviceInfo;
    m_pList->clear();
    m_outputs.clear();
    m_closable.clear();
    for (const std::string& strId : ListAlarmOutputs(pDeviceInfo, strDeviceId.toStdString())) {
        ChannelInfo channel;
        if (pDeviceInfo->GetChannelBaseInfo(strId.c_str(), channel) != 0)
            continue;
        m_outputs.push_back(strId);
        m_closable.push_back(AlarmOutputClosable(channel));
        m_pList->addItem(QString::fromStdString(channel.m_strName));
    }
    if (!m_outputs.empty())
        m_pList->setCurrentRow(0);
    UpdateButtons();
    return int(m_outputs.size());
}

QString QAlarmManageAlarmOutListDlg::OutputId(int nRow) const
{
    if (nRow < 0 || nRow >= int(m_outputs.size()))
        return QString();
    return QString::fromStdString(m_outputs[size_t(nRow)]);
}

int QAlarmManageAlarmOutListDlg::SwitchOutput(int nRow, bool bOpen)
{
    if (nRow < 0 || nRow >= int(m_outputs.size()) || (!bOpen && !m_closable[size_t(nRow)]))
        return -1;
    return SwitchAlarmOutput(m_pEntity, m_pDeviceInfo, m_outputs[size_t(nRow)], bOpen);
}

void QAlarmManageAlarmOutListDlg::UpdateButtons()
{
    const int nRow = m_pList->currentRow();
    const bool bValid = nRow >= 0 && nRow < int(m_outputs.size());
    m_pOpen->setEnabled(bValid);
    m_pClose->setEnabled(bValid && m_closable[size_t(nRow)]);
}

}  // namespace GXM
