#include "gui/common/QTextRoom.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QEvent>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSlider>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>

#include <algorithm>
#include <cmath>
#include <vector>

namespace GXM {

namespace {

// How far from its parent's right edge a widget is held to it.
const int kRightHold = 24;

// "&&" is drawn as one "&", a lone "&" marks the mnemonic.
QString Drawn(const QString& strText)
{
    QString str;
    for (int i = 0; i < strText.size(); ++i) {
        if (strText[i] == '&' && i + 1 < strText.size())
            ++i;
        str += strText[i];
    }
    return str;
}

// A text the widget shortened itself, the whole one in its tool tip.
bool ShortenedByItself(const QWidget* pWidget, const QString& strText)
{
    const QString strTip = pWidget->toolTip();
    return !strTip.isEmpty() && strTip.size() > strText.size() &&
           (strText.contains(QChar(0x2026)) || strText.contains(QLatin1String("...")));
}

// Widgets that draw themselves whole: never a form whose children are moved (a label laid out
// with children is their background picture: a form).
bool IsLeaf(const QWidget* pWidget)
{
    return qobject_cast<const QAbstractButton*>(pWidget) ||
           (qobject_cast<const QLabel*>(pWidget) && pWidget->layout() == nullptr) ||
           qobject_cast<const QLineEdit*>(pWidget) || qobject_cast<const QComboBox*>(pWidget) ||
           qobject_cast<const QAbstractSpinBox*>(pWidget) ||
           qobject_cast<const QAbstractScrollArea*>(pWidget) || qobject_cast<const QProgressBar*>(pWidget) ||
           qobject_cast<const QSlider*>(pWidget) || qobject_cast<const QTabBar*>(pWidget) ||
           qobject_cast<const QHeaderView*>(pWidget);
}

// Containers that place their children themselves.
bool PlacesItsOwn(const QWidget* pWidget)
{
    return pWidget->layout() != nullptr || qobject_cast<const QTabWidget*>(pWidget) ||
           qobject_cast<const QSplitter*>(pWidget) || qobject_cast<const QStackedWidget*>(pWidget) ||
           qobject_cast<const QMainWindow*>(pWidget) || qobject_cast<const QToolBar*>(pWidget) ||
           qobject_cast<const QDockWidget*>(pWidget);
}

int GroupTitleWidth(const QGroupBox* pBox)
{
    if (pBox->title().isEmpty())
        return 0;
    QStyleOptionGroupBox opt;
    opt.initFrom(pBox);
    opt.text = pBox->title();
    opt.lineWidth = 1;
    opt.textAlignment = pBox->alignment();
    opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect label =
        pBox->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, pBox);
    const int nText = pBox->fontMetrics().horizontalAdvance(Drawn(pBox->title()));
    // The label's place from the box's left edge, its text and as much again on the right.
    return qMax(0, label.left()) * 2 + nText + qMax(0, label.width() - nText);
}

void Widen(QWidget* pWidget, int nWidth)
{
    const bool bFixed = pWidget->minimumWidth() == pWidget->maximumWidth();
    if (pWidget->maximumWidth() < nWidth)
        pWidget->setMaximumWidth(nWidth);
    if (bFixed || (pWidget->minimumWidth() > 0 && pWidget->minimumWidth() < nWidth))
        pWidget->setMinimumWidth(nWidth);
    pWidget->resize(nWidth, pWidget->height());
}

bool SharesRow(const QRect& a, const QRect& b)
{
    return a.top() <= b.bottom() && b.top() <= a.bottom();
}

void Fit(QWidget* pForm);

// A list's column headers as wide as their titles.
void FitHeader(QAbstractItemView* pView)
{
    QHeaderView* pHeader = nullptr;
    if (auto* pTable = qobject_cast<QTableView*>(pView))
        pHeader = pTable->horizontalHeader();
    else if (auto* pTree = qobject_cast<QTreeView*>(pView))
        pHeader = pTree->header();
    if (pHeader == nullptr || pHeader->isHidden() || pHeader->model() == nullptr)
        return;
    pHeader->ensurePolished();
    const int nLast = pHeader->logicalIndex(pHeader->count() - 1);
    for (int i = 0; i < pHeader->count(); ++i) {
        if (pHeader->isSectionHidden(i) || (i == nLast && pHeader->stretchLastSection()) ||
            pHeader->sectionResizeMode(i) == QHeaderView::Stretch)
            continue;
        const int nNeed = pHeader->sectionSizeHint(i);
        if (nNeed > pHeader->sectionSize(i))
            pHeader->resizeSection(i, nNeed);
    }
    // A list that does not scroll sideways, or one of a designed width (a column of its page), shows
    // every column's title whole.
    const bool bFixed = pView->minimumWidth() == pView->maximumWidth();
    if (pView->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff || bFixed) {
        int nTotal = 0;
        for (int i = 0; i < pHeader->count(); ++i)
            if (!pHeader->isSectionHidden(i))
                nTotal += qMax(pHeader->sectionSize(i), pHeader->sectionSizeHint(i));
        const int nChrome = pView->width() - pView->viewport()->width();
        if (nTotal + nChrome > pView->width()) {
            if (pView->maximumWidth() < nTotal + nChrome)
                pView->setMaximumWidth(nTotal + nChrome);
            pView->setMinimumWidth(qMax(pView->minimumWidth(), nTotal + nChrome));
        }
    }
}

// A one-line label as high as its font's line.
int TextHeightNeeded(const QWidget* pWidget)
{
    auto* pLabel = qobject_cast<const QLabel*>(pWidget);
    if (pLabel == nullptr || pLabel->text().trimmed().isEmpty() || pLabel->wordWrap() ||
        pLabel->text().contains('\n') || Qt::mightBeRichText(pLabel->text()))
        return 0;
    return pLabel->fontMetrics().height() + 2 * pLabel->margin() +
           (pLabel->height() - pLabel->contentsRect().height());
}

void Heighten(QWidget* pWidget, int nHeight, bool bPlaced)
{
    if (pWidget->maximumHeight() < nHeight)
        pWidget->setMaximumHeight(nHeight);
    if (pWidget->minimumHeight() > 0 && pWidget->minimumHeight() < nHeight)
        pWidget->setMinimumHeight(nHeight);
    if (bPlaced)
        pWidget->setGeometry(pWidget->x(), pWidget->y() - (nHeight - pWidget->height()) / 2, pWidget->width(),
                             nHeight);
}

// Children of a layout keep the layout's places; a size fixed below the text is raised.
void FitLaidOut(QWidget* pForm)
{
    // The pages of a stack and the parts shown later are fitted too: the layout keeps them apart.
    for (QObject* pObject : pForm->children()) {
        auto* pChild = qobject_cast<QWidget*>(pObject);
        if (pChild == nullptr || pChild->isWindow())
            continue;
        if (!IsLeaf(pChild) || qobject_cast<QScrollArea*>(pChild)) {
            Fit(pChild);
            continue;
        }
        if (auto* pView = qobject_cast<QAbstractItemView*>(pChild))
            FitHeader(pView);
        if (TextHeightNeeded(pChild) > pChild->height())
            Heighten(pChild, TextHeightNeeded(pChild), false);
        // Its text's width becomes its least, whatever the layout would give it.
        const int nNeed = TextWidthNeeded(pChild);
        if (nNeed > pChild->maximumWidth())
            pChild->setMaximumWidth(nNeed);
        // (Its width now says nothing: the layout may not have placed it yet.)
        if (nNeed > pChild->minimumWidth())
            pChild->setMinimumWidth(nNeed);
    }
    // A form of a fixed width its layout's texts no longer fit grows to them.
    if (QLayout* pLayout = pForm->layout()) {
        pLayout->invalidate();
        const int nLeast = pLayout->minimumSize().width();
        if (nLeast > pForm->maximumWidth() ||
            (pForm->minimumWidth() == pForm->maximumWidth() && nLeast > pForm->width()))
            Widen(pForm, nLeast);
        else if (nLeast > pForm->width() && pForm->minimumWidth() < nLeast && pForm->minimumWidth() > 0)
            pForm->setMinimumWidth(nLeast);
    }
}

void Fit(QWidget* pForm)
{
    // A scroll area's page is a form of its own.
    if (auto* pArea = qobject_cast<QScrollArea*>(pForm)) {
        Fit(pArea->widget());
        return;
    }
    if (pForm == nullptr || IsLeaf(pForm))
        return;
    if (PlacesItsOwn(pForm)) {
        FitLaidOut(pForm);
        return;
    }
    std::vector<QWidget*> children;
    QHash<QWidget*, QRect> was;
    for (QObject* pObject : pForm->children())
        if (auto* pChild = qobject_cast<QWidget*>(pObject);
            pChild && !pChild->isWindow() && !pChild->isHidden()) {
            children.push_back(pChild);
            was.insert(pChild, pChild->geometry());
        }
    if (children.empty())
        return;
    const int nOldWidth = pForm->width();
    int nOldRight = 0;
    for (QWidget* pChild : children)
        nOldRight = qMax(nOldRight, pChild->geometry().right() + 1);
    std::stable_sort(children.begin(), children.end(),
                     [](const QWidget* a, const QWidget* b) { return a->x() < b->x(); });
    for (QWidget* pChild : children) {
        int nGrow = 0;
        if (auto* pArea = qobject_cast<QScrollArea*>(pChild)) {
            Fit(pArea->widget());
        } else if (IsLeaf(pChild)) {
            if (auto* pView = qobject_cast<QAbstractItemView*>(pChild))
                FitHeader(pView);
            if (TextHeightNeeded(pChild) > pChild->height())
                Heighten(pChild, TextHeightNeeded(pChild), true);
            const int nNeed = qMax(TextWidthNeeded(pChild), pChild->minimumWidth());
            if (nNeed > pChild->width()) {
                nGrow = nNeed - pChild->width();
                Widen(pChild, nNeed);
            }
        } else {
            const int nBefore = pChild->width();
            Fit(pChild);
            if (auto* pBox = qobject_cast<QGroupBox*>(pChild); pBox && GroupTitleWidth(pBox) > pBox->width())
                Widen(pBox, GroupTitleWidth(pBox));
            nGrow = pChild->width() - nBefore;
        }
        if (nGrow <= 0)
            continue;
        // What starts right of its middle on its row moves along, clear of it (a neighbour it
        // overlapped by design, its text short of it then, moves a little more).
        const int nMiddle = pChild->x() + (pChild->width() - nGrow) / 2;
        const int nRight = pChild->x() + pChild->width();
        std::vector<QWidget*> row;
        int nShift = nGrow;
        for (QWidget* pOther : children)
            if (pOther != pChild && pOther->x() > nMiddle &&
                SharesRow(pOther->geometry(), pChild->geometry())) {
                row.push_back(pOther);
                nShift = qMax(nShift, nRight - pOther->x());
            }
        for (QWidget* pOther : row)
            pOther->move(pOther->x() + nShift, pOther->y());
    }
    int nRight = 0;
    for (QWidget* pChild : children)
        nRight = qMax(nRight, pChild->geometry().right() + 1);
    const int nMargin = qMax(0, nOldWidth - nOldRight);
    if (nRight + nMargin <= nOldWidth)
        return;
    const int nWidth = nRight + nMargin;
    const int nGrow = nWidth - nOldWidth;
    // What stood at the right edge keeps its distance to it, and the widgets of the right half on its
    // row go along by as much; a widget spanning the form grows with it.
    QHash<QWidget*, int> moves;
    for (QWidget* pAnchor : children) {
        const QRect old = was[pAnchor];
        if (old.right() + 1 < nOldWidth - kRightHold || old.left() <= nOldWidth / 2)
            continue;
        const int nDistance = nOldWidth - (old.right() + 1);
        const int nMove = nWidth - nDistance - pAnchor->width() - pAnchor->x();
        if (nMove <= 0)
            continue;
        for (QWidget* pChild : children)
            if (was[pChild].left() > nOldWidth / 2 && SharesRow(was[pChild], old))
                moves[pChild] = qMax(moves.value(pChild), nMove);
    }
    for (QWidget* pChild : children) {
        const QRect old = was[pChild];
        if (old.left() < nOldWidth / 10 && old.right() + 1 >= nOldWidth - kRightHold)
            Widen(pChild, pChild->width() + nGrow);
        else if (moves.value(pChild) > 0)
            pChild->move(pChild->x() + moves.value(pChild), pChild->y());
    }
    if (pForm->maximumWidth() < nWidth)
        pForm->setMaximumWidth(nWidth);
    if (pForm->minimumWidth() == pForm->maximumWidth() || pForm->minimumWidth() > 0)
        pForm->setMinimumWidth(qMax(pForm->minimumWidth(), nWidth));
    pForm->resize(nWidth, pForm->height());
}

}  // namespace

