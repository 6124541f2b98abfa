/*
 * Builds the search strip, a text box with a clear button over it and a search button beside it,
 * and turns typing, clicks and keys into signals. A click and its key end in the same slot,
 * because the shortcut signals are connected to the slots the buttons use. The slots compare the
 * box with the last searched text, which a receiver stores through SetSearchText; here that text
 * is only compared and cleared. Emptying the box, by hand or in code, goes through the text change
 * slot, which reports an empty search.
 */
#include "gui/common/devicetree/QTreeSearch.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "gui/common/QCommon.h"
#include "gui/common/QTextRoom.h"
#include "gui/common/QTintedIcon.h"

namespace GXM {

namespace {

// The selectors match object names, so they hold only while the constructor gives the widgets
// these same names.
const char kBuiltInSheet[] =
    "QLineEdit#m_editFilter { padding-left: 10px; padding-right: 15px; background: #5C6576;"
    " border: 1px solid #5C6576; border-top-left-radius: 11px; border-bottom-left-radius: 11px;"
    " color: white; margin-bottom: 1px; }"
    "QPushButton#m_btnClearFilter, QPushButton#m_btnSearch { border: none; outline: none;"
    " background: transparent; }";

}  // namespace

QTreeSearch::QTreeSearch(QWidget* pParent) : QWidget(pParent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("QTreeSearch"));
    resize(160, 25);
    setWindowTitle(QCoreApplication::translate("QTreeSearch", "QTreeSearch"));

    m_layout = new QHBoxLayout(this);
    m_layout->setObjectName(QStringLiteral("horizontalLayout"));
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_widget1 = new QWidget(this);
    m_widget1->setObjectName(QStringLiteral("widget_1"));
    m_editFilter = new QLineEdit(m_widget1);
    m_editFilter->setObjectName(QStringLiteral("m_editFilter"));
    m_editFilter->setGeometry(0, 0, 131, 24);
    m_editFilter->setMinimumHeight(24);
    m_editFilter->setMaximumHeight(24);
    m_editFilter->setMaxLength(32);
    // Made after the text box under the same parent, so it is stacked above the box and stays
    // clickable.
    m_btnClearFilter = new QPushButton(m_widget1);
    m_btnClearFilter->setObjectName(QStringLiteral("m_btnClearFilter"));
    m_btnClearFilter->setGeometry(110, 0, 20, 22);
    m_btnClearFilter->setMinimumSize(0, 22);
    m_btnClearFilter->setMaximumSize(20, 22);
    m_btnClearFilter->setStyleSheet(QStringLiteral("width:1px;\nheight:1px;"));
    // Without focus of its own, a click on it leaves the cursor in the text box.
    m_btnClearFilter->setFocusPolicy(Qt::NoFocus);
    m_btnClearFilter->setCursor(Qt::PointingHandCursor);
    m_btnSearch = new QPushButton(this);
    m_btnSearch->setObjectName(QStringLiteral("m_btnSearch"));
    m_btnSearch->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_btnSearch->setMinimumSize(0, 0);
    m_btnSearch->setMaximumSize(30, 25);
    m_btnSearch->setToolTip(QCoreApplication::translate("QTreeSearch", "Search"));
    m_layout->addWidget(m_widget1);
    m_layout->addWidget(m_btnSearch);
    QTintedIcon::Apply(m_btnClearFilter, QStringLiteral(":/devicetree/icons/clear-text.svg"), QSize(12, 12));
    QTintedIcon::Apply(m_btnSearch, QStringLiteral(":/devicetree/icons/search.svg"), QSize(16, 16));

    connect(m_editFilter, &QLineEdit::textChanged, this, &QTreeSearch::OnEnChangeSearch);
    connect(m_btnClearFilter, &QPushButton::clicked, this, &QTreeSearch::OnBtnClickedClearFilter);
    connect(this, &QTreeSearch::sgnClearFileterShortCut, this, &QTreeSearch::OnBtnClickedClearFilter);
    connect(m_btnSearch, &QPushButton::clicked, this, &QTreeSearch::OnBtnClickedSearch);
    connect(this, &QTreeSearch::sgnSearchBtnClickedShortCut, this, &QTreeSearch::OnBtnClickedSearch);
    m_btnClearFilter->hide();
    m_editFilter->setPlaceholderText(QCoreApplication::translate("QTreeSearch", "Input Search Context"));

