// A hardware part (fitting) placed in a window type.
#include "api_cpp/entity/doorwindow/x_parts_material_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/produce/x_project_material_entity.h"
#include "api_cpp/service/doorwindow/x_parts_material_service.h"
#include "api_cpp/tool/x_geometric_tool.h"
#include "api_cpp/ui/opengl/x_opengl_obj_data.h"
#include "api_cpp/ui/opengl/x_opengl_param.h"
#include "api_cpp/ui/opengl/x_opengl_vertices_item.h"
#include <cmath>
#include <memory>

namespace qav::entity::doorwindow {

using qav::core::XEntityProperty;
using qav::core::XGeometricTool;
using qav::core::XInfo;
using qav::core::XOperationPoint;
using qav::core::XOpenglVerticesItem;
using qav::ui::custom::XOpenglObjData;
namespace gl = qav::core;

// A part made this way has no window type and no material type yet, because both ids start as
// NULL_STRING.
XPartsMaterialEntity::XPartsMaterialEntity() : XPartsMaterialEntity(qav::core::NULL_STRING, qav::core::NULL_STRING, QString()) {}

XPartsMaterialEntity::XPartsMaterialEntity(const QString& windowTypeId, const QString& materialTypeId,
                                           const QString& name)
    : XOpenglMaterialBaseEntity(windowTypeId, materialTypeId, name)
{
    SetEntityName(123);
}

// The member list is written by hand, so a field added to the class must be added here too, or
// Clone() returns a part with that field at its default. This constructor does not delegate, so it
// sets the entity name itself.
XPartsMaterialEntity::XPartsMaterialEntity(const XPartsMaterialEntity& other)
    : XOpenglMaterialBaseEntity(other), isSymmetric_(other.isSymmetric_),
      isSymmetricLeftOrRight_(other.isSymmetricLeftOrRight_)
{
    SetEntityName(123);
}

XPartsMaterialEntity::~XPartsMaterialEntity() = default;

XPartsMaterialEntity* XPartsMaterialEntity::Clone() { return new XPartsMaterialEntity(*this); }

XPartsMaterialEntity& XPartsMaterialEntity::SetIsSymmetric(bool bIsSymmetric)
{
    SetColumnValue(isSymmetric_, "is_symmetric", bIsSymmetric);
    return *this;
}

XPartsMaterialEntity& XPartsMaterialEntity::SetIsSymmetricLeftOrRight(bool bIsSymmetricLeftOrRight)
{
    SetColumnValue(isSymmetricLeftOrRight_, "is_symmetric_left_or_right", bIsSymmetricLeftOrRight);
    return *this;
}

bool XPartsMaterialEntity::Save(XInfo& info)
{
    return qav::service::doorwindow::XPartsMaterialService::GetService().Save(this, false, info);
}

void XPartsMaterialEntity::GetEntityProperty(QVector<XEntityProperty>& rows)
{
    XOpenglMaterialBaseEntity::GetEntityProperty(rows);
    rows.append(XEntityProperty({493}, QStringLiteral("is_symmetric"), isSymmetric_,
                                {9, QStringLiteral("is_symmetric"), 10290}, false, 0, 0, QString()));
    // The side row appears only while isSymmetric_ is set. Clearing that flag hides the row but
    // leaves isSymmetricLeftOrRight_ as it was, so the earlier choice shows again when the flag
    // comes back.
    if (isSymmetric_)
        rows.append(XEntityProperty({624, QStringLiteral("/"), 625}, QStringLiteral("is_symmetric_left_or_right"),
                                    isSymmetricLeftOrRight_, {QStringLiteral("选中左，不选中为右")}, false, 0, 0,
                                    QString()));
}

void XPartsMaterialEntity::GetOpenglVerticesOperationPointList(qav::core::XOpenglParam* param,
                                                               QVector<XOperationPoint>& points)
{
    XOpenglMaterialBaseEntity::GetOpenglVerticesOperationPointList(param, points);
    const qav::entity::material::XMaterialTypeEntity* type = GetMaterialTypeEntity();
    // The four points are offered only when a material type is found and it has no model text of
    // its own; otherwise the list ends with what the base class added.
    if (!type || !type->GetModelData().isEmpty())
        return;
    // The numbers 1 to 4 are the ones OperationPointEdit tests for, so the two methods must change
    // together.
    points.append(XOperationPoint(1, {416}, GetPointByJM()));
    points.append(XOperationPoint(2, {412}, GetPointByJRB()));
    points.append(XOperationPoint(3, {413}, GetPointByJRT()));
    points.append(XOperationPoint(4, {414}, GetPointByJLT()));
}

// Exactly one branch runs per call, and moving wins over resizing: with indexes {1, 3} the part is
// moved and its size stays. An empty list changes nothing.
void XPartsMaterialEntity::OperationPointEdit(qav::core::XOpenglParam* param, const QList<int>& indexes,
                                              const QVector3D& from, const QVector3D& to)
{
    Q_UNUSED(param);
    if (indexes.isEmpty())
        return;
    // Only the difference of the two positions counts: a drag from (10, 0, 0) to (15, 2, 0) gives
    // the shift (5, 2, 0), wherever on the handle it began.
    const QVector3D shift = to - from;
    const QVector3D base = GetBasePoint();
    const auto lengthTo = [&]() {
        return XGeometricTool::GetPointToLineDistance3D(base, GetPointByJLT(), GetPointByJRB() + shift);
    };
    const auto widthTo = [&]() {
        return XGeometricTool::GetPointToLineDistance3D(base, GetPointByJRB(), GetPointByJLT() + shift);
    };
    if (indexes.contains(0) || indexes.contains(1)) {
        SetBasePoint(base + shift);
    } else if (indexes.contains(2)) {
        SetShowLength(lengthTo());
    } else if (indexes.contains(3)) {
        // Both sizes are measured before either is set, because the corner points are read again
        // on each call and a changed length could alter the geometry from which the width is
        // measured.
        const double length = lengthTo();
        const double width = widthTo();
        SetShowLength(length);
        SetShowWidth(width);
    } else if (indexes.contains(4)) {
        SetShowWidth(widthTo());
    }
}

// The search goes from the project material to the enterprise's list and takes the entry with the
// same id. If that material has no model text, or a link in the chain is missing, the material
// type answers instead. An empty result means there is no model, and the caller then draws a box.
QString XPartsMaterialEntity::GetModelText(bool& fromMaterial, QString& owner) const
{
    fromMaterial = false;
    XWindowTypeEntity* windowType = GetWindowTypeEntity();
    qav::entity::produce::XProjectMaterialEntity* pm = GetProjectMaterialEntity();
    if (pm && windowType) {
        if (qav::entity::customer::XEnterpriseEntity* enterprise = windowType->GetParentByEnterprise()) {
            for (qav::entity::material::XMaterialEntity* material : enterprise->GetMaterialList()) {
                if (material->GetId() == pm->GetMaterialId()) {
                    fromMaterial = true;
                    owner = material->GetName();
                    if (!material->GetModelData().isEmpty())
                        return material->GetModelData();
                    // Only the first entry with this id is looked at; leaving the loop here leads
                    // to the material type below.
                    break;
                }
            }
        }
    }
    // The search above may have set this to true for a material without a model, so it is reset
    // before the type's text is returned.
    fromMaterial = false;
    const qav::entity::material::XMaterialTypeEntity* type = GetMaterialTypeEntity();
    if (!type)
        return QString();
    owner = type->GetTitle() + type->GetName();
    return type->GetModelData();
}

// Returns false only when the text does not load, and at that point nothing has been appended to
// items, so the caller has nothing to free. A model without faces is a success that draws nothing.
bool XPartsMaterialEntity::GetOVIByModel(qav::core::XOpenglParam* param, const QString& text, bool fromMaterial,
                                         const QString& owner, const QColor& faceColor, const QColor& edgeColor,
                                         QVector<XOpenglVerticesItem*>& items, XInfo& info)
{
    auto model = std::make_unique<XOpenglObjData>();
    model->Load(text, info);
    if (!info.GetIsFunResult()) {
        // Prepending works backwards: the arrow goes in first and the label with the owner's name
        // second, so the message reads label, name, arrow, then the loader's own text.
        info.Prepend(QStringLiteral("<-"));
        info.Prepend((fromMaterial ? QStringLiteral("物品Obj数据异常，名称：") : QStringLiteral("物品类型Obj数据异常，名称：")) +
                     owner);
        info.SetError();
        return false;
    }
    if (model->GetFVector().isEmpty())
        return true;
    // Wraps one model in a drawable item and stretches it on each axis to the shown length, width
    // and thickness. The pointer passed as data must already be released from the unique_ptr, or
    // the model would be freed on return while the item still refers to it.
    const auto make = [&](gl::XOpenGLDrawMode mode, XOpenglObjData* data, const QColor& color) {
        auto* item = new XOpenglVerticesItem(mode, data, this);
        const QVector<float> box = item->GetMinAndMax();
        // A model flat in one axis keeps that axis unscaled instead of an infinite factor.
        const auto factor = [&](double size, int axis) {
            // The box holds the three minimums followed by the three maximums, so axis + 3 is the
            // maximum of the same axis. A model 50 long shown at length 200 gets the factor 200 /
            // 50 = 4.
            const double extent = box.size() == 6 ? double(box.at(axis + 3) - box.at(axis)) : 0.0;
            return std::abs(extent) > 1e-12 ? std::abs(size) / extent : 1.0;
        };
        QMatrix4x4 scale;
        scale.scale(float(factor(GetShowLength(), 0)), float(factor(GetShowWidth(), 1)),
                    float(factor(GetShowThickness(), 2)));
        item->LeftMatrix(scale);
        item->SetCreateEntity(this);
        item->SetColor(color);
        items.append(item);
    };
    switch (param->showType) {
    case 0:
        make(gl::Triangles, model.release(), faceColor);
        break;
    case 1:
        make(gl::Lines, model.release(), edgeColor);
        break;
    case 2: {
        // The copy must be taken before release(), which leaves the unique_ptr empty. Faces and
        // lines each get their own model object, so the two items share no data.
        auto* copy = new XOpenglObjData(*model);
        make(gl::Triangles, model.release(), faceColor);
        make(gl::Lines, copy, edgeColor);
        break;
    }
    default:
        // For any other show type no item is made, and the unique_ptr frees the loaded model.
        break;
    }
    return true;
}

bool XPartsMaterialEntity::GetOpenglVerticesAndTexturesList(qav::core::XOpenglParam* param,
                                                            QVector<XOpenglVerticesItem*>& vertices,
                                                            QVector<qav::core::XOpenglTexturesItem*>& textures,
                                                            XInfo& info)
{
    Q_UNUSED(textures);
    QColor face;
    QColor edge;
    // Skip counts as success without any output, while Failed ends the call with a false result.
    switch (GetDrawColors(param, face, edge, true, info)) {
    case DrawColors::Failed:
        return false;
    case DrawColors::Skip:
        return true;
    case DrawColors::Draw:
        break;
    }
    // Items are gathered here first, so vertices is not touched when the model fails to load.
    QVector<XOpenglVerticesItem*> local;
    bool fromMaterial = false;
    QString owner;
    const QString text = GetModelText(fromMaterial, owner);
    if (text.isEmpty()) {
        // The thickness is passed negated, so the box reaches down from z = 0: a thickness of 20
        // puts the second face at z = -20.
        GetOVIByParts(param, local, face, edge, param->materialLineWidth, GetShowLength(), GetShowWidth(),
                      -GetShowThickness());
    } else if (!GetOVIByModel(param, text, fromMaterial, owner, face, edge, local, info)) {
        return false;
    }
    if (!local.isEmpty())
        AppendPlacedItems(local, vertices);
    info.SetIsFunResult(true);
    return true;
}

void XPartsMaterialEntity::GetOVIByParts(qav::core::XOpenglParam* param, QVector<XOpenglVerticesItem*>& items,
                                         const QColor& faceColor, const QColor& edgeColor, double lineWidth,
                                         double length, double width, double depth)
{
    const float l = float(length), w = float(width), d = float(depth);
    const QVector3D p0(0, 0, 0), p1(0, w, 0), p2(l, w, 0), p3(l, 0, 0);
    const QVector3D q0(0, 0, d), q1(0, w, d), q2(l, w, d), q3(l, 0, d);
    const int mode = param->showType;
    // Show type 0 fills the faces and 2 fills them only for a fully opaque face colour; for other
    // types no face is added. In type 2 the fill is the background colour, so the faces cover what
    // lies behind them and just the outlines stand out.
    const bool faces = mode == 0 || (mode == 2 && faceColor.alpha() == 255);
    const QColor fill = mode == 2 ? param->clearColor : faceColor;
    const auto add = [&](gl::XOpenGLDrawMode drawMode, const QColor& color, const QVector<QVector3D>& points,
                         bool line) {
        auto* item = new XOpenglVerticesItem(drawMode, color, this);
        item->AppendVertices(points);
        if (line)
            item->SetLineWidth(float(lineWidth));
        items.append(item);
    };
    // Without depth both faces would coincide and the sides would have no area, so a single
    // rectangle is enough, and no outline is added.
    if (std::abs(depth) <= 1e-12) {
        if (faces)
            add(gl::TriangleStrip, fill, {p0, p3, p1, p2}, false);
        return;
    }
    if (faces) {
        // Ten vertices make eight triangles, two for each of the four sides; repeating q0 and p0
        // at the end closes the last side.
        add(gl::TriangleStrip, fill, {q0, p0, q1, p1, q2, p2, q3, p3, q0, p0}, false);
        // A strip needs this zigzag order: p0, p3, p1 and p3, p1, p2 cover the rectangle, while
        // going round the corners would overlap two triangles. The q face runs the other way
        // round, so with a negative depth both faces point outwards.
        add(gl::TriangleStrip, fill, {p0, p3, p1, p2}, false);
        add(gl::TriangleStrip, fill, {q3, q0, q2, q1}, false);
    }
    // Each loop closes itself with four edges, and the four separate lines join the corners, which
    // makes the twelve edges of the box.
    add(gl::LineLoop, edgeColor, {p1, p2, p3, p0}, true);
    add(gl::LineLoop, edgeColor, {q1, q2, q3, q0}, true);
    add(gl::Lines, edgeColor, {p1, q1, p2, q2, p3, q3, p0, q0}, true);
}

} // namespace qav::entity::doorwindow
