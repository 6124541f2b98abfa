#include "gui/common/ptz/QFishEyeCtrl.h"

#include "client/components/IPtzComponent.h"
#include "gui/common/IPageServices.h"
#include "gui/common/QCommon.h"
#include "gui/common/QCommonCtrl/QPushButtonEx.h"
#include "gui/common/QTintedIcon.h"
#include "gui/common/listeners/QPtzListener.h"
#include "gui/common/ptz/PtzListenerMove.h"

#include <QCoreApplication>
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
    int nX;  // on the pad: the place; beside it: the row and column
    int nY;
    const char* pszIcon;
};

// In code order: the four directions on the round pad at their places, then
// rotation and zoom in two columns beside it.
const ButtonRow kButtons[8] = {
    {"m_btnUp", "tooltip_fisheye_up", 52, 15, "ptz-up"},
    {"m_btnDown", "tooltip_fisheye_down", 52, 95, "ptz-down"},
    {"m_btnLeft", "tooltip_fisheye_left", 9, 55, "ptz-left"},
    {"m_btnRight", "tooltip_fisheye_right", 97, 55, "ptz-right"},
    {"m_btnAdd", "tooltip_fisheye_add", 0, 1, "zoom-in"},
    {"m_btnDec", "tooltip_fisheye_des", 1, 1, "zoom-out"},
    {"m_btnS", "tooltip_fisheye_s", 0, 0, "rotate-clockwise"},
    {"m_btnN", "tooltip_fisheye_n", 1, 0, "rotate-counter-clockwise"},
};
const int kDirections = 4;

}  // namespace

