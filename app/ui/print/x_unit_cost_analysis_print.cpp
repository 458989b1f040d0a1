// The unit cost analysis report form of one door/window instance.
#include "ui/print/x_unit_cost_analysis_print.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/other/x_language.h"
#include <QPainter>

namespace qav::ui::print {

using qav::core::XLanguage;

XUnitCostAnalysisPrint::XUnitCostAnalysisPrint(const QString& doorWindowId,
                                               qav::entity::customer::XProjectEntity* project)
    : doorWindowId_(doorWindowId), project_(project)
{
}

XUnitCostAnalysisPrint::~XUnitCostAnalysisPrint() = default;

bool XUnitCostAnalysisPrint::InitData(qav::core::XInfo& info)
{
    const qav::entity::doorwindow::XDoorWindowEntity* doorWindow
        = project_ ? project_->GetDoorWindowById(doorWindowId_) : nullptr;
    if (!doorWindow) {
        info.Append(QStringLiteral("未查询实例信息"));
        info.SetError();
        return false;
    }
    SetTitle(XLanguage::Tr(927) + QStringLiteral("[") + doorWindow->GetCode() + QStringLiteral("]"));
    SetSumPage(1);
    return true;
}

void XUnitCostAnalysisPrint::Draw(QPrinter* printer, QPainter& painter, int page)
{
    painter.setFont(m_textFont);
    XBasePrint::Draw(printer, painter, page);
}

} // namespace qav::ui::print
