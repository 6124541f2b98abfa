// The live popup as a window: its size, its minimum, the corner it is resized from, and the double
// click that fills the screen and brings it back home; a page's pane has no corner to resize.
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSizeGrip>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "gui/common/popupvideo/QRealPlayWnd.h"

namespace {

using GXM::QRealPlayWnd;

TEST(PopupWindow, ItIsResizedFromItsCornerAndASecondDoubleClickBringsItHome)
{
    QRealPlayWnd wnd(1, nullptr, nullptr, nullptr);
    wnd.SetHomePoint(QPoint(100, 120));
    wnd.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&wnd));
    EXPECT_EQ(QSize(333, 336), wnd.size());
    EXPECT_EQ(QSize(288, 315), wnd.minimumSize());
    EXPECT_GT(wnd.maximumWidth(), 333);
    auto* pGrip = wnd.findChild<QSizeGrip*>();
    ASSERT_NE(nullptr, pGrip);
    EXPECT_TRUE(pGrip->isVisible());
    EXPECT_EQ(wnd.rect().bottomRight(), pGrip->geometry().bottomRight());

    // Moved and enlarged by the operator, then filled and back: home, with its first size.
    wnd.setGeometry(180, 200, 420, 400);
    EXPECT_EQ(QSize(420, 400), wnd.size());
    const QPoint onTitle(20, 8);
    QTest::mouseDClick(&wnd, Qt::LeftButton, {}, onTitle);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(QRect(QPoint(0, 0), area.size()), wnd.geometry());
    EXPECT_FALSE(pGrip->isVisible()) << "a filled window is not resized";
    QTest::mouseDClick(&wnd, Qt::LeftButton, {}, onTitle);
    EXPECT_EQ(QRect(100, 120, 333, 336), wnd.geometry());
    EXPECT_TRUE(pGrip->isVisible());
    EXPECT_EQ(wnd.rect().bottomRight(), pGrip->geometry().bottomRight());

    // A right double click does nothing.
    QTest::mouseDClick(&wnd, Qt::RightButton, {}, onTitle);
    EXPECT_EQ(QRect(100, 120, 333, 336), wnd.geometry());
    EXPECT_EQ(QSize(QRealPlayWnd::kGridMinWidth, QRealPlayWnd::kGridMinHeight), wnd.Grid()->minimumSize());
}

// The close button and any other close (close(), as the window manager's) end the window alike:
// hidden, and its owner told once each time.
TEST(PopupWindow, ItsCloseButtonAndAnyCloseTellTheOwner)
{
    QRealPlayWnd wnd(7, nullptr, nullptr, nullptr);
    QSignalSpy closed(&wnd, &QRealPlayWnd::SgnCloseRealPlay);
    QPushButton* pClose = wnd.CloseButton();
    ASSERT_NE(nullptr, pClose);
    EXPECT_EQ("m_btnClose", pClose->objectName().toStdString());
    EXPECT_EQ(QSize(16, 16), pClose->size());
    EXPECT_EQ("Close", pClose->toolTip().toStdString());
    wnd.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&wnd));
    QTest::mouseClick(pClose, Qt::LeftButton);
    EXPECT_FALSE(wnd.isVisible());
    ASSERT_EQ(1, closed.count());
    EXPECT_EQ(7, closed.first().first().toLongLong());
    wnd.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&wnd));
    EXPECT_TRUE(wnd.close());
    EXPECT_FALSE(wnd.isVisible());
    ASSERT_EQ(2, closed.count());
    EXPECT_EQ(7, closed.last().first().toLongLong());
}

TEST(PopupWindow, APagesPaneHasNoCornerAndIgnoresTheDoubleClick)
{
    QWidget host;
    auto* pLayout = new QVBoxLayout(&host);
    auto* pPane = new QRealPlayWnd(1, nullptr, nullptr, nullptr, &host);
    pPane->setWindowFlags(Qt::Widget);
    pLayout->addWidget(pPane);
    host.resize(500, 420);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    auto* pGrip = pPane->findChild<QSizeGrip*>();
    ASSERT_NE(nullptr, pGrip);
    EXPECT_FALSE(pGrip->isVisible());
    const QRect before = pPane->geometry();
    QTest::mouseDClick(pPane, Qt::LeftButton, {}, QPoint(20, 8));
    EXPECT_EQ(before, pPane->geometry());
    // The page sizes its pane: the cells keep no minimum of their own.
    EXPECT_EQ(QSize(0, 0), pPane->Grid()->minimumSize());
}

}  // namespace
