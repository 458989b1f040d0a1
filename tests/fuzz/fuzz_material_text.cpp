// libFuzzer target of the material texts that come from outside: the first line is read as a
// parameter group text (written back and read again it must give the same map), the rest as the
// JSON of a section outline, whose outline, orientation check and JSON must never crash.
#include "api_cpp/entity/material/x_material_param_entity.h"
#include "api_cpp/entity/material/x_section_polyline_entity.h"
#include "api_cpp/tool/x_geometric_tool.h"
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

using qav::core::XInfo;
using qav::entity::material::XMaterialParamEntity;
using qav::entity::material::XSectionPolylineEntity;

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool quiet = [] {
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false\n*.warning=false"));
        return true;
    }();
    Q_UNUSED(quiet);
    if (size > 4096)
        return 0;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), int(size));
    const int newline = text.indexOf(QLatin1Char('\n'));
    const QString group = newline < 0 ? text : text.left(newline);
    const auto map = XMaterialParamEntity::GetMaterialParamValueMap(group);
    const QString written = XMaterialParamEntity::GetMaterialParamValueStr(map);
    // Entries with an empty key, no values or values with spaces at their ends cannot be written
    // back unchanged (the reader trims); every other map survives the round trip.
    bool writable = true;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        writable = writable && !it.key().isEmpty() && !it.value().isEmpty();
        for (const QString& value : it.value())
            writable = writable && value == value.trimmed();
    }
    Check(!writable || XMaterialParamEntity::GetMaterialParamValueMap(written) == map);

    if (newline < 0)
        return 0;
    const QJsonDocument json = QJsonDocument::fromJson(text.mid(newline + 1).toUtf8());
    if (!json.isObject())
        return 0;
    XSectionPolylineEntity polyline;
    polyline.InitByJson(json.object(), {});
    XInfo outline;
    QVector<QVector2D> points;
    QVector<int> indexes;
    polyline.GetPointList(outline, points, indexes, 30, 0);
    Check(indexes.size() <= polyline.GetPointSize());
    Check(points.size() <= polyline.GetPointSize() * 30);
    QVector<QVector2D> vertices;
    polyline.GetPointList(vertices);
    XInfo simple;
    qav::core::XGeometricTool::GetIsSimplePolyline(vertices, simple);
    const QJsonObject again = polyline.ToJsonObject({});
    Check(again.contains(QStringLiteral("pointArray")));
    return 0;
}
