// The general parameters of the enterprise.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"
#include "ui/view/produce/x_cost_view_pattern.h"
#include <QList>

class QHBoxLayout;

namespace qav::entity::produce {
class XCurrencyParamEntity;
}
namespace qav::service::produce {
class XCurrencyParamService;
}
namespace qav::ui::custom {
class XEnhanceTableWidget;
}

namespace qav::ui::view {

// The enterprise's general parameters (view type 602): the name formulas use, a caption, a default
// and a remark, with how often and where the series' window types use each name. An add saves at
// once; a save writes every parameter as one unit, reports names given twice and gives the
// enterprise a fresh list.
class XCurrencyParamView : public XBaseView
{
    Q_OBJECT
public:
    explicit XCurrencyParamView(QWidget* parent);
    ~XCurrencyParamView() override;

    bool InitUiAndData(qav::core::XInfo& info) override;

    const QList<qav::entity::produce::XCurrencyParamEntity*>& GetParams() const { return params_; }
    qav::ui::custom::XEnhanceTableWidget* GetTable() const { return table_; }

public slots:
    void Save() override;
    void PropertyChange(const QString& entityId, const QString& property, const QVariant& value);
    void Paging();
    void Add();
    void Del(const QList<QVariant>& ids);

private:
    // The end of an edit of a cell: a clearance's value that ends negative is asked about.
    void EditEnded(const QString& entityId, const QString& property, const QVariant& value);
    // Sends one error and one line per parameter whose name another live parameter also has.
    void ReportDuplicateNames();
    QString EnterpriseId() const;

    QList<qav::entity::produce::XCurrencyParamEntity*> params_; // owned, deletions kept until the view closes
    QHBoxLayout* layout_ = nullptr;
    qav::ui::custom::XEnhanceTableWidget* table_ = nullptr;
    qav::service::produce::XCurrencyParamService* service_;
    XClearanceQuestion clearance_;
};

} // namespace qav::ui::view
