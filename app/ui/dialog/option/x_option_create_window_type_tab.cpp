// The design view tab of the option dialog's view page.
#include "ui/dialog/option/x_option_create_window_type_tab.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/ui/widget/x_bool_edit_widget.h"
#include "api_cpp/ui/widget/x_color_edit_widget.h"
#include "api_cpp/ui/widget/x_combo_box.h"
#include "api_cpp/ui/widget/x_combo_box_widget.h"
#include "api_cpp/ui/widget/x_font_edit_widget.h"
#include "api_cpp/ui/widget/x_number_edit_widget.h"
#include "api_cpp/ui/widget/x_string_edit_widget.h"
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace qav::ui::dialog {

using qav::core::XInfo;
using qav::core::XLanguage;
using namespace qav::ui::custom;
using Kind = XOptionCreateWindowTypeTab::Kind;
using Editor = XOptionCreateWindowTypeTab::EDITOR;

namespace {

// Builds two scrolling columns of setting editors from short descriptions and writes accepted
// changes to the config service as they happen. AddEditor turns an EDITOR into a widget loaded
// with the stored value and records the pair in editors; WidgetChanged looks the sender up there
// to choose the cast and the write. The polar box, the arrow style box and the two text edits are
// built by hand and stay out of that list, so they have branches or slots of their own. The slots
// identify their source with sender(), so they do their work only when a signal calls them.
QString Tr(const QList<int>& ids) { return XLanguage::Tr(ids); }

// The maximum comes before the minimum, in the order of the EDITOR members. Zero decimals also
// selects integer reading and writing of the setting.
Editor Number(const QString& title, int setting, double maximum, double minimum, int decimals, double step)
{
    return {Kind::Number, title, setting, maximum, minimum, decimals, step};
}
Editor Check(const QString& title, int setting) { return {Kind::Check, title, setting}; }
// The flag only decides whether the colour widget offers alpha; both kinds are loaded and stored
// by the same code.
Editor Color(const QString& title, int setting, bool alpha)
{
    return {alpha ? Kind::AlphaColor : Kind::Color, title, setting};
}

// Gives the group its layout at once, because the callers and EndGroup reach it through
// group->layout(). A group made with grid set to false has a vertical box layout and must not be
// cast to a grid.
QGroupBox* NewGroup(const QString& title, QWidget* parent, QBoxLayout* column, bool grid)
{
    auto* group = new QGroupBox(title, parent);
    column->addWidget(group);
    if (grid)
        new QGridLayout(group);
    else
        new QVBoxLayout(group);
    return group;
}

// The expanding spacer takes up the spare height and keeps the editors at the top, so this call
// has to follow the last editor of the group.
void EndGroup(QGroupBox* group)
{
    group->layout()->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

} // namespace

XOptionCreateWindowTypeTab::XOptionCreateWindowTypeTab(QWidget* parent) : XOptionBaseTab(XLanguage::Tr(807), parent)
{
    // The editors need more height than half a screen: the columns scroll inside the tab, so the
    // dialog keeps its size and its message line and buttons stay on the screen.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    // Lets the content widget follow the width of the tab; otherwise it would stay at its own
    // size.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    outer->addWidget(scroll);
    auto* content = new QWidget(scroll);
    scroll->setWidget(content);
    auto* layout = new QHBoxLayout(content);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    layout->addLayout(left);
    layout->addLayout(right);

    QGroupBox* basics = NewGroup(Tr({1426, 334}), content, left, false);
    const QString pixels = QStringLiteral("(") + XLanguage::Tr(202) + QStringLiteral(")");
    // After the setting number come maximum, minimum, decimals and step. Setting 25 runs from 0.01
    // to 0.99 in steps of 0.05 with two decimals, while setting 26 has no decimals and is an
    // integer from 1 to 10000.
    for (const Editor& editor : {Number(XLanguage::Tr(700), 58, 100, 0.1, 1, 0.5),
                                 Number(XLanguage::Tr(25), 25, 0.99, 0.01, 2, 0.05),
                                 Check(XLanguage::Tr(205), 52),
                                 Number(XLanguage::Tr(26) + pixels, 26, 10000, 1, 0, 1),
                                 Number(XLanguage::Tr(91), 36, 100, 10, 0, 1),
                                 Number(XLanguage::Tr(701), 60, 100, 0.1, 1, 0.5),
                                 Number(Tr({1423, 835, 210}), 700, 3000, 1, 0, 1),
                                 Number(Tr({1423, 835, 211}), 701, 3000, 1, 0, 1),
                                 Number(Tr({1423, 835, 1424}), 702, 100, 1, 0, 1),
                                 Check(QStringLiteral("是否显示地平线"), 96),
                                 Color(QStringLiteral("地平线颜色"), 95, true)})
        basics->layout()->addWidget(AddEditor(basics, editor));
    EndGroup(basics);

    QGroupBox* rendering = NewGroup(XLanguage::Tr(1425), content, left, false);
    // The rows appear in the order they are added, so the list is split in two to place the light
    // direction edit between settings 89 and 84.
    for (const Editor& editor : {Color(XLanguage::Tr(22), 18, true), Color(XLanguage::Tr(24), 22, false),
                                 Check(Tr({257, 1420}), 87), Check(Tr({436, 1420, 209}), 89)})
        rendering->layout()->addWidget(AddEditor(rendering, editor));
    lightEdit = new XStringEditWidget(Tr({1420, 209}), QStringLiteral("LightDirection"),
                                      uiConfigService->GetStrVal(88), 0, 999999, rendering);
    connect(lightEdit, &XStringEditWidget::SendTextChanged, this, &XOptionCreateWindowTypeTab::OnTextChanged);
    rendering->layout()->addWidget(lightEdit);
    for (const Editor& editor : {Number(Tr({1417, 788}), 84, 1, 0.01, 2, 0.05), Number(Tr({1418, 788}), 85, 1, 0.01, 2, 0.05),
                                 Number(Tr({1419, 788}), 86, 1, 0.01, 2, 0.05), Number(Tr({1309, 1297}), 82, 120, 1, 0, 1),
                                 Check(Tr({329, 1421}), 90)})
        rendering->layout()->addWidget(AddEditor(rendering, editor));
    EndGroup(rendering);

    QGroupBox* picking = NewGroup(XLanguage::Tr(30), content, right, false);
    for (const Editor& editor : {Color(XLanguage::Tr(204), 48, false), Color(XLanguage::Tr(888), 72, false),
                                 Number(XLanguage::Tr(705) + pixels, 63, 1000, 1, 0, 1),
                                 Color(XLanguage::Tr(911), 42, true), Color(XLanguage::Tr(208), 68, true),
                                 Number(XLanguage::Tr(704), 62, 100, 0.1, 1, 0.5)})
        picking->layout()->addWidget(AddEditor(picking, editor));
    polarBox = new XComboBoxWidget(XLanguage::Tr(1427), picking);
    // The text itself is what gets stored, so each item has to pass IsUsablePolarIncrement; "22.5"
    // does, as it lies between 1 and 90.
    polarBox->GetComboBox()->addItems({"90", "45", "30", "22.5", "18", "15", "10", "5"});
    // Only an exact match of the stored text is shown; anything else leaves no item current.
    polarBox->GetComboBox()->SetCurrentIndex(polarBox->GetComboBox()->findText(uiConfigService->GetStrVal(1), Qt::MatchExactly | Qt::MatchCaseSensitive));
    // Connected after the stored entry is selected, so loading can't write the setting. The sender
    // is the inner combo box, not polarBox, and WidgetChanged compares with that.
    connect(polarBox->GetComboBox(), qOverload<>(&XComboBox::SendUserChanged), this, &XOptionCreateWindowTypeTab::WidgetChanged);
    picking->layout()->addWidget(polarBox);
    anglesEdit = new XStringEditWidget(XLanguage::Tr(1428), QStringLiteral("CatchPolarAngleVector"),
                                       uiConfigService->GetStrVal(2), 0, 999999, picking);
    connect(anglesEdit, &XStringEditWidget::SendTextChanged, this, &XOptionCreateWindowTypeTab::OnTextChanged);
    picking->layout()->addWidget(anglesEdit);
    EndGroup(picking);

    QGroupBox* tags = NewGroup(XLanguage::Tr(199), content, right, true);
    // The cast holds because this group was created with grid set to true.
    auto* grid = static_cast<QGridLayout*>(tags->layout());
    const QString mm = QStringLiteral("(mm)");
    // Editors that carry their own title span both columns; only the arrow style row uses them
    // separately, for a label and a box.
    grid->addWidget(AddEditor(tags, Number(XLanguage::Tr(195) + mm, 38, 10000, 0, 2, 1)), 0, 0, 1, 2);
    grid->addWidget(AddEditor(tags, Number(XLanguage::Tr(196) + mm, 39, 10000, 0, 2, 1)), 1, 0, 1, 2);
    grid->addWidget(AddEditor(tags, Number(XLanguage::Tr(198) + mm, 37, 10000, 0.01, 2, 1)), 2, 0, 1, 2);
    grid->addWidget(new QLabel(XLanguage::Tr(1327), tags), 3, 0);
    arrowStyleBox = new XComboBox(tags);
    // The second argument is the value kept in setting 91. Loading and storing both go by it, so
    // the items can be reordered without changing what a stored value means.
    arrowStyleBox->addItem(XLanguage::Tr(1329), 0);
    arrowStyleBox->addItem(XLanguage::Tr(1328), 1);
    arrowStyleBox->SetCurrentIndexByUserData(uiConfigService->GetIntVal(91));
    connect(arrowStyleBox, &XComboBox::SendActivated, this, &XOptionCreateWindowTypeTab::WTCBoxChanged);
    grid->addWidget(arrowStyleBox, 3, 1);
    grid->addWidget(AddEditor(tags, Number(XLanguage::Tr(702), 59, 100, 0.1, 1, 0.5)), 4, 0, 1, 2);
    // The maximum still comes first: this value may be negative, from -10000 to 10000.
    grid->addWidget(AddEditor(tags, Number(XLanguage::Tr(1026), 66, 10000, -10000, 2, 1)), 5, 0, 1, 2);
    grid->addWidget(AddEditor(tags, Color(XLanguage::Tr(201), 45, false)), 6, 0, 1, 2);
    grid->addWidget(AddEditor(tags, Number(XLanguage::Tr(206), 51, 4, 0, 0, 1)), 7, 0, 1, 2);
    // The members left out keep their defaults, and the font branch doesn't read them.
    grid->addWidget(AddEditor(tags, {Kind::Font, XLanguage::Tr(207), 41}), 8, 0, 1, 2);
}

XOptionCreateWindowTypeTab::~XOptionCreateWindowTypeTab() = default;

// Creates the widget for a description, loads it, connects it and registers it. The widget gets
// the group as parent, but the caller still has to place it in a layout. A new Kind needs a case
// both here and in WidgetChanged.
QWidget* XOptionCreateWindowTypeTab::AddEditor(QWidget* group, const EDITOR& editor)
{
    QWidget* widget = nullptr;
    switch (editor.kind) {
    case Kind::Number: {
        // The number of decimals decides how the setting is read, and WidgetChanged makes the same
        // test when it writes. The two must agree, or a setting would be read as one type and
        // stored as the other.
        const double value = editor.decimals > 0 ? uiConfigService->GetDoubleVal(editor.setting)
                                                 : uiConfigService->GetIntVal(editor.setting);
        auto* number = new XNumberEditWidget(editor.title, editor.maximum, editor.minimum, editor.decimals,
                                             editor.step, value, group);
        connect(number, &XNumberEditWidget::Changed, this, &XOptionCreateWindowTypeTab::WidgetChanged);
        widget = number;
        break;
    }
    case Kind::Check: {
        auto* check = new XBoolEditWidget(editor.title, uiConfigService->GetBoolVal(editor.setting), group);
        connect(check, &XBoolEditWidget::Changed, this, &XOptionCreateWindowTypeTab::WidgetChanged);
        widget = check;
        break;
    }
    case Kind::Color:
    case Kind::AlphaColor: {
        // Setting 18 is loaded through a getter of its own, yet it is written with SetColorVal
        // like the other colours.
        const QColor color = editor.setting == 18 ? uiConfigService->GetCreateWindowTypeClearColor()
                                                  : uiConfigService->GetColorVal(editor.setting);
        auto* edit = new XColorEditWidget(editor.title, color, editor.kind == Kind::AlphaColor, group);
        connect(edit, &XColorEditWidget::Changed, this, &XOptionCreateWindowTypeTab::WidgetChanged);
        widget = edit;
        break;
    }
    case Kind::Font: {
        // The font settings are fixed numbers here and in WidgetChanged, so a second Font editor
        // would load and store the same font whatever setting it names.
        auto* edit = new XFontEditWidget(editor.title, uiConfigService->GetFontVal(41), group);
        connect(edit, &XFontEditWidget::Changed, this, &XOptionCreateWindowTypeTab::WidgetChanged);
        widget = edit;
        break;
    }
    }
    // WidgetChanged finds a widget only through this entry; without it the change would be
    // dropped. The description is stored by value, so the caller may pass a temporary.
    editors.append({widget, editor});
    return widget;
}

// Searches the registered editors only, so the settings of the hand-built widgets, 1, 2, 88 and
// 91, give nullptr. So does 40, which belongs to the font group but isn't its first number.
QWidget* XOptionCreateWindowTypeTab::GetEditor(int setting) const
{
    for (const auto& entry : editors)
        if (entry.second.setting == setting)
            return entry.first;
    return nullptr;
}

bool XOptionCreateWindowTypeTab::IsUsablePolarIncrement(const QString& text)
{
    // The design view steps round the full circle by this angle: a tiny step would never finish.
    bool ok = false;
    // Empty or non-numeric text clears ok. "22.5" is accepted, "0.5" and "120" are out of range,
    // and "nan" converts but fails both comparisons.
    const double step = text.toDouble(&ok);
    return ok && step >= 1.0 && step <= 90.0;
}

// Stores the value of whichever widget sent the signal. A sender that is neither the polar box nor
// in editors changes nothing.
void XOptionCreateWindowTypeTab::WidgetChanged()
{
    QObject* source = sender();
    // The polar box has no entry in editors, so it is handled before the search. With no current
    // item its text is empty, fails the check and leaves the stored increment alone.
    if (source == polarBox->GetComboBox()) {
        const QString text = polarBox->GetComboBox()->currentText();
        if (IsUsablePolarIncrement(text))
            uiConfigService->SetVal(1, text);
        return;
    }
    for (const auto& entry : editors) {
        if (entry.first != source)
            continue;
        const EDITOR& editor = entry.second;
        switch (editor.kind) {
        case Kind::Number: {
            // The static casts in this switch rely on AddEditor having created exactly this widget
            // type for the kind.
            auto* number = static_cast<XNumberEditWidget*>(entry.first);
            if (editor.decimals > 0)
                uiConfigService->SetVal(editor.setting, number->GetDoubleValue());
            else
                uiConfigService->SetVal(editor.setting, number->GetIntValue());
            break;
        }
        case Kind::Check:
            uiConfigService->SetVal(editor.setting, static_cast<XBoolEditWidget*>(entry.first)->GetValue());
            break;
        case Kind::Color:
        case Kind::AlphaColor: {
            QColor color = static_cast<XColorEditWidget*>(entry.first)->GetColor();
            // The service writes red, green, blue (and alpha where the group has one) under the
            // group's own numbers; a group without alpha never touches an alpha setting.
            uiConfigService->SetColorVal(editor.setting, color);
            break;
        }
        case Kind::Font: {
            const QFont font = static_cast<XFontEditWidget*>(entry.first)->GetValue();
            // One font is spread over five settings: family, point size, style name, strike-out
            // and underline. They are written together so that the stored parts describe the same
            // font.
            uiConfigService->SetVal(41, font.family());
            uiConfigService->SetVal(40, font.pointSize());
            uiConfigService->SetVal(53, font.styleName());
            uiConfigService->SetVal(54, font.strikeOut());
            uiConfigService->SetVal(55, font.underline());
            break;
        }
        }
        // A widget is registered once, so the search ends at the first match.
        return;
    }
}

void XOptionCreateWindowTypeTab::WTCBoxChanged(int index)
{
    Q_UNUSED(index)
    if (sender() == arrowStyleBox)
        uiConfigService->SetVal(91, arrowStyleBox->currentData().toInt());
}

// Checks the two free-text edits and stores only text that reads as numbers; after a refused edit
// the last accepted text stays in the config service.
void XOptionCreateWindowTypeTab::OnTextChanged(const QString& text)
{
    QObject* source = sender();
    if (source == lightEdit) {
        const QStringList parts = text.split(QLatin1Char(','));
        // The light direction needs exactly three numbers. "0,1,-1" passes, "0,1" has two parts,
        // "0,,1" has an empty part that doesn't convert, and empty text splits into a single empty
        // part.
        bool numbers = parts.size() == 3;
        for (const QString& part : parts) {
            bool ok = false;
            part.toDouble(&ok);
            // Keeps an earlier failure, so a later valid part can't hide it.
            numbers = numbers && ok;
        }
        if (numbers) {
            uiConfigService->SetVal(88, text);
            return;
        }
        // No errorType is set here. XOptionDialog::OnInfo shows such a message but doesn't add it
        // to the errors that hold back OK.
        XInfo info(qav::core::XLanguageContentType(10429));
        emit SendInfo(info);
        return;
    }
    if (source != anglesEdit)
        return;
    XInfo info;
    // Success and failure must carry the same errorType, since the dialog uses it to match a
    // correction with the error it clears.
    info.AppendParam(QStringLiteral("errorType"), 2);
    // Empty text is allowed and means no additional angles. It is tested first because split would
    // return one empty part, which fails to convert. "15,37.5" is accepted and "15,,30" is
    // refused.
    if (!text.isEmpty()) {
        for (const QString& part : text.split(QLatin1Char(','))) {
            bool ok = false;
            part.toDouble(&ok);
            if (!ok) {
                info.Append(qav::core::XLanguageContentType(10435));
                info.SetIsFunResult(false);
                emit SendInfo(info);
                return;
            }
        }
    }
    // Sent even when no error came before, as the tab doesn't remember whether one is outstanding;
    // the dialog then finds nothing to remove.
    info.SetIsFunResult(true);
    emit SendInfo(info);
    uiConfigService->SetVal(2, text);
}

} // namespace qav::ui::dialog
