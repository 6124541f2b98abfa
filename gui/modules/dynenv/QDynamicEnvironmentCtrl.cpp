#include "gui/modules/dynenv/QDynamicEnvironmentCtrl.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "gui/modules/dynenv/DynEnvDataReportAlbum.h"
#include "gui/modules/dynenv/DynEnvDataReportSort.h"
#include "gui/modules/dynenv/DynEnvSensorTypes.h"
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
}

}  // namespace GXM
