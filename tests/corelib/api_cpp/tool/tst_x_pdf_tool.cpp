// The text layer of the program's PDF files: CJK radicals back to their ideographs.
#include "api_cpp/tool/x_pdf_tool.h"
#include "tst_tool_suites.h"
#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using qav::core::XPdfTool;

namespace {
// What pdftotext reads from the file, as it is (no normalisation).
QString PdfText(const QString& file)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QStringLiteral("<pdftotext failed>");
    return QString::fromUtf8(process.readAllStandardOutput());
}

QByteArray ReadAll(const QString& file)
{
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}
} // namespace

class TestPdfTool : public QObject
{
    Q_OBJECT
private slots:
    void ideographOfRadical_data()
    {
        QTest::addColumn<uint>("codePoint");
        QTest::addColumn<uint>("ideograph");
        QTest::newRow("kangxi 目") << 0x2F6Cu << 0x76EEu;
        QTest::newRow("kangxi 工") << 0x2F2Fu << 0x5DE5u;
        QTest::newRow("kangxi 日") << 0x2F47u << 0x65E5u;
        QTest::newRow("kangxi 一") << 0x2F00u << 0x4E00u;
        QTest::newRow("supplement 长") << 0x2ED3u << 0x957Fu;
        QTest::newRow("supplement 页") << 0x2EDAu << 0x9875u;
        QTest::newRow("ideograph stays") << 0x9879u << 0x9879u;
        QTest::newRow("latin stays") << 0x41u << 0x41u;
        QTest::newRow("radical without ideograph stays") << 0x2E80u << 0x2E80u;
    }
    void ideographOfRadical()
    {
        QFETCH(uint, codePoint);
        QFETCH(uint, ideograph);
        QCOMPARE(XPdfTool::GetIdeograph(codePoint), ideograph);
    }

    // The three forms of a bfrange line: one glyph, a listed range and a run of consecutive
    // targets. Only the first two name their targets one by one; the length never changes.
    void mapLinesInPlace()
    {
        const QByteArray head = "stream\n/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                                "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n3 beginbfrange\n";
        const QByteArray tail = "endbfrange\nendcmap\nendstream\n";
        QByteArray pdf = head
            + "<0000> <0000> <0000>\n<0003> <0003> <2f6c>\n<0004> <0006> [<9879> <2ED3> <2eda> ]\n"
              "<0010> <0019> <2f00>\n"
            + tail + "<2f6c> outside any map\n";
        const int size = pdf.size();
        QCOMPARE(XPdfTool::RestoreIdeographs(pdf), 3);
        QCOMPARE(pdf.size(), size);
        QVERIFY2(pdf.contains("<0003> <0003> <76ee>\n"), pdf.constData());
        QVERIFY2(pdf.contains("<0004> <0006> [<9879> <957F> <9875> ]\n"), pdf.constData());
        QVERIFY2(pdf.contains("<0010> <0019> <2f00>\n"), pdf.constData());
        QVERIFY(pdf.endsWith("<2f6c> outside any map\n"));
        QCOMPARE(XPdfTool::RestoreIdeographs(pdf), 0); // a second pass finds nothing left
        QByteArray cut = head + "<0003> <0003> <2f6c>\n"; // no end of the map: left alone
        QCOMPARE(XPdfTool::RestoreIdeographs(cut), 0);
    }

    // A PDF as Qt writes it with the CJK font of the system: before the repair its text layer
    // holds radicals, after it the characters that were drawn.
    void printedTextIsSearchable()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("text.pdf"));
        const QString drawn = QStringLiteral("项目 工程 日期 长度 页");
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        const auto print = [&] {
            QPainter painter(&printer);
            painter.setFont(QFont(QStringLiteral("黑体"), 12));
            painter.drawText(QPointF(200, 400), drawn);
        };
        print();
        const QString before = PdfText(file);
        QVERIFY2(!before.contains(QStringLiteral("项目")), qPrintable(before)); // the fault this repairs
        const QByteArray written = ReadAll(file);
        QString error;
        QVERIFY2(XPdfTool::RestoreIdeographs(file, &error), qPrintable(error));
        QCOMPARE(ReadAll(file).size(), written.size());
        QVERIFY2(PdfText(file).simplified().contains(drawn), qPrintable(PdfText(file)));
        // The same through the printer that wrote it, as the print loops call it.
        print();
        XPdfTool::RestoreIdeographs(&printer);
        QVERIFY2(PdfText(file).simplified().contains(drawn), qPrintable(PdfText(file)));
    }

    void unreadableFileIsAnError()
    {
        QString error;
        QVERIFY(!XPdfTool::RestoreIdeographs(QStringLiteral("/nonexistent/x.pdf"), &error));
        QVERIFY(!error.isEmpty());
    }
};

QObject* NewPdfToolTest() { return new TestPdfTool; }
#include "tst_x_pdf_tool.moc"
