#include "gui/common/ptz/QFishEyeCtrl.h"

#include "client/components/IPtzComponent.h"
#include "gui/common/QCommon.h"
#include "gui/common/QNotifyDlg.h"
#include "gui/common/QTintedIcon.h"
#include "gui/common/listeners/QPtzListener.h"
#include "gui/common/ptz/PtzListenerMove.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

// The pad's icons live in the library's resources, which a static library registers itself.
static void InitFishEyeResources()
{
    Q_INIT_RESOURCE(ptz);
}

namespace GXM {

namespace {

struct ButtonRow {
    const char* pszName;
    const char* pszToolTip;
    int nRow;
    int nColumn;
    const char* pszIcon;
};

// In code order: the four directions on the pad, then zoom and rotation beside it.
const ButtonRow kButtons[8] = {
    {"m_btnUp", "tooltip_fisheye_up", 0, 1, "ptz-up"},
    {"m_btnDown", "tooltip_fisheye_down", 2, 1, "ptz-down"},
    {"m_btnLeft", "tooltip_fisheye_left", 1, 0, "ptz-left"},
    {"m_btnRight", "tooltip_fisheye_right", 1, 2, "ptz-right"},
    {"m_btnAdd", "tooltip_fisheye_add", 0, 4, "zoom-in"},
    {"m_btnDec", "tooltip_fisheye_des", 1, 4, "zoom-out"},
    {"m_btnS", "tooltip_fisheye_s", 0, 3, "rotate-clockwise"},
    {"m_btnN", "tooltip_fisheye_n", 1, 3, "rotate-counter-clockwise"},
};

}  // namespace

QFishEyeCtrl::QFishEyeCtrl(QWidget* pParent) : QWidget(pParent)
{
    InitFishEyeResources();
    setObjectName("QFishEyeCtrl");
    m_pListener = new QPtzListener(this);
    connect(m_pListener, &QPtzListener::sgnOnFishEyeSetInfoResult, this,
            [this](bool bOk, QString) { OnResult(bOk, "FishEye SetInfo failed!"); });
    connect(m_pListener, &QPtzListener::sgnOnFishEyeControlResult, this,
            [this](bool bOk, QString) { OnResult(bOk, "FishEye control failed!"); });
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(4, 4, 4, 4);
    auto* pPad = new QWidget(this);
    pPad->setObjectName("widget");
    auto* pGrid = new QGridLayout(pPad);
    pGrid->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 8; ++i) {
        auto* pButton = new QPushButton(pPad);
        pButton->setObjectName(kButtons[i].pszName);
        pButton->setToolTip(QObject::tr(kButtons[i].pszToolTip));
        pButton->setFixedSize(24, 24);
        pButton->setFocusPolicy(Qt::NoFocus);
        QTintedIcon::Apply(pButton, QString(":/ptz/icons/%1.svg").arg(kButtons[i].pszIcon), QSize(18, 18));
        pGrid->addWidget(pButton, kButtons[i].nRow, kButtons[i].nColumn);
        const auto code = static_cast<Fisheye_FuncBtnType>(i);
        connect(pButton, &QPushButton::pressed, this,
                [this, code] { emit FisheyeControlCmd(code, m_pSlider->value()); });
        connect(pButton, &QPushButton::released, this,
                [this] { emit FisheyeControlCmd(Fisheye_Release, m_pSlider->value()); });
        m_buttons[i] = pButton;
    }
    pLayout->addWidget(pPad, 0, Qt::AlignHCenter);
    auto* pStep = new QWidget(this);
    auto* pStepLayout = new QHBoxLayout(pStep);
    pStepLayout->setContentsMargins(0, 0, 0, 0);
    auto* pLabel = new QLabel(tr("Step"), pStep);
    pLabel->setObjectName("m_labelStep");
    m_pSlider = new QSlider(Qt::Horizontal, pStep);
    m_pSlider->setObjectName("m_btnPTZSlider");
    m_pSlider->setRange(1, 8);
    m_pSlider->setPageStep(1);
    pStepLayout->addWidget(pLabel);
    pStepLayout->addWidget(m_pSlider);
    pLayout->addWidget(pStep);
    pLayout->addStretch(1);
    LoadModuleStyleSheet(this, "QPtzCtrl", objectName());
    SetControlsEnabled(false);
}

QFishEyeCtrl::~QFishEyeCtrl() = default;

int QFishEyeCtrl::SetPtzComponent(IPtzComponent* pPtz)
{
    if (pPtz == nullptr)
        return -1;
    MovePtzListener(m_pPtz, pPtz, m_pListener, m_nListenerId);
    return 0;
}

int QFishEyeCtrl::ReleasePtzComponent()
{
    DropPtzListener(m_pPtz, m_nListenerId);
    return 0;
}

void QFishEyeCtrl::SetFishEyeMode(int, int nDisplay, int nSubView)
{
    SetControlsEnabled(nDisplay == 2 || nDisplay == 3 || (nDisplay == 4 && nSubView != 1));
}

void QFishEyeCtrl::SetControlsEnabled(bool bOn)
{
    for (QPushButton* pButton : m_buttons)
        pButton->setEnabled(bOn);
    m_pSlider->setEnabled(bOn);
}

void QFishEyeCtrl::OnResult(bool bOk, const char* pszFailure)
{
    if (bOk)
        return;
    if (m_pNotice == nullptr) {
        m_pNotice = new QNotifyDlg(this);
        m_pNotice->hide();
    }
    m_pNotice->AddNotifyText(QObject::tr(pszFailure));
    m_pNotice->show();
}

}  // namespace GXM
