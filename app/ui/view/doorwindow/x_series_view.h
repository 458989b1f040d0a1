// The series of the enterprise.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"
#include <QList>

class QHBoxLayout;

namespace qav::entity::doorwindow {
class XDoorWindowBrandEntity;
class XSeriesEntity;
}
namespace qav::service::doorwindow {
class XSeriesService;
}
namespace qav::ui::custom {
class XEnhanceTableWidget;
}

namespace qav::ui::view {

// One table of the enterprise's series (name, brand, window-type count, unit price, creation time,
// remark) with a row button that opens the window types of a series. A new series is stored at once;
// edits and deletions wait for the save, which then hands the stored series to the current
// enterprise so that the series pickers see them.
class XSeriesView : public XBaseView
{
    Q_OBJECT
public:
    explicit XSeriesView(QWidget* parent);
    ~XSeriesView() override;

    void SubViewAskRefresh(const QMap<QString, QVariant>& params) override;
    bool InitUiAndData(qav::core::XInfo& info) override;

    qav::ui::custom::XEnhanceTableWidget* GetSeriesTable() const { return seriesTable; }
    const QList<qav::entity::doorwindow::XSeriesEntity*>& GetSeriesList() const { return seriesList; }

public slots:
    void Save() override;
    void PropertyChange(const QString& id, const QString& property, const QVariant& value);
    void Paging();
    void Add();
    void Del(const QList<QVariant>& ids);
    void Operation(const QString& text, const QList<QVariant>& ids);

private:
    void LoadSeries();
    // Hands the stored series of the enterprise to the current enterprise; a failed read keeps its
    // list and is reported.
    void RefreshEnterpriseCache();

    QList<qav::entity::doorwindow::XSeriesEntity*> seriesList;          // owned
    QList<qav::entity::doorwindow::XDoorWindowBrandEntity*> brandList; // owned
    QHBoxLayout* mainLayout = nullptr;
    qav::ui::custom::XEnhanceTableWidget* seriesTable = nullptr;
    qav::service::doorwindow::XSeriesService* seriesService = nullptr;
};

} // namespace qav::ui::view
