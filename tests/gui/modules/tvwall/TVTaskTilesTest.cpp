// The wall's tasks as tiles of the task strip: listed in order after the tile
// of a new task, drawn with their windows, opened, renamed in place and
// deleted from the tile, on the demo wall.
#include "TVWallSimFixture.h"

#include "gui/common/QCommonCtrl/QZRLineEdit.h"
#include "gui/support/SkinLook.h"

namespace {

using namespace tvwall_test;

class TVTaskTiles : public TVWallSim {
protected:
    std::vector<std::string> PlatformTaskNames()
    {
        std::lock_guard<std::mutex> guard(m_sim.Groups().mutex);
        std::vector<std::string> names;
        for (const auto& t : m_sim.Groups().wallTasks[platformsim::kDemoTvWallId])
            names.push_back(t.name);
        return names;
    }
    void SaveTask(const char* pszName, const char* pszChannel)
    {
        SelectWnd(1, 0);
        ASSERT_EQ(0, m_page->BoundChnlToWnd(pszChannel));
        const QString strName = QString::fromUtf8(pszName);
        Editor()->m_askTaskName = [strName](QString& strOut) {
            strOut = strName;
            return true;
        };
        Click("m_btnSaveTask");
    }
    QStringList TileNames() const
    {
        QStringList names;
        for (QScreenThumbnail* pTile : Editor()->TaskTiles())
            names << pTile->InfoText();
        return names;
    }
};

TEST_F(TVTaskTiles, TasksAreTilesThatOpenRenameAndDeleteTheirTask)
{
    BoxAnswers boxes(*m_services);
    ASSERT_TRUE(WallLoaded(*m_page, 3));
    ASSERT_TRUE(live_test::WaitFor([&] { return Editor()->NewTaskTile() != nullptr; }))
        << "a wall without tasks offers the new task's tile";
    EXPECT_TRUE(Editor()->TaskTiles().empty());
    SelectWnd(1, 0);
    Click("m_btnOpenWnd_4");
    ASSERT_NO_FATAL_FAILURE(SaveTask("Gate", kLane1));
    ASSERT_TRUE(live_test::WaitFor([&] { return TileNames() == QStringList{"Gate"}; }));
    const int nGate = Editor()->CurTaskId();
    Click("m_btnMatrix");
    Click("m_btnNewTask");
    SelectWnd(2, 0);
    ASSERT_NO_FATAL_FAILURE(SaveTask("Yard", kSentry));
    ASSERT_TRUE(live_test::WaitFor([&] { return TileNames() == (QStringList{"Gate", "Yard"}); }));
    const int nYard = Editor()->CurTaskId();
    EXPECT_TRUE(Editor()->TaskTile(nYard)->IsSelected());
    EXPECT_FALSE(Editor()->TaskTile(nGate)->IsSelected());
    EXPECT_TRUE(Editor()->TaskTile(nGate)->IsOnline()) << "the task the wall shows";
    EXPECT_FALSE(Editor()->TaskTile(nYard)->IsOnline());

    // A click on a tile of the task strip opens its task, drawn in the tile: the left screen's four
    // windows, the other two whole.
    QTest::mouseClick(Editor()->TaskListButton(), Qt::LeftButton);
    ASSERT_TRUE(Editor()->TaskTile(nGate)->isVisible());
    QTest::mouseClick(Editor()->TaskTile(nGate)->Button(), Qt::LeftButton);
    EXPECT_FALSE(Editor()->ListArea()->isVisible());
    ASSERT_TRUE(live_test::WaitFor([&] { return Editor()->StepModel()->rowCount() == 1; }));
    EXPECT_EQ(nGate, Editor()->CurTaskId());
    EXPECT_TRUE(Editor()->TaskTile(nGate)->IsSelected());
    EXPECT_FALSE(Editor()->TaskTile(nYard)->IsSelected());
    QScreenThumbnail* pGate = Editor()->TaskTile(nGate);
    ASSERT_TRUE(live_test::WaitFor([&] {
        pGate->Button()->grab();
        return pGate->Button()->Rects().size() == 4 + 2;
    })) << pGate->Button()->Rects().size();
    QTest::mouseClick(Editor()->TaskListButton(), Qt::LeftButton);
    ASSERT_TRUE(pGate->isVisible());
    skin_test::Save(m_page->grab().toImage(), "tvwall-task-tiles");
    QTest::mouseClick(Editor()->TaskListButton(), Qt::LeftButton);

    // Renamed in place: a refused name goes back, a good one reaches the platform.
    QScreenThumbnail* pYard = Editor()->TaskTile(nYard);
    boxes.Clear();
    pYard->InfoEdit()->setReadOnly(false);
    pYard->InfoEdit()->setText("A&B");
    pYard->OnFinishEditTitle();
    EXPECT_EQ(QStringList{"&<>'\" can't exist in task name"}, boxes.Texts());
    EXPECT_EQ("Yard", pYard->InfoText().toStdString());
    pYard->InfoEdit()->setReadOnly(false);
    pYard->InfoEdit()->setText(QString::fromUtf8("Yard 后院"));
    pYard->OnFinishEditTitle();
    ASSERT_TRUE(live_test::WaitFor([&] {
        return PlatformTaskNames() == (std::vector<std::string>{"Gate", "Yard 后院"});
    }));
    EXPECT_EQ(QString::fromUtf8("Yard 后院"), Editor()->TaskTile(nYard)->InfoText());

    // Deleted from its tile: the tile and the platform's task go.
    boxes.Clear();
    QMetaObject::invokeMethod(Editor()->TaskTile(nYard), "OnDeleteBtnClicked");
    ASSERT_TRUE(live_test::WaitFor([&] { return PlatformTaskNames() == std::vector<std::string>{"Gate"}; }));
    ASSERT_TRUE(live_test::WaitFor([&] { return TileNames() == QStringList{"Gate"}; }));
    EXPECT_EQ(nullptr, Editor()->TaskTile(nYard));
    EXPECT_EQ(nGate, Editor()->CurTaskId()) << "deleting another task keeps the open one";

    // The new task's tile starts an empty task.
    QTest::mouseClick(Editor()->TaskListButton(), Qt::LeftButton);
    ASSERT_TRUE(Editor()->NewTaskTile()->isVisible());
    QTest::mouseClick(Editor()->NewTaskTile()->Button(), Qt::LeftButton);
    EXPECT_EQ(-1, Editor()->CurTaskId());
    EXPECT_EQ(0, Editor()->StepModel()->rowCount());
    EXPECT_FALSE(Editor()->TaskTile(nGate)->IsSelected());
}

}  // namespace
