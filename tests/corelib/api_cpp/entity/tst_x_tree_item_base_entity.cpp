// Tree item entity: building the tree from a flat list, look-ups, path text, tree widget filling.
#include "api_cpp/entity/x_tree_item_base_entity.h"
#include "api_cpp/ui/widget/x_tree_widget.h"
#include "api_cpp/ui/widget/x_tree_widget_item.h"
#include <QPointer>
#include <QtTest>
#include <memory>

using qav::core::NULL_STRING;
using qav::core::XTreeItemBaseEntity;
using qav::ui::custom::XTreeWidget;
using qav::ui::custom::XTreeWidgetItem;

namespace {
// Checks how a flat list of tree nodes becomes an owned tree and how that tree fills a tree
// widget. The cases make nodes with Node, link them with RecurAppendData and compare the outcome
// through Names for entity lists or Shown for widget items. Nodes are raw pointers: once linked, a
// parent deletes its children, so a case frees the roots and, separately, the nodes that stayed
// outside the tree. RunXTreeItemBaseEntityTests runs the class for a caller that has already set
// up the application.
XTreeItemBaseEntity* Node(const QString& name, const QString& parentId, int sort = 0)
{
    auto* node = new XTreeItemBaseEntity(QStringLiteral("e1"), name, QString());
    // The id follows from the name, so a case can name a parent before that node exists: "C-id" as
    // parent id refers to the node called "C".
    node->SetId(name + QStringLiteral("-id"));
    node->SetParentId(parentId);
    node->SetSort(sort);
    return node;
}

QStringList Names(const QList<XTreeItemBaseEntity*>& nodes)
{
    QStringList names;
    for (const XTreeItemBaseEntity* node : nodes)
        names << node->GetName();
    return names;
}

// Texts of the tree's items, depth-first, indented by level.
QStringList Shown(QTreeWidgetItem* item, int level = 0)
{
    QStringList lines;
    for (int i = 0; i < item->childCount(); ++i) {
        // Level 0 gets no dot and level 1 gets one, so a child c0 of a top-level item reads ".c0".
        // The item's own line comes before those of its children.
        lines << QString(level, QLatin1Char('.')) + item->child(i)->text(0);
        lines << Shown(item->child(i), level + 1);
    }
    return lines;
}
} // namespace

class TestXTreeItemBaseEntity : public QObject
{
    Q_OBJECT
private slots:
    void newNodeDefaults()
    {
        const XTreeItemBaseEntity node;
        QCOMPARE(node.GetParentId(), NULL_STRING);
        QCOMPARE(node.GetEnterpriseId(), NULL_STRING);
        // The order counts as well as the names, since the two vectors are compared element by
        // element.
        QCOMPARE(node.GetMappingProperties(),
                 (QVector<QString>{"id", "createtime", "name", "parent_id", "remark", "enterprise_id", "sort", "type"}));
        QCOMPARE(node.GetTableName(), QStringLiteral("tb_tree_item_base"));
        const XTreeItemBaseEntity named(QStringLiteral("e"), QStringLiteral("N"), QStringLiteral("r"));
        QCOMPARE(named.GetEnterpriseId(), QStringLiteral("e"));
        QCOMPARE(named.GetRemark(), QStringLiteral("r"));
        QCOMPARE(named.GetName(), QStringLiteral("N"));
    }

