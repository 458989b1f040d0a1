// A window type nested in a region of another window type.
#include "api_cpp/entity/doorwindow/x_sub_window_type_entity.h"
#include "api_cpp/entity/x_column_setter.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_param_entity.h"
#include "api_cpp/service/doorwindow/x_sub_window_type_service.h"
#include <limits>

namespace qav::entity::doorwindow {

using qav::core::XEntityProperty;
using qav::core::XInfo;

namespace {
// Serves both as the entity's name and as the title of the row showing the nested model's name.
const qav::core::XLanguageContentType CAPTION = 567;

// Compares names exactly, including case, and returns the first match when a name occurs twice.
// Null covers both a missing model and an unknown name, so callers need no check of their own for
// the model.
XWindowTypeParamEntity* FindParam(XWindowTypeEntity* model, const QString& name)
{
    if (!model)
        return nullptr;
    for (XWindowTypeParamEntity* param : model->GetParamList()) {
        if (param->GetName() == name)
            return param;
    }
    return nullptr;
}
} // namespace

XSubWindowTypeEntity::XSubWindowTypeEntity() : XSubWindowTypeEntity(qav::core::NULL_STRING, qav::core::NULL_STRING) {}

XSubWindowTypeEntity::XSubWindowTypeEntity(const QString& windowTypeId, const QString& subWindowTypeId)
    : XOpenglBaseEntity(windowTypeId)
{
    SetEntityName(CAPTION);
    SetSubWindowTypeId(subWindowTypeId);
    SetPolylineId(qav::core::NULL_STRING);
}

// The begin flag and the left and right counts are not carried over; a copy starts with their
// defaults.
XSubWindowTypeEntity::XSubWindowTypeEntity(const XSubWindowTypeEntity& other)
    : XOpenglBaseEntity(other), subWindowTypeId_(other.subWindowTypeId_), leftOrRight_(other.leftOrRight_),
      rx_(other.rx_), ry_(other.ry_), rz_(other.rz_), rAngleOrder_(other.rAngleOrder_), rAngleX_(other.rAngleX_),
      rAngleY_(other.rAngleY_), rAngleZ_(other.rAngleZ_), polylineId_(other.polylineId_)
{
    SetEntityName(CAPTION);
    // The nested model is cloned, not shared, because each entity deletes its own in the
    // destructor. Going through the setter also links the clone to this copy and not to the
    // source.
    if (other.model_)
        SetSubWindowTypeEntity(other.model_->Clone());
}

// Pointers obtained from GetSubWindowTypeEntity end their life here along with the model.
XSubWindowTypeEntity::~XSubWindowTypeEntity() { delete model_; }


// Each line ties a setter to its field and its column; the column strings equal the property names
// declared in the class.
X_COLUMN_SETTER(XSubWindowTypeEntity, SetSubWindowTypeId, const QString&, subWindowTypeId_, "sub_window_type_id")
X_COLUMN_SETTER(XSubWindowTypeEntity, SetPolylineId, const QString&, polylineId_, "polyline_id")
X_COLUMN_SETTER(XSubWindowTypeEntity, SetLeftOrRight, bool, leftOrRight_, "left_or_right")
X_COLUMN_SETTER(XSubWindowTypeEntity, SetRx, double, rx_, "r_x")
X_COLUMN_SETTER(XSubWindowTypeEntity, SetRy, double, ry_, "r_y")
X_COLUMN_SETTER(XSubWindowTypeEntity, SetRz, double, rz_, "r_z")
X_COLUMN_SETTER(XSubWindowTypeEntity, SetRAngleOrder, int, rAngleOrder_, "r_angle_order")
X_COLUMN_SETTER(XSubWindowTypeEntity, SetRAngleX, double, rAngleX_, "r_angle_x")
X_COLUMN_SETTER(XSubWindowTypeEntity, SetRAngleY, double, rAngleY_, "r_angle_y")
X_COLUMN_SETTER(XSubWindowTypeEntity, SetRAngleZ, double, rAngleZ_, "r_angle_z")


void XSubWindowTypeEntity::SetSubWindowTypeEntity(XWindowTypeEntity* model)
{
    // Without this check, setting the model already held would delete it and then keep the dead
    // pointer.
    if (model_ == model)
        return;
    // The former model is gone after this, so nobody may keep a pointer to it across the call.
    // Null simply leaves the entity without a model.
    delete model_;
    model_ = model;
    if (model_)
        model_->SetParentSubWindowType(this);
}

void XSubWindowTypeEntity::GetProperty(const QString& name, XInfo& info)
{
    // The entity's own properties answer first; a nested parameter is consulted only when the base
    // class has not reported a result. If neither knows the name, info stays as the base class
    // left it.
    XOpenglBaseEntity::GetProperty(name, info);
    if (info.GetIsFunResult())
        return;
    if (XWindowTypeParamEntity* param = FindParam(model_, name)) {
        info.SetIsFunResult(true);
        info.AppendParam(QStringLiteral("value"), param->GetDefVal());
    }
}

bool XSubWindowTypeEntity::SetPropertyVal(const QString& name, const QVariant& value, XInfo& info)
{
    // Nested parameters come first on writing, and names that match none go to the base class.
    XWindowTypeParamEntity* param = FindParam(model_, name);
    if (!param)
        return XOpenglBaseEntity::SetPropertyVal(name, value, info);
    bool ok = false;
    // Parameters hold numbers, so text is accepted only if it converts: "12.5" is stored as 12.5,
    // while "abc" for a parameter named W leaves it unchanged and ends the message with ":W=abc".
    const double number = value.toDouble(&ok);
    if (!ok) {
        info.SetIsFunResult(false);
        info.SetError();
        info.Append(239);
        info.Append(10092);
        info.Append(QLatin1Char(':') + name + QLatin1Char('=') + value.toString());
        return false;
    }
    param->SetDefVal(number);
    // Reached only after a parameter was written; a refused value or a base class property leaves
    // the flag alone here.
    isSubBeginProperty_ = false;
    return true;
}

void XSubWindowTypeEntity::GetEntityProperty(QVector<XEntityProperty>& rows)
{
    XOpenglBaseEntity::GetEntityProperty(rows);
    // The largest float serves as a practically open range. The lower bound is its negative,
    // because numeric_limits<float>::min() is the smallest positive normal number.
    const double f = std::numeric_limits<float>::max();
    // Without a model these rows drop out, but the placement rows further down are still listed.
    if (model_) {
        rows.append(XEntityProperty({CAPTION}, QString(), model_->GetName(), {}, true, QString(), QString(), QString()));
        rows.append(XEntityProperty({46}, QString(), model_->GetRemark(), {}, true, QString(), QString(), QString()));
        if (model_->GetIsSymmetric())
            rows.append(XEntityProperty({model_->GetLeftSymmetricTitle(), 941, model_->GetRightSymmetricTitle()},
                                        QStringLiteral("left_or_right"), leftOrRight_, {}, false, 0, 0, QString()));
        for (XWindowTypeParamEntity* param : model_->GetParamList()) {
            // A named parameter shows its name in the info text; an unnamed one gets an empty text
            // instead of a lone colon.
            const QVector<QVariant> infos = param->GetName().isEmpty()
                ? QVector<QVariant>{QString()}
                : QVector<QVariant>{236, QLatin1Char(':') + param->GetName()};
            // The row carries the parameter's own name, which is the key by which SetPropertyVal
            // finds it again.
            rows.append(XEntityProperty({param->GetTitle()}, param->GetName(), param->GetDefVal(), infos, false, -f, f,
                                        QString()));
        }
    }
    auto row = [&](const QVector<QVariant>& title, const char* name, const QVariant& value, double lo, double hi) {
        const QString column = QString::fromLatin1(name);
        rows.append(XEntityProperty(title, column, value, {9, column}, false, lo, hi, QString()));
    };
    row({755, 575}, "r_x", rx_, -f, f);
    row({755, 576}, "r_y", ry_, -f, f);
    row({755, 708}, "r_z", rz_, -f, f);
    row({1236}, "r_angle_order", rAngleOrder_, 0, 0);
    // This reference points into the list and may become invalid with the next append, so the enum
    // must be filled in before another row is added.
    XEntityProperty& order = rows.last();
    order.isEnum = true;
    // The position in this array is the number stored in r_angle_order, so 2 shows as YXZ.
    // Reordering the names would relabel rows already saved.
    const char* names[] = {"XYZ", "XZY", "YXZ", "YZX", "ZXY", "ZYX"};
    for (int i = 0; i < 6; ++i)
        order.enumParams.Insert(i, QString::fromLatin1(names[i]));
    row({756, 765}, "r_angle_x", rAngleX_, -f, f);
    row({756, 766}, "r_angle_y", rAngleY_, -f, f);
    row({756, 767}, "r_angle_z", rAngleZ_, -f, f);
}

qav::entity::customer::XProjectEntity* XSubWindowTypeEntity::GetParentByProject() const
{
    // The path goes up through the owning window type, not down into the nested model.
    return GetWindowTypeEntity() ? GetWindowTypeEntity()->GetParentByProject() : nullptr;
}

qav::entity::customer::XEnterpriseEntity* XSubWindowTypeEntity::GetParentByEnterprise() const
{
    return GetWindowTypeEntity() ? GetWindowTypeEntity()->GetParentByEnterprise() : nullptr;
}

bool XSubWindowTypeEntity::Save(XInfo& info)
{
    return qav::service::doorwindow::XSubWindowTypeService::GetService().Save(this, false, info);
}

} // namespace qav::entity::doorwindow
