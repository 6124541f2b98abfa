/*
 * Implements a frameless dialog drawn from a skin picture. SetSkin takes the picture from a
 * reference-counted cache shared by all dialogs and sets the preferred and minimum sizes;
 * resizeEvent fits the picture to the window and paintEvent draws the result. Because the
 * background is built only on a resize, SetSkin belongs before the window gets its size. The show
 * methods share m_normalPos and m_bMaximised, and the mouse handlers check the maximised state
 * before moving the drag target.
 */
#include "gui/common/QDlgSkin.h"

#include "gui/common/PixmapButtonEx.h"
#include "gui/common/QNinePatch.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

#include <list>

namespace GXM {

namespace {
// The cache owns pPixmap; nRefs counts the successful loads not yet released.
struct SkinEntry {
    QPixmap* pPixmap;
    QString strPath;
    int nRefs;
};

std::list<SkinEntry>& SkinCache()
{
    static std::list<SkinEntry> s_cache;
    return s_cache;
}
}  // namespace

QLabel* CreateColorLabel(QWidget* pParent, const QRect& rect, const QString& strText, const QColor& textColor,
                         const QColor& backColor)
{
    QLabel* pLabel = new QLabel(pParent);
    pLabel->setTextFormat(Qt::PlainText);
    pLabel->setGeometry(rect);
    pLabel->setText(strText);
    QPalette palette = pLabel->palette();
    // An invalid colour means "keep the palette's own"; without a valid back colour the label
    // stays unfilled and the skin shows through.
    if (textColor.isValid())
        palette.setColor(QPalette::All, QPalette::WindowText, textColor);
    if (backColor.isValid()) {
        palette.setColor(QPalette::All, QPalette::Window, backColor);
        pLabel->setAutoFillBackground(true);
    }
    pLabel->setPalette(palette);
    return pLabel;
}

QDlgSkin::QDlgSkin(QWidget* pParent) : QDialog(pParent), m_pDragTarget(this)
{
    setWindowFlags(Qt::FramelessWindowHint);
}

QDlgSkin::~QDlgSkin()
{
    ReleaseSkin();
    delete m_pTitle;
    m_pTitle = nullptr;
}

// Drops one reference and frees the picture with the last one: two dialogs on the same path give a
// count of 2, and the first release leaves the picture in place for the other. Calling it without
// a skin does nothing.
void QDlgSkin::ReleaseSkin()
{
    if (m_pSkin == nullptr)
        return;
    auto& cache = SkinCache();
    for (auto it = cache.begin(); it != cache.end(); ++it) {
        if (it->pPixmap == m_pSkin) {
            if (--it->nRefs <= 0) {
                delete it->pPixmap;
                cache.erase(it);
            }
            break;
        }
    }
    m_pSkin = nullptr;
}

// An empty strSize keeps the earlier preferred size, and an empty strMinSize makes the minimum
// equal to the preferred size. Returns false with m_pSkin null when the picture can't be loaded;
// the sizes are set even then.
bool QDlgSkin::SetSkin(const char* pszFormat, const QString& strPath, const QString& strSize,
                       const QString& strMinSize)
{
    if (!strSize.isEmpty()) {
        const QSize size = ParseSize(strSize);
        m_nPreferredWidth = size.width();
        m_nPreferredHeight = size.height();
    }
    if (!strMinSize.isEmpty()) {
        const QSize size = ParseSize(strMinSize);
        m_nMinWidth = size.width();
        m_nMinHeight = size.height();
    } else {
        m_nMinWidth = m_nPreferredWidth;
        m_nMinHeight = m_nPreferredHeight;
    }
    // A skin held before is given back, so that its picture is freed with its last window.
    ReleaseSkin();
    return LoadSharedPixmap(strPath, m_pSkin, pszFormat);
}

// Expects "width,height": "800, 600" gives 800 x 600, while "800" alone gives 0 x 0. A part that
// is not a number becomes 0.
QSize QDlgSkin::ParseSize(const QString& strText)
{
    const QStringList parts = strText.trimmed().split(QLatin1Char(','));
    if (parts.size() != 2)
        return QSize(0, 0);
    return QSize(parts.at(0).trimmed().toInt(), parts.at(1).trimmed().toInt());
}

// Each success adds a reference that ReleaseSkin must give back. Entries are found by the exact
// path alone, so pszFormat matters only for the first load. On failure pPixmap is null and nothing
// is cached.
bool QDlgSkin::LoadSharedPixmap(const QString& strPath, QPixmap*& pPixmap, const char* pszFormat)
{
    pPixmap = nullptr;
    if (strPath.isEmpty())
        return false;
    for (auto& entry : SkinCache()) {
        if (entry.strPath == strPath) {
            ++entry.nRefs;
            pPixmap = entry.pPixmap;
            return true;
        }
    }
    QPixmap* pNew = new QPixmap;
    if (!pNew->load(strPath, pszFormat)) {
        delete pNew;
        return false;
    }
    SkinCache().push_back({pNew, strPath, 1});
    pPixmap = pNew;
    return true;
}

int QDlgSkin::SharedPixmapCount()
{
    return int(SkinCache().size());
}

void QDlgSkin::SetDragTarget(QWidget* pTarget, bool bEnabled)
{
    m_pDragTarget = pTarget;
    m_bDragEnabled = bEnabled;
}

void QDlgSkin::SetTitle(const QString& strText)
{
    const QFontMetrics metrics(font());
    const int nTextWidth = metrics.horizontalAdvance(strText);
    // Centres the title: in a window 400 wide, a text of 99 pixels starts at (400 - 1 - 99) / 2 =
    // 150.
    const QRect rect((width() - 1 - nTextWidth) / 2, 8, nTextWidth + 2, metrics.height() + 2);
    if (m_pTitle != nullptr) {
        m_pTitle->setText(strText);
        m_pTitle->setGeometry(rect);
    } else {
        m_pTitle = CreateColorLabel(this, rect, strText, QColor(Qt::black), QColor());
        m_pTitle->setObjectName(QStringLiteral("m_labelSkinTitle"));
    }
}

QPoint QDlgSkin::SkinSplitPoint() const
{
    if (m_pSkin == nullptr)
        return QPoint(0, 0);
    return QPoint(m_pSkin->width() / 2, m_pSkin->height() / 2);
}

QRect QDlgSkin::WorkArea() const
{
    QScreen* pScreen = screen();
    if (pScreen == nullptr)
        pScreen = QGuiApplication::primaryScreen();
    return pScreen != nullptr ? pScreen->availableGeometry() : QRect(0, 0, 1024, 768);
}

// Each side is the preferred length if the work area has room, otherwise the area's length but not
// below the minimum. With preferred 1280 and minimum 1000, an area of 1024 gives 1024 and one of
// 900 gives 1000, so the result can exceed the screen.
QSize QDlgSkin::FitSize() const
{
    const QRect area = WorkArea();
    const int nWidth =
        area.width() >= m_nPreferredWidth ? m_nPreferredWidth : qMax(m_nMinWidth, area.width());
    const int nHeight =
        area.height() >= m_nPreferredHeight ? m_nPreferredHeight : qMax(m_nMinHeight, area.height());
    return QSize(nWidth, nHeight);
}

QPoint QDlgSkin::CenteredPos() const
{
    const QRect area = WorkArea();
    const QSize size = FitSize();
    // In a 1920 x 1040 area an 800 x 600 window is offset by (560, 220). A larger window goes to
    // the top left corner, since centring would push its top or left edge off the area.
    if (size.width() <= area.width() && size.height() <= area.height())
        return area.topLeft() +
               QPoint((area.width() - size.width()) / 2, (area.height() - size.height()) / 2);
    return area.topLeft();
}

void QDlgSkin::ShowFull()
{
    if (isHidden())
        show();
    // The position to return to must be saved before setGeometry moves the window.
    m_normalPos = m_normalPos.isNull() ? CenteredPos() : pos();
    m_bMaximised = true;
    const QRect area = WorkArea();
    const QSize size = FitSize();
    if (size.width() <= area.width() && size.height() <= area.height())
        setGeometry(area);
    else
        setGeometry(QRect(area.topLeft(), size));
}

void QDlgSkin::ShowNormal()
{
    if (isHidden())
        show();
    if (m_normalPos.isNull())
        m_normalPos = CenteredPos();
    m_bMaximised = false;
    setGeometry(QRect(m_normalPos, FitSize()));
}

// Discards the remembered position and centres again, whereas ShowSkinWindow reuses it. Both leave
// a maximised window's geometry alone.
void QDlgSkin::ShowCentered()
{
    if (!m_bMaximised) {
        m_normalPos = CenteredPos();
        setGeometry(QRect(m_normalPos, FitSize()));
    }
    show();
}

void QDlgSkin::ShowSkinWindow()
{
    if (!m_bMaximised) {
        if (m_normalPos.isNull())
            m_normalPos = CenteredPos();
        setGeometry(QRect(m_normalPos, FitSize()));
    }
    show();
}

void QDlgSkin::SwitchSize()
{
    if (m_bMaximised)
        ShowNormal();
    else
        ShowFull();
}

void QDlgSkin::OnSwitchSize()
{
    SwitchSize();
}

void QDlgSkin::SetRoundMask(QWidget* pWidget, int nRoundX, int nRoundY)
{
    if (pWidget == nullptr)
        return;
    QPainterPath path;
    // With RelativeSize the radii are percentages of half the side: nRoundX 10 on a width of 200
    // rounds by 10 pixels. The mask doesn't follow later size changes, so it must be set again
    // after a resize.
    path.addRoundedRect(QRectF(pWidget->rect()), nRoundX, nRoundY, Qt::RelativeSize);
    pWidget->setMask(QRegion(path.toFillPolygon().toPolygon(), Qt::OddEvenFill));
}

PixmapButtonEx* QDlgSkin::CreateSheetButton(QWidget* pParent, const QPixmap& sheet, const QRect rects[5],
                                            const QString& strText)
{
    PixmapButtonEx* pButton = new PixmapButtonEx(strText, pParent);
    QPixmap parts[5];
    for (int i = 0; i < 5; ++i) {
        const QRect& r = rects[i];
        // An empty rectangle must be skipped, because QPixmap::copy would take the whole sheet for
        // it; that part stays a null pixmap.
        if (r.right() >= r.left() && r.bottom() >= r.top())
            parts[i] = sheet.copy(r);
    }
    pButton->SetPixmaps(parts[0], parts[1], parts[2], parts[3], parts[4]);
    return pButton;
}

PixmapButtonEx* QDlgSkin::CreateCutButton(QWidget* pParent, const QRect& geometry, const QPixmap pictures[5],
                                          const QString& strText)
{
    PixmapButtonEx* pButton = new PixmapButtonEx(strText, pParent);
    pButton->setGeometry(geometry);
    QPixmap parts[5];
    for (int i = 0; i < 5; ++i) {
        // The button's geometry is also the cutting rectangle, so the pictures must use the
        // parent's coordinates for the button to line up with its surroundings.
        if (!pictures[i].isNull())
            parts[i] = pictures[i].copy(geometry);
    }
    pButton->SetPixmaps(parts[0], parts[1], parts[2], parts[3], parts[4]);
    return pButton;
}

void QDlgSkin::mousePressEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() != Qt::LeftButton || !m_bDragEnabled || m_pDragTarget == nullptr)
        return;
    if (QDlgSkin* pSkin = qobject_cast<QDlgSkin*>(m_pDragTarget); pSkin != nullptr && pSkin->IsMaximised())
        return;
    m_bDragging = true;
    // Keeps the grip point fixed: a press at (500, 300) on a target at (400, 250) stores (100,
    // 50), and a move to (520, 300) asks for (420, 250).
    m_dragOffset = pEvent->globalPos() - m_pDragTarget->pos();
}

