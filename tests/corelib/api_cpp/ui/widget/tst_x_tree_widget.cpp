// Entity tree widget and its items: look-ups, expansion memory, filter, keys, mouse and menus.
#include "../x_ui_test_support.h"
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/ui/widget/x_action.h"
#include "api_cpp/ui/widget/x_tree_widget.h"
#include "api_cpp/ui/widget/x_tree_widget_item.h"
#include <QMenu>
#include <QMimeData>

using qav::core::XLanguage;
using qav::test::ShowExposed;
using namespace qav::ui::custom;

namespace {

// Filled by the destructors of the test entities in the order they run. Entities of a finished
// test add their ids as its fixture goes, which is why init empties the list before the next one.
QStringList destroyedIds;

// A record whose delete and view commands and menu the tests choose; it notes its destruction.
class XTreeTestEntity : public qav::core::XBaseEntity
{
public:
    explicit XTreeTestEntity(const QString& id, int delCommand = 0, int viewCommand = 0)
        : delCommand(delCommand), viewCommand(viewCommand)
    {
        SetId(id);
    }
    // The base part still exists while this body runs, so the id can be read here.
    ~XTreeTestEntity() override { destroyedIds << GetId(); }
    // 0 stands for no delete command: the tree then sends nothing on the delete key.
    int GetDelCommandType() const override { return delCommand; }
    int GetViewCommandType() const override { return viewCommand; }
    QMenu* GetMenu(QWidget* parent) const override
    {
        auto* menu = new QMenu(parent);
        menu->addAction(QStringLiteral("own menu of ") + GetId());
        return menu;
    }

private:
    int delCommand;
    int viewCommand;
};

// A synthetic drop reaches a widget only through Qt's drag manager; the probe calls the handler.
struct XDropProbeTree : XTreeWidget
{
    using XTreeWidget::dropEvent;
};

// project p (1001) > jobs folder p_jobs (1003) > job j (1001) > door d (1001, title "Door 7");
// plus an unregistered top-level item and a registered folder f (1010).
struct XTreeFixture
{
    // The tree owns the items below, and each item owns its entity, so the fixture needs no
    // destructor. The raw pointers dangle once the tree is cleared or an item is deleted, until
    // Fill sets them again.
    XDropProbeTree tree;
    XTreeWidgetItem* project = nullptr;
    XTreeWidgetItem* jobs = nullptr;
    XTreeWidgetItem* job = nullptr;
    XTreeWidgetItem* door = nullptr;
    XTreeWidgetItem* folder = nullptr;
    QTreeWidgetItem* unregistered = nullptr;

    XTreeFixture() { Fill(); }

    // Separate from the constructor so that a test can clear the tree and build the same items
    // anew.
    void Fill()
    {
        project = new XTreeWidgetItem(QStringLiteral("p"), &tree, 1001, QStringLiteral("Project"),
                                      new XTreeTestEntity(QStringLiteral("p"), 301, 3));
        // The folder's own id is p_jobs, but its entity carries the project's id p. Look-ups by
        // item id and by entity id therefore differ here.
        jobs = new XTreeWidgetItem(QStringLiteral("p_jobs"), project, 1003, QStringLiteral("Jobs"),
                                   new XTreeTestEntity(QStringLiteral("p")), QIcon());
        job = new XTreeWidgetItem(QStringLiteral("j"), jobs, 1001, QStringLiteral("Job"),
                                  new XTreeTestEntity(QStringLiteral("j"), 0, 0), QIcon());
        door = new XTreeWidgetItem(QStringLiteral("d"), job, 1001, QStringLiteral("Door 7"),
                                   new XTreeTestEntity(QStringLiteral("d"), 302), QIcon());
        folder = new XTreeWidgetItem(QStringLiteral("f"), &tree, 1010, QStringLiteral("Folder"), nullptr);
        unregistered = new QTreeWidgetItem(&tree, QStringList{QStringLiteral("Loose")});
        // Giving an item a parent puts it into Qt's tree only. append registers it in the list
        // used by look-ups and filter, and this order is the order in which they return items.
        for (XTreeWidgetItem* item : {project, jobs, job, door, folder})
            tree.append(item);
    }
};

// Goes through the registered list, so the loose item never appears. isHidden is the item's own
// flag: a shown item under a collapsed parent still counts as visible.
QStringList Visible(const XTreeWidget& tree)
{
    QStringList titles;
    for (XTreeWidgetItem* item : tree.GetItemList()) {
        if (!item->isHidden())
            titles << item->GetTitle();
    }
    return titles;
}

} // namespace

