// A door/window brand: the name under which an enterprise files its window-type series.
#pragma once
#include "api_cpp/entity/x_base_entity.h"

namespace qav::entity::doorwindow {

// The table holds the base's id, createtime and name and the owning enterprise. The number of
// series filed under the brand is not a column: the brand service fills it when it lists brands.
class QAV_CORE_API XDoorWindowBrandEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("NonMappingProperties", "series_count")
    Q_PROPERTY(QString enterprise_id READ GetEnterpriseId WRITE SetEnterpriseId)
    Q_PROPERTY(int series_count READ GetSeriesCount WRITE SetSeriesCount)

public:
    XDoorWindowBrandEntity();
    explicit XDoorWindowBrandEntity(QString enterpriseId);
    XDoorWindowBrandEntity(const XDoorWindowBrandEntity& other);
    XDoorWindowBrandEntity* Clone() override { return new XDoorWindowBrandEntity(*this); }

    Q_INVOKABLE const QString& GetEnterpriseId() const { return enterpriseId_; }
    Q_INVOKABLE XDoorWindowBrandEntity& SetEnterpriseId(const QString& value);
    int GetSeriesCount() const { return seriesCount_; }
    void SetSeriesCount(int value) { seriesCount_ = value; }

    // The base's text, then "[Number of series=<count>]".
    void ToString(qav::core::XInfo& info) override;
    // Stores the brand through its service and reports the store's outcome.
    bool Save(qav::core::XInfo& info) override;

private:
    QString enterpriseId_ = qav::core::NULL_STRING;
    int seriesCount_ = 0;
};

} // namespace qav::entity::doorwindow
