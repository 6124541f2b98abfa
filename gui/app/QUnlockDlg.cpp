/*
 * Builds a dialog of fixed size that stays up until MatchesLoginPassword accepts the typed text.
 * The button and the Enter keys both lead to OnBtnClicked, the one place that calls accept. The
 * children are created first, then the style sheet is loaded, and only then is the prompt measured
 * and the row laid out from its width.
 */
#include "gui/app/QUnlockDlg.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

#include "gui/app/QPasswordCheck.h"
#include "gui/common/QCommon.h"

namespace GXM {

QUnlockDlg::QUnlockDlg(IClientInitComponent* pComponent, QWidget* pParent)
    : QDlgSkin(pParent), m_pComponent(pComponent)
{
    m_pBg = new QWidget(this);
    m_pBg->setObjectName("QUnlockDlgBg");
    m_pBg->setGeometry(0, 0, 400, 145);
    m_pBg->show();
    setFixedSize(400, 145);
    setWindowFlags(windowFlags() | Qt::Dialog);
    SetDragTarget(this, true);
    auto* pOk = new QPushButton(QCoreApplication::translate("QObject", "OK"), this);
    pOk->setObjectName("BTN_OK");
    pOk->setGeometry(300, 113, 72, 24);
    auto* pPrompt = new QLabel(tr("Input Unlock Password:"), this);
    m_pPassword = new QLineEdit(this);
    m_pPassword->setObjectName("LINEEDIT_PWD");
    m_pPassword->setEchoMode(QLineEdit::Password);
    m_pPassword->setFocus();
    m_pMsg = new QLabel(this);
    m_pMsg->setObjectName("LABLE_Msg");
    connect(pOk, &QPushButton::clicked, this, &QUnlockDlg::OnBtnClicked);
    setObjectName("QUnlockDlg");
    // objectName() is an argument here, so the name has to be set before this call.
    LoadModuleStyleSheet(this, QStringLiteral("QKVAClient"), objectName());
    // Placed by the prompt's width in the font the sheets give it, not the one before them.
    pPrompt->ensurePolished();
    const int nText = pPrompt->fontMetrics().horizontalAdvance(pPrompt->text());
    const int nLine = pPrompt->fontMetrics().height();
    pPrompt->setGeometry(23, 70, nText + 1, nLine);
    m_pPassword->setGeometry(nText + 26, 68, 120, 20);
    // The message stops 4 pixels short of the right edge: after a 150-pixel prompt it starts at
    // 298 and gets min(130, 98) = 98 pixels.
    m_pMsg->setGeometry(nText + 148, 70, std::min(130, width() - nText - 152), nLine);
}

QString QUnlockDlg::Message() const
{
    return m_pMsg->text();
}

void QUnlockDlg::OnBtnClicked()
{
    if (MatchesLoginPassword(m_pComponent, m_pPassword->text())) {
        m_pPassword->clear();
        accept();
        return;
    }
    // A wrong password leaves the dialog open and the typed text in place for another try.
    m_pMsg->setText(tr("Invalid Password"));
}

void QUnlockDlg::keyPressEvent(QKeyEvent* pEvent)
{
    if (pEvent->key() == Qt::Key_Return || pEvent->key() == Qt::Key_Enter)
        OnBtnClicked();
    // Every other key is dropped: Escape does not unlock.
}

void QUnlockDlg::resizeEvent(QResizeEvent* pEvent)
{
    QDlgSkin::resizeEvent(pEvent);
    SetRoundMask(this, 7, 15);
    m_pBg->setGeometry(rect());
}

void QUnlockDlg::closeEvent(QCloseEvent* pEvent)
{
    // An ignored close event leaves the window open, so the window manager's close button does not
    // unlock.
    pEvent->ignore();
}

}  // namespace GXM
