// The print preview's printer: A4 landscape, full page, no margins, sizes in millimetres.
#include "api_cpp/ui/dialog/x_print_preview_dialog.h"
#include <QPrinter>
#include <QtTest>

using qav::ui::dialog::XPrintPreviewDialog;

class TestXPrintPreviewDialog : public QObject
{
    Q_OBJECT

private slots:
    void printerIsPreparedForReports()
    {
        XPrintPreviewDialog dialog;
        const QPageLayout layout = dialog.printer()->pageLayout();
        QVERIFY(dialog.printer()->fullPage());
        QCOMPARE(layout.orientation(), QPageLayout::Landscape);
        QCOMPARE(layout.pageSize().id(), QPageSize::A4);
        QCOMPARE(layout.margins(QPageLayout::Millimeter), QMarginsF(0, 0, 0, 0));

        dialog.SetPageOrientation(QPageLayout::Portrait);
        QCOMPARE(dialog.printer()->pageLayout().orientation(), QPageLayout::Portrait);
        dialog.SetPageSize(QSizeF(100, 50));
        const QSizeF size = dialog.printer()->pageLayout().pageSize().size(QPageSize::Millimeter);
        QVERIFY2(qAbs(size.width() - 100) < 0.5 && qAbs(size.height() - 50) < 0.5,
                 qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())));
    }
};

int RunXPrintPreviewDialogTests(int argc, char** argv)
{
    TestXPrintPreviewDialog test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x_print_preview_dialog.moc"
