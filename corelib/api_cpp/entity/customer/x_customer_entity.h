// A customer of the enterprise.
#pragma once
#include "api_cpp/entity/x_base_entity.h"
#include <QList>

namespace qav::entity::jxc {
class XJxcClassifyEntity;
}

namespace qav::entity::customer {

class XProjectEntity;

// A customer with its category node; so far what the customer service and its callers read: the
// category copy, the projects and the in-memory project count. Owns what it holds.
class QAV_CORE_API XCustomerEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("NonMappingProperties", "objectName")
    Q_PROPERTY(QString jxcClassify_id READ GetJxcClassifyId WRITE SetJxcClassifyId)

public:
    XCustomerEntity();
    explicit XCustomerEntity(const QString& name);
    XCustomerEntity(const XCustomerEntity& other);
    ~XCustomerEntity() override;
    XCustomerEntity& operator=(const XCustomerEntity&) = delete;

    XCustomerEntity* Clone() override { return new XCustomerEntity(*this); }

    Q_INVOKABLE const QString& GetJxcClassifyId() const { return jxcClassifyId_; }
    Q_INVOKABLE XCustomerEntity& SetJxcClassifyId(const QString& value);
    qav::entity::jxc::XJxcClassifyEntity* GetJxcClassifyEntity() const { return jxcClassify_; }
    // Frees the copy held before, keeps `category` and points jxcClassify_id at it (the null
    // marker for null).
    void SetJxcClassifyEntity(qav::entity::jxc::XJxcClassifyEntity* category);
    const QList<XProjectEntity*>& GetProjectList() const { return projects_; }
    // Deletes the projects held before and takes the given ones.
    void SetProjectList(const QList<XProjectEntity*>& projects);
    int GetProjectNum() const { return projectNum_; }
    void SetProjectNum(int value) { projectNum_ = value; }

private:
    QString jxcClassifyId_;
    qav::entity::jxc::XJxcClassifyEntity* jxcClassify_ = nullptr;
    QList<XProjectEntity*> projects_;
    int projectNum_ = 0;
};

} // namespace qav::entity::customer
