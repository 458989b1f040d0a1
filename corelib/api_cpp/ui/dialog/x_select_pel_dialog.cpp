// Chooser of one pel or a set of pels of a window type.
#include "api_cpp/ui/dialog/x_select_pel_dialog.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/x_opengl_material_base_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/ui/dialog/x_chooser_kit.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include "api_h/tool/x_bean_tool.h"
#include <QPushButton>
#include <QVBoxLayout>

namespace qav::ui::dialog {

using namespace qav::ui::custom;
using qav::core::XLanguage;
using qav::core::XOpenglBaseEntity;
using qav::entity::material::XMaterialTypeEntity;

// Shows the caller's pels in a paged table and keeps the chosen ids in selectedIdList, which
// starts as the caller's selection. Paging derives each row's button from that list, so
// OperationBtn changes the list first and then calls Paging to redraw the rows. The caller reads
// the result from the same list after the dialog closes.
XSelectPelDialog::XSelectPelDialog(const QList<XMaterialTypeEntity*>& types, const QList<XOpenglBaseEntity*>& pels,
                                   const QStringList& selectedIds, bool isMulti, QWidget* parent)
    : XBaseDialog(parent), pelList(pels), selectedIdList(selectedIds), isMulti(isMulti), typeList(types)
{
    resize(600, 400);
    // A fixed text, the same in both languages.
    setWindowTitle(QStringLiteral("选择图元"));
    layout = new QVBoxLayout(this);
    table = XChooserKit::CreateTable(this, layout, XLanguage::Tr(1001), XChooserKit::CaptionColumns({45, 47}), true,
                                     {XLanguage::Tr(23), XLanguage::Tr(16)}, {}, PBS_Icon, PBF_Full);
    // Each row shows its button itself rather than one merged menu button.
    table->GetTableWidget()->SetIsOperationMerge(false);
    connect(table, &XEnhanceTableWidget::SendPaging, this, &XSelectPelDialog::Paging);
    connect(table, &XEnhanceTableWidget::OperationBtnClicked, this, &XSelectPelDialog::OperationBtn);
    bottomLayout = XChooserKit::CreateBottomRow(layout, spacer);
    finishBtn = XChooserKit::AddButton(this, bottomLayout, 130);
    connect(finishBtn, &QPushButton::clicked, this, &XSelectPelDialog::NoBtnClicked);
    Paging();
}

XSelectPelDialog::~XSelectPelDialog() = default;

// Closes with 1 and leaves selectedIdList as it stands, so the result may be the unchanged initial
// selection or an empty list.
void XSelectPelDialog::NoBtnClicked(bool) { done(1); }

void XSelectPelDialog::Paging()
{
    const QList<XOpenglBaseEntity*> pels =
        qav::core::XBeanTool::PagingQuery<XOpenglBaseEntity>(table->GetQueryObject(), table->GetPage(), pelList);
    const QString choose = XLanguage::Tr(23);
    const QString remove = XLanguage::Tr(16);
    QList<XTableRow*> rows;
    for (int i = 0; i < pels.size(); ++i) {
        XOpenglBaseEntity* pel = pels.at(i);
        XMaterialTypeEntity* type = nullptr;
        // Only pels of this class carry a material type id. For others the cast gives null, and
        // type stays null as well.
        if (auto* placed = qobject_cast<qav::core::XOpenglMaterialBaseEntity*>(pel))
            type = qav::core::XBeanTool::GetEntityById<XMaterialTypeEntity>(typeList, QVariant(placed->GetMaterialTypeId()));
        // Numbered from 1 on every page.
        auto* row = new XTableRow(pel->GetId(), i + 1);
        row->AppendUnit(pel->GetName());
        // The empty unit keeps the type column filled when a pel has no type or its type is not in
        // typeList.
        row->AppendUnit(type ? new XTableUnit(QVariant(type->GetName()), false) : new XTableUnit());
        // Names the button to leave out, not the one to show: a chosen pel hides the choose button
        // and keeps the remove button.
        row->SetIgnoreBtnNameList({selectedIdList.contains(pel->GetId()) ? choose : remove});
        rows << row;
    }
    table->Refresh(rows);
}

void XSelectPelDialog::OperationBtn(const QString& btnName, const QList<QVariant>& strEntityIdList)
{
    if (strEntityIdList.isEmpty())
        return;
    const QString id = strEntityIdList.first().toString();
    if (btnName == XLanguage::Tr(23)) {
        if (!isMulti) {
            // Replaces the whole list, so ids preselected by the caller are dropped in single
            // mode.
            selectedIdList = QStringList{id};
            done(1);
            return;
        }
        // Keeps each added id single: with [a] chosen, choosing b gives [a, b], and choosing b
        // again changes nothing.
        if (!selectedIdList.contains(id))
            selectedIdList.append(id);
        Paging();
    } else if (btnName == XLanguage::Tr(16)) {
        // An id that is not in the list is ignored; the rows are rebuilt either way.
        selectedIdList.removeAll(id);
        Paging();
    }
}

} // namespace qav::ui::dialog
