// Wall pictures: the thumbnail button and the tile around it.
#include "gui/modules/tvwall/QScreenThumbnail.h"
#include "gui/common/IPageServices.h"

#include "gui/common/QAppPaths.h"
#include "gui/common/QCommon.h"
#include "gui/common/QCommonCtrl/QZRLabel.h"
#include "gui/common/QCommonCtrl/QZRLineEdit.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTextDocument>
#include <QVBoxLayout>

#include <cmath>

namespace GXM {

// The sheet's file is chosen by the object name, so the name must be set before this call. The
// cache is shared by all callers and has no lock, which fits widgets, as they live in the GUI
// thread.
void LoadTVWallSheet(QWidget* pWidget)
{
    if (pWidget == nullptr)
        return;
    // Read once per file: a plan shows many tiles of one kind.
    static QHash<QString, QString> s_sheets;
    // A widget named QListShowArea gets skin/theme/QTVMatrixTaskCtrl/QListShowArea.qss.
    const QString strPath = QAppPaths::ProgramFile(
        QStringLiteral("skin/theme/QTVMatrixTaskCtrl/%1.qss").arg(pWidget->objectName()));
    auto it = s_sheets.constFind(strPath);
    if (it == s_sheets.constEnd()) {
        QString strSheet;
        // A failed read is remembered as an empty sheet, so a missing file is tried once and not
        // for each tile.
        if (!ReadStyleSheet(strPath, strSheet))
            strSheet.clear();
        it = s_sheets.insert(strPath, strSheet);
    }
    // Setting an empty sheet would wipe one the widget already has.
    if (!it.value().isEmpty())
        pWidget->setStyleSheet(it.value());
}

QString TVWallToolTip(const QString& strText)
{
    // Qt renders a tooltip that looks like HTML as HTML, so a channel named "<b>Gate</b>" would
    // lose its tags. Such text is escaped and put in a paragraph, which makes Qt decode it back to
    // the literal characters; white-space:pre keeps its spaces and line breaks. Other text goes
    // through unchanged.
    if (!Qt::mightBeRichText(strText))
        return strText;
    return QStringLiteral("<p style='white-space:pre'>") + strText.toHtmlEscaped() + QStringLiteral("</p>");
}

// --- QThumbnailButton -----------------------------------------------------

QThumbnailButton::QThumbnailButton(QWidget* pParent) : QPushButton(pParent)
{
    // Without tracking, move events arrive only while a button is held, and the open hand over the
    // view rectangle would not show.
    setMouseTracking(true);
}

void QThumbnailButton::SetAddState()
{
    // Leftover window rectangles would be painted over the plus sign.
    m_rects.clear();
    m_clrBack = QColor(255, 255, 255);
    m_nPicture = 1;
    update();
}

void QThumbnailButton::SetNoLayoutState()
{
    m_rects.clear();
    m_nPicture = 2;
    update();
}

void QThumbnailButton::SetWndLayout(const TVWallScreenMap& screens, const BandOprTaskMap& windows)
{
    m_rects.clear();
    // The maps are kept as copies and the rectangles are worked out in the next paint, when the
    // button has its laid-out size.
    m_screens = screens;
    m_windows = windows;
    m_nPicture = 3;
    update();
}

void QThumbnailButton::SetViewRect(int nLeft, int nTop, int nRight, int nBottom)
{
    // Both corners belong to the rectangle: (0, 0) and (9, 9) give one 10 wide and 10 high. It
    // shows with the next paint.
    m_viewRect = QRect(QPoint(nLeft, nTop), QPoint(nRight, nBottom));
}

void QThumbnailButton::CalcWndRects()
{
    // Screen positions and sizes are percentages of the button. On a button of 200 by 100, a
    // screen with left 50 and width 50 starts at x 100 and is 100 wide.
    m_rects.clear();
    const double W = width();
    const double H = height();
    for (const auto& s : m_screens) {
        const TVWallScreen& screen = s.second;
        const double x = screen.left * W * 0.01;
        const double y = screen.top * H * 0.01;
        const double w = screen.width * W * 0.01;
        const double h = screen.height * H * 0.01;
        const auto band = m_windows.find(s.first);
        // A screen with no entry in the window map is drawn as one undivided rectangle.
        if (band == m_windows.end()) {
            m_rects.emplace_back(x, y, w, h);
            continue;
        }
        const BandOprTaskInfo& info = band->second;
        if (info.mode == 0) {
            // Mode 0 is an even grid of n by n cells, n being the root of the count rounded down:
            // 9 windows give 3 by 3. The max keeps a negative count away from sqrt, whose NaN must
            // not be cast to int.
            const int n = int(std::sqrt(double(std::max(0, info.windowCount))));
            // With no windows the screen adds no rectangle at all.
            if (n < 1)
                continue;
            for (int i = 0; i < n; ++i)
                for (int j = 0; j < n; ++j)
                    m_rects.emplace_back(x + i * w / n, y + j * h / n, w / n, h / n);
        } else if (info.mode == 1 && info.windowCount > 0) {
            // Mode 1 places windows freely, in percentages of their screen, not of the button: on
            // a screen at x 100 and 100 wide, left 25 and width 50 give x 125 and width 50. The
            // map sorts by window number, so where windows overlap the higher number is painted on
            // top.
            std::map<int, QRectF> byIndex;
            for (const auto& wnd : info.windows)
                byIndex[wnd.first] = QRectF(x + wnd.second.left * w * 0.01, y + wnd.second.top * h * 0.01,
                                            wnd.second.width * w * 0.01, wnd.second.height * h * 0.01);
            for (const auto& r : byIndex)
                m_rects.push_back(r.second);
        }
    }
}

void QThumbnailButton::paintEvent(QPaintEvent*)
{
    // QPushButton's own painting is not called, so no button frame or text appears. The layers go
    // from back to front: background, picture or windows, hover frame, view rectangle.
    QPainter painter(this);
    const QRect all = rect();
    // The pen has the background's colour too, otherwise drawRect would leave an outline.
    painter.setPen(m_clrBack);
    painter.setBrush(m_clrBack);
    painter.drawRect(all);
    painter.setPen(QPen(m_clrLine, 1));
    if (m_nPicture == 1) {
        // Margins of 15 at the sides and 10 above and below: a button of 120 by 90 leaves 90 by 70
        // for the picture, and a drawn plus gets arms of 70 / 4 = 17 pixels.
        const QRect place(all.left() + 15, all.top() + 10, all.width() - 30, all.height() - 20);
        const QPixmap picture(
            QAppPaths::ProgramFile(QStringLiteral("skin/theme/QTVMatrixTaskCtrl/iconAdd.png")));
        if (!picture.isNull()) {
            painter.drawPixmap(place, picture);
        } else {
            // Without the skin's picture a plain plus sign.
            const int nArm = qMin(place.width(), place.height()) / 4;
            painter.setPen(QPen(QColor(120, 130, 150), 4));
            painter.drawLine(place.center() - QPoint(nArm, 0), place.center() + QPoint(nArm, 0));
            painter.drawLine(place.center() - QPoint(0, nArm), place.center() + QPoint(0, nArm));
            painter.setPen(QPen(m_clrLine, 1));
        }
    } else if (m_nPicture == 2) {
        const QPixmap picture(
            QAppPaths::ProgramFile(QStringLiteral("skin/theme/QTVMatrixTaskCtrl/UnKnow.png")));
        if (!picture.isNull())
            painter.drawPixmap(all, picture);
    } else if (m_nPicture == 3) {
        CalcWndRects();
        // -1 says the rectangles are ready, so later paints reuse them until a setter changes the
        // picture.
        m_nPicture = -1;
    }
    painter.setBrush(m_clrWnd);
    // Empty for the add and no-layout pictures, whose setters clear the list.
    for (const QRectF& r : m_rects)
        painter.drawRect(r);
    if (m_bHoverFrame && m_bHovered) {
        // The pen is 2 wide and straddles its line, so the top and left lines run one pixel inside
        // the edge.
        painter.setPen(QPen(QColor(0, 0, 255), 2));
        painter.drawLine(all.left() + 1, all.top() + 1, all.right(), all.top() + 1);
        painter.drawLine(all.right(), all.top() + 1, all.right(), all.bottom());
        painter.drawLine(all.left() + 1, all.top() + 1, all.left() + 1, all.bottom());
        painter.drawLine(all.left() + 1, all.bottom(), all.right(), all.bottom());
    }
    if (m_bViewRect) {
        painter.setPen(QPen(QColor(220, 130, 50), 3));
        // Without a brush the windows under the rectangle stay visible.
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(m_viewRect);
    }
}

void QThumbnailButton::mousePressEvent(QMouseEvent* pEvent)
{
    // The base class goes first so that clicked() still works.
    QPushButton::mousePressEvent(pEvent);
    if (m_bViewRect) {
        // Sent for any mouse button, but only the left one starts a drag.
        emit sgnMousePress(pEvent->pos());
        if (pEvent->buttons() & Qt::LeftButton) {
            m_bDragging = true;
            if (m_viewRect.contains(pEvent->pos()))
                setCursor(Qt::ClosedHandCursor);
        }
    }
    // Recorded only when the left button is the sole one held; mouseMoveEvent measures the drag
    // distance from here.
    if (pEvent->buttons() == Qt::LeftButton)
        m_pressPoint = pEvent->pos();
}

void QThumbnailButton::mouseMoveEvent(QMouseEvent* pEvent)
{
    QPushButton::mouseMoveEvent(pEvent);
    // Small jitters during a click are not a drag. With a start distance of 10, a move of 6 across
    // and 5 down counts, as 11 > 10. The signal comes again with each further move beyond that
    // distance.
    if ((pEvent->buttons() & Qt::LeftButton) &&
        (pEvent->pos() - m_pressPoint).manhattanLength() > QApplication::startDragDistance())
        emit sgnDrag();
    if (!m_bViewRect)
        return;
    if (m_viewRect.contains(pEvent->pos())) {
        if (m_bDragging) {
            setCursor(Qt::ClosedHandCursor);
            // A drag inside the rectangle reports its position through the same signal as a press,
            // so one receiver serves both.
            emit sgnMousePress(pEvent->pos());
        } else {
            setCursor(Qt::OpenHandCursor);
        }
    } else {
        setCursor(Qt::ArrowCursor);
    }
}

void QThumbnailButton::mouseReleaseEvent(QMouseEvent* pEvent)
{
    QPushButton::mouseReleaseEvent(pEvent);
    m_bDragging = false;
    // A rectangle never set is null and contains no point, so such a button gets the arrow.
    setCursor(m_viewRect.contains(pEvent->pos()) ? Qt::OpenHandCursor : Qt::ArrowCursor);
}

void QThumbnailButton::enterEvent(QEvent* pEvent)
{
    QPushButton::enterEvent(pEvent);
    // Tracked whether or not the frame is switched on; paintEvent checks m_bHoverFrame.
    m_bHovered = true;
    update();
}

void QThumbnailButton::leaveEvent(QEvent* pEvent)
{
    QPushButton::leaveEvent(pEvent);
    m_bHovered = false;
    update();
}

// --- QScreenThumbnail -----------------------------------------------------

QScreenThumbnail::QScreenThumbnail(QWidget* pParent, int nMode, int nWidth, int nHeight)
    : QWidget(pParent), m_nMode(nMode)
{
    // The name also selects the style sheet file loaded at the end, so changing it changes the
    // skin.
    setObjectName(QStringLiteral("QScreenThumbnail"));
    setWindowTitle(tr("QScreenThumbnail"));
    setFixedSize(nWidth, nHeight);
    auto* pMain = new QVBoxLayout(this);
    pMain->setContentsMargins(0, 0, 0, 0);
    pMain->setSpacing(0);

    m_pTitle = new QWidget(this);
    m_pTitle->setObjectName(QStringLiteral("wgtTitle"));
    m_pTitle->setFixedHeight(20);
    auto* pTitle = new QHBoxLayout(m_pTitle);
    pTitle->setContentsMargins(0, 0, 0, 0);
    pTitle->setSpacing(0);
    m_pLabTitle = new QZRLabel(m_pTitle);
    m_pLabTitle->setObjectName(QStringLiteral("labTitle"));
    m_pLabTitle->setMinimumWidth(100);
    // Keeps a title with markup in it literal.
    m_pLabTitle->setTextFormat(Qt::PlainText);
    pTitle->addWidget(m_pLabTitle, 1);
    pMain->addWidget(m_pTitle);

    auto* pPicture = new QWidget(this);
    pPicture->setObjectName(QStringLiteral("widget_4"));
    auto* pPictureLayout = new QHBoxLayout(pPicture);
    pPictureLayout->setContentsMargins(0, 0, 0, 10);
    pPictureLayout->setSpacing(0);
    m_pBtnScreen = new QThumbnailButton(pPicture);
    m_pBtnScreen->setObjectName(QStringLiteral("m_btnScreen"));
    m_pBtnScreen->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    pPictureLayout->addWidget(m_pBtnScreen);
    pMain->addWidget(pPicture, 1);

    auto* pOper = new QWidget(this);
    pOper->setObjectName(QStringLiteral("wgtOper"));
    pOper->setFixedHeight(24);
    auto* pOperLayout = new QHBoxLayout(pOper);
    pOperLayout->setContentsMargins(0, 0, 0, 0);
    pOperLayout->setSpacing(0);
    m_pLabStay = new QLabel(tr("Stay time(min)"), pOper);
    m_pLabStay->setObjectName(QStringLiteral("labStayTime"));
    m_pLineInfo = new QZRLineEdit(pOper);
    m_pLineInfo->setObjectName(QStringLiteral("m_lineInfo"));
    // Read-only until a double click, caught in eventFilter, opens it for renaming.
    m_pLineInfo->setReadOnly(true);
    m_pBtnRemove = new QPushButton(pOper);
    m_pBtnRemove->setObjectName(QStringLiteral("m_btnRemove"));
    m_pBtnRemove->setFixedSize(24, 24);
    m_pBtnRemove->setToolTip(tr("Delete"));
    m_pBtnRemove->setText(QStringLiteral("\u00d7"));
    pOperLayout->addWidget(m_pLabStay);
    pOperLayout->addWidget(m_pLineInfo, 1);
    pOperLayout->addWidget(m_pBtnRemove);
    pMain->addWidget(pOper);

    // The two marks belong to no layout. They lie over the picture because they are created after
    // the other children, and resizeEvent places them.
    m_pLabSel = new QLabel(this);
    m_pLabSel->setObjectName(QStringLiteral("m_labSel"));
    m_pLabSel->hide();
    m_pLabOnLine = new QLabel(this);
    m_pLabOnLine->setObjectName(QStringLiteral("m_labOnLine"));
    m_pLabOnLine->hide();

    // The mode decides which parts show. A plan step has title, stay label, text and delete
    // button; a task has the text and the delete button; a hover tile has the title alone, its
    // whole bottom row being hidden.
    const ThumbnailMode mode = static_cast<ThumbnailMode>(nMode);
    const bool bRemove = mode == ThumbnailMode::Task || mode == ThumbnailMode::PlanStep;
    m_pBtnRemove->setVisible(bRemove);
    m_pTitle->setVisible(mode == ThumbnailMode::PlanStep || mode == ThumbnailMode::Hover);
    m_pLabStay->setVisible(mode == ThumbnailMode::PlanStep);
    m_pLineInfo->setVisible(mode != ThumbnailMode::Hover);
    if (mode == ThumbnailMode::Hover)
        pOper->hide();

    connect(m_pBtnScreen, &QPushButton::clicked, this, &QScreenThumbnail::OnBtnClicked);
    connect(m_pBtnRemove, &QPushButton::clicked, this, &QScreenThumbnail::OnDeleteBtnClicked);
    connect(m_pLineInfo, &QLineEdit::editingFinished, this, &QScreenThumbnail::OnFinishEditTitle);
    // Only tiles that can be deleted can be renamed: without the filter a double click does not
    // unlock the text.
    if (bRemove)
        m_pLineInfo->installEventFilter(this);
    if (mode == ThumbnailMode::PlanStep)
        connect(m_pBtnScreen, &QThumbnailButton::sgnDrag, this, &QScreenThumbnail::OnDrag);
    LoadTVWallSheet(this);
}

void QScreenThumbnail::SetThumbnailInfo(int nId, const QString& strInfo, const QString& strTitle)
{
    m_nId = nId;
    SetInfoText(strInfo);
    // Kept beside the label, which may show a shortened title, so that Title() gives the whole
    // one.
    m_strTitle = strTitle;
    m_pLabTitle->SetTextElided(strTitle);
}

void QScreenThumbnail::SetInfoText(const QString& strInfo)
{
    // Text set by code must not reach listeners of the line edit as if the user had typed it.
    const QSignalBlocker blocker(m_pLineInfo);
    m_pLineInfo->SetTextElided(strInfo, true);
}

void QScreenThumbnail::GetThumbnailInfo(int& nId, QString& strInfo) const
{
    nId = m_nId;
    // Asks for the full text, since text() may be the elided form on show.
    strInfo = m_pLineInfo->GetFullText();
}

QString QScreenThumbnail::InfoText() const
{
    return m_pLineInfo->GetFullText();
}

QString QScreenThumbnail::Title() const
{
    return m_strTitle;
}

void QScreenThumbnail::ShowDefaultPicture()
{
    // Id -1 marks the tile that adds a new entry: it has nothing to delete or name and shows the
    // plus. The id must therefore be set through SetThumbnailInfo before this call.
    if (m_nId == -1) {
        m_pBtnRemove->hide();
        m_pLineInfo->hide();
        m_pBtnScreen->SetAddState();
    } else {
        m_pBtnScreen->SetNoLayoutState();
    }
}

void QScreenThumbnail::SetWndLayout(const TVWallScreenMap& screens, const BandOprTaskMap& windows)
{
    // The adding tile keeps its plus sign, whatever layout arrives.
    if (m_nId != -1)
        m_pBtnScreen->SetWndLayout(screens, windows);
}

void QScreenThumbnail::SetSelected(bool bSelected)
{
    if (m_nId == -1)
        return;
    // Remembered as well as shown, because showEvent sets the mark again from it.
    m_bSelected = bSelected;
    m_pLabSel->setVisible(bSelected);
}

void QScreenThumbnail::SetOnline(bool bOnline)
{
    if (m_nId == -1)
        return;
    m_bOnline = bOnline;
    m_pLabOnLine->setVisible(bOnline);
}

void QScreenThumbnail::OnBtnClicked()
{
    // The signal carries id, mode, operation, the tile itself and a text, which is empty except
    // for a rename.
    emit sgnThumbnailOperator(m_nId, m_nMode, static_cast<int>(ThumbnailOperation::Pick), this, QString());
}

void QScreenThumbnail::OnDeleteBtnClicked()
{
    if (!PageServicesOf(this).Confirm(this, tr("Are you sure to delete?")))
        return;
    // The tile does not remove itself; it only reports the confirmed wish.
    emit sgnThumbnailOperator(m_nId, m_nMode, static_cast<int>(ThumbnailOperation::Delete), this, QString());
}

void QScreenThumbnail::OnFinishEditTitle()
{
    // QLineEdit emits editingFinished on Return and again when focus is lost. The first one locks
    // the field, so the second stops here.
    if (m_pLineInfo->isReadOnly())
        return;
    // Locked before the signal goes out, as a receiver that opens a dialog takes the focus and
    // would cause a second rename.
    m_pLineInfo->setReadOnly(true);
    // Read before SetInfoText, which may shorten what the field shows. The text is reported as
    // typed, even if empty or unchanged.
    const QString strText = m_pLineInfo->text();
    SetInfoText(strText);
    emit sgnThumbnailOperator(m_nId, m_nMode, static_cast<int>(ThumbnailOperation::Rename), this, strText);
}

void QScreenThumbnail::OnDrag()
{
    emit sgnThumbnailDrag(this);
}

void QScreenThumbnail::resizeEvent(QResizeEvent* pEvent)
{
    QWidget::resizeEvent(pEvent);
    // Fixed places will do, as the constructor gives the tile a fixed size.
    m_pLabSel->setGeometry(0, 0, 24, 24);
    m_pLabOnLine->setGeometry(110, 70, 10, 15);
}

bool QScreenThumbnail::eventFilter(QObject* pObject, QEvent* pEvent)
{
    if (pObject == m_pLineInfo && pEvent->type() == QEvent::MouseButtonDblClick) {
        const QString strFull = m_pLineInfo->GetFullText();
        {
            // The full text replaces the elided one before the field is unlocked, otherwise the
            // user would edit and save the shortened name.
            const QSignalBlocker blocker(m_pLineInfo);
            m_pLineInfo->SetTextElided(strFull, false);
        }
        m_pLineInfo->setReadOnly(false);
        m_pLineInfo->setFocus();
        m_pLineInfo->selectAll();
        // Swallows the double click, so QLineEdit does not replace the full selection with a
        // single word.
        return true;
    }
    return QWidget::eventFilter(pObject, pEvent);
}

void QScreenThumbnail::showEvent(QShowEvent* pEvent)
{
    QWidget::showEvent(pEvent);
    m_pLabOnLine->setVisible(m_bOnline);
    m_pLabSel->setVisible(m_bSelected);
}

}  // namespace GXM

