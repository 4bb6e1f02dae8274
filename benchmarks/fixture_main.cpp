// Writes the realistic stand-in installation under a folder, and beside it "census.txt": the
// widgets of the main window opened on it, for the plain window to copy.
//
//   rudeve_bench_fixture FOLDER
#include "OpenWindow.h"
#include "WidgetCensus.h"

#include <QApplication>
#include <QFile>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 2) {
        qCritical("usage: rudeve_bench_fixture FOLDER");
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    const FixtureSizes realistic;
    const OpenWindow opened(BenchFixture(root, QStringLiteral(RUDEVE_PICTURES_FOLDER), realistic));
    const QString fault = opened.startUpFault(realistic);
    if (!fault.isEmpty()) {
        qCritical("%s", qPrintable(fault));
        return 1;
    }
    writeFixtureFile(root + QStringLiteral("/census.txt"), censusText(takeWidgetCensus(opened.window.get())));
    return 0;
}
