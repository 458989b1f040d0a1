// A customer of the enterprise.
#pragma once
#include "api_cpp/entity/x_base_entity.h"
#include <QList>
#include <QMap>

namespace qav::entity::jxc {
class XCollectionEntity;
class XJxcClassifyEntity;
} // namespace qav::entity::jxc

namespace qav::entity::customer {

class XProjectEntity;

// A buyer of doors and windows: its columns, its classification node and projects, and the money
// totals that the receivables analysis and the enterprise statistics compute in memory. Owns what
// it holds.
class QAV_CORE_API XCustomerEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("NonMappingProperties", "objectName")
    Q_CLASSINFO("FreeProperties", "jxcClassify_id")
    // The customer list pages an enterprise's customers newest first, ties broken by id.
    Q_CLASSINFO("Indexes", "enterprise_id+createtime+id")
    Q_PROPERTY(QString enterprise_id READ GetEnterpriseId WRITE SetEnterpriseId)
    Q_PROPERTY(QString address READ GetAddress WRITE SetAddress)
    Q_PROPERTY(QString contacts READ GetContacts WRITE SetContacts)
    Q_PROPERTY(QString contacts_info READ GetContactsInfo WRITE SetContactsInfo)
    Q_PROPERTY(QString remark READ GetRemark WRITE SetRemark)
    Q_PROPERTY(QString jxcClassify_id READ GetJxcClassifyId WRITE SetJxcClassifyId)

public:
    XCustomerEntity();
    XCustomerEntity(const QString& enterpriseId, const QString& name);
    XCustomerEntity(const XCustomerEntity& other);
    ~XCustomerEntity() override;
    XCustomerEntity& operator=(const XCustomerEntity&) = delete;

    XCustomerEntity* Clone() override { return new XCustomerEntity(*this); }

    Q_INVOKABLE const QString& GetEnterpriseId() const { return enterpriseId_; }
    Q_INVOKABLE XCustomerEntity& SetEnterpriseId(const QString& value);
    Q_INVOKABLE const QString& GetAddress() const { return address_; }
    Q_INVOKABLE XCustomerEntity& SetAddress(const QString& value);
    Q_INVOKABLE const QString& GetContacts() const { return contacts_; }
    Q_INVOKABLE XCustomerEntity& SetContacts(const QString& value);
    Q_INVOKABLE const QString& GetContactsInfo() const { return contactsInfo_; }
    Q_INVOKABLE XCustomerEntity& SetContactsInfo(const QString& value);
    Q_INVOKABLE const QString& GetRemark() const { return remark_; }
    Q_INVOKABLE XCustomerEntity& SetRemark(const QString& value);
    Q_INVOKABLE const QString& GetJxcClassifyId() const { return jxcClassifyId_; }
    Q_INVOKABLE XCustomerEntity& SetJxcClassifyId(const QString& value);

    qav::entity::jxc::XJxcClassifyEntity* GetJxcClassifyEntity() const { return jxcClassify_; }
    // Frees the node held before, keeps `category` and points jxcClassify_id at it (the null
    // marker for null).
    void SetJxcClassifyEntity(qav::entity::jxc::XJxcClassifyEntity* category);
    const QList<XProjectEntity*>& GetProjectList() const { return projects_; }
    // Deletes the projects held before (except those passed again) and takes the given ones.
    void SetProjectList(const QList<XProjectEntity*>& projects);

    const QList<qav::entity::jxc::XCollectionEntity*>& GetCollectionList() const { return collections_; }
    // Deletes the collections held before (except those passed again) and takes the given ones.
    void SetCollectionList(const QList<qav::entity::jxc::XCollectionEntity*>& collections);

    int GetProjectNum() const { return projectNum_; }
    void SetProjectNum(int value) { projectNum_ = value; }
    double GetPaidTotalMoney() const { return paidTotalMoney_; }
    void SetPaidTotalMoney(double value) { paidTotalMoney_ = value; }
    double GetUnPaidTotalMoney() const { return unPaidTotalMoney_; }
    void SetUnPaidTotalMoney(double value) { unPaidTotalMoney_ = value; }
    double GetTotalMoney() const { return totalMoney_; }
    void SetTotalMoney(double value) { totalMoney_ = value; }
    qint64 GetOrderMoneyInt64() const { return orderMoneyInt64_; }
    void SetOrderMoneyInt64(qint64 value) { orderMoneyInt64_ = value; }
    const QMap<QString, QMap<QString, double>>& GetCustomerProjectAmount() const { return projectAmount_; }
    void SetCustomerProjectAmount(const QMap<QString, QMap<QString, double>>& map) { projectAmount_ = map; }

    void ToString(qav::core::XInfo& info) override;
    void ToTitle(qav::core::XInfo& info) override;
    // Saves this record alone (not its lists) and answers the database's outcome.
    bool Save(qav::core::XInfo& info) override;

private:
    QString enterpriseId_;
    QString address_;
    QString contacts_;
    QString contactsInfo_;
    QString remark_;
    QString jxcClassifyId_;
    qav::entity::jxc::XJxcClassifyEntity* jxcClassify_ = nullptr;
    int projectNum_ = 0;
    double paidTotalMoney_ = 0;
    double unPaidTotalMoney_ = 0;
    double totalMoney_ = 0;
    QMap<QString, QMap<QString, double>> projectAmount_;
    QList<XProjectEntity*> projects_;
    QList<qav::entity::jxc::XCollectionEntity*> collections_;
    qint64 orderMoneyInt64_ = 0;
};

} // namespace qav::entity::customer
