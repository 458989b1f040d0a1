// The door/window brands of the enterprise.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"
#include <QList>

class QHBoxLayout;

namespace qav::entity::doorwindow {
class XDoorWindowBrandEntity;
}
namespace qav::service::doorwindow {
class XDoorWindowBrandService;
}
namespace qav::ui::custom {
class XEnhanceTableWidget;
}

namespace qav::ui::view {

// One table of the enterprise's brands (name, series count, creation time). A new brand is stored at
// once; renames and deletions wait for the save, which then hands the stored brands to the current
// enterprise so that the pickers reading its cached list see them.
class XDoorWindowBrandView : public XBaseView
{
    Q_OBJECT
public:
    explicit XDoorWindowBrandView(QWidget* parent);
    ~XDoorWindowBrandView() override;

    bool InitUiAndData(qav::core::XInfo& info) override;

    qav::ui::custom::XEnhanceTableWidget* GetBrandTable() const { return brandTable; }
    const QList<qav::entity::doorwindow::XDoorWindowBrandEntity*>& GetBrandEntityList() const
    {
        return brandEntityList;
    }

public slots:
    void Save() override;
    void PropertyChange(const QString& id, const QString& property, const QVariant& value);
    void Paging();
    void Add();
    void Del(const QList<QVariant>& ids);

private:
    // Hands the stored brands of the enterprise to the current enterprise; a failed read keeps its
    // list and is reported.
    void RefreshEnterpriseCache();

    QList<qav::entity::doorwindow::XDoorWindowBrandEntity*> brandEntityList; // owned
    QHBoxLayout* mainLayout = nullptr;
    qav::ui::custom::XEnhanceTableWidget* brandTable = nullptr;
    qav::service::doorwindow::XDoorWindowBrandService* brandService = nullptr;
};

} // namespace qav::ui::view
