// The sheet plan and the sheet labels printed as a user meets them: the real main window on a
// seeded SQLite data root (a project, a job, a batch and 25 sheets, 3 of them irregular) runs
// commands 211 and 215 through the dispatcher; the preview is shown (a screenshot of page 1 is
// kept), then printed into a PDF by the preview hook and read back with pdfinfo, pdftotext and
// pdftoppm.
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_slab_material_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/produce/x_batch_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/customer/x_engineering_service.h"
#include "api_cpp/service/customer/x_project_service.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "core/x_command_analyzing.h"
#include "resources/x_app_resources.h"
#include "ui/dockwidget/x_view_dockwidget.h"
#include "ui/menutab/x_main_menutab.h"
#include "ui/menutab/x_menutab_widget.h"
#include "ui/view/produce/x_sheet_plan_view.h"
#include "ui/x_main_window.h"
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include "api_cpp/ui/widget/x_tab_widget.h"
#include "api_cpp/ui/widget/x_table_row_extend_frame.h"
#include "x_test_support.h"
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include "x_app_test_fixture.h"
#include "x_application.h"
#include "x_main_sequence.h"
#include "x_print_test_support.h"
#include <QDir>
#include <QImage>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
#include <QSettings>
#include <QVector4D>
#include <QtTest>
#include <memory>

using qav::X_APPLICATION;
using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::material::XMaterialEntity;
using qav::ui::custom::XModalHook;

namespace {

using qav::test::Poppler;

int PdfPages(const QString& file)
{
    for (const QString& line : Poppler(QStringLiteral("pdfinfo"), {file}).split('\n'))
        if (line.startsWith(QStringLiteral("Pages:")))
            return line.mid(6).trimmed().toInt();
    return -1;
}

// A text as it is compared with poppler's output: the printed PDF's text layer holds the
// characters printed (no radicals sharing their glyphs), so it is compared as it is.
QString Normal(const QString& text)
{
    return text;
}

// The normalised text of one page.
QString PageText(const QString& pdf, int page)
{
    return Normal(Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                                 QString::number(page), pdf, QStringLiteral("-")}));
}

QString ScreenshotDir()
{
    const QByteArray configured = qgetenv("QAV_SCREENSHOT_DIR");
    const QString dir = configured.isEmpty()
        ? QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("screenshots"))
        : QString::fromLocal8Bit(configured);
    QDir().mkpath(dir);
    return dir;
}

template <typename Service, typename Entity> QString Store(Service& service, Entity* entity)
{
    XInfo info;
    const QString id = service.Save(entity, false, info) ? entity->GetId() : QString();
    delete entity;
    return id;
}

// The share of non-white pixels in `rect` of `image`.
double Inked(const QImage& image, const QRect& rect)
{
    int inked = 0;
    int all = 0;
    for (int y = rect.top(); y <= rect.bottom(); y += 2)
        for (int x = rect.left(); x <= rect.right(); x += 2) {
            ++all;
            inked += qGray(image.pixel(x, y)) < 200 ? 1 : 0;
        }
    return all ? double(inked) / all : 0.0;
}

} // namespace

class TstSheetPlanInMainWindow : public QObject
{
    Q_OBJECT

    qav::test::XAppTestRoot root_;
    std::unique_ptr<qav::ui::XMainWindow> window_;
    std::unique_ptr<qav::entity::customer::XProjectEntity> project_;
    std::unique_ptr<qav::entity::customer::XEngineeringEntity> job_;
    std::unique_ptr<qav::entity::produce::XBatchEntity> batch_;
    QList<XMaterialEntity*> sheets_;
    QString typeId_;

