// The report of one production batch.
#include "ui/print/x_batch_print.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/produce/x_batch_entity.h"
#include "api_cpp/other/x_language.h"
#include <QPainter>

namespace qav::ui::print {

using qav::core::XLanguage;

XBatchPrint::XBatchPrint(const QString& batchId, qav::entity::customer::XProjectEntity* project)
    : batchId_(batchId), project_(project)
{
}

XBatchPrint::~XBatchPrint() = default;

bool XBatchPrint::InitData(qav::core::XInfo& info)
{
    const qav::entity::produce::XBatchEntity* batch = project_ ? project_->GetBatchById(batchId_) : nullptr;
    if (!batch) {
        info.Append(10233);
        info.SetError();
        return false;
    }
    SetTitle(XLanguage::Tr(1007) + QStringLiteral("[") + batch->GetName() + QStringLiteral("]"));
    SetSumPage(1);
    return true;
}

void XBatchPrint::Draw(QPrinter* printer, QPainter& painter, int page)
{
    painter.setFont(m_textFont);
    XBasePrint::Draw(printer, painter, page);
}

} // namespace qav::ui::print
