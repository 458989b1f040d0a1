// What the semi-finished report forms are printed of: a job and a semi-finished type.
#include "ui/print/x_semi_finished_print_subject.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/produce/x_semi_finished_type_entity.h"
#include "api_cpp/other/x_info.h"
#include "api_h/tool/x_bean_tool.h"
#include "x_application.h"

namespace qav::ui::print {

namespace {
// Puts the text, the error mark and the false function result into `info` together. Both finders
// below fail through here, so a null they return is already told in `info`.
void Fail(qav::core::XInfo& info, int text)
{
    info.Append(text);
    info.SetError();
    info.SetIsFunResult(false);
}
} // namespace

qav::entity::customer::XEngineeringEntity* XSemiFinishedPrintSubject::FirstEngineering(
    qav::entity::customer::XProjectEntity* project, qav::core::XInfo& info)
{
    // isEmpty is asked before first(), which is undefined on an empty list. A null first entry
    // also ends in the failure; later jobs are not tried.
    if (project && !project->GetEngineeringList().isEmpty())
        if (auto* engineering = project->GetEngineeringList().first())
            return engineering;
    Fail(info, 10074);
    return nullptr;
}

const qav::entity::produce::XSemiFinishedTypeEntity* XSemiFinishedPrintSubject::Type(const QString& typeId,
                                                                                     qav::core::XInfo& info)
{
    auto* enterprise = qav::X_APPLICATION.enterprise;
    // Without a current enterprise the type stays null and fails with the same text as an unknown
    // id.
    const auto* type = enterprise ? qav::core::XBeanTool::GetEntityById<qav::entity::produce::XSemiFinishedTypeEntity>(
                                        enterprise->GetSemiFinishedTypeList(), typeId)
                                  : nullptr;
    if (!type)
        Fail(info, 10064);
    return type;
}

} // namespace qav::ui::print
