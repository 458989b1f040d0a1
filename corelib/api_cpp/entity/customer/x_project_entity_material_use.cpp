// The series and material-type use of a project's and an engineering job's window types.
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/tool/x_data_type_tool.h"

namespace qav::entity::customer {

// Collects which series and material types the window types of a project use, by walking jobs and
// then their door/window instances. Series ids are gathered into one list, while the nested map is
// handed by reference from project to job to instance, and the instances fill it.
QList<QVariant> XProjectEntity::GetSeriesIdBySubWt() const
{
    QList<QVariant> ids;
    for (const XEngineeringEntity* job : engineerings_) {
        for (const qav::entity::doorwindow::XDoorWindowEntity* doorWindow : job->GetDoorWindowList()) {
            // One window type may bring several series ids; an instance without one is logged and
            // skipped.
            if (const auto* windowType = doorWindow->GetWindowTypeEntity())
                ids += windowType->GetSeriesIdBySub();
            else
                X_LOG_INFO << QStringLiteral("实例没有模型：") << doorWindow->GetId();
        }
    }
    // Repeats are removed once, across all jobs.
    return qav::core::XDataTypeTool::RemoveRepeat(ids);
}

// The map is not cleared here, so entries the caller already holds stay in it.
void XProjectEntity::GetSIdAndMtIdAndWtIdAndPosition(QMap<QString, QMap<QString, QMap<QString, QVector<QString>>>>& map)
{
    for (XEngineeringEntity* job : qAsConst(engineerings_))
        job->GetSIdAndMtIdAndWtIdAndPosition(map);
}

void XEngineeringEntity::GetSIdAndMtIdAndWtIdAndPosition(
    QMap<QString, QMap<QString, QMap<QString, QVector<QString>>>>& map)
{
    for (qav::entity::doorwindow::XDoorWindowEntity* doorWindow : qAsConst(doorWindows_))
        doorWindow->GetSIdAndMtIdAndWtIdAndPosition(map);
}

} // namespace qav::entity::customer
