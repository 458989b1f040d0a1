// The tab page in which the 3-D model (OBJ text and insert point) of a material or type is edited.
#pragma once
#include "api_cpp/other/x_opengl_state.h"
#include "api_cpp/ui/widget/x_an_button.h"
#include "api_cpp/ui/widget/x_base_view.h"
#include <QVector3D>

class QHBoxLayout;
class QSplitter;
class QVBoxLayout;

namespace qav::core {
class XBaseEntity;
}
namespace qav::entity::customer {
class XEnterpriseEntity;
}
namespace qav::entity::material {
class XMaterialEntity;
class XMaterialTypeEntity;
}
namespace qav::service::material {
class XMaterialService;
class XMaterialTypeService;
}
namespace qav::ui::custom {
class XMaterialModelDataOpenglWidget;
class XTabWidget;
class XTextEdit;
}

namespace qav::ui::view {

// Loads the material type with the id (a type wins over a material with the same id), else the
// material, into an entity of its own; shows the model and its OBJ text; saves only a text that
// parses, and patches the enterprise's cached entry with the saved model data and insert point.
class XMaterialModelDataView : public XBaseView
{
    Q_OBJECT
public:
    XMaterialModelDataView(const QString& id, QWidget* parent);
    ~XMaterialModelDataView() override;

    // The current enterprise whose caches get the saved model (the host sets it before InitUiAndData).
    void SetEnterprise(qav::entity::customer::XEnterpriseEntity* enterprise);

    bool PropertyChanged(const QVector<QString>& ids, const QVector<QString>& names, const QVector<QVariant>& values,
                         qav::core::XInfo& info) override;
    void PropertySelectedEntity(const QString& id) override;
    bool InitUiAndData(qav::core::XInfo& info) override;
    void ViewExtendBtn(const QString& caption) override;
    // Hands an editor operation code to the preview.
    void StateSwitch(qav::core::XOpenGLState code);

    qav::entity::material::XMaterialTypeEntity* GetMaterialType() const { return materialTypeEntity; }
    qav::entity::material::XMaterialEntity* GetMaterial() const { return materialEntity; }
    qav::ui::custom::XMaterialModelDataOpenglWidget* GetModelWidget() const { return modelWidget; }
    qav::ui::custom::XTextEdit* GetObjEdit() const { return objEdit; }
    qav::ui::custom::XAnButton* GetPanelButton() const { return panelButton; }
    QSplitter* GetSplitter() const { return splitter; }

public slots:
    void Save() override;
    void OpenglChanged();
    void OpenglSelected(const QVector<qav::core::XBaseEntity*>& entities);
    void CurCoordinate(const QVector3D& point);
    void OnInsertPointCoordChanged(const QVector3D& point);
    void OpenglWidgetResized();
    void OnObjDataEditTextEdited(const QVariant& value);
    void AnButtonState(qav::ui::custom::XAnButton::AnState state);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ClearPropertySheet();
    QString EditedModelData() const;

    QString requestedId;
    qav::entity::material::XMaterialTypeEntity* materialTypeEntity = nullptr; // owned
    qav::entity::material::XMaterialEntity* materialEntity = nullptr;         // owned
    qav::service::material::XMaterialTypeService& materialTypeService;
    qav::service::material::XMaterialService& materialService;
    QHBoxLayout* mainLayout = nullptr;
    QSplitter* splitter = nullptr;
    qav::ui::custom::XMaterialModelDataOpenglWidget* modelWidget = nullptr;
    qav::ui::custom::XAnButton* panelButton = nullptr;
    qav::ui::custom::XTabWidget* tabWidget = nullptr;
    QWidget* objPage = nullptr;
    QVBoxLayout* objLayout = nullptr;
    qav::ui::custom::XTextEdit* objEdit = nullptr;
    qav::entity::customer::XEnterpriseEntity* enterprise = nullptr;
};

} // namespace qav::ui::view