    // R <- C <- G, an orphan O, and a second root S listed before its child T.
    void buildsTreeFromFlatList()
    {
        // The order is deliberately awkward: G comes before its parent C, and C before its parent
        // R, so linking must not depend on parents being listed first.
        QList<XTreeItemBaseEntity*> all{Node("G", "C-id"), Node("O", "nobody"), Node("T", "S-id"),
                                        Node("R", NULL_STRING), Node("C", "R-id"), Node("S", NULL_STRING)};
        // No root reaches O, so deleting the roots does not free it. The smart pointer does, also
        // when a check below leaves the function early.
        const std::unique_ptr<XTreeItemBaseEntity> orphan(all.at(1));
        QList<XTreeItemBaseEntity*> roots;
        // With nullptr as the starting parent, the nodes whose parent id is NULL_STRING end up in
        // roots. O has an unknown parent id and is left out.
        XTreeItemBaseEntity::RecurAppendData(nullptr, all, roots);
        QCOMPARE(Names(roots), (QStringList{"R", "S"}));
        QCOMPARE(Names(roots.at(0)->GetSubList()), QStringList{"C"});
        QCOMPARE(Names(roots.at(0)->GetSubList().at(0)->GetSubList()), QStringList{"G"});
        QCOMPARE(Names(roots.at(1)->GetSubList()), QStringList{"T"});
        QVERIFY(orphan->GetParent() == nullptr);
        for (const XTreeItemBaseEntity* node : all) {
            // Linking must not look like an edit: the state stays 2 and no property is noted for
            // an update. Compare AppendSub further down, which does record a change.
            QCOMPARE(node->GetEntityState(), 2);
            QVERIFY(node->GetUpdatePropertyNameVector().isEmpty());
        }
        XTreeItemBaseEntity* g = all.at(0);
        // The path is built from the parent pointers, so this also shows that RecurAppendData set
        // them on both levels.
        QCOMPARE(g->GetFullName(), QStringLiteral("[R]->[C]->[G]"));
        QCOMPARE(roots.at(0)->GetFullName(), QStringLiteral("[R]"));
        // The look-up starts at the roots and descends: G sits two levels down. O exists in the
        // flat list but not in the tree, hence the nullptr two lines on.
        QCOMPARE(XTreeItemBaseEntity::GetByList(roots, QStringLiteral("G-id")), g);
        QCOMPARE(XTreeItemBaseEntity::GetByList(roots, QStringLiteral("T-id")), all.at(2));
        QCOMPARE(XTreeItemBaseEntity::GetByList(roots, QStringLiteral("O-id")), nullptr);

        // Destroying a root deletes its subtree.
        QPointer<XTreeItemBaseEntity> child(all.at(4));
        QPointer<XTreeItemBaseEntity> grandchild(g);
        // takeFirst removes R from the list before it is deleted, so qDeleteAll below meets only
        // S. From here on, the entries for R, C and G in the flat list are dangling.
        delete roots.takeFirst();
        QVERIFY(child.isNull());
        QVERIFY(grandchild.isNull());
        qDeleteAll(roots);
    }

    // Rows with a repeated id or circular parent ids must not make a node owned twice or recurse
    // without end.
    void badRowsStayBounded()
    {
        XTreeItemBaseEntity* root = Node("R", NULL_STRING);
        // The twin's parent id equals its own id too. Matching by id alone would make it its own
        // child and the descent R, twin, twin would not end.
        XTreeItemBaseEntity* twin = Node("R", "R-id"); // same id as its parent
        // A and B name each other as parent, so no walk from a root arrives at them. They stay
        // unowned and are deleted one by one at the end.
        XTreeItemBaseEntity* a = Node("A", "B-id");
        XTreeItemBaseEntity* b = Node("B", "A-id");
        QList<XTreeItemBaseEntity*> all{root, twin, a, b};
        QList<XTreeItemBaseEntity*> roots;
        XTreeItemBaseEntity::RecurAppendData(nullptr, all, roots);
        QCOMPARE(roots, QList<XTreeItemBaseEntity*>{root});
        QCOMPARE(root->GetSubList(), QList<XTreeItemBaseEntity*>{twin});
        // The twin carries the id that the twin itself asks for, yet it must not be hung below
        // itself or take over a child of root.
        QVERIFY(twin->GetSubList().isEmpty());
        // Building again over the linked nodes adds no second link.
        QList<XTreeItemBaseEntity*> again;
        XTreeItemBaseEntity::RecurAppendData(nullptr, all, again);
        QCOMPARE(root->GetSubList().size(), 1);
        // This also deletes the twin, which root owns. Deleting the twin separately would free it
        // twice.
        delete root;
        delete a;
        delete b;
    }

    void appendRemoveAndReplaceChildren()
    {
        const std::unique_ptr<XTreeItemBaseEntity> parent(Node("P", NULL_STRING));
        XTreeItemBaseEntity* child = Node("K", "elsewhere");
        // State 2 is the starting point for change tracking: after AppendSub the state is 1 and
        // the new parent id is the one recorded property.
        child->SetEntityState(2);
        parent->AppendSub(child);
        QCOMPARE(child->GetParentId(), QStringLiteral("P-id"));
        QCOMPARE(child->GetEntityState(), 1);
        QCOMPARE(child->GetUpdatePropertyNameVector(), QVector<QString>{"parent_id"});
        QCOMPARE(child->GetFullName(), QStringLiteral("[K]")); // the pointer is not linked
        // A null child is ignored: the list keeps its single entry instead of gaining an empty
        // one.
        parent->AppendSub(nullptr);
        QCOMPARE(parent->GetSubList().size(), 1);

        // Removing takes the child out of the list without deleting it. Until it is appended again
        // below, no parent would free it.
        parent->RemoveSub(child);
        QVERIFY(parent->GetSubList().isEmpty());
        // A QPointer turns null when its object is destroyed, which lets the checks after
        // SetSubList tell a kept child from a deleted one without touching freed memory.
        QPointer<XTreeItemBaseEntity> kept(child);
        XTreeItemBaseEntity* other = Node("L", "P-id");
        QPointer<XTreeItemBaseEntity> dropped(other);
        parent->AppendSub(child);
        parent->AppendSub(other);
        QList<XTreeItemBaseEntity*> replacement{child, Node("M", "P-id")};
        parent->SetSubList(replacement); // keeps K, deletes L, adopts M
        QVERIFY(!kept.isNull());
        QVERIFY(dropped.isNull());
        QCOMPARE(Names(parent->GetSubList()), (QStringList{"K", "M"}));
    }

