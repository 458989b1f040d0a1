// The print template designer.
#pragma once
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/ui/widget/x_base_view.h"
#include <QList>
#include <QPointer>
#include <QVector3D>
#include <memory>

class QPushButton;

namespace qav::entity::customer {
class XEnterpriseEntity;
}
namespace qav::entity::print {
class XPrintTemplateEntity;
class XPrintWidgetEntity;
} // namespace qav::entity::print
namespace qav::service::print {
class XPrintTemplateService;
class XPrintWidgetService;
} // namespace qav::service::print
namespace qav::ui::print {
class XGraphicsView;
}

namespace qav::ui::view {

// Designs one template of the enterprise's list: a palette of the printable fields of the
// template's document type on the left, the canvas with the paper and the items on the right, a
// preview through the template renderer (command 836) and a restore of the type's default layout.
// Edits change the list's own template; Save writes it. The list may delete the template while the
// designer is open: from then on the designer takes no edit and saves nothing (it says so), and its
// canvas keeps nothing of what the list's save frees.
class XPrintTemplateItemView : public XBaseView
{
    Q_OBJECT

public:
    // `printTemplate` is the template of the enterprise's list (not owned).
    XPrintTemplateItemView(qav::core::XBaseEntity* printTemplate, QWidget* parent = nullptr);
    ~XPrintTemplateItemView() override;

    // The enterprise whose other templates of this type the canvas offers for paging (not owned).
    void SetEnterprise(qav::entity::customer::XEnterpriseEntity* enterprise) { enterprise_ = enterprise; }

    bool InitUiAndData(qav::core::XInfo& info) override;
    bool PropertyChanged(const QVector<QString>& ids, const QVector<QString>& names, const QVector<QVariant>& values,
                         qav::core::XInfo& info) override;
    void PropertySelectedEntity(const QString& id) override;
    // Gone once the list deleted the template: no edit of it can be stored any more.
    bool GetIsRecordGone() const override;

    qav::ui::print::XGraphicsView* GetGraphicsView() const { return canvas_; }
    QPushButton* GetPreviewButton() const { return previewBtn_; }
    QPushButton* GetRestoreButton() const { return restoreBtn_; }
    const QList<qav::entity::print::XPrintWidgetEntity*>& GetPalette() const { return palette_; }
    qav::core::XBaseEntity* GetSampleEntity() const { return sample_.get(); }

public slots:
    void Save() override;
    void UpdateEntity(const QList<qav::entity::print::XPrintWidgetEntity*>& entityList);
    void DelEntity(const QList<qav::entity::print::XPrintWidgetEntity*>& entityList);
    void GraphicsViewSelected(const QVector<qav::core::XBaseEntity*>& entityVector);
    void GraphiceViewChanged();
    void CurCoordinate(const QVector3D& point);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Preview();
    void RestoreDefault();
    void BuildPalette();
    // The template being designed; null once it is gone: freed with the enterprise's list, or
    // marked deleted there (its list's save removes it and frees its items).
    qav::entity::print::XPrintTemplateEntity* GetTemplate() const;
    // True when the template is gone; then the canvas and the buttons are switched off.
    bool RefuseEditsIfGone();
    // Why an edit of a gone template was not done.
    QString GoneText() const;
    // The template went while the designer is open: the canvas, which points at it, goes with it.
    void TemplateDestroyed();

    // The list's template (not owned).
    QPointer<qav::entity::print::XPrintTemplateEntity> template_;
    qav::service::print::XPrintWidgetService& printWidgetService_;
    qav::service::print::XPrintTemplateService& printTemplateService_;
    std::unique_ptr<qav::core::XBaseEntity> sample_;
    QList<qav::entity::print::XPrintWidgetEntity*> palette_; // owned
    qav::entity::customer::XEnterpriseEntity* enterprise_ = nullptr;
    qav::ui::print::XGraphicsView* canvas_ = nullptr;
    QPushButton* previewBtn_ = nullptr;
    QPushButton* restoreBtn_ = nullptr;
    bool isGoneSaid_ = false;
};

} // namespace qav::ui::view
