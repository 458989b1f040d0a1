// The print template model: paper, page sheet, sub entities, copies and item captions.
#include "api_cpp/entity/print/x_print_template_entity.h"
#include "api_cpp/entity/print/x_print_widget_entity.h"
#include <QtTest>
#include <memory>

using namespace qav::core;
using qav::entity::print::XPrintTemplateEntity;
using qav::entity::print::XPrintWidgetEntity;

namespace {
// The template owns the appended item; the returned pointer is only borrowed and ends with the
// template or its item list. Type 1 is the one captioned 文本 in itemCaptionsAndImageNames().
XPrintWidgetEntity* AddText(XPrintTemplateEntity& printTemplate, const QString& content)
{
    auto* item = new XPrintWidgetEntity(QString(), QString(), content, 1);
    printTemplate.AppendItem(item);
    return item;
}

// Finds the first row with that property name, or returns null. The pointer leads into the
// caller's vector, so it is valid only until that vector changes or goes away.
const XEntityProperty* Row(const QVector<XEntityProperty>& rows, const QString& name)
{
    // The reference is needed: with a copy, the returned address would belong to a local that is
    // already gone.
    for (const XEntityProperty& row : rows) {
        if (row.propertyName == name)
            return &row;
    }
    return nullptr;
}
} // namespace

// Qt Test runs the private slots, pairing each with its _data slot if there is one. Templates are
// local to each test; the language setting is the state they share, and init() resets it. Q_OBJECT
// in a source file also needs the generated .moc included after the class, as at the end.
class TestXPrintTemplateEntity : public QObject
{
    Q_OBJECT

private slots:
    // Called by Qt Test before each test function and each data row. The language is static, so a
    // value left by an earlier test would change the titles and captions compared below.
    void init() { XLanguage::LANGUAGE_TYPE = 0; }

    void paperTypesSetTheSize_data()
    {
        QTest::addColumn<int>("paperType");
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<QVector<QString>>("changes");
        // The order counts too, since whole vectors are compared: the type is recorded before the
        // width and height it brings along.
        const QVector<QString> all{"paper_type", "paper_width", "paper_height"};
        QTest::newRow("A3") << 2 << QSizeF(297, 420) << all;
        QTest::newRow("A5") << 3 << QSizeF(148, 210) << all;
        QTest::newRow("custom keeps the size") << 0 << QSizeF(100, 50) << QVector<QString>{"paper_type"};
        // A type without a known size is still stored; it just does not touch the width and
        // height.
        QTest::newRow("unknown keeps the size") << 7 << QSizeF(100, 50) << QVector<QString>{"paper_type"};
    }
    void paperTypesSetTheSize()
    {
        QFETCH(int, paperType);
        QFETCH(QSizeF, size);
        QFETCH(QVector<QString>, changes);
        XPrintTemplateEntity printTemplate(XBaseEntity::GetNewId(), QStringLiteral("T"));
        // A new template starts as upright A4.
        QCOMPARE(printTemplate.GetRectByPaper(), QRectF(0, 0, 210, 297));
        QVERIFY(printTemplate.GetIsGridline() && !printTemplate.GetIsMoveOnGridline() && !printTemplate.GetIsOutline());
        QCOMPARE(printTemplate.GetGridlineWidth(), 20.0);
        printTemplate.SetPaperSize(100, 50);
        // Changes made before this line must not appear among the updated names. The custom row
        // shows it: the size was set to 100 x 50 above, yet only paper_type is listed.
        printTemplate.SetEntityState(2);
        printTemplate.SetPaperType(paperType);
        QCOMPARE(printTemplate.GetPaperType(), paperType);
        QCOMPARE(QSizeF(printTemplate.GetPaperWidth(), printTemplate.GetPaperHeight()), size);
        QCOMPARE(printTemplate.GetUpdatePropertyNameVector(), changes);
        // Setting the type by name runs the same setter (the property dock does this).
        XInfo info;
        QVERIFY(printTemplate.SetPropertyVal(QStringLiteral("paper_type"), 1, info));
        QCOMPARE(printTemplate.GetRectByPaper(), QRectF(0, 0, 210, 297));
        printTemplate.SetPrintDirection(1);
        // Direction 1 swaps the sides of the rectangle.
        QCOMPARE(printTemplate.GetRectByPaper(), QRectF(0, 0, 297, 210));
    }

