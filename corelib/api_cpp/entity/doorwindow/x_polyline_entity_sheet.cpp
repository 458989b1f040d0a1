// The property sheet of a polyline: placement, area and points of an outline, or the indexes of
// a region, then the region fill, tag and offset rows.
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_point_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_region_type_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/other/x_entity_property.h"
#include "api_cpp/tool/x_geometric_tool.h"
#include <cmath>

namespace qav::entity::doorwindow {

using qav::core::XEntityProperty;
using qav::core::XGeometricTool;
using qav::core::XInfo;

namespace {

// Covers the rows that share the same false flag and empty last argument. Both limits default to 0
// and sort to -1; the region rows pass 2 to 7 to fix their order.
XEntityProperty Row(const QVector<QVariant>& caption, const QString& name, const QVariant& value,
                    const QVector<QVariant>& help, const QVariant& bottom = 0, const QVariant& top = 0, int sort = -1)
{
    XEntityProperty row(caption, name, value, help, false, bottom, top, QString());
    row.sort = sort;
    return row;
}

// A point row whose caption is a text with the point's number as its argument.
XEntityProperty NumberedRow(int captionId, const QString& name, double value, int i)
{
    const double f = qav::core::XOpenglBaseEntity::FLOAT_LIMIT;
    // The caption starts empty because its text needs an argument, which can only be attached once
    // the text is a part of the title.
    XEntityProperty row({}, name, value, {9, name}, false, -f, f, QString());
    // Append returns the index of the new part, and Insert uses it to give that part the point's
    // number. For i = 3 the row named x3 gets "3" as its argument.
    const int part = row.title.Append(qav::core::XLanguageContentType(captionId));
    row.title.Insert(part, 1, QString::number(i));
    return row;
}

} // namespace

// Looks the types up through the root, so a region at any depth offers the same list as its
// outline. Without a window type or an enterprise the list is empty, which AppendRegionRows relies
// on to leave rows out.
QList<XPolylineRegionTypeEntity*> XPolylineEntity::GetEnterpriseRegionTypes()
{
    XWindowTypeEntity* windowType = GetRoot()->GetWindowTypeEntity();
    qav::entity::customer::XEnterpriseEntity* enterprise = windowType ? windowType->GetParentByEnterprise() : nullptr;
    return enterprise ? enterprise->GetRegionTypeList() : QList<XPolylineRegionTypeEntity*>();
}

void XPolylineEntity::GetEntityProperty(QVector<XEntityProperty>& rows)
{
    if (!parentRegion_) {
        XOpenglBaseEntity::GetEntityProperty(rows);
        // A local info keeps a failed area out of the caller's way: the sheet is still filled,
        // with the reason in place of the number.
        XInfo areaInfo;
        const double area = GetArea(areaInfo);
        if (areaInfo.GetIsFunResult())
            rows.append(XEntityProperty({353}, QStringLiteral("area"), area, {9, QStringLiteral("area")}, true, 0,
                                        9999999, QString()));
        else
            rows.append(XEntityProperty({353}, areaInfo.GetInfo()));
        rows.append(Row({728}, QStringLiteral("is_close"), isClose_, {9, QStringLiteral("is_close")}));
        AppendPointRows(rows);
    } else {
        // The three indexes come from the parent's BuildRegions: list position, then rank by
        // smallest x and by smallest y. Regions listed with smallest x 500, 0 and 250 show ByX 2,
        // 0 and 1.
        rows.append(XEntityProperty({1273, 1415}, regionIndex_, {9, QStringLiteral("i")}));
        rows.append(XEntityProperty({1273, 1415, QStringLiteral("ByX")}, regionIndexByX_, {9, QStringLiteral("i_x")}));
        rows.append(XEntityProperty({1273, 1415, QStringLiteral("ByY")}, regionIndexByY_, {9, QStringLiteral("i_y")}));
    }
    AppendRegionRows(rows);
}

void XPolylineEntity::AppendPointRows(QVector<XEntityProperty>& rows)
{
    XPolylinePointEntity* root = GetRootPoint();
    int i = 0;
    // The walk ends when there is no next point, so an outline without points adds no rows.
    // Numbering starts at 0 and forms the row names.
    for (XPolylinePointEntity* p = root; p; p = GetNextPoint(p), ++i) {
        const QString n = QString::number(i);
        rows.append(NumberedRow(510, QStringLiteral("x") + n, p->GetX(), i));
        rows.append(NumberedRow(511, QStringLiteral("y") + n, p->GetY(), i));
        rows.append(FloatRow({562, n}, QStringLiteral("ah") + n, p->GetArchHeight()));
        XPolylinePointEntity* next = GetNextPoint(p);
        // On a closed outline the last point's segment runs back to the first; on an open one it
        // has no segment and gets no radius row.
        if (!next && isClose_)
            next = root;
        // The last test covers a closed outline of one point, whose chord would be zero.
        if (!p->GetIsArc() || !next || next == p)
            continue;
        const double c = XGeometricTool::GetDistance3D(p->GetBasePoint(), next->GetBasePoint());
        // An arch is at most a half circle here, as in MakeFrame, and keeps its sign: chord 100
        // with height -80 counts as -50. The ah row above still shows -80.
        const double h = std::copysign(std::min(std::fabs(p->GetArchHeight()), c / 2.0), p->GetArchHeight());
        XInfo radiusInfo;
        const double r = XGeometricTool::GetRadius(c, h, radiusInfo);
        // A radius that can't be computed drops this row alone; the remaining points still follow.
        if (radiusInfo.GetIsFunResult())
            rows.append(FloatRow({100, n}, QStringLiteral("r") + n, r));
    }
}

void XPolylineEntity::AppendRegionRows(QVector<XEntityProperty>& rows)
{
    const double f = FLOAT_LIMIT;
    const QList<XPolylineRegionTypeEntity*> types = GetEnterpriseRegionTypes();
    rows.append(Row({QStringLiteral("区域级别")}, QStringLiteral("region_level"), regionLevel_,
                    {9, QStringLiteral("region_level")}));
    // For a region with a separator, a rebuild overwrites this value and the display settings
    // below with those of its side of the separator.
    XEntityProperty type = Row({1273, 47}, QStringLiteral("region_type"), regionType_,
                               {9, QStringLiteral("region_type")}, 0, 0, 2);
    type.isEnum = true;
    // Added ahead of the enterprise's types, so the list has a choice even when there are none.
    type.enumParams.Append(QStringLiteral("NC"), qav::core::XLanguage::Tr(301));
    for (const XPolylineRegionTypeEntity* t : types)
        type.enumParams.Append(t->GetCode(), t->GetName());
    rows.append(type);
    if (!types.isEmpty()) {
        XEntityProperty show = Row({1273, 436, 47}, QStringLiteral("region_show_type"), regionShowType_,
                                   {9, QStringLiteral("region_show_type")}, 0, 0, 3);
        show.isEnum = true;
        show.enumParams.Append(0, 1435);
        show.enumParams.Append(1, 1436);
        rows.append(show);
        // The scale and shift rows appear only for show type 1; otherwise the sort numbers jump
        // from 3 to 7, which keeps the order.
        if (regionShowType_ == 1) {
            rows.append(Row({126, 1204}, QStringLiteral("region_pixel_scale"), regionPixelScale_,
                            {9, QStringLiteral("region_pixel_scale")}, -f, f, 4));
            rows.append(Row({126, 765, 1437}, QStringLiteral("region_pixel_x"), regionPixelX_,
                            {9, QStringLiteral("region_pixel_x")}, -f, f, 5));
            rows.append(Row({126, 766, 1437}, QStringLiteral("region_pixel_y"), regionPixelY_,
                            {9, QStringLiteral("region_pixel_y")}, -f, f, 6));
        }
        rows.append(Row({1273, 329}, QStringLiteral("region_is_show"), regionIsShow_,
                        {9, QStringLiteral("region_is_show"), QStringLiteral(",区域纹理是否显示")}, 0, 0, 7));
    }
    if (isDrawTag_) {
        rows.append(Row({QStringLiteral("显示水平标注")}, QStringLiteral("is_show_htag"), isShowHTag_,
                        {9, QStringLiteral("is_show_htag，请通过公式设置此值")}));
        rows.append(Row({QStringLiteral("显示垂直标注")}, QStringLiteral("is_show_vtag"), isShowVTag_,
                        {9, QStringLiteral("is_show_vtag，请通过公式设置此值")}));
    }
    // This is the base depth only: BuildInnerContour adds the angle table's value and the point's
    // own addition, so a segment's real depth can differ.
    rows.append(XEntityProperty({QStringLiteral("边框偏移")}, frameOffset_, {9, QStringLiteral("frameOffset，通过公式设置")}));
    rows.append(XEntityProperty({QStringLiteral("分隔偏移")}, postOffset_, {9, QStringLiteral("sepOffset，通过公式设置")}));
}

} // namespace qav::entity::doorwindow
