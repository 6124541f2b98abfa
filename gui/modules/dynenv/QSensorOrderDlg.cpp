/*
 * Lets the operator put six sensor tiles in a new order by dragging. A press on a tile starts a
 * drag, the drop on another tile emits sgnDrop, and the dialog answers by exchanging the two grid
 * cells. The grid itself holds the working order: nothing is written to the caller's array until
 * OnOkClicked reads the tiles back from it, so a cancelled dialog leaves the array alone. The
 * window has no frame, so an event filter on the title's handle moves it.
 */
#include "gui/modules/dynenv/QSensorOrderDlg.h"

#include <QCoreApplication>
#include <QDir>
#include <QDrag>
#include <QDragEnterEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/common/QCommon.h"
#include "gui/modules/dynenv/DynEnvSensorTypes.h"

namespace GXM {

namespace {
// The six tiles of the dialog fit one row of eight: i / 8 is 0 for i from 0 to 5.
const int kColumns = 8;

// True for the types a tile can stand for: DYN_TYPE_ALL and anything from kDynEnvTypeCount up are
// out. Callers ask this before they use a type as an index into the table.
bool IsKnownType(int type)
{
    return type > DYN_TYPE_ALL && type < kDynEnvTypeCount;
}
}  // namespace

// An unknown type borrows the pictures of DYN_TYPE_OTHERS, yet m_type keeps the value given, so
// GetType returns it unchanged. The picture paths start at the process's current directory, so a
// different working directory changes where they are looked for.
QSensorOrderItem::QSensorOrderItem(QWidget* pParent, int type) : QWidget(pParent), m_type(type)
{
    const DynEnvTypeInfo& row = DynEnvTypeTable()[IsKnownType(type) ? type : DYN_TYPE_OTHERS];
    m_pixmap.load(QDir::currentPath() + "/" + row.iconOn);
    m_pixmapHover.load(QDir::currentPath() + "/" + row.iconHover);
    setAcceptDrops(true);
    setMouseTracking(true);
}

// The drag begins on the press itself, without waiting for a move. The mime data is empty: its
// format name marks the drag as a tile's, and dropEvent gets the tile from source(). setMimeData
// hands pData over to the drag, and exec returns when the drag is over.
void QSensorOrderItem::mousePressEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() != Qt::LeftButton)
        return;
    auto* pDrag = new QDrag(this);
    auto* pData = new QMimeData;
    pData->setData(MimeType(), QByteArray());
    pDrag->setMimeData(pData);
    pDrag->setPixmap(m_pixmapHover);
    pDrag->exec(Qt::MoveAction);
}

void QSensorOrderItem::enterEvent(QEvent* pEvent)
{
    QWidget::enterEvent(pEvent);
    m_hover = true;
    update();
}

void QSensorOrderItem::leaveEvent(QEvent* pEvent)
{
    QWidget::leaveEvent(pEvent);
    m_hover = false;
    update();
}

void QSensorOrderItem::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPixmap& pixmap = m_hover ? m_pixmapHover : m_pixmap;
    painter.drawPixmap((width() - pixmap.width()) / 2, 0, pixmap);
    // The text keeps its place while the hover image shows.
    const int nTop = m_pixmap.height();
    painter.setPen(palette().color(QPalette::WindowText));
    // A name wider than the tile ends in an ellipsis; the tool tip has it whole.
    const QString strName = QCoreApplication::translate(
        "QObject", DynEnvTypeTable()[IsKnownType(m_type) ? m_type : DYN_TYPE_OTHERS].shortNameKey);
    const QString strShown = painter.fontMetrics().elidedText(strName, Qt::ElideRight, width());
    // Compared first, so that a repaint with the same text doesn't set the tool tip again.
    if (toolTip() != (strShown == strName ? QString() : strName))
        setToolTip(strShown == strName ? QString() : strName);
    painter.drawText(QRect(0, nTop, width(), height() - nTop), Qt::AlignCenter, strShown);
}

void QSensorOrderItem::dragEnterEvent(QDragEnterEvent* pEvent)
{
    // Refused here, a foreign drag gets no drop event on this tile.
    if (!pEvent->mimeData()->hasFormat(MimeType())) {
        pEvent->ignore();
        return;
    }
    pEvent->setDropAction(Qt::MoveAction);
    pEvent->accept();
}

