// The alarm scheme module against the simulated platform through the SDK: a
// scheme made in the wizard, kept by the platform, seen by other clients,
// exported and imported; package files refused whole, and bad schemes passed over.
#include <gtest/gtest.h>

#include <QTreeWidgetItemIterator>
#include <algorithm>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Module/RWSDKModuleFactory.h"
#include "SchemeSimFixture.h"
#include "client/components/AlarmSchemeData.h"
#include "client/components/XMLAlarmParser.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "gui/common/IPageServices.h"
#include "gui/common/QCommon.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/devicetree/TreeItem.h"
#include "gui/modules/alarmscheme/CAlarmSchemeBook.h"
#include "gui/modules/alarmscheme/CSchemePackage.h"
#include "gui/modules/alarmscheme/QAlarmMultiSetPanels.h"
#include "gui/modules/alarmscheme/QAlarmSchemeConfigDlg.h"
#include "gui/modules/alarmscheme/QAlarmSchemeListDlg.h"
#include "gui/modules/alarmscheme/QAlarmSchemeMainDlg.h"
#include "gui/modules/alarmscheme/QAlarmSchemePages.h"
#include "gui/modules/alarmscheme/QAlarmSchemeSourceDlg.h"
#include "gui/support/LiveTestSupport.h"
#include "gui/support/OrganisationBuilds.h"
#include "gui/support/SkinLook.h"
#include "gui/support/TestPageServices.h"

