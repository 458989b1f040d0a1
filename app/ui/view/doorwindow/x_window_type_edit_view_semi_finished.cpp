// The window-type editor view: the semi-finished products of the window type and their materials.
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/produce/x_semi_finished_entity.h"
#include "api_cpp/entity/produce/x_semi_finished_type_entity.h"
#include "api_cpp/entity/x_opengl_material_base_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/ui/opengl/x_opengl_es2_0_widget.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "ui/dialog/x_select_semi_finished_type_dialog.h"
#include "ui/view/doorwindow/x_window_type_edit_view.h"
#include "x_application.h"

namespace qav::ui::view {

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::produce::XSemiFinishedEntity;
using qav::entity::produce::XSemiFinishedTypeEntity;
using qav::ui::custom::XTableRow;
using qav::ui::custom::XTableUnit;

namespace {

// Without an enterprise the list is empty, so the type dialog has nothing to offer and
// FindSemiFinishedType returns null for any id.
QList<XSemiFinishedTypeEntity*> SemiFinishedTypes()
{
    return qav::X_APPLICATION.enterprise ? qav::X_APPLICATION.enterprise->GetSemiFinishedTypeList()
                                         : QList<XSemiFinishedTypeEntity*>();
}

// Null is an ordinary result here: PagingSemiFinished shows a substitute text for it, and
// AddSemiFinished stops.
XSemiFinishedTypeEntity* FindSemiFinishedType(const QString& id)
{
    for (XSemiFinishedTypeEntity* type : SemiFinishedTypes())
        if (type->GetId() == id)
            return type;
    return nullptr;
}
} // namespace

// OnSemiFinishedOperation calls this before it assigns, lists or releases materials, so that an id
// which is not among the window type's semi-finished products ends in a message instead of being
// written into materials.
XSemiFinishedEntity* XWindowTypeEditView::FindSemiFinished(const QString& id) const
{
    for (XSemiFinishedEntity* good : windowType->GetSemiFinishedList())
        if (good->GetId() == id)
            return good;
    return nullptr;
}

// Sub-entities of other classes fail the cast and are left out. The list is built anew on each
// call, but the materials in it belong to the window type, so setting a value on one of them
// changes the window type itself.
QList<qav::core::XOpenglMaterialBaseEntity*> XWindowTypeEditView::DirectMaterials() const
{
    QList<qav::core::XOpenglMaterialBaseEntity*> out;
    for (qav::core::XBaseEntity* entity : windowType->GetSubList(false, false))
        if (auto* material = qobject_cast<qav::core::XOpenglMaterialBaseEntity*>(entity))
            out.append(material);
    return out;
}

void XWindowTypeEditView::PagingSemiFinished()
{
    // The table can still be null when this is called; there is then nothing to fill.
    if (!semiFinishedTable)
        return;
    QList<XTableRow*> rows;
    const QVector<XSemiFinishedEntity*>& goods = windowType->GetSemiFinishedList();
    for (int i = 0; i < goods.size(); ++i) {
        XSemiFinishedEntity* good = goods.at(i);
        if (good->GetIsDelEntityState())
            continue;
        XSemiFinishedTypeEntity* type = FindSemiFinishedType(good->GetTypeId());
        // The number comes from the position in the whole list, not from a count of the rows
        // shown: if the second of three products is marked deleted, the rows carry 1 and 3.
        auto* row = new XTableRow(good->GetId(), i + 1);
        row->AppendUnit(new XTableUnit(type ? type->GetName() : XLanguage::Tr(560), false));
        row->AppendUnit(new XTableUnit(good->GetName(), true));
        row->AppendUnit(new XTableUnit(good->GetSpecsFormula(), true));
        row->AppendUnit(new XTableUnit(good->GetSymmetricType(), XSemiFinishedEntity::GetSymmetricTypeMay(), true, false));
        row->AppendUnit(new XTableUnit(good->GetIsMaterialLocking(), true));
        rows.append(row);
    }
    semiFinishedTable->Refresh(rows);
}

// The new product is saved on its own before the window type gets it, so a failed save leaves the
// window type and the table as they were.
void XWindowTypeEditView::AddSemiFinished()
{
    qav::ui::dialog::XSelectSemiFinishedTypeDialog dialog(SemiFinishedTypes(), this);
    if (qav::ui::custom::XModalHook::Exec(&dialog) != QDialog::Accepted)
        return;
    // The dialog returns an id, which is looked up again because the name below needs the type
    // itself; an id without a type ends the action silently.
    XSemiFinishedTypeEntity* type = FindSemiFinishedType(dialog.GetSelectedId());
    if (!type)
        return;
    // The default name is the type's name plus the next number: with a count of 2, the new one
    // ends in 3.
    auto* good = new XSemiFinishedEntity(type->GetId(), windowType->GetId(),
                                         type->GetName() + QString::number(windowType->GetSemiFinishedCount() + 1));
    XInfo info;
    if (!good->Save(info)) {
        // Not stored: not shown either.
        delete good;
        info.SetError();
        Report(info);
        return;
    }
    // Up to here a failure could delete the object; from here on the window type holds the
    // pointer, and it must not be deleted in this method.
    windowType->AppendSemiFinished(good);
    Report(XLanguage::Tr(800));
    PagingSemiFinished();
}

void XWindowTypeEditView::DelSemiFinished(const QList<QVariant>& ids)
{
    for (const QVariant& id : ids) {
        // A fresh info for each id keeps messages apart, and a failed deletion does not stop the
        // remaining ones.
        XInfo info;
        if (!windowType->DelSemiFinished(id, info))
            Report(info);
    }
    PagingSemiFinished();
    Changed();
}

void XWindowTypeEditView::PropertySemiFinished(const QString& id, const QString& propertyName, const QVariant& value)
{
    XInfo info;
    if (!windowType->SetSemiFinishedPropertyValue(id, propertyName, value, info))
        Report(info);
    Changed();
}

void XWindowTypeEditView::ExtendFormulaSemiFinished(const QString& text)
{
    // The menu entry is recognised by its translated caption, so the caption must come from the
    // same text number.
    if (text != XLanguage::Tr(152))
        return;
    XInfo info;
    // The formula results are read further down only once this preparation has succeeded; on
    // failure its message is reported and no result is listed.
    windowType->BeginProperty(info);
    if (!info.GetIsFunResult()) {
        Report(info);
        return;
    }
    for (XSemiFinishedEntity* good : windowType->GetSemiFinishedList()) {
        // One message per product, put together as name, colon, text 300, equals sign and result.
        XInfo line(good->GetName() + QStringLiteral(":"));
        line.Append(300);
        line.Append(QStringLiteral("=") + good->GetSpecsFormulaResult());
        Report(line);
    }
}

// Carries out the three menu actions on one product: assign the materials selected in the drawing,
// list its materials, or release them all. The action is told apart by its translated caption, and
// a text that matches none of them does nothing.
void XWindowTypeEditView::OnSemiFinishedOperation(const QString& text, const QList<QVariant>& ids)
{
    // With several rows selected, the first one alone is used.
    const QString id = ids.isEmpty() ? QString() : ids.first().toString();
    if (text == XLanguage::Tr(1289)) {
        QVector<qav::core::XBaseEntity*> selected;
        designWidget->GetSelectedEntity(selected);
        if (selected.isEmpty()) {
            Report(XLanguage::Tr(10377));
            return;
        }
        if (!AskYes(XLanguage::Tr(10386)))
            return;
        if (!FindSemiFinished(id)) {
            Report(XLanguage::Tr(10393));
            return;
        }
        // The selection can hold entities that are not materials; the cast skips them. A material
        // that belonged to another product is moved, since it holds a single product id.
        for (qav::core::XBaseEntity* entity : selected)
            if (auto* material = qobject_cast<qav::core::XOpenglMaterialBaseEntity*>(entity))
                material->SetSemiFinishedId(id);
        PagingSemiFinishedMaterial(id);
        // The assignment is stored at once with the whole window type; its real outcome is told.
        Changed();
        // The success message depends on the result of the save, so the assignment is not
        // announced when saving did not begin.
        if (BeginSave())
            Report(XLanguage::Tr(800));
    } else if (text == XLanguage::Tr(473)) {
        if (FindSemiFinished(id))
            PagingSemiFinishedMaterial(id);
        else
            Report(XLanguage::Tr(10393));
    } else if (text == XLanguage::Tr(1290)) {
        if (!AskYes(XLanguage::Tr(10387)))
            return;
        if (!FindSemiFinished(id)) {
            Report(XLanguage::Tr(10393));
            return;
        }
        // Releasing writes the null marker into the materials of this product and leaves those of
        // other products alone. Unlike the assignment above, it is not saved at once but just
        // marks the view as changed.
        for (qav::core::XOpenglMaterialBaseEntity* material : DirectMaterials())
            if (material->GetSemiFinishedId() == id)
                material->SetSemiFinishedId(qav::core::NULL_STRING);
        PagingSemiFinishedMaterial(id);
        Changed();
    }
}

void XWindowTypeEditView::PagingSemiFinishedMaterial(const QString& semiFinishedId)
{
    if (!semiFinishedMaterialTable)
        return;
    QList<XTableRow*> rows;
    // Counts matching materials alone, so the rows are numbered 1, 2, 3 without gaps whatever lies
    // between them in the window type.
    int number = 0;
    for (qav::core::XOpenglMaterialBaseEntity* material : DirectMaterials()) {
        if (material->GetSemiFinishedId() != semiFinishedId)
            continue;
        qav::entity::material::XMaterialTypeEntity* type = material->GetMaterialTypeEntity();
        auto* row = new XTableRow(material->GetId(), ++number);
        // A material without a type still gets its row, with the two type columns empty.
        row->AppendUnit(new XTableUnit(type ? type->GetTitle() : QString(), false));
        row->AppendUnit(new XTableUnit(type ? type->GetTypeToStr() : QString(), false));
        row->AppendUnit(new XTableUnit(material->GetName(), false));
        rows.append(row);
    }
    semiFinishedMaterialTable->Refresh(rows);
}

void XWindowTypeEditView::DelSemiFinishedOfMaterial(const QList<QVariant>& ids)
{
    QString last;
    // Fetched once for all ids: the loop changes a value of the materials but neither adds nor
    // removes any.
    const QList<qav::core::XOpenglMaterialBaseEntity*> materials = DirectMaterials();
    for (const QVariant& id : ids) {
        for (qav::core::XOpenglMaterialBaseEntity* material : materials) {
            if (material->GetId() != id.toString())
                continue;
            // The product id has to be read before the next line overwrites it. It tells which
            // product's list to show again afterwards; if the materials belonged to different
            // products, the last one matched decides.
            last = material->GetSemiFinishedId();
            material->SetSemiFinishedId(qav::core::NULL_STRING);
        }
    }
    PagingSemiFinishedMaterial(last);
    Changed();
}

} // namespace qav::ui::view
