// The users' tree of the sharing dialogs: building it from the central
// server's user-organisation document of 20,000 users in 200 organisations,
// and a login or logout notice reaching one user. Beside each, in the same
// run, the floor: QXmlStreamReader reading the same document and the same
// tree items made with their texts alone and added in one go, and for a
// notice, the item's state set through a hash of the ids. The figures are
// both times, their ratio, and the target of at most 2 times the floor for
// the build and 3 times for a notice.
#include <benchmark/benchmark.h>

#include "gui/common/share/QUserOrgTree.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QTreeWidget>
#include <QXmlStreamReader>

#include <random>
#include <vector>

namespace {

const int kOrganisations = 200;
const int kUsersEach = 100;
const double kBuildTarget = 2.0;
const double kNoticeTarget = 3.0;

QString Document()
{
    QString text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><UserOrgTree><Organization Name=\"Site\" Coding=\"0\">";
    int nId = 1;
    for (int o = 0; o < kOrganisations; ++o) {
        text += QString("<Organization Name=\"Area %1\" Coding=\"%1\">").arg(o);
        for (int u = 0; u < kUsersEach; ++u, ++nId)
            text += QString("<User loginName=\"operator%1\" id=\"%1\" status=\"%2\"/>")
                        .arg(nId)
                        .arg(nId % 3 == 0 ? 0 : 1);
        text += "</Organization>";
    }
    return text + "</Organization></UserOrgTree>";
}

// The floor of a build: the same reading and the same items, nothing more.
double FloorBuildMs(const QString& strDocument, QHash<int, QTreeWidgetItem*>& users, QTreeWidget& tree)
{
    QElapsedTimer timer;
    timer.start();
    tree.clear();
    users.clear();
    QXmlStreamReader reader(strDocument);
    std::vector<QTreeWidgetItem*> open;
    QTreeWidgetItem* pRoot = nullptr;
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement) {
            if (reader.name() == QLatin1String("Organization")) {
                auto* pItem = new QTreeWidgetItem(QStringList(reader.attributes().value("Name").toString()));
                if (open.empty())
                    pRoot = pItem;
                else
                    open.back()->addChild(pItem);
                open.push_back(pItem);
            } else if (reader.name() == QLatin1String("User")) {
                auto* pItem =
                    new QTreeWidgetItem(QStringList(reader.attributes().value("loginName").toString()));
                open.back()->addChild(pItem);
                users.insert(reader.attributes().value("id").toInt(), pItem);
            }
        } else if (reader.isEndElement() && reader.name() == QLatin1String("Organization")) {
            open.pop_back();
        }
    }
    tree.addTopLevelItem(pRoot);
    return timer.nsecsElapsed() / 1e6;
}

void BM_UserTree20k(benchmark::State& state)
{
    const QString strDocument = Document();
    GXM::QUserOrgTree tree;
    tree.resize(221, 320);
    tree.show();
    QTreeWidget floorTree;
    floorTree.resize(221, 320);
    floorTree.show();
    QHash<int, QTreeWidgetItem*> floorUsers;
    std::mt19937 random(7);
    std::uniform_int_distribution<int> anyUser(1, kOrganisations * kUsersEach);
    double buildOurs = 0, buildFloor = 0, noticeOurs = 0, noticeFloor = 0;
    int n = 0;
    const int kNotices = 2000;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        if (!tree.SetUserOrgInfo(strDocument) || tree.UserCount() != kOrganisations * kUsersEach) {
            state.SkipWithError("the tree did not take the document");
            break;
        }
        const double ours = timer.nsecsElapsed() / 1e6;
        QApplication::processEvents();
        const double floor = FloorBuildMs(strDocument, floorUsers, floorTree);
        QApplication::processEvents();
        std::vector<int> ids(kNotices);
        for (int& id : ids)
            id = anyUser(random);
        timer.restart();
        for (int i = 0; i < kNotices; ++i)
            tree.SetUserState(ids[size_t(i)], i % 2);
        const double ourNotice = timer.nsecsElapsed() / 1e3 / kNotices;
        timer.restart();
        for (int i = 0; i < kNotices; ++i)
            floorUsers.value(ids[size_t(i)])->setCheckState(0, i % 2 ? Qt::Checked : Qt::Unchecked);
        const double floorNotice = timer.nsecsElapsed() / 1e3 / kNotices;
        buildOurs += ours;
        buildFloor += floor;
        noticeOurs += ourNotice;
        noticeFloor += floorNotice;
        ++n;
        state.SetIterationTime(ours / 1e3);
    }
    if (n == 0)
        return;
    state.counters["users"] = kOrganisations * kUsersEach;
    state.counters["build_ours_ms"] = buildOurs / n;
    state.counters["build_floor_ms"] = buildFloor / n;
    state.counters["build_ours_per_floor"] = buildOurs / buildFloor;
    state.counters["build_target_per_floor"] = kBuildTarget;
    state.counters["notice_ours_us"] = noticeOurs / n;
    state.counters["notice_floor_us"] = noticeFloor / n;
    state.counters["notice_ours_per_floor"] = noticeOurs / noticeFloor;
    state.counters["notice_target_per_floor"] = kNoticeTarget;
}
BENCHMARK(BM_UserTree20k)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
