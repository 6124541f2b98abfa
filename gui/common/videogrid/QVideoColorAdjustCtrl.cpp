/*
 * Builds a dialog of four sliders that edits the picture settings of one play port at a time.
 * AttachToWnd takes the port from the grid's selected cell and loads the sliders from the render.
 * From then on a slider that changes runs OnSliderValueChange and so ApplyColor, which sends all
 * four values together. Without a render set beforehand, AttachToWnd still switches the port but
 * leaves the sliders where they stood.
 */
#include "gui/common/videogrid/QVideoColorAdjustCtrl.h"

#include "client/media/IRenderComponent.h"
#include "gui/common/QCommon.h"
#include "gui/common/videogrid/CellRecords.h"
#include "gui/common/videogrid/QBasePlayWnd.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHoverEvent>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

namespace GXM {

QVideoColorAdjustCtrl::QVideoColorAdjustCtrl(QWidget* pGrid) : QBmpDialog(pGrid)
{
    setObjectName("QVideoColorAdjustCtrl");
    // A window of its own over the grid, not a child drawn inside it.
    setWindowFlags(windowFlags() | Qt::Dialog);
    setWindowTitle(tr("QVideoColorAdjustCtrl"));
    auto* pTop = new QVBoxLayout(this);
    auto* pHead = new QHBoxLayout();
    auto* pTitle = new QLabel(tr("Video Adjust"), this);
    pTitle->setObjectName("label");
    m_pBtnClose = new QPushButton(this);
    m_pBtnClose->setObjectName("m_btnClose");
    m_pBtnClose->setFixedSize(20, 20);
    pHead->addWidget(pTitle);
    pHead->addStretch();
    pHead->addWidget(m_pBtnClose);
    pTop->addLayout(pHead);

    auto* pGridLayout = new QGridLayout();
    // The index ties these tables to the render calls: ApplyColor and AttachToWnd pass slots 0 to
    // 3 by position, so reordering the rows would send one setting as another.
    const char* const kLabels[4] = {"label_2", "label_3", "label_4", "label_5"};
    const QString texts[4] = {tr("Brightness"), tr("Contrast"), tr("Saturation"), tr("Tonality")};
    const char* const kSliders[4] = {"m_sliderbright", "m_sliderContrast", "m_sliderSatura", "m_slidertone"};
    for (int i = 0; i < 4; ++i) {
        auto* pLabel = new QLabel(texts[i], this);
        pLabel->setObjectName(kLabels[i]);
        auto* pSlider = new QSlider(Qt::Horizontal, this);
        pSlider->setObjectName(kSliders[i]);
        pSlider->setRange(0, 128);
        pSlider->setPageStep(1);
        pSlider->installEventFilter(this);
        // Qt sends HoverMove events, which eventFilter needs for the tool tip, to widgets with
        // this attribute.
        pSlider->setAttribute(Qt::WA_Hover);
        // Set before valueChanged is connected below, so filling in the start value does not run
        // the slot.
        pSlider->setValue(kNeutral);
        m_pSliders[i] = pSlider;
        pGridLayout->addWidget(pLabel, i, 0);
        pGridLayout->addWidget(pSlider, i, 1);
    }
    pTop->addLayout(pGridLayout);
    auto* pButtons = new QHBoxLayout();
    m_pBtnDefault = new QPushButton(tr("Default"), this);
    m_pBtnDefault->setObjectName("m_BtnDefault");
    m_pBtnQuit = new QPushButton(tr("Cancel"), this);
    m_pBtnQuit->setObjectName("m_BtnQuit");
    pButtons->addStretch();
    pButtons->addWidget(m_pBtnDefault);
    pButtons->addWidget(m_pBtnQuit);
    pTop->addLayout(pButtons);

    ApplyColor();
    connect(m_pBtnDefault, &QPushButton::clicked, this, &QVideoColorAdjustCtrl::OnBnClickedDefault);
    connect(m_pBtnQuit, &QPushButton::clicked, this, &QVideoColorAdjustCtrl::OnBnClickedQuit);
    connect(m_pBtnClose, &QPushButton::clicked, this, &QVideoColorAdjustCtrl::OnBnClickedQuit);
    for (QSlider* pSlider : m_pSliders)
        connect(pSlider, &QSlider::valueChanged, this, &QVideoColorAdjustCtrl::OnSliderValueChange);
    LoadModuleStyleSheet(this, "QPlayerWnd", objectName());
}

QSlider* QVideoColorAdjustCtrl::Slider(int nIndex) const
{
    return nIndex >= 0 && nIndex < 4 ? m_pSliders[nIndex] : nullptr;
}

// Null is refused and keeps the render already set; ClearRender is the way to drop it. The pointer
// is not owned, so it has to be cleared before the render goes away.
int QVideoColorAdjustCtrl::SetRender(IRenderComponent* pRender)
{
    if (pRender == nullptr)
        return -1;
    m_pRender = pRender;
    return 0;
}

int QVideoColorAdjustCtrl::ClearRender()
{
    m_pRender = nullptr;
    return 0;
}

// A null grid or unknown kind changes nothing, so the dialog stays on its earlier port.
void QVideoColorAdjustCtrl::AttachToWnd(QBasePlayWnd* pGrid, int nKind)
{
    if (pGrid == nullptr || (nKind != 0 && nKind != 1))
        return;
    bool bOpen = false;
    int nPort = -1;
    if (nKind == 1) {
        Grid::PlayCtrlInfo info;
        // A playback cell counts as open with any non-zero status, a live one below only once its
        // opening is complete.
        bOpen = pGrid->GetSelWndInfo(&info) == 0 && info.nPlayStatus != 0;
        nPort = info.nPort;
    } else {
        Grid::WndInfo info;
        bOpen = pGrid->GetSelWndInfo(&info) == 0 && info.nVideoState == Grid::OpenVideo_Result_Complete;
        nPort = info.nPort;
    }
    EnableSliders(bOpen);
    // Must be set before the sliders move: their change signals already send colours to this port.
    // A cell that is not open gives -1, even if its record holds a port.
    m_nPort = bOpen ? nPort : -1;
    if (m_pRender == nullptr)
        return;
    // The neutral values stand for whatever GetColor does not fill in.
    int values[4] = {kNeutral, kNeutral, kNeutral, kNeutral};
    m_pRender->GetColor(m_nPort, &values[0], &values[1], &values[2], &values[3]);
    // Each slider that really changes sends all four at once, so the port briefly gets a mix of
    // new and old values until the last one is set.
    for (int i = 0; i < 4; ++i)
        m_pSliders[i]->setValue(values[i]);
}

void QVideoColorAdjustCtrl::EnableSliders(bool bEnable)
{
    for (QSlider* pSlider : m_pSliders)
        pSlider->setEnabled(bEnable);
    m_pBtnDefault->setEnabled(bEnable);
}

// Having no render is not an error here: it gives 0, otherwise the render's own result is
// returned.
int QVideoColorAdjustCtrl::ApplyColor()
{
    if (m_pRender == nullptr)
        return 0;
    return m_pRender->SetColor(m_nPort, m_pSliders[0]->value(), m_pSliders[1]->value(),
                               m_pSliders[2]->value(), m_pSliders[3]->value());
}

void QVideoColorAdjustCtrl::OnBnClickedDefault()
{
    for (QSlider* pSlider : m_pSliders)
        pSlider->setValue(kNeutral);
    // Sliders already at neutral emit no signal, so this call makes sure the port gets the values
    // even when none of them moved.
    ApplyColor();
}

void QVideoColorAdjustCtrl::OnBnClickedQuit()
{
    close();
}

void QVideoColorAdjustCtrl::OnSliderValueChange(int)
{
    ApplyColor();
}

// Rounds to the nearest whole value, with an exact half going down: for a maximum of 128 and a
// width of 200, x = 51 gives 32.64 and so 33, while x = 1 at a width of 256 gives 0.5 and so 0.
int QVideoColorAdjustCtrl::HoverValue(int nMaximum, int x, int nWidth)
{
    if (nWidth <= 0)
        return 0;
    const double fValue = double(nMaximum) * x / nWidth;
    const int nWhole = int(fValue);
    return nWhole + (fValue - nWhole > 0.5 ? 1 : 0);
}

bool QVideoColorAdjustCtrl::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    for (QSlider* pSlider : m_pSliders) {
        if (pWatched != pSlider)
            continue;
        if (pEvent->type() == QEvent::HoverMove && pSlider->isEnabled()) {
            const int x = static_cast<QHoverEvent*>(pEvent)->pos().x();
            // Both ends count, so the right edge shows the maximum. The tip tells the value under
            // the pointer, not the slider's current one.
            if (x >= 0 && x <= pSlider->width())
                pSlider->setToolTip(QString::number(HoverValue(pSlider->maximum(), x, pSlider->width())));
        }
        // False lets the slider handle the event itself as well.
        return false;
    }
    return QBmpDialog::eventFilter(pWatched, pEvent);
}

}  // namespace GXM
