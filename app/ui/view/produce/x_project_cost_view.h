// The cost settings of one project.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"
#include <QList>

class QGridLayout;

namespace qav::entity::customer {
class XProjectEntity;
}
namespace qav::entity::doorwindow {
class XSeriesEntity;
}
namespace qav::entity::produce {
class XCurrencyCostEntity;
class XProjectCostEntity;
}
namespace qav::ui::custom {
class XEnhanceTableWidget;
class XTableRow;
}

namespace qav::ui::view {

// A project's setting of every general cost item (view type 6): switched on or off and its amount,
// once for the project, or once per series for the items priced per square metre. Settings that
// are missing are made at opening and written at once, as one unit, when the user may save them;
// otherwise they stay new in the view and go with the next save.
class XProjectCostView : public XBaseView
{
    Q_OBJECT
public:
    // Takes over `project`.
    XProjectCostView(qav::entity::customer::XProjectEntity* project, QWidget* parent);
    ~XProjectCostView() override;

    qav::entity::customer::XProjectEntity* GetEntity() const { return project_; }
    bool InitUiAndData(qav::core::XInfo& info) override;

    const QList<qav::entity::produce::XProjectCostEntity*>& GetSettings() const { return settings_; }
    qav::ui::custom::XEnhanceTableWidget* GetProjectTable() const { return projectTable_; }
    const QList<qav::ui::custom::XEnhanceTableWidget*>& GetSeriesTables() const { return seriesTables_; }
    QGridLayout* GetGridLayout() const { return layout_; }

public slots:
    void Save() override;
    void PropertyChange(const QString& entityId, const QString& property, const QVariant& value);

private:
    qav::ui::custom::XEnhanceTableWidget* NewTable(const QString& caption);
    // The setting of `item` (for `series`, or project-wide when empty), made when missing.
    qav::entity::produce::XProjectCostEntity* Setting(const qav::entity::produce::XCurrencyCostEntity* item,
                                                     const QString& seriesId,
                                                     QList<qav::entity::produce::XProjectCostEntity*>& created);
    qav::ui::custom::XTableRow* Row(const qav::entity::produce::XProjectCostEntity* setting,
                                    const qav::entity::produce::XCurrencyCostEntity* item, int number) const;
    QString SeriesCaption(const qav::entity::doorwindow::XSeriesEntity* series) const;

    qav::entity::customer::XProjectEntity* project_;                    // owned
    QList<qav::entity::doorwindow::XSeriesEntity*> series_;            // owned
    QList<qav::entity::produce::XCurrencyCostEntity*> items_;          // owned
    QList<qav::entity::produce::XProjectCostEntity*> settings_;        // owned
    QGridLayout* layout_ = nullptr;
    qav::ui::custom::XEnhanceTableWidget* projectTable_ = nullptr;
    QList<qav::ui::custom::XEnhanceTableWidget*> seriesTables_;       // children of the view
};

} // namespace qav::ui::view
