// Form that asks for the values of a material's variable parameters.
#pragma once
#include "api_cpp/ui/dialog/x_base_dialog.h"
#include <QList>
#include <QMap>
#include <QVariant>

class QGridLayout;
class QHBoxLayout;
class QPushButton;
class QSpacerItem;
class QVBoxLayout;

namespace qav::entity::material {
class XMaterialEntity;
class XMaterialTypeEntity;
} // namespace qav::entity::material
namespace qav::service::material {
class XMaterialParamService;
class XMaterialParamValueService;
} // namespace qav::service::material

namespace qav::ui::dialog {

// One label and one editor (by value type) per variable parameter of the material's type; every
// edit updates the map parameter id -> chosen texts, which starts as the caller's map. The material
// and the type stay the caller's.
class QAV_CORE_API XSelectMaterialParamDialog : public XBaseDialog
{
    Q_OBJECT
public:
    XSelectMaterialParamDialog(qav::entity::material::XMaterialEntity* material,
                               qav::entity::material::XMaterialTypeEntity* type,
                               const QMap<QString, QList<QString>>& paramMap, QWidget* parent = nullptr);
    ~XSelectMaterialParamDialog() override;

    const QMap<QString, QList<QString>>& GetMaterialParamMap() const { return materialParamMap; }
    QGridLayout* GetGridLayout() const { return gridLayout; }

private slots:
    void NoBtnClicked(bool checked = false);
    void YesBtnClicked(bool checked = false);
    void Paging();
    void WidgetChanged();
    void PropertyChanged(const QVariant& value);
    void ComboBoxChanged(int index);
    void MultComboBoxChanged(const QList<QVariant>& valueList);

private:
    // The parameter id that the editor carries under "id".
    template <typename Editor>
    static QString ParamIdOf(Editor* editor);

    QMap<QString, QList<QString>> materialParamMap;
    qav::entity::material::XMaterialEntity* material;
    qav::entity::material::XMaterialTypeEntity* materialType;
    QVBoxLayout* layout = nullptr;
    QGridLayout* gridLayout = nullptr;
    QHBoxLayout* bottomLayout = nullptr;
    QSpacerItem* spacer = nullptr;
    QPushButton* yesBtn = nullptr;
    QPushButton* noBtn = nullptr;
    qav::service::material::XMaterialParamService* materialParamService;           // borrowed, not called
    qav::service::material::XMaterialParamValueService* materialParamValueService; // borrowed, not called
};

} // namespace qav::ui::dialog
