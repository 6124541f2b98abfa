#include "gui/common/face/CFaceListDlg.h"

#include "gui/common/face/QPixmapWidget.h"
#include "wbl/log/DPrintLog.h"

#include <QFile>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace GXM {

CFaceListDlg::CFaceListDlg(QWidget* pParent, const QString& strRoot) : QDialog(pParent), m_strRoot(strRoot)
{
    setObjectName("FaceListDlg");
    setWindowTitle(tr("FaceListDlg"));
    resize(750, 410);
    for (int i = 0; i < kThumbnails; ++i) {
        auto* pWidget = new QPixmapWidget(this, QPixmapWidget::kStripMode);
        pWidget->SetFileRoot(m_strRoot);
        pWidget->show();
        m_order << pWidget;
        m_rects[i] = QRect(6 + 116 * i, 6, 111, 131);
        connect(pWidget, &QPixmapWidget::sgnOnMouseEnter, this, &CFaceListDlg::OnMouseEnterPixmapWidget);
        connect(pWidget, &QPixmapWidget::sgnOnMouseLeave, this, &CFaceListDlg::OnMouseLeavePixmapWidget);
    }
    UpdateLayout();
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &CFaceListDlg::OnUpdateTimerOut);
    m_pTimer->start(1000);
}

CFaceListDlg::~CFaceListDlg()
{
    // Faces that never reached a thumbnail leave no file behind.
    for (const Face& face : m_queue)
        QPixmapWidget::RemoveUnder(m_strRoot, face.strPath);
}

int CFaceListDlg::AddFace(const char* pszChannelId, const char* pszPicturePath)
{
    if (pszPicturePath == nullptr)
        return 0;
    const QString strPath = QFile::decodeName(pszPicturePath);
    if (m_bHover) {
        QPixmapWidget::RemoveUnder(m_strRoot, strPath);
        return 0;
    }
    ++m_nAdded;
    WBL_LOG("IvsFace", wbl::DPrintLog::LEVEL_DEBUG, "%s", pszPicturePath);
    m_queue.append({strPath, QString::fromUtf8(pszChannelId != nullptr ? pszChannelId : "")});
    if (m_queue.size() > kMaxQueued)
        QPixmapWidget::RemoveUnder(m_strRoot, m_queue.takeFirst().strPath);
    return 0;
}

void CFaceListDlg::OnUpdateTimerOut()
{
    if (m_bHover || m_queue.isEmpty())
        return;
    const Face face = m_queue.takeFirst();
    QPixmapWidget* pWidget = m_order.takeFirst();
    pWidget->RemovePictureFile();
    pWidget->SetPicture(face.strPath);
    m_order.append(pWidget);
    UpdateLayout();
}

void CFaceListDlg::OnMouseEnterPixmapWidget()
{
    m_bHover = true;
}

void CFaceListDlg::OnMouseLeavePixmapWidget()
{
    m_bHover = false;
}

void CFaceListDlg::UpdateLayout()
{
    for (int i = 0; i < m_order.size() && i < kThumbnails; ++i)
        m_order.at(i)->setGeometry(m_rects[i]);
}

void CFaceListDlg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(92, 101, 118));
}

void CFaceListDlg::mousePressEvent(QMouseEvent* pEvent)
{
    pEvent->accept();
}

void CFaceListDlg::mouseReleaseEvent(QMouseEvent* pEvent)
{
    pEvent->accept();
}

void CFaceListDlg::mouseMoveEvent(QMouseEvent* pEvent)
{
    pEvent->accept();
}

}  // namespace GXM
