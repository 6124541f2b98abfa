/*
 * Provides a small strip holding three controls in the same place, of which a page shows one.
 * Clicks on the face button and the tracking box are passed on as the strip's own signals, so
 * pages need not know the controls.
 */
#include "gui/modules/liveview/QRealMonitorIVSTOOL.h"

#include "gui/common/QCommon.h"
#include "gui/common/QTintedIcon.h"

#include <QCheckBox>
#include <QPushButton>

namespace GXM {

QRealMonitorIVSTOOL::QRealMonitorIVSTOOL(QWidget* pParent) : QWidget(pParent)
{
    setObjectName("QRealMonitorIVSTOOL");
    resize(38, 38);
    m_pBtnFace = new QPushButton(this);
    m_pBtnFace->setObjectName("m_btnFaceDection");
    m_pBtnFace->setToolTip(QObject::tr("face dection"));
    // Without a picture of its own the button has no text to show: it would be an empty square.
    QTintedIcon::Apply(m_pBtnFace, QStringLiteral(":/liveview/icons/face-detection.svg"), QSize(22, 22));
    m_pBtnPersonCount = new QPushButton(tr("PersonCount"), this);
    m_pBtnPersonCount->setObjectName("m_btnPersonCount");
    m_pCheckLock = new QCheckBox(tr("follow"), this);
    m_pCheckLock->setObjectName("m_btnCheckLock");
    m_pCheckLock->setMinimumSize(33, 33);
    m_pCheckLock->setToolTip(QObject::tr("manual tracking"));
    // The three controls overlap exactly, so all start hidden and a Show method reveals one and
    // hides the others.
    for (QWidget* pControl : {static_cast<QWidget*>(m_pBtnFace), static_cast<QWidget*>(m_pBtnPersonCount),
                              static_cast<QWidget*>(m_pCheckLock)}) {
        pControl->setGeometry(0, 0, 38, 38);
        pControl->hide();
    }
    connect(m_pBtnFace, &QPushButton::clicked, this, &QRealMonitorIVSTOOL::OnBtnFaceDectionClicked);
    connect(m_pBtnPersonCount, &QPushButton::clicked, this, &QRealMonitorIVSTOOL::OnBtnPersonCountClicked);
    connect(m_pCheckLock, &QCheckBox::clicked, this, &QRealMonitorIVSTOOL::OnBtnTrackClicked);
    LoadModuleStyleSheet(this, "QRealMonitorCtrl", objectName());
}

void QRealMonitorIVSTOOL::ShowFaceButton()
{
    m_pBtnFace->show();
    m_pBtnPersonCount->hide();
    m_pCheckLock->hide();
}

void QRealMonitorIVSTOOL::ShowTrackBox()
{
    // The box shows its text whole: the strip grows to its right.
    const int nWidth = qMax(38, m_pCheckLock->sizeHint().width());
    // A size hint of 61 makes box and strip 61 wide; a hint of 30 leaves them at 38.
    m_pCheckLock->setGeometry(0, 0, nWidth, 38);
    resize(nWidth, 38);
    m_pCheckLock->show();
    // Tracking starts switched off each time the box is shown.
    m_pCheckLock->setChecked(false);
    m_pBtnFace->hide();
    m_pBtnPersonCount->hide();
}

// Setting the state from code does not emit clicked(), so TrackBtnClicked is not sent and a page
// can correct the box without triggering its own handler.
void QRealMonitorIVSTOOL::SetTrackState(Qt::CheckState eState)
{
    m_pCheckLock->setCheckState(eState);
}

void QRealMonitorIVSTOOL::OnBtnFaceDectionClicked()
{
    emit FaceDectionBtnClicked();
}

void QRealMonitorIVSTOOL::OnBtnTrackClicked()
{
    // clicked() arrives after the box has changed, so the state sent is the new one.
    emit TrackBtnClicked(m_pCheckLock->checkState());
}

}  // namespace GXM
