// Runs the registered benchmarks inside a QCoreApplication, for benchmarks
// of code that needs Qt's event loop (network, coroutines, Qt SQL).
#include <QCoreApplication>

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
