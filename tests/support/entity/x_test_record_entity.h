// Test fixture: a record base class without the creation time and name columns.
#pragma once
#include "api_cpp/entity/x_base_entity.h"

namespace qav::test {

// A table without "createtime" and "name": both are listed as non-mapping; its columns are id,
// enterprise_id and remark, which derived fixtures inherit.
class XTestRecordEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("NonMappingProperties", "createtime,name")
    Q_PROPERTY(QString enterprise_id READ GetEnterpriseId WRITE SetEnterpriseId)
    Q_PROPERTY(QString remark READ GetRemark WRITE SetRemark)

public:
    XTestRecordEntity();
    XTestRecordEntity(const XTestRecordEntity& other) = default;
    XTestRecordEntity* Clone() override { return new XTestRecordEntity(*this); }

    const QString& GetEnterpriseId() const { return enterpriseId_; }
    XTestRecordEntity& SetEnterpriseId(const QString& value);
    const QString& GetRemark() const { return remark_; }
    XTestRecordEntity& SetRemark(const QString& value);

private:
    QString enterpriseId_ = qav::core::NULL_STRING;
    QString remark_;
};

} // namespace qav::test
