// Typing that an edit refuses is said where it is typed: the settings' number
// edits name the values they take, the preset name the characters it refuses;
// spaces in a preset's name stay.
#include <QLineEdit>
#include <QTest>
#include <QToolTip>

#include "AppTestSupport.h"
#include "gui/common/ptz/QPreSetPosDlg.h"
#include "gui/common/ptz/QPtzCtrl.h"
#include "gui/modules/localconfig/QLocalConfigCtrl.h"

namespace {

TEST(RefusedInput, ARefusedKeyIsSaidAndSpacesInAPresetNameStay)
{
    GXM::QPtzCtrl ptz;
    GXM::QPreSetPosDlg preset(&ptz);
    preset.show();
    QLineEdit* pName = preset.NameEdit();
    ASSERT_TRUE(apptest::WaitFor([&] { return pName->isVisible(); })) << "waited for the name edit";
    // Without a camera the dialog waits disabled; the edit is what is tried here.
    preset.setEnabled(true);
    pName->setEnabled(true);
    pName->setFocus();
    QTest::keyClicks(pName, "Gate 2");
    EXPECT_EQ(QString("Gate 2"), pName->text());
    QToolTip::hideText();
    QTest::keyClicks(pName, "<");
    EXPECT_EQ(QString("Gate 2"), pName->text());
    EXPECT_TRUE(apptest::WaitFor([] { return !QToolTip::text().isEmpty(); }))
        << "waited for the refusal's tip";

    GXM::QLocalConfigCtrl settings;
    settings.resize(972, 750);
    settings.show();
    // Two to ten pictures a burst: "11" is refused at its second key.
    auto* pCount = settings.findChild<QLineEdit*>("picNumEdit");
    ASSERT_NE(nullptr, pCount);
    pCount->clear();
    QToolTip::hideText();
    QTest::keyClicks(pCount, "11");
    EXPECT_EQ(QString("1"), pCount->text());
    EXPECT_TRUE(apptest::WaitFor([] { return QToolTip::text().contains("2-10"); }))
        << "waited for the allowed values, saw \"" << QToolTip::text().toStdString() << "\"";
}

}  // namespace
