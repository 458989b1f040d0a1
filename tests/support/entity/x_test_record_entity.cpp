// Test fixture: a record base class without the creation time and name columns.
#include "entity/x_test_record_entity.h"

namespace qav::test {

XTestRecordEntity::XTestRecordEntity() = default;

XTestRecordEntity& XTestRecordEntity::SetEnterpriseId(const QString& value)
{
    SetColumnValue(enterpriseId_, "enterprise_id", value);
    return *this;
}

XTestRecordEntity& XTestRecordEntity::SetRemark(const QString& value)
{
    SetColumnValue(remark_, "remark", value);
    return *this;
}

} // namespace qav::test
