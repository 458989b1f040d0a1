// The base data that a new local database starts with, shipped inside the program.
#pragma once
#include <QJsonObject>
#include <QList>
#include <QString>

namespace qav::core {
class XInfo;
}
namespace qav::entity::material {
class XMaterialEntity;
}

namespace qav {

// Reads ":/basedata/local_base_data.json": the same object as the cloud's base-data reply carries
// ("materialTypeList", "sectionPolylineList", ..., "polylineRegionTypeImageMap"), and a few starter
// materials ("materialList" with their "materialParamValueList") that stand in for the operator's
// downloadable catalogue until the workshop has its own. In the file the
// picture map names a picture beside it; the object read gives that picture as Base64 PNG text,
// as the cloud sends it, so that one import serves both.
class XLocalBaseData
{
public:
    static const QString PATH;
    // False, with the reason in `info` (an error), when the file is missing or no JSON object.
    static bool Read(QJsonObject& data, qav::core::XInfo& info);
    // The materials of `catalogue` that are the file's starter materials, in the file's order
    // (none when the file cannot be read or they are not stored).
    static QList<qav::entity::material::XMaterialEntity*> StarterMaterials(
        const QList<qav::entity::material::XMaterialEntity*>& catalogue);
};

} // namespace qav