QFishEyeCtrl::QFishEyeCtrl(QWidget* pParent) : QWidget(pParent)
{
    InitFishEyeResources();
    setObjectName("QFishEyeCtrl");
    m_pListener = new QPtzListener(this);
    connect(m_pListener, &QPtzListener::sgnOnFishEyeSetInfoResult, this,
            &QFishEyeCtrl::OnFishEyeSetInfoResult);
    connect(m_pListener, &QPtzListener::sgnOnFishEyeControlResult, this,
            &QFishEyeCtrl::OnFishEyeControlResult);
    setWindowTitle(QCoreApplication::translate("QFishEyeCtrl", "QFishEyeCtrl"));
    resize(186, 226);
    auto* pOuter = new QVBoxLayout(this);
    pOuter->setContentsMargins(2, 2, 2, 2);
    auto* pTop = new QWidget(this);
    pTop->setObjectName("wgtTop");
    pTop->setAttribute(Qt::WA_StyledBackground, true);
    pOuter->addWidget(pTop);
    auto* pLayout = new QVBoxLayout(pTop);
    pLayout->setContentsMargins(4, 6, 4, 4);
    auto* pPad = new QWidget(pTop);
    pPad->setObjectName("widget");
    pPad->setFixedSize(126, 126);
    auto* pBack = new QLabel(pPad);
    pBack->setObjectName("m_labelBk");
    pBack->setGeometry(0, 0, 126, 126);
    auto* pCentre = new QLabel(pPad);
    pCentre->setObjectName("labCenter");
    pCentre->setGeometry(41, 43, 42, 42);
    auto* pSide = new QWidget(pTop);
    auto* pGrid = new QGridLayout(pSide);
    pGrid->setContentsMargins(0, 0, 0, 0);
    typedef void (QFishEyeCtrl::*Press)();
    const Press presses[8] = {&QFishEyeCtrl::OnBtnUpClicked,   &QFishEyeCtrl::OnBtnDownClicked,
                              &QFishEyeCtrl::OnBtnLeftClicked, &QFishEyeCtrl::OnBtnRightClicked,
                              &QFishEyeCtrl::OnBtnAddClicked,  &QFishEyeCtrl::OnBtnDecClicked,
                              &QFishEyeCtrl::OnBtnSClicked,    &QFishEyeCtrl::OnBtnNClicked};
    for (int i = 0; i < 8; ++i) {
        const bool bOnPad = i < kDirections;
        auto* pButton = new QPushButtonEx(bOnPad ? pPad : pSide);
        pButton->setObjectName(kButtons[i].pszName);
        pButton->setToolTip(QObject::tr(kButtons[i].pszToolTip));
        pButton->setFocusPolicy(Qt::NoFocus);
        if (bOnPad) {
            pButton->setGeometry(kButtons[i].nX, kButtons[i].nY, 20, 18);
            QTintedIcon::Apply(pButton, QString(":/ptz/icons/%1.svg").arg(kButtons[i].pszIcon),
                               QSize(18, 18));
        } else {
            pButton->setFixedSize(24, 24);
            QTintedIcon::Apply(pButton, QString(":/ptz/icons/%1.svg").arg(kButtons[i].pszIcon),
                               QSize(18, 18));
            pGrid->addWidget(pButton, kButtons[i].nX, kButtons[i].nY);
        }
        // Each button acts while it is held: a left press sends its code, any release the end.
        connect(pButton, &QPushButtonEx::sgnLBtnClick, this, presses[i]);
        connect(pButton, &QPushButtonEx::sgnBtnRelease, this, &QFishEyeCtrl::OnBtnRelease);
        m_buttons[i] = pButton;
    }
    auto* pPadRow = new QHBoxLayout;
    pPadRow->setContentsMargins(0, 0, 0, 0);
    pPadRow->addWidget(pPad);
    pPadRow->addWidget(pSide, 0, Qt::AlignVCenter);
    pLayout->addLayout(pPadRow);
    auto* pStep = new QWidget(pTop);
    auto* pStepLayout = new QHBoxLayout(pStep);
    pStepLayout->setContentsMargins(0, 0, 0, 0);
    auto* pLabel = new QLabel(tr("Step"), pStep);
    pLabel->setObjectName("m_labelStep");
    m_pSlider = new QSlider(Qt::Horizontal, pStep);
    m_pSlider->setObjectName("m_btnPTZSlider");
    m_pSlider->setRange(1, 8);
    m_pSlider->setPageStep(1);
    m_pSlider->setFixedSize(110, 21);
    pStepLayout->addWidget(pLabel);
    pStepLayout->addWidget(m_pSlider);
    pLayout->addWidget(pStep);
    pLayout->addStretch(1);
    // Our own look, until a theme file replaces it.
    setStyleSheet(QStringLiteral(
        "#wgtTop { border: 1px solid #B3BBC8; border-radius: 6px; }\n"
        "#m_labelBk { border: 1px solid #B3BBC8; border-radius: 63px; background: #e4e8ee; }\n"
        "#labCenter { border: 1px solid #B3BBC8; border-radius: 21px; background: #f4f6f9; }"));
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

void QFishEyeCtrl::Send(Fisheye_FuncBtnType nButton)
{
    emit FisheyeControlCmd(nButton, m_pSlider->value());
}

void QFishEyeCtrl::OnBtnUpClicked()
{
    Send(Fisheye_Up);
}
void QFishEyeCtrl::OnBtnLeftClicked()
{
    Send(Fisheye_Left);
}
void QFishEyeCtrl::OnBtnDownClicked()
{
    Send(Fisheye_Down);
}
void QFishEyeCtrl::OnBtnRightClicked()
{
    Send(Fisheye_Right);
}
void QFishEyeCtrl::OnBtnSClicked()
{
    Send(Fisheye_RotateS);
}
void QFishEyeCtrl::OnBtnNClicked()
{
    Send(Fisheye_RotateN);
}
void QFishEyeCtrl::OnBtnAddClicked()
{
    Send(Fisheye_ZoomIn);
}
void QFishEyeCtrl::OnBtnDecClicked()
{
    Send(Fisheye_ZoomOut);
}
void QFishEyeCtrl::OnBtnRelease()
{
    Send(Fisheye_Release);
}

// The device's error text is not shown: the notice says which request failed.
void QFishEyeCtrl::OnFishEyeSetInfoResult(bool bOk, QString)
{
    OnResult(bOk, "FishEye SetInfo failed!");
}

void QFishEyeCtrl::OnFishEyeControlResult(bool bOk, QString)
{
    OnResult(bOk, "FishEye control failed!");
}

void QFishEyeCtrl::OnResult(bool bOk, const char* pszFailure)
{
    if (bOk)
        return;
    PageServicesOf(this).Notify(QObject::tr(pszFailure));
}

}  // namespace GXM
