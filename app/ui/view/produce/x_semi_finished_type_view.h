// Workspace view of the enterprise's semi-finished goods types: one editable table, add, delete, save.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"

namespace qav::entity::customer {
class XEnterpriseEntity;
}
namespace qav::entity::produce {
class XSemiFinishedTypeEntity;
}
namespace qav::ui::custom {
class XEnhanceTableWidget;
}

namespace qav::ui::view {

// Holds the enterprise's types (owned), shows those matching the name search, warns before
// deleting a type that goods still use and, after a save, hands the stored catalogue to the
// current enterprise so that other views see it.
class XSemiFinishedTypeView : public XBaseView
{
    Q_OBJECT
public:
    explicit XSemiFinishedTypeView(QWidget* parent = nullptr);
    ~XSemiFinishedTypeView() override;

    bool InitUiAndData(qav::core::XInfo& info) override;
    // The enterprise object of the signed-in user, which keeps the catalogue for the other views
    // (set by the host; not owned).
    void SetCurrentEnterprise(qav::entity::customer::XEnterpriseEntity* enterprise) { enterprise_ = enterprise; }

    qav::ui::custom::XEnhanceTableWidget* GetTable() const { return table_; }
    const QList<qav::entity::produce::XSemiFinishedTypeEntity*>& GetTypes() const { return types_; }

public slots:
    void Save() override;
    void PropertyChange(const QString& id, const QString& propertyName, const QVariant& value);
    void Paging();
    void Add();
    void Del(const QList<QVariant>& ids);

private:
    bool ConfirmDeleteUsed(const QList<QVariant>& ids);

    qav::ui::custom::XEnhanceTableWidget* table_ = nullptr;
    QList<qav::entity::produce::XSemiFinishedTypeEntity*> types_;
    qav::entity::customer::XEnterpriseEntity* enterprise_ = nullptr;
};

} // namespace qav::ui::view
