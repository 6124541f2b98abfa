#include "gui/common/popupvideo/QLinkCellBtnMgr.h"

#include "gui/common/QCommon.h"
#include "gui/common/QTintedIcon.h"

#include <QCoreApplication>
#include <QPushButton>

// The icons live in the library's resources, which a static library registers itself.
static void InitLinkCellResources()
{
    Q_INIT_RESOURCE(popupvideo);
}

namespace GXM {

QLinkCellBtnMgr::QLinkCellBtnMgr(QWidget* pParent) : QBtnMgr(pParent)
{
    setObjectName(QStringLiteral("QBtnMgr"));
}

void QLinkCellBtnMgr::InitBtns()
{
    if (m_pClose)
        return;
    InitLinkCellResources();
    m_pClose = new QPushButton(this);
    m_pClose->setObjectName(QStringLiteral("BTN_CLOSE"));
    m_pClose->setFlat(true);
    m_pClose->setGeometry(0, 0, 20, 18);
    m_pClose->setToolTip(QCoreApplication::translate("QLinkCellBtnMgr", "close video"));
    m_pClose->setFocusPolicy(Qt::NoFocus);
    QTintedIcon::Apply(m_pClose, QStringLiteral(":/popupvideo/icons/close.svg"), QSize(16, 16));
    m_vecBtns.push_back(m_pClose);
    connect(m_pClose, &QPushButton::clicked, this, [this] { emit sgnToolBtnClicked(kClose); });
    // Without a skin the button is its icon alone; a skin file replaces this.
    setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
    AdjustBtnPos();
    LoadStyle();
}

void QLinkCellBtnMgr::LoadStyle()
{
    LoadModuleStyleSheet(this, QStringLiteral("QPlayerWnd"), objectName());
}

}  // namespace GXM