    void pageSheetLocksTheSizeOfStandardPapers()
    {
        XPrintTemplateEntity printTemplate;
        // One template goes through all types, starting with the custom one, so the lock has to
        // follow each change of type rather than be fixed once.
        for (int paperType : {0, 1, 2, 3}) {
            printTemplate.SetPaperType(paperType);
            QVector<XEntityProperty> rows;
            printTemplate.GetEntityProperty(rows);
            const XEntityProperty* width = Row(rows, "paper_width");
            QVERIFY(width && Row(rows, "paper_height"));
            QCOMPARE(width->isReadOnly, paperType != 0);
            QCOMPARE(Row(rows, "paper_height")->isReadOnly, paperType != 0);
            QCOMPARE(width->title.GetInfo(), QStringLiteral("纸张宽度"));
            QCOMPARE(width->top.toFloat(), std::numeric_limits<float>::max());
        }
        QVector<XEntityProperty> rows;
        printTemplate.GetEntityProperty(rows);
        QStringList names;
        for (const XEntityProperty& row : rows)
            names.append(row.propertyName);
        // Everything from paper_type to the end of the sheet is compared, so a row added, dropped
        // or moved there breaks the test. Rows in front of it are not checked here.
        QCOMPARE(names.mid(names.indexOf("paper_type")),
                 (QStringList{"paper_type", "paper_width", "paper_height", "is_gridline", "gridline_width",
                              "is_move_on_gridline", "is_outline", "print_direction"}));
        const XEntityProperty* paper = Row(rows, "paper_type");
        // The order is checked as well: custom, A3, A4, A5, which is not the numeric order of the
        // keys.
        QCOMPARE(paper->enumParams.GetKeys(), (QList<QVariant>{0, 2, 1, 3}));
        QVERIFY(!Row(rows, "type") && !Row(rows, "remark") && !Row(rows, "enterprise_id"));
    }

    // A template stored as A4 beside another size (the cashier's 80 x 150 mm receipts were) shows
    // that size as custom paper with its size editable; the stored columns stay as they are.
    void pageSheetShowsTheStoredSize_data()
    {
        QTest::addColumn<int>("paperType");
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<int>("shown");
        QTest::newRow("A4 at 80 x 150") << 1 << QSizeF(80, 150) << 0;
        QTest::newRow("A4 at its size") << 1 << QSizeF(210, 297) << 1;
        // Both sides are 0.04 off the standard 297 x 420. Such a difference still counts as A3; an
        // exact comparison would show the paper as custom.
        QTest::newRow("A3 at a noisy size") << 2 << QSizeF(297.04, 419.96) << 2;
        // The size is compared only with that of the stored type. It fits A4, but the stored type
        // is A5, so custom is shown and not A4.
        QTest::newRow("A5 at A4") << 3 << QSizeF(210, 297) << 0;
        QTest::newRow("custom") << 0 << QSizeF(80, 150) << 0;
    }
    void pageSheetShowsTheStoredSize()
    {
        QFETCH(int, paperType);
        QFETCH(QSizeF, size);
        QFETCH(int, shown);
        XPrintTemplateEntity printTemplate;
        printTemplate.SetPaperType(paperType);
        // The size must come after the type, because SetPaperType() replaces it with the standard
        // one for types 1 to 3.
        printTemplate.SetPaperSize(size.width(), size.height());
        printTemplate.SetEntityState(2);
        QCOMPARE(printTemplate.GetShownPaperType(), shown);
        QVector<XEntityProperty> rows;
        printTemplate.GetEntityProperty(rows);
        QCOMPARE(Row(rows, "paper_type")->value.toInt(), shown);
        QCOMPARE(Row(rows, "paper_width")->isReadOnly, shown != 0);
        // Filling the sheet only reads: the stored type is unchanged and no property counts as
        // updated, even where the sheet shows another type.
        QCOMPARE(printTemplate.GetPaperType(), paperType);
        QVERIFY(printTemplate.GetUpdatePropertyNameVector().isEmpty());
        // Sets type and size in one step, so the stored type now agrees with what the sheet shows,
        // whatever it was before.
        printTemplate.SetCustomPaperSize(80, 150);
        QCOMPARE(printTemplate.GetPaperType(), 0);
        QCOMPARE(QSizeF(printTemplate.GetPaperWidth(), printTemplate.GetPaperHeight()), QSizeF(80, 150));
    }

    void subEntitiesLeaveOutDeletedItems()
    {
        XPrintTemplateEntity printTemplate;
        XPrintWidgetEntity* kept = AddText(printTemplate, QStringLiteral("topBorder"));
        XPrintWidgetEntity* deleted = AddText(printTemplate, QStringLiteral("leftBorder"));
        // The trailing space is deliberate: the keyword must match exactly, so this live item is
        // not a border.
        XPrintWidgetEntity* last = AddText(printTemplate, QStringLiteral("rightBorder "));
        printTemplate.AppendItem(nullptr);
        // The null appended above is ignored rather than stored.
        QCOMPARE(printTemplate.GetItemList().size(), 3);
        // Deleting only marks the item. It stays in the template, so the pointer can still be used
        // below.
        deleted->SetEntityDel();
        // Live items come in the order they were added, with the template itself last.
        QCOMPARE(printTemplate.GetSubList(false, false),
                 (QVector<XBaseEntity*>{kept, last, &printTemplate}));
        // Now the deleted item is included: three items plus the template.
        QCOMPARE(printTemplate.GetSubList(true, true).size(), 4);
        QCOMPARE(printTemplate.GetSubById(printTemplate.GetId()), &printTemplate);
        QCOMPARE(printTemplate.GetSubById(kept->GetId()), kept);
        QCOMPARE(printTemplate.GetSubById(deleted->GetId()), nullptr);
        // Only exact keywords of live items are borders.
        QCOMPARE(printTemplate.GetBorderList(), (QList<XPrintWidgetEntity*>{kept}));
    }

