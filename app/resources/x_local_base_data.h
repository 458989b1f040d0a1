// The base data that a new local database starts with, shipped inside the program.
#pragma once
#include <QJsonObject>
#include <QString>

namespace qav::core {
class XInfo;
}

namespace qav {

// Reads ":/basedata/local_base_data.json": the same object as the cloud's base-data reply carries
// ("materialTypeList", "sectionPolylineList", ..., "polylineRegionTypeImageMap"). In the file the
// picture map names a picture beside it; the object read gives that picture as Base64 PNG text,
// as the cloud sends it, so that one import serves both.
class XLocalBaseData
{
public:
    static const QString PATH;
    // False, with the reason in `info` (an error), when the file is missing or no JSON object.
    static bool Read(QJsonObject& data, qav::core::XInfo& info);
};

} // namespace qav
