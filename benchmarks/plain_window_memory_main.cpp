// Shows the plain window of a census and ends: the reference of the program's peak memory.
//
//   rudeve_plain_window_memory CENSUS_FILE
#include "PlainWindow.h"
#include "WidgetCensus.h"

#include <QApplication>
#include <QFile>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QFile censusFile(argc == 2 ? QString::fromLocal8Bit(argv[1]) : QString());
    if (!censusFile.open(QIODevice::ReadOnly)) {
        qCritical("usage: rudeve_plain_window_memory CENSUS_FILE");
        return 2;
    }
    const WidgetCensus census = censusFromText(censusFile.readAll());
    if (census.shapes.isEmpty()) {
        qCritical("The census lists no widgets");
        return 1;
    }
    const std::unique_ptr<QMainWindow> window = buildPlainWindow(census);
    window->show();
    QCoreApplication::processEvents();
    return window->isVisible() ? 0 : 1;
}
