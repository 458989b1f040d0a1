// The tab page in which the cross-section of a line material or material type is edited.
#pragma once
#include "api_cpp/other/x_opengl_state.h"
#include "api_cpp/ui/widget/x_base_view.h"
#include <QList>
#include <QVector2D>
#include <QVector3D>

class QLabel;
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
class XSectionPolylineEntity;
}
namespace qav::service::material {
class XSectionPolylineService;
}
namespace qav::ui::custom {
class XMaterialSectionOpenglWidget;
}

namespace qav::ui::view {

// Loads the owner (from the enterprise's cached material types, else its materials) and its
// outlines, hosts the section editor, and saves outlines and reference points together: the
// reference points stay in the view until the save, which checks every outline first and writes
// the owner and the outlines in one transaction, so a failed or abandoned edit leaves the cached
// owner and the database as they were.
class XMaterialSectionView : public XBaseView
{
    Q_OBJECT
public:
    XMaterialSectionView(const QString& ownerId, QWidget* parent);
    ~XMaterialSectionView() override;

    // The current enterprise whose caches hold the owner (the host sets it before InitUiAndData).
    void SetEnterprise(qav::entity::customer::XEnterpriseEntity* enterprise);

    bool PropertyChanged(const QVector<QString>& ids, const QVector<QString>& names, const QVector<QVariant>& values,
                         qav::core::XInfo& info) override;
    void PropertySelectedEntity(const QString& id) override;
    bool InitUiAndData(qav::core::XInfo& info) override;
    void ViewExtendBtn(const QString& caption) override;
    void Close() override;
    // Hands an editor operation code to the section widget.
    void StateSwitch(qav::core::XOpenGLState code);

    bool GetIsTypeMode() const { return isTypeMode; }
    qav::entity::material::XMaterialTypeEntity* GetMaterialType() const { return materialType; }
    qav::entity::material::XMaterialEntity* GetMaterial() const { return material; }
    QList<qav::entity::material::XSectionPolylineEntity*>& GetSectionPolylineList() { return sectionPolylines; }
    qav::ui::custom::XMaterialSectionOpenglWidget* GetSectionWidget() const { return sectionWidget; }
    QLabel* GetParamLabel() const { return paramLabel; }
    const QVector2D& GetInsertPoint() const { return insertPoint; }
    const QVector2D& GetNeutralAxisPoint() const { return neutralAxisPoint; }

public slots:
    void Save() override;
    void OpenglChanged();
    void OpenglSelected(const QVector<qav::core::XBaseEntity*>& entities);
    void CurCoordinate(const QVector3D& point);
    void OnInsertPointCoordChanged(const QVector2D& point);
    void OnNeutralAxisPointCoordChanged(const QVector2D& point);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void RefreshPropertyAllEntity();
    void EmitStatus(const QString& text);
    // The owner's reference points: read from and written to the material type or the material.
    QVector2D OwnerInsertPoint() const;
    QVector2D OwnerNeutralAxisPoint() const;
    void SetOwnerPoints(const QVector2D& insert, const QVector2D& neutral);
    qav::core::XBaseEntity* Owner() const;
    // Every outline that will be stored must be simple; false with the message of the first that is not.
    bool CheckOutlines(qav::core::XInfo& info);
    bool SaveInOneTransaction(qav::core::XInfo& info);

    QString ownerId;
    bool isTypeMode = true;
    qav::entity::material::XMaterialTypeEntity* materialType = nullptr; // not owned: the enterprise's
    qav::entity::material::XMaterialEntity* material = nullptr;         // not owned: the enterprise's
    QList<qav::entity::material::XSectionPolylineEntity*> sectionPolylines; // owned
    qav::service::material::XSectionPolylineService& sectionPolylineService;
    QVBoxLayout* layout = nullptr;
    QLabel* paramLabel = nullptr;
    qav::ui::custom::XMaterialSectionOpenglWidget* sectionWidget = nullptr;
    qav::entity::customer::XEnterpriseEntity* enterprise = nullptr;
    QVector2D insertPoint;
    QVector2D neutralAxisPoint;
};

} // namespace qav::ui::view