// Most tests build a fresh XTreeFixture, so the items, the expanded ids and the selection start
// anew; destroyedIds is the state they share.
class TestXTreeWidget : public QObject
{
    Q_OBJECT

private slots:
    void init() { destroyedIds.clear(); }

    void expandedIdsSurviveClearAndRefill()
    {
        XTreeFixture f;
        f.project->setExpanded(true);
        f.jobs->setExpanded(true);
        // Collapsing takes p out of the list, leaving p_jobs; expanding it again appends it, hence
        // the order p_jobs, p.
        f.project->setExpanded(false);
        f.project->setExpanded(true); // expanding again records once, at the end
        f.door->setExpanded(false);   // not in the list: nothing changes
        QCOMPARE(f.tree.GetTreeItemExpandedIdList(), (QList<QString>{"p_jobs", "p"}));
        f.unregistered->setExpanded(true);
        QCOMPARE(f.tree.GetTreeItemExpandedIdList().size(), 2);

        // Clear deletes the items and empties the registered list but keeps the expanded ids, so
        // that a refill can restore the view. The fixture's item pointers must not be used until
        // Fill has run.
        f.tree.Clear();
        QVERIFY(f.tree.GetItemList().isEmpty());
        QCOMPARE(f.tree.topLevelItemCount(), 0);
        QCOMPARE(f.tree.GetTreeItemExpandedIdList(), (QList<QString>{"p_jobs", "p"}));

        f.Fill();
        // New items start collapsed even if their id is remembered; RefreshExpanded has to be
        // called after the refill. Restoring leaves the order of the ids as it was.
        QVERIFY(!f.project->isExpanded());
        f.tree.RefreshExpanded();
        QVERIFY(f.project->isExpanded());
        QVERIFY(f.jobs->isExpanded());
        QVERIFY(!f.job->isExpanded());
        QCOMPARE(f.tree.GetTreeItemExpandedIdList(), (QList<QString>{"p_jobs", "p"}));

        // A list handed in by an owner (from a former tree) keeps ids that have no item.
        XTreeWidget other;
        other.SetTreeItemExpandedIdList({QStringLiteral("gone"), QStringLiteral("x")});
        auto* x = new XTreeWidgetItem(QStringLiteral("x"), &other, 1010, QStringLiteral("X"), nullptr);
        new XTreeWidgetItem(QStringLiteral("x1"), x, 1010, QStringLiteral("X1"), nullptr, QIcon());
        other.append(x);
        other.RefreshExpanded();
        QVERIFY(x->isExpanded());
        QCOMPARE(other.GetTreeItemExpandedIdList(), (QList<QString>{"gone", "x"}));
    }

