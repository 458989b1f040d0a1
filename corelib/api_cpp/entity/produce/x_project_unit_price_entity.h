// The unit price of a door/window series within one project.
#pragma once
#include "api_cpp/entity/x_base_entity.h"

namespace qav::entity::customer {
class XProjectEntity;
} // namespace qav::entity::customer

namespace qav::entity::doorwindow {
class XSeriesEntity;
} // namespace qav::entity::doorwindow

namespace qav::entity::produce {

// The price per square metre of one series in one project, in place of the series' own price.
class QAV_CORE_API XProjectUnitPriceEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("NonMappingProperties", "createtime,name")
    Q_CLASSINFO("OwnerProperties", "project_id:XProjectEntity")
    Q_CLASSINFO("FreeProperties", "series_id")
    Q_PROPERTY(QString project_id READ GetProjectId WRITE SetProjectId)
    Q_PROPERTY(QString series_id READ GetSeriesId WRITE SetSeriesId)
    Q_PROPERTY(double unit_price READ GetUnitPrice WRITE SetUnitPrice)

public:
    XProjectUnitPriceEntity();
    XProjectUnitPriceEntity(const QString& projectId, const QString& seriesId, double unitPrice);
    // Copies the columns and clones the held project and series.
    XProjectUnitPriceEntity(const XProjectUnitPriceEntity& other);
    XProjectUnitPriceEntity& operator=(const XProjectUnitPriceEntity&) = delete;
    ~XProjectUnitPriceEntity() override;
    XProjectUnitPriceEntity* Clone() override { return new XProjectUnitPriceEntity(*this); }
    void ToString(qav::core::XInfo& info) override;
    // Writes the row through its service; false with the store's message when refused.
    bool Save(qav::core::XInfo& info) override;

    Q_INVOKABLE const QString& GetProjectId() const { return projectId_; }
    Q_INVOKABLE XProjectUnitPriceEntity& SetProjectId(const QString& value);
    Q_INVOKABLE const QString& GetSeriesId() const { return seriesId_; }
    Q_INVOKABLE XProjectUnitPriceEntity& SetSeriesId(const QString& value);
    Q_INVOKABLE double GetUnitPrice() const { return unitPrice_; }
    Q_INVOKABLE XProjectUnitPriceEntity& SetUnitPrice(double value);

    // The project and the series (owned; a new one frees the old). Not null: the id column follows
    // the entity; null keeps the id.
    qav::entity::customer::XProjectEntity* GetProjectEntity() const { return project_; }
    void SetProjectEntity(qav::entity::customer::XProjectEntity* project);
    qav::entity::doorwindow::XSeriesEntity* GetSeriesEntity() const { return series_; }
    void SetSeriesEntity(qav::entity::doorwindow::XSeriesEntity* series);

private:
    qav::entity::customer::XProjectEntity* project_ = nullptr;  // owned
    qav::entity::doorwindow::XSeriesEntity* series_ = nullptr;  // owned
    QString projectId_ = qav::core::NULL_STRING;
    QString seriesId_ = qav::core::NULL_STRING;
    double unitPrice_ = 0.0;
};

} // namespace qav::entity::produce
