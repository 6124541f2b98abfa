// The dialog that switches the wall's screens on and off.
#include "gui/modules/tvwall/QTVWallScreenSwitchDlg.h"

#include "gui/common/QCommon.h"
#include "gui/common/tvwall/QGraphicConfigWnd.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace GXM {

QTVWallScreenSwitchDlg::QTVWallScreenSwitchDlg(QWidget* pParent) : QDialog(pParent)
{
    setObjectName(QStringLiteral("QTVWallScreenSwitchDlg"));
    setWindowTitle(QStringLiteral("QTVWallScreenSwitchDlg"));
    // Without the system frame there is no title bar, so the dialog brings its own title row and
    // close button, and eventFilter does the moving.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    resize(660, 520);
    auto* pOuter = new QVBoxLayout(this);
    // No margins, so wgtBg covers the whole dialog and can draw its background and receive its
    // mouse events.
    pOuter->setContentsMargins(0, 0, 0, 0);
    m_pBackground = new QWidget(this);
    m_pBackground->setObjectName(QStringLiteral("wgtBg"));
    m_pBackground->setAttribute(Qt::WA_StyledBackground);
    // Lets eventFilter see the mouse on the background. Events that plain children such as the
    // title row and the label leave unhandled travel up to it too, so dragging works there as
    // well.
    m_pBackground->installEventFilter(this);
    pOuter->addWidget(m_pBackground);
    auto* pMain = new QVBoxLayout(m_pBackground);
    pMain->setContentsMargins(8, 4, 8, 8);

    auto* pTitleRow = new QWidget(m_pBackground);
    pTitleRow->setObjectName(QStringLiteral("widget"));
    pTitleRow->setMinimumHeight(30);
    auto* pTitle = new QHBoxLayout(pTitleRow);
    pTitle->setContentsMargins(0, 0, 0, 0);
    auto* pLabel = new QLabel(tr("config screen on/off"), pTitleRow);
    pLabel->setObjectName(QStringLiteral("label"));
    pTitle->addWidget(pLabel);
    pTitle->addStretch();
    auto* pClose = new QPushButton(pTitleRow);
    pClose->setObjectName(QStringLiteral("m_btnClose"));
    pClose->setFixedSize(20, 20);
    pClose->setToolTip(tr("Close"));
    pClose->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    pTitle->addWidget(pClose);
    pMain->addWidget(pTitleRow);

    // Created in the mode for switching screens; InitComponents sets the same mode again.
    m_pWndGraphicConfig = new QGraphicConfigWnd(m_pBackground, WallPictureMode::SwitchScreens);
    m_pWndGraphicConfig->setObjectName(QStringLiteral("m_pWndGraphicConfig"));
    // With a stretch of 1, the wall picture takes the height that the title row and button row
    // leave.
    pMain->addWidget(m_pWndGraphicConfig, 1);

    auto* pButtonRow = new QWidget(m_pBackground);
    pButtonRow->setObjectName(QStringLiteral("widget_3"));
    pButtonRow->setMinimumHeight(35);
    auto* pButtons = new QHBoxLayout(pButtonRow);
    pButtons->setContentsMargins(0, 0, 0, 0);
    // The name given here is the one Button() looks up.
    auto makeButton = [pButtonRow](const char* pszName, const QString& strText) {
        auto* pButton = new QPushButton(strText, pButtonRow);
        pButton->setObjectName(QLatin1String(pszName));
        pButton->setFixedSize(88, 24);
        return pButton;
    };
    QPushButton* pOpenAll = makeButton("btnOpenAll", tr("Open All"));
    QPushButton* pCloseAll = makeButton("btnCloseAll", tr("Close All"));
    QPushButton* pQuit = makeButton("btnQuit", tr("Quit"));
    pButtons->addWidget(pOpenAll);
    pButtons->addWidget(pCloseAll);
    pButtons->addStretch();
    pButtons->addWidget(pQuit);
    pMain->addWidget(pButtonRow);

    connect(pOpenAll, &QPushButton::clicked, this, &QTVWallScreenSwitchDlg::OnBnClickedOpenAll);
    connect(pCloseAll, &QPushButton::clicked, this, &QTVWallScreenSwitchDlg::OnBnClickedCloseAll);
    // Quit and the title row's cross share one slot, so both ways out behave alike.
    connect(pQuit, &QPushButton::clicked, this, &QTVWallScreenSwitchDlg::OnBnClickedExit);
    connect(pClose, &QPushButton::clicked, this, &QTVWallScreenSwitchDlg::OnBnClickedExit);
    // The skin draws the pop-up on a see-through ground; without it the dialog keeps the window colour.
    if (LoadModuleStyleSheet(this, QStringLiteral("QTVMatrixTaskCtrl"), objectName()))
        setAttribute(Qt::WA_TranslucentBackground);
    else
        m_pBackground->setAutoFillBackground(true);
}

