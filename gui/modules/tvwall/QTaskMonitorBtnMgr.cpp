/*
 * Keeps a sound check box and a stream title in step with cell 0 of the preview that owns the bar.
 * InitBtns builds the box once; until then UpdateBtns just hides the bar. UpdateBtns reads stream,
 * sound and position from the preview anew each time, so no copy of them is kept here.
 */
#include "gui/modules/tvwall/QTaskMonitorBtnMgr.h"

#include "gui/common/QCommon.h"
#include "gui/common/popupvideo/QRealPlayWnd.h"

#include <QCheckBox>

namespace GXM {

namespace {
constexpr int kBarHeight = 18;
}  // namespace

QTaskMonitorBtnMgr::QTaskMonitorBtnMgr(QWidget* pParent) : QBtnMgr(pParent)
{
    setObjectName(QStringLiteral("QTaskMonitorBtnMgr"));
    hide();
}

QRealPlayWnd* QTaskMonitorBtnMgr::Preview() const
{
    // Null when there is no owner or it is not a QRealPlayWnd; callers check for it.
    return qobject_cast<QRealPlayWnd*>(Owner());
}

QString QTaskMonitorBtnMgr::StreamText(int nStream)
{
    switch (nStream) {
        case 2:
            return tr("Sub stream");
        case 3:
            return tr("Third stream");
        default:
            return tr("Main stream");
    }
}

void QTaskMonitorBtnMgr::InitBtns()
{
    if (m_pVoice != nullptr)
        return;
    m_pVoice = new QCheckBox(tr("Audio"), this);
    m_pVoice->setObjectName(QStringLiteral("BTN_VOICE"));
    m_pVoice->setToolTip(tr("Audio"));
    m_pVoice->setFocusPolicy(Qt::NoFocus);
    // Read over the picture like the title.
    m_pVoice->setStyleSheet(QStringLiteral("QCheckBox { color: %1; }").arg(LabelTextColor().name()));
    m_pVoice->adjustSize();
    m_pVoice->setFixedHeight(kBarHeight);
    m_vecBtns.push_back(m_pVoice);
    connect(m_pVoice, &QCheckBox::clicked, this, [this] {
        if (QRealPlayWnd* pPreview = Preview())
            pPreview->SwitchSound(0);
        // The click has already toggled the box. UpdateBtns sets it from IsSoundOpen again, so it
        // shows the real state even if the switch did not happen.
        emit OnBtnClicked(kVoice);
        UpdateBtns();
    });
    LoadStyle();
}

void QTaskMonitorBtnMgr::UpdateBtns()
{
    QRealPlayWnd* pPreview = Preview();
    if (pPreview == nullptr || m_pVoice == nullptr || !pPreview->CellHasVideo(0)) {
        hide();
        return;
    }
    SetTitle(StreamText(pPreview->StreamType()));
    m_pVoice->setChecked(pPreview->IsSoundOpen(0));
    if (QWidget* pCell = pPreview->Cell(0)) {
        const QPoint at = pCell->mapTo(pPreview, QPoint(0, 0));
        setGeometry(at.x(), at.y(), pCell->width(), kBarHeight);
    }
    AdjustBtnPos();
    show();
    raise();
}

void QTaskMonitorBtnMgr::LoadStyle()
{
    LoadModuleStyleSheet(this, QStringLiteral("QTVMatrixTaskCtrl"), objectName());
}

}  // namespace GXM
