// The live cell's menu and the live-view bar on the program's common sheet:
// they read on the dark palette, and each bar button draws its icon in the
// tint of its state.
#include <gtest/gtest.h>

#include "LiveTestSupport.h"
#include "gui/common/QAppPaths.h"
#include "gui/common/QCommonCtrl/QSliderX.h"
#include "gui/common/QSkinPalette.h"
#include "gui/modules/liveview/QRMRClickAction.h"
#include "gui/modules/liveview/QRealMonitorBar.h"
#include "gui/modules/liveview/QRealMonitorMenu.h"
#include "gui/modules/liveview/QRealMonitorWnd.h"

#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

#include <memory>

namespace {

using GXM::QRealMonitorBar;
using GXM::QSkinPalette;

QColor Role(QSkinPalette::Role role)
{
    return QSkinPalette::Color(role);
}

bool Near(const QColor& actual, const QColor& expected, int nTolerance = 10)
{
    return qAbs(actual.red() - expected.red()) <= nTolerance &&
           qAbs(actual.green() - expected.green()) <= nTolerance &&
           qAbs(actual.blue() - expected.blue()) <= nTolerance;
}

std::string Name(const QColor& color)
{
    return color.name().toStdString();
}

// The lightest pixel of a rectangle: the text or icon drawn there.
QColor Lightest(const QImage& image, const QRect& rect)
{
    QColor best(Qt::black);
    const QRect r = rect.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            if (qGray(image.pixel(x, y)) > qGray(best.rgb()))
                best = image.pixelColor(x, y);
        }
    }
    return best;
}

// Pixels of the rectangle that are near the colour.
int CountNear(const QImage& image, const QRect& rect, const QColor& color, int nTolerance = 16)
{
    int n = 0;
    const QRect r = rect.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x)
            n += Near(image.pixelColor(x, y), color, nTolerance) ? 1 : 0;
    }
    return n;
}

QImage Save(const QImage& image, const QString& strName)
{
    QDir().mkpath(KVA_ARTEFACT_DIR);
    image.save(QString(KVA_ARTEFACT_DIR) + "/" + strName + ".png");
    return image;
}

// The program folder with the shipped skins as its working folder, and the
// common sheet on the application, as the program starts.
class SkinnedProgram {
public:
    SkinnedProgram()
    {
        const QString strFrom = QString(KVA_SOURCE_DIR) + "/gui/common/skin";
        QDirIterator it(strFrom, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString strFile = it.next();
            const QString strTarget = m_dir.path() + "/skin/" + QDir(strFrom).relativeFilePath(strFile);
            QDir().mkpath(QFileInfo(strTarget).path());
            QFile::copy(strFile, strTarget);
        }
        m_strOld = QDir::currentPath();
        QDir::setCurrent(m_dir.path());
        GXM::QAppPaths::SetProgramDir(QString());
        QFile sheet(m_dir.path() + "/skin/theme/style.qss");
        if (sheet.open(QIODevice::ReadOnly))
            qApp->setStyleSheet(QSkinPalette::Fill(QString::fromUtf8(sheet.readAll())));
        m_bSheet = !qApp->styleSheet().isEmpty();
    }
    ~SkinnedProgram()
    {
        qApp->setStyleSheet(QString());
        QDir::setCurrent(m_strOld);
    }
    bool HasSheet() const { return m_bSheet; }

private:
    QTemporaryDir m_dir;
    QString m_strOld;
    bool m_bSheet = false;
};

