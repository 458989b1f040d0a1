// One retail sale as a cashier makes it: the program started in-process on a seeded SQLite data
// root, the ribbon's 开始收银 clicked in the real main window, every step typed as real key events
// on the focused window, and the stored order, the receipt and the sales order list checked after.
// The X screen is kept as a picture at each main step. Goods deleted and saved in 物品管理 are then
// offered by none of the till, an order's material picker and a door/window's material choice, nor
// is their stock by the batch, order line and default material pickers; an issue line on their
// batch is not stored.
#include "x_cashier_world.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/customer/x_customer_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_line_material_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_item_entity.h"
#include "api_cpp/entity/jxc/x_jxc_order_entity.h"
#include "api_cpp/entity/jxc/x_jxc_order_item_entity.h"
#include "api_cpp/entity/jxc/x_out_storage_entity.h"
#include "api_cpp/entity/jxc/x_out_storage_item_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/produce/x_project_material_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/ui/dialog/x_select_material_dialog.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include "api_cpp/ui/widget/x_combo_box.h"
#include "api_cpp/ui/widget/x_edit_label.h"
#include "api_cpp/ui/widget/x_image_list_view.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "core/x_command_analyzing.h"
#include "ui/dialog/jxc/x_select_in_storage_item_dialog.h"
#include "ui/dialog/jxc/x_select_jxc_order_item_dialog.h"
#include "ui/dialog/material/x_set_alone_material_dialog.h"
#include "ui/dialog/material/x_set_def_material_dialog.h"
#include "ui/dockwidget/x_view_dockwidget.h"
#include "ui/menutab/x_main_menutab.h"
#include "ui/menutab/x_menutab_widget.h"
#include "ui/view/jxc/x_cashier_printer_factory.h"
#include "ui/view/customer/x_customer_view.h"
#include "ui/view/jxc/x_cashier_view.h"
#include "ui/view/jxc/x_jxc_order_item_view.h"
#include "ui/view/jxc/x_jxc_order_view.h"
#include "ui/view/jxc/x_out_storage_item_view.h"
#include "ui/view/jxc/x_out_storage_view.h"
#include "ui/view/material/x_material_view.h"
#include "ui/x_main_window.h"
#include "x_app_test_fixture.h"
#include "x_main_window_driver.h"
#include "resources/x_app_resources.h"
#include "x_application.h"
#include "x_modal_answers.h"
#include "x_test_support.h"
#include "x_test_table.h"
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QWindow>
#include <QtTest>
#include <memory>

using qav::X_APPLICATION;
using qav::test::XAppTestRoot;
using qav::ui::XMainWindow;
using qav::ui::custom::XModalHook;
using qav::ui::view::XCashierPrinterFactory;
using qav::ui::view::XCashierView;

namespace {
// The screen as a person sees it, kept beside the test.
QImage Screen(const QString& name)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTest::qWait(150);
    const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    shot.save(qav::test::ScreenshotPath(name));
    return shot;
}

// The system's default printer "Till", none chosen: a stand-in that prints into the file `pdf`.
XCashierPrinterFactory::Source FilePrinter(const QString& pdf)
{
    return {[] { return QStringList{QStringLiteral("Till")}; }, [] { return QStringLiteral("Till"); },
            [pdf](const QString&) {
                auto* printer = new QPrinter(QPrinter::ScreenResolution);
                printer->setOutputFormat(QPrinter::PdfFormat);
                printer->setOutputFileName(pdf);
                return printer;
            }};
}

// The share of the widget's own pixels that the screen shows where the widget lies.
double OnScreen(const QImage& screen, QWidget* widget)
{
    const QImage own = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint origin = widget->mapToGlobal(QPoint(0, 0));
    int same = 0;
    int total = 0;
    for (int y = 0; y < own.height(); y += 2)
        for (int x = 0; x < own.width(); x += 2) {
            const QPoint at = origin + QPoint(x, y);
            if (!screen.rect().contains(at))
                continue;
            ++total;
            same += (screen.pixel(at) & 0xFFFFFF) == (own.pixel(x, y) & 0xFFFFFF) ? 1 : 0;
        }
    return total ? double(same) / total : 0.0;
}

// The visible button captioned `caption` inside `widget`, or null.
QPushButton* ButtonIn(QWidget* widget, const QString& caption)
{
    for (QPushButton* button : widget->findChildren<QPushButton*>())
        if (button->text() == caption && button->isVisible())
            return button;
    return nullptr;
}

// The row of `id` deleted with its button, the question answered 确定, as a user deletes a row;
// false when the row shows no such button.
bool DeleteRow(qav::ui::custom::XEnhanceTableWidget* table, const QString& id)
{
    auto* row = table->GetTableWidget()->GetRowByEntityId(id);
    QWidget* cell = row ? row->GetOperationBtnParentWidget() : nullptr;
    auto* del = cell ? cell->findChild<QPushButton*>(QStringLiteral("delete")) : nullptr;
    if (!del)
        return false;
    XModalHook::Scope yes(qav::test::ClickBoxButton(qav::core::XLanguage::Tr(15)));
    QTest::mouseClick(del, Qt::LeftButton);
    return true;
}

