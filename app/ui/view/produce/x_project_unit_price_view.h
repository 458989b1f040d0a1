// The selling prices per square metre of one project's series.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"
#include <QList>

class QHBoxLayout;

namespace qav::entity::customer {
class XProjectEntity;
}
namespace qav::entity::produce {
class XProjectUnitPriceEntity;
}
namespace qav::ui::custom {
class XEnhanceTableWidget;
}

namespace qav::ui::view {

// The project's unit price of every series its door/windows use (view type 9). A series without a
// price gets one at the series' standard price, written at opening as one unit when the user may
// save; otherwise it stays new in the view for the next save.
class XProjectUnitPriceView : public XBaseView
{
    Q_OBJECT
public:
    // Takes over `project`.
    XProjectUnitPriceView(qav::entity::customer::XProjectEntity* project, QWidget* parent);
    ~XProjectUnitPriceView() override;

    qav::entity::customer::XProjectEntity* GetEntity() const { return project_; }
    bool InitUiAndData(qav::core::XInfo& info) override;

    const QList<qav::entity::produce::XProjectUnitPriceEntity*>& GetPrices() const { return prices_; }
    qav::ui::custom::XEnhanceTableWidget* GetTable() const { return table_; }

public slots:
    void Save() override;
    void PropertyChange(const QString& entityId, const QString& property, const QVariant& value);

private:
    qav::entity::customer::XProjectEntity* project_;                 // owned
    QList<qav::entity::produce::XProjectUnitPriceEntity*> prices_;  // owned
    QHBoxLayout* layout_ = nullptr;
    qav::ui::custom::XEnhanceTableWidget* table_ = nullptr;
};

} // namespace qav::ui::view