int TextWidthNeeded(const QWidget* pWidget)
{
    QStyle* pStyle = pWidget->style();
    const QFontMetrics metrics = pWidget->fontMetrics();
    if (auto* pLabel = qobject_cast<const QLabel*>(pWidget)) {
        const QString strText = pLabel->text();
        if (strText.trimmed().isEmpty() || pLabel->wordWrap() || pLabel->inherits("GXM::QZRLabel") ||
            ShortenedByItself(pLabel, strText))
            return 0;
        int nText = 0;
        if (pLabel->textFormat() == Qt::RichText ||
            (pLabel->textFormat() == Qt::AutoText && Qt::mightBeRichText(strText))) {
            QTextDocument doc;
            doc.setDefaultFont(pLabel->font());
            doc.setDocumentMargin(0);
            doc.setHtml(strText);
            nText = int(std::ceil(doc.idealWidth()));
        } else {
            nText = metrics.boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft | Qt::AlignTop, strText)
                        .width();
        }
        int nIndent = pLabel->indent();
        if (nIndent < 0 && pLabel->frameWidth() > 0)
            nIndent = metrics.horizontalAdvance(QLatin1Char('x')) / 2;
        if (nIndent < 0 || (pLabel->alignment() & Qt::AlignHCenter))
            nIndent = 0;
        return nText + nIndent + 2 * pLabel->margin() + (pLabel->width() - pLabel->contentsRect().width());
    }
    if (auto* pEdit = qobject_cast<const QLineEdit*>(pWidget)) {
        // The place holder an empty box shows.
        if (!pEdit->text().isEmpty() || pEdit->placeholderText().isEmpty())
            return 0;
        // Its hint is room for 17 "x" with its frame, padding and margins around them.
        return pEdit->sizeHint().width() - 17 * metrics.horizontalAdvance(QLatin1Char('x')) +
               metrics.horizontalAdvance(pEdit->placeholderText());
    }
    if (auto* pCombo = qobject_cast<const QComboBox*>(pWidget)) {
        // Each item shows in the field once chosen: the widest one decides.
        if (pCombo->isEditable() || pCombo->count() == 0)
            return 0;
        int nWidest = 0;
        for (int i = 0; i < pCombo->count(); ++i)
            nWidest = qMax(nWidest, metrics.horizontalAdvance(pCombo->itemText(i)) +
                                        (pCombo->itemIcon(i).isNull() ? 0 : pCombo->iconSize().width() + 4));
        QStyleOptionComboBox opt;
        opt.initFrom(pCombo);
        opt.frame = pCombo->hasFrame();
        opt.iconSize = pCombo->iconSize();
        const QRect field =
            pStyle->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, pCombo);
        return nWidest + (pCombo->width() - field.width());
    }
    auto* pButton = qobject_cast<const QAbstractButton*>(pWidget);
    if (pButton == nullptr || pButton->inherits("GXM::PixmapButtonEx"))
        return 0;
    const QString strText = Drawn(pButton->text());
    if (strText.trimmed().isEmpty() || ShortenedByItself(pButton, strText))
        return 0;
    // A sign ("<", "+") is clipped to the room like a text, but only its ink has to show.
    // (Any letter or digit makes it a text, whatever its script.)
    const bool bSign =
        std::none_of(strText.begin(), strText.end(), [](QChar c) { return c.isLetterOrNumber(); });
    const int nText = bSign ? metrics.tightBoundingRect(strText).width() : metrics.horizontalAdvance(strText);
    const int nIcon = pButton->icon().isNull() ? 0 : pButton->iconSize().width() + 4;
    QStyleOptionButton opt;
    opt.initFrom(pButton);
    opt.text = pButton->text();
    opt.icon = pButton->icon();
    opt.iconSize = pButton->iconSize();
    if (qobject_cast<const QCheckBox*>(pButton) || qobject_cast<const QRadioButton*>(pButton)) {
        const bool bCheck = qobject_cast<const QCheckBox*>(pButton) != nullptr;
        const QRect room = pStyle->subElementRect(
            bCheck ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &opt, pButton);
        return nText + nIcon + (pButton->width() - room.width());
    }
    if (auto* pTool = qobject_cast<const QToolButton*>(pButton)) {
        if (pTool->toolButtonStyle() == Qt::ToolButtonIconOnly && !pTool->icon().isNull())
            return 0;
        // Its hint holds the text with a blank either side.
        return pTool->sizeHint().width() - 2 * metrics.horizontalAdvance(QLatin1Char(' '));
    }
    auto* pPush = qobject_cast<const QPushButton*>(pButton);
    if (pPush == nullptr || pPush->isFlat())
        return nText + nIcon + (pButton->width() - pButton->contentsRect().width());
    if (pPush->menu() != nullptr)
        opt.features |= QStyleOptionButton::HasMenu;
    const QRect room = pStyle->subElementRect(QStyle::SE_PushButtonContents, &opt, pPush);
    const int nMenu =
        pPush->menu() != nullptr ? pStyle->pixelMetric(QStyle::PM_MenuButtonIndicator, &opt, pPush) : 0;
    return nText + nIcon + nMenu + (pButton->width() - room.width());
}

