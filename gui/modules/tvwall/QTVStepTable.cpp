// The OSD panel, the PTZ buttons under the preview and the step table's view.
#include "gui/modules/tvwall/QTVStepTable.h"

#include "client/components/IPtzComponent.h"
#include "gui/common/QCommon.h"
#include "gui/modules/tvwall/QScreenThumbnail.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QToolTip>

namespace GXM {

// --- QMulitSetOsdEnableDlg ------------------------------------------------------

QMulitSetOsdEnableDlg::QMulitSetOsdEnableDlg(QWidget* pParent) : QWidget(pParent)
{
    // The object name does double duty: it is the widget's name and the key passed to
    // LoadModuleStyleSheet below, so it has to be set before that call.
    setObjectName(QStringLiteral("QMulitSetOsdEnableDlg"));
    setWindowTitle(QStringLiteral("QMulitSetOsdEnableDlg"));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    // A QWidget subclass without its own paintEvent draws no style sheet background unless this
    // attribute is set.
    setAttribute(Qt::WA_StyledBackground);
    // The skin draws the panel on a see-through ground; without it the panel keeps the window colour.
    if (LoadModuleStyleSheet(this, QStringLiteral("QTVMatrixTaskCtrl"), objectName()))
        setAttribute(Qt::WA_TranslucentBackground);
    else
        setAutoFillBackground(true);
    setFixedSize(150, 64);
    m_comType = new QComboBox(this);
    m_comType->setObjectName(QStringLiteral("m_comType"));
    // The order of the two items matters: IsOsdEnable and ResetOsdChoice go by index, with 0 for
    // on, and do not read the item data.
    m_comType->addItem(tr("Enable"), 1);
    m_comType->addItem(tr("DisEnable"), 0);
    m_comType->setGeometry(8, 6, 134, 22);
    auto* pButtons = new QWidget(this);
    pButtons->setObjectName(QStringLiteral("widgetStreamTpyes"));
    pButtons->setGeometry(8, 34, 134, 24);
    auto* pOk = new QPushButton(tr("OK"), this);
    pOk->setObjectName(QStringLiteral("m_btnOk"));
    pOk->setGeometry(8, 34, 64, 24);
    auto* pCancel = new QPushButton(tr("Cancel"), pButtons);
    pCancel->setObjectName(QStringLiteral("m_btnCancel"));
    // Placed inside pButtons, so its left edge in the panel is 8 + 70 = 78. OK is a child of the
    // panel itself and ends at 8 + 64 = 72, which leaves a gap of 6.
    pCancel->setGeometry(70, 0, 64, 24);
    connect(pOk, &QPushButton::clicked, this, &QMulitSetOsdEnableDlg::OnBtnClickOk);
    connect(pCancel, &QPushButton::clicked, this, &QMulitSetOsdEnableDlg::OnBtnClickCancel);
}

bool QMulitSetOsdEnableDlg::IsOsdEnable() const
{
    return m_comType->currentIndex() == 0;
}

void QMulitSetOsdEnableDlg::ResetOsdChoice()
{
    m_comType->setCurrentIndex(0);
}

// The signal carries no value, so a receiver reads the choice with IsOsdEnable. The choice stays
// in the combo after the panel hides, until ResetOsdChoice is called.
void QMulitSetOsdEnableDlg::OnBtnClickOk()
{
    emit sgnSetOsdEnable();
    hide();
}

// Goes back to the first item, so a choice that was not confirmed does not show up at the next
// opening.
void QMulitSetOsdEnableDlg::OnBtnClickCancel()
{
    ResetOsdChoice();
    hide();
}

// --- QPtzCtrlerWgt -------------------------------------------------------------

namespace {
// One row per button. The name becomes the button's object name and is also what RunButton matches
// the sender against, so names have to be unique.
struct PtzButton {
    const char* name;
    const char* tip;
    int kind;  // 2 zoom, 3 focus, 4 iris
    int direction;
};
// Drives the order on the bar, the tool tips, the drawn icons and the commands, so a new button
// needs just a new row here and room in the fixed width. The macro only marks the texts for
// translation; tr() looks them up in the constructor.
const PtzButton kPtzButtons[] = {
    {"m_pBtnFocusIn", QT_TRANSLATE_NOOP("GXM::QPtzCtrlerWgt", "FoucusIn"), 3, 0},
    {"m_pBtnFocusOut", QT_TRANSLATE_NOOP("GXM::QPtzCtrlerWgt", "FocusOut"), 3, 1},
    {"m_pBtnZoomIn", QT_TRANSLATE_NOOP("GXM::QPtzCtrlerWgt", "ZoomIn"), 2, 0},
    {"m_pBtnZoomOut", QT_TRANSLATE_NOOP("GXM::QPtzCtrlerWgt", "ZoomOut"), 2, 1},
    {"m_pBtnApertureIn", QT_TRANSLATE_NOOP("GXM::QPtzCtrlerWgt", "ApertureIn"), 4, 0},
    {"m_pBtnApertureOut", QT_TRANSLATE_NOOP("GXM::QPtzCtrlerWgt", "ApertureOut"), 4, 1},
};
// Time between repeats while a button is held, which gives five ticks a second.
constexpr int kPtzRepeatMs = 200;

// A plain picture for a button the skin gives none: a ring (focus), a lens
// (zoom) or a disc (iris), with a plus or a minus.
QIcon DrawnPtzIcon(int nKind, int nDirection)
{
    QPixmap picture(20, 14);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink(60, 70, 90);
    painter.setPen(QPen(ink, 1.4));
    // The iris disc is hollow for direction 0 and filled for direction 1.
    if (nKind == 4)
        painter.setBrush(nDirection == 0 ? Qt::NoBrush : QBrush(ink));
    painter.drawEllipse(QRectF(1.5, 2.5, 9, 9));
    if (nKind == 2)
        painter.drawLine(QPointF(9.5, 10.5), QPointF(12, 13));
    // The horizontal stroke is drawn for both directions and is the minus; direction 0 adds the
    // vertical stroke that makes it a plus.
    painter.setPen(QPen(ink, 1.8));
    painter.drawLine(QPointF(13, 7), QPointF(19, 7));
    if (nDirection == 0)
        painter.drawLine(QPointF(16, 4), QPointF(16, 10));
    return QIcon(picture);
}

// Picks the component's call by kind and turns nStop into the bool it takes: false starts the
// movement, true ends it. An unknown kind, such as the 0 that m_nKind starts with, returns -1 and
// sends nothing.
int CallPtz(IPtzComponent* pPtz, int nKind, const std::string& strChannel, int nDirection, int nStop)
{
    switch (nKind) {
        case 2:
            return pPtz->ChangeZoom(strChannel.c_str(), nDirection, nStop != 0);
        case 3:
            return pPtz->ChangeFocus(strChannel.c_str(), nDirection, nStop != 0);
        case 4:
            return pPtz->ChangeAperture(strChannel.c_str(), nDirection, nStop != 0);
        default:
            return -1;
    }
}
}  // namespace

// Builds the bar from kPtzButtons. Six buttons of 25, five gaps of 6 and two margins of 4 take 150
// + 30 + 8 = 188 of the 193 pixels.
QPtzCtrlerWgt::QPtzCtrlerWgt(QWidget* pParent) : QWidget(pParent)
{
    setObjectName(QStringLiteral("QPtzCtrlerWgt"));
    setFixedSize(193, 28);
    auto* pRow = new QWidget(this);
    pRow->setObjectName(QStringLiteral("wgtPtzCtrl"));
    pRow->setGeometry(0, 0, 193, 27);
    auto* pLayout = new QHBoxLayout(pRow);
    pLayout->setContentsMargins(4, 4, 4, 4);
    pLayout->setSpacing(6);
    for (const PtzButton& b : kPtzButtons) {
        auto* pButton = new QPushButton(pRow);
        pButton->setObjectName(QLatin1String(b.name));
        pButton->setFixedSize(25, 18);
        pButton->setToolTip(tr(b.tip));
        // Press and release are handled apart, not as a click, because the camera moves for as
        // long as the button is down.
        connect(pButton, &QPushButton::pressed, this, &QPtzCtrlerWgt::OnBtnPtzPressed);
        connect(pButton, &QPushButton::released, this, &QPtzCtrlerWgt::OnBtnPtzReleased);
        pLayout->addWidget(pButton);
    }
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &QPtzCtrlerWgt::OnPtzTimeout);
    LoadTVWallSheet(this);
    // Still empty after loading means that no skin applies, so the buttons would have no picture.
    if (styleSheet().isEmpty())
        for (const PtzButton& b : kPtzButtons)
            Button(b.name)->setIcon(DrawnPtzIcon(b.kind, b.direction));
}