namespace {

using namespace GXM;

using schemetest::OtherClient;

class SchemeDialogSimTest : public schemetest::SchemeSimFixture, protected guitest::QuestionLog {
protected:
    int RowOf(QAlarmSchemeListDlg* list, const QString& name)
    {
        for (int row = 0; row < list->Model()->rowCount(); ++row)
            if (list->Model()->item(row, QAlarmSchemeListDlg::COL_NAME)->text() == name)
                return row;
        return -1;
    }
    bool Settled(QAlarmSchemeListDlg* list, const std::string& name)
    {
        const SchemeListInfo_t* row = list->Book()->Row(name);
        return row && row->dbId > 0 && !list->Book()->IsUploading(name) && list->Book()->Record(name);
    }
    QString LastBox() const { return Boxes().empty() ? QString() : Boxes().back(); }
    size_t StoredCount()
    {
        std::lock_guard<std::mutex> guard(m_sim.Groups().mutex);
        return m_sim.Groups().schemes.size();
    }
};

// What the wizard made, the way it comes back from the platform.
void ExpectSameScheme(const AlarmScheme_t& want, const AlarmScheme_t& got)
{
    EXPECT_EQ(want.name, got.name);
    EXPECT_EQ(want.description, got.description);
    EXPECT_EQ(want.defaultLevel, got.defaultLevel);
    EXPECT_EQ(want.periods.size(), got.periods.size());
    ASSERT_EQ(want.sources.size(), got.sources.size());
    auto a = want.sources.begin();
    for (auto b = got.sources.begin(); b != got.sources.end(); ++a, ++b) {
        EXPECT_EQ(a->deviceCode, b->deviceCode);
        EXPECT_EQ(a->channelNum, b->channelNum);
        EXPECT_EQ(a->inputNum, b->inputNum);
        EXPECT_EQ(a->alarmType, b->alarmType);
        EXPECT_EQ(a->displayName, b->displayName);
    }
}

TEST_F(SchemeDialogSimTest, WizardSchemeIsSavedSeenElsewhereFoundAfterALogInAndImportedBackIdentical)
{
    OtherClient watcher;
    ASSERT_TRUE(watcher.LogIn(m_sim.Port()));
    QAlarmSchemeListDlg watching(nullptr);
    AttachPageServices(&watching, m_services);
    watching.SetComponents(watcher.init->OwnDeviceInfo(), watcher.alarm);

    QAlarmSchemeMainDlg dlg;

    AttachPageServices(&dlg, m_services);
    dlg.Init(DeviceInfo(), m_alarm, m_entity.get());
    dlg.resize(1024, 768);
    dlg.show();
    QAlarmSchemeListDlg* list = dlg.List();
    QAlarmSchemeConfigDlg* wizard = dlg.Wizard();
    ASSERT_TRUE(live_test::WaitFor([&] { return RowOf(list, "Demo watch") >= 0; }));
    // The demo scheme lists one source per entry, each named from the organisation.
    const AlarmScheme_t* demo = list->Book()->Record("Demo watch");
    ASSERT_NE(nullptr, demo);
    EXPECT_EQ(12u, demo->sources.size());
    EXPECT_EQ(2u, list->TimeTemplates().size());
    skin_test::Save(dlg.grab().toImage(), "alarmscheme-list");

    QTest::mouseClick(list->Button("m_btnAdd"), Qt::LeftButton);
    ASSERT_TRUE(wizard->isVisible());
    EXPECT_FALSE(list->isVisible());
    EXPECT_FALSE(wizard->PreButton()->isVisible());
    EXPECT_FALSE(wizard->FinishButton()->isVisible());

    // Page checks keep the operator where the input is wrong.
    const struct {
        const char* name;
        const char* message;
    } kBadNames[] = {
        {"", "Be true that the schemeName is not empty."},
        {"   ", "Be true that the schemeName is not include space."},
        {"Night<watch>", "Be true that the schemeName is not include \\%\"&<>'"},
    };
    for (const auto& bad : kBadNames) {
        wizard->GlobalPage()->NameEdit()->setText(QString::fromUtf8(bad.name));
        QTest::mouseClick(wizard->NextButton(), Qt::LeftButton);
        EXPECT_EQ(QString::fromUtf8(bad.message), LastBox()) << bad.name;
        EXPECT_EQ(0, wizard->m_nCurPage) << bad.name;
    }
    wizard->GlobalPage()->NameEdit()->setText(QStringLiteral("Night-watch"));
    wizard->GlobalPage()->DescriptionEdit()->setPlainText(QStringLiteral("Corridor after hours"));
    QTest::mouseClick(wizard->NextButton(), Qt::LeftButton);
    ASSERT_EQ(1, wizard->m_nCurPage);
    QAlarmSchemeSourceDlg* sources = wizard->SourcePage();
    ASSERT_TRUE(sources->isVisible());
    QTest::mouseClick(wizard->NextButton(), Qt::LeftButton);
    EXPECT_EQ(QStringLiteral("Please select the alarm source first!"), LastBox());
    EXPECT_EQ(1, wizard->m_nCurPage);

    ASSERT_TRUE(live_test::WaitFor([&] {
        return sources->DeviceTree()->FindItemById("DEMO-NVR-01$1$0$1") &&
               sources->DeviceTree()->FindItemById("DEMO-NVR-01$1$0$2");
    }));
    // A checked camera without a ticked type is refused, also with a type chosen in the
    // filter row; then two cameras, two types.
    ASSERT_TRUE(sources->DeviceTree()->SetItemCheckById("DEMO-NVR-01$1$0$1", true));
    sources->AlarmTypeCombo()->setCurrentIndex(sources->AlarmTypeCombo()->findData(1));
    ASSERT_GT(sources->AlarmTypeCombo()->currentIndex(), 0);
    QTest::mouseClick(sources->AddButton(), Qt::LeftButton);
    EXPECT_EQ(QStringLiteral("You haven't choose a alarmtype!"), LastBox());
    EXPECT_EQ(0, sources->SourceModel()->rowCount());
    schemetest::TickTypes(sources->AlarmTypeTree(), {1});
    QTest::mouseClick(sources->AddButton(), Qt::LeftButton);
    sources->DeviceTree()->SetItemCheckById("DEMO-NVR-01$1$0$1", false);
    ASSERT_TRUE(sources->DeviceTree()->SetItemCheckById("DEMO-NVR-01$1$0$2", true));
    schemetest::TickTypes(sources->AlarmTypeTree(), {3});
    QTest::mouseClick(sources->AddButton(), Qt::LeftButton);
    ASSERT_EQ(2, sources->SourceModel()->rowCount());
    EXPECT_FALSE(sources->SourceModel()->item(0, 1)->text().isEmpty());
    EXPECT_TRUE(sources->SourceTable()->visualRect(sources->SourceModel()->index(1, 1)).isValid())
        << "the table shows the rows";
    skin_test::Save(dlg.grab().toImage(), "alarmscheme-wizard-sources");

    // Finishing without links asks first; the scheme goes to the platform.
    ClearBoxes();
    QTest::mouseClick(wizard->FinishButton(), Qt::LeftButton);
    ASSERT_EQ(1u, Boxes().size());
    EXPECT_EQ(QStringLiteral("Sure not to set link info"), Boxes()[0]);
    EXPECT_FALSE(wizard->isVisible());
    EXPECT_TRUE(list->isVisible());
    ASSERT_TRUE(live_test::WaitFor([&] { return Settled(list, "Night-watch"); }));
    const AlarmScheme_t made = *list->Book()->Record("Night-watch");
    EXPECT_EQ(2u, made.sources.size());
    platformsim::GroupState::Scheme stored;
    ASSERT_TRUE(Stored("Night-watch", stored));
    EXPECT_EQ("Corridor after hours", stored.desc);

    // The other client hears of it from the platform and lists it.
    ASSERT_TRUE(live_test::WaitFor([&] { return Settled(&watching, "Night-watch"); }));
    EXPECT_GE(watching.NoticeReloads(), 1);
    ExpectSameScheme(made, *watching.Book()->Record("Night-watch"));

    // A log-in made afterwards finds it the same.
    {
        OtherClient later;
        ASSERT_TRUE(later.LogIn(m_sim.Port()));
        QAlarmSchemeListDlg fresh(nullptr);
        AttachPageServices(&fresh, m_services);
        ASSERT_TRUE(live_test::WaitFor([&] {
            fresh.SetComponents(later.init->OwnDeviceInfo(), later.alarm);
            return Settled(&fresh, "Night-watch");
        }));
        ExpectSameScheme(made, *fresh.Book()->Record("Night-watch"));
        fresh.ReleaseComponents();
    }

    // Exported to a package and imported back over itself.
    QTemporaryDir dir;
    const QString path = dir.filePath("night-watch.xml");
    m_services->ChoosePath(path);
    m_services->ChoosePath(path);
    const int row = RowOf(list, "Night-watch");
    ASSERT_GE(row, 0);
    list->Model()->item(row, 0)->setCheckState(Qt::Checked);
    QTest::mouseClick(list->Button("m_btnExport"), Qt::LeftButton);
    EXPECT_EQ(QStringLiteral("Succeeded to export alarm scheme."), LastBox());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("1&"));
    file.close();

    const int64_t oldId = made.schemeId;
    QTest::mouseClick(list->Button("m_btnImport"), Qt::LeftButton);
    EXPECT_EQ(QStringLiteral("The count of scheme file that Imported is:1."), LastBox());
    // Both dialogs start among the user's documents.
    ASSERT_EQ(2, m_services->FileRequests().size());
    EXPECT_EQ(guitest::TestPageServices::FileRequest::Save, m_services->FileRequests()[0].request);
    EXPECT_EQ(guitest::TestPageServices::FileRequest::Open, m_services->FileRequests()[1].request);
    for (const auto& request : m_services->FileRequests())
        EXPECT_EQ(FileKind::Document, request.kind) << request.strCaption.toStdString();
    ASSERT_TRUE(live_test::WaitFor([&] {
        return Settled(list, "Night-watch") && list->Book()->Record("Night-watch")->schemeId != oldId;
    }));
    ExpectSameScheme(made, *list->Book()->Record("Night-watch"));
    const int shown = RowOf(list, "Night-watch");
    ASSERT_GE(shown, 0);
    EXPECT_TRUE(
        list->Table()->visualRect(list->Model()->index(shown, QAlarmSchemeListDlg::COL_NAME)).isValid())
        << "the table shows the row";
    EXPECT_EQ(1, [&] {
        std::lock_guard<std::mutex> guard(m_sim.Groups().mutex);
        int count = 0;
        for (const auto& entry : m_sim.Groups().schemes)
            count += entry.second.name == "Night-watch";
        return count;
    }());
    skin_test::Save(dlg.grab().toImage(), "alarmscheme-list-imported");
    watching.ReleaseComponents();
}