    setStyleSheet(QString::fromLatin1(kBuiltInSheet));
    LoadModuleStyleSheet(this, QStringLiteral("QTreeWnd"), objectName());
    // The whole place holder shows: the box, moved in by 4 pixels, is at least as wide as it needs.
    m_editFilter->ensurePolished();
    // Measured last, as the place holder text, the style sheets and the polishing above can all
    // change the width.
    m_widget1->setMinimumWidth(TextWidthNeeded(m_editFilter) + 4);
}

QTreeSearch::~QTreeSearch() = default;

void QTreeSearch::ClearSearch()
{
    // Clearing a box that holds text runs OnEnChangeSearch at once, so listeners get an empty
    // search from this call too. A box that is already empty sends nothing.
    m_editFilter->clear();
    m_strLastSearch.clear();
}

void QTreeSearch::OnTreeReCreate(bool bComplete)
{
    if (!bComplete)
        return;
    // The same text has to be searchable again on the new tree: after "cam" was searched and
    // stored, a second press is dropped until this runs. Text still in the box stays there, and so
    // does its clear button.
    m_strLastSearch.clear();
    if (m_editFilter->text().isEmpty())
        m_btnClearFilter->hide();
}

void QTreeSearch::OnBtnClickedSearch()
{
    const QString strText = m_editFilter->text();
    // Stops a repeat of the stored search, and also an empty box when nothing was searched before.
    // The text is not stored here, so until a receiver calls SetSearchText each press reports it
    // again.
    if (strText == m_strLastSearch)
        return;
    // The search is reported before the request to expand, so directly connected receivers expand
    // the tree the search has left.
    emit sgnSearchBtnClicked(strText);
    emit sgnExpandRoot();
}

void QTreeSearch::OnBtnClickedClearFilter()
{
    m_editFilter->clear();
    // Needed for a box that was already empty: no text change is signalled then, and
    // OnEnChangeSearch does not run to forget the last search.
    m_strLastSearch.clear();
}

void QTreeSearch::OnEnChangeSearch(const QString& strText)
{
    // Typing only shows the clear button; a search with text waits for the button or the Enter
    // key.
    if (!strText.isEmpty()) {
        m_btnClearFilter->show();
        return;
    }
    m_btnClearFilter->hide();
    emit sgnSearchBtnClicked(QString());
    // Cleared after the signal, so whatever a receiver stored while handling it is dropped and the
    // next text counts as new.
    m_strLastSearch.clear();
}

void QTreeSearch::keyPressEvent(QKeyEvent* pEvent)
{
    const int nKey = pEvent->key();
    // The text box passes on Enter and Escape, which is how they arrive here. The focus test keeps
    // Enter from searching when another widget of the strip has the keyboard.
    if ((nKey == Qt::Key_Return || nKey == Qt::Key_Enter) && m_editFilter->hasFocus())
        emit sgnSearchBtnClickedShortCut();
    else if (nKey == Qt::Key_Escape) {
        emit sgnClearFileterShortCut();
        m_editFilter->clearFocus();
    }
    QWidget::keyPressEvent(pEvent);
}

void QTreeSearch::resizeEvent(QResizeEvent* pEvent)
{
    QWidget::resizeEvent(pEvent);
    const int nWidth = width();
    const int nButton = m_btnSearch->width();
    // The box and the clear button are in no layout, so each resize places them by hand. At width
    // 160 with a search button of 30, the box is 130 wide from x = 4 and the clear button covers x
    // = 110 to 130.
    m_editFilter->move(4, m_btnSearch->y());
    m_editFilter->setFixedWidth(nWidth - nButton);
    m_btnClearFilter->setGeometry(nWidth - nButton - 20, 3, 20, 22);
}

}  // namespace GXM
