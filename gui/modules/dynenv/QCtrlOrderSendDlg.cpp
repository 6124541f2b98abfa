/*
 * Asks the operator for on or off and hands the choice back as an index. The caller names the
 * channel, runs the dialog and, when it was accepted, reads the choice; the cross and Cancel
 * reject it. Each showing resets the choice, so the channel has to be set beforehand.
 */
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
    // The style rule below and LoadModuleStyleSheet both go by this name, so it is set first.
    setObjectName(QStringLiteral("QCtrlOrderSendDlg"));
    // Adds to the flags the base class has set instead of replacing them.
    setWindowFlags(windowFlags() | Qt::Dialog);
    setWindowTitle(QStringLiteral("KVA3.0"));
    resize(388, 199);
    setStyleSheet(
        QStringLiteral("QDialog#QCtrlOrderSendDlg{background:#2b2d31;border:1px solid #3a3d42;}"
                       "QLabel{color:#e6e6e6;}"));
    auto* pOuter = new QVBoxLayout(this);
    pOuter->setSpacing(0);
    pOuter->setContentsMargins(0, 0, 0, 0);
    auto* pBody = new QWidget(this);
    pBody->setObjectName(QStringLiteral("widget"));
    pOuter->addWidget(pBody);
    auto* pLayout = new QVBoxLayout(pBody);
    pLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(3, 3, 3, 15);
    auto* pTitleBox = new QWidget(pBody);
    pTitleBox->setObjectName(QStringLiteral("widget_4"));
    pTitleBox->setMinimumHeight(20);
    auto* pTitleRow = new QHBoxLayout(pTitleBox);
    pTitleRow->setContentsMargins(0, 0, 0, 0);
    auto* pTitle = new QLabel(tr("on/off control"), pTitleBox);
    pTitle->setObjectName(QStringLiteral("m_labelTitle"));
    pTitle->setFixedHeight(21);
    auto* pClose = new QPushButton(QStringLiteral("×"), pTitleBox);
    pClose->setObjectName(QStringLiteral("m_btnClose"));
    pClose->setFixedSize(20, 20);
    // The cross fills the small button; the style's padding would hide it.
    pClose->setStyleSheet(QStringLiteral("QPushButton{padding:0px;}"));
    pTitleRow->addWidget(pTitle);
    pTitleRow->addStretch(1);
    pTitleRow->addWidget(pClose);
    pLayout->addWidget(pTitleBox);
    // The combo stands where the form places it, without a layout.
    auto* pMiddle = new QWidget(pBody);
    pMiddle->setObjectName(QStringLiteral("widget_3"));
    m_pOption = new QComboBox(pMiddle);
    m_pOption->setObjectName(QStringLiteral("cmboxCtrlOption"));
    m_pOption->setGeometry(100, 60, 151, 22);
    // The order must follow the Option enum, because GetSelectedOption returns the bare index: 0
    // is on, 1 is off.
    m_pOption->addItem(tr("STR_COMBOBOX_OPTION_ON"));
    m_pOption->addItem(tr("STR_COMBOBOX_OPTION_OFF"));
    pLayout->addWidget(pMiddle, 1);
    auto* pButtonBox = new QWidget(pBody);
    pButtonBox->setObjectName(QStringLiteral("widget_2"));
    pButtonBox->setMinimumHeight(24);
    auto* pButtons = new QHBoxLayout(pButtonBox);
    pButtons->setContentsMargins(0, 0, 0, 0);
    pButtons->setSpacing(9);
    auto* pOk = new QPushButton(tr("Ok"), pButtonBox);
    pOk->setObjectName(QStringLiteral("m_btnOk"));
    auto* pCancel = new QPushButton(tr("Cancel"), pButtonBox);
    pCancel->setObjectName(QStringLiteral("m_btnCancel"));
    // 75 x 23, wider only for a longer translation.
    for (QPushButton* pButton : {pOk, pCancel}) {
        pButton->setMinimumWidth(75);
        pButton->setFixedHeight(23);
    }
    // Enter accepts the dialog unless another button has the focus.
    pOk->setDefault(true);
    pButtons->addStretch(1);
    pButtons->addWidget(pOk);
    pButtons->addWidget(pCancel);
    pLayout->addWidget(pButtonBox);
    connect(pClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(pOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(pCancel, &QPushButton::clicked, this, &QDialog::reject);
    LoadModuleStyleSheet(this, QStringLiteral("QDynamicEnvironmentCtrl"), objectName());
}

int QCtrlOrderSendDlg::GetSelectedOption() const
{
    // To be read before the next showing, which puts the index back to 0.
    return m_pOption->currentIndex();
}

void QCtrlOrderSendDlg::showEvent(QShowEvent* pEvent)
{
    // Every showing starts from "on"; the last choice is not kept.
    m_pOption->setCurrentIndex(OPTION_ON);
    m_pOption->setEnabled(true);
    ChannelInfo info;
    // Without device data, or when the lookup fails, the channel is treated as an ordinary switch
    // and both options stay open. The order of the tests matters: m_nChannelType is read only
    // after the lookup has returned 0.
    if (m_pDeviceInfo && m_pDeviceInfo->GetChannelBaseInfo(m_strChannelId.toUtf8().constData(), info) == 0 &&
        info.m_nChannelType == kDoorCtrlChannelType) {
        m_pOption->setCurrentIndex(OPTION_ON);
        // Locks the combo on "on", so the operator cannot choose "off" for a door.
        m_pOption->setEnabled(false);
    }
    // The base class runs last, when the combo is already set for this channel.
    QBmpDialog::showEvent(pEvent);
}

}  // namespace GXM