    void lookupsTakeOnlyRecordItemsWithEntities()
    {
        XTreeFixture f;
        auto* bare = new XTreeWidgetItem(QStringLiteral("bare"), &f.tree, 1001, QStringLiteral("Bare"), nullptr);
        f.tree.append(bare);
        // GetEntityItem asks for a record type and an entity, whereas GetItemById finds a
        // registered item of another type too.
        QCOMPARE(f.tree.GetEntityItem(QStringLiteral("d")), f.door);
        QCOMPARE(f.tree.GetEntityItem(QStringLiteral("p_jobs")), nullptr); // folder type
        QCOMPARE(f.tree.GetEntityItem(QStringLiteral("bare")), nullptr);   // no entity
        QCOMPARE(f.tree.GetItemById(QStringLiteral("p_jobs")), f.jobs);

        QStringList ids;
        for (qav::core::XBaseEntity* entity : f.tree.GetEntityList())
            ids << entity->GetId();
        // The jobs folder also has an entity, with id p; taking it in would list p twice.
        QCOMPARE(ids, (QStringList{"p", "j", "d"}));

        f.tree.Selected(QStringLiteral("p_jobs"));
        QCOMPARE(f.tree.currentItem(), nullptr);
        f.tree.Selected(QStringLiteral("bare")); // a record item without entity is still selectable
        QCOMPARE(f.tree.currentItem(), bare);
        f.tree.Selected(QStringLiteral("d"));
        QCOMPARE(f.tree.currentItem(), f.door);
        // An unknown id leaves the current item alone instead of clearing it.
        f.tree.Selected(QStringLiteral("nothing"));
        QCOMPARE(f.tree.currentItem(), f.door);
    }

    void filterShowsMatchesWithTheirAncestors()
    {
        XTreeFixture f;
        f.unregistered->setHidden(false);

        f.tree.ScreenItem(QStringLiteral("zzz"));
        QVERIFY(Visible(f.tree).isEmpty());
        QVERIFY(!f.unregistered->isHidden()); // not registered: untouched

        f.tree.ScreenItem(QStringLiteral("door")); // case-sensitive
        QVERIFY(Visible(f.tree).isEmpty());

        f.tree.ScreenItem(QStringLiteral("Door"));
        // Only the door matches. Its three ancestors are shown and opened so that it can be
        // reached, and the folder stays hidden.
        QCOMPARE(Visible(f.tree), (QStringList{"Project", "Jobs", "Job", "Door 7"}));
        QVERIFY(f.project->isExpanded() && f.jobs->isExpanded() && f.job->isExpanded());
        QVERIFY(!f.door->isExpanded());
        // The ids are recorded from the match upwards, innermost parent first: j, p_jobs, p.
        QCOMPARE(f.tree.GetTreeItemExpandedIdList(), (QList<QString>{"j", "p_jobs", "p"}));

        f.project->setExpanded(false);
        // An empty filter matches every registered item, so all are shown again. Items with
        // children below them are reopened, even the project collapsed just before; the folder and
        // the door have none and stay closed.
        f.tree.ScreenItem(QString());
        QCOMPARE(Visible(f.tree), (QStringList{"Project", "Jobs", "Job", "Door 7", "Folder"}));
        QVERIFY(f.project->isExpanded());
        QVERIFY(!f.folder->isExpanded() && !f.door->isExpanded());
    }

