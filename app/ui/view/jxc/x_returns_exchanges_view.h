// The returns and exchanges of the enterprise.
#pragma once
#include "ui/view/jxc/x_jxc_document_view.h"
#include "ui/view/x_name_lookup.h"
#include <QList>
#include <QMap>
#include <QVariant>

namespace qav::entity::jxc {
class XReturnsExchangesEntity;
}
namespace qav::service::jxc {
class XReturnsExchangesService;
class XReturnsExchangesItemService;
}
namespace qav::service::basics {
class XUsersService;
}
namespace qav::ui::custom {
class XEnhanceTableWidget;
}

namespace qav::ui::view {

// The returns-and-exchanges records of the enterprise in one paged table: a record is added (and
// stored at once), its remark and type edited and it is deleted while unsealed; "明细" opens its
// lines (835) and "封存" seals it by stamping its submit time. The loaded records are the view's
// cache for its whole life; pages read only the records not yet in it.
class XReturnsExchangesView : public XJxcDocumentView
{
    Q_OBJECT
public:
    explicit XReturnsExchangesView(QWidget* parent);
    ~XReturnsExchangesView() override;

    bool InitUiAndData(qav::core::XInfo& info) override;
    void SubViewAskRefresh(const QMap<QString, QVariant>& params) override;

    const QList<qav::entity::jxc::XReturnsExchangesEntity*>& GetRecords() const { return records_; }
    qav::ui::custom::XEnhanceTableWidget* GetTable() const { return table_; }

public slots:
    void Save() override;
    void Paging();
    void Add();
    void Del(const QList<QVariant>& entityIdList);
    void Operation(const QString& btnName, const QList<QVariant>& entityIdList);
    void PropertyChange(const QString& entityId, const QString& propertyName, const QVariant& value);

private:
    qav::entity::jxc::XReturnsExchangesEntity* Find(const QString& id) const;
    void Seal(qav::entity::jxc::XReturnsExchangesEntity* record);
    void Message(qav::core::XInfo info, qav::core::XInfoType type);

    QList<qav::entity::jxc::XReturnsExchangesEntity*> records_; // owned
    XNameLookup applicants_ = XNameLookup::Users();
    QMap<QVariant, QString> types_;
    qav::ui::custom::XEnhanceTableWidget* table_ = nullptr;
    qav::service::jxc::XReturnsExchangesService* service_;
    qav::service::jxc::XReturnsExchangesItemService* itemService_;
    qav::service::basics::XUsersService* usersService_;
};

} // namespace qav::ui::view