TEST_F(SchemeDialogSimTest, ACheckedDeviceAddsItsChannelsAndItselfAndAZoneWithoutItsRightIsLeftOut)
{
    // Of the alarm host's zones the demo grants the alarm-in right on the third, not on the second.
    const char* kRightless = "DEMO-AH-01$3$0$1";
    const char* kGranted = "DEMO-AH-01$3$0$2";
    // The rights come with the organisation, which may still be on its way.
    ASSERT_TRUE(live_test::WaitFor([&] { return DeviceInfo()->IsRight(kGranted, 0x40, 3); }));
    ASSERT_FALSE(DeviceInfo()->IsRight(kRightless, 0x40, 3));

    QAlarmSchemeMainDlg dlg;
    AttachPageServices(&dlg, m_services);
    dlg.Init(DeviceInfo(), m_alarm, m_entity.get());
    dlg.resize(1024, 768);
    dlg.show();
    QAlarmSchemeConfigDlg* wizard = dlg.Wizard();
    QTest::mouseClick(dlg.List()->Button("m_btnAdd"), Qt::LeftButton);
    ASSERT_TRUE(wizard->isVisible());
    wizard->GlobalPage()->NameEdit()->setText(QStringLiteral("Whole-recorder"));
    QTest::mouseClick(wizard->NextButton(), Qt::LeftButton);
    ASSERT_EQ(1, wizard->m_nCurPage) << LastBox().toStdString();
    QAlarmSchemeSourceDlg* sources = wizard->SourcePage();
    QDeviceTreeWnd* tree = sources->DeviceTree();
    ASSERT_TRUE(live_test::WaitFor(
        [&] { return tree->FindItemById("DEMO-NVR-01$1$0$3") && tree->FindItemById(kRightless); }));
    ASSERT_TRUE(guitest::TreeBuilt(tree->TreeCtrl()));
    const auto tick = [&](std::initializer_list<int> types) {
        schemetest::TickTypes(sources->AlarmTypeTree(), types);
    };

    // Nothing ticked at all: the type is asked for first.
    ClearBoxes();
    QTest::mouseClick(sources->AddButton(), Qt::LeftButton);
    EXPECT_EQ(QStringLiteral("You haven't choose a alarmtype!"), LastBox());

    // The whole recorder with a camera's type and the recorder's own: its four cameras and itself.
    ASSERT_TRUE(tree->SetItemCheckById("DEMO-NVR-01", true));
    tick({1, 16});
    QTest::mouseClick(sources->AddButton(), Qt::LeftButton);
    std::vector<std::pair<int, int>> made;
    {
        wizard->LockConfigAlarmScheme();
        for (const AlarmSchemeSource_t& source : wizard->GetConfigAlarmScheme()->sources)
            if (source.deviceCode == "DEMO-NVR-01")
                made.emplace_back(source.alarmType, source.channelNum);
        wizard->UnLockConfigAlarmScheme();
    }
    EXPECT_EQ((std::vector<std::pair<int, int>>{{1, 0}, {1, 1}, {1, 2}, {1, 3}, {16, -1}}), made);
    EXPECT_EQ(5, sources->SourceModel()->rowCount());
    EXPECT_TRUE(m_services->Notices().isEmpty())
        << "types a channel cannot raise are passed over without a word";
    tree->SetItemCheckById("DEMO-NVR-01", false);

    // The zone without the right is unchecked and left out, and said so.
    ASSERT_TRUE(tree->SetItemCheckById(kRightless, true));
    tick({81});
    QTest::mouseClick(sources->AddButton(), Qt::LeftButton);
    EXPECT_EQ(5, sources->SourceModel()->rowCount());
    EXPECT_EQ(QStringList{"Some channel has no alarm in right!"}, m_services->Notices());
    TreeItem* rightless = tree->FindItemById(kRightless);
    ASSERT_NE(nullptr, rightless);
    EXPECT_FALSE(tree->GetCheckedItems().contains(rightless)) << "unchecked in the tree";

    // The zone with the right is added.
    ASSERT_TRUE(tree->SetItemCheckById(kGranted, true));
    QTest::mouseClick(sources->AddButton(), Qt::LeftButton);
    EXPECT_EQ(6, sources->SourceModel()->rowCount());
    EXPECT_EQ(1, m_services->Notices().size());
    // A zone is an alarm input: it carries its input index and no channel index.
    wizard->LockConfigAlarmScheme();
    std::vector<std::pair<int, int>> zones;
    for (const AlarmSchemeSource_t& source : wizard->GetConfigAlarmScheme()->sources)
        if (source.deviceCode == "DEMO-AH-01")
            zones.emplace_back(source.channelNum, source.inputNum);
    wizard->UnLockConfigAlarmScheme();
    EXPECT_EQ((std::vector<std::pair<int, int>>{{-1, 2}}), zones);
}

