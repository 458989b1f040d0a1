// The basic tab of the option dialog's environment page.
#include "ui/dialog/option/x_option_basic_tab.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_query_object.h"
#include "api_cpp/service/customer/x_enterprise_service.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/ui/widget/x_bool_edit_widget.h"
#include "api_cpp/ui/widget/x_combo_box.h"
#include "api_cpp/ui/widget/x_line_edit.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_cpp/ui/widget/x_number_edit_widget.h"
#include "x_application.h"
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>

namespace qav::ui::dialog {

using qav::core::XLanguage;
using qav::ui::custom::XBoolEditWidget;
using qav::ui::custom::XComboBox;
using qav::ui::custom::XLineEdit;
using qav::ui::custom::XNumberEditWidget;

// Lays out the editors row by row, filling them from the stored settings and the application
// object, and connects each to a slot that tells the editors apart by sender. Numbers, combo boxes
// and switches are written to the settings by WidgetChanged and CBoxChanged as they change, and
// the plug-in folder goes to the application object. The enterprise name is only marked as changed
// by OnTextEdited and reaches the database in Save.
XOptionBasicTab::XOptionBasicTab(QWidget* parent) : XOptionBaseTab(XLanguage::Tr(643), parent)
{
    layout = new QGridLayout(this);
    // r shifts all later rows down by one when the name row is present. The recent list number is
    // then in row 1 and the bottom spacer in row 11; otherwise they are in rows 0 and 10. Without
    // the name row, nameEdit stays null and must be checked before use.
    const int r = X_APPLICATION.GetIsEnterpriseCreateUsers() ? 1 : 0;
    if (r == 1) {
        nameLabel = new QLabel(XLanguage::Tr(141), this);
        nameEdit = new XLineEdit(this, X_APPLICATION.enterprise->GetName(), QStringLiteral("name"), 0, 50);
        layout->addWidget(nameLabel, 0, 0);
        layout->addWidget(nameEdit, 0, 1);
        connect(nameEdit, &XLineEdit::TextEdited, this, &XOptionBasicTab::OnTextEdited);
    }
    // The limits are passed with the maximum first: this one runs from 1 to 100 in steps of 1, the
    // two area editors from 0 to 6, and the thumbnail sizes from 100 to 5000 in steps of 100.
    recentEdit = AddNumber(r, XLanguage::Tr(1002), 57, 100, 1, 1);
    subtotalAreaEdit = AddNumber(r + 1, XLanguage::Tr({632, 813}), 64, 6, 0, 1);
    totalAreaEdit = AddNumber(r + 2, XLanguage::Tr({267, 206}), 77, 6, 0, 1);
    // The number of each item must equal its position, since AddCombo selects by position and
    // CBoxChanged stores the number. An item put in between needs the later ones renumbered, which
    // also changes the meaning of values already stored.
    pagingStyleBox = AddCombo(r + 3, XLanguage::Tr(1164), 79, {{XLanguage::Tr(1165), 0}, {XLanguage::Tr(1166), 1}});
    pagingGroupBox = AddCombo(r + 4, XLanguage::Tr(1170), 80,
                              {{XLanguage::Tr(1167), 0}, {XLanguage::Tr(1169), 1}, {XLanguage::Tr(1168), 2}});
    thumbnailWidthEdit = AddNumber(r + 5, XLanguage::Tr({615, 210}), 501, 5000, 100, 100);
    thumbnailHeightEdit = AddNumber(r + 6, XLanguage::Tr({615, 211}), 502, 5000, 100, 100);

    layout->addWidget(new QLabel(XLanguage::Tr({1193, 11, 1194}), this), r + 7, 0);
    pluginEdit = new XLineEdit(this, X_APPLICATION.pluginFolder, QStringLiteral("pluginPath"), 0, 1000);
    layout->addWidget(pluginEdit, r + 7, 1);
    pluginButton = new QPushButton(XLanguage::Tr(23), this);
    pluginButton->setMaximumWidth(60);
    layout->addWidget(pluginButton, r + 7, 2);
    connect(pluginEdit, &XLineEdit::TextEdited, this, &XOptionBasicTab::OnTextEdited);
    connect(pluginButton, &QPushButton::clicked, this, &XOptionBasicTab::OnPluginPathBtnClicked);

    // The switches carry no setting number of their own; 83 and 0 are repeated in WidgetChanged
    // and must be kept the same there.
    caseSensitiveEdit = new XBoolEditWidget(XLanguage::Tr(10410), uiConfigService->GetBoolVal(83), this);
    defaultLayoutEdit = new XBoolEditWidget(XLanguage::Tr(10413), uiConfigService->GetBoolVal(0), this);
    layout->addWidget(caseSensitiveEdit, r + 8, 0, 1, 2);
    layout->addWidget(defaultLayoutEdit, r + 9, 0, 1, 2);
    connect(caseSensitiveEdit, &XBoolEditWidget::Changed, this, &XOptionBasicTab::WidgetChanged);
    connect(defaultLayoutEdit, &XBoolEditWidget::Changed, this, &XOptionBasicTab::WidgetChanged);

    layout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2);
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), r + 10, 0);
}

