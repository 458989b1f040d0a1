// The door/window table report of one engineering job.
#include "ui/print/x_door_window_table_print.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/service/customer/x_engineering_service.h"
#include "api_cpp/service/customer/x_project_service.h"
#include "api_cpp/other/x_language.h"
#include <QPainter>

namespace qav::ui::print {

using qav::core::XLanguage;

XDoorWindowTablePrint::XDoorWindowTablePrint(const QString& engineeringId) : engineeringId_(engineeringId)
{
}

XDoorWindowTablePrint::~XDoorWindowTablePrint() = default;

bool XDoorWindowTablePrint::InitData(qav::core::XInfo& info)
{
    emit SendInitProgress(engineeringId_, XLanguage::Tr(524), 0);
    std::unique_ptr<qav::entity::customer::XEngineeringEntity> engineering(
        qav::service::customer::XEngineeringService::GetService().Get(engineeringId_));
    if (!engineering) {
        info.Append(10074);
        info.SetError();
        return false;
    }
    if (!project_) {
        ownProject_.reset(qav::service::customer::XProjectService::GetService().Get(engineering->GetProjectId()));
        project_ = ownProject_.get();
    }
    if (!project_) {
        info.Append(10073);
        info.SetError();
        return false;
    }
    SetTitle(XLanguage::Tr(524) + QStringLiteral("[") + engineering->GetName() + QStringLiteral("]"));
    SetSumPage(1);
    emit SendInitProgress(engineeringId_, XLanguage::Tr(524), 100);
    return true;
}

void XDoorWindowTablePrint::Draw(QPrinter* printer, QPainter& painter, int page)
{
    painter.setFont(m_textFont);
    XBasePrint::Draw(printer, painter, page);
}

} // namespace qav::ui::print
