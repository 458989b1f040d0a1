// The region types of the enterprise.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"
#include <QList>
#include <QVariant>

class QLabel;
class QVBoxLayout;
namespace qav::entity::doorwindow {
class XPolylineRegionTypeEntity;
}
namespace qav::service::doorwindow {
class XPolylineRegionTypeService;
}
namespace qav::ui::custom {
class XEnhanceTableWidget;
}

namespace qav::ui::view {

// The enterprise's polyline region types (view type 327): names and codes edited in the table, a
// thumbnail button per row that opens the region type's picture dialog, and a hint on the picture
// sizes the graphics device takes. Adding stores at once; saving needs privilege 618 and hands the
// enterprise a fresh list with pictures.
class XPolylineRegionTypeView : public XBaseView
{
    Q_OBJECT
public:
    explicit XPolylineRegionTypeView(QWidget* parent);
    ~XPolylineRegionTypeView() override;

    bool InitUiAndData(qav::core::XInfo& info) override;
    const QList<qav::entity::doorwindow::XPolylineRegionTypeEntity*>& GetRegionTypes() const { return regionTypes_; }
    qav::ui::custom::XEnhanceTableWidget* GetTable() const { return table_; }
    QLabel* GetHintLabel() const { return hint_; }

public slots:
    void Save() override;
    void PropertyChange(const QString& entityId, const QString& propertyName, const QVariant& value);
    void Paging();
    void Add();
    void Del(const QList<QVariant>& entityIdList);
    void Operation(const QString& btnName, const QList<QVariant>& strEntityIdList);

private:
    QMap<QString, QVariant> PictureKeys() const;

    QList<qav::entity::doorwindow::XPolylineRegionTypeEntity*> regionTypes_; // owned
    bool mayEditPictures_ = false;
    qav::service::doorwindow::XPolylineRegionTypeService& service_;
    QVBoxLayout* layout_ = nullptr;
    QLabel* hint_ = nullptr;
    qav::ui::custom::XEnhanceTableWidget* table_ = nullptr;
};

} // namespace qav::ui::view
