// The general parameters with one project's own values.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"
#include "ui/view/produce/x_cost_view_pattern.h"
#include <QList>

class QHBoxLayout;

namespace qav::entity::customer {
class XProjectEntity;
}
namespace qav::entity::produce {
class XCurrencyParamEntity;
class XProjectParamEntity;
}
namespace qav::ui::custom {
class XEnhanceTableWidget;
}

namespace qav::ui::view {

// Every general parameter with its default, the project's own value (view type 5) and whether and
// where the project's window types use it. A value comes into being at the first edit of its row
// and is written with the next save. The parameters shown are the view's own copies of the
// enterprise's, which a save of the general parameters replaces.
class XProjectCurrencyParamView : public XBaseView
{
    Q_OBJECT
public:
    // Takes over `project`.
    XProjectCurrencyParamView(qav::entity::customer::XProjectEntity* project, QWidget* parent);
    ~XProjectCurrencyParamView() override;

    qav::entity::customer::XProjectEntity* GetEntity() const { return project_; }
    bool InitUiAndData(qav::core::XInfo& info) override;

    const QList<qav::entity::produce::XCurrencyParamEntity*>& GetParams() const { return params_; }
    qav::ui::custom::XEnhanceTableWidget* GetTable() const { return table_; }

public slots:
    void Save() override;
    void PropertyChange(const QString& entityId, const QString& property, const QVariant& value);

private:
    // The end of an edit of a cell: a clearance's value that ends negative is asked about.
    void EditEnded(const QString& entityId, const QString& property, const QVariant& value);
    // The project's own value of the parameter `entityId`, made at its first edit; null for an id
    // that is no parameter of the view.
    qav::entity::produce::XProjectParamEntity* OwnValue(const QString& entityId, bool make);

    qav::entity::customer::XProjectEntity* project_;            // owned, with its parameter values
    QList<qav::entity::produce::XCurrencyParamEntity*> params_; // owned copies
    QHBoxLayout* layout_ = nullptr;
    qav::ui::custom::XEnhanceTableWidget* table_ = nullptr;
    XClearanceQuestion clearance_;
};

} // namespace qav::ui::view
