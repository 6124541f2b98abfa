/*
 * Turns slider moves and button clicks into FocusControl requests that carry zoom and focus as
 * fractions of 1, and keeps the sliders in step with what the camera reports. A request starts the
 * poll timer, whose running state is the busy flag; the buttons stay disabled until
 * OnQueryFocusStatue gets an answer with busy 0 or the channel changes. Requests need both a
 * component from SetPtzComponent and a channel from SetCameraId. Code that moves the sliders
 * blocks their signals, because valueChanged leads to OnChangeFocus and so to another request.
 */
#include "gui/common/ptz/QFocusControlCtrl.h"

#include "client/components/IPtzComponent.h"
#include "gui/common/QCommon.h"
#include "gui/common/listeners/QPtzListener.h"
#include "gui/common/ptz/PtzListenerMove.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

namespace GXM {

namespace {

const int kStep = 5;

// One step of a plus or minus button; beyond either end it wraps round.
int Stepped(int nValue, int nDelta)
{
    // The wrap needs a click at the end itself, since a step that would overshoot stops there: 98
    // + 5 gives 100, and the next plus gives 0. Downwards, 3 goes to 0 and then to 100.
    if (nDelta > 0)
        return nValue >= 100 ? 0 : qMin(100, nValue + nDelta);
    return nValue <= 0 ? 100 : qMax(0, nValue + nDelta);
}

}  // namespace

QFocusControlCtrl::QFocusControlCtrl(QWidget* pParent) : QWidget(pParent)
{
    setObjectName("QFocusControlCtrl");
    setWindowTitle(QCoreApplication::translate("QFocusControlCtrl", "QFocusControlCtrl"));
    resize(179, 137);
    m_pListener = new QPtzListener(this);
    connect(m_pListener, &QPtzListener::sgnQueryFocusStatueResult, this,
            &QFocusControlCtrl::OnQueryFocusStatue);
    // Every row sits in the frame, a spacer below it.
    auto* pOuter = new QVBoxLayout(this);
    pOuter->setContentsMargins(0, 0, 0, 0);
    m_pTop = new QFrame(this);
    m_pTop->setObjectName("wgtTop");
    pOuter->addWidget(m_pTop);
    pOuter->addStretch(1);
    auto* pGrid = new QGridLayout(m_pTop);
    pGrid->setContentsMargins(4, 4, 4, 4);
    auto makeSlider = [this](const char* pszName) {
        auto* pSlider = new QSlider(Qt::Horizontal, m_pTop);
        pSlider->setObjectName(pszName);
        pSlider->setRange(0, 100);
        pSlider->setPageStep(kStep);
        pSlider->setMaximumHeight(30);
        connect(pSlider, &QSlider::valueChanged, this, &QFocusControlCtrl::OnChangeFocus);
        return pSlider;
    };
    m_pZoomDec = AddButton("m_btnZoomDec", QString(), "tooltip_scaledown");
    m_pZoom = makeSlider("m_slideZoom");
    m_pZoomAdd = AddButton("m_btnZoomAdd", QString(), "tooltip_scaleup");
    m_pFocusDec = AddButton("m_btnFocusDec", QString(), "tooltip_focusdown");
    m_pFocus = makeSlider("m_slideFocus");
    m_pFocusAdd = AddButton("m_btnFocusAdd", QString(), "tooltip_focusup");
    m_pAutoFocus = AddButton("m_btnAutoFocus", tr("AutoFoucs"), nullptr);
    m_pReset = AddButton("m_btnRest", tr("Rest"), nullptr);
    pGrid->addWidget(m_pZoomDec, 0, 0);
    pGrid->addWidget(m_pZoom, 0, 1);
    pGrid->addWidget(m_pZoomAdd, 0, 2);
    pGrid->addWidget(m_pFocusDec, 1, 0);
    pGrid->addWidget(m_pFocus, 1, 1);
    pGrid->addWidget(m_pFocusAdd, 1, 2);
    pGrid->addWidget(m_pAutoFocus, 2, 0, 1, 3, Qt::AlignHCenter);
    pGrid->addWidget(m_pReset, 3, 0, 1, 3, Qt::AlignHCenter);
    m_pPoll = new QTimer(this);
    m_pPoll->setInterval(kPollMs);
    connect(m_pPoll, &QTimer::timeout, this, [this] {
        if (m_pPtz != nullptr && !m_strChannelId.empty())
            m_pPtz->QueryFocusStatus(m_strChannelId.c_str());
    });
    LoadModuleStyleSheet(this, "QPtzCtrl", objectName());
}

QFocusControlCtrl::~QFocusControlCtrl() = default;

// The tooltip decides the shape: with one, a 24 by 24 square button; without, one 85 wide that
// shows its text. Clicks arrive in OnBtnClick with the button itself, which tells by the pointer
// what to do.
QPushButton* QFocusControlCtrl::AddButton(const char* pszName, const QString& strText, const char* pszToolTip)
{
    auto* pButton = new QPushButton(strText, m_pTop);
    pButton->setObjectName(pszName);
    if (pszToolTip != nullptr) {
        pButton->setToolTip(QObject::tr(pszToolTip));
        pButton->setFixedSize(24, 24);
    } else {
        pButton->setFixedWidth(85);
        pButton->setMinimumHeight(24);
    }
    connect(pButton, &QPushButton::clicked, this, [this, pButton] { OnBtnClick(pButton); });
    return pButton;
}

// Null is refused with -1 and leaves the present component in place; ReleasePtzComponent is the
// way to detach.
int QFocusControlCtrl::SetPtzComponent(IPtzComponent* pPtz, int)
{
    if (pPtz == nullptr)
        return -1;
    MovePtzListener(m_pPtz, pPtz, m_pListener, m_nListenerId);
    return 0;
}

int QFocusControlCtrl::ReleasePtzComponent()
{
    DropPtzListener(m_pPtz, m_nListenerId);
    return 0;
}

// Nothing goes out without a camera: a lens request needs the camera it moves.
void QFocusControlCtrl::OnChangeFocus(int)
{
    if (m_pPtz == nullptr || m_strChannelId.empty())
        return;
    // The sliders stay enabled while busy, so a drag can come through here many times. Both
    // positions go out because one request carries the pair.
    BeginBusy();
    SendPositions(m_pZoom->value(), m_pFocus->value());
}

// A null id counts as empty, and an empty one holds back the requests and the poll. Setting the
// same channel again returns early and leaves a running poll alone.
void QFocusControlCtrl::SetCameraId(const char* pszChannelId)
{
    // The requests carry at most 63 bytes of it.
    const std::string strId =
        pszChannelId != nullptr ? std::string(pszChannelId).substr(0, kMaxChannelId) : "";
    if (strId == m_strChannelId)
        return;
    m_strChannelId = strId;
    if (IsBusy())
        EndBusy();
}

bool QFocusControlCtrl::IsBusy() const
{
    return m_pPoll->isActive();
}

void QFocusControlCtrl::BeginBusy()
{
    // Starting a running QTimer restarts its interval; without the test, a long drag would push
    // the next status query back with each request.
    if (!m_pPoll->isActive())
        m_pPoll->start();
    SetButtonsEnabled(false);
}

void QFocusControlCtrl::EndBusy()
{
    m_pPoll->stop();
    SetButtonsEnabled(true);
}

void QFocusControlCtrl::SetButtonsEnabled(bool bOn)
{
    for (QPushButton* pButton : {m_pZoomDec, m_pZoomAdd, m_pFocusDec, m_pFocusAdd, m_pAutoFocus, m_pReset})
        pButton->setEnabled(bOn);
}

void QFocusControlCtrl::QueryFocusStatus()
{
    if (m_pPtz != nullptr && !m_strChannelId.empty())
        m_pPtz->QueryFocusStatus(m_strChannelId.c_str());
}

void QFocusControlCtrl::OnBtnClick(QPushButton* pButton)
{
    if (m_pPtz == nullptr || m_strChannelId.empty())
        return;
    BeginBusy();
    int nZoom = m_pZoom->value();
    int nFocus = m_pFocus->value();
    if (pButton == m_pAutoFocus) {
        // The sliders keep their places for now and move when a status answer comes in; the same
        // holds for the reset below.
        m_pPtz->FocusControl(m_strChannelId.c_str(), 2, 0.5f, 0.5f);
        return;
    }
    if (pButton == m_pReset) {
        m_pPtz->FocusControl(m_strChannelId.c_str(), 0, 0.0f, 0.0f);
        return;
    }
    // Only one of the two values changes and the other is sent as its slider stands: zoom 40 and
    // focus 70 after zoom plus go out as 0.45 and 0.70.
    if (pButton == m_pZoomAdd || pButton == m_pZoomDec)
        nZoom = Stepped(nZoom, pButton == m_pZoomAdd ? kStep : -kStep);
    else
        nFocus = Stepped(nFocus, pButton == m_pFocusAdd ? kStep : -kStep);
    // Moving the sliders here must not send a second request.
    const QSignalBlocker zoomBlock(m_pZoom);
    const QSignalBlocker focusBlock(m_pFocus);
    m_pZoom->setValue(nZoom);
    m_pFocus->setValue(nFocus);
    SendPositions(nZoom, nFocus);
}

void QFocusControlCtrl::SendPositions(int nZoom, int nFocus)
{
    if (m_pPtz != nullptr && !m_strChannelId.empty())
        m_pPtz->FocusControl(m_strChannelId.c_str(), 0, float(nZoom) / 100.0f, float(nFocus) / 100.0f);
}

void QFocusControlCtrl::OnQueryFocusStatue(QString strChannelId, float fZoom, float fFocus, int nBusy)
{
    // An answer for the channel shown before may still arrive after SetCameraId; it must not move
    // these sliders or end this channel's wait.
    if (strChannelId.toStdString() != m_strChannelId)
        return;
    {
        // Unblocked, a changed value would send the reported state back to the camera as a new
        // request.
        const QSignalBlocker zoomBlock(m_pZoom);
        const QSignalBlocker focusBlock(m_pFocus);
        // Hundredths truncated in double: 0.57f is just under 0.57, and shows 56.
        m_pFocus->setValue(int(double(fFocus) * 100.0));
        m_pZoom->setValue(int(double(fZoom) * 100.0));
    }
    // A busy answer also starts the poll if no request from here did, for instance after
    // QueryFocusStatus while the lens is moving already.
    if (nBusy != 0)
        BeginBusy();
    else
        EndBusy();
}

}  // namespace GXM
