// A second of 1,000 alarm-host alarms into the alarm list, sorted by time as
// the operator left it: each report copied with its 4 KB message, a row
// added, the list trimmed back to its 200 rows. Beside it, the floor: a
// QStandardItemModel under a sorting QSortFilterProxyModel given the same
// 1,000 rows of 7 texts, trimmed with one removeRows once past 200.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QHeaderView>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>

#include "gui/common/QAlarmFeed.h"
#include "gui/modules/alarmhost/QAlarmInfoWnd.h"

namespace {

using namespace GXM;

constexpr int kAlarms = 1000;

AlarmReportCopy Alarm(int n)
{
    AlarmReportCopy report;
    report.strChannelId = QString("AH-%1$3$0$%2").arg(n % 500).arg(n % 16);
    report.strSourceName = QString("Zone %1").arg(n % 16 + 1);
    report.strKey = QString("key-%1").arg(n);
    report.strMessage = QString(4096, QChar('m'));
    report.nAlarmType = 81 + n % 9;
    report.nAlarmFlag = 1;
    report.nLevel = 1;
    report.nAlarmTime = 1800000000 + n;
    return report;
}

void BM_AlarmListSecond(benchmark::State& state)
{
    QAlarmInfoWnd list;
    list.resize(1000, 400);
    list.show();
    // Sorted by the time column, newest first.
    emit list.Table()->horizontalHeader()->sectionClicked(5);
    list.Table()->sortByColumn(5, Qt::DescendingOrder);
    int n = 0;
    for (auto _ : state) {
        for (int i = 0; i < kAlarms; ++i)
            list.AddAlarm(Alarm(n++));
        QApplication::processEvents();
    }
    state.counters["rows"] = list.Model()->rowCount();
}

void BM_FloorSortedModel(benchmark::State& state)
{
    QStandardItemModel model(0, 7);
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(&model);
    QTableView view;
    view.setModel(&proxy);
    view.setSortingEnabled(true);
    view.sortByColumn(5, Qt::DescendingOrder);
    view.resize(1000, 400);
    view.show();
    int n = 0;
    for (auto _ : state) {
        for (int i = 0; i < kAlarms; ++i, ++n) {
            const AlarmReportCopy report = Alarm(n);
            if (model.rowCount() >= 200)
                model.removeRows(0, 100);
            QList<QStandardItem*> row;
            for (const QString& text : {report.strChannelId, report.strSourceName,
                                        QString::number(n % 16 + 1), QString::number(report.nAlarmType),
                                        QString::number(report.nAlarmTime), QString("UnHandled")})
                row << new QStandardItem(text);
            row.insert(0, new QStandardItem);
            model.appendRow(row);
        }
        QApplication::processEvents();
    }
    state.counters["rows"] = model.rowCount();
}

}  // namespace

BENCHMARK(BM_FloorSortedModel)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_AlarmListSecond)->Unit(benchmark::kMillisecond)->MinTime(2.0);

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
