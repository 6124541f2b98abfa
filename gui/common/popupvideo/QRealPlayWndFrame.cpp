// The window's frame: its title, its closing, its size and place, and its keys.
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "gui/common/QCommon.h"
#include "gui/common/popupvideo/QRealPlayWnd.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QShowEvent>
#include <QSizeGrip>

#include <string>

namespace GXM {

void QRealPlayWnd::ShowTitleOf(const QString& strChannel)
{
    std::string strName;
    std::string strDevice;
    const QByteArray id = strChannel.toUtf8();
    // A channel whose name cannot be read is named by its id rather than left untitled (an
    // untitled popup would not say what it is for).
    QString strTitle = strChannel;
    if (m_pInfo && m_pInfo->GetChannelAndDeviceName(id.constData(), strName, strDevice) == 0 &&
        !strName.empty())
        strTitle = QString::fromStdString(strName);
    m_strTitle = strTitle;
    ElideTitle();
}

void QRealPlayWnd::ElideTitle()
{
    // Run again whenever the label's width changes: an enlarged or filled window shows more of the name.
    QString strShown;
    ElideTextRight(QFontMetrics(m_pTitle->font()), m_pTitle->contentsRect().width(), m_strTitle, strShown);
    m_pTitle->setText(strShown);
    m_pTitle->setToolTip(strShown != m_strTitle ? m_strTitle : QString());
}

void QRealPlayWnd::OnClose()
{
    if (m_bCloseSelectedOnly) {
        CloseCell(m_nSelected);
        return;
    }
    CloseVideo();
    SetGridFullScreen(false);
    hide();
    emit SgnCloseRealPlay(m_nWndId);
}

void QRealPlayWnd::closeEvent(QCloseEvent* pEvent)
{
    QWidget::closeEvent(pEvent);
    // As the close button does; the closing hides the window after this. The owner frees it later
    // (never inside this notice), so the window stays whole until the close is done.
    CloseVideo();
    SetGridFullScreen(false);
    emit SgnCloseRealPlay(m_nWndId);
}

void QRealPlayWnd::mouseDoubleClickEvent(QMouseEvent* pEvent)
{
    QWidget::mouseDoubleClickEvent(pEvent);
    // Only as a popup: a page that holds the window lays it out itself.
    if (pEvent->button() != Qt::LeftButton || !isWindow())
        return;
    if (m_bMaximized) {
        setGeometry(QRect(m_homePos, QSize(kWidth, kHeight)));
    } else {
        if (!m_bHomeSet)
            m_homePos = pos();
        const QScreen* pScreen = QGuiApplication::primaryScreen();
        setGeometry(QRect(QPoint(0, 0), pScreen ? pScreen->availableGeometry().size() : QSize(1280, 720)));
    }
    m_bMaximized = !m_bMaximized;
    PlaceSizeGrip();
}

void QRealPlayWnd::SetHomePoint(const QPoint& at)
{
    m_homePos = at;
    m_bHomeSet = true;
    move(at);
}

void QRealPlayWnd::PlaceSizeGrip()
{
    // Only a popup is resized by the operator; a page lays its pane out itself.
    const QSize grip = m_pSizeGrip->sizeHint();
    m_pSizeGrip->setGeometry(width() - grip.width(), height() - grip.height(), grip.width(), grip.height());
    m_pSizeGrip->setVisible(isWindow() && !m_bMaximized);
    m_pSizeGrip->raise();
}

void QRealPlayWnd::showEvent(QShowEvent* pEvent)
{
    QWidget::showEvent(pEvent);
    // A popup's cells keep a size to be seen in; a page's pane is sized by the page.
    m_pGrid->setMinimumSize(isWindow() ? QSize(kGridMinWidth, kGridMinHeight) : QSize(0, 0));
    PlaceSizeGrip();
}

void QRealPlayWnd::keyPressEvent(QKeyEvent* pEvent)
{
    if (pEvent->key() == Qt::Key_Up)
        emit SgnSendMessToMap(38);
    else if (pEvent->key() == Qt::Key_Down)
        emit SgnSendMessToMap(40);
    else if (pEvent->key() != Qt::Key_Escape)
        QWidget::keyPressEvent(pEvent);
}

void QRealPlayWnd::resizeEvent(QResizeEvent* pEvent)
{
    QWidget::resizeEvent(pEvent);
    PlaceBtnMgr();
    PlaceSizeGrip();
}

}  // namespace GXM
