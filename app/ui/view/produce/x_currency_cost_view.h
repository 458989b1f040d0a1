// The general cost items of the enterprise.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"
#include <QList>

class QVBoxLayout;

namespace qav::entity::produce {
class XCurrencyCostEntity;
}
namespace qav::service::produce {
class XCurrencyCostService;
}
namespace qav::ui::custom {
class XEnhanceTableWidget;
}

namespace qav::ui::view {

// The enterprise's general cost items (view type 603): name, amount, pricing unit and remark in
// one editable table. An add picks pricing units and saves at once; edits and deletions wait for
// the save, which writes every item as one unit and then gives the enterprise a fresh list.
class XCurrencyCostView : public XBaseView
{
    Q_OBJECT
public:
    explicit XCurrencyCostView(QWidget* parent);
    ~XCurrencyCostView() override;

    bool InitUiAndData(qav::core::XInfo& info) override;

    const QList<qav::entity::produce::XCurrencyCostEntity*>& GetCosts() const { return costs_; }
    qav::ui::custom::XEnhanceTableWidget* GetTable() const { return table_; }

public slots:
    void Save() override;
    void PropertyChange(const QString& entityId, const QString& property, const QVariant& value);
    void Paging();
    void Add();
    void Del(const QList<QVariant>& ids);

private:
    // One new item of the pricing unit `type`, saved at once; withdrawn when the save fails.
    void AddOfType(int type);
    QString EnterpriseId() const;

    QList<qav::entity::produce::XCurrencyCostEntity*> costs_; // owned, deletions kept until the view closes
    QVBoxLayout* layout_ = nullptr;
    qav::ui::custom::XEnhanceTableWidget* table_ = nullptr;
    qav::service::produce::XCurrencyCostService* service_;
};

} // namespace qav::ui::view
