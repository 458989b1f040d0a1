// The window-type editor view: the help tree of the formula tab and the input prompt of formula cells.
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_param_entity.h"
#include "api_cpp/entity/material/x_material_param_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/produce/x_currency_param_entity.h"
#include "api_cpp/entity/x_opengl_base_entity.h"
#include "api_cpp/other/x_entity_property.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/tool/x_animation_function_tool.h"
#include "api_cpp/tool/x_inverse_polish_tool.h"
#include "api_cpp/ui/widget/x_line_edit.h"
#include "ui/view/doorwindow/x_window_type_edit_view.h"
#include "x_application.h"
#include <QColumnView>
#include <QItemSelectionModel>
#include <QListWidget>
#include <QSet>
#include <QStandardItemModel>

namespace qav::ui::view {

using qav::core::XLanguage;
using qav::entity::doorwindow::XWindowTypeEntity;

namespace {

// One help entry: display text and tooltip.
struct XHelpItem
{
    // The display text is also the sort key of SortByText, so a change to its wording can move the
    // entry within its group.
    QString text;
    QString tip;
    // Entries nest through a list of their own type. MakeItem follows it recursively, so a deeper
    // level needs no change there.
    QList<XHelpItem> children;
};

// Sorts one level and leaves the children of each entry in the order they were added. The
// comparison goes by character code and not by locale, so "B" comes before "a".
void SortByText(QList<XHelpItem>& items)
{
    std::sort(items.begin(), items.end(), [](const XHelpItem& a, const XHelpItem& b) { return a.text < b.text; });
}

// Turns an entry and everything below it into one item tree, in which appendRow gives each child
// to its parent. The topmost item has no owner until the caller appends it to a model.
QStandardItem* MakeItem(const XHelpItem& help)
{
    auto* item = new QStandardItem(help.text);
    // Standard items are editable by default, and help texts must not be overwritten in the view.
    item->setEditable(false);
    if (!help.tip.isEmpty())
        item->setToolTip(help.tip);
    for (const XHelpItem& child : help.children)
        item->appendRow(MakeItem(child));
    return item;
}

// An empty second part leaves the name bare: "W" with "width" gives "W(width)", "W" with an empty
// text stays "W".
QString WithBracket(const QString& name, const QString& inside)
{
    return inside.isEmpty() ? name : name + QStringLiteral("(") + inside + QStringLiteral(")");
}

// The list is new on each call, but it points at the entities GetSubList handed out and copies
// none. Entities of another class fail the cast and drop out, so callers can use the element
// interface without a null test.
QList<qav::core::XOpenglBaseEntity*> DirectLiveElements(const XWindowTypeEntity* windowType)
{
    QList<qav::core::XOpenglBaseEntity*> out;
    for (qav::core::XBaseEntity* entity : windowType->GetSubList(false, false))
        if (auto* element = qobject_cast<qav::core::XOpenglBaseEntity*>(entity))
            out.append(element);
    return out;
}

} // namespace

// Gathers the whole tree as plain entries, then turns them into items and swaps the model in at
// the end. The order of the append calls on the top list is the order of the groups on screen.
// windowType has to be set by then.
void XWindowTypeEditView::RefreshAuxiliaryFunction()
{
    if (!auxiliaryView)
        return;
    QList<XHelpItem> top;
    // custom variables
    QSet<QString> seen;
    XHelpItem variables{XLanguage::Tr({978, 426}), QString(), {}};
    // A variable is a formula whose text begins with var_, and its name is what stands before the
    // first equals sign. "var_a=W/2" with the remark "gap" becomes "var_a(gap)"; without an equals
    // sign the whole text is taken.
    for (const auto& formula : windowType->GetFormulaVector()) {
        if (!formula.formula.startsWith(QLatin1String("var_")))
            continue;
        const int equal = formula.formula.indexOf(QLatin1Char('='));
        const QString text = WithBracket(equal < 0 ? formula.formula : formula.formula.left(equal), formula.remark);
        // Duplicates are judged on the finished text, remark included: two formulas for var_a with
        // the same remark give one entry, with different remarks two.
        if (!seen.contains(text)) {
            seen.insert(text);
            variables.children.append({text, QString(), {}});
        }
    }
    // An empty variables group is left out, while the groups after it are added even when they
    // have no children.
    if (!variables.children.isEmpty()) {
        SortByText(variables.children);
        top.append(variables);
    }
    XHelpItem params{XLanguage::Tr(51), QString(), {}};
    for (auto* param : windowType->GetParamList())
        if (!param->GetIsDelEntityState())
            params.children.append({WithBracket(param->GetName(), param->GetRemark()), QString(), {}});
    SortByText(params.children);
    top.append(params);

    // Without an enterprise the material and general groups still appear, with nothing below them.
    qav::entity::customer::XEnterpriseEntity* enterprise = qav::X_APPLICATION.enterprise;
    XHelpItem materials{XLanguage::Tr(240), QString(), {}};
    XHelpItem general{XLanguage::Tr(786), QString(), {}};
    if (enterprise) {
        for (auto* type : enterprise->GetMaterialTypeList()) {
            // Here the brackets are written even around an empty title, unlike with WithBracket:
            // "M" without a title reads "M()".
            XHelpItem item{type->GetName() + QStringLiteral("(") + type->GetTitle() + QStringLiteral(")"),
                           type->GetRemark(), {}};
            for (auto* param : type->GetMaterialParamList())
                item.children.append({param->GetName() + QStringLiteral("(") + param->GetTitle() + QStringLiteral(")"),
                                      param->GetRemark(), {}});
            materials.children.append(item);
        }
        for (auto* param : enterprise->GetCurrencyParamList())
            general.children.append(
                {param->GetName() + QStringLiteral("(") + param->GetTitle() + QStringLiteral(")"), param->GetRemark(), {}});
    }
    // Orders the material types among themselves; the parameters below each type keep the order of
    // GetMaterialParamList.
    SortByText(materials.children);
    top.append(materials);

    XHelpItem elements{XLanguage::Tr(253), QString(), {}};
    for (qav::core::XOpenglBaseEntity* element : DirectLiveElements(windowType)) {
        QVector<qav::core::XEntityProperty> rows;
        element->GetEntityProperty(rows);
        // An element that reports no properties would be a node with nothing to open, so it is
        // skipped.
        if (rows.isEmpty())
            continue;
        XHelpItem item{element->GetName() + QStringLiteral("(") + XLanguage::Tr(element->GetEntityName())
                           + QStringLiteral(")"),
                       QString(), {}};
        for (const auto& row : rows) {
            const QString title = row.title.GetInfo();
            item.children.append({WithBracket(row.propertyName, title), QString(), {}});
        }
        elements.children.append(item);
    }
    SortByText(elements.children);
    top.append(elements);
    // The general parameters were gathered with the materials under one enterprise test, but their
    // group takes its place after the elements.
    SortByText(general.children);
    top.append(general);

    using Polish = qav::core::XInversePolishTool;
    XHelpItem constants{XLanguage::Tr(773), QString(), {}};
    for (auto it = Polish::IPConstant.constBegin(); it != Polish::IPConstant.constEnd(); ++it)
        constants.children.append({it.key() + QStringLiteral("(") + Polish::GetTitle(it.key()).GetInfo() + QStringLiteral(")"),
                                   QString(), {}});
    SortByText(constants.children);
    top.append(constants);
    XHelpItem functions{QStringLiteral("计算") + XLanguage::Tr(778), QString(), {}};
    // The functions, like the animations below, are not sorted and keep the order of IPFunction.
    for (const QString& name : Polish::IPFunction)
        functions.children.append({name + QStringLiteral("(") + Polish::GetTitle(name).GetInfo() + QStringLiteral(")"),
                                   Polish::GetExample(name).GetInfo(), {}});
    top.append(functions);
    using Anim = qav::core::XAnimationFunctionTool;
    XHelpItem animations{XLanguage::Tr(1292), QString(), {}};
    for (const QString& name : Anim::IPFunction)
        animations.children.append({name + QStringLiteral("(") + Anim::GetTitle(name).GetInfo() + QStringLiteral(")"),
                                    Anim::GetExample(name).GetInfo(), {}});
    top.append(animations);
    // A fixed group: the inner braces are its list of children, holding a single entry with text,
    // tooltip and no children of its own.
    top.append({QStringLiteral("功能") + XLanguage::Tr(778),
                QString(),
                {{QStringLiteral("f_ed_r(区域分隔均分)"), QStringLiteral("f_ed_r([r],v|h)"), {}}}});

    // The view as parent frees the model together with the view, and marks it as one that the next
    // run may delete.
    auto* model = new QStandardItemModel(auxiliaryView);
    for (const XHelpItem& item : top)
        model->appendRow(MakeItem(item));
    // Both old objects must be fetched before setModel, which installs the new model with a new
    // selection model and deletes neither of the old ones.
    QAbstractItemModel* oldModel = auxiliaryView->model();
    QItemSelectionModel* oldSelection = auxiliaryView->selectionModel();
    auxiliaryView->setModel(model);
    // The selection model refers to the old model, so it goes first. A null pointer is no problem
    // for delete.
    delete oldSelection;
    // A model with a different parent belongs to someone else and is left alone.
    if (oldModel && oldModel->parent() == auxiliaryView)
        delete oldModel;
}

// The prompt serves the formula-text cells of the formula table and the table's filter field.
void XWindowTypeEditView::FormulaSearch(const QString&, qav::ui::custom::XLineEdit* editor, const QString& text)
{
    if (!editor || (editor->GetPropertyName() != QLatin1String("c") && editor->GetPropertyName() != QLatin1String("formula")))
        return;
    QListWidget* list = editor->GetInputPromptWidget();
    if (!list)
        return;
    const int n = text.size();
    // Giving the list to the constructor appends the item and hands over its ownership, so no
    // addItem call follows.
    auto add = [list](const QString& item, const QString& tip) {
        auto* one = new QListWidgetItem(item, list);
        one->setToolTip(tip);
    };
    // An emptied field ends the current word, so the stored word and length start over with the
    // list.
    if (n == 0) {
        list->clear();
        formulaSearchText.clear();
        formulaSearchLength = 0;
        return;
    }
    // A dot after a name asks for the members of that name: the list is filled with the properties
    // of an element or, if no element fits, with the parameters of a material type.
    if (n > 1 && text.endsWith(QLatin1Char('.'))) {
        list->clear();
        formulaSearchText.clear();
        const QString before = text.left(n - 1);
        const QList<qav::core::XOpenglBaseEntity*> elements = DirectLiveElements(windowType);
        bool listed = false;
        // The name before the dot is found by trying ever longer tails, and the shortest one that
        // names an element wins. For "a+W1." the tails are "1", "W1", "+W1" and "a+W1"; with an
        // element W1 the search stops at the second.
        for (int length = 1; length <= before.size() && !listed; ++length) {
            const QString tail = before.right(length);
            for (qav::core::XOpenglBaseEntity* element : elements) {
                if (element->GetName() != tail)
                    continue;
                QVector<qav::core::XEntityProperty> rows;
                element->GetEntityProperty(rows);
                for (const auto& row : rows)
                    add(row.propertyName, row.info.GetInfo());
                listed = true;
                break;
            }
        }
        qav::entity::customer::XEnterpriseEntity* enterprise = qav::X_APPLICATION.enterprise;
        if (!listed && enterprise) {
            qav::entity::material::XMaterialTypeEntity* found = nullptr;
            // For material types a longer match replaces a shorter one as long as each added
            // character still gives a type name. With types B and AB, "AB." lists AB; with types C
            // and ABC but no BC, "ABC." stops at C.
            for (int length = 1; length <= before.size(); ++length) {
                const QString tail = before.right(length);
                qav::entity::material::XMaterialTypeEntity* match = nullptr;
                for (auto* type : enterprise->GetMaterialTypeList())
                    if (type->GetName() == tail) {
                        match = type;
                        break;
                    }
                if (match)
                    found = match;
                else if (found)
                    break;
            }
            if (found)
                for (auto* param : found->GetMaterialParamList())
                    add(param->GetName(), param->GetRemark());
        }
        // The length moves on while the word stays empty, so the next character starts a word that
        // filters the members just listed: "h" typed after "W1." makes the word "h".
        formulaSearchLength = n;
        return;
    }
    // The word is followed by length alone, on the basis of one character typed or deleted at the
    // end per call. With length 4 and word "wi", the text "a+wid" has length 5 and the word
    // becomes "wid"; a text that is not longer removes one character.
    if (n > formulaSearchLength)
        formulaSearchText += text.right(1);
    else
        formulaSearchText.chop(1);
    if (list->count() > 0) {
        // While something still fits, the existing list is narrowed by hiding rows. findItems also
        // looks at hidden rows, so they come back when the word gets shorter. If nothing fits, the
        // list is emptied and filled again from all sources.
        const QList<QListWidgetItem*> found = list->findItems(formulaSearchText, Qt::MatchContains);
        if (!found.isEmpty()) {
            for (int i = 0; i < list->count(); ++i)
                list->item(i)->setHidden(!found.contains(list->item(i)));
            formulaSearchLength = n;
            return;
        }
        list->clear();
    }
    auto matches = [this](const QString& name) { return name.contains(formulaSearchText, Qt::CaseInsensitive); };
    // The tooltip ends in the default value with up to six significant digits: 12.5 stays "12.5",
    // 1234567 becomes "1.23457e+06".
    for (auto* param : windowType->GetParamList())
        if (matches(param->GetName()))
            add(param->GetName(), param->GetRemark() + QStringLiteral("(") + XLanguage::Tr(51) + QStringLiteral("),")
                                      + XLanguage::Tr(52) + QStringLiteral(":")
                                      + QString::number(param->GetDefVal(), 'g', 6));
    for (qav::core::XOpenglBaseEntity* element : DirectLiveElements(windowType))
        if (matches(element->GetName()))
            add(element->GetName(), XLanguage::Tr(element->GetEntityName()));
    if (qav::entity::customer::XEnterpriseEntity* enterprise = qav::X_APPLICATION.enterprise) {
        for (auto* type : enterprise->GetMaterialTypeList())
            if (matches(type->GetName()))
                add(type->GetName(), type->GetTitle());
        for (auto* param : enterprise->GetCurrencyParamList())
            if (matches(param->GetName()))
                add(param->GetName(), param->GetRemark());
    }
    using Polish = qav::core::XInversePolishTool;
    for (auto it = Polish::IPConstant.constBegin(); it != Polish::IPConstant.constEnd(); ++it)
        if (matches(it.key()))
            add(it.key(), Polish::GetTitle(it.key()).GetInfo());
    // Functions are matched by name but listed with their supplement text, which is then what
    // later narrowing searches.
    for (const QString& name : Polish::IPFunction)
        if (matches(name))
            add(Polish::GetSupplement(name).GetInfo(), Polish::GetExample(name).GetInfo());
    using Anim = qav::core::XAnimationFunctionTool;
    for (const QString& name : Anim::IPFunction)
        if (matches(name))
            add(Anim::GetSupplement(name).GetInfo(), Anim::GetExample(name).GetInfo());
    // This is how an operator ends a word: if "a+" fits no name, the word is dropped and a
    // following "w" starts a new one instead of making "a+w".
    if (list->count() == 0)
        formulaSearchText.clear();
    formulaSearchLength = n;
}

// Puts the chosen prompt entry into the field in place of the word typed so far, relying on the
// state that FormulaSearch left behind.
void XWindowTypeEditView::FormulaSearchChanged(const QString&, qav::ui::custom::XLineEdit* editor, const QString& text)
{
    if (!editor || text.isEmpty()
        || (editor->GetPropertyName() != QLatin1String("c") && editor->GetPropertyName() != QLatin1String("formula")))
        return;
    const QString current = editor->text();
    // With "a+wi" in the field, the word "wi" and the choice "width", two characters are cut and
    // the result is "a+width". Right after a dot the word is empty, so the choice is simply
    // appended.
    editor->setText(current.left(current.size() - formulaSearchText.size()) + text);
    formulaSearchText.clear();
    formulaSearchLength = 0;
}

} // namespace qav::ui::view
