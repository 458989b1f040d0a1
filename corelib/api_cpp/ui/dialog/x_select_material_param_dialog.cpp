// Form that asks for the values of a material's variable parameters.
#include "api_cpp/ui/dialog/x_select_material_param_dialog.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_param_entity.h"
#include "api_cpp/entity/material/x_material_param_value_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/service/material/x_material_param_service.h"
#include "api_cpp/service/material/x_material_param_value_service.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_cpp/ui/dialog/x_chooser_kit.h"
#include "api_cpp/ui/widget/x_color_edit_widget.h"
#include "api_cpp/ui/widget/x_combo_box.h"
#include "api_cpp/ui/widget/x_line_edit.h"
#include "api_cpp/ui/widget/x_mult_combo_box.h"
#include "api_cpp/ui/widget/x_number_edit_widget.h"
#include "api_h/tool/x_bean_tool.h"
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace qav::ui::dialog {

using namespace qav::ui::custom;
using namespace qav::entity::material;
using qav::core::XLanguage;

// Works on its own copy of paramMap: the caller's map stays as it was, and edits are collected in
// materialParamMap under the parameter's id. The grid has to exist before Paging fills it.
XSelectMaterialParamDialog::XSelectMaterialParamDialog(XMaterialEntity* material, XMaterialTypeEntity* type,
                                                       const QMap<QString, QList<QString>>& paramMap, QWidget* parent)
    : XBaseDialog(parent)
    , materialParamMap(paramMap)
    , material(material)
    , materialType(type)
    , materialParamService(&qav::service::material::XMaterialParamService::GetService())
    , materialParamValueService(&qav::service::material::XMaterialParamValueService::GetService())
{
    setWindowTitle(XLanguage::Tr({23, 1344}));
    layout = new QVBoxLayout(this);
    gridLayout = new QGridLayout();
    // Added before the bottom row is created, which places the form above the buttons.
    layout->addLayout(gridLayout);
    Paging();
    bottomLayout = XChooserKit::CreateBottomRow(layout, spacer);
    yesBtn = XChooserKit::AddButton(this, bottomLayout, 15);
    noBtn = XChooserKit::AddButton(this, bottomLayout, 16);
    connect(yesBtn, &QPushButton::clicked, this, &XSelectMaterialParamDialog::YesBtnClicked);
    connect(noBtn, &QPushButton::clicked, this, &XSelectMaterialParamDialog::NoBtnClicked);
}

XSelectMaterialParamDialog::~XSelectMaterialParamDialog() = default;

// Edits are not taken back from materialParamMap; only result 0 marks them as cancelled.
void XSelectMaterialParamDialog::NoBtnClicked(bool) { done(0); }

// Each edit has already been written to the map by its slot, so nothing is gathered here.
void XSelectMaterialParamDialog::YesBtnClicked(bool) { done(1); }

// Builds one row with label and editor for each variable parameter of the type. It only adds
// widgets and removes none, so a second call would put a second set over the first. Without a type
// the form stays empty.
void XSelectMaterialParamDialog::Paging()
{
    if (!materialType)
        return;
    // Stands in for the material's values when there is no material, so the loop needs no null
    // check for the list.
    const QList<XMaterialParamValueEntity*> noValues;
    const QList<XMaterialParamValueEntity*>& values = material ? material->GetMaterialParamValueList() : noValues;
    int row = 0;
    for (XMaterialParamEntity* param : materialType->GetMaterialParamList()) {
        XMaterialParamValueEntity* stored =
            qav::core::XBeanTool::GetEntityByProperty(values, QStringLiteral("param_id"), QVariant(param->GetId()));
        // Skipped parameters do not reach ++row, so they leave no blank line: for variable, other,
        // variable the rows are 0 and 1.
        if (param->GetParamType() != XMPPT_CHANGE)
            continue;
        // A remark follows the title in brackets, so "Width" with the remark "mm" reads
        // "Width(mm)".
        QString caption = param->GetTitle();
        if (!param->GetRemark().isEmpty())
            caption += QStringLiteral("(") + param->GetRemark() + QStringLiteral(")");
        auto* label = new QLabel(this);
        // Without this QLabel would guess the format, and a title containing something like <b>
        // would be rendered as markup instead of shown as typed.
        label->setTextFormat(Qt::PlainText);
        label->setText(caption);
        gridLayout->addWidget(label, row, 0);
        const QVariant value = param->GetValue(stored, materialParamMap);
        QWidget* editor = nullptr;
        switch (param->GetValueType()) {
        case XMPVT_NUMBER: {
            auto* number = new XNumberEditWidget(QString(), 99999, 0, 2, 0.01, value.toDouble(), this);
            // Each editor carries its parameter's id under this key. The slots read it through
            // ParamIdOf to know which entry to write, so a new kind of editor must set it as well.
            number->GetParamMap().insert(QStringLiteral("id"), param->GetId());
            // Connected after the start value is set, so filling the form does not trigger the
            // slot. An entry of materialParamMap changes only once its editor reports a change.
            connect(number, &XNumberEditWidget::Changed, this, &XSelectMaterialParamDialog::WidgetChanged);
            editor = number;
            break;
        }
        case XMPVT_STRING: {
            auto* line = new XLineEdit(this, value, QStringLiteral("name"), 1, 50, false);
            line->GetParamMap().insert(QStringLiteral("id"), param->GetId());
            connect(line, &XLineEdit::TextEdited, this, &XSelectMaterialParamDialog::PropertyChanged);
            editor = line;
            break;
        }
        case XMPVT_COLOR: {
            // The value may hold a QColor or something convertible, such as the text "#80ff0000",
            // a half-transparent red in the form WidgetChanged stores. Anything else gives an
            // invalid colour.
            const QColor color = value.type() == QVariant::Color ? value.value<QColor>()
                                 : value.canConvert<QColor>()    ? value.value<QColor>()
                                                                 : QColor();
            auto* colorEdit = new XColorEditWidget(QString(), color, true, this);
            colorEdit->GetParamMap().insert(QStringLiteral("id"), param->GetId());
            connect(colorEdit, &XColorEditWidget::Changed, this, &XSelectMaterialParamDialog::WidgetChanged);
            editor = colorEdit;
            break;
        }
        case XMPVT_RADIO:
        case XMPVT_MULTIPLE: {
            QMap<QVariant, QString> choices;
            QList<QString> current;
            // Fills both choices and current, which the single and the multiple box below use in
            // different ways.
            param->GetMapAndValue(choices, current, stored, materialParamMap);
            if (param->GetValueType() == XMPVT_RADIO) {
                auto* box = new XComboBox(this);
                // The text serves as label and as data, because a single choice is stored by its
                // text. The keys of choices only set the order here.
                for (auto it = choices.cbegin(); it != choices.cend(); ++it)
                    box->addItem(it.value(), it.value());
                // The comparison is exact, so "red" does not find "Red". A value that is no longer
                // among the choices gives -1, which leaves the box without a selection.
                if (!current.isEmpty())
                    box->setCurrentIndex(box->findData(current.first(), Qt::UserRole,
                                                       Qt::MatchExactly | Qt::MatchCaseSensitive));
                box->GetParamMap().insert(QStringLiteral("id"), param->GetId());
                connect(box, &XComboBox::SendActivated, this, &XSelectMaterialParamDialog::ComboBoxChanged);
                editor = box;
            } else {
                auto* box = new XMultComboBox(this);
                // Unlike the single box, this one keeps the key as data and ticks an item when
                // current contains that key as text.
                for (auto it = choices.cbegin(); it != choices.cend(); ++it)
                    box->AppendItem(it.value(), it.key(), current.contains(it.key().toString()));
                box->GetParamMap().insert(QStringLiteral("id"), param->GetId());
                connect(box, &XMultComboBox::SendCurSelected, this, &XSelectMaterialParamDialog::MultComboBoxChanged);
                editor = box;
            }
            break;
        }
        default:
            // An unknown value type is only logged and does not stop the form; editor stays null
            // and the next parameters are still built.
            X_LOG_INFO << "未配置的物品参数值类型";
            break;
        }
        if (editor)
            gridLayout->addWidget(editor, row, 1);
        // A parameter without editor keeps its label on a row of its own.
        ++row;
    }
}

// A template, so that one lookup serves the different editor classes; each needs a GetParamMap().
// An editor without the "id" entry yields an empty text.
template <typename Editor>
QString XSelectMaterialParamDialog::ParamIdOf(Editor* editor)
{
    return editor->GetParamMap().value(QStringLiteral("id")).toString();
}

// Shared by number and colour editors, so sender() decides which one changed. Called directly and
// not by a signal, it finds no sender and changes nothing.
void XSelectMaterialParamDialog::WidgetChanged()
{
    if (auto* number = qobject_cast<XNumberEditWidget*>(sender())) {
        // Two decimals, trailing zeros dropped: 12345.67 stays 12345.67 (six significant digits
        // would store 12345.7).
        materialParamMap.insert(ParamIdOf(number),
                                {qav::core::XFormatTool::FormatDouble(number->GetDoubleValue(), 2)});
    } else if (auto* color = qobject_cast<XColorEditWidget*>(sender())) {
        // HexArgb keeps the transparency: opaque red becomes "#ffff0000", while the plain name()
        // would drop the alpha part.
        materialParamMap.insert(ParamIdOf(color), {color->GetColor().name(QColor::HexArgb)});
    }
}

// Runs on each edit of a text line. The insert replaces the former entry, so the map holds one
// list with the latest text.
void XSelectMaterialParamDialog::PropertyChanged(const QVariant& value)
{
    if (auto* line = qobject_cast<XLineEdit*>(sender()))
        materialParamMap.insert(ParamIdOf(line), {value.toString()});
}

// The index is ignored and the shown text is stored, which is what Paging searches for when it
// preselects an item.
void XSelectMaterialParamDialog::ComboBoxChanged(int)
{
    if (auto* box = qobject_cast<XComboBox*>(sender()))
        materialParamMap.insert(ParamIdOf(box), {box->currentText()});
}

// Stores the complete selection each time and not just the change: the values 1 and 3 become "1",
// "3". With nothing selected an empty list is stored, and the parameter's key remains in the map.
void XSelectMaterialParamDialog::MultComboBoxChanged(const QList<QVariant>& valueList)
{
    auto* box = qobject_cast<XMultComboBox*>(sender());
    if (!box)
        return;
    QList<QString> texts;
    for (const QVariant& value : valueList)
        texts << value.toString();
    materialParamMap.insert(ParamIdOf(box), texts);
}

} // namespace qav::ui::dialog
