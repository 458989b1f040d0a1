// The accounting cost tree in real widgets on SQLite and MariaDB: categories added through the
// context menu (acting on the item under the cursor), edited through the editors, saved; a deleted
// category takes its stored sub-categories along.
#include "api_cpp/entity/financial/x_accounting_cost_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/financial/x_accounting_cost_service.h"
#include "api_cpp/ui/widget/x_bool_edit_widget.h"
#include "api_cpp/ui/widget/x_line_edit.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_cpp/ui/widget/x_text_edit.h"
#include "api_cpp/ui/widget/x_tree_widget.h"
#include "api_cpp/ui/widget/x_tree_widget_item.h"
#include "ui/view/jxc/x_accounting_cost_view.h"
#include "x_test_database.h"
#include "x_test_support.h"
#include <QCheckBox>
#include <QMenu>
#include <QtTest>

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::financial::XAccountingCostEntity;
using qav::ui::custom::XModalHook;
using qav::ui::view::XAccountingCostView;

namespace {

const QString ENTERPRISE = QStringLiteral("e1");

QStringList TreeTexts(qav::ui::custom::XTreeWidget* tree)
{
    QStringList texts;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        texts << (*it)->text(0);
    return texts;
}

QTreeWidgetItem* ItemOf(qav::ui::custom::XTreeWidget* tree, const QString& text)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if ((*it)->text(0) == text)
            return *it;
    return nullptr;
}

// Opens the context menu at `item` (or an empty spot) and picks the entry `caption`; returns the
// entries the menu offered.
QStringList Menu(XAccountingCostView& view, QTreeWidgetItem* item, const QString& caption)
{
    auto* tree = view.GetTree();
    const QPoint pos = item ? tree->visualItemRect(item).center() : QPoint(5, tree->viewport()->height() - 5);
    QStringList offered;
    XModalHook::Scope scope([&offered, &caption](const XModalHook::Request& request) -> QVariant {
        if (auto* menu = qobject_cast<QMenu*>(request.object))
            for (QAction* action : menu->actions())
                offered << action->text();
        return caption;
    });
    view.TreeRightMenu(pos);
    return offered;
}

} // namespace

class TestAccountingCostView : public QObject
{
    Q_OBJECT
public:
    explicit TestAccountingCostView(qav::core::XDataSourceType type) : type_(type) {}

private slots:
    void initTestCase()
    {
        XLanguage::LANGUAGE_TYPE = 0;
        QString why;
        QVERIFY2(db_.Open(type_, QStringLiteral("accounting_cost"),
                          {"XAccountingCostEntity", "XUsersLogEntity", "XSystemLogEntity"}, &why),
                 qPrintable(why));
    }
    void init()
    {
        QString why;
        QVERIFY2(db_.Reset(&why), qPrintable(why));
    }
    void cleanupTestCase() { db_.Close(); }

