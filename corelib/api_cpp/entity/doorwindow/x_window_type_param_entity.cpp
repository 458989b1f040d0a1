// A named numeric parameter of a window type.
#include "api_cpp/entity/doorwindow/x_window_type_param_entity.h"
#include "api_cpp/service/doorwindow/x_window_type_param_service.h"
#include <limits>

namespace qav::entity::doorwindow {

namespace {
// Implements a window type's named number: its constructors, column setters, display title,
// property rows and save. The ordinary constructors go through the setters, while the copy
// constructor fills the fields directly. The polyline link decides whether a parameter can count
// as a window size, so the constructors that take values leave it at NULL_STRING until
// SetPolylineId binds it.
const qav::core::XLanguageContentType CAPTION = 51;
} // namespace

XWindowTypeParamEntity::XWindowTypeParamEntity()
{
    SetEntityName(CAPTION);
    SetWindowTypeId(qav::core::NULL_STRING);
    SetName(QString());
    SetDefVal(0);
    SetRemark(QString());
    SetPolylineId(qav::core::NULL_STRING);
}

XWindowTypeParamEntity::XWindowTypeParamEntity(const QString& windowTypeId, const QString& name, double value,
                                               const QString& remark)
{
    SetEntityName(CAPTION);
    SetWindowTypeId(windowTypeId);
    SetName(name);
    SetDefVal(value);
    SetRemark(remark);
    SetPolylineId(qav::core::NULL_STRING);
}

// The name is left empty, so GetTitle shows the remark alone until a name is set.
XWindowTypeParamEntity::XWindowTypeParamEntity(const QString& windowTypeId, double value, const QString& remark)
    : XWindowTypeParamEntity(windowTypeId, QString(), value, remark)
{
}

XWindowTypeParamEntity::XWindowTypeParamEntity(const XWindowTypeParamEntity& other)
    : XBaseEntity(other), windowTypeId_(other.windowTypeId_), polylineId_(other.polylineId_),
      defVal_(other.defVal_), remark_(other.remark_)
{
    SetEntityName(CAPTION);
}

XWindowTypeParamEntity& XWindowTypeParamEntity::SetWindowTypeId(const QString& value)
{
    // The column text equals the Q_PROPERTY name in the class, as in the setters below, so rename
    // the two together.
    SetColumnValue(windowTypeId_, "window_type_id", value);
    return *this;
}

XWindowTypeParamEntity& XWindowTypeParamEntity::SetPolylineId(const QString& value)
{
    SetColumnValue(polylineId_, "polyline_id", value);
    return *this;
}

XWindowTypeParamEntity& XWindowTypeParamEntity::SetDefVal(double value)
{
    SetColumnValue(defVal_, "def_val", value);
    return *this;
}

XWindowTypeParamEntity& XWindowTypeParamEntity::SetRemark(const QString& value)
{
    SetColumnValue(remark_, "remark", value);
    return *this;
}

QString XWindowTypeParamEntity::GetTitle() const
{
    // Remark "Width" with name "W" gives "Width(W)".
    if (!GetName().isEmpty() && !remark_.isEmpty())
        return remark_ + QLatin1Char('(') + GetName() + QLatin1Char(')');
    if (!GetName().isEmpty())
        return GetName();
    if (!remark_.isEmpty())
        return remark_;
    return qav::core::XLanguage::Tr(CAPTION);
}

const QStringList& XWindowTypeParamEntity::SizeNames()
{
    // The list is built once on the first call, so the returned reference stays valid for later
    // callers.
    static const QStringList names{QStringLiteral("W"), QStringLiteral("H"), QStringLiteral("HL"), QStringLiteral("HR"),
                                   QStringLiteral("R")};
    return names;
}

bool XWindowTypeParamEntity::IsSize() const
{
    // The comparison is exact and case-sensitive: an unbound "W" is a size, while "w", "W0" or a
    // "W" bound to a polyline is not.
    return polylineId_ == qav::core::NULL_STRING && SizeNames().contains(GetName());
}

void XWindowTypeParamEntity::GetEntityProperty(QVector<qav::core::XEntityProperty>& rows)
{
    XBaseEntity::GetEntityProperty(rows);
    // The lower bound is written as -f because min() of a floating type is its smallest positive
    // normal value, not its most negative one.
    const double f = std::numeric_limits<float>::max();
    rows.append(qav::core::XEntityProperty({52}, QStringLiteral("def_val"), defVal_, {9, QStringLiteral("def_val")},
                                           false, -f, f, QString()));
    rows.append(qav::core::XEntityProperty({46}, QStringLiteral("remark"), remark_, {9, QStringLiteral("remark")},
                                           false, -f, f, QString()));
}

bool XWindowTypeParamEntity::Save(qav::core::XInfo& info)
{
    return qav::service::doorwindow::XWindowTypeParamService::GetService().Save(this, false, info);
}

} // namespace qav::entity::doorwindow
