// Bars chosen for a project and the stored cuts of their optimisation records, for the tests of
// the bar cutting of plans.
#pragma once
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_line_material_entity.h"
#include "api_cpp/entity/doorwindow/x_series_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/produce/x_project_material_entity.h"
#include "x_test_seed.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

namespace qav::test {

// A bar material `name` (code `code`) of a bar type `typeName` of its own, chosen for the project's
// series at 100 per 6000 bar: a cut below 95 % of its bars is cut again over 5000 to 7000. Not
// `optimised`, it is not cut: a plan counts it in metres. The bar type's id, or empty with the
// refusal in `why`.
inline QString PutChosenBar(const QString& enterpriseId, const QString& projectId, const QString& seriesId,
                            const QString& typeName, const QString& name, const QString& code, QString* why,
                            bool optimised = true)
{
    const QString barType = Put(new qav::entity::material::XMaterialTypeEntity(
                                    enterpriseId, typeName, typeName, QString(), qav::entity::material::XMT_LINE, Qt::gray),
                                {}, why);
    const QString material = Put(new qav::entity::material::XMaterialEntity(enterpriseId, barType),
                                 {{"name", name}, {"code", code}}, why);
    Put(new qav::entity::produce::XProjectMaterialEntity(),
        {{"project_id", projectId}, {"material_id", material}, {"series_id", seriesId}, {"is_enable", true},
         {"is_optimize_line", optimised}, {"def_optimize_length", 6000}, {"unit_price", 100}, {"optimize_threshold", 0.95},
         {"optimize_min_elongate", 5000}, {"optimize_max_elongate", 7000}},
        why);
    return why->isEmpty() ? barType : QString();
}

// Project P1 and its job 工程1 with three windows (实例1, code C1, right-symmetric) of the type WR
// (T1) of the series S60, whose frame (two of 1500), sash (two of 1200) and mullion (one of 2000)
// bars are each of a bar type of their own chosen for the project (PutChosenBar). With `bead`, WR
// also has four beads of 1400 (压线, YX1) chosen not to be cut: the job's plan then has a line
// counted in metres beside its three cut bars. The job's id, or empty with the refusal in `why`.
inline QString PutThreeWindowJob(const QString& e, QString* why, bool bead = false)
{
    const QString project = Put(new qav::entity::customer::XProjectEntity(e, QStringLiteral("P1")), {}, why);
    const QString job = Put(new qav::entity::customer::XEngineeringEntity(e, project, QStringLiteral("工程1")), {}, why);
    const QString series =
        Put(new qav::entity::doorwindow::XSeriesEntity(e, qav::core::NULL_STRING, QStringLiteral("S60")), {}, why);
    const QString windowType = Put(new qav::entity::doorwindow::XWindowTypeEntity(e, series, QStringLiteral("WR"),
                                                                                   QStringLiteral("T1")),
                                   {}, why);
    QList<QStringList> bars{{"框型材", "框料", "KL1", "1500", "2"},
                            {"扇型材", "扇料", "SL1", "1200", "2"},
                            {"中梃型材", "中梃", "ZT1", "2000", "1"}};
    if (bead)
        bars.append({"压线型材", "压线", "YX1", "1400", "4"});
    for (const QStringList& bar : bars) {
        const QString barType = PutChosenBar(e, project, series, bar[0], bar[1], bar[2], why, bar[2] != "YX1");
        Put(new qav::entity::doorwindow::XLineMaterialEntity(windowType, barType, bar[2]),
            {{"length", bar[3].toDouble()}, {"amound", bar[4].toInt()}, {"endpoint_type", 1}}, why);
    }
    Put(new qav::entity::doorwindow::XDoorWindowEntity(e, job, windowType, QStringLiteral("实例1")),
        {{"code", QStringLiteral("C1")}, {"amound", 0}, {"right_symmetric_amound", 3}}, why);
    return why->isEmpty() ? job : QString();
}

// `value` without the ids of its rows and the random colours its pieces are drawn in.
inline QJsonValue WithoutIds(const QJsonValue& value)
{
    if (value.isArray()) {
        QJsonArray array;
        for (const QJsonValue& each : value.toArray())
            array.append(WithoutIds(each));
        return array;
    }
    if (!value.isObject())
        return value;
    QJsonObject object;
    const QJsonObject from = value.toObject();
    for (auto it = from.constBegin(); it != from.constEnd(); ++it)
        if (!QStringList{"id", "createtime", "color"}.contains(it.key()) && !it.key().endsWith(QLatin1String("_id")))
            object.insert(it.key(), WithoutIds(it.value()));
    return object;
}

// A record's stored cut (its optimize_data) as a cutting list printed from it says it: demands,
// offcuts and patterns, without row ids; equal for equal cuts made at different times.
inline QString StoredCutText(const QString& optimizeData)
{
    const QJsonObject cut = QJsonDocument::fromJson(optimizeData.toUtf8()).object();
    return QString::fromUtf8(QJsonDocument(WithoutIds(cut).toObject()).toJson(QJsonDocument::Compact));
}

} // namespace qav::test