// The source page opens clean for every scheme, takes only the types the
// operator can see ticked, names its sources by their type's text, and checks
// against the organisation only the sources a search lists.
TEST_F(SchemeDialogSimTest, TheSourcePageStartsCleanNamesItsSourcesAndChecksOnlyTheListedOnes)
{
    QAlarmSchemeMainDlg dlg;
    AttachPageServices(&dlg, m_services);
    dlg.Init(DeviceInfo(), m_alarm, m_entity.get());
    dlg.resize(1024, 768);
    dlg.show();
    QAlarmSchemeConfigDlg* wizard = dlg.Wizard();
    QTest::mouseClick(dlg.List()->Button("m_btnAdd"), Qt::LeftButton);
    wizard->GlobalPage()->NameEdit()->setText(QStringLiteral("Source-page"));
    QTest::mouseClick(wizard->NextButton(), Qt::LeftButton);
    ASSERT_EQ(1, wizard->m_nCurPage) << LastBox().toStdString();
    QAlarmSchemeSourceDlg* sources = wizard->SourcePage();
    QDeviceTreeWnd* tree = sources->DeviceTree();
    ASSERT_TRUE(live_test::WaitFor([&] { return tree->FindItemById("DEMO-NVR-01$1$0$3"); }));
    ASSERT_TRUE(guitest::TreeBuilt(tree->TreeCtrl()));
    const auto scheme = [&](const std::function<void(AlarmScheme_t&)>& use) {
        wizard->LockConfigAlarmScheme();
        use(*wizard->GetConfigAlarmScheme());
        wizard->UnLockConfigAlarmScheme();
    };

    // The filter row: "All", then the scheme's sound types by their numbers.
    QComboBox* combo = sources->AlarmTypeCombo();
    ASSERT_GT(combo->count(), 2);
    EXPECT_EQ(-1, combo->itemData(0).toInt());
    for (int i = 2; i < combo->count(); ++i)
        EXPECT_LT(combo->itemData(i - 1).toInt(), combo->itemData(i).toInt()) << i;

    // A ticked type under a folded kind is not seen.
    ASSERT_TRUE(tree->SetItemCheckById("DEMO-NVR-01$1$0$1", true));
    schemetest::TickTypes(sources->AlarmTypeTree(), {1});
    QTreeWidgetItem* typeItem = nullptr;
    for (QTreeWidgetItemIterator it(sources->AlarmTypeTree()); *it; ++it)
        if ((*it)->parent() && (*it)->data(0, Qt::UserRole).toInt() == 1)
            typeItem = *it;
    ASSERT_NE(nullptr, typeItem);
    typeItem->parent()->setExpanded(false);
    ClearBoxes();
    QTest::mouseClick(sources->AddButton(), Qt::LeftButton);
    EXPECT_EQ(QStringLiteral("You haven't choose a alarmtype!"), LastBox());
    EXPECT_EQ(0, sources->SourceModel()->rowCount());

    // Unfolded, the camera becomes a source named by its device and channel, of the type's text.
    typeItem->parent()->setExpanded(true);
    QTest::mouseClick(sources->AddButton(), Qt::LeftButton);
    ASSERT_EQ(1, sources->SourceModel()->rowCount());
    const std::string node = tree->FindItemById("DEMO-NVR-01$1$0$1")->GetName();
    scheme([&](AlarmScheme_t& s) {
        ASSERT_EQ(1u, s.sources.size());
        EXPECT_EQ(typeItem->text(0).toStdString(), s.sources.front().baseType);
        EXPECT_NE("1", s.sources.front().baseType);
        EXPECT_NE(std::string::npos, s.sources.front().displayName.find(node))
            << s.sources.front().displayName;
        EXPECT_NE(node, s.sources.front().displayName) << "the device's name comes first";
    });
    const QString shown = sources->SourceModel()->item(0, 1)->text();
    // The same type on the same camera again adds nothing.
    ASSERT_TRUE(tree->SetItemCheckById("DEMO-NVR-01$1$0$1", true));
    QTest::mouseClick(sources->AddButton(), Qt::LeftButton);
    EXPECT_EQ(1, sources->SourceModel()->rowCount());

    // A stale name, a source whose device is gone, and a gone one without a name.
    scheme([&](AlarmScheme_t& s) {
        s.sources.front().displayName = "Old name";
        AlarmSchemeSource_t gone;
        gone.deviceCode = "DEMO-GONE";
        gone.channelNum = 0;
        gone.alarmType = 1;
        gone.displayName = "Gone camera";
        s.sources.push_back(gone);
        gone.displayName.clear();
        gone.channelNum = 1;
        s.sources.push_back(gone);
    });
    // A search lists the kept source under today's name and leaves the hidden gone one alone.
    sources->SearchEdit()->setText(QStringLiteral("Old"));
    QTest::keyClick(sources, Qt::Key_Return);
    ASSERT_EQ(1, sources->SourceModel()->rowCount());
    EXPECT_EQ(shown, sources->SourceModel()->item(0, 1)->text());
    scheme([&](AlarmScheme_t& s) { EXPECT_EQ(3u, s.sources.size()); });
    // Listed, the gone source is erased; the one without a name stays unlisted.
    QTest::keyClick(sources, Qt::Key_Escape);
    EXPECT_EQ(1, sources->SourceModel()->rowCount());
    scheme([&](AlarmScheme_t& s) {
        ASSERT_EQ(2u, s.sources.size());
        EXPECT_EQ("Old name", s.sources.front().displayName) << "only the shown name is refreshed";
        EXPECT_TRUE(s.sources.back().displayName.empty());
    });

    // With 499 sources, one type on three cameras adds one, says the limit once and stops.
    scheme([&](AlarmScheme_t& s) {
        s.sources.clear();
        for (int i = 0; i < 499; ++i) {
            AlarmSchemeSource_t filler;
            filler.deviceCode = "DEMO-NVR-01";
            filler.channelNum = 0;
            filler.alarmType = 5000 + i;
            filler.displayName = "Filler";
            s.sources.push_back(filler);
        }
    });
    for (const char* id : {"DEMO-NVR-01$1$0$1", "DEMO-NVR-01$1$0$2", "DEMO-NVR-01$1$0$3"})
        ASSERT_TRUE(tree->SetItemCheckById(id, true));
    ClearBoxes();
    QTest::mouseClick(sources->AddButton(), Qt::LeftButton);
    EXPECT_EQ((std::vector<QString>{QStringLiteral("The max num of alarm source is 500!")}), Boxes());
    EXPECT_EQ(500, sources->SourceModel()->rowCount());

    // The next scheme opens with nothing ticked in the device tree.
    ASSERT_FALSE(tree->GetCheckedItems().isEmpty());
    AlarmScheme_t next;
    next.name = "Next";
    wizard->InitAlarmScheme(&next, SCHEME_OP_ADD);
    EXPECT_TRUE(tree->GetCheckedItems().isEmpty());
    EXPECT_EQ(0, sources->SourceModel()->rowCount());

    // The type tree and the table name a type as the combo does, whatever its sound entry is called.
    std::map<int, AlarmNotice_t> renamed = wizard->AlarmNotices();
    ASSERT_TRUE(renamed.count(1));
    renamed[1].name = "Sound entry name";
    sources->LoadAlarmScheme(renamed, wizard->SourceAlarmTypeTable());
    const QString typeName = QCommon::CovertAlarmNameByType(1);
    ASSERT_NE(QStringLiteral("Sound entry name"), typeName);
    schemetest::TickTypes(sources->AlarmTypeTree(), {1});
    QStringList typeTexts;
    for (QTreeWidgetItemIterator it(sources->AlarmTypeTree()); *it; ++it)
        if ((*it)->parent() && (*it)->data(0, Qt::UserRole).toInt() == 1)
            typeTexts << (*it)->text(0);
    EXPECT_EQ(QStringList{typeName}, typeTexts);
    ASSERT_TRUE(tree->SetItemCheckById("DEMO-NVR-01$1$0$2", true));
    QTest::mouseClick(sources->AddButton(), Qt::LeftButton);
    ASSERT_EQ(1, sources->SourceModel()->rowCount());
    EXPECT_EQ(typeName, sources->SourceModel()->item(0, 2)->text());
    scheme([&](AlarmScheme_t& s) { EXPECT_EQ(typeName.toStdString(), s.sources.front().baseType); });
}