namespace {

// Widens the columns of rows [nFirst, nLast] of the list to their texts.
void WidenColumns(QAbstractItemView* pView, int nFirst, int nLast)
{
    QAbstractItemModel* pModel = pView->model();
    QHeaderView* pHeader = nullptr;
    if (auto* pTable = qobject_cast<QTableView*>(pView))
        pHeader = pTable->horizontalHeader();
    else if (auto* pTree = qobject_cast<QTreeView*>(pView))
        pHeader = pTree->header();
    if (pModel == nullptr || pHeader == nullptr)
        return;
    // A long list is measured on its first rows: enough to tell its columns' widths.
    nLast = qMin(nLast, nFirst + 200);
    const int nLastSection = pHeader->logicalIndex(pHeader->count() - 1);
    for (int c = 0; c < pModel->columnCount(); ++c) {
        const bool bStretched = c == nLastSection && pHeader->stretchLastSection();
        if (pHeader->isSectionHidden(c) ||
            (pHeader->sectionResizeMode(c) != QHeaderView::Interactive && !bStretched))
            continue;
        int nNeed = 0;
        for (int r = nFirst; r <= nLast && r < pModel->rowCount(); ++r)
            nNeed = qMax(nNeed, pView->sizeHintForIndex(pModel->index(r, c)).width());
        // A table's grid line takes a pixel of the section.
        if (nNeed > 0 && qobject_cast<QTableView*>(pView) && static_cast<QTableView*>(pView)->showGrid())
            ++nNeed;
        if (nNeed <= pHeader->sectionSize(c))
            continue;
        // The last column filled the list; a longer text than it has room for takes its width instead.
        if (bStretched)
            pHeader->setStretchLastSection(false);
        pHeader->resizeSection(c, nNeed);
    }
}

}  // namespace

