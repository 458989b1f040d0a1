// Cloud service of the experience grade table.
#include "service/network/x_experience_grade_network_service.h"
#include "api_cpp/network/x_base_network.h"
#include "api_cpp/other/x_info.h"
#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace qav::service::network {

XExperienceGradeNetworkService::XExperienceGradeNetworkService() : XBaseNetworkService(nullptr)
{
}

XExperienceGradeNetworkService* XExperienceGradeNetworkService::GetService()
{
    static XExperienceGradeNetworkService service;
    return &service;
}

bool XExperienceGradeNetworkService::GetAll(QStringList& names, QList<int>& values)
{
    if (!GetIsLink())
        return false;
    QJsonDocument reply;
    qav::core::XInfo info;
    Get(QStringLiteral("/client_c/experienceGrade/getAll"), {}, reply, info);
    if (!info.GetIsFunResult()) {
        qInfo().noquote() << info.GetInfo();
        return false;
    }
    const QJsonObject object = reply.object();
    if (!GetResult(object))
        return false;
    for (const QJsonValue& value : object.value(QStringLiteral("list")).toArray()) {
        const QJsonObject grade = value.toObject();
        names.append(grade.value(QStringLiteral("name")).toString());
        values.append(grade.value(QStringLiteral("value")).toInt());
    }
    return true;
}

} // namespace qav::service::network
