#include "gui/modules/localres/QResBaseViewWidget.h"

#include "gui/common/QCommon.h"
#include "gui/common/QSkinPalette.h"
#include "gui/modules/localres/QResWnd.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>

namespace GXM {

QResBaseViewWidget::QResBaseViewWidget(int nWidgetId, QWidget* pParent, bool bDrawMark, bool bShowTitle)
    : QWidget(pParent),
      m_bDrawMark(bDrawMark),
      m_bShowTitle(bShowTitle),
      m_nWidgetID(nWidgetId),
      m_pResWnd(new QResWnd(nWidgetId, this)),
      m_pTitle(new QLineEdit(this))
{
    setObjectName("QResBaseViewWidget");
    m_pTitle->setObjectName("editTitle");
    m_pTitle->setReadOnly(true);
    m_pTitle->setFrame(false);
    m_pTitle->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pTitle->setFocusPolicy(Qt::NoFocus);
    QPalette palette = m_pTitle->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    m_pTitle->setPalette(palette);
    m_pTitle->setVisible(m_bShowTitle);
    connect(m_pResWnd, &QResWnd::sgnClick, this, &QResBaseViewWidget::OnClick);
    // After the release has been handled: the menu it opens runs a loop of its own.
    connect(m_pResWnd, &QResWnd::sgnRClick, this, &QResBaseViewWidget::OnRClick, Qt::QueuedConnection);
    connect(m_pResWnd, &QResWnd::sgnDBClick, this, &QResBaseViewWidget::OnDBClick);
    connect(m_pResWnd, &QResWnd::sgnShiftClick, this, &QResBaseViewWidget::OnShitLeftClick);
}

QString QResBaseViewWidget::TitleStyleSheet()
{
    return QSkinPalette::Fill("QLineEdit#editTitle { color: @text; background: transparent; border: none }");
}

void QResBaseViewWidget::PlaceParts(int nWidth, int nHeight)
{
    if (m_bShowTitle) {
        const int nBand = fontMetrics().height() + 5;
        m_pResWnd->setGeometry(0, 0, nWidth, qMax(1, nHeight - nBand));
        m_pTitle->setGeometry(0, nHeight - nBand, nWidth, nBand);
    } else {
        m_pResWnd->setGeometry(0, 0, nWidth, nHeight);
    }
}

int QResBaseViewWidget::SetWidgetSize(int nWidth, int nHeight)
{
    setFixedSize(nWidth, nHeight);
    PlaceParts(nWidth, nHeight);
    QString strTitle;
    ElideText(m_pTitle->fontMetrics(), nWidth - 3, m_item.strName, strTitle);
    m_pTitle->setText(strTitle);
    m_pTitle->setCursorPosition(0);
    return 0;
}

QString QResBaseViewWidget::MakeToolTipText(const QString& strText, const QFontMetrics& metrics, int nLimit)
{
    if (metrics.horizontalAdvance(strText) <= nLimit)
        return strText;
    QString strTip;
    QString strLine;
    int nWidth = 0;
    for (const QChar c : strText) {
        const int nChar = metrics.horizontalAdvance(c);
        if (!strLine.isEmpty() && nWidth + nChar >= nLimit) {
            strTip += strLine + '\n';
            strLine.clear();
            nWidth = 0;
        }
        strLine += c;
        nWidth += nChar;
    }
    return strTip + strLine;
}

int QResBaseViewWidget::SetResItemInfo(const ResFileItem_Info_t* pInfo)
{
    if (!pInfo)
        return -1;
    m_item = *pInfo;
    m_pResWnd->ClearThumb();
    if (m_bShowTitle) {
        QString strTitle;
        ElideText(m_pTitle->fontMetrics(), width() - 3, m_item.strName, strTitle);
        m_pTitle->setText(strTitle);
        m_pTitle->setCursorPosition(0);
        const QScreen* pScreen = screen() ? screen() : QGuiApplication::primaryScreen();
        const int nLimit = (pScreen ? pScreen->geometry().width() : 1920) - 20;
        // The capture time under the name: the cell has room for the name only.
        setToolTip(MakeToolTipText(m_item.strName, QFontMetrics(QApplication::font()), nLimit) + '\n' +
                   m_item.time.toString("yyyy-MM-dd hh:mm:ss"));
    }
    return 0;
}

void QResBaseViewWidget::SetPixmap(const QString& strPath, const bool& bScaled)
{
    emit m_pResWnd->sgnSetPixmap(strPath, bScaled);
}

void QResBaseViewWidget::SetThumb(const QImage& image)
{
    if (image.isNull()) {
        // The file went or cannot be read since the page was listed.
        m_item.bMissing = true;
        m_pResWnd->ClearThumb();
    } else {
        m_pResWnd->SetThumb(image, m_item.kind == QLocalResItem::Picture ? m_item.Path() : QString());
    }
}

bool QResBaseViewWidget::HasThumb() const
{
    return m_pResWnd->HasThumb();
}

void QResBaseViewWidget::SetText(const QString& strText)
{
    m_pResWnd->SetText(strText);
}

void QResBaseViewWidget::SetSelected(bool bSelected)
{
    m_bSelected = bSelected;
    update();
}

void QResBaseViewWidget::OnClick(int, int nPointX, int nPointY, bool bMulSelect)
{
    m_bSelected = !m_bSelected;
    update();
    emit sgnLeftClick(m_nWidgetID, nPointX, nPointY, &m_item, bMulSelect);
}

void QResBaseViewWidget::OnRClick(int, int nPointX, int nPointY)
{
    m_bSelected = true;
    emit sgnRightClick(m_nWidgetID, nPointX, nPointY, &m_item);
}

void QResBaseViewWidget::OnDBClick(int, int nPointX, int nPointY)
{
    emit sgnDBClick(m_nWidgetID, nPointX, nPointY, &m_item);
}

void QResBaseViewWidget::OnShitLeftClick(int)
{
    emit sgnShitLeftPress(m_nWidgetID);
}

void QResBaseViewWidget::paintEvent(QPaintEvent*)
{
    if (!m_bDrawMark || !m_bSelected)
        return;
    QPainter painter(this);
    QColor fill = QSkinPalette::Color(QSkinPalette::Accent);
    painter.setPen(fill);
    fill.setAlpha(110);
    painter.setBrush(fill);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void QResBaseViewWidget::resizeEvent(QResizeEvent* pEvent)
{
    QWidget::resizeEvent(pEvent);
    PlaceParts(width(), height());
}

void QResBaseViewWidget::mousePressEvent(QMouseEvent*)
{
    // Clicks act on release.
}

}  // namespace GXM
