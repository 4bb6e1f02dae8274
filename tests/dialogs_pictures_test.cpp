/*
 * Checks that each picture and the readme the build places beside the test program can be read.
 * Each listed image must load and be at least 16 by 16 pixels, and the readme must mention Set
 * Paths.
 */
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QtTest>

// The pictures and the readme are made at build time into the program's folder, where the
// tests run from too.
class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    void pictureLoads_data();
    void pictureLoads();
    void readmeBesideProgram();
};

void PicturesTest::pictureLoads_data()
{
    QTest::addColumn<QString>("fileName");

    // One data row per file, named after the file, so a failure names the picture.
    for (const char* name : {"axisflag.jpg", "alliedflag.jpg", "Landing_craft.jpg", "allied_para.jpg",
                             "allied_light.jpg", "allied_medium.jpg", "allied_sniper.jpg", "allied_heavy.jpg",
                             "allied_mg.jpg", "Axis_para.jpg", "Axis_light.jpg", "Axis_medium.jpg", "Axis_sniper.jpg",
                             "Axis_heavy.jpg", "Axis_mg.jpg", "kvl.jpg", "dodicon.ico"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void PicturesTest::pictureLoads()
{
    QFETCH(QString, fileName);

    const QImage picture(QDir(QCoreApplication::applicationDirPath()).filePath(fileName));
    QVERIFY2(!picture.isNull(), qPrintable(fileName));
    QVERIFY(picture.width() >= 16 && picture.height() >= 16);
}

void PicturesTest::readmeBesideProgram()
{
    QFile readme(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("readme.txt")));
    // Opening fails when the readme is missing, which fails the test before its text is checked.
    QVERIFY(readme.open(QIODevice::ReadOnly));
    QVERIFY(readme.readAll().contains("Set Paths"));
}

QTEST_MAIN(PicturesTest)
#include "dialogs_pictures_test.moc"