void QSensorOrderItem::dropEvent(QDropEvent* pEvent)
{
    // The dragged tile is known by the drag's source, the data carries nothing.
    auto* pSource = qobject_cast<QSensorOrderItem*>(pEvent->source());
    // source() is null for a drag from another program, and the cast gives null for a widget that
    // is no tile.
    if (!pEvent->mimeData()->hasFormat(MimeType()) || !pSource)
        return;
    pEvent->accept();
    if (pSource != this)
        emit sgnDrop(pSource, this);
}

QSensorOrderDlg::QSensorOrderDlg(QWidget* pParent, int* pOrder, int nCount)
    : QDialog(pParent, Qt::Dialog | Qt::FramelessWindowHint), m_orderOut(pOrder)
{
    setObjectName(QStringLiteral("QSensorOrderDlg"));
    setAttribute(Qt::WA_TranslucentBackground);
    auto* pOuter = new QVBoxLayout(this);
    pOuter->setContentsMargins(0, 0, 0, 0);
    // Opaque: without a compositor the translucent window would come out black.
    auto* pBg = new QWidget(this);
    pBg->setObjectName(QStringLiteral("dlgBg"));
    pBg->setAttribute(Qt::WA_StyledBackground);
    pBg->setStyleSheet(
        QStringLiteral("QWidget#dlgBg{background:#2b2d31;border:1px solid #3a3d42;}"
                       "QLabel,QSensorOrderItem{color:#e6e6e6;}"));
    pOuter->addWidget(pBg);
    auto* pBgLayout = new QVBoxLayout(pBg);
    pBgLayout->setContentsMargins(0, 0, 0, 20);

    auto* pTitle = new QWidget(pBg);
    pTitle->setObjectName(QStringLiteral("widget_6"));
    auto* pTitleLayout = new QHBoxLayout(pTitle);
    pTitleLayout->setContentsMargins(0, 5, 5, 0);
    m_pHandle = new QWidget(pTitle);
    m_pHandle->setObjectName(QStringLiteral("widget_7"));
    auto* pHandleLayout = new QHBoxLayout(m_pHandle);
    pHandleLayout->setContentsMargins(15, 0, 7, 0);
    auto* pCaption = new QLabel(tr("Customize"), m_pHandle);
    pCaption->setObjectName(QStringLiteral("label_4"));
    pHandleLayout->addWidget(pCaption);
    pHandleLayout->addStretch(1);
    auto* pClose = new QPushButton(QStringLiteral("×"), pTitle);
    pClose->setObjectName(QStringLiteral("btnClose"));
    pClose->setFixedSize(20, 20);
    // The cross fills the small button; the style's padding would hide it.
    pClose->setStyleSheet(QStringLiteral("QPushButton{padding:0px;}"));
    pTitleLayout->addWidget(m_pHandle, 1);
    pTitleLayout->addWidget(pClose);
    pBgLayout->addWidget(pTitle);

    auto* pBody = new QWidget(pBg);
    pBody->setObjectName(QStringLiteral("widget_9"));
    auto* pBodyLayout = new QVBoxLayout(pBody);
    pBodyLayout->setSpacing(20);
    pBodyLayout->setContentsMargins(20, 20, 20, 0);
    auto* pTip = new QLabel(tr("Tip:drag the icon can change position."), pBody);
    pTip->setObjectName(QStringLiteral("label"));
    pBodyLayout->addWidget(pTip);
    auto* pPies = new QWidget(pBody);
    pPies->setObjectName(QStringLiteral("pieGridWidget"));
    m_pGrid = new QGridLayout(pPies);
    m_pGrid->setObjectName(QStringLiteral("gridLayout_2"));
    m_pGrid->setSpacing(15);
    m_pGrid->setContentsMargins(0, 0, 0, 0);
    pBodyLayout->addWidget(pPies);
    pBgLayout->addWidget(pBody);

    auto* pButtons = new QWidget(pBg);
    pButtons->setObjectName(QStringLiteral("widget_4"));
    auto* pButtonLayout = new QHBoxLayout(pButtons);
    pButtonLayout->setSpacing(11);
    pButtonLayout->setContentsMargins(0, 15, 21, 0);
    pButtonLayout->addStretch(1);
    auto* pOk = new QPushButton(tr("Save"), pButtons);
    pOk->setObjectName(QStringLiteral("btnOK"));
    auto* pCancel = new QPushButton(tr("Cancel"), pButtons);
    pCancel->setObjectName(QStringLiteral("btnCancel"));
    pButtonLayout->addWidget(pOk);
    pButtonLayout->addWidget(pCancel);
    pBgLayout->addWidget(pButtons);

    m_pHandle->installEventFilter(this);
    connect(pOk, &QPushButton::clicked, this, &QSensorOrderDlg::OnOkClicked);
    connect(pCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(pClose, &QPushButton::clicked, this, &QDialog::reject);
    // Always six tiles; a short or missing array shows the table order.
    for (int i = 0; i < kTiles; ++i) {
        // With no array the tiles get types 1 to 6; with nCount 6 tile 0 gets m_orderOut[0] and so
        // on.
        const int type = m_orderOut && i < nCount ? m_orderOut[i] : i + 1;
        auto* pItem = new QSensorOrderItem(this, type);
        connect(pItem, &QSensorOrderItem::sgnDrop, this, &QSensorOrderDlg::OnSwapSensorWidget);
        pItem->setFixedSize(62, 62);
        // The layout moves the tile from the dialog to the grid's widget, which then owns it.
        m_pGrid->addWidget(pItem, i / kColumns, i % kColumns, Qt::AlignLeft);
    }
    LoadModuleStyleSheet(this, QStringLiteral("QDynamicEnvironmentCtrl"), objectName());
    adjustSize();
}

// Walks the cells row by row, so the list follows the positions after swaps and not the order of
// creation. Cells without an item are skipped.
QList<QSensorOrderItem*> QSensorOrderDlg::Tiles() const
{
    QList<QSensorOrderItem*> tiles;
    for (int row = 0; row < m_pGrid->rowCount(); ++row)
        for (int column = 0; column < m_pGrid->columnCount(); ++column)
            if (QLayoutItem* pItem = m_pGrid->itemAtPosition(row, column))
                if (auto* pTile = qobject_cast<QSensorOrderItem*>(pItem->widget()))
                    tiles.append(pTile);
    return tiles;
}

// Both cells are read before either tile is taken out, because removing an item shifts the indexes
// indexOf gave. A widget outside the grid has index -1 and ends the call, as does a tile paired
// with itself.
void QSensorOrderDlg::OnSwapSensorWidget(QWidget* pMoved, QWidget* pTarget)
{
    const int nMoved = pMoved ? m_pGrid->indexOf(pMoved) : -1;
    const int nTarget = pTarget ? m_pGrid->indexOf(pTarget) : -1;
    if (nMoved < 0 || nTarget < 0 || nMoved == nTarget)
        return;
    int movedRow, movedColumn, targetRow, targetColumn, span;
    m_pGrid->getItemPosition(nMoved, &movedRow, &movedColumn, &span, &span);
    m_pGrid->getItemPosition(nTarget, &targetRow, &targetColumn, &span, &span);
    m_pGrid->removeWidget(pMoved);
    m_pGrid->removeWidget(pTarget);
    m_pGrid->addWidget(pTarget, movedRow, movedColumn, Qt::AlignLeft);
    m_pGrid->addWidget(pMoved, targetRow, targetColumn, Qt::AlignLeft);
}

// The array is filled before accept() so that the caller finds the new order once exec() returns;
// the pointer must stay valid until then.
void QSensorOrderDlg::OnOkClicked()
{
    if (m_orderOut) {
        int i = 0;
        for (QSensorOrderItem* pTile : Tiles())
            if (i < kTiles)
                m_orderOut[i++] = pTile->GetType();
    }
    accept();
}

// Moves the window by the handle. With the press at (40, 10) and the pointer now at (45, 12) in
// the handle, the window shifts by (5, 2), which puts the pointer back over (40, 10).
bool QSensorOrderDlg::eventFilter(QObject* pObject, QEvent* pEvent)
{
    if (pObject != m_pHandle)
        return QDialog::eventFilter(pObject, pEvent);
    switch (pEvent->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove: {
            auto* pMouse = static_cast<QMouseEvent*>(pEvent);
            // In a move event button() is always NoButton, so the held buttons are asked instead.
            if (pEvent->type() == QEvent::MouseMove ? !(pMouse->buttons() & Qt::LeftButton)
                                                    : pMouse->button() != Qt::LeftButton)
                break;
            // The handle moves with the window, so the point pressed stays the anchor.
            if (pEvent->type() == QEvent::MouseMove)
                move(mapToGlobal(QPoint(0, 0)) + pMouse->pos() - m_dragPos);
            else if (pEvent->type() == QEvent::MouseButtonPress)
                m_dragPos = pMouse->pos();
            return true;
        }
        default:
            break;
    }
    return QDialog::eventFilter(pObject, pEvent);
}

}  // namespace GXM