// A package the reader refuses is refused whole; in a sound package, a
// document that cannot be read or taken is passed over and named, and the
// others go to the platform, as a new log-in finds them.
TEST_F(SchemeDialogSimTest, BrokenPackagesAreRefusedAndBadSchemesAmongGoodOnesArePassedOverByName)
{
    QAlarmSchemeMainDlg dlg;
    AttachPageServices(&dlg, m_services);
    dlg.Init(DeviceInfo(), m_alarm, m_entity.get());
    QAlarmSchemeListDlg* list = dlg.List();
    ASSERT_TRUE(live_test::WaitFor(
        [&] { return RowOf(list, "Demo watch") >= 0 && list->Book()->Record("Demo watch"); }));

    // A sound document to spoil: the demo scheme under another name.
    AlarmSchemeData data;
    ASSERT_EQ(0, m_alarm->GetAlarmSchemeById(list->Book()->Row("Demo watch")->dbId, &data));
    std::string demo;
    {
        std::vector<char> buffer(2 * 1024 * 1024);
        size_t length = 0;
        ASSERT_EQ(0, XMLAlarmParser(&data).SaveToBuffer(buffer.data(), buffer.size(), length, 15));
        demo.assign(buffer.data(), length);
    }
    auto renamed = [&](const std::string& name) {
        std::string text = demo;
        const std::string from = "schemeName=\"Demo watch\"";
        text.replace(text.find(from), from.size(), "schemeName=\"" + name + "\"");
        return text;
    };
    std::string ghost = renamed("Ghost-cameras");
    // One source of many on a device the platform does not have.
    const std::string device = "id=\"DEMO-NVR-01\"";
    ASSERT_NE(std::string::npos, ghost.find(device));
    ghost.replace(ghost.find(device), device.size(), "id=\"GHOST-NVR-9\"");
    // A document whose link carries no configuration text.
    std::string noTodo = renamed("No-todo");
    const size_t todoAt = noTodo.find("<Todo>");
    ASSERT_NE(std::string::npos, todoAt);
    noTodo.erase(todoAt, noTodo.find("</Todo>") + 7 - todoAt);
    ASSERT_EQ(std::string::npos, noTodo.find("Todo"));
    const std::string good = CSchemePackage::Encode({renamed("Fine-one")});
    const std::string spaces = renamed("   ");

    const struct {
        const char* what;
        std::string bytes;
        qint64 size;  // a file grown to this size instead
        const char* says;
    } kCases[] = {
        // A text cut short is read with the bytes there and then refused as a scheme;
        // a file without a count reads as one of no schemes.
        {"cut short", good.substr(0, good.size() / 2), 0, " The scheme file was failed to import!\nScheme 1"},
        {"too large", "", CSchemePackage::kMaxFileBytes + 1, "Scheme parse failed!"},
        {"a row of length zero", "1&0&&", 0, "Scheme parse failed!"},
        {"not a package", "<Alarm/>", 0, " The scheme file was failed to import!"},
        {"nothing that can be taken", CSchemePackage::Encode({spaces}), 0,
         " The scheme file was failed to import!\n"
         "Scheme 1 of the file was refused: Be true that the schemeName is not include space."},
    };
    const size_t before = StoredCount();
    QTemporaryDir dir;
    const QString path = dir.filePath("broken-scheme.xml");
    const auto write = [&](const std::string& bytes, qint64 size) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        if (size > 0) {
            ASSERT_TRUE(file.resize(size));
        }
    };
    for (const auto& c : kCases) {
        ASSERT_NO_FATAL_FAILURE(write(c.bytes, c.size));
        ClearBoxes();
        list->ImportFrom(path);
        ASSERT_EQ(1u, Boxes().size()) << c.what;
        EXPECT_TRUE(Boxes()[0].startsWith(QString::fromUtf8(c.says)))
            << c.what << ": " << Boxes()[0].toStdString();
        EXPECT_FALSE(list->Book()->SaveTimer()->isActive()) << c.what;
    }
    EXPECT_EQ(before, StoredCount());

    // Good schemes around bad ones: the good go in, the bad are named; one without a
    // configuration text is passed over without a word.
    ASSERT_NO_FATAL_FAILURE(write(CSchemePackage::Encode({renamed("Fine-two"), ghost, "<Alarm><AlarmMetadata",
                                                          spaces, renamed("Fine-three"), noTodo}),
                                  0));
    ClearBoxes();
    list->ImportFrom(path);
    ASSERT_EQ(1u, Boxes().size());
    EXPECT_EQ(
        "The count of scheme file that Imported is:2.\n"
        "Scheme Ghost-cameras of the file names devices this platform does not have; it was passed over.\n"
        "Scheme 3 of the file cannot be read; it was passed over.\n"
        "Scheme 4 of the file was refused: Be true that the schemeName is not include space.",
        Boxes()[0].toStdString());
    ASSERT_TRUE(live_test::WaitFor([&] { return Settled(list, "Fine-two") && Settled(list, "Fine-three"); }));
    EXPECT_EQ(before + 2, StoredCount());
    EXPECT_EQ(nullptr, list->Book()->Row("No-todo"));
    {
        OtherClient other;
        ASSERT_TRUE(other.LogIn(m_sim.Port()));
        CAlarmSchemeBook elsewhere;
        elsewhere.SetComponents(other.alarm, other.init->OwnDeviceInfo());
        ASSERT_TRUE(live_test::WaitFor([&] {
            elsewhere.ReloadSchemeList();
            return elsewhere.Schemes().count("Fine-two") == 1 && elsewhere.Schemes().count("Fine-three") == 1;
        }));
        EXPECT_EQ(nullptr, elsewhere.Row("Ghost-cameras"));
        EXPECT_EQ(list->Book()->Record("Demo watch")->sources.size(),
                  elsewhere.Schemes().at("Fine-three").sources.size());
    }

    // A sound package goes in whole, with the demo scheme's sources.
    ASSERT_NO_FATAL_FAILURE(write(good, 0));
    list->ImportFrom(path);
    EXPECT_EQ(QStringLiteral("The count of scheme file that Imported is:1."), LastBox());
    ASSERT_TRUE(live_test::WaitFor([&] { return Settled(list, "Fine-one"); }));
    EXPECT_EQ(list->Book()->Record("Demo watch")->sources.size(),
              list->Book()->Record("Fine-one")->sources.size());

    // An alarm input of an imported scheme is named device "-" input.
    std::string withInput = renamed("With-input");
    ASSERT_NE(std::string::npos, withInput.rfind("</Alarm>"));
    withInput.insert(withInput.rfind("</Alarm>"),
                     "<AlarmEnable schemeID=\"0\" ruleID=\"99\" toDomain=\"\"><Type><AlarmType type=\"85\" "
                     "baseType=\"85\"/></Type><Object><Device id=\"DEMO-AH-01\"><Input num=\"2\"/></Device>"
                     "</Object></AlarmEnable>");
    ASSERT_NO_FATAL_FAILURE(write(CSchemePackage::Encode({withInput}), 0));
    list->ImportFrom(path);
    EXPECT_EQ(QStringLiteral("The count of scheme file that Imported is:1."), LastBox());
    {
        GXM::DeviceInfo host;
        GXM::ChannelInfo input;
        ASSERT_EQ(0, DeviceInfo()->GetDeviceInfo("DEMO-AH-01", host));
        ASSERT_EQ(0, DeviceInfo()->GetChannelBaseInfo("DEMO-AH-01$3$0$2", input));
        const AlarmScheme_t* pImported = list->Book()->Record("With-input");
        ASSERT_NE(nullptr, pImported);
        std::vector<std::string> inputs;
        for (const AlarmSchemeSource_t& source : pImported->sources)
            if (source.inputNum >= 0)
                inputs.push_back(source.displayName);
        EXPECT_EQ(std::vector<std::string>{host.m_strName + "-" + input.m_strName}, inputs);
    }
    ASSERT_TRUE(live_test::WaitFor([&] { return Settled(list, "With-input"); }));
}

}  // namespace