void FitColumnsToTheirTexts(QAbstractItemView* pView)
{
    if (pView != nullptr && pView->model() != nullptr)
        WidenColumns(pView, 0, pView->model()->rowCount() - 1);
}

void KeepColumnsToTheirTexts(QAbstractItemView* pView)
{
    QAbstractItemModel* pModel = pView != nullptr ? pView->model() : nullptr;
    if (pModel == nullptr)
        return;
    QObject::connect(pModel, &QAbstractItemModel::rowsInserted, pView,
                     [pView](const QModelIndex& parent, int nFirst, int nLast) {
                         if (!parent.isValid())
                             WidenColumns(pView, nFirst, nLast);
                     });
    QObject::connect(pModel, &QAbstractItemModel::dataChanged, pView,
                     [pView](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                         if (!topLeft.parent().isValid())
                             WidenColumns(pView, topLeft.row(), bottomRight.row());
                     });
    QObject::connect(pModel, &QAbstractItemModel::modelReset, pView,
                     [pView] { WidenColumns(pView, 0, pView->model()->rowCount() - 1); });
    WidenColumns(pView, 0, pModel->rowCount() - 1);
}

bool QTextRoomWatcher::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pEvent->type() == QEvent::Show && pWatched->isWidgetType()) {
        auto* pWidget = static_cast<QWidget*>(pWatched);
        if (pWidget->isWindow() && !qobject_cast<QMenu*>(pWidget))
            GiveTextsRoom(pWidget);
    }
    return QObject::eventFilter(pWatched, pEvent);
}

void GiveTextsRoom(QWidget* pForm)
{
    if (pForm == nullptr)
        return;
    pForm->ensurePolished();
    Fit(pForm);
}

}  // namespace GXM
