// Dialog that changes the material type and the name of a placed material.
#pragma once
#include "api_cpp/ui/dialog/x_base_dialog.h"
#include <QList>

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSpacerItem;

namespace qav::entity::material {
class XMaterialTypeEntity;
}
namespace qav::service::material {
class XMaterialTypeService;
}
namespace qav::ui::custom {
class XLineEdit;
}

namespace qav::ui::dialog {

// Shows the current type, offers the types of the same kind through the type chooser and holds the
// new name (at most 50 characters). The types stay the caller's.
class QAV_CORE_API XChangeMaterialTypeDialog : public XBaseDialog
{
    Q_OBJECT
public:
    XChangeMaterialTypeDialog(const QString& typeId, const QString& materialName,
                              const QList<qav::entity::material::XMaterialTypeEntity*>& types,
                              QWidget* parent = nullptr);
    ~XChangeMaterialTypeDialog() override;

    // The current type's id, or "Null|*&Null" without one.
    QString GetSelectedMaterialTypeId();
    QString GetNewMaterialName() const;
    QLabel* GetTypeLabel() const { return typeLabel; }
    qav::ui::custom::XLineEdit* GetNameEdit() const { return nameEdit; }
    QPushButton* GetChooseBtn() const { return chooseBtn; }

private slots:
    void ChooseMatTypClicked(bool checked = false);
    void YesBtnClicked(bool checked = false);
    void NoBtnClicked(bool checked = false);

private:
    void ShowType();

    QGridLayout* gridLayout = nullptr;
    QHBoxLayout* bottomLayout = nullptr;
    QPushButton* chooseBtn = nullptr;
    QLabel* nameLabel = nullptr;
    qav::ui::custom::XLineEdit* nameEdit = nullptr;
    QLabel* typeLabel = nullptr;
    QSpacerItem* spacer = nullptr;
    QPushButton* yesBtn = nullptr;
    QPushButton* noBtn = nullptr;
    qav::entity::material::XMaterialTypeEntity* currentType = nullptr; // an element of typeList
    QList<qav::entity::material::XMaterialTypeEntity*> typeList;
    qav::service::material::XMaterialTypeService* materialTypeService; // borrowed, not called
};

} // namespace qav::ui::dialog