namespace {

using namespace GXM;

class SchemeListOpsSimTest : public SchemeDialogSimTest {
protected:
    QComboBox* TemplateBox(QAlarmSchemeListDlg* list, int row)
    {
        const QModelIndex cell = list->Model()->index(row, QAlarmSchemeListDlg::COL_TIME);
        list->OnTableViewAlarmSchemeClicked(cell);
        return qobject_cast<QComboBox*>(list->Table()->indexWidget(cell));
    }
    void ClickAction(QAlarmSchemeListDlg* list, int row)
    {
        list->OnTableViewAlarmSchemeClicked(list->Model()->index(row, QAlarmSchemeListDlg::COL_ACTION));
    }
    int32_t StoredStatus(const char* name)
    {
        platformsim::GroupState::Scheme stored;
        return Stored(name, stored) ? stored.status : -1;
    }
};

TEST_F(SchemeListOpsSimTest, LaunchCloseTemplateAndDeleteGoToThePlatform)
{
    QAlarmSchemeMainDlg dlg;
    AttachPageServices(&dlg, m_services);
    dlg.Init(DeviceInfo(), m_alarm, m_entity.get());
    dlg.resize(1024, 600);
    dlg.show();
    QAlarmSchemeListDlg* list = dlg.List();
    ASSERT_TRUE(live_test::WaitFor([&] { return Settled(list, "Demo watch"); }));
    auto row = [&] { return RowOf(list, "Demo watch"); };
    // One row is selected at a time, so a check never spreads over a selection.
    EXPECT_EQ(QAbstractItemView::SingleSelection, list->Table()->selectionMode());
    EXPECT_EQ(65, list->Table()->columnWidth(0));
    EXPECT_EQ(130, list->Table()->columnWidth(2));

    // Launched schemes are neither deleted nor exported.
    list->Model()->item(row(), 0)->setCheckState(Qt::Checked);
    QTest::mouseClick(list->Button("m_btnDel"), Qt::LeftButton);
    EXPECT_EQ(QStringLiteral("Alarm scheme: Demo watch is opened, can not be deleted"), LastBox());
    EXPECT_EQ(Qt::Unchecked, list->Model()->item(row(), 0)->checkState()) << "the table is drawn again";
    list->Model()->item(row(), 0)->setCheckState(Qt::Checked);
    QTest::mouseClick(list->Button("m_btnExport"), Qt::LeftButton);
    EXPECT_EQ(QStringLiteral("Can't export alarm scheme which is opening"), LastBox());

    // Closing is sent; a second click before the answer is told to wait.
    ClickAction(list, row());
    EXPECT_TRUE(list->Book()->IsUploading("Demo watch"));
    ClickAction(list, row());
    EXPECT_EQ(QStringLiteral("Alarm scheme: Demo watch is uploading, please wait a moment"), LastBox());
    ASSERT_TRUE(
        live_test::WaitFor([&] { return Settled(list, "Demo watch") && StoredStatus("Demo watch") == 0; }));
    EXPECT_EQ(0, list->Book()->Row("Demo watch")->status);

    // Without a template it does not launch again; a template chosen in its cell is saved.
    ClickAction(list, row());
    EXPECT_EQ(QStringLiteral("Please select launch time first"), LastBox());
    EXPECT_EQ(0, StoredStatus("Demo watch"));
    QComboBox* box = TemplateBox(list, row());
    ASSERT_NE(nullptr, box);
    ASSERT_EQ(2, box->count());
    box->setCurrentIndex(box->findText(QStringLiteral("Workdays")));
    ASSERT_TRUE(live_test::WaitFor([&] {
        platformsim::GroupState::Scheme stored;
        return Settled(list, "Demo watch") && Stored("Demo watch", stored) && stored.templateId == 2;
    }));
    EXPECT_EQ(QStringLiteral("Workdays"), list->Model()->item(row(), QAlarmSchemeListDlg::COL_TIME)->text());
    ClickAction(list, row());
    ASSERT_TRUE(
        live_test::WaitFor([&] { return Settled(list, "Demo watch") && StoredStatus("Demo watch") == 1; }));
    skin_test::Save(dlg.grab().toImage(), "alarmscheme-list-launched");

    // Closed all at once from the header's panel, then deleted.
    list->OnSelectAllSchemeRows(QAlarmSchemeListDlg::COL_ACTION, true);
    ASSERT_TRUE(list->StatusPanel()->isVisible());
    EXPECT_FALSE(list->TemplatePanel()->isVisible());
    list->SetMultiStatus(0);
    EXPECT_TRUE(list->IsMultiSetReady());
    ASSERT_TRUE(
        live_test::WaitFor([&] { return Settled(list, "Demo watch") && StoredStatus("Demo watch") == 0; }));
    list->Model()->item(row(), 0)->setCheckState(Qt::Checked);
    QTest::mouseClick(list->Button("m_btnDel"), Qt::LeftButton);
    EXPECT_EQ(nullptr, list->Book()->Row("Demo watch"));
    ASSERT_TRUE(
        live_test::WaitFor([&] { return StoredCount() == 0 && !list->Book()->IsUploading("Demo watch"); }));
    EXPECT_EQ(0, list->Model()->rowCount());
    QTest::mouseClick(list->Button("m_btnExport"), Qt::LeftButton);
    EXPECT_EQ(QStringLiteral("Please add alarm scheme firstly."), LastBox());
}

// The platform's own scheme names its template and description in its list row
// only (its document has templateID 0 and no "Other"): closing it, launching it
// again and closing all keep both on the platform, as a new log-in reads them.
class SchemeRowFieldsSimTest : public SchemeListOpsSimTest {
protected:
    void SetUp() override
    {
        StartDemoSim();
        platformsim::InstallDemoAlarmScheme(m_sim.Groups());
        platformsim::InstallDemoTimeTemplates(m_sim.Groups());
        LogIn(true);
    }
    // The platform's row of the scheme: template, description and status.
    std::string StoredRow(const char* name)
    {
        platformsim::GroupState::Scheme stored;
        if (!Stored(name, stored))
            return "none";
        return std::to_string(stored.templateId) + " " + stored.desc + " " + std::to_string(stored.status);
    }
};

TEST_F(SchemeRowFieldsSimTest, ClosingAndLaunchingKeepTheSchemesTemplateAndDescriptionOnThePlatform)
{
    QAlarmSchemeMainDlg dlg;
    AttachPageServices(&dlg, m_services);
    dlg.Init(DeviceInfo(), m_alarm, m_entity.get());
    dlg.show();
    QAlarmSchemeListDlg* list = dlg.List();
    ASSERT_TRUE(live_test::WaitFor([&] { return Settled(list, "Demo watch"); }));
    ASSERT_EQ("1 Demo site alarms 1", StoredRow("Demo watch"));
    auto row = [&] { return RowOf(list, "Demo watch"); };
    auto cell = [&](int column) { return list->Model()->item(row(), column)->text().toStdString(); };
    ASSERT_EQ("All day", cell(QAlarmSchemeListDlg::COL_TIME));

    ClickAction(list, row());
    ASSERT_TRUE(live_test::WaitFor([&] {
        return Settled(list, "Demo watch") && StoredStatus("Demo watch") == 0;
    })) << StoredRow("Demo watch");
    EXPECT_EQ("1 Demo site alarms 0", StoredRow("Demo watch"));
    EXPECT_EQ("All day", cell(QAlarmSchemeListDlg::COL_TIME));
    EXPECT_EQ("Demo site alarms", cell(QAlarmSchemeListDlg::COL_DESC));
    {
        OtherClient other;
        ASSERT_TRUE(other.LogIn(m_sim.Port()));
        CAlarmSchemeBook elsewhere;
        elsewhere.SetComponents(other.alarm, other.init->OwnDeviceInfo());
        ASSERT_TRUE(live_test::WaitFor([&] {
            elsewhere.ReloadSchemeList();
            return elsewhere.Schemes().count("Demo watch") == 1;
        }));
        const SchemeListInfo_t* pRow = elsewhere.Row("Demo watch");
        ASSERT_NE(nullptr, pRow);
        EXPECT_EQ(1, pRow->templateId);
        EXPECT_EQ(std::string("Demo site alarms"), pRow->description);
        EXPECT_EQ(0, pRow->status);
        EXPECT_EQ(1, elsewhere.Schemes().at("Demo watch").templateId) << "and its document says so";
    }

    // It launches again at once, and closing all keeps them too.
    ClickAction(list, row());
    EXPECT_NE(QStringLiteral("Please select launch time first"), LastBox());
    ASSERT_TRUE(live_test::WaitFor([&] {
        return Settled(list, "Demo watch") && StoredStatus("Demo watch") == 1;
    })) << StoredRow("Demo watch");
    EXPECT_EQ("1 Demo site alarms 1", StoredRow("Demo watch"));
    list->SetMultiStatus(0);
    ASSERT_TRUE(live_test::WaitFor([&] {
        return Settled(list, "Demo watch") && StoredStatus("Demo watch") == 0;
    })) << StoredRow("Demo watch");
    EXPECT_EQ("1 Demo site alarms 0", StoredRow("Demo watch"));
}

}  // namespace

