#include "gui/modules/playback/QPlayBackBaseDlg.h"

#include "gui/common/videogrid/QBasePlayWnd.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace GXM {

QPlayBackBaseDlg::QPlayBackBaseDlg(QWidget* pParent) : QBmpDialog(pParent)
{
    // A page lives inside the shell's tab, not as a window of its own.
    setWindowFlags(Qt::Widget);
    if (objectName().isEmpty())
        setObjectName("PlayBackBaseDlg");
    resize(400, 300);
    setWindowTitle(tr("PlayBackBaseDlg"));
    if (m_pBackground != nullptr)
        m_pBackground->hide();
    m_pHLayout = new QHBoxLayout;
    m_pHLayout->setSpacing(4);
    m_pHLayout->setContentsMargins(0, 0, 0, 0);
    m_pVLayout = new QVBoxLayout;
    m_pVLayout->setSpacing(0);
    m_pMainLayout = new QVBoxLayout;
    m_pMainLayout->setSpacing(0);
    m_pMainLayout->setContentsMargins(0, 0, 0, 0);
}

QPlayBackBaseDlg::~QPlayBackBaseDlg()
{
    // A layout a page installed belongs to its widget; the others are ours.
    for (QLayout* pLayout : std::initializer_list<QLayout*>{m_pHLayout, m_pVLayout, m_pMainLayout})
        if (pLayout != nullptr && pLayout->parent() == nullptr)
            delete pLayout;
}

int QPlayBackBaseDlg::InitWindowSize()
{
    InitWidgets(kCtrlBarHeight, kProgressHeight);
    InitLayout();
    InitConnect();
    return 0;
}

int QPlayBackBaseDlg::GetWndInfo(int nIndex, BaseWndInfo* pInfo)
{
    if (m_pPlayWnd == nullptr)
        return -1;
    return m_pPlayWnd->GetWndInfo(nIndex, pInfo);
}

int QPlayBackBaseDlg::PlayRecord(void* /*pRecord*/)
{
    return 0;
}

int QPlayBackBaseDlg::InitConnect()
{
    return 0;
}

void QPlayBackBaseDlg::mousePressEvent(QMouseEvent* /*pEvent*/) {}

void QPlayBackBaseDlg::mouseMoveEvent(QMouseEvent* /*pEvent*/) {}

void QPlayBackBaseDlg::resizeEvent(QResizeEvent* /*pEvent*/) {}

}  // namespace GXM
