// Chooser of a pel class out of representative pels.
#include "api_cpp/ui/dialog/x_select_pel_type_dialog.h"
#include "api_cpp/entity/x_opengl_base_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/ui/dialog/x_chooser_kit.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include <QPushButton>
#include <QVBoxLayout>

namespace qav::ui::dialog {

using namespace qav::ui::custom;
using qav::core::XLanguage;

// Lists the given pels without a paging query and returns the class name of the chosen one. Paging
// runs once, at the end of the constructor, and uses the class name as the row id, so OperationBtn
// can store the id it receives as the answer without looking up the pel again.
XSelectPelTypeDialog::XSelectPelTypeDialog(const QList<qav::core::XOpenglBaseEntity*>& pels, QWidget* parent)
    : XBaseDialog(parent), pelList(pels)
{
    resize(600, 400);
    setWindowTitle(XLanguage::Tr(1059));
    layout = new QVBoxLayout(this);
    table = XChooserKit::CreateTable(this, layout, XLanguage::Tr(237), XChooserKit::CaptionColumns({45}), false,
                                     {XLanguage::Tr(23)}, {});
    connect(table, &XEnhanceTableWidget::OperationBtnClicked, this, &XSelectPelTypeDialog::OperationBtn);
    bottomLayout = XChooserKit::CreateBottomRow(layout, spacer);
    cancelBtn = XChooserKit::AddButton(this, bottomLayout, 16);
    connect(cancelBtn, &QPushButton::clicked, this, &XSelectPelTypeDialog::NoBtnClicked);
    Paging();
}

XSelectPelTypeDialog::~XSelectPelTypeDialog() = default;

void XSelectPelTypeDialog::NoBtnClicked(bool) { done(0); }

void XSelectPelTypeDialog::Paging()
{
    QList<XTableRow*> rows;
    for (int i = 0; i < pelList.size(); ++i) {
        qav::core::XOpenglBaseEntity* pel = pelList.at(i);
        // The name comes from the pel's run-time meta object, not from the static pointer type.
        // Two pels of one class would give two rows with the same id, and the list must hold no
        // null pointer.
        auto* row = new XTableRow(QString::fromLatin1(pel->metaObject()->className()), i + 1);
        row->AppendUnit(XLanguage::Tr(pel->GetEntityName()));
        rows << row;
    }
    table->Refresh(rows);
}

void XSelectPelTypeDialog::OperationBtn(const QString& btnName, const QList<QVariant>& strEntityIdList)
{
    // The button is recognised by its translated caption, so this number must match the one given
    // to CreateTable.
    if (strEntityIdList.isEmpty() || btnName != XLanguage::Tr(23))
        return;
    selectedClassName = strEntityIdList.first().toString();
    done(1);
}

} // namespace qav::ui::dialog