namespace {

using namespace GXM;

// Another client changes the scheme being modified here: asked, OK closes the
// wizard on the other client's data; Cancel keeps editing a fresh copy.
TEST_F(SchemeDialogSimTest, ASchemeChangedElsewhereWhileModifiedHereIsAskedAbout)
{
    QAlarmSchemeMainDlg dlg;
    AttachPageServices(&dlg, m_services);
    dlg.Init(DeviceInfo(), m_alarm, m_entity.get());
    dlg.resize(1024, 768);
    dlg.show();
    QAlarmSchemeListDlg* list = dlg.List();
    ASSERT_TRUE(live_test::WaitFor([&] { return Settled(list, "Demo watch"); }));
    OtherClient other;
    ASSERT_TRUE(other.LogIn(m_sim.Port()));
    CAlarmSchemeBook elsewhere;
    elsewhere.SetComponents(other.alarm, other.init->OwnDeviceInfo());
    ASSERT_TRUE(live_test::WaitFor([&] {
        elsewhere.ReloadSchemeList();
        return elsewhere.Schemes().count("Demo watch") == 1;
    }));
    auto changeElsewhere = [&](const char* description) {
        AlarmScheme_t changed = elsewhere.Schemes().at("Demo watch");
        changed.description = description;
        elsewhere.BeginOperation(SCHEME_OP_MODIFY, changed);
        return elsewhere.SaveCurrentScheme(true);
    };

    for (bool accept : {false, true}) {
        SCOPED_TRACE(accept ? "OK" : "Cancel");
        list->OnDoubleClickedAlarmScheme(
            list->Model()->index(RowOf(list, "Demo watch"), QAlarmSchemeListDlg::COL_NAME));
        ASSERT_TRUE(dlg.Wizard()->isVisible());
        EXPECT_EQ(12u, dlg.Wizard()->GetConfigAlarmScheme()->sources.size());
        ClearBoxes();
        Decline(!accept);
        const char* description = accept ? "Changed-twice" : "Changed-once";
        ASSERT_EQ(CAlarmSchemeBook::SAVE_SENT, changeElsewhere(description));
        ASSERT_TRUE(live_test::WaitFor([&] { return !Boxes().empty(); }));
        EXPECT_TRUE(Boxes()[0].startsWith(QStringLiteral("The current shceme has been modified by IP:")))
            << Boxes()[0].toStdString();
        ASSERT_TRUE(live_test::WaitFor([&] {
            const AlarmScheme_t* record = list->Book()->Record("Demo watch");
            return record && record->description == description;
        }));
        EXPECT_EQ(!accept, dlg.Wizard()->isVisible());
        EXPECT_EQ(accept, list->isVisible());
        if (!accept) {
            EXPECT_EQ("Changed-once", dlg.Wizard()->GetConfigAlarmScheme()->description)
                << "the wizard edits the other client's scheme";
        }
        Decline(false);
        if (!accept)
            QTest::mouseClick(dlg.Wizard()->CancelButton(), Qt::LeftButton);
        // The other client's own answer is not waited for here.
        elsewhere.SetUploading("Demo watch", false);
    }
}

// A save answer reloads every scheme's record, not only the answered one's.
TEST_F(SchemeDialogSimTest, ASaveAnswerReadsEveryRecordAgain)
{
    QAlarmSchemeMainDlg dlg;
    AttachPageServices(&dlg, m_services);
    dlg.Init(DeviceInfo(), m_alarm, m_entity.get());
    QAlarmSchemeListDlg* list = dlg.List();
    ASSERT_TRUE(live_test::WaitFor([&] { return Settled(list, "Demo watch"); }));
    const std::string kept = list->Book()->Record("Demo watch")->description;
    list->Book()->Record("Demo watch")->description = "Out of date here";
    list->OnSaveAlarmSchemeNotify(0, QByteArray("Another scheme"));
    ASSERT_NE(nullptr, list->Book()->Record("Demo watch"));
    EXPECT_EQ(kept, list->Book()->Record("Demo watch")->description);
    EXPECT_TRUE(Boxes().empty());
}

}  // namespace
