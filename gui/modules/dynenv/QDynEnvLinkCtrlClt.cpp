/*
 * Lets the operator switch a channel's output from a small panel of a choice box and an Apply
 * button. SetSdk supplies the command facade and the device data, SetChannel then aims the panel
 * at one channel, and Apply sends the choice for the stored ids. ClearSdk takes both pointers away
 * again, after which Apply does nothing.
 */
#include "gui/modules/dynenv/QDynEnvLinkCtrlClt.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "Src/IRWSDKEntity.h"
#include "Src/IRWSDKPowerEnergy.h"
#include "Src/RWSDKDefine.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/data/GXMRecords.h"
#include "gui/common/QCommon.h"
#include "gui/modules/dynenv/DynEnvSensorTypes.h"
#include "gui/modules/dynenv/QCtrlOrderSendDlg.h"

namespace GXM {

QDynEnvLinkCtrlClt::QDynEnvLinkCtrlClt(QWidget* pParent) : QWidget(pParent)
{
    setObjectName(QStringLiteral("QDynEnvLinkCtrlClt"));
    resize(257, 60);
    setStyleSheet(QStringLiteral("QLabel{color:#e6e6e6;}"));
    auto* pOuter = new QHBoxLayout(this);
    pOuter->setSpacing(6);
    pOuter->setContentsMargins(3, 0, 3, 0);
    m_pControls = new QWidget(this);
    m_pControls->setObjectName(QStringLiteral("ctlWidget"));
    pOuter->addWidget(m_pControls);
    m_pNoCameras = new QLabel(tr("No camera is linked to this channel."), this);
    m_pNoCameras->setObjectName(QStringLiteral("labelNoCameras"));
    m_pNoCameras->setWordWrap(true);
    m_pNoCameras->hide();
    // Index 0 puts the notice ahead of the controls in the row, although it was created after
    // them.
    pOuter->insertWidget(0, m_pNoCameras);
    auto* pColumn = new QVBoxLayout(m_pControls);
    pColumn->setSpacing(6);
    pColumn->setContentsMargins(3, 3, 3, 3);
    auto* pLabel = new QLabel(tr("On/Off control:"), m_pControls);
    pLabel->setObjectName(QStringLiteral("labelOnOff"));
    pLabel->setFixedHeight(21);
    pColumn->addWidget(pLabel);
    auto* pRow = new QHBoxLayout;
    pRow->setSpacing(6);
    m_pOption = new QComboBox(m_pControls);
    m_pOption->setObjectName(QStringLiteral("cmboxCtrlOption"));
    m_pOption->setMinimumWidth(120);
    m_pOption->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The order of these two items has to follow the Option values, because the box's index is
    // compared with them directly.
    m_pOption->addItem(tr("On"));
    m_pOption->addItem(tr("Off"));
    m_pApply = new QPushButton(tr("Apply"), m_pControls);
    m_pApply->setObjectName(QStringLiteral("applyButton"));
    pRow->addWidget(m_pOption);
    pRow->addWidget(m_pApply);
    pColumn->addLayout(pRow);
    connect(m_pApply, &QPushButton::clicked, this, &QDynEnvLinkCtrlClt::OnApplyClicked);
    LoadModuleStyleSheet(this, QStringLiteral("QDynamicEnvironmentCtrl"), objectName());
}

void QDynEnvLinkCtrlClt::SetSdk(RWSdk::IRWSDKEntity* pEntity, IDeviceInfoComponent* pDeviceInfo)
{
    // With either pointer missing, the pair set earlier stays in use.
    if (!pEntity || !pDeviceInfo)
        return;
    // The cast gives null when the entity has no such module, and OnApplyClicked then returns
    // before sending.
    m_pPowerEnergy =
        dynamic_cast<RWSdk::IRWSDKPowerEnergy*>(pEntity->GetFuncMdl(RWSdk::RWSDK_FUNC_MDL_POWERENERGY));
    m_pDeviceInfo = pDeviceInfo;
}

void QDynEnvLinkCtrlClt::ClearSdk()
{
    m_pPowerEnergy = nullptr;
    m_pDeviceInfo = nullptr;
}

void QDynEnvLinkCtrlClt::SetNoCameras(bool bNone)
{
    m_pNoCameras->setVisible(bNone);
}

void QDynEnvLinkCtrlClt::SetChannel(const QString& strChannelId, const QString& strDeviceId, int nSensorCode,
                                    bool bSwitchOn)
{
    m_strChannelId = strChannelId;
    m_strDeviceId = strDeviceId;
    ChannelInfo info;
    if (!m_pDeviceInfo || m_pDeviceInfo->GetChannelBaseInfo(strChannelId.toUtf8().constData(), info) != 0)
        return;
    // A door control is only ever opened. The others start at the state the switch is in: a panel
    // beside the switch's video reads as its state, and "on" beside a light that is off misleads.
    const bool bDoor = info.m_nChannelType == QCtrlOrderSendDlg::kDoorCtrlChannelType;
    {
        // Presetting the box is not an operator's choice, so its change signals are held back
        // until the block ends.
        const QSignalBlocker quiet(m_pOption);
        // The condition groups as (door or on): a door reported off still starts at On, while a
        // light reported off starts at Off.
        m_pOption->setCurrentIndex(bDoor || bSwitchOn ? OPTION_ON : OPTION_OFF);
    }
    m_pOption->setEnabled(!bDoor);
    m_pControls->setVisible(IsSwitchSensorCode(nSensorCode));
}

void QDynEnvLinkCtrlClt::OnApplyClicked()
{
    if (!m_pPowerEnergy)
        return;
    const int nChoice = m_pOption->currentIndex();
    // A combo box without a selection reports index -1, which must not be sent as Off.
    if (nChoice != OPTION_ON && nChoice != OPTION_OFF)
        return;
    // Ids that do not fit the command's fields would name another channel.
    const QByteArray device = m_strDeviceId.toUtf8();
    // The limit counts UTF-8 bytes, not characters: 63 bytes pass, while 32 characters of two
    // bytes each make 64 and are refused. The named arrays also keep the bytes alive during the
    // call.
    const QByteArray channel = m_strChannelId.toUtf8();
    if (device.isEmpty() || device.size() > 63 || channel.isEmpty() || channel.size() > 63)
        return;
    // No answer is awaited: the new state shows when the platform reports it.
    m_pPowerEnergy->ControlChannel(device.constData(), channel.constData(), nChoice == OPTION_ON ? 1 : 0, 1);
}

}  // namespace GXM
