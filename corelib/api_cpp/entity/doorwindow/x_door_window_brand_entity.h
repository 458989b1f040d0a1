// A door/window brand: the maker under whose name an enterprise groups its series.
#pragma once
#include "api_cpp/entity/x_base_entity.h"

namespace qav::entity::doorwindow {

// So far its enterprise (the name is the base's) and the number of its series that the brand view
// shows (not a column).
class QAV_CORE_API XDoorWindowBrandEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("NonMappingProperties", "series_count")
    Q_PROPERTY(QString enterprise_id READ GetEnterpriseId WRITE SetEnterpriseId)
    Q_PROPERTY(int series_count READ GetSeriesCount WRITE SetSeriesCount)

public:
    XDoorWindowBrandEntity();
    XDoorWindowBrandEntity(const XDoorWindowBrandEntity& other);
    XDoorWindowBrandEntity* Clone() override { return new XDoorWindowBrandEntity(*this); }

    Q_INVOKABLE const QString& GetEnterpriseId() const { return enterpriseId_; }
    Q_INVOKABLE XDoorWindowBrandEntity& SetEnterpriseId(const QString& value);
    int GetSeriesCount() const { return seriesCount_; }
    void SetSeriesCount(int value) { seriesCount_ = value; }

private:
    QString enterpriseId_ = qav::core::NULL_STRING;
    int seriesCount_ = 0;
};

} // namespace qav::entity::doorwindow