// 物品管理 opened through the dispatcher, the row of `id` deleted with its button and 确定, then
// 保存 pressed: the view is saved and tb_material holds no row of it.
void DeleteInCatalogue(XMainWindow& window, const QString& id)
{
    qav::test::RunCommand(window, 401);
    auto* view = qobject_cast<qav::ui::view::XMaterialView*>(qav::test::CurrentView(window));
    QVERIFY(view);
    QVERIFY(DeleteRow(view->GetTable(), id));
    QTRY_VERIFY(!view->GetTable()->GetTableWidget()->GetRowByEntityId(id));
    QPushButton* save = qav::test::DockButton(window, qav::core::XLanguage::Tr(41));
    QVERIFY(save);
    QTest::mouseClick(save, Qt::LeftButton);
    QTRY_VERIFY(!view->GetIsChanged());
    QCOMPARE(XAppTestRoot::Count(QStringLiteral("tb_material"), "id = '" + id + "'"), 0);
}

// A door/window of a window type of series "s1" that places one profile of the goods type, in a
// project whose materials of that series name `materials` in order (the first the default).
struct XChoiceDoorWindow
{
    qav::entity::customer::XProjectEntity project;
    std::unique_ptr<qav::entity::doorwindow::XDoorWindowEntity> doorWindow =
        std::make_unique<qav::entity::doorwindow::XDoorWindowEntity>();
    qav::entity::doorwindow::XLineMaterialEntity* frame = nullptr;

    XChoiceDoorWindow(const QString& goodsType, const QStringList& materials)
    {
        for (const QString& id : materials) {
            auto* item = new qav::entity::produce::XProjectMaterialEntity();
            item->SetMaterialId(id);
            item->SetSeriesId(QStringLiteral("s1"));
            item->SetIsEnable(true);
            item->SetIsDef(id == materials.first());
            project.AppendProjectMaterial(item);
        }
        project.SetEnterpriseEntity(X_APPLICATION.enterprise);
        auto* windowType = new qav::entity::doorwindow::XWindowTypeEntity();
        windowType->SetSeriesId(QStringLiteral("s1"));
        frame = new qav::entity::doorwindow::XLineMaterialEntity(windowType->GetId(), goodsType, QStringLiteral("frame"));
        windowType->AppendSubByList({frame});
        doorWindow->SetEnterpriseEntity(X_APPLICATION.enterprise);
        doorWindow->SetProjectEntity(&project);
        doorWindow->SetWindowTypeEntity(windowType);
        windowType->SetDoorWindowEntity(doorWindow.get());
    }
    ~XChoiceDoorWindow() { doorWindow.reset(); }

    // The single material choices its dialog offers for the profile, over every series tab.
    QStringList Offered() const
    {
        QStringList offered;
        qav::ui::dialog::XSetAloneMaterialDialog dialog(doorWindow.get(), nullptr);
        for (int tab = 0; tab < dialog.GetTabWidget()->count(); ++tab) {
            auto* table = qobject_cast<qav::ui::custom::XEnhanceTableWidget*>(dialog.GetTabWidget()->widget(tab));
            auto* unit = table ? qav::test::TableCell(table->GetTableWidget(), frame->GetId(), 3) : nullptr;
            auto* box = unit ? qobject_cast<qav::ui::custom::XComboBox*>(unit->GetWidget()) : nullptr;
            for (int i = 0; box && i < box->count(); ++i)
                offered << box->itemText(i);
        }
        return offered;
    }
};

bool ClickRibbon(XMainWindow* window, int type)
{
    auto* ribbon = window->GetMainMenuTab();
    qav::ui::menutab::XMenutabWidget* group = ribbon->GetGroupOf(type);
    if (!group || !group->GetButton(type))
        return false;
    for (int i = 0; i < ribbon->count(); ++i)
        if (ribbon->widget(i)->isAncestorOf(group))
            ribbon->setCurrentIndex(i);
    qav::test::WaitPastCommandBuffer();
    if (!group->GetButton(type)->isVisible())
        return false;
    QTest::mouseClick(group->GetButton(type), Qt::LeftButton);
    return true;
}
} // namespace

class TstXCashierMainWindow : public QObject
{
    Q_OBJECT

    std::unique_ptr<XAppTestRoot> root_;
    qav::test::XCashierWorld world_;
    QStringList questions_;

    // A real key press on the window that has the keyboard focus.
    void Press(int key, const QString& text = QString())
    {
        QWindow* focused = QGuiApplication::focusWindow();
        QVERIFY(focused);
        QTest::keyClick(focused, Qt::Key(key), Qt::NoModifier);
        Q_UNUSED(text);
        QTest::qWait(20);
    }
    void TypeKeys(const QString& text)
    {
        for (QChar c : text)
            Press(c.isDigit() ? Qt::Key_0 + (c.unicode() - '0') : Qt::Key_A + (c.toUpper().unicode() - 'A'));
    }

    // Rings up three A12 at the till that has the keyboard and settles them with 10 paid: `sale` is
    // the settled order's id.
    void SellThreeA12(XCashierView* till, QString& sale)
    {
        TypeKeys(QStringLiteral("A12"));
        QTRY_COMPARE(QGuiApplication::focusWindow(), till->GetItemEditor()->windowHandle());
        Press(Qt::Key_3);
        Press(Qt::Key_Control);
        QTRY_COMPARE(QGuiApplication::focusWindow(), till->windowHandle());
        QVERIFY(till->GetCurrentOrder() && till->GetCurrentOrder()->GetItemSize() == 1);
        sale = till->GetCurrentOrder()->GetId();
        Press(Qt::Key_F4);
        TypeKeys(QStringLiteral("10"));
        Press(Qt::Key_Control);
        QVERIFY(!till->GetCurrentOrder());
    }