    void copyHasNoLinks()
    {
        const std::unique_ptr<XTreeItemBaseEntity> parent(Node("P", NULL_STRING));
        XTreeItemBaseEntity* child = Node("K", "P-id");
        // Set by hand because AppendSub leaves the parent pointer alone. Without it, the check
        // that the copy has no parent would prove nothing.
        child->SetParent(parent.get());
        child->SetSort(4);
        child->SetType(2);
        parent->AppendSub(child);
        const std::unique_ptr<XTreeItemBaseEntity> copy(parent->Clone());
        // Both the original and the copy are deleted at the end of the case. If the copy listed
        // the same child, that child would be deleted twice.
        QVERIFY(copy->GetSubList().isEmpty());
        const std::unique_ptr<XTreeItemBaseEntity> childCopy(child->Clone());
        QCOMPARE(childCopy->GetParent(), nullptr);
        QCOMPARE(childCopy->GetSort(), 4);
        QCOMPARE(childCopy->GetType(), 2);
        QCOMPARE(childCopy->GetParentId(), QStringLiteral("P-id"));
        // A clone stands for the same record: it keeps the id as well as the plain values, and
        // drops just the links to other nodes.
        QCOMPARE(childCopy->GetId(), child->GetId());
    }

    void fillsTreeWidgetSortedWithoutDeletedNodes()
    {
        // The sort values contradict the list order on both levels: R (1) is listed before Q (0),
        // and c2 before c0 and c1.
        QList<XTreeItemBaseEntity*> all{Node("R", NULL_STRING, 1), Node("c2", "R-id", 2), Node("c0", "R-id", 0),
                                        Node("c1", "R-id", 1), Node("gone", "R-id", 0), Node("under gone", "gone-id"),
                                        Node("Q", NULL_STRING, 0)};
        QList<XTreeItemBaseEntity*> roots;
        XTreeItemBaseEntity::RecurAppendData(nullptr, all, roots);
        // Marked after the tree was built, so the node is still linked below R and it is the
        // filling that has to skip it, together with its child.
        all.at(4)->SetEntityDel();
        XTreeWidget widget;
        XTreeItemBaseEntity::UpdateTreeWidgetShow(roots, &widget);
        QCOMPARE(Shown(widget.invisibleRootItem()), (QStringList{"Q", "R", ".c0", ".c1", ".c2"}));
        QCOMPARE(Names(roots), (QStringList{"Q", "R"})); // the caller's list is sorted in place
        // Q, R, c0, c1 and c2 make five. The list covers nested items too, not just the top level.
        QCOMPARE(widget.GetItemList().size(), 5);
        XTreeWidgetItem* c1 = widget.GetItemById(QStringLiteral("c1-id"));
        QVERIFY(c1);
        QCOMPARE(c1->type(), 1001);
        // Filling from entities does not attach them to the items, so code that gets an item from
        // this widget must find the entity by id.
        QCOMPARE(c1->GetEntity(), nullptr);

        // Refilling keeps the expanded branches open.
        widget.GetItemById(QStringLiteral("R-id"))->setExpanded(true);
        XTreeItemBaseEntity::UpdateTreeWidgetShow(roots, &widget);
        // The item is looked up again by id after the refill; a pointer kept from before might
        // belong to an item that no longer exists.
        QVERIFY(widget.GetItemById(QStringLiteral("R-id"))->isExpanded());
        // Still five: the second filling replaces the first instead of adding to it.
        QCOMPARE(widget.GetItemList().size(), 5);

        // Deleting an item takes it and its children out of the item list.
        delete widget.GetItemById(QStringLiteral("R-id"));
        // R and its three children leave, 5 - 4 = 1, and Q remains.
        QCOMPARE(widget.GetItemList().size(), 1);
        QCOMPARE(widget.GetItemById(QStringLiteral("c0-id")), nullptr);

        QList<XTreeItemBaseEntity*> none;
        XTreeItemBaseEntity::UpdateTreeWidgetShow(none, &widget); // nothing to show: left as it is
        QCOMPARE(widget.GetItemList().size(), 1);
        // A null widget is accepted and nothing happens; the test passes by not crashing.
        XTreeItemBaseEntity::UpdateTreeWidgetShow(roots, nullptr);
        qDeleteAll(roots);
    }
};

// Returns the result of qExec, which is 0 when no check failed. One case creates a widget, so a
// QApplication must exist before the call; qExec does not make one.
int RunXTreeItemBaseEntityTests(int argc, char** argv)
{
    TestXTreeItemBaseEntity test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x_tree_item_base_entity.moc"
