// The report of one production batch.
#include "ui/print/x_batch_print.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/material/x_material_plan_entity.h"
#include "api_cpp/entity/produce/x_batch_entity.h"
#include "api_cpp/entity/produce/x_optimize_entity.h"
#include "api_cpp/entity/produce/x_process_draw_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/tool/x_format_tool.h"
#include "ui/print/x_optimize_print.h"
#include "ui/print/x_process_draw_print.h"
#include <QPainter>

namespace qav::ui::print {

using qav::core::XFormatTool;
using qav::core::XLanguage;

XBatchPrint::XBatchPrint(const QString& batchId, qav::entity::customer::XProjectEntity* project)
    : batchId_(batchId), project_(project)
{
}

XBatchPrint::~XBatchPrint() { ClearForms(); }

void XBatchPrint::ClearForms()
{
    qDeleteAll(processDrawPrints_);
    processDrawPrints_.clear();
    qDeleteAll(optimizePrints_);
    optimizePrints_.clear();
}

bool XBatchPrint::InitData(qav::core::XInfo& info)
{
    const QString progressId = qav::core::XBaseEntity::GetNewId();
    const QString progressText = QStringLiteral("生产批次打印");
    emit SendInitProgress(progressId, progressText, 1);
    ClearForms();
    SetSumPage(0);
    sumArea_ = 0;
    sumAmound_ = 0;
    batch_ = project_ ? project_->GetBatchById(batchId_) : nullptr;
    if (!batch_) {
        info.Append(10233);
        info.SetError();
        emit SendInitProgress(progressId, progressText, 100);
        return false;
    }
    emit SendInitProgress(progressId, progressText, 20);

    for (auto* drawing : batch_->GetProcessDrawList()) {
        auto* form = new XProcessDrawPrint(drawing->GetId(), project_);
        processDrawPrints_.append(form);
        if (!form->InitData(info)) {
            emit SendInitProgress(progressId, progressText, 100);
            return false;
        }
        AddSumPage(form->GetSumPage());
        sumArea_ += form->GetSumArea();
        sumAmound_ += form->GetSumAmound();
        form->SetIsBatchPageNum(true);
    }
    emit SendInitProgress(progressId, progressText, 30);

    // One optimisation form of the plans' cutting jobs, made only when a plan holds a job: an
    // empty one would refuse and stop the whole batch from printing.
    QList<qav::entity::produce::XOptimizeEntity*> jobs;
    for (auto* plan : batch_->GetMaterialPlanList()) {
        if (!plan->GetOptimizeEntity())
            continue;
        auto* job = plan->GetOptimizeEntity()->Clone();
        job->InitOptimizeDataToList();
        job->SortResult();
        jobs.append(job);
    }
    if (!jobs.isEmpty()) {
        auto* form = new XOptimizePrint(jobs);
        optimizePrints_.append(form);
        if (!form->InitData(info)) {
            emit SendInitProgress(progressId, progressText, 100);
            return false;
        }
        AddSumPage(form->GetSumPage());
        form->SetIsBatchPageNum(true);
    }
    emit SendInitProgress(progressId, progressText, 40);
    emit SendInitProgress(progressId, progressText, 60);
    isCover_ = qav::service::ui::XUiConfigService::GetService().GetBoolVal(232);
    if (isCover_)
        AddSumPage(1);
    emit SendInitProgress(progressId, progressText, 100);
    return true;
}

void XBatchPrint::InitPageParam(QPrinter* printer)
{
    XBasePrint::InitPageParam(printer);
    for (const auto& list : {processDrawPrints_, optimizePrints_})
        for (auto* form : list) {
            form->SetMargins(GetMargins());
            form->SetDpi(GetDpi());
            form->InitPageParam(printer);
        }
}

void XBatchPrint::Draw(QPrinter* printer, QPainter& painter, int page)
{
    const int n = GetSumPage();
    if (n < 1 || !batch_)
        return;
    page = qBound(1, page, n);
    if (isCover_ && page == 1) {
        XBasePrint::Draw(printer, painter, page);
        DrawCover(painter);
        return;
    }
    int before = isCover_ ? 1 : 0;
    for (const auto& list : {processDrawPrints_, optimizePrints_})
        for (auto* form : list) {
            if (page <= before + form->GetSumPage()) {
                form->SetBatchSumPageAndCurPage(n, page);
                form->Draw(printer, painter, page - before);
                return;
            }
            before += form->GetSumPage();
        }
}

void XBatchPrint::DrawCover(QPainter& painter)
{
    const QRectF& r = GetPageRect(); // inside the margins
    const double unit = GetBodyRect().width() / 272;
    auto u = [unit](double k) { return k * unit; };
    QRectF t(r.left(), r.top() + 0.25 * r.height(), r.width(), u(20));
    painter.setFont(m_bigFont);
    painter.drawText(t, Qt::AlignCenter, XLanguage::Tr(823));
    t.translate(0, u(30));
    painter.setFont(m_titleFont);
    painter.drawText(t, Qt::AlignCenter, XLanguage::Tr(3) + QStringLiteral(" : ") + project_->GetName());
    t.translate(0, u(20));
    painter.drawText(t, Qt::AlignCenter, XLanguage::Tr(556) + QStringLiteral(" : ") + batch_->GetName());

    painter.setFont(m_boldFont);
    t = QRectF(r.left() + r.width() / 5, r.top() + 0.6 * r.height(), u(50) + u(30), u(12));
    painter.drawText(t, Qt::AlignCenter,
                     XLanguage::Tr(73) + QStringLiteral(" : ") + XFormatTool::FormatDouble(sumAmound_, 2) + XLanguage::Tr(365));
    t.translate(0, u(12));
    const int areaDecimals = qav::service::ui::XUiConfigService::GetService().GetIntVal(77);
    painter.drawText(t, Qt::AlignCenter,
                     XLanguage::Tr(353) + QStringLiteral(" : ") + XFormatTool::FormatDouble(sumArea_, areaDecimals)
                         + XLanguage::Tr(271));
    t = QRectF(r.left() + r.width() / 5 + u(50) + u(30), r.top() + 0.6 * r.height(), u(50) + u(30), u(12));
    const QString format = QStringLiteral("yyyy-MM-dd HH:mm");
    painter.drawText(t, Qt::AlignCenter,
                     XLanguage::Tr(824) + QStringLiteral(" : ") + batch_->GetBeginDatetime().toString(format));
    t.translate(0, u(12));
    painter.drawText(t, Qt::AlignCenter, XLanguage::Tr(825) + QStringLiteral(" : ") + batch_->GetEndDatetime().toString(format));

    painter.setFont(m_textFont);
    t = QRectF(r.left() + u(12), r.bottom() - 2 * u(20), r.width() - 2 * u(12), u(20));
    DrawTextByRect(painter, t, batch_->GetRemark());

    t = QRectF(r.left() + u(12), r.bottom() - u(20), u(30), u(20));
    const QList<QPair<int, QString>> signatures{{361, batch_->GetDesigner()},
                                                {362, batch_->GetDrafting()},
                                                {360, batch_->GetProofreader()},
                                                {358, batch_->GetApprover()}};
    for (const auto& signature : signatures) {
        painter.setFont(m_boldFont);
        painter.drawText(t, Qt::AlignCenter, XLanguage::Tr(signature.first) + QStringLiteral(" : "));
        t.translate(u(20), 0);
        painter.setFont(m_textFont);
        painter.drawText(t, Qt::AlignCenter, signature.second);
        t.translate(u(30), 0);
    }
    t.setWidth(2 * u(30));
    painter.drawText(t, Qt::AlignCenter, XLanguage::Tr(597).arg(GetSumPage()).arg(1));
}

} // namespace qav::ui::print
