// The part of a new enterprise's base data that the default window-type script uses, stored through
// the services' catalogue imports as the base-data import stores it, then loaded into the
// enterprise as the program loads it at login: the profile types "PKK" (frame), "ZT" (mullion) and
// "SK" (sash) and the sheet type "BL" (glass), each with the parameters "XM" (width) and "HD"
// (thickness; the glass has no width), and the region type "扇" with the code "SK" that makes a
// region a sash, and the general parameters "KSDJ" (the sash's overlap on the frame) and "BLJX" (the
// glass clearance). The names are those of the program's base data; the sizes are the test's own.
#pragma once
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/other/x_info.h"
#include "api_h/tool/x_bean_tool.h"
#include "api_cpp/service/customer/x_enterprise_service.h"
#include "api_cpp/service/doorwindow/x_polyline_region_type_service.h"
#include "api_cpp/service/material/x_material_param_service.h"
#include "api_cpp/service/material/x_material_type_service.h"
#include "api_cpp/service/produce/x_currency_param_service.h"
#include <QJsonArray>
#include <QJsonObject>
#include <QUuid>
#include <utility>

namespace qav::test {

struct XWindowBaseData
{
    // Profile widths and thicknesses and the glass thickness, in millimetres.
    static constexpr double FRAME_WIDTH = 60, MULLION_WIDTH = 80, SASH_WIDTH = 70, PROFILE_DEPTH = 70,
                            GLASS_THICKNESS = 5;
    // The sash's overlap on the frame and mullions, and the glass clearance on every side.
    static constexpr double SASH_OVERLAP = 10, GLASS_CLEARANCE = 4;

    // Stores the types and loads them (with their parameters and the region types) into the
    // enterprise; false with the reason in `why`.
    static bool Seed(qav::entity::customer::XEnterpriseEntity* enterprise, QString* why)
    {
        const QString ent = enterprise->GetId();
        QJsonArray types;
        QJsonArray params;
        auto type = [&](const char* name, const char* title, int kind, double width, double thickness, int sort) {
            const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
            types.append(QJsonObject{{"id", id},
                                     {"name", QLatin1String(name)},
                                     {"title", QString::fromUtf8(title)},
                                     {"remark", QString()},
                                     {"type", kind},
                                     {"color_red", 180},
                                     {"color_green", 180},
                                     {"color_blue", 190},
                                     {"color_alpha", 255},
                                     {"sort", sort}});
            int n = 0;
            for (const std::pair<const char*, double>& p : {std::make_pair("XM", width), std::make_pair("HD", thickness)}) {
                if (p.second <= 0)
                    continue;
                params.append(QJsonObject{{"id", QUuid::createUuid().toString(QUuid::WithoutBraces)},
                                          {"name", QLatin1String(p.first)},
                                          {"type_id", id},
                                          {"def_value", QString::number(p.second)},
                                          {"remark", QString::fromUtf8(n++ == 0 ? "宽度" : "厚度")},
                                          {"param_type", 0},
                                          {"value_type", 0},
                                          {"title", QString::fromUtf8(n == 1 ? "宽度" : "厚度")},
                                          {"sort", n}});
            }
        };
        type("PKK", "外框", 0, FRAME_WIDTH, PROFILE_DEPTH, 1);
        type("ZT", "中梃", 0, MULLION_WIDTH, PROFILE_DEPTH, 2);
        type("SK", "平开扇", 0, SASH_WIDTH, PROFILE_DEPTH, 3);
        type("BL", "玻璃", 1, 0, GLASS_THICKNESS, 4);
        qav::core::XInfo info;
        if (!qav::service::material::XMaterialTypeService::GetService().SaveByJsonArray(ent, types, info)
            || !qav::service::material::XMaterialParamService::GetService().SaveByJsonArray(params, info)) {
            *why = QStringLiteral("material types: ") + info.GetInfo();
            return false;
        }
        const QJsonArray regionTypes{QJsonObject{{"id", QUuid::createUuid().toString(QUuid::WithoutBraces)},
                                                 {"name", QString::fromUtf8("扇")},
                                                 {"code", QStringLiteral("SK")}}};
        if (!qav::service::doorwindow::XPolylineRegionTypeService::GetService().SaveByJsonArray(ent, regionTypes,
                                                                                               QJsonObject(), info)) {
            *why = QStringLiteral("region types: ") + info.GetInfo();
            return false;
        }
        const QJsonArray general{
            QJsonObject{{"id", QUuid::createUuid().toString(QUuid::WithoutBraces)}, {"name", QStringLiteral("KSDJ")},
                        {"title", QString::fromUtf8("框扇搭接")}, {"value", SASH_OVERLAP}, {"remark", QString()}},
            QJsonObject{{"id", QUuid::createUuid().toString(QUuid::WithoutBraces)}, {"name", QStringLiteral("BLJX")},
                        {"title", QString::fromUtf8("玻璃间隙")}, {"value", GLASS_CLEARANCE}, {"remark", QString()}}};
        if (!qav::service::produce::XCurrencyParamService::GetService().SaveByJsonArray(ent, general, info)) {
            *why = QStringLiteral("general parameters: ") + info.GetInfo();
            return false;
        }
        qav::service::customer::XEnterpriseService::GetService().QueryParam(
            {enterprise}, qav::core::XBeanTool::InitLoadMap({"mt", "mtp", "prt", "cp"}));
        if (enterprise->GetMaterialTypeList().size() != 4 || enterprise->GetRegionTypeList().size() != 1) {
            *why = QStringLiteral("loaded %1 material types and %2 region types")
                       .arg(enterprise->GetMaterialTypeList().size())
                       .arg(enterprise->GetRegionTypeList().size());
            return false;
        }
        return true;
    }
};

} // namespace qav::test
