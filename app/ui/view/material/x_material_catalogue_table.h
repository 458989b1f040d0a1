// The paged list that the material and material type views share.
#pragma once
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include <QList>
#include <QString>

namespace qav::ui::view {

// Builds the catalogue list of a material view: numbered, editable, paged as the user configured it,
// with the workbook buttons (template, import), and wires its edits to the view's slots of the same names.
class XMaterialCatalogueTable
{
public:
    static qav::ui::custom::XEnhanceTableWidget* Create(QWidget* parent, const QString& title,
                                                        const QList<qav::ui::custom::XTableColumn>& columns,
                                                        const QList<QString>& operations,
                                                        const QList<qav::ui::custom::XTableScreen>& screens);

    // Edits, paging, add, delete and row buttons go to the view's slots; the workbook buttons to `workbookButton`.
    template <typename View>
    static void Connect(qav::ui::custom::XEnhanceTableWidget* table, View* view,
                        void (View::*workbookButton)(const QString&))
    {
        using qav::ui::custom::XEnhanceTableWidget;
        QObject::connect(table, qOverload<const QString&>(&XEnhanceTableWidget::SendExtendBtn), view, workbookButton);
        QObject::connect(table,
                         qOverload<const QString&, const QString&, const QVariant&>(&XEnhanceTableWidget::SendChange),
                         view, &View::PropertyChange);
        QObject::connect(table, &XEnhanceTableWidget::SendPaging, view, &View::Paging);
        QObject::connect(table, &XEnhanceTableWidget::AddBtnClick, view, &View::Add);
        QObject::connect(table, &XEnhanceTableWidget::DelBtnClick, view, &View::Del);
        QObject::connect(table, &XEnhanceTableWidget::OperationBtnClicked, view, &View::OperationBtn);
    }
};

} // namespace qav::ui::view
