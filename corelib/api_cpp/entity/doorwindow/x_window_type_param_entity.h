// A named numeric parameter of a window type.
#pragma once
#include "api_cpp/entity/x_base_entity.h"
#include <QStringList>

namespace qav::entity::doorwindow {

// One named value of a window type (W, H, post positions, user parameters) that formulas read by
// its name; the window type that lists it owns it.
class QAV_CORE_API XWindowTypeParamEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("OwnerProperties", "window_type_id:XWindowTypeEntity")
    Q_CLASSINFO("FreeProperties", "polyline_id")
    Q_PROPERTY(QString window_type_id READ GetWindowTypeId WRITE SetWindowTypeId)
    Q_PROPERTY(QString polyline_id READ GetPolylineId WRITE SetPolylineId)
    Q_PROPERTY(double def_val READ GetDefVal WRITE SetDefVal)
    Q_PROPERTY(QString remark READ GetRemark WRITE SetRemark)

public:
    XWindowTypeParamEntity();
    XWindowTypeParamEntity(const QString& windowTypeId, const QString& name, double value, const QString& remark);
    XWindowTypeParamEntity(const QString& windowTypeId, double value, const QString& remark);
    XWindowTypeParamEntity(const XWindowTypeParamEntity& other);
    XWindowTypeParamEntity* Clone() override { return new XWindowTypeParamEntity(*this); }

    Q_INVOKABLE const QString& GetWindowTypeId() const { return windowTypeId_; }
    Q_INVOKABLE XWindowTypeParamEntity& SetWindowTypeId(const QString& value);
    Q_INVOKABLE const QString& GetPolylineId() const { return polylineId_; }
    Q_INVOKABLE XWindowTypeParamEntity& SetPolylineId(const QString& value);
    Q_INVOKABLE double GetDefVal() const { return defVal_; }
    Q_INVOKABLE XWindowTypeParamEntity& SetDefVal(double value);
    Q_INVOKABLE const QString& GetRemark() const { return remark_; }
    Q_INVOKABLE XWindowTypeParamEntity& SetRemark(const QString& value);

    // "remark(name)", or whichever of the two is set, or the caption of the record kind.
    QString GetTitle() const;

    // The names of the sizes the outline presets give a window: width and height, the heights of
    // a trapezoid's right and left sides, a circle's radius.
    static const QStringList& SizeNames();
    // One of the window's sizes: named like one and bound to no polyline (a divider's position
    // parameter, such as W0, belongs to its outline).
    bool IsSize() const;

    void GetEntityProperty(QVector<qav::core::XEntityProperty>& rows) override;
    // Writes the row through the parameter service; false with the store's message when refused.
    bool Save(qav::core::XInfo& info) override;

private:
    QString windowTypeId_ = qav::core::NULL_STRING;
    QString polylineId_ = qav::core::NULL_STRING;
    double defVal_ = 0;
    QString remark_;
};

} // namespace qav::entity::doorwindow
