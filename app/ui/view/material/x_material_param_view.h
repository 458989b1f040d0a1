// The parameter definitions of one material type.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"
#include <QList>
#include <QMap>

class QHBoxLayout;

namespace qav::core {
class XBaseEntity;
}
namespace qav::entity::material {
class XMaterialParamEntity;
class XMaterialTypeEntity;
}
namespace qav::service::material {
class XMaterialParamService;
}
namespace qav::ui::custom {
class XEnhanceTableWidget;
class XTableRow;
class XTableUnit;
}

namespace qav::ui::view {

// Lists, adds (stored at once), edits and deletes the type's parameters. A save that fails at a
// parameter shows why, keeps the view changed and leaves the enterprise's type as it was; after a
// full save the enterprise's type takes the stored parameters.
class XMaterialParamView : public XBaseView
{
    Q_OBJECT
public:
    // Takes over the type (a copy loaded for this view).
    XMaterialParamView(qav::core::XBaseEntity* materialType, QWidget* parent);
    ~XMaterialParamView() override;

    bool InitUiAndData(qav::core::XInfo& info) override;
    qav::ui::custom::XEnhanceTableWidget* GetTable() const { return table; }
    const QList<qav::entity::material::XMaterialParamEntity*>& GetParamList() const { return params; }
    // The editable cell of a parameter value's text in `row` (this view's defaults, the values of a
    // material): a number parameter's is a real cell that the table refuses text, a negative or
    // too large a number in; any other is a text of at most 200 characters. The limits are the
    // row's: the value column holds both kinds.
    static qav::ui::custom::XTableUnit* ValueUnit(qav::ui::custom::XTableRow* row,
                                                  const qav::entity::material::XMaterialParamEntity& param,
                                                  const QString& text);

public slots:
    void Save() override;

private slots:
    void PropertyChange(const QString& entityId, const QString& propertyName, const QVariant& value);
    void Paging();
    void Add();
    void Del(const QList<QVariant>& entityIdList);

private:
    QHBoxLayout* mainLayout = nullptr;
    qav::ui::custom::XEnhanceTableWidget* table = nullptr;
    qav::entity::material::XMaterialTypeEntity* materialType = nullptr; // owned
    QList<qav::entity::material::XMaterialParamEntity*> params;         // owned
    QMap<QVariant, QString> paramTypeCaptions;
    QMap<QVariant, QString> valueTypeCaptions;
    qav::service::material::XMaterialParamService* materialParamService;
};

} // namespace qav::ui::view
