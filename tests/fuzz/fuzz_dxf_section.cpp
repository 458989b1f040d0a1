// libFuzzer target of the DXF reader of section outlines: any byte stream is read, reduced, parsed
// and joined into outlines without crashing, only a drawing that runs to its EOF record gives
// outlines, and every outline it gives has finite points whose bulges stay within -1..1, each point
// belonging to its outline.
#include "api_cpp/entity/material/x_section_polyline_entity.h"
#include "ui/opengl/x_dxf_section_reader.h"
#include <QByteArray>
#include <QLoggingCategory>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>

using qav::core::XInfo;
using qav::entity::material::XSectionPolylineEntity;
using qav::entity::material::XSectionPolylinePointEntity;
using qav::ui::custom::XDxfSectionReader;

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
    if (size > 256 * 1024)
        return 0;
    std::istringstream stream(std::string(reinterpret_cast<const char*>(data), size));
    XDxfSectionReader reader;
    reader.SetDxfOwner(QStringLiteral("e"), QStringLiteral("t"), QString());
    XInfo info;
    const bool read = reader.ReadDxfStream(stream, info);
    Check(read || reader.GetDxfPreviewList().isEmpty());
    Check(read || !info.GetInfo().isEmpty());
    Check(reader.GetDxfSegmentList().isEmpty());
    Check(!read || QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size)).toUpper().contains("EOF"));
    for (const XSectionPolylineEntity* outline : reader.GetDxfPreviewList()) {
        Check(outline->GetPointSize() >= 2);
        for (const XSectionPolylinePointEntity* point : outline->GetPointList()) {
            Check(std::isfinite(point->GetX()) && std::isfinite(point->GetY()));
            Check(std::fabs(point->GetBulge()) <= 1.0);
            Check(point->GetPolylineId() == outline->GetId());
        }
    }
    return 0;
}
