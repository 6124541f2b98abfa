/*
 * Paints the diagnosis tables' cells and header and turns left clicks on a cell's buttons into a
 * signal. The delegate and the header load their pixmaps once, when made, taking a drawn picture
 * where the skin has none. The delegate's ButtonRect places the buttons both for painting and for
 * HitButton, which the view calls for tool tips, presses and releases, so what is seen and what is
 * hit cannot drift apart. The owner has to set m_nTableType: at its initial 0 cells are drawn as
 * plain text, without buttons. Rows and header share the same picture spacing, which keeps
 * verdicts under their item's picture.
 */
#include "gui/modules/diagnosis/QDiagnoseTableWidgets.h"

#include "gui/modules/diagnosis/QDiagnoseChnList.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionButton>
#include <QToolTip>

#include "gui/common/QAppPaths.h"

namespace GXM {

namespace {
// Pixels: pictures are 16 square, the first verdict starts 15 from the cell's left edge and each
// next one 50 further. VerdictOffsets and the header's paintSection both use these, so a change
// moves rows and header together.
constexpr int kPicture = 16;
constexpr int kFirstPicture = 15;
constexpr int kPictureStep = 50;
constexpr int kButtonGap = 7;

QPixmap NewPicture()
{
    QPixmap pixmap(kPicture, kPicture);
    // A new pixmap's contents are undefined until filled; without this the corners around the
    // drawn shape would show garbage.
    pixmap.fill(Qt::transparent);
    return pixmap;
}

QPixmap StatePicture(int nState)
{
    QPixmap pixmap = NewPicture();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor colour = DiagnoseStateColour(nState);
    p.setPen(QPen(colour.darker(140), 1));
    p.setBrush(colour);
    // The half-pixel inset keeps the outline inside the pixmap: the circle spans 1.5 to 14.5, and
    // its 1 px pen reaches from 1 to 15 of 16.
    p.drawEllipse(QRectF(1.5, 1.5, kPicture - 3, kPicture - 3));
    return pixmap;
}

QPixmap KindPicture(int nItem)
{
    QPixmap pixmap = NewPicture();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(DiagnoseKindAt(nItem).colour);
    p.drawRoundedRect(QRectF(1, 1, kPicture - 2, kPicture - 2), 3, 3);
    return pixmap;
}

// Line icons of the row buttons: a list, a play mark in a frame, a play mark after a bar.
QPixmap ButtonPicture(int nButton)
{
    QPixmap pixmap = NewPicture();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(0xE6, 0xE6, 0xE6);
    p.setPen(QPen(ink, 1.5));
    QPainterPath play;
    switch (nButton) {
        case QTableViewItem::HistoryButton:
            for (int y : {4, 8, 12})
                p.drawLine(QPointF(3, y), QPointF(13, y));
            break;
        case QTableViewItem::LiveButton:
            p.drawRoundedRect(QRectF(1.5, 2.5, 13, 11), 2, 2);
            play.moveTo(6, 5);
            play.lineTo(11, 8);
            play.lineTo(6, 11);
            play.closeSubpath();
            p.fillPath(play, ink);
            break;
        default:
            p.drawLine(QPointF(3, 3), QPointF(3, 13));
            play.moveTo(6, 3);
            play.lineTo(13, 8);
            play.lineTo(6, 13);
            play.closeSubpath();
            p.fillPath(play, ink);
            break;
    }
    return pixmap;
}

// Chosen by the kind's code, not by its place on the screen, so reordering the kinds keeps each
// picture with its kind. A code not listed gets the default picture.
const char* KindPictureName(int nItem)
{
    switch (DiagnoseKindAt(nItem).nCode) {
        case 2:
            return "16.png";
        case 5:
            return "16-18.png";
        case 6:
            return "16-20.png";
        case 8:
            return "16-27.png";
        case 9:
            return "16-24.png";
        default:
            return "16-22.png";
    }
}

// The buttons stand one column further right, in columns 4 and 2; HitButton and paint hold those
// numbers themselves and must change along with these.
bool IsVerdictColumn(int nTableType, int nColumn)
{
    return (nTableType == QTableViewItem::ChnListTable && nColumn == 3) ||
           (nTableType == QTableViewItem::HistoryTable && nColumn == 1);
}
}  // namespace

// A missing or unreadable file gives a null pixmap, and that selects the fallback. The caller has
// already drawn the fallback by then, so this belongs in set-up code rather than in paint.
QPixmap DiagnoseSkinPicture(const char* pszName, const QPixmap& drawn)
{
    const QPixmap pixmap(
        QAppPaths::ProgramFile(QStringLiteral("skin/theme/QVideoDiagnoseCtrl/") + QLatin1String(pszName)));
    return pixmap.isNull() ? drawn : pixmap;
}

const char* DiagnoseStatePictureName(int nState)
{
    static const char* const names[5] = {"normal.png", "waring.png", "abnormal.png", "unknow.png",
                                         "devoffline.png"};
    return nState >= 0 && nState < 5 ? names[nState] : "";
}

// Pictures come from the same skin names and fallbacks as the delegate's, so the legend matches
// the rows. The stretch in front pushes the entries to the right.
QWidget* NewDiagnoseLegend(QWidget* pParent)
{
    auto* pLegend = new QWidget(pParent);
    pLegend->setObjectName(QStringLiteral("widget_7"));
    auto* pLayout = new QHBoxLayout(pLegend);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->addStretch(1);
    const char* names[5] = {"labelnormal", "labelwaring", "labelabnormal", "labelunknow", "labeldevoffline"};
    for (int nState = 0; nState < 5; ++nState) {
        auto* pPicture = new QLabel(pLegend);
        pPicture->setObjectName(QString::fromLatin1(names[nState]));
        pPicture->setFixedSize(18, 18);
        pPicture->setAlignment(Qt::AlignCenter);
        pPicture->setPixmap(DiagnoseSkinPicture(DiagnoseStatePictureName(nState), StatePicture(nState)));
        auto* pName = new QLabel(DiagnoseStateName(nState), pLegend);
        pName->setObjectName(QString::fromLatin1(names[nState]) + QStringLiteral("Text"));
        pLayout->addWidget(pPicture);
        pLayout->addWidget(pName);
    }
    return pLegend;
}

// A worst state of normal, offline or unknown is said once for the whole row. Otherwise the items
// that are abnormal or warning are listed in screen order, as "item: state" joined by commas;
// items in other states are left out.
QString DiagnoseVerdictText(const DIAGNOSEVALUE& values)
{
    const int worst = WorstDiagnoseState(values);
    if (worst == DiagNormal || worst == DiagOffline || worst == DiagUnknown)
        return DiagnoseStateName(worst);
    QStringList parts;
    for (int i = 0; i < kDiagnoseKindCount; ++i)
        if (values.At(i) == DiagAbnormal || values.At(i) == DiagWarning)
            parts << QStringLiteral("%1: %2").arg(DiagnoseKindName(i), DiagnoseStateName(values.At(i)));
    return parts.join(QStringLiteral(", "));
}

QTableViewItem::QTableViewItem(QObject* pParent) : QStyledItemDelegate(pParent)
{
    for (int i = 0; i < 5; ++i)
        m_states[i] = DiagnoseSkinPicture(DiagnoseStatePictureName(i), StatePicture(i));
    for (int i = 0; i < kDiagnoseKindCount; ++i)
        m_kinds[i] = DiagnoseSkinPicture(KindPictureName(i), KindPicture(i));
    const char* buttons[3] = {"viewInfo.png", "playreal.png", "playback.png"};
    // The Button values start at 1 because 0 means no button, so button n is kept at index n - 1.
    for (int i = 0; i < 3; ++i)
        m_buttons[i] = DiagnoseSkinPicture(buttons[i], ButtonPicture(i + 1));
}

// A value of 5 hides the item and closes the gap. With six items and the second at 5, the other
// five get 15, 65, 115, 165 and 215. The result has one entry per item not hidden, and paint steps
// through it by that count.
QVector<int> QTableViewItem::VerdictOffsets(const DIAGNOSEVALUE& values)
{
    QVector<int> offsets;
    for (int i = 0, x = kFirstPicture; i < kDiagnoseKindCount; ++i) {
        if (values.At(i) == 5)
            continue;
        offsets << x;
        x += kPictureStep;
    }
    return offsets;
}

// The rectangle is relative to the cell, so paint has to translate it by the cell's corner, while
// HitButton compares it with relative points directly. In a channel list cell 120 wide with
// pictures 16 wide, the free space is 120 - 48 - 14 = 58, so the buttons start at 29, 52 and 75.
QRect QTableViewItem::ButtonRect(int nButton, const QRect& cellRect) const
{
    const QSize size = m_buttons[nButton - 1].size();
    const int nTop = cellRect.height() / 2 - size.height() / 2;
    // The buttons with their gaps stand in the middle of the cell.
    if (m_nTableType == ChnListTable) {
        const int w1 = m_buttons[0].width();
        const int w2 = m_buttons[1].width();
        const int w3 = m_buttons[2].width();
        int nLeft = (cellRect.width() - w1 - w2 - w3 - 2 * kButtonGap) / 2;
        if (nButton > HistoryButton)
            nLeft += w1 + kButtonGap;
        if (nButton > LiveButton)
            nLeft += w2 + kButtonGap;
        return QRect(QPoint(nLeft, nTop), size);
    }
    return QRect(QPoint((cellRect.width() - size.width()) / 2, nTop), size);
}

// Tests geometry alone, not whether the row is selected; mouseMoveEvent checks the selection
// itself before it asks.
int QTableViewItem::HitButton(int x, int y, const QRect& cellRect, const QModelIndex& index) const
{
    if (m_nTableType == ChnListTable && index.column() == 4) {
        for (int nButton = HistoryButton; nButton <= PlaybackButton; ++nButton)
            if (ButtonRect(nButton, cellRect).contains(x, y))
                return nButton;
    } else if (m_nTableType == HistoryTable && index.column() == 2) {
        if (ButtonRect(PlaybackButton, cellRect).contains(x, y))
            return PlaybackButton;
    }
    return NoButton;
}

void QTableViewItem::paint(QPainter* pPainter, const QStyleOptionViewItem& option,
                           const QModelIndex& index) const
{
    const QRect& r = option.rect;
    const int nColumn = index.column();
    const bool bKindColumn = m_nTableType == ResultStatTable && nColumn == 0;
    // A row that carries no verdicts falls through to the ordinary text painting.
    const bool bVerdicts =
        IsVerdictColumn(m_nTableType, nColumn) && index.data(kVerdictRole).canConvert<DIAGNOSEVALUE>();
    if (!bKindColumn && !bVerdicts) {
        QStyledItemDelegate::paint(pPainter, option, index);
    } else {
        // The pictures take the text's place; the cell keeps its selection and background.
        QStyleOptionViewItem plain = option;
        // initStyleOption fills in the text from the model, so the text can be cleared only after
        // it.
        initStyleOption(&plain, index);
        plain.text.clear();
        QStyle* pStyle = plain.widget ? plain.widget->style() : QApplication::style();
        pStyle->drawControl(QStyle::CE_ItemViewItem, &plain, pPainter, plain.widget);
    }
    const int nMiddle = r.top() + r.height() / 2 - kPicture / 2;
    if (bKindColumn) {
        const QString strText = index.data(Qt::DisplayRole).toString();
        const int w = option.fontMetrics.horizontalAdvance(strText);
        // Picture and text are centred as one block, the text starting 20 after the picture's left
        // edge. In a cell 200 wide with a text of 60, the picture goes to 60 and the text runs
        // from 80 to 140, leaving 60 on either side.
        const int x = r.left() + (r.width() - w - 20) / 2;
        const int nItem = DiagnoseItemOfCode(index.data(Qt::UserRole).toInt());
        if (nItem >= 0)
            pPainter->drawPixmap(x, nMiddle, m_kinds[nItem]);
        pPainter->save();
        if (option.state & QStyle::State_Selected)
            pPainter->setPen(option.palette.color(QPalette::HighlightedText));
        pPainter->drawText(QRect(x + 20, r.top(), r.width(), r.height()), Qt::AlignVCenter | Qt::AlignLeft,
                           strText);
        pPainter->restore();
        return;
    }
    if (bVerdicts) {
        const DIAGNOSEVALUE values = index.data(kVerdictRole).value<DIAGNOSEVALUE>();
        const QVector<int> offsets = VerdictOffsets(values);
        for (int i = 0, drawn = 0; i < kDiagnoseKindCount; ++i) {
            const int v = values.At(i);
            if (v == 5)
                continue;
            // A value the server should not send shows the row without a picture.
            if (v >= 0 && v < 5)
                pPainter->drawPixmap(r.left() + offsets[drawn], nMiddle, m_states[v]);
            // Counts the items not hidden, also one whose value has no picture, because
            // VerdictOffsets gave it a place too. For 0, 5, 9, 2 the 0 is drawn at 15, the 9
            // leaves 65 blank and the 2 is drawn at 115.
            ++drawn;
        }
        return;
    }
    if (!(option.state & QStyle::State_Selected))
        return;
    if (m_nTableType == ChnListTable && nColumn == 4) {
        for (int nButton = HistoryButton; nButton <= PlaybackButton; ++nButton)
            pPainter->drawPixmap(ButtonRect(nButton, r).translated(r.topLeft()).topLeft(),
                                 m_buttons[nButton - 1]);
    } else if (m_nTableType == HistoryTable && nColumn == 2) {
        pPainter->drawPixmap(ButtonRect(PlaybackButton, r).translated(r.topLeft()).topLeft(), m_buttons[2]);
    }
}

QZRTableView::QZRTableView(QWidget* pParent) : QTableView(pParent)
{
    // Without tracking, move events come only while a mouse button is held, and hovering would
    // show no tool tip.
    setAttribute(Qt::WA_MouseTracking);
}

int QZRTableView::ButtonAt(const QPoint& pos, QModelIndex* pIndex) const
{
    const QModelIndex index = indexAt(pos);
    auto* pDelegate = qobject_cast<QTableViewItem*>(itemDelegate());
    if (!index.isValid() || !pDelegate)
        return -1;
    if (pIndex)
        *pIndex = index;
    // HitButton wants a point relative to the cell, while pos is relative to the viewport.
    const QRect rect = visualRect(index);
    return pDelegate->HitButton(pos.x() - rect.x(), pos.y() - rect.y(), rect, index);
}

void QZRTableView::mouseMoveEvent(QMouseEvent* pEvent)
{
    static const char* const kTips[] = {QT_TR_NOOP("chnHisInfo"), QT_TR_NOOP("realplay"),
                                        QT_TR_NOOP("playback")};
    const QModelIndex index = indexAt(pEvent->pos());
    const bool bSelected = index.isValid() && selectionModel() && selectionModel()->isSelected(index);
    // The tips belong to the selected row because its buttons are the ones painted; 0 elsewhere
    // hides a tip still showing.
    const int nButton = bSelected ? ButtonAt(pEvent->pos(), nullptr) : 0;
    if (nButton > 0)
        QToolTip::showText(pEvent->globalPos(), tr(kTips[nButton - 1]), this);
    else
        QToolTip::hideText();
    // Dragging still extends the selection.
    QTableView::mouseMoveEvent(pEvent);
}

void QZRTableView::mousePressEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() == Qt::LeftButton && pEvent->modifiers() == Qt::NoModifier) {
        const int nButton = ButtonAt(pEvent->pos(), nullptr);
        // A press on a cell beside the buttons stores 0, so a release on a button afterwards sends
        // nothing. The result -1, off any row, is not stored.
        if (nButton >= 0)
            m_nPressedBtn = nButton;
    }
    QAbstractItemView::mousePressEvent(pEvent);
}

