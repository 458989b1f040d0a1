// A small purchase-sale-inventory world for the order and inquiry view tests: the signed-in user,
// the enterprise with its customers and materials in memory (the materials also stored when a test
// database is open), and a view hosted as the view dock hosts it (privileges, messages, commands
// and the open-view question answered by the test).
#pragma once
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/basics/x_users_privileges_entity.h"
#include "api_cpp/entity/customer/x_customer_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_extend_unit_entity.h"
#include "api_cpp/entity/material/x_material_param_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/ui/dialog/x_select_material_dialog.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include "api_cpp/ui/widget/x_base_view.h"
#include "x_application.h"
#include "x_test_seed.h"
#include "x_test_table.h"
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QtTest>
#include <memory>

namespace qav::test {

const QString JXC_ENTERPRISE = QStringLiteral("e1");

// The signed-in user and the enterprise of the tests; X_APPLICATION points at them while it lives.
struct XJxcWorld {
    std::unique_ptr<qav::entity::basics::XUsersEntity> user;
    std::unique_ptr<qav::entity::customer::XEnterpriseEntity> enterprise;
    qav::entity::material::XMaterialTypeEntity* type = nullptr;  // variable parameter "颜色"
    qav::entity::material::XMaterialParamEntity* colour = nullptr;
    qav::entity::material::XMaterialTypeEntity* plainType = nullptr; // no parameter
    qav::entity::material::XMaterialEntity* profile = nullptr;   // of `type`, an extension unit
    qav::entity::material::XMaterialEntity* glass = nullptr;     // of `plainType`
    qav::entity::material::XMaterialExtendUnitEntity* box = nullptr;

    // `privileges`: the user's grants (832 decides whose orders the list shows).
    explicit XJxcWorld(const QList<qav::core::XPT_TYPE>& privileges = {})
    {
        using namespace qav::entity;
        user = std::make_unique<basics::XUsersEntity>(JXC_ENTERPRISE, QStringLiteral("wang"), QString(),
                                                       QStringLiteral("13800000001"), QStringLiteral("王工"));
        QList<basics::XUsersPrivilegesEntity*> grants;
        for (qav::core::XPT_TYPE type : privileges)
            grants << new basics::XUsersPrivilegesEntity(JXC_ENTERPRISE, user->GetId(), type);
        user->SetUPList(grants);
        enterprise = std::make_unique<customer::XEnterpriseEntity>(user->GetId(), QStringLiteral("门窗厂"));
        enterprise->SetId(JXC_ENTERPRISE);
        type = new material::XMaterialTypeEntity(JXC_ENTERPRISE, QStringLiteral("型材"), QStringLiteral("型材"), QString(),
                                                 material::XMT_SLAB, Qt::gray);
        colour = new material::XMaterialParamEntity(type->GetId(), QStringLiteral("颜色"), material::XMPPT_CHANGE,
                                                    material::XMPVT_STRING, QStringLiteral("白,灰"), QString(), 1);
        type->AppendMaterialParam(colour);
        plainType = new material::XMaterialTypeEntity(JXC_ENTERPRISE, QStringLiteral("玻璃"), QStringLiteral("玻璃"),
                                                      QString(), material::XMT_SLAB, Qt::cyan);
        enterprise->GetMaterialTypeList() << type << plainType;
        profile = new material::XMaterialEntity(JXC_ENTERPRISE, type->GetId());
        profile->SetName(QStringLiteral("60框"));
        profile->SetCode(QStringLiteral("K60"));
        box = new material::XMaterialExtendUnitEntity(profile->GetId());
        box->SetName(QStringLiteral("箱"));
        box->SetConversionRate(12);
        profile->AppendMaterialExtendUnitItem(box);
        glass = new material::XMaterialEntity(JXC_ENTERPRISE, plainType->GetId());
        glass->SetName(QStringLiteral("5mm白玻"));
        glass->SetCode(QStringLiteral("G5"));
        enterprise->GetMaterialList() << profile << glass;
        qav::X_APPLICATION.users = user.get();
        qav::X_APPLICATION.enterprise = enterprise.get();
        // Stored as the catalogue stores them, so that the lines a test stores may name them.
        StoreAsNew(enterprise->GetMaterialList());
    }
    ~XJxcWorld()
    {
        qav::X_APPLICATION.users = nullptr;
        qav::X_APPLICATION.enterprise = nullptr;
    }
    // A customer of the enterprise, in memory (stored when `store`).
    qav::entity::customer::XCustomerEntity* AddCustomer(const QString& name)
    {
        auto* customer = new qav::entity::customer::XCustomerEntity(JXC_ENTERPRISE, name);
        enterprise->GetCustomerList() << customer;
        return customer;
    }
};

// Answers the material picker by pressing "选择" on the row of `materialId`, as a user does; the
// dialog's result is the answer (rejected when that row is not on its page).
inline QVariant PickMaterial(QObject* object, const QString& materialId)
{
    auto* dialog = qobject_cast<qav::ui::dialog::XSelectMaterialDialog*>(object);
    if (!dialog)
        return QVariant();
    qav::ui::custom::XTableWidget* grid = dialog->GetTable()->GetTableWidget();
    qav::ui::custom::XTableRow* row = grid->GetRowByEntityId(materialId);
    QList<QPushButton*> buttons;
    if (row && row->GetOperationBtnParentWidget())
        buttons = row->GetOperationBtnParentWidget()->findChildren<QPushButton*>();
    for (int column = 0; row && column < grid->columnCount(); ++column)
        if (QWidget* cell = grid->cellWidget(row->GetIndex(), column))
            buttons += cell->findChildren<QPushButton*>();
    for (QPushButton* button : buttons)
        if (button->text() == qav::core::XLanguage::Tr(23)) {
            button->click();
            break;
        }
    return QVariant(dialog->result());
}

// Drags `mime` onto `target` and drops it there, as the navigation tree's drag ends.
inline void DropOn(QWidget* target, QMimeData& mime)
{
    const QPoint at(50, 50);
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &move);
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
}

