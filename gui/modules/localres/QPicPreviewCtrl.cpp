#include "gui/modules/localres/QPicPreviewCtrl.h"

#include <QDir>
#include <QHBoxLayout>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace GXM {

QPicPreviewCtrl::QPicPreviewCtrl(QWidget* pParent) : QDialog(pParent)
{
    setObjectName("QPicPreviewCtrl");
    setWindowTitle(tr("Picture preview"));
    resize(713, 648);
    auto* pLayout = new QVBoxLayout(this);
    m_pPicture = new QLabel(this);
    m_pPicture->setObjectName("lblPicture");
    m_pPicture->setAlignment(Qt::AlignCenter);
    m_pPicture->setMinimumSize(320, 240);
    m_pPicture->setStyleSheet("background: #000000;");
    m_pInfo = new QLabel(this);
    m_pInfo->setObjectName("lblPicInfo");
    auto* pButtons = new QHBoxLayout;
    auto* pPrevious = new QPushButton(tr("Previous"), this);
    pPrevious->setObjectName("btnPrevious");
    auto* pNext = new QPushButton(tr("Next"), this);
    pNext->setObjectName("btnNext");
    auto* pClose = new QPushButton(tr("Close"), this);
    pClose->setObjectName("btnClose");
    pButtons->addWidget(pPrevious);
    pButtons->addWidget(pNext);
    pButtons->addStretch();
    pButtons->addWidget(pClose);
    pLayout->addWidget(m_pPicture, 1);
    pLayout->addWidget(m_pInfo);
    pLayout->addLayout(pButtons);
    connect(pPrevious, &QPushButton::clicked, this, &QPicPreviewCtrl::OnPrevious);
    connect(pNext, &QPushButton::clicked, this, &QPicPreviewCtrl::OnNext);
    connect(pClose, &QPushButton::clicked, this, &QDialog::close);
}

void QPicPreviewCtrl::SetPictures(const ResFile_List& pictures, int nIndex)
{
    m_pictures = pictures;
    m_nIndex = pictures.isEmpty() ? -1 : qBound(0, nIndex, pictures.size() - 1);
    ShowCurrent();
}

void QPicPreviewCtrl::OnNext()
{
    if (m_pictures.isEmpty())
        return;
    m_nIndex = (m_nIndex + 1) % m_pictures.size();
    ShowCurrent();
}

void QPicPreviewCtrl::OnPrevious()
{
    if (m_pictures.isEmpty())
        return;
    m_nIndex = (m_nIndex + m_pictures.size() - 1) % m_pictures.size();
    ShowCurrent();
}

void QPicPreviewCtrl::ShowCurrent()
{
    m_image = QImage();
    if (m_nIndex < 0) {
        m_pPicture->setText(tr("No picture"));
        m_pInfo->clear();
        return;
    }
    const QLocalResItem& item = m_pictures[m_nIndex];
    QImageReader reader(item.Path());
    reader.setAutoTransform(true);
    m_image = reader.read();
    m_pInfo->setText(
        QString("%1  %2  %3 x %4")
            .arg(QDir::toNativeSeparators(item.Path()), item.time.toString("yyyy-MM-dd hh:mm:ss"))
            .arg(m_image.width())
            .arg(m_image.height()));
    if (m_image.isNull()) {
        m_pPicture->setPixmap(QPixmap());
        m_pPicture->setText(tr("The picture %1 cannot be shown: the file is missing or damaged.")
                                .arg(QDir::toNativeSeparators(item.Path())));
        return;
    }
    m_pPicture->setPixmap(QPixmap::fromImage(
        m_image.scaled(m_pPicture->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void QPicPreviewCtrl::resizeEvent(QResizeEvent* pEvent)
{
    QDialog::resizeEvent(pEvent);
    if (!m_image.isNull())
        m_pPicture->setPixmap(QPixmap::fromImage(
            m_image.scaled(m_pPicture->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void QPicPreviewCtrl::keyPressEvent(QKeyEvent* pEvent)
{
    if (pEvent->key() == Qt::Key_Right || pEvent->key() == Qt::Key_PageDown)
        OnNext();
    else if (pEvent->key() == Qt::Key_Left || pEvent->key() == Qt::Key_PageUp)
        OnPrevious();
    else
        QDialog::keyPressEvent(pEvent);
}

}  // namespace GXM