// Needs both the component and the preview function; if either is missing it returns -1 and keeps
// the earlier context. The component is held by bare pointer, so ClearPtzContext has to run before
// it is destroyed.
int QPtzCtrlerWgt::SetPtzContext(IPtzComponent* pPtz, PreviewChannel preview)
{
    if (pPtz == nullptr || !preview)
        return -1;
    m_pPtz = pPtz;
    m_preview = std::move(preview);
    return 0;
}

// Stops the repeat and forgets the context. No stop command goes to the camera from here.
void QPtzCtrlerWgt::ClearPtzContext()
{
    m_pTimer->stop();
    m_pPtz = nullptr;
    m_preview = nullptr;
}

QPushButton* QPtzCtrlerWgt::Button(const char* pszObjectName) const
{
    return findChild<QPushButton*>(QLatin1String(pszObjectName));
}

bool QPtzCtrlerWgt::IsRepeating() const
{
    return m_pTimer->isActive();
}

// Asks the preview for its channel on each call, so a command goes to what the first cell plays at
// that moment. Fails without a context, with an empty channel or without the PTZ right on it;
// strChannel counts only when true is returned.
bool QPtzCtrlerWgt::Target(std::string& strChannel) const
{
    if (m_pPtz == nullptr || !m_preview)
        return false;
    strChannel = m_preview();
    return !strChannel.empty() && m_pPtz->HasPtzRight(strChannel.c_str()) > 0;
}

