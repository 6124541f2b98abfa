#include "gui/modules/dynenv/QDynamicEnvironmentCtrl.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "Src/IRWSDKEntity.h"
#include "Src/IRWSDKPowerEnergy.h"
#include "Src/RWSDKDefine.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "gui/modules/dynenv/DynEnvDataReportAlbum.h"
#include "gui/modules/dynenv/DynEnvDataReportSort.h"
#include "gui/modules/dynenv/DynEnvSensorTypes.h"
#include "gui/modules/dynenv/QCtrlOrderSendDlg.h"
#include "gui/modules/dynenv/QDynEnvGridView.h"

namespace GXM {

QDynamicEnvironmentCtrl::QDynamicEnvironmentCtrl(QWidget* pParent) : QWidget(pParent)
{
    setObjectName(QStringLiteral("QDynamicEnvironmentCtrl"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(
        QStringLiteral("QWidget#QDynamicEnvironmentCtrl{background:#1e1f22;}"
                       "QRadioButton,QLabel{color:#e6e6e6;}"
                       "QScrollArea,QWidget#DynEnvGridView{background:#1e1f22;border:none;}"));
    qRegisterMetaType<DynEnvDataReport>("GXM::DynEnvDataReport");
    auto* pLayout = new QVBoxLayout(this);
    auto* pBar = new QHBoxLayout;
    m_pTypes = new QButtonGroup(this);
    for (int type = 0; type < kDynEnvTypeCount; ++type) {
        auto* pRadio = new QRadioButton(
            QCoreApplication::translate("QObject", DynEnvTypeTable()[type].shortNameKey), this);
        pRadio->setObjectName(QStringLiteral("DynEnvType%1").arg(type));
        pRadio->setChecked(type == DYN_TYPE_ALL);
        m_pTypes->addButton(pRadio, type);
        pBar->addWidget(pRadio);
    }
    pBar->addStretch(1);
    pLayout->addLayout(pBar);
    auto* pScroll = new QScrollArea(this);
    pScroll->setWidgetResizable(true);
    m_pGrid = new QDynEnvGridView(pScroll);
    pScroll->setWidget(m_pGrid);
    pLayout->addWidget(pScroll, 1);
    connect(m_pTypes, QOverload<int>::of(&QButtonGroup::buttonClicked), m_pGrid,
            &QDynEnvGridView::SetTypeFilter);
}

QDynamicEnvironmentCtrl::~QDynamicEnvironmentCtrl()
{
    UnInit();
}

int QDynamicEnvironmentCtrl::Init(RWSdk::IRWSDKEntity* pEntity, IDeviceInfoComponent* pDeviceInfo)
{
    if (!pEntity || !pDeviceInfo || m_pAlbum)
        return -1;
    m_pAlbum.reset(new DynEnvDataReportAlbum(pEntity, pDeviceInfo));
    m_pAlbum->Store()->AddPieListener(m_pGrid);
    m_pDeviceInfo = pDeviceInfo;
    m_pPowerEnergy =
        dynamic_cast<RWSdk::IRWSDKPowerEnergy*>(pEntity->GetFuncMdl(RWSdk::RWSDK_FUNC_MDL_POWERENERGY));
    m_pCtrlDlg = new QCtrlOrderSendDlg(this, pDeviceInfo);
    connect(m_pGrid, &QDynEnvGridView::sgnDoActivedOption, this, &QDynamicEnvironmentCtrl::OnDoActivedOption);
    return 0;
}

void QDynamicEnvironmentCtrl::UnInit()
{
    if (!m_pAlbum)
        return;
    // The worker stops first, so no report reaches a view that is going.
    m_pAlbum->UnInit();
    m_pAlbum->Store()->RemovePieListener(m_pGrid);
    m_pAlbum.reset();
    if (m_pCtrlDlg)
        m_pCtrlDlg->ClearDeviceInfo();
    m_pPowerEnergy = nullptr;
    m_pDeviceInfo = nullptr;
}

void QDynamicEnvironmentCtrl::OnDoActivedOption(const QString& strChannelId, int nOption)
{
    DynEnvDataReport report;
    if (nOption != QDynEnvGridView::DYN_ACTION_CONTROL || !m_pCtrlDlg ||
        !m_pGrid->Latest(strChannelId, report))
        return;
    // Ids that do not fit the command's fields would name another channel.
    const QByteArray device = report.m_strDevId.toUtf8();
    const QByteArray channel = strChannelId.toUtf8();
    if (device.isEmpty() || device.size() > 63 || channel.isEmpty() || channel.size() > 63)
        return;
    m_pCtrlDlg->SetChannelId(strChannelId);
    if (m_pCtrlDlg->exec() != QDialog::Accepted || !m_pPowerEnergy)
        return;
    const int nChoice = m_pCtrlDlg->GetSelectedOption();
    if (nChoice != QCtrlOrderSendDlg::OPTION_ON && nChoice != QCtrlOrderSendDlg::OPTION_OFF)
        return;
    // No answer is awaited: the new state shows when the platform reports it.
    m_pPowerEnergy->ControlChannel(device.constData(), channel.constData(),
                                   nChoice == QCtrlOrderSendDlg::OPTION_ON ? 1 : 0, 1);
}

}  // namespace GXM
