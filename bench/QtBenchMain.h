#pragma once

// The start of a benchmark program over Qt widgets: Qt's offscreen platform
// unless one is chosen, numbers written the C way, then the benchmarks.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <clocale>

namespace kva_bench {

// Runs the benchmarks the arguments choose; prepare() runs once the
// application stands, before them. 1 on an argument it does not know.
template <class Prepare>
int RunQtBenchmarks(int argc, char** argv, const Prepare& prepare)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    prepare();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

inline int RunQtBenchmarks(int argc, char** argv)
{
    return RunQtBenchmarks(argc, argv, [] {});
}

}  // namespace kva_bench
