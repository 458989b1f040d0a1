// The concrete materials of one project, per series and material type.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"
#include "ui/view/x_name_lookup.h"
#include <QList>
#include <QMap>
#include <QVariant>
#include <memory>

class QGroupBox;
class QLabel;
class QVBoxLayout;

namespace qav::entity::customer {
class XEnterpriseEntity;
class XProjectEntity;
}
namespace qav::entity::doorwindow {
class XSeriesEntity;
}
namespace qav::entity::material {
class XMaterialEntity;
class XMaterialTypeEntity;
}
namespace qav::entity::produce {
class XProjectMaterialEntity;
}
namespace qav::ui::custom {
class XEnhanceTableWidget;
class XLineEdit;
class XTableColumn;
class XTableUnit;
}
namespace qav::ui::dialog {
class XToolTipDialog;
}

namespace qav::ui::view {

// The project's material choices (view type 4): per series its material type labels (red without a
// material, black with one, blue with more) under a title naming the types still to configure, and one table of the chosen materials with colours,
// optimisation lengths, prices, supplier and loss. Materials come from the material picker or a
// drop; every change waits for the save, which writes all choices as one unit.
class XProjectMaterialView : public XBaseView
{
    Q_OBJECT
public:
    // Takes over `project`.
    XProjectMaterialView(qav::entity::customer::XProjectEntity* project, QWidget* parent);
    ~XProjectMaterialView() override;

    qav::entity::customer::XProjectEntity* GetEntity() const { return project_; }
    bool InitUiAndData(qav::core::XInfo& info) override;
    void ViewExtendBtn(const QString& caption) override;
    void Print() override;

    struct XTypeLabel
    {
        const qav::entity::doorwindow::XSeriesEntity* series;
        QString typeId;
        QLabel* label;
    };
    struct XSeriesTable
    {
        const qav::entity::doorwindow::XSeriesEntity* series;
        qav::ui::custom::XEnhanceTableWidget* table;
        // The series' group, titled with the types still without a material, and the series' own
        // part of that title (series label and price).
        QGroupBox* box = nullptr;
        QString caption;
    };
    const QList<XTypeLabel>& GetTypeLabels() const { return labels_; }
    const QList<XSeriesTable>& GetSeriesTables() const { return tables_; }
    qav::ui::dialog::XToolTipDialog* GetToolTipDialog() const { return toolTip_.get(); }

public slots:
    void Save() override;
    void PropertyChange(const QString& entityId, const QString& propertyName, const QVariant& value);
    void Paging();
    // Adds through the material picker to the series whose table asked last.
    void Add();
    void Del(const QList<QVariant>& entityIdList);
    void Operation(const QString& btnName, const QList<QVariant>& strEntityIdList);
    void OnUnitPriceSearch(const QString& entityId, qav::ui::custom::XLineEdit* pLineEdit, const QString& text);
    void OnUnitPriceSearchChanged(const QString& entityId, qav::ui::custom::XLineEdit* pLineEdit, const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void BuildSeries(const QString& seriesId, const QMap<QString, QMap<QString, QVector<QString>>>& types,
                     const QList<qav::ui::custom::XTableColumn>& columns);
    QList<qav::ui::custom::XTableColumn> Columns() const;
    void PagingTable(const XSeriesTable& entry);
    qav::ui::custom::XTableUnit* ColorUnit(const qav::entity::produce::XProjectMaterialEntity* record,
                                          const qav::entity::material::XMaterialEntity* material,
                                          const qav::entity::material::XMaterialTypeEntity* type) const;
    // A new choice of `material` for the series, made the default unless the series has one.
    void AppendChoice(const QString& seriesId, const qav::entity::material::XMaterialEntity* material);
    qav::entity::produce::XProjectMaterialEntity* LiveChoice(const QString& seriesId, const QString& materialId) const;
    qav::entity::produce::XProjectMaterialEntity* Record(const QString& id) const;
    qav::entity::material::XMaterialEntity* Material(const QString& id) const;
    qav::entity::material::XMaterialTypeEntity* Type(const QString& id) const;

    qav::entity::customer::XProjectEntity* project_; // owned
    std::unique_ptr<qav::entity::customer::XEnterpriseEntity> reference_;
    std::unique_ptr<qav::ui::dialog::XToolTipDialog> toolTip_;
    QVBoxLayout* layout_ = nullptr;
    XNameLookup suppliers_;
    QList<XTypeLabel> labels_;
    QList<XSeriesTable> tables_;
    QString addingSeriesId_;
};

} // namespace qav::ui::view