    void clonesCopyItemsButShareTheBoundEntity()
    {
        // Lives on the stack and is declared before the template, so it outlives it. Neither the
        // template nor its copy may delete the bound entity.
        XBaseEntity printed(QStringLiteral("printed"));
        XPrintTemplateEntity printTemplate(XBaseEntity::GetNewId(), QStringLiteral("T"));
        AddText(printTemplate, QStringLiteral("one"))->SetJsonObject(QJsonObject{{"x", 1}});
        printTemplate.SetBaseEntity(&printed);
        printTemplate.SetPrintTitle(QStringLiteral("title"));
        XInfo info;
        printTemplate.InitData(info);
        QCOMPARE(printTemplate.GetTotalPages(), 1);

        // The caller owns the copy. It keeps the id and the bound entity, while the page count
        // from InitData() and the print title start afresh.
        std::unique_ptr<XPrintTemplateEntity> copy(printTemplate.Clone());
        QCOMPARE(copy->GetId(), printTemplate.GetId());
        QCOMPARE(copy->GetBaseEntity(), &printed);
        QCOMPARE(copy->GetTotalPages(), 0);
        QVERIFY(copy->GetPrintTitle().isEmpty());
        // Changing the copy's item must not reach the original, which shows that the items are
        // duplicated and not shared.
        copy->GetItemList().first()->SetContent(QStringLiteral("changed"));
        QCOMPARE(printTemplate.GetItemList().first()->GetContent(), QStringLiteral("one"));
        QCOMPARE(copy->GetItemList().first()->GetJsonObject(), (QJsonObject{{"x", 1}}));

        // Replacing the items deletes the old ones (the sanitizer reports a leak otherwise).
        printTemplate.SetItemList({new XPrintWidgetEntity(printTemplate.GetId())});
        QCOMPARE(printTemplate.GetItemList().size(), 1);
    }

    void itemCaptionsAndImageNames()
    {
        // The position in the list is the type number. 0 to 6 have their own captions; 7 shows the
        // fallback for an unknown type.
        const QStringList captions{"线段", "文本", "表", "图片列表", "矩形", "饼图", "图片", "未知参数"};
        for (int type = 0; type < captions.size(); ++type)
            QCOMPARE(XPrintWidgetEntity(QString(), QString(), QString(), type).GetTypeByTitle(), captions.at(type));
        // These cases fit a check of the last three letters that ignores case: photoImg passes,
        // photoImage does not. Names shorter than three letters, even the empty one, must simply
        // give false.
        const QList<QPair<QString, bool>> names{{"photoImg", true}, {"PHOTOIMG", true}, {"img", true},
                                               {"photoImage", false}, {"ab", false}, {"", false}};
        for (const auto& name : names)
            QVERIFY2(XPrintWidgetEntity::GetIsImg(name.first) == name.second, qPrintable(name.first));

        XPrintWidgetEntity text(QStringLiteral("code"), QStringLiteral("Code"), QStringLiteral("A-1"), 1);
        text.SetName(QStringLiteral("3"));
        XInfo title;
        text.ToTitle(title);
        // The title ends with name, type caption and content, joined by commas. Only the end is
        // compared, so text in front of it is allowed.
        QVERIFY(title.GetInfo().endsWith(QStringLiteral("3,文本,A-1")));
        QVector<XEntityProperty> rows;
        text.GetEntityProperty(rows);
        QCOMPARE(rows.size(), 1); // no designer item: only the caption row
        QCOMPARE(rows.first().value.toString(), QStringLiteral("Code"));
        QVERIFY(rows.first().isReadOnly);

        // Valid JSON, but an array. InitJson() keeps only an object, so the result is empty.
        text.SetPropertyText(QStringLiteral("[1, 2]"));
        text.InitJson();
        QVERIFY(text.GetJsonObject().isEmpty());
        text.SetPropertyText(QStringLiteral("{\"x\":{\"value\":3}}"));
        // Parsing happens here and not in the setter, so this call has to follow each change of
        // the text.
        text.InitJson();
        QCOMPARE(text.GetJsonObject().value("x").toObject().value("value").toInt(), 3);
    }
};

// Lets a runner elsewhere start these tests with its own arguments; the result is 0 when none
// failed.
int RunXPrintTemplateEntityTests(int argc, char** argv)
{
    TestXPrintTemplateEntity test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x_print_template_entity.moc"
