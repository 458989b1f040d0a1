// A program that prints as the tests do, for the printer proof of tst_smoke_printers, which starts
// it with a print server of its own. It is built twice: once with the set-up that every test
// executable has (x_no_print_server.cpp) and once without it, as any other program of the machine.
// Its test functions are started one by one:
//   printers            writes "printer: <name>" for each printer it lists and "default: <name>"
//   printsThroughDialog prints a page through a print preview and Qt's print dialog, answered as
//                       the tests answer it, into the PDF file QAV_PRINT_PROBE_PDF names
//   printsWithDefaults  prints a page on the printer's defaults, as a print that names no file
#include "x_print_dialog_answer.h"
#include <QFile>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QtTest>
#include <cstdio>

namespace qav::test {

class XPrintProbe : public QObject
{
    Q_OBJECT
private slots:
    void printers()
    {
        for (const QString& name : QPrinterInfo::availablePrinterNames())
            std::printf("printer: %s\n", qPrintable(name));
        std::printf("default: %s\n", qPrintable(QPrinterInfo::defaultPrinterName()));
        std::fflush(stdout);
    }

    void printsThroughDialog()
    {
        const QString pdf = qEnvironmentVariable("QAV_PRINT_PROBE_PDF");
        QVERIFY(!pdf.isEmpty());
        QPrinter printer;
        QPrintPreviewDialog preview(&printer);
        connect(&preview, &QPrintPreviewDialog::paintRequested, this, [](QPrinter* to) {
            QPainter painter(to);
            painter.drawText(QPointF(100, 100), QStringLiteral("print probe"));
        });
        QTimer::singleShot(0, &preview, [&preview, pdf] { PrintThroughDialog(&preview, pdf); });
        QCOMPARE(preview.exec(), int(QDialog::Accepted));
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.read(4), QByteArray("%PDF"));
    }

    void printsWithDefaults()
    {
        QPrinter printer;
        QPainter painter;
        if (painter.begin(&printer)) {
            painter.drawText(QPointF(100, 100), QStringLiteral("print probe"));
            painter.end();
        }
    }
};

} // namespace qav::test

QTEST_MAIN(qav::test::XPrintProbe)
#include "x_print_probe.moc"