    // The main window, watching the keys as the program does, shown; null when it did not
    // initialise or show.
    static std::unique_ptr<XMainWindow> ShownWindow()
    {
        auto window = std::make_unique<XMainWindow>(nullptr);
        qApp->installEventFilter(window.get());
        if (!window->Init())
            return nullptr;
        window->resize(1400, 900);
        window->show();
        return QTest::qWaitForWindowExposed(window.get()) ? std::move(window) : nullptr;
    }

private slots:
    void initTestCase()
    {
        qav::InitAppResources();
        root_ = std::make_unique<XAppTestRoot>();
        X_APPLICATION.SetIsFirst(true); // the creator's first login holds every privilege
        QVERIFY(XAppTestRoot::Start());
        X_APPLICATION.SetIsFirst(false);
        X_APPLICATION.isNewDatabase = false; // the test seeds its own data: no base-data import
        X_APPLICATION.moduleFlags |= 0x10;
        QString why;
        QVERIFY2(world_.Seed(X_APPLICATION.enterprise, X_APPLICATION.users->GetId(), &why), qPrintable(why));
    }

    void cleanupTestCase() { root_.reset(); }

    // The sales order list opened before any customer it shows was made: a customer made in
    // 往来客户 is a choice of the list's new order and is named, and so is the retail customer the
    // till makes at its first sale, whose order comes in with the list's next save.
    void customersMadeAfterTheOrderListOpened()
    {
        XCashierPrinterFactory::Scope printers(FilePrinter(root_->FilePath(QStringLiteral("retail_receipt.pdf"))));
        XModalHook::Scope hook(qav::test::ClickBoxButton(QStringLiteral("结算(回车)")));
        std::unique_ptr<XMainWindow> window = ShownWindow();
        QVERIFY(window);
        for (auto* customer : X_APPLICATION.enterprise->GetCustomerList())
            QVERIFY(customer->GetName() != QStringLiteral("零售默认客户"));
        auto current = [&window] { return window->GetViewDockwidget()->GetCurrentView(); };
        auto save = [&window] {
            for (QPushButton* button : window->GetViewDockwidget()->findChildren<QPushButton*>())
                if (button->text() == qav::core::XLanguage::Tr(41) && button->isVisible())
                    QTest::mouseClick(button, Qt::LeftButton);
        };
        auto addIn = [](qav::ui::custom::XEnhanceTableWidget* table) {
            for (QPushButton* button : table->findChildren<QPushButton*>())
                if (button->text() == qav::core::XLanguage::Tr(76))
                    QTest::mouseClick(button, Qt::LeftButton);
        };
        qav::test::WaitPastCommandBuffer();
        qav::core::XInfo info;
        window->GetCommandAnalyzing()->Begin(1, 838, {}, info);
        QVERIFY(qobject_cast<qav::ui::view::XJxcOrderView*>(current()));

        // 往来客户: 添加 stores a new customer; its name typed and saved.
        qav::test::WaitPastCommandBuffer();
        window->GetCommandAnalyzing()->Begin(1, 601, {}, info);
        auto* customers = qobject_cast<qav::ui::view::XCustomerView*>(current());
        QVERIFY(customers);
        addIn(customers->GetTable());
        QVERIFY(!customers->GetCustomers().isEmpty());
        const QString madeHere = customers->GetCustomers().last()->GetId();
        customers->PropertyChange(madeHere, QStringLiteral("name"), QStringLiteral("新客户甲"));
        save();
        QVERIFY(!customers->GetIsChanged());

        // Back in the list: 添加, and the new customer chosen in the new order's drop-down.
        qav::test::WaitPastCommandBuffer();
        window->GetCommandAnalyzing()->Begin(1, 838, {}, info);
        auto* orders = qobject_cast<qav::ui::view::XJxcOrderView*>(current());
        QVERIFY(orders);
        QSet<QString> listed;
        for (auto* order : orders->GetOrders())
            listed.insert(order->GetId());
        addIn(orders->GetTable());
        QString added;
        for (auto* order : orders->GetOrders())
            if (!listed.contains(order->GetId()))
                added = order->GetId();
        QVERIFY(!added.isEmpty());
        auto cell = [&orders](const QString& id) -> QObject* {
            auto* row = orders->GetTable()->GetTableWidget()->GetRowByEntityId(id);
            return row ? row->GetUnitList().at(4)->GetWidget() : nullptr;
        };
        auto* box = qobject_cast<QComboBox*>(cell(added));
        QVERIFY(box);
        const int choice = box->findText(QStringLiteral("新客户甲"));
        QVERIFY2(choice >= 0, qPrintable(box->currentText()));
        emit box->activated(choice);
        save();
        QVERIFY(!orders->GetIsChanged());
        box = qobject_cast<QComboBox*>(cell(added));
        QVERIFY(box);
        QCOMPARE(box->currentText(), QStringLiteral("新客户甲"));

        // The till's first sale, to its retail customer, while the list holds an edit not saved
        // yet: the view dock keeps the list as it is, and its save brings the sale in.
        orders->PropertyChange(added, QStringLiteral("remark"), QStringLiteral("未存的备注"));
        QVERIFY(orders->GetIsChanged());
        QVERIFY(ClickRibbon(window.get(), 841));
        XCashierView* till = window->GetCashierView();
        QVERIFY(till);
        QTRY_COMPARE(QGuiApplication::focusWindow(), till->windowHandle());
        QString sale;
        SellThreeA12(till, sale);
        if (QTest::currentTestFailed())
            return;
        Press(Qt::Key_F12);
        QVERIFY(!till->isVisible());
        QCOMPARE(current(), orders);
        save();
        QVERIFY(!orders->GetIsChanged());
        auto* label = qobject_cast<QLabel*>(cell(sale));
        QVERIFY(label);
        QCOMPARE(label->text(), QStringLiteral("零售默认客户"));
        window->close();
    }