// Searches all levels below the dialog, since the buttons sit in nested rows. Returns null for a
// name that no button has.
QPushButton* QTVWallScreenSwitchDlg::Button(const char* pszObjectName) const
{
    return findChild<QPushButton*>(QLatin1String(pszObjectName));
}

// Sets the mode first, so the picture is back in screen switching before it gets the components,
// whatever mode a caller of Graphic() left it in.
void QTVWallScreenSwitchDlg::InitComponents(ITVMatrixTaskComponent* pTask, IDeviceInfoComponent* pDeviceInfo,
                                            IPtzComponent* pPtz)
{
    m_pWndGraphicConfig->SetMode(WallPictureMode::SwitchScreens);
    m_pWndGraphicConfig->InitComponents(pTask, pDeviceInfo, pPtz);
}

void QTVWallScreenSwitchDlg::ClearComponents()
{
    m_pWndGraphicConfig->ClearComponents();
}

void QTVWallScreenSwitchDlg::SetTVWallId(int nId)
{
    m_pWndGraphicConfig->SetTVWallId(nId);
}

// Empties the picture, first the task data and then the wall, and loads nothing.
void QTVWallScreenSwitchDlg::ResetScreens()
{
    m_pWndGraphicConfig->ClearTaskData();
    m_pWndGraphicConfig->ResetWall();
}

// Empties the picture before loading, so nothing of the wall shown before is left in it.
// LoadTVWall takes no id; the wall has to be chosen with SetTVWallId beforehand.
void QTVWallScreenSwitchDlg::ReloadScreens()
{
    ResetScreens();
    m_pWndGraphicConfig->LoadTVWall();
}

void QTVWallScreenSwitchDlg::OnDecoderStatusChange(const QString& strDecoderId, bool bStatus, bool bOnline)
{
    m_pWndGraphicConfig->OnDecoderStatusChange(strDecoderId, bStatus, bOnline);
}

void QTVWallScreenSwitchDlg::OnBnClickedOpenAll()
{
    // SwitchAllScreens takes 1 for on and 2 for off; off is not 0.
    m_pWndGraphicConfig->SwitchAllScreens(1);
}

void QTVWallScreenSwitchDlg::OnBnClickedCloseAll()
{
    m_pWndGraphicConfig->SwitchAllScreens(2);
}

// Only hides: the dialog object, its components and the wall picture stay for the next showing,
// and no dialog result is set.
void QTVWallScreenSwitchDlg::OnBnClickedExit()
{
    hide();
}

// Moves the dialog while the left button is held on the background. The events it uses return true
// and stop there; the others go on to QDialog.
bool QTVWallScreenSwitchDlg::eventFilter(QObject* pObject, QEvent* pEvent)
{
    if (pObject != m_pBackground)
        return QDialog::eventFilter(pObject, pEvent);
    const QEvent::Type type = pEvent->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return QDialog::eventFilter(pObject, pEvent);
    // The cast rests on the type check above, which lets only mouse events through.
    auto* pMouse = static_cast<QMouseEvent*>(pEvent);
    switch (type) {
        case QEvent::MouseButtonPress:
            if (pMouse->button() != Qt::LeftButton)
                break;
            m_bPressed = true;
            m_last = pMouse->globalPos();
            return true;
        case QEvent::MouseMove:
            // A move event names no single button in button(); the ones held down are in
            // buttons().
            if (!m_bPressed || !(pMouse->buttons() & Qt::LeftButton))
                break;
            // Moves by the step since the last event: with the dialog at (100, 100), the last
            // point (300, 200) and the pointer now at (305, 198), it goes to (105, 98). The point
            // is then renewed, or the same step would be added again.
            move(pos() + pMouse->globalPos() - m_last);
            m_last = pMouse->globalPos();
            return true;
        case QEvent::MouseButtonRelease:
            if (pMouse->button() != Qt::LeftButton)
                break;
            m_bPressed = false;
            return true;
        default:
            break;
    }
    return QDialog::eventFilter(pObject, pEvent);
}

}  // namespace GXM
