// A flat opening sash (casement or hopper leaf) with its opening directions.
#include "api_cpp/entity/doorwindow/x_flat_opening_fan_entity.h"
#include "api_cpp/service/doorwindow/x_flat_opening_fan_service.h"
#include "api_cpp/tool/x_geometric_tool.h"
#include "api_cpp/ui/opengl/x_opengl_param.h"
#include "api_cpp/ui/opengl/x_opengl_vertices_item.h"

namespace qav::entity::doorwindow {

using qav::core::XCatchData;
using qav::core::XGeometricTool;
using qav::core::XInfo;
using qav::core::XOpenglParam;
using qav::core::XOpenglTexturesItem;
using qav::core::XOpenglVerticesItem;

// Turns a bit mask of opening directions into the line marks drawn on a rectangular sash, and
// offers the sash's points and edges for catching. Drawing collects items in local coordinates,
// with the base corner at the origin, and places them in the scene in one last step. The same
// eight bits drive the marks and the multiple-choice row of the property sheet, so a change to a
// bit's meaning has to be made in both.
XFlatOpeningFanEntity::XFlatOpeningFanEntity() : XFlatOpeningFanEntity(QString(), 0, 0, 0, 0, 0, 0) {}

XFlatOpeningFanEntity::XFlatOpeningFanEntity(const QString& windowTypeId, double x, double y, double z, double w,
                                             double h, int direction)
    : XOpenglQuadrilateralBaseEntity(windowTypeId, x, y, z, w, h)
{
    SetEntityName(213);
    SetDirection(direction);
}

XFlatOpeningFanEntity::XFlatOpeningFanEntity(const XFlatOpeningFanEntity& other)
    : XOpenglQuadrilateralBaseEntity(other), direction_(other.direction_)
{
    // The copy sets the same entity name as a newly built sash, so clones and originals agree on
    // it.
    SetEntityName(213);
}

XFlatOpeningFanEntity::~XFlatOpeningFanEntity() = default;

XFlatOpeningFanEntity* XFlatOpeningFanEntity::Clone() { return new XFlatOpeningFanEntity(*this); }

void XFlatOpeningFanEntity::SetDirection(int value)
{
    // Values outside the eight bits are clamped, not masked: 300 becomes 255, which switches on
    // every direction, and -1 becomes 0, which switches on none.
    SetColumnValue(direction_, "direction", qBound(0, value, 255));
}

// The sheet writes "direction" like any other column: through the property system, so the value
// is clamped by SetDirection, the change is recorded for undo and a loaded sash is marked changed.
bool XFlatOpeningFanEntity::SetPropertyVal(const QString& name, const QVariant& value, XInfo& info)
{
    return XOpenglQuadrilateralBaseEntity::SetPropertyVal(name, value, info);
}

bool XFlatOpeningFanEntity::Save(XInfo& info)
{
    return qav::service::doorwindow::XFlatOpeningFanService::GetService().Save(this, false, info);
}

// Each set bit adds two segments that run from two corners to the middle of the opposite side. For
// w = 800, h = 1200 and direction 1 they are (800,1200) to (0,600) and (0,600) to (800,0), a solid
// V with its tip on the left side.
void XFlatOpeningFanEntity::AppendOpeningMarks(XOpenglVerticesItem* item) const
{
    const float w = float(GetW()), h = float(GetH());
    const float hw = float(GetW() / 2.0), hh = float(GetH() / 2.0);
    const QVector3D bl(0, 0, 0), br(w, 0, 0), tr(w, h, 0), tl(0, h, 0);
    const QVector3D lm(0, hh, 0), rm(w, hh, 0), bm(hw, 0, 0), tm(hw, h, 0);
    struct Mark
    {
        int bit;
        QVector3D from, apex, to;
        bool dashed;
    };
    // The dashed marks come first, so a solid mark for the same side is appended after its dashed
    // twin, which has the same three points.
    const Mark marks[] = {{16, tr, lm, br, true}, {32, tl, rm, bl, true}, {128, tl, bm, tr, true},
                          {64, bl, tm, br, true}, {1, tr, lm, br, false}, {2, tl, rm, bl, false},
                          {8, tl, bm, tr, false}, {4, bl, tm, br, false}};
    // The item is drawn as separate lines, two vertices to a line, so the shared tip has to be
    // appended once for each segment.
    const auto segment = [item](const QVector3D& a, const QVector3D& b, bool dashed) {
        if (dashed)
            item->AppendVertices(XGeometricTool::GetDottedLineCoord3D(a, b, 20));
        else
            item->AppendVertices(a)->AppendVertices(b);
    };
    // Bits are tested independently: direction 5 (1 + 4) draws both the left and the top mark.
    for (const Mark& mark : marks) {
        if (!(direction_ & mark.bit))
            continue;
        segment(mark.from, mark.apex, mark.dashed);
        segment(mark.apex, mark.to, mark.dashed);
    }
}

bool XFlatOpeningFanEntity::GetOpenglVerticesAndTexturesList(XOpenglParam* param,
                                                             QVector<XOpenglVerticesItem*>& vertices,
                                                             QVector<XOpenglTexturesItem*>& textures, XInfo& info)
{
    Q_UNUSED(textures);
    Q_UNUSED(info);
    QColor color;
    float lineWidth = 1.0f;
    // No draw style means there is nothing to draw, which counts as success and leaves the output
    // list untouched.
    if (!GetDrawStyle(param, color, lineWidth))
        return true;
    const float w = float(GetW()), h = float(GetH());
    QVector<XOpenglVerticesItem*> local;
    if (w <= 0 && h <= 0) {
        auto* point = new XOpenglVerticesItem(qav::core::Points, color, this);
        point->SetLineWidth(lineWidth);
        local.append(point->AppendVertices(0, 0, 0));
    }
    if (w <= 0 || h <= 0) {
        auto* line = new XOpenglVerticesItem(qav::core::Lines, color, this);
        line->SetLineWidth(lineWidth);
        line->AppendVertices(0, 0, 0);
        // A sash with only one positive side collapses to a line along that side: w = 0 and h =
        // 1200 gives (0,0,0) to (0,1200,0).
        line->AppendVertices(w > 0 ? QVector3D(w, 0, 0) : QVector3D(0, h, 0));
        local.append(line);
    }
    // The outline appears only while highlighted, in the highlight colour and width; the opening
    // marks are still drawn in the normal style.
    if (param->isHighlight) {
        auto* outline = new XOpenglVerticesItem(qav::core::LineLoop, param->highlightColor, this);
        outline->SetLineWidth(float(param->highlightLineWidth));
        outline->AppendVertices(0, 0, 0)->AppendVertices(w, 0, 0)->AppendVertices(w, h, 0)->AppendVertices(0, h, 0);
        local.append(outline);
    }
    auto* marks = new XOpenglVerticesItem(qav::core::Lines, color, this);
    marks->SetLineWidth(lineWidth);
    AppendOpeningMarks(marks);
    // Direction 0 produces no vertices. The empty item is deleted here, before it enters the list,
    // so that no dangling pointer is placed.
    if (marks->GetEmptyVertices())
        delete marks;
    else
        local.append(marks);
    // The items are built around the local origin, so they must pass through this call to reach
    // the caller's list.
    AppendPlacedItems(local, vertices);
    return true;
}

bool XFlatOpeningFanEntity::GetCatchData(XOpenglParam* param, XCatchData* data)
{
    if (!param || !data)
        return false;
    if (data->catchType == 2) {
        // Unlike the base, the base corner itself is never caught as a point.
        const QVector3D b = GetBasePoint(), w = GetCommonWPoint(), d = GetDiagonalPoint(), h = GetCommonHPoint();
        const CatchCandidates candidates{{w, 730},
                                         {d, 730},
                                         {h, 730},
                                         {XGeometricTool::GetMiddle3D(h, b), 731},
                                         {XGeometricTool::GetMiddle3D(d, w), 731},
                                         {XGeometricTool::GetMiddle3D(b, w), 731},
                                         {XGeometricTool::GetMiddle3D(h, d), 731}};
        return CatchFirstPoint(param, data, candidates);
    }
    // Edge catching is left to the base; catch types other than 2 and 4 catch nothing on a sash.
    if (data->catchType == 4)
        return CatchEdges(param, data);
    return false;
}

void XFlatOpeningFanEntity::GetEntityProperty(QVector<qav::core::XEntityProperty>& rows)
{
    XOpenglQuadrilateralBaseEntity::GetEntityProperty(rows);
    qav::core::XEntityProperty row({220}, QStringLiteral("direction"), direction_, {}, false, 0, 0, QString());
    const int bits[] = {1, 2, 4, 8, 16, 32, 64, 128};
    // Pairs each bit with its label number: bit 1 gets 221, bit 2 gets 222, and so on up to bit
    // 128 with 228.
    for (int i = 0; i < 8; ++i)
        row.enumParams.Insert(bits[i], 221 + i);
    row.isEnum = true;
    // Several directions may be set at once, so the row has to accept a combination of the listed
    // values, such as 3 for bits 1 and 2.
    row.isEnumMult = true;
    rows.append(row);
}

} // namespace qav::entity::doorwindow
