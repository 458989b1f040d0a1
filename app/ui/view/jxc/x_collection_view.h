// The collections of the enterprise.
#pragma once
#include "ui/view/jxc/x_jxc_document_view.h"
#include "ui/view/x_name_lookup.h"
#include <QList>
#include <QMap>

namespace qav::entity::customer {
class XCustomerEntity;
class XEngineeringEntity;
class XProjectEntity;
} // namespace qav::entity::customer
namespace qav::entity::jxc {
class XCollectionEntity;
}

namespace qav::ui::view {

// The collections of the enterprise (view type 812): money received from a customer for one of
// its projects and one engineering job of that project, edited in place, added (stored at once),
// deleted with the next save and given vouchers. It does not open without a customer.
class XCollectionView : public XJxcDocumentView
{
    Q_OBJECT
public:
    explicit XCollectionView(QWidget* parent);
    ~XCollectionView() override;

    bool InitUiAndData(qav::core::XInfo& info) override;
    const QList<qav::entity::jxc::XCollectionEntity*>& GetCollections() const { return collections; }
    qav::ui::custom::XEnhanceTableWidget* GetTable() const { return table; }

public slots:
    void Save() override;

private slots:
    void Paging();
    void Add();
    void Del(const QList<QVariant>& entityIdList);
    void Operation(const QString& btnName, const QList<QVariant>& strEntityIdList);
    void PropertyChange(const QString& entityId, const QString& propertyName, const QVariant& value);

private:
    qav::ui::custom::XEnhanceTableWidget* table = nullptr;
    QList<qav::entity::jxc::XCollectionEntity*> collections;           // owned
    QList<qav::entity::customer::XCustomerEntity*> customers;          // owned
    XNameLookup customerOptions;
    XNameLookup projectNames;
    XNameLookup jobNames;
    QList<qav::entity::customer::XProjectEntity*> projects;            // owned
    QList<qav::entity::customer::XEngineeringEntity*> engineerings;    // owned
};

} // namespace qav::ui::view
