// A product line of an enterprise: its window types, brand and unit price.
#pragma once
#include "api_cpp/entity/x_base_entity.h"
#include <QList>

namespace qav::entity::customer {
class XEnterpriseEntity;
} // namespace qav::entity::customer

namespace qav::entity::doorwindow {

class XWindowTypeEntity;
class XDoorWindowBrandEntity;

// A series; once loaded with its window types it owns them, and each names it as its series.
class QAV_CORE_API XSeriesEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("FreeProperties", "brand_id")
    Q_PROPERTY(QString enterprise_id READ GetEnterpriseId WRITE SetEnterpriseId)
    Q_PROPERTY(QString brand_id READ GetBrandId WRITE SetBrandId)
    Q_PROPERTY(QString remark READ GetRemark WRITE SetRemark)
    Q_PROPERTY(double unit_price READ GetUnitPrice WRITE SetUnitPrice)

public:
    XSeriesEntity();
    XSeriesEntity(const QString& enterpriseId, const QString& brandId, const QString& name);
    XSeriesEntity(const XSeriesEntity& other);
    XSeriesEntity& operator=(const XSeriesEntity&) = delete;
    ~XSeriesEntity() override;
    XSeriesEntity* Clone() override { return new XSeriesEntity(*this); }

    Q_INVOKABLE const QString& GetEnterpriseId() const { return enterpriseId_; }
    Q_INVOKABLE XSeriesEntity& SetEnterpriseId(const QString& value);
    Q_INVOKABLE const QString& GetBrandId() const { return brandId_; }
    Q_INVOKABLE XSeriesEntity& SetBrandId(const QString& value);
    Q_INVOKABLE const QString& GetRemark() const { return remark_; }
    Q_INVOKABLE XSeriesEntity& SetRemark(const QString& value);
    Q_INVOKABLE double GetUnitPrice() const { return unitPrice_; }
    Q_INVOKABLE XSeriesEntity& SetUnitPrice(double value);

    XSeriesEntity& AppendWindowType(XWindowTypeEntity* windowType);
    // Takes the given window types; the old ones not among them are deleted.
    XSeriesEntity& SetWindowTypeList(const QList<XWindowTypeEntity*>& windowTypes);
    const QList<XWindowTypeEntity*>& GetWindowTypeList() const { return windowTypes_; }

    // The brand the series is filed under (owned; null until set). Setting another deletes the one held.
    XDoorWindowBrandEntity* GetDoorWindowBrandEntity() const { return brand_; }
    void SetDoorWindowBrandEntity(XDoorWindowBrandEntity* brand);

    qav::entity::customer::XEnterpriseEntity* GetEnterpriseEntity() const { return enterprise_; }
    void SetEnterpriseEntity(qav::entity::customer::XEnterpriseEntity* enterprise) { enterprise_ = enterprise; }
    int GetWindowTypeCount() const { return windowTypeCount_; }
    void SetWindowTypeCount(int value) { windowTypeCount_ = value; }
    double GetProjectUnitPrice() const { return projectUnitPrice_; }
    void SetProjectUnitPrice(double value) { projectUnitPrice_ = value; }

    // Writes the row (not its window types); false with the store's message when refused.
    bool Save(qav::core::XInfo& info) override;
    void ToString(qav::core::XInfo& info) override;

private:
    QString enterpriseId_ = qav::core::NULL_STRING;
    QString brandId_ = qav::core::NULL_STRING;
    QString remark_;
    double unitPrice_ = 600;
    QList<XWindowTypeEntity*> windowTypes_;                         // owned
    XDoorWindowBrandEntity* brand_ = nullptr;                         // owned
    qav::entity::customer::XEnterpriseEntity* enterprise_ = nullptr; // not owned
    int windowTypeCount_ = 0;
    double projectUnitPrice_ = 0;
};

} // namespace qav::entity::doorwindow
