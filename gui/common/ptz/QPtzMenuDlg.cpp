/*
 * Sends cursor, confirm and open or close commands for a camera's on-screen menu to the PTZ
 * component, and logs each one. Button clicks and keyboard codes meet in the same click handlers,
 * so both have the same effect. The camera id is read from the panel at each command and not
 * stored here. One flag remembers the last open or close command; it decides the open button's
 * text, whether the keyboard may move the cursor, and whether cancelling has to send a close
 * first.
 */
#include "gui/common/ptz/QPtzMenuDlg.h"

#include "client/components/IPtzComponent.h"
#include "gui/common/ptz/QPtzCtrl.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace GXM {

namespace {

// The camera menu's cursor directions.
enum { kMenuUp = 1, kMenuDown = 2, kMenuLeft = 3, kMenuRight = 4 };

// Makes one square button of the pad; the object name is what a style sheet can address it by.
QPushButton* PadButton(QWidget* pParent, const char* pszName, const QString& strText, int nSize)
{
    auto* pButton = new QPushButton(strText, pParent);
    pButton->setObjectName(pszName);
    pButton->setFixedSize(nSize, nSize);
    return pButton;
}

}  // namespace

// Lays the pad on the left and the open and cancel buttons on the right. AddButtons is not used,
// so the frame's OK row does not appear.
QPtzMenuDlg::QPtzMenuDlg(QPtzCtrl* pCtrl)
    : QPtzEditDlg(pCtrl, "QPtzMenuDlg", "QPtzMenuDlg", QObject::tr("menu"), "label", QSize(365, 226))
{
    auto* pRow = new QHBoxLayout;
    auto* pPad = new QLabel(Background());
    pPad->setObjectName("m_controlBack");
    pPad->setFixedSize(201, 161);
    // The grid belongs to the pad label, so the buttons lie on top of it. They form a cross in
    // three by three cells with the enter button in the middle and the corners empty.
    auto* pGrid = new QGridLayout(pPad);
    auto* pUp = PadButton(pPad, "m_btnPtzMenuUp", QStringLiteral("\u25b2"), 20);
    auto* pLeft = PadButton(pPad, "m_btnPtzMenuLeft", QStringLiteral("\u25c0"), 20);
    auto* pEnter = PadButton(pPad, "m_btnPtzMenuEnter", QObject::tr("OK"), 42);
    auto* pRight = PadButton(pPad, "m_btnPtzMenuRight", QStringLiteral("\u25b6"), 20);
    auto* pDown = PadButton(pPad, "m_btnPtzMenuDown", QStringLiteral("\u25bc"), 20);
    pUp->setToolTip(QObject::tr("Up"));
    pLeft->setToolTip(QObject::tr("Left"));
    pRight->setToolTip(QObject::tr("Right"));
    pDown->setToolTip(QObject::tr("Down"));
    pGrid->addWidget(pUp, 0, 1, Qt::AlignCenter);
    pGrid->addWidget(pLeft, 1, 0, Qt::AlignCenter);
    pGrid->addWidget(pEnter, 1, 1, Qt::AlignCenter);
    pGrid->addWidget(pRight, 1, 2, Qt::AlignCenter);
    pGrid->addWidget(pDown, 2, 1, Qt::AlignCenter);
    auto* pSide = new QVBoxLayout;
    // This first text stays until the menu is toggled or closed; from then on the button shows
    // "Open Ptz Menu" or "Close Ptz Menu".
    m_pOpen = new QPushButton(QObject::tr("openmenu"), Background());
    m_pOpen->setObjectName("m_btnPtzMenuOpen");
    m_pOpen->setMinimumSize(105, 23);
    auto* pCancel = new QPushButton(QObject::tr("cancel"), Background());
    pCancel->setObjectName("m_btnPtzMenuCanCle");
    pCancel->setMinimumSize(105, 23);
    pSide->addStretch(1);
    pSide->addWidget(m_pOpen);
    pSide->addWidget(pCancel);
    pRow->addWidget(pPad);
    pRow->addLayout(pSide);
    Body()->addLayout(pRow);
    connect(pUp, &QPushButton::clicked, this, &QPtzMenuDlg::OnBnClickedBtnPtzmenuUp);
    connect(pDown, &QPushButton::clicked, this, &QPtzMenuDlg::OnBnClickedBtnPtzmenuDown);
    connect(pLeft, &QPushButton::clicked, this, &QPtzMenuDlg::OnBnClickedBtnPtzmenuLeft);
    connect(pRight, &QPushButton::clicked, this, &QPtzMenuDlg::OnBnClickedBtnPtzmenuRight);
    connect(pEnter, &QPushButton::clicked, this, &QPtzMenuDlg::OnBnClickedBtnPtzmenuEnter);
    connect(m_pOpen, &QPushButton::clicked, this, &QPtzMenuDlg::OnBnClickedBtnPtzmenuOpen);
    connect(pCancel, &QPushButton::clicked, this, &QPtzMenuDlg::OnBnClickedBtnCancel);
}

