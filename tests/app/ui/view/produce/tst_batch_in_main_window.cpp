// A production batch worked in the real main window on a seeded SQLite data root: opened (203),
// the designer typed and saved, then printed (212) into a PDF through the preview hook and read
// back with pdfinfo and pdftotext.
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/produce/x_batch_entity.h"
#include "api_cpp/entity/produce/x_process_draw_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/ui/widget/x_line_edit.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "core/x_command_analyzing.h"
#include "resources/x_app_resources.h"
#include "ui/dockwidget/x_view_dockwidget.h"
#include "ui/print/x_batch_print.h"
#include "ui/view/produce/x_batch_view.h"
#include "ui/x_main_window.h"
#include "x_app_test_fixture.h"
#include "x_application.h"
#include "x_test_support.h"
#include "x_main_sequence.h"
#include <QDir>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using qav::X_APPLICATION;
using qav::core::XInfo;
using qav::core::XLanguage;
using qav::ui::custom::XModalHook;

namespace {

QString Poppler(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

int PdfPages(const QString& file)
{
    for (const QString& line : Poppler(QStringLiteral("pdfinfo"), {file}).split('\n'))
        if (line.startsWith(QStringLiteral("Pages:")))
            return line.mid(6).trimmed().toInt();
    return -1;
}

QString Put(qav::core::XBaseEntity* entity, const QVariantMap& columns)
{
    std::unique_ptr<qav::core::XBaseEntity> owned(entity);
    for (auto it = columns.cbegin(); it != columns.cend(); ++it)
        entity->setProperty(it.key().toLatin1().constData(), it.value());
    XInfo info;
    return entity->Save(info) ? entity->GetId() : QString();
}

} // namespace

class TstBatchInMainWindow : public QObject
{
    Q_OBJECT

    qav::test::XAppTestRoot root_;
    std::unique_ptr<qav::ui::XMainWindow> window_;
    QString batch_;
    QStringList drawings_;

