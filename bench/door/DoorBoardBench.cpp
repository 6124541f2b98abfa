// What an operator waits for on a site of 500 door controllers of 8 doors:
// the board built for the root, then 1,000 door changes (a door opens or
// closes, its controller's cells rewritten) as they arrive. Beside each, the
// floor: a QTableView over a QStandardItemModel given the same 500 x 9 cells
// in one go, and the same 1,000 changes as one cell's icon flipped each. The board
// also filters, keeps its row map and counts, which the floor does not.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QStandardItemModel>
#include <QTableView>

#include <memory>
#include <vector>

#include "gui/modules/door/DoorInfo.h"
#include "gui/modules/door/QDoorStatusShowWnd.h"

namespace {

using namespace GXM;

constexpr int kDevices = 500;
constexpr int kDoors = 8;
constexpr int kChanges = 1000;

std::vector<std::unique_ptr<DoorDevInfo>> MakeSite()
{
    std::vector<std::unique_ptr<DoorDevInfo>> devices;
    for (int d = 0; d < kDevices; ++d) {
        std::unique_ptr<DoorDevInfo> pDevice(new DoorDevInfo);
        pDevice->strDevId = QString("DC-%1").arg(d);
        pDevice->strName = QString("Door controller %1").arg(d);
        pDevice->strIp = "10.0.0.2";
        pDevice->nOnline = DOOR_ONLINE;
        for (int n = 0; n < kDoors; ++n) {
            auto* pDoor = new DoorChnInfo;
            pDoor->strDevId = pDevice->strDevId;
            pDoor->strChnId = pDevice->strDevId + "$7$0$" + QString::number(n);
            pDoor->strName = QString("Door %1").arg(n + 1);
            pDoor->nChnIndex = n;
            pDoor->nOnline = DOOR_ONLINE;
            pDoor->nDoor = n % 2 ? DOOR_OPEN : DOOR_CLOSED;
            pDevice->vecDoors.push_back(pDoor);
        }
        devices.push_back(std::move(pDevice));
    }
    return devices;
}

void BM_BoardBuild(benchmark::State& state)
{
    const auto devices = MakeSite();
    QDoorStatusShowWnd board;
    board.resize(1000, 700);
    board.show();
    for (auto _ : state) {
        board.ClearAllRows();
        for (const auto& pDevice : devices)
            board.AddDoorDevice(pDevice.get(), DOOR_FILTER_ALL);
        QApplication::processEvents();
    }
    state.counters["rows"] = board.Model()->rowCount();
}

void BM_BoardChanges(benchmark::State& state)
{
    const auto devices = MakeSite();
    QDoorStatusShowWnd board;
    board.resize(1000, 700);
    board.show();
    for (const auto& pDevice : devices)
        board.AddDoorDevice(pDevice.get(), DOOR_FILTER_ALL);
    QApplication::processEvents();
    int n = 0;
    for (auto _ : state) {
        for (int i = 0; i < kChanges; ++i, ++n) {
            DoorDevInfo& device = *devices[size_t(n * 7 % kDevices)];
            DoorChnInfo& door = *device.vecDoors[n % kDoors];
            door.nDoor = door.nDoor == DOOR_OPEN ? DOOR_CLOSED : DOOR_OPEN;
            board.UpdateDoorDevice(&device);
        }
        QApplication::processEvents();
    }
}

QIcon Icon(Qt::GlobalColor colour)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

void BM_FloorPlainTable(benchmark::State& state)
{
    const QIcon icon = Icon(Qt::darkGreen);
    QStandardItemModel model(0, 1 + kDoors);
    QTableView view;
    view.setModel(&model);
    view.resize(1000, 700);
    view.show();
    for (auto _ : state) {
        model.removeRows(0, model.rowCount());
        for (int d = 0; d < kDevices; ++d) {
            QList<QStandardItem*> row;
            row << new QStandardItem(icon, QString("Door controller %1").arg(d));
            for (int n = 0; n < kDoors; ++n)
                row << new QStandardItem(icon, QString("Door %1").arg(n + 1));
            model.appendRow(row);
        }
        QApplication::processEvents();
    }
    state.counters["rows"] = model.rowCount();
}

void BM_FloorPlainChanges(benchmark::State& state)
{
    const QIcon open = Icon(Qt::darkGreen);
    const QIcon closed = Icon(Qt::darkBlue);
    QStandardItemModel model(0, 1 + kDoors);
    QTableView view;
    view.setModel(&model);
    view.resize(1000, 700);
    view.show();
    for (int d = 0; d < kDevices; ++d) {
        QList<QStandardItem*> row;
        row << new QStandardItem(open, QString("Door controller %1").arg(d));
        for (int n = 0; n < kDoors; ++n)
            row << new QStandardItem(open, QString("Door %1").arg(n + 1));
        model.appendRow(row);
    }
    QApplication::processEvents();
    // Each change flips its cell's picture, as the board's change flips its door: a cell
    // set to the picture it already has changes nothing and would be no work to measure.
    std::vector<bool> opened(size_t(kDevices * kDoors), true);
    int n = 0;
    for (auto _ : state) {
        for (int i = 0; i < kChanges; ++i, ++n) {
            const int nRow = n * 7 % kDevices;
            const int nDoor = n % kDoors;
            const size_t nCell = size_t(nRow * kDoors + nDoor);
            opened[nCell] = !opened[nCell];
            model.item(nRow, 1 + nDoor)->setIcon(opened[nCell] ? open : closed);
        }
        QApplication::processEvents();
    }
}

}  // namespace

BENCHMARK(BM_FloorPlainTable)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_BoardBuild)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_FloorPlainChanges)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_BoardChanges)->Unit(benchmark::kMillisecond)->MinTime(2.0);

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
