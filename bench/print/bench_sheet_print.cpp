// The sheet plan and the sheet labels printed to PDF: a plan of 2,000 sheets with 60 irregular
// ones (106 pages) and 1,100 labels (20 pages), each printed twice from one form. Prints the time
// per page (target under 1 s) and, for the plan's drawing pages, the second pass over the first
// (target under 0.3: the drawings are rendered once and reused). Fails (exit 1) when a print did not
// write every page it was timed for.
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_slab_material_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/produce/x_batch_entity.h"
#include "core/x_command_analyzing.h"
#include "ui/print/x_sheet_label_print.h"
#include "ui/print/x_sheet_plan_print.h"
#include "x_application.h"
#include "x_bench_check.h"
#include "x_bench_quick.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>
#include <QVector4D>
#include <cctype>
#include <cstdio>

using qav::core::XInfo;
using qav::entity::material::XMaterialEntity;

namespace {

const int SHEETS = qav::bench::Sized(2000, 60);
const int IRREGULAR = qav::bench::Sized(60, 6);
const int LABELS = qav::bench::Sized(1100, 33);

// The pages of a PDF file that Qt wrote (one page object each), -1 when it cannot be read.
int PdfPages(const QString& file)
{
    QFile pdf(file);
    if (!pdf.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray bytes = pdf.readAll();
    const QByteArray page("/Type /Page");
    int pages = 0;
    for (int at = bytes.indexOf(page); at >= 0; at = bytes.indexOf(page, at + page.size())) {
        const int after = at + page.size();
        if (after >= bytes.size() || !std::isalpha(static_cast<unsigned char>(bytes.at(after)))) // not "/Pages"
            ++pages;
    }
    return pages;
}

// Prints pages [from, to] of the form into `file` through the dispatcher's page loop; seconds. The
// time counts only with every page written: a print that stopped early fails the run.
double Print(qav::core::XBasePrint& form, const QString& file, QPageLayout::Orientation orientation, int pages,
             int from = 0, int to = 0)
{
    double seconds = 0.0;
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(orientation);
        printer.setFullPage(true);
        if (from > 0)
            printer.setFromTo(from, to);
        QElapsedTimer timer;
        timer.start();
        qav::core::XCommandAnalyzing::PaintPages(form, &printer);
        seconds = timer.nsecsElapsed() / 1e9;
    }
    const int written = PdfPages(file);
    qav::bench::Check(written == pages, QStringLiteral("%1: %2 pages written, not %3")
                                            .arg(QFileInfo(file).fileName())
                                            .arg(written)
                                            .arg(pages));
    return seconds;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    qav::entity::customer::XEnterpriseEntity enterprise;
    qav::X_APPLICATION.enterprise = &enterprise;
    auto* type = new qav::entity::material::XMaterialTypeEntity(enterprise.GetId(), QStringLiteral("玻璃"), QStringLiteral("玻璃"),
                                                                QString(), qav::entity::material::XMT_SLAB, Qt::cyan);
    enterprise.GetMaterialTypeList().append(type);
    qav::entity::customer::XProjectEntity project(enterprise.GetId(), QStringLiteral("Harbour"));
    qav::entity::produce::XBatchEntity batch(enterprise.GetId(), project.GetId(), QStringLiteral("B-1"));
    QList<XMaterialEntity*> sheets;
    for (int i = 0; i < SHEETS; ++i) {
        auto* sheet = new XMaterialEntity(enterprise.GetId(), type->GetId());
        sheet->SetName(QStringLiteral("Sheet %1").arg(i + 1));
        sheet->SetCode(QStringLiteral("G%1").arg(i + 1));
        sheet->SetLength(800 + i % 700);
        sheet->SetWidth(600 + i % 300);
        sheet->SetSlabArea(sheet->GetLength() * sheet->GetWidth());
        sheet->SetRightAmound(1);
        sheet->SetPosition(QStringLiteral("W%1").arg(i % 40), 1);
        if (i % (SHEETS / IRREGULAR) == 0 && i / (SHEETS / IRREGULAR) < IRREGULAR) {
            sheet->SetIsIrregular(true);
            auto* placement = new qav::entity::doorwindow::XSlabMaterialEntity(QString(), type->GetId(), QStringLiteral("glass"));
            XInfo info;
            placement->SetPropertyVal(QStringLiteral("pointList"),
                                      QVariant::fromValue(QVector<QVector4D>{{0, 0, 0, 0}, {float(500 + i % 400), 0, 0, 0},
                                                                             {250, 700, 0, 0}, {0, 400, 0, 0}}),
                                      info);
            sheet->SetSlabMaterialEntity(placement);
        }
        sheets << sheet;
    }
    QTemporaryDir out;

    qav::ui::print::XSheetPlanPrint plan(&project, nullptr, &batch, sheets);
    plan.SetMargins(QMarginsF(20, 5, 5, 5));
    XInfo info;
    plan.InitData(info);
    const int pages = plan.GetSumPage();
    const int firstDrawingPage = 2 + plan.GetListPageCount();
    for (int pass = 1; pass <= 2; ++pass) {
        const double all = Print(plan, out.filePath(QStringLiteral("plan%1.pdf").arg(pass)), QPageLayout::Landscape, pages);
        std::printf("sheet plan pass %d: %d pages, %.3f s, %.4f s/page\n", pass, pages, all, all / pages);
    }
    // The drawing pages alone, on a fresh form: first pass renders, second reuses.
    qav::ui::print::XSheetPlanPrint drawings(&project, nullptr, &batch, sheets);
    drawings.SetMargins(QMarginsF(20, 5, 5, 5));
    drawings.InitData(info);
    const int drawingPages = pages - firstDrawingPage + 1;
    const double first = Print(drawings, out.filePath(QStringLiteral("d1.pdf")), QPageLayout::Landscape, drawingPages,
                               firstDrawingPage, pages);
    const double second = Print(drawings, out.filePath(QStringLiteral("d2.pdf")), QPageLayout::Landscape, drawingPages,
                                firstDrawingPage, pages);
    std::printf("drawing pages %d..%d: first %.3f s, second %.3f s, second/first %.3f (%d renders)\n", firstDrawingPage,
                pages, first, second, first > 0 ? second / first : 0.0, drawings.GetRenderCount());

    QList<XMaterialEntity*> labelled = sheets.mid(0, LABELS);
    qav::ui::print::XSheetLabelPrint labels(&project, nullptr, &batch, labelled, 0);
    labels.SetMargins(QMarginsF(5, 5, 5, 5));
    labels.InitData(info);
    for (int pass = 1; pass <= 2; ++pass) {
        const double all =
            Print(labels, out.filePath(QStringLiteral("labels%1.pdf").arg(pass)), QPageLayout::Portrait, labels.GetSumPage());
        std::printf("sheet labels pass %d: %d pages, %.3f s, %.4f s/page\n", pass, labels.GetSumPage(), all,
                    all / labels.GetSumPage());
    }
    qDeleteAll(sheets);
    qav::X_APPLICATION.enterprise = nullptr;
    return qav::bench::Outcome();
}
