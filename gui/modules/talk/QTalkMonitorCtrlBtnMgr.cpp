#include "gui/modules/talk/QTalkMonitorCtrlBtnMgr.h"

#include "gui/common/QCommon.h"
#include "gui/common/popupvideo/QRealPlayWnd.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace GXM {

QTalkMonitorCtrlBtnMgr::QTalkMonitorCtrlBtnMgr(QWidget* pParent) : QBtnMgr(pParent)
{
    setObjectName(QStringLiteral("QTalkMonitorCtrlBtnMgr"));
    TitleLabel()->hide();
    LoadModuleStyleSheet(this, QStringLiteral("QTalkMonitorCtrl"), objectName());
}

int QTalkMonitorCtrlBtnMgr::CreateBtns()
{
    if (m_pCloseBtn)
        return 0;
    m_pCloseBtn = new QPushButton(this);
    m_pCloseBtn->setObjectName(QStringLiteral("BTN_CLOSE"));
    m_pCloseBtn->setGeometry(0, 0, 20, 18);
    m_pCloseBtn->setText(QStringLiteral("\u00d7"));
    m_pCloseBtn->setFlat(true);
    connect(m_pCloseBtn, &QPushButton::clicked, this, &QTalkMonitorCtrlBtnMgr::OnBtnCloseVideo);
    m_vecBtns.push_back(m_pCloseBtn);
    return 0;
}

void QTalkMonitorCtrlBtnMgr::Attach(QRealPlayWnd* pWnd)
{
    if (!pWnd)
        return;
    SetOwner(pWnd);
    auto* pTitle = pWnd->findChild<QLabel*>(QStringLiteral("TitleLabel"));
    QPushButton* pOwnClose = pWnd->CloseButton();
    QBoxLayout* pRow = nullptr;
    if (pTitle && pWnd->layout()) {
        for (int i = 0; i < pWnd->layout()->count() && !pRow; ++i) {
            auto* pLayout = qobject_cast<QBoxLayout*>(pWnd->layout()->itemAt(i)->layout());
            if (pLayout && pLayout->indexOf(pTitle) >= 0)
                pRow = pLayout;
        }
    }
    setFixedSize(20 + m_nSpacing * 2, 18);
    if (pRow) {
        pRow->addWidget(this);
    } else {
        setParent(pWnd);
        move(pWnd->width() - width(), 0);
    }
    // One close button: the window's own would close the whole window.
    if (pOwnClose)
        pOwnClose->hide();
    show();
}

void QTalkMonitorCtrlBtnMgr::OnBtnCloseVideo()
{
    auto* pWnd = qobject_cast<QRealPlayWnd*>(Owner());
    if (pWnd)
        pWnd->CloseCell(pWnd->SelectedCell());
}

}  // namespace GXM