TEST(SkinLook, CellMenuReadsOnThePalette)
{
    SkinnedProgram program;
    ASSERT_TRUE(program.HasSheet());
    GXM::QRealMonitorWnd wnd;
    ASSERT_EQ(wnd.InitWndCount(4), 0);
    wnd.SetRClickMode(true, nullptr);
    auto* pAction = wnd.findChild<GXM::QRMRClickAction*>();
    ASSERT_NE(pAction, nullptr);
    GXM::QRealMonitorMenu* pMenu = pAction->Menu();
    // An empty cell while another one plays: entries of both kinds.
    GXM::RealMonitorMenuState state = pAction->CollectState(0);
    state.bAnyVideo = true;
    pMenu->BuildMenu(state);
    QAction* pHovered = pMenu->Entry(20);
    QAction* pEnabled = pMenu->Entry(2);
    QAction* pDisabled = pMenu->Entry(1);
    QAction* pSubmenu = pMenu->StreamTypeEntry();
    ASSERT_TRUE(pHovered && pEnabled && pDisabled && pSubmenu);
    ASSERT_TRUE(pHovered->isEnabled() && pEnabled->isEnabled() && !pDisabled->isEnabled());

    pMenu->popup(QPoint(40, 40));
    ASSERT_TRUE(live_test::WaitFor([&] { return pMenu->isVisible(); }));
    pMenu->setActiveAction(pHovered);
    const QImage shot = Save(pMenu->grab().toImage(), "skin-cell-menu");
    pMenu->hide();
    const char* pszSee = "see skin-cell-menu.png";

    const QColor ground = shot.pixelColor(shot.width() / 2, 2);
    EXPECT_TRUE(Near(ground, Role(QSkinPalette::Panel))) << Name(ground) << "; " << pszSee;
    const QColor enabled = Lightest(shot, pMenu->actionGeometry(pEnabled));
    EXPECT_TRUE(Near(enabled, Role(QSkinPalette::Text), 16)) << "enabled text " << Name(enabled);
    const QColor disabled = Lightest(shot, pMenu->actionGeometry(pDisabled));
    EXPECT_TRUE(Near(disabled, Role(QSkinPalette::DisabledText), 16)) << "disabled text " << Name(disabled);
    EXPECT_LT(qGray(disabled.rgb()) + 60, qGray(enabled.rgb())) << "disabled is dimmer; " << pszSee;

    const QRect hovered = pMenu->actionGeometry(pHovered);
    const QColor highlight = shot.pixelColor(hovered.left() + 4, hovered.center().y());
    EXPECT_TRUE(Near(highlight, Role(QSkinPalette::Accent))) << "hovered item " << Name(highlight);
    EXPECT_GT(qGray(Lightest(shot, hovered).rgb()), 200) << "its text stays light";
    // Hovering a disabled entry highlights nothing.
    pMenu->setActiveAction(pDisabled);
    const QImage onDisabled = pMenu->grab().toImage();
    const QRect off = pMenu->actionGeometry(pDisabled);
    EXPECT_TRUE(Near(onDisabled.pixelColor(off.left() + 4, off.center().y()), Role(QSkinPalette::Panel)));

    const QRect sub = pMenu->actionGeometry(pSubmenu);
    const QRect arrow(sub.right() - 24, sub.top(), 24, sub.height());
    EXPECT_GT(qGray(Lightest(shot, arrow).rgb()), qGray(Role(QSkinPalette::Panel).rgb()) + 40)
        << "the submenu arrow shows; " << pszSee;
    EXPECT_GT(CountNear(shot, QRect(0, 0, shot.width(), shot.height()), Role(QSkinPalette::Border), 6), 40)
        << "frame and separators in the border colour";
}

struct BarButton {
    const char* pszName;
    QAbstractButton* pButton;
};

std::vector<BarButton> BarButtons(QRealMonitorBar& bar)
{
    return {{"save task", bar.SaveTaskButton()},
            {"start", bar.StartButton()},
            {"stop", bar.StopButton()},
            {"four windows", bar.FourButton()},
            {"sixteen windows", bar.SixteenButton()},
            {"custom split", bar.CustomButton()},
            {"full screen", bar.FullScreenButton()},
            {"share", bar.ShareVideoButton()},
            {"TV wall", bar.TVWallButton()}};
}

QRect Where(QWidget* pWidget, QWidget* pIn)
{
    return QRect(pWidget->mapTo(pIn, QPoint(0, 0)), pWidget->size());
}

// The colour of an icon's most opaque pixel: a tinted line icon is all one colour.
QColor TintOf(const QIcon& icon, QIcon::Mode mode, QIcon::State state)
{
    const QImage image =
        icon.pixmap(QSize(18, 18), mode, state).toImage().convertToFormat(QImage::Format_ARGB32);
    QColor best(Qt::transparent);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() > best.alpha())
                best = c;
        }
    }
    best.setAlpha(255);
    return best;
}

// Pixels of the rectangle that differ from the colour.
int CountUnlike(const QImage& image, const QRect& rect, const QColor& color)
{
    return rect.width() * rect.height() - CountNear(image, rect, color, 12);
}