void QZRTableView::mouseReleaseEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() == Qt::LeftButton && pEvent->modifiers() == Qt::NoModifier) {
        QModelIndex index;
        const int nButton = ButtonAt(pEvent->pos(), &index);
        // The release must be on the same kind of button as the press. A result above 0 also means
        // that ButtonAt has filled in index, so its row is valid.
        if (nButton > 0 && nButton == m_nPressedBtn)
            emit sgnOnMouseClickEvent(nButton, index.row());
    }
    QAbstractItemView::mouseReleaseEvent(pEvent);
}

QLableHeader::QLableHeader(Qt::Orientation orientation, QWidget* pParent) : QHeaderView(orientation, pParent)
{
    // Without this the header does not report clicks on its sections.
    setSectionsClickable(true);
    for (int i = 0; i < kDiagnoseKindCount; ++i)
        m_kinds[i] = DiagnoseSkinPicture(KindPictureName(i), KindPicture(i));
}

QLableHeader::~QLableHeader()
{
    qDeleteAll(m_mapOption);
}

// The map owns its options, and insert would replace the pointer without freeing the old one,
// hence the delete first. A new option is neither on nor off, so the section shows no pictures
// until SetChecked is given false.
void QLableHeader::AddCheckSection(int nLogicalIndex)
{
    delete m_mapOption.value(nLogicalIndex, nullptr);
    m_mapOption.insert(nLogicalIndex, new QStyleOptionButton);
}

