/*
 * Builds the common frame of the panel's edit dialogs and routes their closing and confirming to
 * two virtual methods. The constructor lays out the title line, a derived class then adds its rows
 * through Body(), and AddButtons comes last because it appends its row at the bottom of the same
 * layout. The buttons, the close mark and the Return key all end in Confirm or Cancel, so a
 * derived class changes the behaviour by overriding those.
 */
#include "gui/common/ptz/QPtzEditDlg.h"

#include "gui/common/QCommon.h"
#include "gui/common/ptz/QPtzCtrl.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace GXM {

QPtzEditDlg::QPtzEditDlg(QPtzCtrl* pCtrl, const char* pszName, const char* pszWindowTitle,
                         const QString& strTitle, const char* pszTitleName, const QSize& size)
    : QBmpDialog(pCtrl), m_pCtrl(pCtrl)
{
    // Set before the style sheet is loaded, since objectName() is passed to that call further
    // down.
    setObjectName(pszName);
    // The form's title, in the form's own context; the title line shows strTitle.
    setWindowTitle(QCoreApplication::translate(pszName, pszWindowTitle));
    // A window of its own over the panel, not a widget inside it.
    setWindowFlags(windowFlags() | Qt::Dialog);
    // Blocks the parent window while the dialog is open, but not the program's other windows.
    setWindowModality(Qt::WindowModal);
    setFixedSize(size);
    m_pBody = new QVBoxLayout(Background());
    m_pBody->setContentsMargins(8, 4, 8, 8);
    auto* pHead = new QHBoxLayout;
    auto* pTitle = new QLabel(strTitle, Background());
    pTitle->setObjectName(pszTitleName);
    auto* pClose = new QPushButton(QStringLiteral("\u00d7"), Background());
    pClose->setObjectName("m_btnClose");
    pClose->setFixedSize(20, 20);
    pClose->setToolTip(QObject::tr("close"));
    pHead->addWidget(pTitle, 1);
    pHead->addWidget(pClose);
    m_pBody->addLayout(pHead);
    // The lambda calls the virtual method at the time of the click, when the derived object is
    // complete, so its override runs.
    connect(pClose, &QPushButton::clicked, this, [this] { Cancel(); });
    // The dialog filters its own events, which lets eventFilter see a key before QDialog's
    // handling of Escape and Return.
    installEventFilter(this);
    LoadModuleStyleSheet(this, "QPtzCtrl", objectName());
    hide();
}

void QPtzEditDlg::AddButtons(const char* pszOk, const char* pszCancel, bool bFixedSize)
{
    auto* pButtons = new QHBoxLayout;
    auto* pOk = new QPushButton(QObject::tr("ok"), Background());
    pOk->setObjectName(pszOk);
    auto* pCancel = new QPushButton(QObject::tr("cancel"), Background());
    pCancel->setObjectName(pszCancel);
    for (QPushButton* pButton : {pOk, pCancel}) {
        if (bFixedSize)
            pButton->setFixedSize(75, 23);
        else
            pButton->setMinimumSize(75, 23);
    }
    pButtons->addStretch(1);
    pButtons->addWidget(pOk);
    pButtons->addWidget(pCancel);
    m_pBody->addLayout(pButtons);
    connect(pOk, &QPushButton::clicked, this, [this] { Confirm(); });
    connect(pCancel, &QPushButton::clicked, this, [this] { Cancel(); });
}

bool QPtzEditDlg::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // Only keys delivered to the dialog itself are caught; those a child widget handles do not
    // pass here.
    if (pWatched == this && pEvent->type() == QEvent::KeyPress && SwallowsKeys()) {
        // Key_Return is the main key. The keypad's Enter is Key_Enter, which is swallowed without
        // confirming.
        if (static_cast<QKeyEvent*>(pEvent)->key() == Qt::Key_Return)
            Confirm();
        return true;
    }
    return QBmpDialog::eventFilter(pWatched, pEvent);
}

}  // namespace GXM