    qav::ui::view::XBaseView* Current() const { return window_->GetViewDockwidget()->GetCurrentView(); }
    static void Pause() { QTest::qWait(260); }

private slots:
    void initTestCase()
    {
        XLanguage::LANGUAGE_TYPE = 0;
        QSettings().remove(QStringLiteral("mainWindow"));
        qav::XMainSequence::Prepare({QStringLiteral("QavApp"), QStringLiteral("--data-root"), root_.GetPath()});
        qav::InitAppResources();
        X_APPLICATION.SetIsFirst(true);
        QVERIFY(qav::test::XAppTestRoot::Start());
        X_APPLICATION.SetIsFirst(false);

        const QString e = X_APPLICATION.enterprise->GetId();
        const QString project = Put(new qav::entity::customer::XProjectEntity(e, QStringLiteral("Riverside")), {});
        const QString job = Put(new qav::entity::customer::XEngineeringEntity(e, project, QStringLiteral("Building-7")), {});
        const QString wt = Put(new qav::entity::doorwindow::XWindowTypeEntity(e, QString(), QStringLiteral("W1"), QStringLiteral("W1")),
                               {{"is_symmetric", false}, {"area_formula", QStringLiteral("1.5")},
                                {"specs_formula", QStringLiteral("1000x1500")}});
        const QString doorWindow = Put(new qav::entity::doorwindow::XDoorWindowEntity(),
                                       {{"enterprise_id", e}, {"engineering_id", job}, {"window_type_id", wt},
                                        {"name", QStringLiteral("C1")}, {"code", QStringLiteral("C1")},
                                        {"right_symmetric_amound", 3}});
        batch_ = Put(new qav::entity::produce::XBatchEntity(e, project, QStringLiteral("B1")), {});
        QVERIFY(!project.isEmpty() && !job.isEmpty() && !wt.isEmpty() && !doorWindow.isEmpty() && !batch_.isEmpty());
        for (int i = 1; i <= 3; ++i)
            drawings_ << Put(new qav::entity::produce::XProcessDrawEntity(e, batch_, doorWindow, QStringLiteral("PD-%1").arg(i)),
                             {{"right_symmetric_amound", i}, {"sort", i}});
        QVERIFY(!drawings_.contains(QString()));

        window_ = std::make_unique<qav::ui::XMainWindow>(nullptr);
        QApplication::instance()->installEventFilter(window_.get());
        QVERIFY(window_->Init());
        window_->resize(1600, 1000);
        window_->move(0, 0);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
    void cleanupTestCase()
    {
        QApplication::instance()->removeEventFilter(window_.get());
        window_.reset();
        X_APPLICATION.Shutdown();
    }

    void openEditSaveAndPrint()
    {
        XModalHook::Scope quiet([](const XModalHook::Request&) { return QVariant(); });
        Pause();
        XInfo opened;
        window_->GetCommandAnalyzing()->Begin(2, 203, {{QStringLiteral("curEntityId"), batch_}}, opened);
        QTRY_VERIFY(qobject_cast<qav::ui::view::XBatchView*>(Current()));
        auto* view = qobject_cast<qav::ui::view::XBatchView*>(Current());
        QCOMPARE(view->GetCardCount(), 3);

        // The designer typed and saved with Ctrl+S.
        qav::ui::custom::XLineEdit* designer = nullptr;
        for (auto* edit : view->findChildren<qav::ui::custom::XLineEdit*>())
            if (edit->GetPropertyName() == QLatin1String("designer"))
                designer = edit;
        QVERIFY(designer);
        designer->setFocus();
        QTest::keyClicks(designer, QStringLiteral("Ann"));
        QTest::keyClick(designer, Qt::Key_Return);
        QVERIFY(view->GetIsChanged());
        Pause();
        QTest::keyClick(view, Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY(!view->GetIsChanged());
        QCOMPARE(qav::test::XAppTestRoot::Count(QStringLiteral("tb_batch"),
                                                QStringLiteral("id='%1' AND designer='Ann'").arg(batch_)),
                 1);
        QVERIFY(window_->grab().save(qav::test::ScreenshotPath(QStringLiteral("batch_in_main_window.png"))));

        // 打印: the batch print (212) into a PDF by the preview hook.
        QTemporaryDir out;
        const QString pdf = out.filePath(QStringLiteral("batch.pdf"));
        int previews = 0;
        {
            XModalHook::Scope hook([&](const XModalHook::Request& request) -> QVariant {
                auto* dialog = qobject_cast<QPrintPreviewDialog*>(request.object);
                if (!dialog)
                    return QVariant();
                ++previews;
                dialog->printer()->setOutputFileName(pdf);
                if (auto* preview = dialog->findChild<QPrintPreviewWidget*>())
                    preview->print();
                return 0;
            });
            Pause();
            view->Print();
        }
        QCOMPARE(previews, 1);
        // Kept beside the screenshots to look at.
        QFile::remove(qav::test::ScreenshotPath(QStringLiteral("batch_print.pdf")));
        QFile::copy(pdf, qav::test::ScreenshotPath(QStringLiteral("batch_print.pdf")));
        // The cover and one page per drawing (no material lists overflow, no thumbnails).
        QCOMPARE(PdfPages(pdf), 1 + 3);
        // Compatibility forms (the extractor may give a Kangxi radical for an ideograph) folded.
        const QString text = Poppler(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")})
                                 .normalized(QString::NormalizationForm_KC);
        QVERIFY2(text.contains(QStringLiteral("生产批次图集")), qPrintable(text));
        for (int i = 1; i <= 3; ++i)
            QVERIFY2(text.contains(QStringLiteral("B1/PD-%1").arg(i)), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Ann")));
    }
};

QTEST_MAIN(TstBatchInMainWindow)
#include "tst_batch_in_main_window.moc"