    void saleFromRibbonToOrderList()
    {
        XCashierPrinterFactory::Scope printers(FilePrinter(root_->FilePath(QStringLiteral("receipt.pdf"))));
        XModalHook::Scope hook([this](const XModalHook::Request& request) -> QVariant {
            if (auto* box = qobject_cast<QMessageBox*>(request.object)) {
                questions_ << box->text();
                for (QAbstractButton* button : box->buttons())
                    if (button->text() == QStringLiteral("结算(回车)"))
                        button->click();
            }
            return QVariant();
        });
        std::unique_ptr<XMainWindow> window = ShownWindow();
        QVERIFY(window);

        QVERIFY(ClickRibbon(window.get(), 841));
        XCashierView* till = window->GetCashierView();
        QVERIFY(till);
        QVERIFY(QTest::qWaitForWindowExposed(till));
        QTRY_COMPARE(QGuiApplication::focusWindow(), till->windowHandle());
        QCOMPARE(till->geometry(), QGuiApplication::primaryScreen()->geometry());
        QVERIFY(till->windowFlags() & Qt::FramelessWindowHint);

        // The goods list with its second item highlighted (Tab to the list, Right once).
        Press(Qt::Key_Tab);
        Press(Qt::Key_Right);
        QCOMPARE(till->GetSelectionId(), world_.banana);
        QImage shot = Screen(QStringLiteral("cashier_goods_selected.png"));
        const QModelIndex selected = till->GetGoodsView()->model()->index(1, 0);
        const QRect item = till->GetGoodsView()->visualRect(selected);
        const QPoint inside = till->GetGoodsView()->viewport()->mapToGlobal(item.topLeft() + QPoint(3, 3));
        QCOMPARE(shot.pixelColor(inside).name(), QStringLiteral("#3498db"));
        Press(Qt::Key_Tab);
        Press(Qt::Key_Tab); // back to the settle position

        // A code typed: the editor opens for the single match, centred, at least a third of the till
        // each way (wider where its fields need it), on top.
        TypeKeys(QStringLiteral("A12"));
        QTRY_VERIFY(till->GetItemEditor()->isVisible());
        QTRY_COMPARE(QGuiApplication::focusWindow(), till->GetItemEditor()->windowHandle());
        QWidget* editor = till->GetItemEditor();
        QVERIFY(editor->width() >= till->width() / 3 && editor->height() >= till->height() / 3);
        QVERIFY(editor->width() < till->width() && editor->height() < till->height());
        QCOMPARE(editor->geometry().center(), till->geometry().center());
        Press(Qt::Key_3);
        shot = Screen(QStringLiteral("cashier_line_editor.png"));
        QVERIFY(OnScreen(shot, editor) > 0.95);
        Press(Qt::Key_Control);
        QTRY_COMPARE(QGuiApplication::focusWindow(), till->windowHandle());
        QCOMPARE(till->GetCurrentOrder()->GetItemSize(), 1);

        // F2 and the member's phone, F8, Ctrl: the sale is settled after the question.
        Press(Qt::Key_F2);
        TypeKeys(QStringLiteral("13800000000"));
        Press(Qt::Key_F8);
        QCOMPARE(till->GetMemberLabel()->text(), QStringLiteral("会员：*98折"));
        const QString received = till->GetReceivedLabel()->text();
        QCOMPARE(received, QStringLiteral("实收金额：7元"));
        const QString remark = till->GetCurrentOrder()->GetRemark();
        QCOMPARE(remark, QStringLiteral("[会员：*98折7.35]\n[抹零0.35元]"));
        const QString orderId = till->GetCurrentOrder()->GetId();
        shot = Screen(QStringLiteral("cashier_sale_open.png"));
        QVERIFY(till->GetReceivedLabel()->isVisible());
        QVERIFY(OnScreen(shot, till->GetReceivedLabel()) > 0.95);
        QCOMPARE(shot.pixelColor(till->mapToGlobal(QPoint(2, 2))), till->grab().toImage().pixelColor(2, 2));
        // F4 and the cash handed over: the settled sale says the change to give back.
        Press(Qt::Key_F4);
        TypeKeys(QStringLiteral("10"));
        Press(Qt::Key_Control);
        QCOMPARE(questions_, QStringList{"是否结算订单?"});
        QVERIFY(!till->GetCurrentOrder());
        QVERIFY2(till->GetSettledLabel()->text().endsWith(QStringLiteral("\n实收：7元\n") + qav::core::XLanguage::Tr(30011)
                                                          + QStringLiteral("10元\n") + qav::core::XLanguage::Tr(30012)
                                                          + QStringLiteral("3元")),
                 qPrintable(till->GetSettledLabel()->text()));
        shot = Screen(QStringLiteral("cashier_settled_change.png"));
        QVERIFY(OnScreen(shot, till->GetSettledLabel()) > 0.95);

        const QString where = "id = '" + orderId + "'";
        QCOMPARE(XAppTestRoot::Count(QStringLiteral("tb_jxc_order"), where), 1);
        QCOMPARE(XAppTestRoot::Count(QStringLiteral("tb_jxc_order"),
                                     where + " AND process_status = 3 AND advance_money_int64 = 700 AND customer_id = '"
                                         + world_.member + "'"),
                 1);
        QCOMPARE(XAppTestRoot::Count(QStringLiteral("tb_jxc_order_item"),
                                     "jxc_order_id = '" + orderId + "' AND amound = 3 AND money_int64 = 250"),
                 1);
        bool remarkStored = false;
        for (auto* order : X_APPLICATION.enterprise->GetJxcOrderList())
            remarkStored |= order->GetId() == orderId && order->GetRemark() == remark;
        QVERIFY(remarkStored);

        QProcess text;
        text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), root_->FilePath(QStringLiteral("receipt.pdf")),
                                                 QStringLiteral("-")});
        QVERIFY(text.waitForFinished(20000));
        const QString receipt = QString::fromUtf8(text.readAllStandardOutput());
        QVERIFY2(receipt.contains(QStringLiteral("A12苹果")) && receipt.contains(QStringLiteral("抹零0.35元")),
                 qPrintable(receipt));

        // F12 hides the till; the sales order list (838) opens over the main window.
        Press(Qt::Key_F12);
        QVERIFY(!till->isVisible());
        qav::test::WaitPastCommandBuffer();
        qav::core::XInfo info;
        window->GetCommandAnalyzing()->Begin(1, 838, {}, info);
        auto* orders = qobject_cast<qav::ui::view::XJxcOrderView*>(window->GetViewDockwidget()->GetCurrentView());
        QVERIFY2(orders, qPrintable(info.GetInfo()));
        // The settled sale is a row of the list, its cells showing what the receipt showed.
        auto* grid = orders->GetTable()->GetTableWidget();
        QTRY_VERIFY(grid->GetRowByEntityId(orderId));
        auto* row = grid->GetRowByEntityId(orderId);
        QString memberName;
        for (auto* customer : X_APPLICATION.enterprise->GetCustomerList())
            if (customer->GetId() == world_.member)
                memberName = customer->GetName();
        QVERIFY(!memberName.isEmpty());
        // The text a cell's label shows on screen.
        auto shown = [row](int column) -> QString {
            QObject* widget = row->GetUnitList().at(column)->GetWidget();
            QLabel* label = qobject_cast<QLabel*>(widget);
            if (auto* edit = qobject_cast<qav::ui::custom::XEditLabel*>(widget))
                label = edit->GetLabel();
            return label && label->isVisible() ? label->text() : QStringLiteral("<not shown>");
        };
        const QImage list = Screen(QStringLiteral("cashier_order_list.png"));
        QCOMPARE(row->GetUnitList().at(0)->GetBlockTitleColorMap().firstKey(), qav::core::XLanguage::Tr({360, 955}));
        QCOMPARE(shown(1), QStringLiteral("零售订单"));
        QCOMPARE(shown(4), memberName + QStringLiteral("-13800000000"));
        // The approved badge on screen is green.
        auto* status = qobject_cast<QWidget*>(row->GetUnitList().at(0)->GetWidget());
        QLabel* badge = status ? status->findChild<QLabel*>() : nullptr;
        QVERIFY(badge && badge->isVisible());
        QCOMPARE(list.pixelColor(badge->mapToGlobal(QPoint(badge->width() / 2, 2))).name(), QStringLiteral("#197622"));
        // Further right, past the first screen width: one line, its total, the advance received and the remark.
        QCOMPARE((QStringList{row->GetUnitList().at(6)->GetValue().toString(), row->GetUnitList().at(8)->GetValue().toString(),
                              row->GetUnitList().at(9)->GetValue().toString(), row->GetUnitList().at(10)->GetValue().toString()}),
                 (QStringList{QStringLiteral("1"), QStringLiteral("7.5"), QStringLiteral("7"), remark}));
        window->close();
    }

    // Goods deleted in 物品管理 and saved are offered nowhere after, whichever way the user goes:
    // the till opened for the first time after the save, or open (hidden with F12) since before it,
    // shows them neither in its goods list nor in its restock line, and their typed pinyin opens no
    // line; the material picker of an order's lines tab open since before does not list them; a
    // door/window's single material choice does not offer them. The till still settles a sale of
    // goods that are left.
    void deletedGoodsOfferedNowhere_data()
    {
        QTest::addColumn<QString>("door");
        QTest::addColumn<bool>("openBefore");
        QTest::newRow("till opened after the save") << QStringLiteral("till") << false;
        QTest::newRow("till open before the deletion") << QStringLiteral("till") << true;
        QTest::newRow("order lines' picker open before") << QStringLiteral("order lines") << true;
        QTest::newRow("door/window single choice") << QStringLiteral("choice") << true;
    }
    void deletedGoodsOfferedNowhere()
    {
        QFETCH(QString, door);
        QFETCH(bool, openBefore);
        XCashierPrinterFactory::Scope printers(FilePrinter(root_->FilePath(QStringLiteral("deleted_goods_receipt.pdf"))));
        XModalHook::Scope hook(qav::test::ClickBoxButton(QStringLiteral("结算(回车)")));
        std::unique_ptr<XMainWindow> window = ShownWindow();
        QVERIFY(window);
        // Stored goods of their own per row, shown in the restock line, as start-up loads them.
        static int made = 0;
        ++made;
        const QString name = QStringLiteral("入门发泡胶%1").arg(made);
        const QString pinyin = QStringLiteral("rmfpj%1").arg(made);
        auto* goods = new qav::entity::material::XMaterialEntity(X_APPLICATION.enterprise->GetId(), world_.type);
        goods->SetName(name);
        goods->SetCode(QStringLiteral("FPJ%1").arg(made));
        goods->SetPinyinNameList({pinyin});
        goods->SetIsDisplayPrompt(true);
        qav::core::XInfo stored;
        QVERIFY2(goods->Save(stored), qPrintable(stored.GetInfo()));
        X_APPLICATION.enterprise->AppendMaterial(goods);
        const QString goodsId = goods->GetId();

        XCashierView* till = nullptr;
        qav::ui::view::XJxcOrderItemView* lines = nullptr;
        std::unique_ptr<XChoiceDoorWindow> choice;
        if (door == QLatin1String("till") && openBefore) {
            QVERIFY(ClickRibbon(window.get(), 841));
            till = window->GetCashierView();
            QVERIFY(till);
            QTRY_COMPARE(QGuiApplication::focusWindow(), till->windowHandle());
            Press(Qt::Key_F12);
            QTRY_VERIFY(!till->isVisible());
        } else if (door == QLatin1String("order lines")) {
            qav::test::RunCommand(*window, 838);
            auto* orders = qobject_cast<qav::ui::view::XJxcOrderView*>(qav::test::CurrentView(*window));
            QVERIFY(orders);
            QSet<QString> listed;
            for (auto* order : orders->GetOrders())
                listed.insert(order->GetId());
            QVERIFY(ButtonIn(orders->GetTable(), qav::core::XLanguage::Tr(76)));
            QTest::mouseClick(ButtonIn(orders->GetTable(), qav::core::XLanguage::Tr(76)), Qt::LeftButton);
            QString added;
            for (auto* order : orders->GetOrders())
                if (!listed.contains(order->GetId()))
                    added = order->GetId();
            QVERIFY(!added.isEmpty());
            qav::test::WaitPastCommandBuffer(*window);
            emit orders->GetTable()->OperationBtnClicked(qav::core::XLanguage::Tr(1091), {added});
            QTRY_VERIFY(qobject_cast<qav::ui::view::XJxcOrderItemView*>(qav::test::CurrentView(*window)));
            lines = qobject_cast<qav::ui::view::XJxcOrderItemView*>(qav::test::CurrentView(*window));
        } else if (door == QLatin1String("choice")) {
            choice = std::make_unique<XChoiceDoorWindow>(world_.type, QStringList{world_.apple, goodsId, world_.banana});
        }

        DeleteInCatalogue(*window, goodsId);
        if (QTest::currentTestFailed())
            return;

        QStringList offered;
        if (door == QLatin1String("till")) {
            QVERIFY(ClickRibbon(window.get(), 841));
            till = window->GetCashierView();
            QVERIFY(till);
            QTRY_COMPARE(QGuiApplication::focusWindow(), till->windowHandle());
            QAbstractItemModel* list = till->GetGoodsView()->model();
            for (int row = 0; row < list->rowCount(); ++row)
                offered << list->index(row, 0).data(Qt::DisplayRole).toString();
            offered << till->GetReplenishLabel()->text();
        } else if (door == QLatin1String("order lines")) {
            auto* tabs = window->GetViewDockwidget()->GetTabWidget();
            for (int i = 0; i < tabs->count(); ++i)
                if (window->GetViewDockwidget()->GetView(i) == lines)
                    tabs->setCurrentIndex(i);
            QTRY_COMPARE(qav::test::CurrentView(*window), static_cast<qav::ui::view::XBaseView*>(lines));
            XModalHook::Scope pick([&offered](const XModalHook::Request& request) -> QVariant {
                if (auto* picker = qobject_cast<qav::ui::dialog::XSelectMaterialDialog*>(request.object))
                    for (auto* row : picker->GetTable()->GetTableWidget()->GetRowList())
                        offered << row->GetUnitList().at(0)->GetValue().toString();
                return 0;
            });
            QPushButton* add = ButtonIn(lines->GetTable(), qav::core::XLanguage::Tr(76));
            QVERIFY(add);
            QTest::mouseClick(add, Qt::LeftButton);
            QCOMPARE(lines->GetOrder()->GetItemSize(), 0);
        } else {
            offered = choice->Offered();
        }
        const QString seen = offered.join(QLatin1Char('|'));
        QVERIFY2(!seen.contains(name), qPrintable(seen));
        QVERIFY2(seen.contains(QStringLiteral("B7香蕉")), qPrintable(seen)); // the goods that are left

        if (door == QLatin1String("till")) {
            // The deleted goods' pinyin typed: after the typing pause no goods match and no line opens.
            TypeKeys(pinyin);
            QTRY_COMPARE(till->GetGoodsView()->model()->rowCount(), 0);
            QVERIFY(!till->GetItemEditor()->isVisible());
            Press(Qt::Key_Delete);
            QTRY_VERIFY(till->GetGoodsView()->model()->rowCount() >= 2);
            // Another goods' sale settles.
            QString sale;
            SellThreeA12(till, sale);
            if (QTest::currentTestFailed())
                return;
            QCOMPARE(XAppTestRoot::Count(QStringLiteral("tb_jxc_order"), "id = '" + sale + "' AND process_status = 3"), 1);
            Press(Qt::Key_F12);
            QTRY_VERIFY(!till->isVisible());
        }
        window->close();
    }

    // Goods with an approved stock batch, an approved order line and a project material, deleted
    // in 物品管理 and saved: none of them is offered after. An issue opened before the deletion
    // (出库, 添加, 明细) took a line on the goods' batch through its 添加; after the save its 添加
    // lists the other goods' batch but not this one, the order line picker for both goods lists the
    // other goods' line only (for these goods alone none), a door/window's default material dialog
    // offers the other project materials only.
    // The line, new or stored before the deletion, then gets 出库数量 and 保存: refused with the
    // words that refuse an order line of a deleted material, naming the row as the view shows it,
    // the edit kept unsaved and nothing stored of it; deleted (确定) and saved, no row of it is left.
    // The batch itself stays stored.
    void deletedGoodsStockOfferedNowhere_data()
    {
        QTest::addColumn<bool>("storedBefore");
        QTest::newRow("line added before the deletion") << false;
        QTest::newRow("line stored before the deletion") << true;
    }
    void deletedGoodsStockOfferedNowhere()
    {
        QFETCH(bool, storedBefore);
        using qav::core::XLanguage;
        std::unique_ptr<XMainWindow> window = ShownWindow();
        QVERIFY(window);
        auto* enterprise = X_APPLICATION.enterprise;
        static int made = 0;
        ++made;
        const QString name = QStringLiteral("铜把手%1").arg(made);
        auto* goods = new qav::entity::material::XMaterialEntity(enterprise->GetId(), world_.type);
        goods->SetName(name);
        goods->SetCode(QStringLiteral("TBS%1").arg(made));
        qav::core::XInfo stored;
        QVERIFY2(goods->Save(stored), qPrintable(stored.GetInfo()));
        enterprise->AppendMaterial(goods);
        const QString goodsId = goods->GetId();
        const QString kind = XLanguage::Tr(goods->GetEntityName());
        // Set-up the deletion does not concern: an approved receipt of 10, an approved order of 2
        // (and of 1 A12 beside it).
        qav::entity::jxc::XInStorageEntity receipt(enterprise->GetId(), X_APPLICATION.users->GetId());
        receipt.SetProcessStatus(3);
        receipt.SetSubmitTime(QDateTime::currentDateTime().addDays(-1));
        qav::entity::jxc::XInStorageItemEntity batch(receipt.GetId());
        batch.SetType(2);
        batch.SetMaterialId(goodsId);
        batch.SetAmound(10);
        qav::entity::jxc::XJxcOrderEntity order(enterprise->GetId(), world_.member, X_APPLICATION.users->GetId(),
                                                QStringLiteral("订单%1").arg(made), QString());
        order.SetProcessStatus(3);
        order.SetSubmitTime(QDateTime::currentDateTime());
        qav::entity::jxc::XJxcOrderItemEntity orderLine(enterprise->GetId(), order.GetId(), goodsId);
        orderLine.SetAmound(2);
        qav::entity::jxc::XJxcOrderItemEntity appleLine(enterprise->GetId(), order.GetId(), world_.apple);
        appleLine.SetAmound(1);
        for (qav::core::XBaseEntity* record :
             std::initializer_list<qav::core::XBaseEntity*>{&receipt, &batch, &order, &orderLine, &appleLine})
            QVERIFY2(record->Save(stored), qPrintable(stored.GetInfo()));

        // 出库: a new issue, its 明细, and 添加 picking the goods' batch.
        qav::test::RunCommand(*window, 813);
        auto* issues = qobject_cast<qav::ui::view::XOutStorageView*>(qav::test::CurrentView(*window));
        QVERIFY(issues);
        QSet<QString> listed;
        for (const auto* issue : issues->GetDocuments())
            listed.insert(issue->GetId());
        QVERIFY(ButtonIn(issues->GetTable(), XLanguage::Tr(76)));
        QTest::mouseClick(ButtonIn(issues->GetTable(), XLanguage::Tr(76)), Qt::LeftButton);
        QString issueId;
        for (const auto* issue : issues->GetDocuments())
            if (!listed.contains(issue->GetId()))
                issueId = issue->GetId();
        QVERIFY(!issueId.isEmpty());
        qav::test::WaitPastCommandBuffer(*window);
        emit issues->GetTable()->OperationBtnClicked(XLanguage::Tr(1091), {issueId});
        QTRY_VERIFY(qobject_cast<qav::ui::view::XOutStorageItemView*>(qav::test::CurrentView(*window)));
        QPointer<qav::ui::view::XOutStorageItemView> lines =
            qobject_cast<qav::ui::view::XOutStorageItemView*>(qav::test::CurrentView(*window));
        // 添加 opens the batch picker; its rows are read, and `pick` (when given) is chosen.
        const auto addThroughPicker = [&lines](const QString& pick) {
            QStringList offered;
            XModalHook::Scope hook([&offered, pick](const XModalHook::Request& request) -> QVariant {
                if (auto* picker = qobject_cast<qav::ui::dialog::XSelectInStorageItemDialog*>(request.object)) {
                    offered = qav::test::TableRowIds(picker->GetTable()->GetTableWidget());
                    if (!pick.isEmpty())
                        picker->OperationBtn(XLanguage::Tr(23), {pick});
                }
                return 0;
            });
            QPushButton* add = ButtonIn(lines->GetTable(), XLanguage::Tr(76));
            if (add)
                QTest::mouseClick(add, Qt::LeftButton);
            return offered;
        };
        QVERIFY(addThroughPicker(batch.GetId()).contains(batch.GetId()));
        QCOMPARE(lines->GetEntity()->GetItemList().size(), 1);
        const QString lineId = lines->GetEntity()->GetItemList().first()->GetId();
        const QString storedLine = "id = '" + lineId + "' AND in_storage_item_id = '" + batch.GetId() + "'";
        if (storedBefore) {
            emit lines->GetTable()->SendChange(lineId, QStringLiteral("amound"), QVariant(1.0));
            QTest::mouseClick(qav::test::DockButton(*window, XLanguage::Tr(41)), Qt::LeftButton);
            QTRY_VERIFY(!lines->GetIsChanged());
            QCOMPARE(XAppTestRoot::Count(QStringLiteral("tb_out_storage_item"), storedLine + " AND amound = 1"), 1);
        }

        DeleteInCatalogue(*window, goodsId);
        if (QTest::currentTestFailed())
            return;

        // Back in the issue's 明细 (opened afresh when it held no edits): 添加 offers A12's batch only.
        qav::test::WaitPastCommandBuffer(*window);
        auto* dock = window->GetViewDockwidget();
        dock->GetTabWidget()->setCurrentIndex(dock->GetViewIndex(lines));
        QTRY_VERIFY(qobject_cast<qav::ui::view::XOutStorageItemView*>(qav::test::CurrentView(*window))
                    && qav::test::CurrentView(*window)->GetEntityId() == issueId);
        lines = qobject_cast<qav::ui::view::XOutStorageItemView*>(qav::test::CurrentView(*window));
        const QStringList offered = addThroughPicker(QString());
        QVERIFY2(!offered.contains(batch.GetId()) && offered.contains(world_.batch), qPrintable(offered.join('|')));
        QCOMPARE(lines->GetEntity()->GetItemList().size(), 1);
        QCOMPARE(XAppTestRoot::Count(QStringLiteral("tb_in_storage_item"), "id = '" + batch.GetId() + "'"), 1);

        // The order line picker (of the goods and A12, and of the goods alone) and the default
        // material dialog.
        {
            qav::ui::dialog::XSelectJxcOrderItemDialog both(enterprise->GetId(), {goodsId, world_.apple}, false, nullptr);
            const QStringList rows = qav::test::TableRowIds(both.GetTable()->GetTableWidget());
            QVERIFY2(!rows.contains(orderLine.GetId()) && rows.contains(appleLine.GetId()), qPrintable(rows.join('|')));
            qav::ui::dialog::XSelectJxcOrderItemDialog its(enterprise->GetId(), {goodsId}, false, nullptr);
            QCOMPARE(qav::test::TableRowIds(its.GetTable()->GetTableWidget()), QStringList());
            XChoiceDoorWindow choice(world_.type, {world_.apple, goodsId, world_.banana});
            qav::ui::dialog::XSetDefMaterialDialog defaults(&choice.project, choice.doorWindow.get(), nullptr);
            QStringList names;
            for (auto* row : defaults.GetTable()->GetTableWidget()->GetRowList())
                names << row->GetUnitList().at(1)->GetValue().toString();
            QCOMPARE(names, (QStringList{QStringLiteral("A12苹果"), QStringLiteral("B7香蕉")}));
        }

        // 出库数量 and 保存: refused, nothing stored of the line.
        QStringList said;
        connect(lines.data(), &qav::ui::view::XBaseView::SendCommandMsg, this,
                [&said](qav::core::XInfo& info) { said << info.GetInfo(); });
        QCOMPARE(lines->GetEntity()->GetItemList().first()->GetId(), lineId);
        emit lines->GetTable()->SendChange(lineId, QStringLiteral("amound"), QVariant(2.0));
        QVERIFY(lines->GetIsChanged());
        qav::test::WaitPastCommandBuffer(*window);
        QTest::mouseClick(qav::test::DockButton(*window, XLanguage::Tr(41)), Qt::LeftButton);
        const QString word = XLanguage::Tr(30055).arg(QStringLiteral("第1行"), kind);
        QTRY_VERIFY2(!said.filter(word).isEmpty(), qPrintable(said.join('|') + " / " + word));
        QVERIFY2(!said.contains(XLanguage::Tr(175)), qPrintable(said.join('|')));
        QVERIFY(lines->GetIsChanged());
        QCOMPARE(XAppTestRoot::Count(QStringLiteral("tb_out_storage_item"), storedLine), storedBefore ? 1 : 0);
        QCOMPARE(XAppTestRoot::Count(QStringLiteral("tb_out_storage_item"), storedLine + " AND amound = 2"), 0);

        // The line deleted (确定) and saved: no row of it is left.
        QVERIFY(DeleteRow(lines->GetTable(), lineId));
        QTRY_VERIFY(!lines->GetTable()->GetTableWidget()->GetRowByEntityId(lineId));
        qav::test::WaitPastCommandBuffer(*window);
        QTest::mouseClick(qav::test::DockButton(*window, XLanguage::Tr(41)), Qt::LeftButton);
        QTRY_VERIFY2(!lines->GetIsChanged(), qPrintable(said.join('|')));
        QCOMPARE(XAppTestRoot::Count(QStringLiteral("tb_out_storage_item"), "id = '" + lineId + "'"), 0);
        window->close();
    }
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TstXCashierMainWindow test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_x_cashier_main_window.moc"