// Finds the table row by the sender's object name, sends start or stop, and remembers kind and
// direction for OnPtzTimeout, which has no sender button to ask.
void QPtzCtrlerWgt::RunButton(QObject* pSender, bool bStop)
{
    std::string strChannel;
    if (pSender == nullptr || !Target(strChannel))
        return;
    for (const PtzButton& b : kPtzButtons) {
        if (pSender->objectName() != QLatin1String(b.name))
            continue;
        CallPtz(m_pPtz, b.kind, strChannel, b.direction, bStop ? 1 : 0);
        m_nKind = b.kind;
        m_nDirection = b.direction;
        // Records the iris state just sent, so that the timer goes on with its opposite.
        if (b.kind == 4)
            m_nIrisStop = bStop ? 1 : 0;
        break;
    }
    if (!bStop && !m_pTimer->isActive())
        m_pTimer->start(kPtzRepeatMs);
    else if (bStop)
        m_pTimer->stop();
}

void QPtzCtrlerWgt::OnBtnPtzPressed()
{
    // sender() is the button only while its signal runs this slot. Called directly it is null, and
    // RunButton then does nothing.
    RunButton(sender(), false);
}

void QPtzCtrlerWgt::OnBtnPtzReleased()
{
    RunButton(sender(), true);
}

