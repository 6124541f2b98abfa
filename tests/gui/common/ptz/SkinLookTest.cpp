// The PTZ panel and the fish-eye pad on the program's common sheet: the pad and
// lens buttons draw their line icons in the tint of their state, on the pad's
// round ground; the fish-eye pad's buttons draw the same pictures.
#include <gtest/gtest.h>

#include "LiveTestSupport.h"
#include "SkinLook.h"
#include "gui/common/ptz/QFishEyeCtrl.h"
#include "gui/common/ptz/QPtzCtrl.h"

#include <QCheckBox>
#include <QDialog>
#include <QPushButton>
#include <QVBoxLayout>

#include <vector>

namespace {

using GXM::QSkinPalette;
using skin_test::CountUnlike;
using skin_test::Lightest;
using skin_test::Name;
using skin_test::Near;
using skin_test::Role;
using skin_test::Save;
using skin_test::TintOf;
using skin_test::Where;

// Qt object names, looked up with findChild<QPushButton*>, so each entry must be a push button
// carrying exactly this name; another type under the same name gives null. The centre button is a
// check box and the more-functions arrow is tinted differently, so the test adds those two itself.
const char* const kPadButtons[] = {
    "m_btnUp",        "m_btnDown",      "m_btnLeft",       "m_btnRight",        "m_btnNorthWest",
    "m_btnNorthEast", "m_btnSouthWest", "m_btnSouthEast",  "m_btnScale1",       "m_btnScale2",
    "m_btnFocusUp",   "m_btnFocusDown", "m_btnApertureUp", "m_btnApertureDown",
};

// A panel alone on the page's ground, as below the live view's trees.
template <class Panel>
Panel* OnPage(QDialog& page)
{
    // Without margins the panel starts at the page's edge and takes its whole width. The page
    // becomes the panel's parent and deletes it, so the returned pointer is good only as long as
    // the page lives.
    auto* pLayout = new QVBoxLayout(&page);
    pLayout->setContentsMargins(0, 0, 0, 0);
    auto* pPanel = new Panel(&page);
    pLayout->addWidget(pPanel);
    return pPanel;
}

TEST(PtzSkinLook, PadAndLensButtonsDrawTheirIconsByState)
{
    // Declared ahead of the page: locals go in reverse order, so the page and its panel are gone
    // before the skinned program is.
    skin_test::SkinnedProgram program;
    ASSERT_TRUE(program.HasSheet());
    QDialog page;
    GXM::QPtzCtrl& panel = *OnPage<GXM::QPtzCtrl>(page);
    // As for a camera the operator may steer.
    panel.DisablePtzCtrl(false);
    ASSERT_TRUE(panel.isEnabled());
    ASSERT_TRUE(live_test::Show(page, 200, panel.GetPanelHeight()));
    const QImage shot = Save(page.grab().toImage(), "skin-ptz-panel");
    const char* pszSee = "see skin-ptz-panel.png";

    QWidget* pCircle = panel.findChild<QWidget*>("wgtCircleBg");
    ASSERT_NE(pCircle, nullptr);
    const QRect circle = Where(pCircle, &page);
    // Six pixels below the top on the middle column lies inside the round, while the next check's
    // pixel near the corner does not. With a circle 100 wide, the point (2, 2) is about 68 from
    // the centre, beyond the radius of 50.
    EXPECT_TRUE(Near(shot.pixelColor(circle.center().x(), circle.top() + 6), Role(QSkinPalette::Panel), 8))
        << "the pad's round ground: " << Name(shot.pixelColor(circle.center().x(), circle.top() + 6)) << "; "
        << pszSee;
    EXPECT_TRUE(Near(shot.pixelColor(circle.left() + 2, circle.top() + 2), Role(QSkinPalette::Window), 4))
        << "its corners are outside the round; " << pszSee;

    std::vector<QAbstractButton*> buttons;
    for (const char* pszName : kPadButtons) {
        auto* pButton = panel.findChild<QPushButton*>(pszName);
        ASSERT_NE(pButton, nullptr) << pszName;
        buttons.push_back(pButton);
    }
    auto* pCenter = panel.findChild<QCheckBox*>("m_btnCenter");
    auto* pMore = panel.findChild<QPushButton*>("btnMoreFun");
    ASSERT_TRUE(pCenter != nullptr && pMore != nullptr);
    // These two go last. From here on the order is fixed, as lightest[i] is later compared with
    // buttons[i].
    buttons.push_back(pCenter);
    buttons.push_back(pMore);

    std::vector<int> lightest;
    for (QAbstractButton* pButton : buttons) {
        const std::string strName = pButton->objectName().toStdString();
        const QRect rect = Where(pButton, &page);
        // One pixel in from the button's corner stands for its ground, so a picture must leave
        // that pixel free. The checks below measure the icon against this colour and not against a
        // fixed one.
        const QColor ground = shot.pixelColor(rect.left() + 1, rect.top() + 1);
        EXPECT_GE(CountUnlike(shot, rect, ground), 10) << strName << " draws its icon; " << pszSee;
        lightest.push_back(qGray(Lightest(shot, rect).rgb()));
        // Grey values from 0 to 255: on a ground of 40 the lightest pixel must be above 100.
        EXPECT_GT(lightest.back(), qGray(ground.rgb()) + 60) << strName << " reads; " << pszSee;
        EXPECT_LE(qGray(ground.rgb()), qGray(Role(QSkinPalette::Hover).rgb()) + 8)
            << strName << " sits on a dark ground, not a framed light button: " << Name(ground);
        // The more-functions arrow is checked while the area is hidden, its ordinary state.
        skin_test::ExpectIconTints(pButton, strName.c_str(), pButton->iconSize(), pButton != pMore);
    }

    // 3D positioning on: the centre button's picture in the accent.
    pCenter->setChecked(true);
    const QImage on = Save(page.grab().toImage(), "skin-ptz-panel-3d");
    const QRect center = Where(pCenter, &page);
    int nAccent = 0;
    // QRect's bottom() and right() are the last row and column inside the rectangle, hence the
    // inclusive bounds.
    for (int y = center.top(); y <= center.bottom(); ++y) {
        for (int x = center.left(); x <= center.right(); ++x)
            nAccent += Near(on.pixelColor(x, y), Role(QSkinPalette::Accent), 24) ? 1 : 0;
    }
    EXPECT_GE(nAccent, 8) << "see skin-ptz-panel-3d.png";
    // Back to the unchecked picture, so that the disabled shot differs from the first one by the
    // disabled state alone.
    pCenter->setChecked(false);

    // A camera that may not be steered: every picture dims but still shows.
    panel.DisablePtzCtrl(true);
    const QImage disabled = Save(page.grab().toImage(), "skin-ptz-panel-disabled");
    for (size_t i = 0; i < buttons.size(); ++i) {
        const std::string strName = buttons[i]->objectName().toStdString();
        const QRect rect = Where(buttons[i], &page);
        const int nLightest = qGray(Lightest(disabled, rect).rgb());
        // Two bounds hold the dimmed icon. If its lightest pixel was 200 when enabled, it must now
        // be under 180, and over a ground of 40 it must still exceed 55.
        EXPECT_LT(nLightest + 20, lightest[i])
            << strName << " disabled is dimmer; see skin-ptz-panel-disabled.png";
        EXPECT_GT(nLightest, qGray(disabled.pixelColor(rect.left() + 1, rect.top() + 1).rgb()) + 15)
            << strName << " disabled still shows";
    }
}

TEST(PtzSkinLook, FishEyePadDrawsThePtzIconsByState)
{
    // As in the test above, the program must outlive the page and the bare PTZ panel, so it is
    // declared before both.
    skin_test::SkinnedProgram program;
    ASSERT_TRUE(program.HasSheet());
    QDialog page;
    GXM::QFishEyeCtrl* pPad = OnPage<GXM::QFishEyeCtrl>(page);
    // A display mode the pad can move in.
    pPad->SetFishEyeMode(0, 2, 0);
    ASSERT_TRUE(live_test::Show(page, 200, pPad->GetPanelHeight()));
    const QImage shot = Save(page.grab().toImage(), "skin-fisheye-pad");
    const char* pszSee = "see skin-fisheye-pad.png";

    // The PTZ panel's picture for the same move; none for the rotations, which only the pad has.
    GXM::QPtzCtrl ptz;
    // The left name is looked up on the pad, the right one on the PTZ panel. A null right name
    // skips the comparison with the panel but none of the other checks.
    const struct {
        const char* pszName;
        const char* pszPtz;
    } rows[] = {
        {"m_btnUp", "m_btnUp"},       {"m_btnDown", "m_btnDown"},  {"m_btnLeft", "m_btnLeft"},
        {"m_btnRight", "m_btnRight"}, {"m_btnAdd", "m_btnScale1"}, {"m_btnDec", "m_btnScale2"},
        {"m_btnS", nullptr},          {"m_btnN", nullptr},
    };
    // All three are filled once a row, so index i means the same button in them and in rows.
    std::vector<QPushButton*> buttons;
    std::vector<QImage> pictures;
    std::vector<int> lightest;
    for (const auto& row : rows) {
        auto* pButton = pPad->findChild<QPushButton*>(row.pszName);
        ASSERT_NE(pButton, nullptr) << row.pszName;
        ASSERT_TRUE(pButton->isEnabled()) << row.pszName;
        buttons.push_back(pButton);
        const QRect rect = Where(pButton, &page);
        const QColor ground = shot.pixelColor(rect.left() + 1, rect.top() + 1);
        EXPECT_LE(qGray(ground.rgb()), qGray(Role(QSkinPalette::Hover).rgb()) + 8)
            << row.pszName << " sits on a dark ground, not a framed light button: " << Name(ground);
        EXPECT_GE(CountUnlike(shot, rect, ground), 10) << row.pszName << " draws its icon; " << pszSee;
        lightest.push_back(qGray(Lightest(shot, rect).rgb()));
        EXPECT_GT(lightest.back(), qGray(ground.rgb()) + 60) << row.pszName << " reads; " << pszSee;
        skin_test::ExpectIconTints(pButton, row.pszName, pButton->iconSize());
        const QImage picture = pButton->icon().pixmap(pButton->iconSize()).toImage();
        // The picture is compared with those of the earlier rows and added only afterwards, or it
        // would meet itself and fail. Eight rows make 28 comparisons, so every pair is covered.
        for (const QImage& other : pictures)
            EXPECT_TRUE(picture != other) << row.pszName << " has a picture of its own";
        pictures.push_back(picture);
        if (row.pszPtz == nullptr)
            continue;
        auto* pSame = ptz.findChild<QPushButton*>(row.pszPtz);
        ASSERT_NE(pSame, nullptr) << row.pszPtz;
        // The panel's icon is drawn at the pad button's icon size, not its own: images of
        // different sizes are never equal, even when they show the same icon.
        EXPECT_TRUE(picture == pSame->icon().pixmap(pButton->iconSize()).toImage())
            << row.pszName << " draws the PTZ panel's " << row.pszPtz;
    }

    // Held: framed in the accent, as the PTZ panel's buttons are.
    QPushButton* pHeld = buttons.front();
    // setDown() changes only the look; Qt emits neither pressed nor clicked for it, unlike a real
    // mouse press.
    pHeld->setDown(true);
    const QImage held = Save(page.grab().toImage(), "skin-fisheye-pad-held");
    const QRect heldRect = Where(pHeld, &page);
    // The middle of the button's top row, where the frame runs and the icon does not reach.
    EXPECT_TRUE(Near(held.pixelColor(heldRect.center().x(), heldRect.top()), Role(QSkinPalette::Accent), 24))
        << Name(held.pixelColor(heldRect.center().x(), heldRect.top())) << "; see skin-fisheye-pad-held.png";
    // Released before the next shot, or the first button would be drawn held as well as disabled
    // and its brightness could not be compared.
    pHeld->setDown(false);

    // A display mode that cannot move: every picture dims but still shows.
    pPad->SetFishEyeMode(0, 1, 0);
    const QImage disabled = Save(page.grab().toImage(), "skin-fisheye-pad-disabled");
    for (size_t i = 0; i < buttons.size(); ++i) {
        // The test disables no button itself: the change of the middle argument from 2 to 1 must
        // have done it, for all eight buttons.
        ASSERT_FALSE(buttons[i]->isEnabled()) << rows[i].pszName;
        const QRect rect = Where(buttons[i], &page);
        const int nLightest = qGray(Lightest(disabled, rect).rgb());
        // The same bounds as for the PTZ panel: at least 21 grey levels darker than when enabled,
        // yet more than 15 above the ground.
        EXPECT_LT(nLightest + 20, lightest[i])
            << rows[i].pszName << " disabled is dimmer; see skin-fisheye-pad-disabled.png";
        EXPECT_GT(nLightest, qGray(disabled.pixelColor(rect.left() + 1, rect.top() + 1).rgb()) + 15)
            << rows[i].pszName << " disabled still shows";
    }
}

}  // namespace