    // Runs `type` as the sheet plan view sends it; the preview hook screenshots it (when
    // `screenshot` names a file) and prints it into `pdf`. The number of previews shown.
    int RunPrint(int type, const QString& pdf, const QString& screenshot, QPageLayout::Orientation* orientation)
    {
        int previews = 0;
        XModalHook::Scope hook([&](const XModalHook::Request& request) -> QVariant {
            auto* dialog = qobject_cast<QPrintPreviewDialog*>(request.object);
            if (!dialog)
                return QVariant();
            ++previews;
            *orientation = dialog->printer()->pageLayout().orientation();
            if (!screenshot.isEmpty()) {
                // As a user sees it: a large preview window showing page 1 across its width.
                dialog->showNormal();
                dialog->setGeometry(0, 0, 1400, 900);
                if (auto* preview = dialog->findChild<QPrintPreviewWidget*>()) {
                    preview->fitToWidth();
                    preview->setCurrentPage(1);
                }
                if (!QTest::qWaitForWindowExposed(dialog))
                    qWarning("the preview was not exposed");
                QTest::qWait(800);
                const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(dialog->winId());
                shot.save(QDir(ScreenshotDir()).filePath(screenshot));
            }
            dialog->printer()->setOutputFileName(pdf);
            if (auto* preview = dialog->findChild<QPrintPreviewWidget*>())
                preview->print();
            return 0;
        });
        QTest::qWait(260);
        XInfo info;
        window_->GetCommandAnalyzing()->Begin(
            6, type,
            {{QStringLiteral("project"), QVariant::fromValue<QObject*>(project_.get())},
             {QStringLiteral("engineering"), QVariant::fromValue<QObject*>(job_.get())},
             {QStringLiteral("batch"), QVariant::fromValue<QObject*>(batch_.get())},
             {QStringLiteral("materialList"), QVariant::fromValue(sheets_)}},
            info);
        return previews;
    }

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
        X_APPLICATION.isNewDatabase = false; // the test seeds its own data: no base-data import

        const QString e = X_APPLICATION.enterprise->GetId();
        auto& projects = qav::service::customer::XProjectService::GetService();
        auto& jobs = qav::service::customer::XEngineeringService::GetService();
        const QString projectId = Store(projects, new qav::entity::customer::XProjectEntity(e, QStringLiteral("Riverside")));
        QVERIFY(!projectId.isEmpty());
        const QString jobId = Store(jobs, new qav::entity::customer::XEngineeringEntity(e, projectId, QStringLiteral("Building-7")));
        QVERIFY(!jobId.isEmpty());
        project_.reset(projects.Get(projectId));
        job_.reset(jobs.Get(jobId));
        QVERIFY(project_ && job_);
        batch_ = std::make_unique<qav::entity::produce::XBatchEntity>(e, projectId, QStringLiteral("Lot-3"));
        XInfo saved;
        QVERIFY2(batch_->Save(saved), qPrintable(saved.GetInfo()));

        // 25 sheets of glass, the 5th, 12th and 23rd irregular (triangles of their own sizes).
        auto* glass = new qav::entity::material::XMaterialTypeEntity(e, QStringLiteral("玻璃"), QStringLiteral("玻璃"), QString(),
                                                                     qav::entity::material::XMT_SLAB, Qt::cyan);
        X_APPLICATION.enterprise->GetMaterialTypeList().append(glass);
        typeId_ = glass->GetId();
        for (int i = 1; i <= 25; ++i) {
            auto* sheet = new XMaterialEntity(e, typeId_);
            sheet->SetName(QStringLiteral("Float %1").arg(i));
            sheet->SetCode(QStringLiteral("G%1").arg(i, 2, 10, QLatin1Char('0')));
            sheet->SetLength(1000 + 10 * i);
            sheet->SetWidth(800);
            sheet->SetSlabArea((1000 + 10 * i) * 800.0);
            sheet->SetRightAmound(1);
            sheet->SetPosition(QStringLiteral("W%1").arg(i), 1);
            if (i == 5 || i == 12 || i == 23) {
                sheet->SetIsIrregular(true);
                auto* placement = new qav::entity::doorwindow::XSlabMaterialEntity(QString(), typeId_, QStringLiteral("glass"));
                XInfo info;
                const float w = float(600 + 100 * (i % 4));
                placement->SetPropertyVal(QStringLiteral("pointList"),
                                          QVariant::fromValue(QVector<QVector4D>{{0, 0, 0, 0}, {w, 0, 0, 0}, {0, 900, 0, 0}}),
                                          info);
                sheet->SetSlabMaterialEntity(placement);
            }
            sheets_ << sheet;
        }

