/*
 * Reads one GIF twice: as a movie played in a label, and as a still pixmap that fixes the dialog's
 * size and mask. StartWaiting and StopWaiting control the movie and the label; showing the dialog
 * is left to the caller.
 */
#include "gui/common/QCommonCtrl/WaitingWidget.h"

#include "gui/common/QAppPaths.h"

#include <QBitmap>
#include <QLabel>
#include <QMovie>
#include <QPixmap>

namespace GXM {

WaitingWidget::WaitingWidget(QWidget* pParent) : QDialog(pParent)
{
    const QString strPath = QAppPaths::ProgramFile(QStringLiteral("skin/theme/public/loading.gif"));
    m_pPicture = new QLabel(this);
    m_pMovie = new QMovie(strPath);
    m_pPicture->setMovie(m_pMovie);
    const QPixmap picture(strPath, "gif");
    if (!picture.isNull()) {
        setMinimumSize(picture.size());
        setMaximumSize(picture.size());
        if (!picture.mask().isNull())
            setMask(picture.mask());
    }
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
}

WaitingWidget::~WaitingWidget()
{
    // The movie has no parent and is deleted here, so the label must let go of it first.
    m_pPicture->setMovie(nullptr);
    delete m_pMovie;
}

void WaitingWidget::StartWaiting()
{
    m_pPicture->setGeometry(rect());
    m_pPicture->show();
    m_pMovie->start();
}

void WaitingWidget::StopWaiting()
{
    m_pMovie->stop();
    m_pPicture->hide();
}

bool WaitingWidget::IsWaiting() const
{
    return m_pMovie->state() == QMovie::Running;
}

}  // namespace GXM