// The component can be null, so the click handlers ask this before they use m_pCtrl->Ptz().
bool QPtzMenuDlg::Ready() const
{
    return m_pCtrl != nullptr && m_pCtrl->Ptz() != nullptr;
}

// Shared by the four arrows: sends one cursor step and logs it. pszLog is a translation key,
// translated here and passed on as UTF-8. The open flag is not tested, so a click on an arrow is
// sent even while the flag is false.
void QPtzMenuDlg::Move(int nDirection, const char* pszLog)
{
    if (!Ready())
        return;
    m_pCtrl->Ptz()->MovePtzMenu(m_pCtrl->GetCameraId().c_str(), nDirection);
    m_pCtrl->UploadPtzOprLog(QObject::tr(pszLog).toUtf8().constData());
}

void QPtzMenuDlg::OnBnClickedBtnPtzmenuUp()
{
    Move(kMenuUp, "Ptz Move Menu Up");
}

void QPtzMenuDlg::OnBnClickedBtnPtzmenuDown()
{
    Move(kMenuDown, "Ptz Move Menu Down");
}

void QPtzMenuDlg::OnBnClickedBtnPtzmenuLeft()
{
    Move(kMenuLeft, "Ptz Move Menu Left");
}

void QPtzMenuDlg::OnBnClickedBtnPtzmenuRight()
{
    Move(kMenuRight, "Ptz Move Menu Right");
}

// Confirms the highlighted item; like the arrows it leaves the open flag as it is.
void QPtzMenuDlg::OnBnClickedBtnPtzmenuEnter()
{
    if (!Ready())
        return;
    m_pCtrl->Ptz()->OpenPtzMenuItem(m_pCtrl->GetCameraId().c_str());
    m_pCtrl->UploadPtzOprLog(QObject::tr("Ptz Open Menu Item").toUtf8().constData());
}

// One button for both directions. From closed, the flag becomes true, the text turns to "Close Ptz
// Menu" and EnablePtzMenu is called with true; the next call reverses all three.
void QPtzMenuDlg::OnBnClickedBtnPtzmenuOpen()
{
    if (!Ready())
        return;
    // Flipped first, because the text, the command and the log entry below all read the new value.
    m_bMenuOpen = !m_bMenuOpen;
    m_pOpen->setText(QObject::tr(m_bMenuOpen ? "Close Ptz Menu" : "Open Ptz Menu"));
    m_pCtrl->Ptz()->EnablePtzMenu(m_pCtrl->GetCameraId().c_str(), m_bMenuOpen);
    m_pCtrl->UploadPtzOprLog(
        QObject::tr(m_bMenuOpen ? "Ptz Open Menu" : "Ptz Close Menu").toUtf8().constData());
}

// Sends the close only if the menu was opened from here, so cancelling an unused dialog sends no
// command. It does not test the component itself; the caller must have called Ready() first.
void QPtzMenuDlg::CloseMenu()
{
    if (!m_bMenuOpen)
        return;
    m_pCtrl->Ptz()->EnablePtzMenu(m_pCtrl->GetCameraId().c_str(), false);
    m_pCtrl->UploadPtzOprLog(QObject::tr("Ptz Close Menu").toUtf8().constData());
    m_pOpen->setText(QObject::tr("Open Ptz Menu"));
    m_bMenuOpen = false;
}

// The camera's menu is closed before the dialog goes, so it does not stay open on the picture.
void QPtzMenuDlg::OnBnClickedBtnCancel()
{
    if (!Ready())
        return;
    CloseMenu();
    reject();
}

// The frame's close mark arrives here through the Cancel override and then takes the same path as
// the cancel button.
void QPtzMenuDlg::OnBnClickedBtnClose()
{
    OnBnClickedBtnCancel();
}

// Carries out the keyboard codes by calling the click handlers; the two further arguments are not
// used and the result is 0 in every case.
int QPtzMenuDlg::DoPtzMenuCmd(int nCode, int, int)
{
    // Both codes toggle, so either one opens a closed menu and closes an open one. They stand
    // before the open test, as otherwise a closed menu could not be opened by keyboard.
    if (nCode == 45 || nCode == 46) {
        OnBnClickedBtnPtzmenuOpen();
        return 0;
    }
    if (!m_bMenuOpen)
        return 0;
    // Code 42, for example, calls the up handler, which sends direction 1. Code 39 also leads to
    // this dialog but has no case, so nothing is sent.
    switch (nCode) {
        case 40:
            OnBnClickedBtnPtzmenuLeft();
            break;
        case 41:
            OnBnClickedBtnPtzmenuRight();
            break;
        case 42:
            OnBnClickedBtnPtzmenuUp();
            break;
        case 43:
            OnBnClickedBtnPtzmenuDown();
            break;
        case 44:
            OnBnClickedBtnPtzmenuEnter();
            break;
        default:
            break;
    }
    return 0;
}

}  // namespace GXM