// A view of type V as the view dock hosts it: ids of the enterprise and user, the privilege answer
// the test chooses, the messages and commands it sent, and the view classes the test says are open.
template <typename V>
struct XHostedJxcView {
    std::unique_ptr<V> view;
    QStringList messages;
    QList<int> messageTypes;
    QList<QPair<int, QMap<QString, QVariant>>> commands;
    QStringList openLineViews; // entity ids whose line view counts as open
    QList<QMap<QString, QVariant>> parentRefreshes;
    bool privileged = true;
    bool initOk = false;

    template <typename... A>
    XHostedJxcView(const XJxcWorld& world, int clientType, A&&... args) : view(std::make_unique<V>(std::forward<A>(args)...))
    {
        using qav::ui::view::XBaseView;
        view->SetEnterpriseId(JXC_ENTERPRISE);
        view->SetUsersId(world.user->GetId());
        view->SetUsersName(world.user->GetName());
        view->SetClientType(clientType);
        QObject::connect(view.get(), &XBaseView::SendGetIsPrivileges, view.get(),
                         [this](const QList<qav::core::XPT_TYPE>&, bool& result) { result = privileged; });
        QObject::connect(view.get(), &XBaseView::SendCommandMsg, view.get(), [this](qav::core::XInfo& info) {
            messages << info.GetInfo();
            messageTypes << info.GetType();
        });
        QObject::connect(view.get(), &XBaseView::SendCommand, view.get(),
                         [this](qint32, qint32 type, const QMap<QString, QVariant>& params) {
                             commands.append({type, params});
                         });
        QObject::connect(view.get(), &XBaseView::SendIsOpenAndActivate, view.get(),
                         [this](const QMetaObject&, qav::core::XInfo&, const QString& id, bool, bool& open) {
                             open = openLineViews.contains(id);
                         });
        view->resize(1500, 520);
        qav::core::XInfo info;
        initOk = view->InitUiAndData(info);
        view->show();
        QTest::qWaitForWindowExposed(view.get());
    }

    qav::ui::custom::XTableWidget* Grid() const { return view->GetTable()->GetTableWidget(); }
    qav::ui::custom::XTableUnit* Cell(const QString& id, int column) const { return TableCell(Grid(), id, column); }
    QString Text(const QString& id, int column) const { return TableText(Grid(), id, column); }
    QStringList RowIds() const { return TableRowIds(Grid()); }
    qav::ui::custom::XTableRow* Row(const QString& id) const { return Grid()->GetRowByEntityId(id); }
    // The table's add button ("添加"), or null when the table has none.
    QPushButton* AddButton() const
    {
        for (QPushButton* button : view->GetTable()->template findChildren<QPushButton*>())
            if (button->text() == qav::core::XLanguage::Tr(76))
                return button;
        return nullptr;
    }
    // Types `text` into the cell's line edit and confirms it with Return, as a user does.
    bool Type(const QString& id, int column, const QString& text) { return TypeIntoCell(Grid(), id, column, text); }
    // The text the cell shows (an editor's text or a label's), which a view may change in place.
    QString Shown(const QString& id, int column) const
    {
        auto* unit = Cell(id, column);
        QObject* widget = unit ? unit->GetWidget() : nullptr;
        if (auto* line = qobject_cast<QLineEdit*>(widget))
            return line->text();
        if (auto* label = qobject_cast<QLabel*>(widget))
            return label->text();
        if (auto* holder = qobject_cast<QWidget*>(widget))
            if (auto* label = holder->findChild<QLabel*>())
                return label->text();
        return QStringLiteral("<no cell>");
    }
    // Presses the row's operation of that caption as a user does: its button, or the entry of the
    // merged "操作" button's menu. False when the row offers no such operation.
    bool PressOperation(const QString& id, const QString& caption) const
    {
        auto* row = Row(id);
        QWidget* cell = row ? row->GetOperationBtnParentWidget() : nullptr;
        if (!cell)
            return false;
        for (QPushButton* button : cell->findChildren<QPushButton*>()) {
            if (button->text() == caption) {
                button->click();
                return true;
            }
            if (QMenu* menu = button->menu())
                for (QAction* action : menu->actions())
                    if (action->text() == caption) {
                        action->trigger();
                        return true;
                    }
        }
        return false;
    }
};

} // namespace qav::test