    void deleteKeySendsOneActionForARecordWithADeleteCommand_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("command"); // 0: nothing is sent
        QTest::newRow("record, Delete") << "d" << int(Qt::Key_Delete) << 302;
        // The period key works like Delete, so both keys need a row.
        QTest::newRow("record, period") << "p" << int(Qt::Key_Period) << 301;
        QTest::newRow("record, other key") << "d" << int(Qt::Key_Backspace) << 0;
        QTest::newRow("delete command 0") << "j" << int(Qt::Key_Delete) << 0;
        QTest::newRow("folder with entity") << "p_jobs" << int(Qt::Key_Delete) << 0;
        QTest::newRow("folder without entity") << "f" << int(Qt::Key_Delete) << 0;
    }
    void deleteKeySendsOneActionForARecordWithADeleteCommand()
    {
        QFETCH(QString, current);
        QFETCH(int, key);
        QFETCH(int, command);
        XTreeFixture f;
        f.tree.expandAll();
        f.tree.setCurrentItem(f.tree.GetItemById(current));
        QList<QStringList> sent;
        // The action's fields are copied to strings while the signal is being delivered, so the
        // test does not depend on the action living any longer. A failed QVERIFY in here leaves
        // only the lambda, and the comparison of the sent list then fails as well.
        connect(&f.tree, &XTreeWidget::SendDelEntity, this, [&sent](QAction* action) {
            auto* x = qobject_cast<XAction*>(action);
            QVERIFY(x);
            QStringList needs;
            for (int need : x->GetNeedList())
                needs << QString::number(need);
            sent << QStringList{QString::number(x->GetCommandOrigin()), QString::number(x->GetCommandType()),
                                needs.join(','), x->GetStrValue(QStringLiteral("curEntityId")), x->text()};
        });
        QTest::keyClick(&f.tree, Qt::Key(key));
        // A sent action carries origin 4, where the menu actions further down carry 2, plus need
        // 1, the id of the current record and no text.
        if (command == 0)
            QCOMPARE(sent, QList<QStringList>{});
        else
            QCOMPARE(sent, (QList<QStringList>{{"4", QString::number(command), "1", current, ""}}));
        QCOMPARE(f.tree.currentItem(), f.tree.GetItemById(current)); // no keyboard navigation
    }

    void ctrlClickTogglesAndRightPressChangesNothing()
    {
        XTreeFixture f;
        // Two items can be selected together only in a mode that allows it.
        f.tree.setSelectionMode(QAbstractItemView::ExtendedSelection);
        f.tree.resize(300, 300);
        QVERIFY(ShowExposed(&f.tree));
        QWidget* viewport = f.tree.viewport();
        // Taken after the tree is shown at its size, because the rectangles depend on the layout.
        // They are in viewport coordinates, so the mouse events go to the viewport and not to the
        // tree.
        const QPoint onProject = f.tree.visualItemRect(f.project).center();
        const QPoint onFolder = f.tree.visualItemRect(f.folder).center();

        QTest::mouseClick(viewport, Qt::LeftButton, {}, onProject);
        QCOMPARE(f.tree.currentItem(), f.project);
        // Ctrl+click changes the selection but not the current item: the folder joins the
        // selection while the project stays current. The next Ctrl+click deselects the project,
        // which is current even so.
        QTest::mouseClick(viewport, Qt::LeftButton, Qt::ControlModifier, onFolder);
        QVERIFY(f.folder->isSelected() && f.project->isSelected());
        QCOMPARE(f.tree.currentItem(), f.project);
        QTest::mouseClick(viewport, Qt::LeftButton, Qt::ControlModifier, onProject);
        QVERIFY(!f.project->isSelected());
        QCOMPARE(f.tree.currentItem(), f.project);

        // A right press must leave the selection as it is: the project under the pointer is not
        // selected again and the folder stays selected.
        QTest::mousePress(viewport, Qt::RightButton, {}, onProject);
        QTest::mouseRelease(viewport, Qt::RightButton, {}, onProject);
        QVERIFY(!f.project->isSelected() && f.folder->isSelected());
        QCOMPARE(f.tree.currentItem(), f.project);
    }

    void hoverAndDropAreAnnounced()
    {
        XTreeFixture f;
        f.folder->SetHelpType(42);
        f.tree.setDragDropMode(QAbstractItemView::InternalMove);
        f.tree.resize(300, 300);
        QVERIFY(ShowExposed(&f.tree));
        QSignalSpy help(&f.tree, &XTreeWidget::SendHelpType);
        // A move event straight to the viewport: the shared X server's pointer is not needed.
        const QPoint onFolder = f.tree.visualItemRect(f.folder).center();
        QMouseEvent move(QEvent::MouseMove, onFolder, f.tree.viewport()->mapToGlobal(onFolder), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(f.tree.viewport(), &move);
        QCOMPARE(help.count(), 1);
        QCOMPARE(help.last().at(0).toInt(), 42);

        QSignalSpy dropped(&f.tree, &XTreeWidget::SendDrop);
        // Top-level row 1 is the folder, after the project in row 0. mimeData hands over a new
        // object, and as no drag takes it, the unique_ptr has to free it.
        std::unique_ptr<QMimeData> mime(f.tree.model()->mimeData({f.tree.model()->index(1, 0)}));
        const QPoint target = f.tree.visualItemRect(f.project).center();
        QDropEvent drop(target, Qt::MoveAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
        f.tree.dropEvent(&drop);
        // The signal comes once for the drop, whose target is the project row.
        QCOMPARE(dropped.count(), 1);
    }

    void menuAndViewCommandByItemType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("withEntity");
        QTest::addColumn<QString>("menu"); // "" no menu; "sub/action:command" otherwise
        QTest::addColumn<int>("viewCommand");
        const QString open = XLanguage::Tr(79);
        // For 1001 both the menu and the view command, 55, come from the entity. The other types
        // have fixed results that ignore the entity's 55.
        QTest::newRow("1001") << 1001 << true << "own menu of e" << 55;
        QTest::newRow("1001 no entity") << 1001 << false << "" << 0;
        QTest::newRow("1003") << 1003 << true << XLanguage::Tr(2) + "/" + XLanguage::Tr(5) + ":101" << 0;
        QTest::newRow("1003 no entity") << 1003 << false << "" << 0; // mended: used to crash
        QTest::newRow("1004") << 1004 << true << XLanguage::Tr(2) + "/" + XLanguage::Tr(287) + ":201" << 0;
        QTest::newRow("1006") << 1006 << true << open + ":4" << 4;
        QTest::newRow("1008") << 1008 << true << open + ":107" << 107;
        QTest::newRow("1008 no entity") << 1008 << false << "" << 0;
        QTest::newRow("1009") << 1009 << true << open + ":114" << 114;
        QTest::newRow("1012") << 1012 << true << open + ":105" << 105;
        QTest::newRow("1013") << 1013 << true << open + ":105" << 105;
        QTest::newRow("1014") << 1014 << true << "" << 5;
        QTest::newRow("1015") << 1015 << true << "" << 6;
        QTest::newRow("1016") << 1016 << true << open + ":7" << 7;
        QTest::newRow("1017") << 1017 << true << open + ":8" << 8;
        QTest::newRow("1018") << 1018 << true << "" << 9;
        QTest::newRow("1020") << 1020 << true << open + ":502" << 502;
        // These types give neither menu nor command even with an entity; 999 stands among them as
        // a type that no other row uses.
        for (int type : {1002, 1007, 1010, 1019, 1021, 1023, 1024, 1025, 999})
            QTest::newRow(qPrintable(QString::number(type))) << type << true << "" << 0;
    }
    void menuAndViewCommandByItemType()
    {
        QFETCH(int, type);
        QFETCH(bool, withEntity);
        QFETCH(QString, menu);
        QFETCH(int, viewCommand);
        XTreeWidget tree;
        // Declared after the tree, so it is destroyed first and takes itself out of the tree. In
        // the other order the tree would delete an item that lives on the stack.
        XTreeWidgetItem item(QStringLiteral("i"), &tree, type, QStringLiteral("T"),
                             withEntity ? new XTreeTestEntity(QStringLiteral("e"), 0, 55) : nullptr);
        QCOMPARE(item.GetItemType(), type);
        QCOMPARE(item.GetViewCommandType(), viewCommand);
        QWidget owner;
        // The menu has both a parent and a unique_ptr. This is sound because it is declared after
        // owner and so goes first, removing itself from the owner's children.
        std::unique_ptr<QMenu> built(item.GetMenu(&owner));
        if (menu.isEmpty()) {
            QVERIFY(!built);
            return;
        }
        QVERIFY(built);
        QCOMPARE(built->parent(), &owner);
        QCOMPARE(built->actions().size(), 1);
        // A record's menu is the entity's own and holds a plain QAction, so the XAction checks
        // below do not apply to it.
        if (type == 1001) {
            QCOMPARE(built->actions().at(0)->text(), menu);
            return;
        }
        QAction* entry = built->actions().at(0);
        QString path;
        // Some types wrap the action in a submenu. Its title and a slash then lead the path: type
        // 1003 gives the text of Tr(2), a slash, the text of Tr(5) and :101.
        if (entry->menu()) {
            path = entry->menu()->title() + "/";
            QCOMPARE(entry->menu()->actions().size(), 1);
            entry = entry->menu()->actions().at(0);
        }
        auto* action = qobject_cast<XAction*>(entry);
        QVERIFY(action);
        QCOMPARE(path + action->text() + ":" + QString::number(action->GetCommandType()), menu);
        QCOMPARE(action->GetCommandOrigin(), 2);
        QCOMPARE(action->GetNeedList(), (QList<qav::core::XCommandNeedType>{1}));
        // curEntityId is the entity's id e, not the item's id i.
        QCOMPARE(action->GetConstParam(), (QMap<QString, QVariant>{{QStringLiteral("curEntityId"), QStringLiteral("e")}}));
    }

    void semiFinishedItemMergesItsParametersIntoItsAction()
    {
        XTreeWidget tree;
        XTreeWidgetItem item(QStringLiteral("i"), &tree, 1020, QStringLiteral("T"), new XTreeTestEntity(QStringLiteral("e")));
        // The item's parameters are merged in when the menu is built, so the action carries
        // type_id 3 beside the curEntityId it gets anyway.
        item.AppendParam(QStringLiteral("type_id"), 3);
        std::unique_ptr<QMenu> menu(item.GetMenu(nullptr));
        auto* action = qobject_cast<XAction*>(menu->actions().at(0));
        QCOMPARE(action->GetConstParam(), (QMap<QString, QVariant>{{QStringLiteral("curEntityId"), QStringLiteral("e")},
                                                                   {QStringLiteral("type_id"), 3}}));
        // On a clash the item's parameter wins over the entity's id. The menu has to be built
        // again to see it, and reset deletes the old menu with its action, so the pointer must be
        // fetched anew.
        item.AppendParam(QStringLiteral("curEntityId"), QStringLiteral("mine"));
        menu.reset(item.GetMenu(nullptr));
        action = qobject_cast<XAction*>(menu->actions().at(0));
        QCOMPARE(action->GetStrValue(QStringLiteral("curEntityId")), QStringLiteral("mine"));
    }

    void itemTextMatchAndOwnership()
    {
        XTreeFixture f;
        f.door->setText(1, QStringLiteral("second column"));
        // An empty text is contained in every item; the empty filter relies on this to show all of
        // them. The match covers the second column too and heeds case.
        QVERIFY(f.door->IsTextContain(QString()));
        QVERIFY(f.door->IsTextContain(QStringLiteral("oor")));
        QVERIFY(f.door->IsTextContain(QStringLiteral("second")));
        QVERIFY(!f.door->IsTextContain(QStringLiteral("door")));

        // The item's destructor frees its entity before Qt's base destructor deletes the children,
        // which gives j and then d. Both items also leave the registered list.
        delete f.job; // its entity first, then the door with its own
        QCOMPARE(destroyedIds, (QStringList{"j", "d"}));
        QStringList listed;
        for (XTreeWidgetItem* item : f.tree.GetItemList())
            listed << item->GetId();
        QCOMPARE(listed, (QStringList{"p", "p_jobs", "f"}));
        f.tree.ScreenItem(QStringLiteral("Door")); // scans the list: must not touch the deleted items
        // With the door gone nothing matches, so the three items left, p, p_jobs and f, are all
        // hidden.
        QVERIFY(Visible(f.tree).isEmpty());
        delete f.folder; // no entity: nothing more is destroyed
        QCOMPARE(destroyedIds.size(), 2);
    }
};

// Returns 0 when all tests pass and nonzero otherwise; the caller must have created the
// QApplication.
int RunXTreeWidgetTests(int argc, char** argv)
{
    TestXTreeWidget test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x_tree_widget.moc"
