// The progress window around work that blocks the GUI thread: shown with its
// two lines while the work runs, gone after.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QProgressBar>

#include <clocale>

#include "progresspane/ProgressPane.h"

namespace {

QWidget* FindPane()
{
    for (QWidget* pWidget : QApplication::topLevelWidgets())
        if (pWidget->objectName() == QLatin1String("ProgressPane"))
            return pWidget;
    return nullptr;
}

QString LineOf(const char* pszName)
{
    QWidget* pPane = FindPane();
    QLabel* pLabel = pPane ? pPane->findChild<QLabel*>(QLatin1String(pszName)) : nullptr;
    return pLabel ? pLabel->text() : QStringLiteral("<none>");
}

TEST(ProgressPane, ShowsTheWorkAndItsLineUntilTakenDown)
{
    EXPECT_FALSE(progresspane::UnInitProgress()) << "nothing made yet";
    progresspane::StartWork("before");
    EXPECT_EQ(nullptr, FindPane()) << "no window before InitProgress";

    ASSERT_TRUE(progresspane::InitProgress());
    ASSERT_NE(nullptr, FindPane());
    EXPECT_FALSE(FindPane()->isVisible()) << "made, not shown yet";
    progresspane::StartWork("Showing task...");
    EXPECT_TRUE(FindPane()->isVisible());
    EXPECT_EQ(QString("Showing task..."), LineOf("ProgressPaneWork"));
    progresspane::SetText("Please waiting...");
    EXPECT_EQ(QString("Please waiting..."), LineOf("ProgressPaneText"));
    // UTF-8 in, and a null text reads as empty.
    progresspane::SetText("\xe8\xaf\xb7\xe7\xa8\x8d\xe5\x80\x99");
    EXPECT_EQ(QString::fromUtf8("\u8bf7\u7a0d\u5019"), LineOf("ProgressPaneText"));
    progresspane::SetText(nullptr);
    EXPECT_TRUE(LineOf("ProgressPaneText").isEmpty());
    // A second InitProgress keeps the one window.
    EXPECT_TRUE(progresspane::InitProgress());
    int nPanes = 0;
    for (QWidget* pWidget : QApplication::topLevelWidgets())
        nPanes += pWidget->objectName() == QLatin1String("ProgressPane") ? 1 : 0;
    EXPECT_EQ(1, nPanes);

    EXPECT_TRUE(progresspane::UnInitProgress());
    EXPECT_EQ(nullptr, FindPane());
    EXPECT_FALSE(progresspane::UnInitProgress());
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    // Without an application object there is nothing to show a window with.
    if (progresspane::InitProgress()) {
        ADD_FAILURE() << "InitProgress without a QApplication";
        return 1;
    }
    static QApplication* application = new QApplication(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    Q_UNUSED(application);
    return RUN_ALL_TESTS();
}

// Fontconfig keeps its caches for the life of the process.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}
