// What an operator waits for when clicking the root of a site with 500 alarm
// hosts of 16 zones: the status board filled and laid out, the page shown.
// Beside it, the floor: a QTableView over a QStandardItemModel given the same
// 500 x 17 cells (icon and name, icons in the zone cells) in one go. The
// ratio is ours over the floor; the board also filters by list type, keeps
// its row map and checks, which the floor does not.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPainter>
#include <QStandardItemModel>
#include <QTableView>

#include <memory>
#include <vector>

#include "gui/modules/alarmhost/AHostInfo.h"
#include "gui/modules/alarmhost/QAlarmHostShowWnd.h"

namespace {

using namespace GXM;

constexpr int kHosts = 500;
constexpr int kZones = 16;

std::vector<std::unique_ptr<AHostInfo>> MakeSite()
{
    std::vector<std::unique_ptr<AHostInfo>> hosts;
    for (int h = 0; h < kHosts; ++h) {
        std::unique_ptr<AHostInfo> pHost(new AHostInfo);
        pHost->strDevId = QString("AH-%1").arg(h);
        pHost->strName = QString("Alarm host %1").arg(h);
        pHost->strIp = "10.0.0.1";
        pHost->nOnline = AHOST_STATE_ONLINE;
        pHost->nArm = h % 2 ? AHOST_STATE_ARM : AHOST_STATE_DISARM;
        for (int z = 0; z < kZones; ++z) {
            auto* pZone = new AHostDefenceInfo;
            pZone->strDevId = pHost->strDevId;
            pZone->strChnId = pHost->strDevId + "$3$0$" + QString::number(z);
            pZone->strName = QString("Zone %1").arg(z + 1);
            pZone->nChnIndex = z;
            pZone->nOnline = AHOST_STATE_ONLINE;
            pZone->nArm = pHost->nArm;
            pZone->nAlarm = z == 3 ? AHOST_STATE_ALARM : AHOST_STATE_NONE;
            pHost->vecDefence.push_back(pZone);
        }
        hosts.push_back(std::move(pHost));
    }
    return hosts;
}

void BM_BoardBuild(benchmark::State& state)
{
    const auto hosts = MakeSite();
    QAlarmHostShowWnd board;
    board.resize(1000, 700);
    board.show();
    for (auto _ : state) {
        board.ClearAllRows();
        for (const auto& pHost : hosts)
            board.AddAlarmHost(pHost.get(), 0);
        QApplication::processEvents();
    }
    state.counters["rows"] = board.Model()->rowCount();
}

void BM_FloorPlainTable(benchmark::State& state)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::darkGreen);
    const QIcon icon(pixmap);
    QStandardItemModel model(0, 1 + kZones);
    QTableView view;
    view.setModel(&model);
    view.resize(1000, 700);
    view.show();
    for (auto _ : state) {
        model.removeRows(0, model.rowCount());
        for (int h = 0; h < kHosts; ++h) {
            QList<QStandardItem*> row;
            row << new QStandardItem(icon, QString("Alarm host %1").arg(h));
            for (int z = 0; z < kZones; ++z)
                row << new QStandardItem(icon, QString());
            model.appendRow(row);
        }
        QApplication::processEvents();
    }
    state.counters["rows"] = model.rowCount();
}

}  // namespace

BENCHMARK(BM_FloorPlainTable)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_BoardBuild)->Unit(benchmark::kMillisecond)->MinTime(2.0);

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