        // Purchase-sale-inventory on: the plan shows its cost and stock part, the ribbon its tab.
        X_APPLICATION.moduleFlags |= 0x10;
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
        qDeleteAll(sheets_);
        for (auto* type : X_APPLICATION.enterprise->GetMaterialTypeList())
            if (type->GetId() == typeId_) {
                X_APPLICATION.enterprise->GetMaterialTypeList().removeOne(type);
                delete type;
                break;
            }
        batch_.reset();
        job_.reset();
        project_.reset();
        X_APPLICATION.Shutdown();
    }

    // The plan: 20 sheets on page 1, 5 on page 2, the three drawings on page 3.
    void sheetPlanPrintsToPdf()
    {
        const QString pdf = QDir(ScreenshotDir()).filePath(QStringLiteral("sheet_plan.pdf"));
        QPageLayout::Orientation orientation = QPageLayout::Portrait;
        QCOMPARE(RunPrint(211, pdf, QStringLiteral("sheet_plan_preview.png"), &orientation), 1);
        QCOMPARE(orientation, QPageLayout::Landscape);
        QCOMPARE(PdfPages(pdf), 3);
        const QString first = PageText(pdf, 1);
        for (const QString& text : {QStringLiteral("Lot-3板材计划单"), QStringLiteral("共3页，第1页"), QStringLiteral("Riverside"),
                                    QStringLiteral("Float 1"), QStringLiteral("Float 20"), QStringLiteral("图1"),
                                    QStringLiteral("1010*800"), QStringLiteral("25")})
            QVERIFY2(first.contains(Normal(text)), qPrintable(text + QStringLiteral(" not in:\n") + first));
        QVERIFY(!first.contains(QStringLiteral("Float 21")));
        const QString second = PageText(pdf, 2);
        QVERIFY2(second.contains(QStringLiteral("Float 21")) && second.contains(Normal(QStringLiteral("共3页，第2页"))), qPrintable(second));
        QVERIFY2(second.contains(QStringLiteral("1230*800图3")), qPrintable(second));
        const QString third = PageText(pdf, 3);
        for (const QString& caption : {QStringLiteral("图1"), QStringLiteral("图2"), QStringLiteral("图3")})
            QVERIFY2(third.contains(Normal(caption)), qPrintable(third));

        // Page 3 as a reader shows it: ink in each of the three upper cells (the drawings).
        const QString png = QDir(ScreenshotDir()).filePath(QStringLiteral("sheet_plan_page3"));
        Poppler(QStringLiteral("pdftoppm"), {QStringLiteral("-f"), QStringLiteral("3"), QStringLiteral("-l"), QStringLiteral("3"),
                                            QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-png"),
                                            QStringLiteral("-singlefile"), pdf, png});
        const QImage page(png + QStringLiteral(".png"));
        QVERIFY(!page.isNull());
        // Body: 20 mm from the left, 5 mm from the other edges, the title band above it.
        const double mm = page.width() / 297.0;
        const QRectF body(20 * mm, 5 * mm + 200 * mm * 0.075, 272 * mm, 200 * mm * 0.925);
        const double cellWidth = (body.width() - 12 * mm) / 3;
        const double cellHeight = (body.height() - 12 * mm) / 2;
        for (int cell = 0; cell < 3; ++cell) {
            const QRect inner(int(body.left() + 6 * mm + cell * cellWidth + cellWidth * 0.2), int(body.top() + 6 * mm + cellHeight * 0.15),
                              int(cellWidth * 0.6), int(cellHeight * 0.6));
            QVERIFY2(Inked(page, inner) > 0.002, qPrintable(QStringLiteral("cell %1: %2").arg(cell).arg(Inked(page, inner))));
        }
        // The second row of cells stays empty.
        const QRect empty(int(body.left() + 6 * mm + cellWidth * 0.2), int(body.top() + 6 * mm + cellHeight * 1.15),
                          int(cellWidth * 0.6), int(cellHeight * 0.6));
        QCOMPARE(Inked(page, empty), 0.0);
    }

    // With the stock module the plan in the main window shows the three figure columns and the row
    // button "申请费用": pressing it hands the piece's cost line to the dispatcher (the ribbon's cost
    // application button counts 1) and the "+1" rises from the button.
    void applyCostCountsOnTheRibbonWithPlusOne()
    {
        auto* dock = window_->GetViewDockwidget();
        auto* view = new qav::ui::view::XSheetPlanView(batch_->Clone(), sheets_.first()->GetId(), dock);
        view->SetEnterpriseId(X_APPLICATION.enterprise->GetId());
        view->SetCurrentEnterprise(X_APPLICATION.enterprise);
        QList<XMaterialEntity*> pieces;
        for (int i = 0; i < 4; ++i) {
            XMaterialEntity* piece = sheets_.at(i)->Clone();
            piece->SetWindowTypeMaterialId(QStringLiteral("place%1").arg(i));
            piece->SetEngineeringEntity(job_->Clone());
            pieces << piece;
        }
        view->ShowPieces(project_->Clone(), pieces);
        // Placed in the dock as the dock places a view it opened (its commands go the same way).
        connect(view, &qav::ui::view::XBaseView::SendCommand, window_.get(), &qav::ui::XMainWindow::OnCommand);
        dock->GetTabWidget()->addTab(view, view->GetTitle());
        dock->GetTabWidget()->setCurrentWidget(view);
        QTest::qWait(100);
        QCOMPARE(view->GetTable()->GetTableWidget()->GetColumnList().size(), 8);
        const QString placement = view->GetPieces().first()->GetWindowTypeMaterialId();
        const auto* row = view->GetTable()->GetTableWidget()->GetRowByEntityId(placement);
        QVERIFY(row && row->GetOperationBtnParentWidget());
        QPoint button;
        for (QPushButton* candidate : row->GetOperationBtnParentWidget()->findChildren<QPushButton*>())
            if (candidate->isVisible() && button.isNull())
                button = candidate->mapToGlobal(QPoint(0, 0));
        QVERIFY(!button.isNull());
        qav::test::WaitPastCommandBuffer();
        view->OperationBtn(XLanguage::Tr(1125), {placement});
        QCOMPARE(window_->GetMainMenuTab()->GetLabelMap().value(800), QStringLiteral("1"));
        QLabel* plusOne = nullptr;
        for (QLabel* label : window_->GetPlusOneLabelList())
            if (label->isVisible())
                plusOne = label;
        QVERIFY(plusOne);
        QVERIFY2((window_->mapToGlobal(plusOne->pos()) - button).manhattanLength() < 220,
                 qPrintable(QStringLiteral("%1,%2").arg(plusOne->x()).arg(plusOne->y())));
        // The row's "+" opens the figures: nothing applied for or received yet.
        QVERIFY(row->GetExtendBtn());
        QTest::mouseClick(row->GetExtendBtn(), Qt::LeftButton);
        QTest::qWait(300);
        QVERIFY(row->GetExtendFrame() && row->GetExtendFrame()->isVisible());
        QStringList shown;
        for (QLabel* label : row->GetExtendFrame()->findChildren<QLabel*>())
            shown << label->text();
        for (QLineEdit* edit : row->GetExtendFrame()->findChildren<QLineEdit*>())
            shown << edit->text();
        QVERIFY2(shown.count(QStringLiteral("=合计:0")) == 2 && shown.contains(QStringLiteral("0/0/0")),
                 qPrintable(shown.join(QLatin1Char('|'))));
        // The ribbon's purchase-sale-inventory tab in front, and the screen as the user sees it (the
        // expand frame is a window of its own).
        auto* ribbon = window_->GetMainMenuTab();
        for (int i = 0; i < ribbon->count(); ++i)
            if (ribbon->widget(i)->isAncestorOf(ribbon->GetGroupOf(800)))
                ribbon->setCurrentIndex(i);
        QTest::qWait(300);
        QVERIFY(QGuiApplication::primaryScreen()->grabWindow(0, 0, 0, 1600, 1000).save(
            QDir(ScreenshotDir()).filePath(QStringLiteral("sheet_plan_apply_cost.png"))));
        ribbon->setCurrentIndex(0);
        row->GetExtendFrame()->hide();
        dock->GetTabWidget()->removeTab(dock->GetTabWidget()->indexOf(view));
        delete view;
    }

    // The labels: one a piece, 25 on one portrait page, the irregular ones naming their drawings.
    void sheetLabelsPrintToPdf()
    {
        const QString pdf = QDir(ScreenshotDir()).filePath(QStringLiteral("sheet_labels.pdf"));
        QPageLayout::Orientation orientation = QPageLayout::Landscape;
        QCOMPARE(RunPrint(215, pdf, QString(), &orientation), 1);
        QCOMPARE(orientation, QPageLayout::Portrait);
        QCOMPARE(PdfPages(pdf), 1);
        const QString text = PageText(pdf, 1);
        QCOMPARE(text.count(QStringLiteral("Riverside Lot-3")), 25);
        for (const QString& line : {QStringLiteral("Float 25"), QStringLiteral("1250*800*1(块)"), QStringLiteral("图3"),
                                    QStringLiteral("0.808(㎡)"), QStringLiteral("W7")})
            QVERIFY2(text.contains(Normal(line)), qPrintable(line + QStringLiteral(" not in:\n") + text));
        QVERIFY(!text.contains(Normal(QStringLiteral("图23"))));
    }
};

QTEST_MAIN(TstSheetPlanInMainWindow)
#include "tst_sheet_plan_in_main_window.moc"
