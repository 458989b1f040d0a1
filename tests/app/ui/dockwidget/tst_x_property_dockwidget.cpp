// The property dock on entities whose rows the test chooses, fed by a dock that records the edits.
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/other/x_entity_property.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include "api_cpp/ui/widget/x_combo_box.h"
#include "resources/x_app_resources.h"
#include "ui/dockwidget/x_property_dockwidget.h"
#include <QLabel>
#include <QSplitter>
#include <QVBoxLayout>
#include <QtTest>

using qav::core::XBaseEntity;
using qav::core::XEntityProperty;
using qav::core::XInfo;
using qav::ui::dockwidget::XBaseDockwidget;
using qav::ui::dockwidget::XPropertyDockwidget;

namespace {

// An entity that gives the rows it was made with and is titled by its name.
class RowEntity : public XBaseEntity
{
public:
    RowEntity(const QString& name, QVector<XEntityProperty> rows) : rows_(std::move(rows)) { SetName(name); }
    void GetEntityProperty(QVector<XEntityProperty>& rows) override { rows = rows_; }
    void ToTitle(XInfo& info) override { info.Append(GetName()); }

private:
    QVector<XEntityProperty> rows_;
};

XEntityProperty Row(const QString& name, const QVariant& value, int sort = -1, bool readOnly = false)
{
    XEntityProperty row({QVariant(name + QStringLiteral("标题"))}, value);
    row.propertyName = name;
    row.sort = sort;
    row.isReadOnly = readOnly;
    return row;
}

// A dock that records every edit routed to it and can refuse them.
class RecordingDock : public XBaseDockwidget
{
public:
    using XBaseDockwidget::XBaseDockwidget;
    using XBaseDockwidget::PropertyChanged;
    bool PropertyChanged(const QVector<QString>& ids, const QVector<QString>& names, const QVector<QVariant>& values,
                         XInfo& info) override
    {
        editedIds += ids;
        editedNames += names;
        editedValues += values;
        if (refuse) {
            info.Append(QStringLiteral("拒绝"));
            return false;
        }
        return true;
    }
    void PropertySelectedEntity(const QString& id) override { selected.append(id); }
    QVector<QString> editedIds;
    QVector<QString> editedNames;
    QVector<QVariant> editedValues;
    QStringList selected;
    bool refuse = false;
};

QStringList Names(XPropertyDockwidget& dock)
{
    QStringList names;
    for (auto* row : dock.GetPropertyTable()->GetTableWidget()->GetRowList())
        names.append(row->GetPropertyName());
    return names;
}

qav::ui::custom::XTableRow* RowNamed(XPropertyDockwidget& dock, const QString& name)
{
    for (auto* row : dock.GetPropertyTable()->GetTableWidget()->GetRowList())
        if (row->GetPropertyName() == name)
            return row;
    return nullptr;
}

QStringList SelectorTexts(XPropertyDockwidget& dock)
{
    QStringList texts;
    for (int i = 0; i < dock.GetEntitySelector()->count(); ++i)
        texts.append(dock.GetEntitySelector()->itemText(i));
    return texts;
}

} // namespace

class TstXPropertyDockwidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qav::InitAppResources(); }

    // Rows numbered 2 and 0 by the entity and two unnumbered ones show as 0, 1, 2, 3; the selector
    // sorts titles by their numbers; an offer again keeps the shown entity.
    void NumberingAndSelector()
    {
        XPropertyDockwidget dock(nullptr);
        RecordingDock source(nullptr);
        dock.ConnectSourceDock(&source);
        RowEntity p10(QStringLiteral("P10"), {Row("a", 1, 2), Row("b", 2), Row("c", 3, 0), Row("d", 4)});
        RowEntity p2(QStringLiteral("P2"), {Row("x", 1)});
        emit source.OnPropertyRefreshAllEntity({&p10, &p2});
        QCOMPARE(SelectorTexts(dock), (QStringList{"P2", "P10"}));
        QVERIFY(Names(dock).isEmpty()); // nothing was shown before
        dock.PropertyRefreshEntity(&p10);
        QCOMPARE(Names(dock), (QStringList{"c", "b", "a", "d"}));
        QCOMPARE(dock.GetEntitySelector()->currentText(), QStringLiteral("P10"));

        emit source.OnPropertyRefreshAllEntity({&p2, &p10});
        QCOMPARE(dock.GetEntitySelector()->currentText(), QStringLiteral("P10"));
        QCOMPARE(Names(dock), (QStringList{"c", "b", "a", "d"}));
        // The list no longer holds P10: an empty table.
        emit source.OnPropertyRefreshAllEntity({&p2});
        QVERIFY(Names(dock).isEmpty());

        // An entity the selector does not list is ignored; the user's pick goes to the source.
        dock.PropertyRefreshEntity(&p10);
        QVERIFY(Names(dock).isEmpty());
        emit dock.GetEntitySelector()->SendActivated(0);
        QCOMPARE(source.selected, QStringList{p2.GetId()});

        // An offer that comes from no dock empties the dock.
        dock.PropertyRefreshAllEntity({&p2});
        QCOMPARE(dock.GetEntitySelector()->count(), 0);
        QVERIFY(!dock.GetSourceDock());
    }

    // Several entities share a row only when all have it with the same value type; an edit of the
    // shared row reaches the source with every id; read-only rows and option captions.
    void MergedRowsAndEdits()
    {
        XPropertyDockwidget dock(nullptr);
        RecordingDock source(nullptr);
        dock.ConnectSourceDock(&source);
        XEntityProperty option = Row("state", 1);
        option.isEnum = true;
        option.enumParams.Append(1, 41);
        option.enumParams.Append(2, QStringLiteral("停用"));
        XEntityProperty kind = Row("kind", 41, -1, true);
        kind.isValueTextId = true;
        XEntityProperty textOnly = Row("mode", 1);
        textOnly.enumParams.Append(1, 41);
        textOnly.isEnumTextOnly = true;
        RowEntity a(QStringLiteral("A"), {Row("w", 10), Row("only", 1), Row("mixed", 1), Row("id", 7, -1, true),
                                          option, textOnly, kind});
        RowEntity b(QStringLiteral("B"), {Row("w", 20), Row("mixed", QStringLiteral("x")), Row("id", 8, -1, true),
                                          option, textOnly, kind});
        RowEntity c(QStringLiteral("C"), {Row("w", 30), Row("mixed", 2), Row("id", 9, -1, true), option, textOnly,
                                          kind});
        emit source.OnPropertyRefreshAllEntity({&c, &a, &b});
        dock.PropertyRefreshEntity(QVector<XBaseEntity*>{&a, &b, &c});
        QCOMPARE(Names(dock), (QStringList{"w", "id", "state", "mode", "kind"}));
        QCOMPARE(dock.GetEntitySelector()->currentText(), QStringLiteral("多个"));
        auto* w = RowNamed(dock, "w");
        QCOMPARE(w->GetEntityIdVector(), (QVector<QString>{a.GetId(), b.GetId(), c.GetId()}));
        QCOMPARE(w->GetUnitList().at(1)->GetValue().toInt(), 10);
        QCOMPARE(w->GetUnitList().at(0)->GetValue().toString(), QStringLiteral("w标题"));
        auto* id = RowNamed(dock, "id");
        QVERIFY(id->GetEntityIdVector().isEmpty());
        QVERIFY(!id->GetUnitList().at(1)->GetIsEdit());
        auto* state = RowNamed(dock, "state");
        QCOMPARE(state->GetUnitList().at(1)->GetEnumParam().value(1), QStringLiteral("保存(1)"));
        QCOMPARE(state->GetUnitList().at(1)->GetEnumParam().value(2), QStringLiteral("停用(2)"));
        QCOMPARE(int(state->GetUnitList().at(1)->GetStyle()), 3);
        QCOMPARE(RowNamed(dock, "mode")->GetUnitList().at(1)->GetEnumParam().value(1), QStringLiteral("保存"));
        // A value that is a language text id shows its text.
        QCOMPARE(RowNamed(dock, "kind")->GetUnitList().at(1)->GetValue().toString(), QStringLiteral("保存"));

        emit dock.GetPropertyTable()->SendEdit(w->GetEntityIdVector(), QStringLiteral("w"), QVariant(5));
        QCOMPARE(source.editedIds, (QVector<QString>{a.GetId(), b.GetId(), c.GetId()}));
        QCOMPARE(source.editedNames, QVector<QString>(3, QStringLiteral("w")));
        QCOMPARE(source.editedValues, QVector<QVariant>(3, QVariant(5)));

        // One entity again: the "多个" entry goes.
        dock.PropertyRefreshEntity(&a);
        QCOMPARE(SelectorTexts(dock), (QStringList{"A", "B", "C"}));
        QCOMPARE(Names(dock), (QStringList{"w", "only", "mixed", "id", "state", "mode", "kind"}));
    }

    // A renamed entity renames its selector entry; a refused edit leaves it and reports the refusal.
    void NameEditFollowsSelector()
    {
        XPropertyDockwidget dock(nullptr);
        RecordingDock source(nullptr);
        dock.ConnectSourceDock(&source);
        RowEntity a(QStringLiteral("A"), {Row("name", QStringLiteral("A"))});
        emit source.OnPropertyRefreshAllEntity({&a});
        QList<QString> messages;
        connect(&dock, &XBaseDockwidget::SendCommandMsg, &dock, [&](XInfo& info) { messages.append(info.GetInfo()); });
        source.refuse = true;
        emit dock.GetPropertyTable()->SendEdit(a.GetId(), QStringLiteral("name"), QVariant(QStringLiteral("新")));
        QCOMPARE(SelectorTexts(dock), QStringList{"A"});
        QCOMPARE(messages, QList<QString>{QStringLiteral("拒绝")});
        source.refuse = false;
        emit dock.GetPropertyTable()->SendEdit(a.GetId(), QStringLiteral("name"), QVariant(QStringLiteral("新")));
        QCOMPARE(SelectorTexts(dock), QStringList{"新"});
        QCOMPARE(source.editedIds, (QVector<QString>{a.GetId(), a.GetId()}));
    }

    // Offering the same list again keeps the entity shown and where the table was scrolled to.
    void OfferAgainKeepsScroll()
    {
        XPropertyDockwidget dock(nullptr);
        RecordingDock source(nullptr);
        dock.ConnectSourceDock(&source);
        QVector<XEntityProperty> rows;
        for (int i = 0; i < 60; ++i)
            rows.append(Row(QStringLiteral("r%1").arg(i), i));
        RowEntity a(QStringLiteral("A"), rows);
        RowEntity b(QStringLiteral("B"), {Row("x", 1)});
        dock.resize(300, 400);
        dock.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dock));
        emit source.OnPropertyRefreshAllEntity({&a, &b});
        dock.PropertyRefreshEntity(&a);
        QTest::qWait(20);
        dock.GetPropertyTable()->SetSliderPosition(10);
        const int position = dock.GetPropertyTable()->GetSliderPosition();
        QVERIFY(position > 0);
        emit source.OnPropertyRefreshAllEntity({&b, &a});
        QTest::qWait(20);
        QCOMPARE(dock.GetEntitySelector()->currentText(), QStringLiteral("A"));
        QCOMPARE(Names(dock).size(), 60);
        QCOMPARE(dock.GetPropertyTable()->GetSliderPosition(), position);

        // The same list once more (the mouse entering again): the same again, without a rebuild.
        emit source.OnPropertyRefreshAllEntity({&b, &a});
        QTest::qWait(20);
        QCOMPARE(SelectorTexts(dock), (QStringList{"A", "B"}));
        QCOMPARE(dock.GetEntitySelector()->currentText(), QStringLiteral("A"));
        QCOMPARE(Names(dock).size(), 60);
        QCOMPARE(dock.GetPropertyTable()->GetSliderPosition(), position);
        // A title changed elsewhere shows in the next offer, sorted anew.
        a.SetName(QStringLiteral("C"));
        emit source.OnPropertyRefreshAllEntity({&b, &a});
        QCOMPARE(SelectorTexts(dock), (QStringList{"B", "C"}));
        QCOMPARE(dock.GetEntitySelector()->currentText(), QStringLiteral("C"));
        // "多个" was shown: the same offer removes it and shows no entity.
        dock.PropertyRefreshEntity(QVector<XBaseEntity*>{&a, &b});
        QCOMPARE(SelectorTexts(dock), (QStringList{"B", "C", "多个"}));
        emit source.OnPropertyRefreshAllEntity({&b, &a});
        QCOMPARE(SelectorTexts(dock), (QStringList{"B", "C"}));
        QCOMPARE(dock.GetEntitySelector()->currentIndex(), 0);
        QVERIFY(Names(dock).isEmpty());
        // The entries are still found after the removal: one entity shows again.
        dock.PropertyRefreshEntity(&a);
        QCOMPARE(dock.GetEntitySelector()->currentText(), QStringLiteral("C"));
        QCOMPARE(Names(dock).size(), 60);
    }

    // The hint panel: text, then a picture or the other way round; an empty list leaves nothing.
    void HintPanel()
    {
        XPropertyDockwidget dock(nullptr);
        dock.resize(300, 600);
        dock.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dock));
        const QList<int> sizes = dock.GetSplitter()->sizes();
        QVERIFY(sizes.at(0) > sizes.at(1) * 2);
        XInfo hint(QStringLiteral("宽度的说明"));
        hint.SetImagePath(QStringLiteral(":/nav/year.png"));
        dock.RowInfo({XInfo(), hint});
        QVBoxLayout* layout = dock.GetInfoLayout();
        QCOMPARE(layout->count(), 3);
        QCOMPARE(qobject_cast<QLabel*>(layout->itemAt(0)->widget())->text(), QStringLiteral("宽度的说明"));
        QVERIFY(!qobject_cast<QLabel*>(layout->itemAt(1)->widget())->pixmap(Qt::ReturnByValue).isNull());
        QVERIFY(layout->itemAt(2)->spacerItem());
        // The picture first when the hint says so; the spacer is placed once, after the last label.
        hint.SetIsFirstShowImage(true);
        dock.RowInfo({hint, XInfo(QStringLiteral("第二条"))});
        QCOMPARE(layout->count(), 4);
        QVERIFY(!qobject_cast<QLabel*>(layout->itemAt(0)->widget())->pixmap(Qt::ReturnByValue).isNull());
        QCOMPARE(qobject_cast<QLabel*>(layout->itemAt(1)->widget())->text(), QStringLiteral("宽度的说明"));
        QCOMPARE(qobject_cast<QLabel*>(layout->itemAt(2)->widget())->text(), QStringLiteral("第二条"));
        QVERIFY(layout->itemAt(3)->spacerItem());
        dock.RowInfo({});
        QCOMPARE(layout->count(), 0);
    }
};

QTEST_MAIN(TstXPropertyDockwidget)
#include "tst_x_property_dockwidget.moc"
