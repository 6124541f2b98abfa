#include "gui/modules/dynenv/QCtrlOrderSendDlg.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/data/GXMRecords.h"
#include "gui/common/QCommon.h"

namespace GXM {

QCtrlOrderSendDlg::QCtrlOrderSendDlg(QWidget* pParent, IDeviceInfoComponent* pDeviceInfo)
    : QBmpDialog(pParent), m_pDeviceInfo(pDeviceInfo)
{
    setObjectName(QStringLiteral("QCtrlOrderSendDlg"));
    setWindowFlags(windowFlags() | Qt::Dialog);
    setWindowTitle(QStringLiteral("KVA3.0"));
    resize(388, 199);
    setStyleSheet(
        QStringLiteral("QDialog#QCtrlOrderSendDlg{background:#2b2d31;border:1px solid #3a3d42;}"
                       "QLabel{color:#e6e6e6;}"));
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(3, 3, 3, 15);
    auto* pTitleRow = new QHBoxLayout;
    auto* pTitle = new QLabel(tr("on/off control"), this);
    pTitle->setObjectName(QStringLiteral("m_labelTitle"));
    auto* pClose = new QPushButton(QStringLiteral("×"), this);
    pClose->setObjectName(QStringLiteral("m_btnClose"));
    pClose->setFixedSize(20, 20);
    // The cross fills the small button; the style's padding would hide it.
    pClose->setStyleSheet(QStringLiteral("QPushButton{padding:0px;}"));
    pTitleRow->addWidget(pTitle);
    pTitleRow->addStretch(1);
    pTitleRow->addWidget(pClose);
    pLayout->addLayout(pTitleRow);
    m_pOption = new QComboBox(this);
    m_pOption->setObjectName(QStringLiteral("cmboxCtrlOption"));
    m_pOption->setFixedSize(151, 22);
    m_pOption->addItem(tr("STR_COMBOBOX_OPTION_ON"));
    m_pOption->addItem(tr("STR_COMBOBOX_OPTION_OFF"));
    pLayout->addStretch(1);
    pLayout->addWidget(m_pOption, 0, Qt::AlignHCenter);
    pLayout->addStretch(1);
    auto* pButtons = new QHBoxLayout;
    pButtons->setSpacing(9);
    auto* pOk = new QPushButton(tr("Ok"), this);
    pOk->setObjectName(QStringLiteral("m_btnOk"));
    auto* pCancel = new QPushButton(tr("Cancel"), this);
    pCancel->setObjectName(QStringLiteral("m_btnCancel"));
    pOk->setDefault(true);
    pButtons->addStretch(1);
    pButtons->addWidget(pOk);
    pButtons->addWidget(pCancel);
    pLayout->addLayout(pButtons);
    connect(pClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(pOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(pCancel, &QPushButton::clicked, this, &QDialog::reject);
    LoadModuleStyleSheet(this, QStringLiteral("QDynamicEnvironmentCtrl"), objectName());
}

int QCtrlOrderSendDlg::GetSelectedOption() const
{
    return m_pOption->currentIndex();
}

void QCtrlOrderSendDlg::showEvent(QShowEvent* pEvent)
{
    // Every showing starts from "on"; the last choice is not kept.
    m_pOption->setCurrentIndex(OPTION_ON);
    m_pOption->setEnabled(true);
    ChannelInfo info;
    if (m_pDeviceInfo && m_pDeviceInfo->GetChannelBaseInfo(m_strChannelId.toUtf8().constData(), info) == 0 &&
        info.m_nChannelType == kDoorCtrlChannelType) {
        m_pOption->setCurrentIndex(OPTION_ON);
        m_pOption->setEnabled(false);
    }
    QBmpDialog::showEvent(pEvent);
}

}  // namespace GXM