void QDlgSkin::mouseMoveEvent(QMouseEvent* pEvent)
{
    if (!m_bDragging || !m_bDragEnabled || m_pDragTarget == nullptr)
        return;
    if (QDlgSkin* pSkin = qobject_cast<QDlgSkin*>(m_pDragTarget); pSkin != nullptr && pSkin->IsMaximised())
        return;
    const QPoint newPos = pEvent->globalPos() - m_dragOffset;
    const QPoint delta = newPos - m_pDragTarget->pos();
    // Moves of up to 8 pixels on both axes are ignored. The distance is taken from the target's
    // actual position, so slow movement adds up until it passes the limit.
    if (qAbs(delta.x()) > 8 || qAbs(delta.y()) > 8)
        m_pDragTarget->move(newPos);
}

void QDlgSkin::mouseReleaseEvent(QMouseEvent*)
{
    m_bDragging = false;
}

void QDlgSkin::keyPressEvent(QKeyEvent* pEvent)
{
    // Escape and every other key stay with the window: it is never closed by a key.
    pEvent->accept();
}

void QDlgSkin::paintEvent(QPaintEvent* pEvent)
{
    if (m_background.isNull()) {
        QDialog::paintEvent(pEvent);
        return;
    }
    QPainter painter(this);
    painter.drawPixmap(rect(), m_background);
}

void QDlgSkin::resizeEvent(QResizeEvent* pEvent)
{
    QDialog::resizeEvent(pEvent);
    if (m_pSkin == nullptr || m_pSkin->isNull())
        return;
    m_background = QNinePatch::Fit(*m_pSkin, size(), SkinSplitPoint());
    // Setting the same text again recentres the title for the new width.
    if (m_pTitle != nullptr)
        SetTitle(m_pTitle->text());
}

}  // namespace GXM
