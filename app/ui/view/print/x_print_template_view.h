// The list of the enterprise's print templates.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"
#include <QMap>
#include <QVariant>

class QVBoxLayout;

namespace qav::entity::customer {
class XEnterpriseEntity;
}
namespace qav::service::print {
class XPrintTemplateService;
}
namespace qav::ui::custom {
class XEnhanceTableWidget;
}

namespace qav::ui::view {

// Lists the current enterprise's print templates in a paged table, adds, renames, retypes,
// annotates and deletes them in memory, saves them all, and opens a saved one in the designer
// (command 612). Paging, filtering and ordering work on the enterprise's loaded list.
class XPrintTemplateView : public XBaseView
{
    Q_OBJECT

public:
    explicit XPrintTemplateView(QWidget* parent = nullptr);
    ~XPrintTemplateView() override;

    // The enterprise whose template list is shown (not owned), also the view's enterprise id; the
    // host sets it before InitUiAndData, from the application's current enterprise.
    void SetEnterprise(qav::entity::customer::XEnterpriseEntity* enterprise);
    bool InitUiAndData(qav::core::XInfo& info) override;
    qav::ui::custom::XEnhanceTableWidget* GetTable() const { return table_; }

    // Template type -> the text the type cell shows.
    static QMap<QVariant, QString> GetTypeTitles();

public slots:
    void Save() override;
    void Paging();
    void Add();
    void Del(const QList<QVariant>& entityIdList);
    void Operation(const QString& btnName, const QList<QVariant>& strEntityIdList);
    void PropertyChange(const QString& entityId, const QString& propertyName, const QVariant& value);

private:
    qav::service::print::XPrintTemplateService& printTemplateService_;
    qav::entity::customer::XEnterpriseEntity* enterprise_ = nullptr;
    QVBoxLayout* layout_ = nullptr;
    qav::ui::custom::XEnhanceTableWidget* table_ = nullptr;
    QMap<QVariant, QString> typeTitles_;
};

} // namespace qav::ui::view
