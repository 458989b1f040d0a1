// The print preview's printer: A4 landscape, full page, no margins, sizes in millimetres.
#include "api_cpp/ui/dialog/x_print_preview_dialog.h"
#include <QGuiApplication>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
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

    // Shown as the dispatcher shows it (maximised, which without a window manager changes nothing),
    // the preview fills the screen's work area with one whole page in view, not a strip of toolbar.
    void opensAtTheScreenSizeWithAWholePageInView()
    {
        QWidget owner;
        XPrintPreviewDialog dialog(&owner);
        dialog.showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY2(dialog.width() >= screen.width() * 9 / 10 && dialog.height() >= screen.height() * 9 / 10,
                 qPrintable(QStringLiteral("%1 x %2").arg(dialog.width()).arg(dialog.height())));
        auto* preview = dialog.findChild<QPrintPreviewWidget*>();
        QVERIFY(preview);
        QCOMPARE(preview->zoomMode(), QPrintPreviewWidget::FitInView);
        QVERIFY(preview->height() >= screen.height() / 2);
    }
};

int RunXPrintPreviewDialogTests(int argc, char** argv)
{
    TestXPrintPreviewDialog test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x_print_preview_dialog.moc"
