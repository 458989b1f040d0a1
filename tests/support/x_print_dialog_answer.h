// Answers Qt's print dialog in in-process tests as a user who prints to a file does.
#pragma once
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QString>
#include <QTimer>
#include <QtTest>

namespace qav::test {

// Chooses the dialog's "Print to File (PDF)" entry by its name, wherever the printers of the
// machine place it in the list, gives it `pdf` as the output file and accepts. False, with the
// dialog rejected and nothing printed, when the list holds no such entry or its file field stays
// disabled (then no file would be written).
inline bool AnswerPrintDialogToPdf(QPrintDialog* dialog, const QString& pdf)
{
    auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
    auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
    const int entry = printers ? printers->findText(QPrintDialog::tr("Print to File (PDF)")) : -1;
    if (entry >= 0)
        printers->setCurrentIndex(entry);
    if (entry < 0 || !file || !file->isEnabled()) {
        dialog->reject();
        return false;
    }
    file->setText(pdf);
    dialog->accept();
    return true;
}

// Prints an open preview into `pdf` through the system print dialog its print button opens,
// answered by AnswerPrintDialogToPdf.
inline void PrintThroughDialog(QPrintPreviewDialog* dialog, const QString& pdf)
{
    QAction* print = nullptr;
    for (QAction* candidate : dialog->findChildren<QAction*>())
        if (candidate->text() == QLatin1String("Print"))
            print = candidate;
    QVERIFY2(print, "no print button in the preview");
    // The print dialog runs its own loop: it is answered from a timer once it is up.
    QTimer::singleShot(0, dialog, [pdf] {
        QPrintDialog* printDialog = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((printDialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())), 10000);
        QVERIFY2(AnswerPrintDialogToPdf(printDialog, pdf), "the print dialog has no PDF file entry");
    });
    print->trigger();
}

} // namespace qav::test