// Zoom and focus get their start command again at each tick. For the iris, a press sends start
// (0), the tick at 200 ms sends stop (1), the one at 400 ms start again, and so on until release.
void QPtzCtrlerWgt::OnPtzTimeout()
{
    std::string strChannel;
    if (!Target(strChannel))
        return;
    if (m_nKind == 4) {
        // The iris takes start and stop in turn.
        m_nIrisStop = m_nIrisStop == 0 ? 1 : 0;
        CallPtz(m_pPtz, 4, strChannel, m_nDirection, m_nIrisStop);
    } else if (m_nKind == 2 || m_nKind == 3) {
        CallPtz(m_pPtz, m_nKind, strChannel, m_nDirection, 0);
    }
}

// --- QTVMatrixTableView --------------------------------------------------------

namespace {
// Indexed by the icon number from HitTestIcon, so the order has to match the delegate's icons. The
// context is QObject because the texts are looked up with QObject::tr.
const char* const kIconTips[4] = {QT_TRANSLATE_NOOP("QObject", "OpenVideo"),
                                  QT_TRANSLATE_NOOP("QObject", "Up"), QT_TRANSLATE_NOOP("QObject", "Down"),
                                  QT_TRANSLATE_NOOP("QObject", "Delete")};
}  // namespace

QTVMatrixTableView::QTVMatrixTableView(QWidget* pParent) : QTableView(pParent)
{
    // Without tracking, move events come only while a button is held, and the tool tips would not
    // appear on hovering.
    setMouseTracking(true);
}

// Returns the number of the icon under the point, or -1 when there is no cell, model or fitting
// delegate. pIndex may be null; otherwise it is filled even when -1 is returned.
int QTVMatrixTableView::IconAt(const QPoint& point, QModelIndex* pIndex) const
{
    const QModelIndex index = indexAt(point);
    if (pIndex != nullptr)
        *pIndex = index;
    auto* pDelegate = qobject_cast<QTVMatrixTaskListDelegate*>(itemDelegate());
    if (!index.isValid() || model() == nullptr || pDelegate == nullptr)
        return -1;
    const QRect cell = visualRect(index);
    // The delegate wants the point relative to the cell: with the cell at (200, 60), a point at
    // (215, 70) is passed as (15, 10).
    return pDelegate->HitTestIcon(point - cell.topLeft(), cell, index);
}

void QTVMatrixTableView::mouseMoveEvent(QMouseEvent* pEvent)
{
    // Not passed on: rows are neither drag-selected nor dragged.
    const QModelIndex index = indexAt(pEvent->pos());
    if (!index.isValid() || model() == nullptr || selectionModel() == nullptr ||
        !selectionModel()->isRowSelected(index.row(), index.parent())) {
        QToolTip::hideText();
        return;
    }
    const int nIcon = IconAt(pEvent->pos(), nullptr);
    if (nIcon >= 0 && nIcon < 4)
        QToolTip::showText(pEvent->globalPos(), QObject::tr(kIconTips[nIcon]), this);
    else
        QToolTip::hideText();
}

void QTVMatrixTableView::mousePressEvent(QMouseEvent* pEvent)
{
    // Only remembered here; the release decides whether it was a click. The base class still gets
    // the press and does the selection.
    if (pEvent->button() == Qt::LeftButton && pEvent->modifiers() == Qt::NoModifier)
        m_nPressedIcon = IconAt(pEvent->pos(), nullptr);
    QTableView::mousePressEvent(pEvent);
}

void QTVMatrixTableView::mouseReleaseEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() == Qt::LeftButton && pEvent->modifiers() == Qt::NoModifier) {
        QModelIndex index;
        const int nIcon = IconAt(pEvent->pos(), &index);
        const int nPressed = m_nPressedIcon;
        // Cleared before the signal goes out, so each press can report one click at most.
        m_nPressedIcon = -1;
        // Pressing one icon and letting go on another, or beside the icons, reports nothing.
        if (nIcon != -1 && nIcon == nPressed)
            emit sgnOnMouseClickEvent(nIcon, index.row());
    }
    QTableView::mouseReleaseEvent(pEvent);
}

}  // namespace GXM