namespace GXM {

namespace {
QSize PictureSize(const QPixmap& picture)
{
    return picture.isNull() ? QSize(-1, -1) : picture.size();
}

// A plain picture for a skin file that cannot be read: 0 play, 1 up, 2 down, 3 delete, 4 on, 5 off.
QPixmap DrawnIcon(int nKind)
{
    QPixmap picture(14, 14);
    // A new QPixmap has undefined content until it is filled.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(60, 70, 90), 1.5));
    painter.setBrush(QColor(60, 70, 90));
    // Kinds 0 to 3 are also the positions in the delegate's m_icons.
    switch (nKind) {
        case 0:
            painter.drawPolygon(QPolygonF({QPointF(3, 2), QPointF(12, 7), QPointF(3, 12)}));
            break;
        case 1:
            painter.drawPolygon(QPolygonF({QPointF(7, 2), QPointF(12, 11), QPointF(2, 11)}));
            break;
        case 2:
            painter.drawPolygon(QPolygonF({QPointF(2, 3), QPointF(12, 3), QPointF(7, 12)}));
            break;
        case 3:
            painter.setPen(QPen(QColor(190, 50, 50), 2));
            painter.drawLine(QPointF(3, 3), QPointF(11, 11));
            painter.drawLine(QPointF(11, 3), QPointF(3, 11));
            break;
        case 4:
            painter.setPen(QPen(QColor(40, 150, 70), 2));
            painter.setBrush(Qt::NoBrush);
            painter.drawPolyline(QPolygonF({QPointF(2, 7), QPointF(6, 11), QPointF(12, 3)}));
            break;
        default:
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(QRectF(2.5, 2.5, 9, 9));
            break;
    }
    return picture;
}

QPixmap LoadIcon(const char* pszFile, int nKind)
{
    QPixmap picture(QAppPaths::ProgramFile(QLatin1String(pszFile)));
    // The result is never null, so the delegate can measure and draw it without a check.
    return picture.isNull() ? DrawnIcon(nKind) : picture;
}
}  // namespace

QTVMatrixTaskListDelegate::QTVMatrixTaskListDelegate(QObject* pParent) : QStyledItemDelegate(pParent)
{
    // Column 5 shows m_close for a nonzero value and m_launch for zero; the drawn substitutes are
    // a tick and an empty box to match.
    m_launch = LoadIcon("skin/theme/QAlarmCtrl/sch_launch.PNG", 5);
    m_close = LoadIcon("skin/theme/QAlarmCtrl/sch_close.PNG", 4);
    const char* const kIcons[4] = {"skin/theme/QTaskCtrl/play.png", "skin/theme/QTaskCtrl/up.png",
                                   "skin/theme/QTaskCtrl/dw.png", "skin/theme/QTaskCtrl/de.png"};
    // The order play, up, down, delete gives the numbers that HitTestIcon returns.
    for (int i = 0; i < 4; ++i)
        m_icons[i] = LoadIcon(kIcons[i], i);
}

std::vector<QRect> QTVMatrixTaskListDelegate::IconRects(const QSize& cell) const
{
    // Positions are relative to the cell's corner. Painting and hit testing both use this method,
    // so a click lands on the icon that is seen.
    const QRect r(QPoint(0, 0), cell);
    int nWidths = 0;
    for (const QPixmap& p : m_icons)
        nWidths += PictureSize(p).width();
    std::vector<QRect> rects;
    // Centres the row of icons, counting about 20 for the three gaps of 7. Four icons of 14 in a
    // cell of 200 by 30 start at (199 - 56 - 20) / 2 = 61, then follow at 82, 103 and 124, with y
    // at 15 - 7 = 8.
    int x = r.left() + (r.right() - r.left() - nWidths - 20) / 2;
    for (const QPixmap& p : m_icons) {
        const QSize size = PictureSize(p);
        const int y = r.top() + (r.bottom() - r.top() + 1) / 2 - size.height() / 2;
        rects.emplace_back(x, y, size.width(), size.height());
        x += size.width() + 7;
    }
    return rects;
}

void QTVMatrixTaskListDelegate::paint(QPainter* pPainter, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const
{
    // The base paints first, so the selection colour lies under the icons and not over them.
    QStyledItemDelegate::paint(pPainter, option, index);
    const QRect r = option.rect;
    if (index.column() == 5) {
        const QPixmap& picture = index.data(Qt::UserRole).toInt() != 0 ? m_close : m_launch;
        const QSize size = PictureSize(picture);
        pPainter->drawPixmap(r.left() + (r.right() - r.left() + 1) / 2 - size.width() / 2,
                             r.top() + (r.bottom() - r.top() + 1) / 2 - size.height() / 2, picture);
    } else if (index.column() == 8 && (option.state & QStyle::State_Selected)) {
        // Icons appear only in the selected row, moved from cell to view coordinates by the cell's
        // corner.
        const std::vector<QRect> rects = IconRects(r.size());
        for (size_t i = 0; i < rects.size(); ++i)
            pPainter->drawPixmap(rects[i].translated(r.topLeft()).topLeft(), m_icons[i]);
    }
}

int QTVMatrixTaskListDelegate::HitTestIcon(const QPoint& point, const QRect& cell,
                                           const QModelIndex& index) const
{
    if (index.column() != 8)
        return -1;
    // The point must be relative to the cell's corner, as only the cell's size is used here.
    // Selection is not looked at, so a hit is also reported for a row that shows no icons.
    const std::vector<QRect> rects = IconRects(cell.size());
    for (size_t i = 0; i < rects.size(); ++i)
        if (rects[i].contains(point))
            return int(i);
    return -1;
}

}  // namespace GXM