XOptionBasicTab::~XOptionBasicTab() = default;

XNumberEditWidget* XOptionBasicTab::AddNumber(int row, const QString& title, int setting, double maximum,
                                              double minimum, double step)
{
    auto* editor = new XNumberEditWidget(title, maximum, minimum, 0, step, uiConfigService->GetIntVal(setting), this);
    // WidgetChanged reads the setting number back from here. If the entry were missing, the number
    // would read as 0, which is the setting of the default layout switch.
    editor->GetParamMap().insert(QStringLiteral("type"), setting);
    layout->addWidget(editor, row, 0, 1, 2);
    connect(editor, &XNumberEditWidget::Changed, this, &XOptionBasicTab::WidgetChanged);
    return editor;
}

XComboBox* XOptionBasicTab::AddCombo(int row, const QString& title, int setting,
                                     const QList<QPair<QString, int>>& items)
{
    layout->addWidget(new QLabel(title, this), row, 0);
    auto* box = new XComboBox(this);
    for (const auto& item : items)
        box->addItem(item.first, item.second);
    // The stored number is used as a position, not looked up among the items' data. The signal is
    // connected only afterwards, so showing the stored choice writes nothing.
    box->setCurrentIndex(uiConfigService->GetIntVal(setting));
    layout->addWidget(box, row, 1);
    connect(box, &XComboBox::SendActivated, this, &XOptionBasicTab::CBoxChanged);
    return box;
}

void XOptionBasicTab::WidgetChanged()
{
    QObject* source = sender();
    // A new number editor has to be added to this list as well as created with AddNumber, or its
    // changes are not stored.
    for (XNumberEditWidget* editor : {recentEdit, subtotalAreaEdit, totalAreaEdit, thumbnailWidthEdit, thumbnailHeightEdit})
        if (source == editor)
            uiConfigService->SetVal(editor->GetParamMap().value(QStringLiteral("type")).toInt(), editor->GetIntValue());
    if (source == caseSensitiveEdit)
        uiConfigService->SetVal(83, caseSensitiveEdit->GetValue());
    if (source == defaultLayoutEdit) {
        // Stored before Restart is emitted, so whoever handles the signal already finds the new
        // value.
        uiConfigService->SetVal(0, defaultLayoutEdit->GetValue());
        emit Restart();
    }
}

void XOptionBasicTab::CBoxChanged(int index)
{
    Q_UNUSED(index)
    QObject* source = sender();
    if (source == pagingStyleBox)
        uiConfigService->SetVal(79, pagingStyleBox->currentData().toInt());
    else if (source == pagingGroupBox)
        uiConfigService->SetVal(80, pagingGroupBox->currentData().toInt());
}

// The folder takes effect in memory with each edit, while an edited name only sets the changed
// mark that Save looks for. The check of nameEdit matters when there is no name row: a call
// without a sender would otherwise compare null with null and set the mark.
void XOptionBasicTab::OnTextEdited(const QVariant& value)
{
    QObject* source = sender();
    if (source == pluginEdit)
        X_APPLICATION.pluginFolder = value.toString();
    else if (nameEdit && source == nameEdit)
        SetChanged();
}

void XOptionBasicTab::OnPluginPathBtnClicked(bool checked)
{
    Q_UNUSED(checked)
    const QString folder = qav::ui::custom::XModalHook::GetExistingDirectory(this, XLanguage::Tr({1193, 11, 1194}),
                                                                             pluginEdit->text());
    // A cancelled dialog returns nothing: the folder stays as it was.
    if (folder.isEmpty())
        return;
    pluginEdit->setText(folder);
    // Assigned here as well, so the new folder does not depend on setText causing a TextEdited
    // signal.
    X_APPLICATION.pluginFolder = folder;
}

// Does nothing unless the name was edited, the name row exists and the user still counts as the
// enterprise's creator at this moment.
void XOptionBasicTab::Save()
{
    if (!GetIsChanged() || !nameEdit || !X_APPLICATION.GetIsEnterpriseCreateUsers())
        return;
    const QString name = nameEdit->GetValue().toString();
    qav::core::XQueryObject query;
    // Restricts the update to the record with this enterprise's id.
    query.AppendParam(qav::core::XQueryParam(QStringLiteral("id"), qav::core::XQPO_EQUAL,
                                             X_APPLICATION.enterprise->GetId(), true));
    qav::core::XInfo info;
    // Field names and values are two lists matched by position, here one of each.
    if (qav::service::customer::XEnterpriseService::GetService().Update({QStringLiteral("name")}, {name}, query,
                                                                        false, info)) {
        // The name in memory follows only after the update has succeeded, so it does not run ahead
        // of the stored one.
        X_APPLICATION.enterprise->SetName(name);
        return;
    }
    // The stored name is unchanged, so the one in memory stays too; the database's message is shown.
    info.SetError();
    info.SetIsFunResult(false);
    emit SendInfo(info);
}

} // namespace qav::ui::dialog