    void buildEditAndSave();
    void deletedCategoryTakesItsSubCategories();

private:
    std::unique_ptr<XAccountingCostView> Open()
    {
        auto view = std::make_unique<XAccountingCostView>(nullptr);
        view->SetEnterpriseId(ENTERPRISE);
        XInfo info;
        view->InitUiAndData(info);
        view->resize(800, 400);
        view->show();
        if (!QTest::qWaitForWindowExposed(view.get()))
            qWarning("not exposed");
        return view;
    }
    int Rows() const { return db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_accounting_cost")).toInt(); }

    qav::core::XDataSourceType type_;
    qav::test::XTestDatabase db_;
};

// An empty tree shows its first level-1 category at once; only over an item does the menu offer the
// peer, sub and delete entries; the editors rename and mark, filling them changes nothing; the save
// stores the tree with its parent links.
void TestAccountingCostView::buildEditAndSave()
{
    auto view = Open();
    const QString fresh = XLanguage::Tr(1064);
    QCOMPARE(Menu(*view, nullptr, XLanguage::Tr({2, 1102})), QStringList{XLanguage::Tr({2, 1102})});
    QCOMPARE(TreeTexts(view->GetTree()), QStringList{fresh});
    QVERIFY(view->GetIsChanged());

    // Typing with no category chosen changes nothing.
    view->TextEdited(QStringLiteral("无主"), view->GetNameEdit());
    QCOMPARE(view->GetRoots().first()->GetName(), fresh);

    QTreeWidgetItem* first = ItemOf(view->GetTree(), fresh);
    view->TreeItemClicked(first, 0);
    QCOMPARE(view->GetCurrent(), view->GetRoots().first());
    QCOMPARE(view->GetNameEdit()->text(), fresh);
    view->TextEdited(QStringLiteral("差旅"), view->GetNameEdit());
    view->GetInStorageEdit()->GetCheckBox()->click();
    QCOMPARE(TreeTexts(view->GetTree()), QStringList{QStringLiteral("差旅(") + XLanguage::Tr(104) + ")"});

    const QStringList offered = Menu(*view, view->GetTree()->topLevelItem(0), XLanguage::Tr({2, 1100}));
    QCOMPARE(offered, (QStringList{XLanguage::Tr({2, 1102}), XLanguage::Tr({2, 1099}), XLanguage::Tr({2, 1100}),
                                   XLanguage::Tr(77), XLanguage::Tr(1066)}));
    QCOMPARE(view->GetRoots().first()->GetSubList().size(), 1);
    Menu(*view, view->GetTree()->topLevelItem(0), XLanguage::Tr({2, 1099}));
    QCOMPARE(view->GetRoots().size(), 2);

    view->Save();
    QVERIFY(!view->GetIsChanged());
    QCOMPARE(Rows(), 3);
    const XAccountingCostEntity* sub = view->GetRoots().first()->GetSubList().first();
    QCOMPARE(db_.Scalar(QStringLiteral("SELECT parent_id FROM tb_accounting_cost WHERE id = '%1'").arg(sub->GetId()))
                 .toString(),
             view->GetRoots().first()->GetId());
    QVERIFY(view->grab().save(qav::test::ScreenshotPath(db_.GetIsMySql() ? "accounting_cost_mysql.png"
                                                                         : "accounting_cost.png")));

    // Reopened: the sub-category inherits the mark, and filling the editors marks nothing changed.
    view = Open();
    QVERIFY(TreeTexts(view->GetTree()).contains(fresh + "(" + XLanguage::Tr(104) + ")"));
    view->TreeItemClicked(view->GetTree()->topLevelItem(0), 0);
    QVERIFY(!view->GetIsChanged());
}

// A stored category A with its stored sub-category B: delete A through the menu, Save, both gone.
void TestAccountingCostView::deletedCategoryTakesItsSubCategories()
{
    auto& service = qav::service::financial::XAccountingCostService::GetService();
    XAccountingCostEntity a(ENTERPRISE, QStringLiteral("A"), QString());
    XAccountingCostEntity b(ENTERPRISE, QStringLiteral("B"), QString());
    b.SetParentId(a.GetId());
    XAccountingCostEntity c(ENTERPRISE, QStringLiteral("C"), QString());
    XInfo info;
    QVERIFY(service.Save(&a, false, info) && service.Save(&b, false, info) && service.Save(&c, false, info));
    auto view = Open();
    view->GetTree()->expandAll();
    QVERIFY(TreeTexts(view->GetTree()).contains(QStringLiteral("B")));
    Menu(*view, ItemOf(view->GetTree(), QStringLiteral("A")), XLanguage::Tr(77));
    QCOMPARE(TreeTexts(view->GetTree()), QStringList{QStringLiteral("C")});
    QVERIFY(view->GetIsChanged());
    view->Save();
    QCOMPARE(Rows(), 1);
    QCOMPARE(db_.Scalar(QStringLiteral("SELECT name FROM tb_accounting_cost")).toString(), QStringLiteral("C"));
}

int main(int argc, char** argv)
{
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    QApplication app(argc, argv);
    int failed = 0;
    {
        TestAccountingCostView sqlite(qav::core::XDST_SQLITE);
        failed += QTest::qExec(&sqlite, argc, argv);
    }
    {
        TestAccountingCostView mysql(qav::core::XDST_MYSQL);
        failed += QTest::qExec(&mysql, argc, argv);
    }
    return failed;
}

#include "tst_x_accounting_cost_view.moc"