void QLableHeader::SetChecked(int nLogicalIndex, bool bOn)
{
    QStyleOptionButton* pOption = m_mapOption.value(nLogicalIndex, nullptr);
    if (!pOption)
        return;
    pOption->state = bOn ? QStyle::State_On : QStyle::State_Off;
    updateSection(nLogicalIndex);
}

// Replaces the whole set and so drops the earlier on and off states; an empty list changes
// nothing.
void QLableHeader::SetCheckSections(const QVector<int>& indexes)
{
    if (indexes.isEmpty())
        return;
    qDeleteAll(m_mapOption);
    m_mapOption.clear();
    for (int nIndex : indexes)
        m_mapOption.insert(nIndex, new QStyleOptionButton);
}

bool QLableHeader::ShowsPictures(int nLogicalIndex) const
{
    const QStyleOptionButton* pOption = m_mapOption.value(nLogicalIndex, nullptr);
    return pOption && pOption->state == QStyle::State_Off;
}

// Does not flip the state: it reports the present one, and the section changes when SetChecked is
// called. Sections that were not added are ignored.
void QLableHeader::Clicked(int nLogicalIndex)
{
    const QStyleOptionButton* pOption = m_mapOption.value(nLogicalIndex, nullptr);
    if (!pOption)
        return;
    updateSection(nLogicalIndex);
    emit checkAllRows(nLogicalIndex, pOption->state == QStyle::State_On);
}

void QLableHeader::paintSection(QPainter* pPainter, const QRect& rect, int nLogicalIndex) const
{
    if (!pPainter)
        return;
    // The base class may change the pen, font or other painter state; restoring it keeps that from
    // the pictures drawn next.
    pPainter->save();
    QHeaderView::paintSection(pPainter, rect, nLogicalIndex);
    pPainter->restore();
    if (!ShowsPictures(nLogicalIndex))
        return;
    const int y = rect.top() + (rect.height() - kPicture) / 2;
    // k counts the pictures shown, so hidden items leave no gap. With m_show of 1, 0, 1 the third
    // item's picture is drawn at 65, over the rows' verdicts as long as these hide the same item.
    for (int i = 0, k = 0; i < kDiagnoseKindCount; ++i)
        if (m_show[i] == 1)
            pPainter->drawPixmap(rect.left() + kFirstPicture + kPictureStep * k++, y, m_kinds[i]);
}

}  // namespace GXM
