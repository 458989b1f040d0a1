// The report of one process drawing.
#include "ui/print/x_process_draw_print.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/produce/x_process_draw_entity.h"
#include "api_cpp/other/x_language.h"
#include <QPainter>

namespace qav::ui::print {

using qav::core::XLanguage;

XProcessDrawPrint::XProcessDrawPrint(const QString& processDrawId, qav::entity::customer::XProjectEntity* project)
    : processDrawId_(processDrawId), project_(project)
{
}

XProcessDrawPrint::~XProcessDrawPrint() = default;

bool XProcessDrawPrint::InitData(qav::core::XInfo& info)
{
    const qav::entity::produce::XProcessDrawEntity* drawing
        = project_ ? project_->GetProcessDrawById(processDrawId_) : nullptr;
    if (!drawing) {
        info.Append(QStringLiteral("未查询到加工图纸信息"));
        info.SetError();
        return false;
    }
    SetTitle(XLanguage::Tr(530) + QStringLiteral("[") + drawing->GetName() + QStringLiteral("]"));
    SetSumPage(1);
    return true;
}

void XProcessDrawPrint::Draw(QPrinter* printer, QPainter& painter, int page)
{
    painter.setFont(m_textFont);
    XBasePrint::Draw(printer, painter, page);
}

} // namespace qav::ui::print