TEST(SkinLook, BarIsOnThePaletteAndEachButtonDrawsItsIconByState)
{
    SkinnedProgram program;
    ASSERT_TRUE(program.HasSheet());
    QRealMonitorBar bar;
    ASSERT_TRUE(live_test::Show(bar, 1200, 60));
    const QImage shot = Save(bar.grab().toImage(), "skin-bar");
    const char* pszSee = "see skin-bar.png";
    EXPECT_TRUE(Near(shot.pixelColor(2, 30), Role(QSkinPalette::Panel))) << Name(shot.pixelColor(2, 30));
    const QRect group = Where(bar.TaskGroup(), &bar);
    const QColor inGroup = shot.pixelColor(group.left() + 6, group.center().y());
    EXPECT_TRUE(Near(inGroup, Role(QSkinPalette::Window))) << Name(inGroup) << "; " << pszSee;

    const QColor ground = Role(QSkinPalette::Window);
    struct Tint {
        QIcon::Mode mode;
        QIcon::State state;
        QSkinPalette::Tint tint;
    };
    const Tint tints[] = {{QIcon::Normal, QIcon::Off, QSkinPalette::TintNormal},
                          {QIcon::Disabled, QIcon::Off, QSkinPalette::TintDisabled},
                          {QIcon::Normal, QIcon::On, QSkinPalette::TintActive},
                          {QIcon::Disabled, QIcon::On, QSkinPalette::TintDisabled}};
    std::vector<int> lightest;
    for (const BarButton& row : BarButtons(bar)) {
        const QRect rect = Where(row.pButton, &bar);
        EXPECT_GE(CountUnlike(shot, rect, ground), 12) << row.pszName << " draws its icon; " << pszSee;
        // The common sheet's group title margin stays out of the bar.
        const int nAbove = row.pButton->y();
        const int nBelow = row.pButton->parentWidget()->height() - row.pButton->geometry().bottom() - 1;
        EXPECT_LE(qAbs(nAbove - nBelow), 3) << row.pszName << " sits in the middle of its group";
        lightest.push_back(qGray(Lightest(shot, rect).rgb()));
        EXPECT_GT(lightest.back(), qGray(ground.rgb()) + 50) << row.pszName << " reads; " << pszSee;
        for (const Tint& t : tints) {
            const QColor tint = TintOf(row.pButton->icon(), t.mode, t.state);
            EXPECT_TRUE(Near(tint, QSkinPalette::TintColor(t.tint), 3))
                << row.pszName << " mode " << t.mode << " state " << t.state << ": " << Name(tint);
        }
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(row.pButton, &enter);
        EXPECT_TRUE(Near(TintOf(row.pButton->icon(), QIcon::Normal, QIcon::Off),
                         QSkinPalette::TintColor(QSkinPalette::TintHover), 3))
            << row.pszName << " under the pointer";
        const QImage hovered = row.pButton->grab().toImage();
        EXPECT_GT(qGray(Lightest(hovered, hovered.rect()).rgb()), lightest.back())
            << row.pszName << " hovered";
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(row.pButton, &leave);
        EXPECT_TRUE(Near(TintOf(row.pButton->icon(), QIcon::Normal, QIcon::Off),
                         QSkinPalette::TintColor(QSkinPalette::TintNormal), 3))
            << row.pszName << " after the pointer left";
    }

    // A running task checks the start button: its pause picture in the accent.
    bar.UpdateStartButton(true, false);
    const QImage running = Save(bar.grab().toImage(), "skin-bar-running");
    const QRect start = Where(bar.StartButton(), &bar);
    int nBlue = 0;
    for (int y = start.top() + 2; y < start.bottom() - 1; ++y) {
        for (int x = start.left() + 2; x < start.right() - 1; ++x) {
            const QColor c = running.pixelColor(x, y);
            nBlue += c.blue() - c.red() > 60 ? 1 : 0;
        }
    }
    EXPECT_GE(nBlue, 8) << "see skin-bar-running.png";
    EXPECT_NE(running.copy(start), shot.copy(start)) << "pause is not the start picture";
    bar.UpdateStartButton(false, false);

    bar.SetControlsEnabled(false);
    const QImage disabled = Save(bar.grab().toImage(), "skin-bar-disabled");
    const std::vector<BarButton> buttons = BarButtons(bar);
    for (size_t i = 0; i < buttons.size(); ++i) {
        const int nLightest = qGray(Lightest(disabled, Where(buttons[i].pButton, &bar)).rgb());
        if (buttons[i].pButton == bar.FullScreenButton()) {
            EXPECT_EQ(nLightest, lightest[i]) << "full screen stays enabled";
            continue;
        }
        EXPECT_LT(nLightest + 20, lightest[i])
            << buttons[i].pszName << " disabled is dimmer; see skin-bar-disabled.png";
        EXPECT_GT(nLightest, qGray(ground.rgb()) + 15) << buttons[i].pszName << " disabled still shows";
    }
}

TEST(SkinLook, SplitTipPicturesTheLayoutUnderThePointer)
{
    QRealMonitorBar bar;
    ASSERT_TRUE(live_test::Show(bar, 1200, 60));
    GXM::QSliderX* pSlider = bar.SplitSlider();
    const int y = pSlider->height() / 2;
    auto tipAt = [&](int x) {
        QHoverEvent move(QEvent::HoverMove, QPointF(x, y), QPointF(0, y));
        QApplication::sendEvent(pSlider, &move);
        return bar.SplitTip()->pixmap(Qt::ReturnByValue).toImage();
    };
    const QImage one = Save(tipAt(0), "skin-split-tip-1");
    const QImage many = Save(tipAt(pSlider->width() - 1), "skin-split-tip-64");
    ASSERT_FALSE(one.isNull());
    ASSERT_FALSE(many.isNull());
    EXPECT_EQ(one.size(), QSize(39, 39));
    const QColor lines = Role(QSkinPalette::SecondaryText);
    const int nOne = CountNear(one, one.rect(), lines, 24);
    const int nMany = CountNear(many, many.rect(), lines, 24);
    EXPECT_GT(nOne, 40) << "one window's frame; see skin-split-tip-1.png";
    EXPECT_GT(nMany, 2 * nOne) << "sixty-four windows draw many more lines; see skin-split-tip-64.png";
    EXPECT_TRUE(Near(one.pixelColor(one.width() / 2, one.height() / 2), Role(QSkinPalette::Window)));
}

}  // namespace
