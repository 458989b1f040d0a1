// Print lists of the entity base: the palette of printable fields and the default layouts.
#include "api_cpp/entity/print/x_print_template_entity.h"
#include "api_cpp/entity/print/x_print_widget_entity.h"
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/tool/x_string_tool.h"
#include "entity/x_test_order_line_entity.h"
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>
#include <memory>

using qav::core::XBaseEntity;
using qav::core::XLanguage;
using qav::entity::print::XPrintTemplateEntity;
using qav::entity::print::XPrintWidgetEntity;

namespace qav::test {
// A record whose name must not be printed.
class XSecretNameEntity : public XBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("SecretProperties", "name")
};
} // namespace qav::test

namespace {
struct XOwnedWidgets
{
    ~XOwnedWidgets() { qDeleteAll(list); }
    QList<XPrintWidgetEntity*> list;
};

QJsonObject Properties(const XPrintWidgetEntity* widget)
{
    return QJsonDocument::fromJson(widget->GetPropertyText().toUtf8()).object();
}

double Value(const QJsonObject& properties, const char* key)
{
    return properties.value(QLatin1String(key)).toObject().value(QStringLiteral("value")).toDouble();
}

// "x,y,width,height" of an item's stored properties.
QString Geometry(const XPrintWidgetEntity* widget)
{
    const QJsonObject properties = Properties(widget);
    return QStringLiteral("%1,%2,%3,%4")
        .arg(Value(properties, "x")).arg(Value(properties, "y"))
        .arg(Value(properties, "width")).arg(Value(properties, "height"));
}
} // namespace

class TestXBaseEntityPrint : public QObject
{
    Q_OBJECT
private slots:
    void init() { XLanguage::LANGUAGE_TYPE = 1; }
    void cleanup() { XLanguage::LANGUAGE_TYPE = 0; }

    void printablePalette()
    {
        XBaseEntity entity(QStringLiteral("North"), QDateTime(QDate(2021, 3, 4), QTime(5, 6, 7)));
        XOwnedWidgets widgets;
        entity.GetPrintPropertyList(3, widgets.list);
        QCOMPARE(widgets.list.size(), 6);
        const QList<int> types{0, 4, 1, 1, 1, 1};
        const QStringList names{"", "", "", "name", "curdatetime", "createtime"};
        const QStringList titles{XLanguage::Tr(1409), XLanguage::Tr(50), XLanguage::Tr(254), XLanguage::Tr(45),
                                 qav::core::XStringTool::JoinWords(XLanguage::Tr(1129), XLanguage::Tr(951)), XLanguage::Tr(42)};
        const QStringList contents{"", "", XLanguage::Tr(1165), "North", titles.at(4),
                                   entity.GetCreatetime().toString()};
        for (int i = 0; i < widgets.list.size(); ++i) {
            const XPrintWidgetEntity* widget = widgets.list.at(i);
            QCOMPARE(widget->GetType(), types.at(i));
            QCOMPARE(widget->GetEntityPropertyName(), names.at(i));
            QCOMPARE(widget->GetEntityPropertyTitle(), titles.at(i));
            QCOMPARE(widget->GetContent(), contents.at(i));
            QCOMPARE(widget->GetPrintTemplateId(), qav::core::NULL_STRING);
        }
        // "curdatetime" is answered at fill time with the current date-time.
        qav::core::XInfo now;
        entity.GetProperty(QStringLiteral("curdatetime"), now);
        QVERIFY(now.GetIsFunResult());
    }

    void paletteLeavesOutNonColumnsAndSecrets()
    {
        XOwnedWidgets lineWidgets;
        qav::test::XTestOrderLineEntity().GetPrintPropertyList(0, lineWidgets.list);
        QCOMPARE(lineWidgets.list.size(), 5);
        QCOMPARE(lineWidgets.list.last()->GetEntityPropertyName(), QStringLiteral("curdatetime"));

        qav::test::XSecretNameEntity secret;
        secret.SetName(QStringLiteral("s3cret"));
        XOwnedWidgets widgets;
        secret.GetPrintPropertyList(0, widgets.list);
        for (const XPrintWidgetEntity* widget : qAsConst(widgets.list)) {
            QVERIFY(widget->GetEntityPropertyName() != QLatin1String("name"));
            QVERIFY(!widget->GetContent().contains(QStringLiteral("s3cret")));
        }
        QVector<qav::core::XEntityProperty> rows;
        secret.GetEntityProperty(rows);
        QCOMPARE(qav::core::XBaseEntity::GetEntityPropertyByName(rows, QStringLiteral("name")), nullptr);
        qav::core::XInfo title;
        secret.ToTitle(title);
        QVERIFY(!title.GetInfo().contains(QStringLiteral("s3cret")));
    }

    void defaultLayouts_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("direction");
        QTest::addColumn<QString>("printTitle");
        QTest::addColumn<QList<int>>("types");
        QTest::addColumn<QStringList>("geometries");
        QTest::addColumn<QString>("titleText"); // "{kind}" stands for the kind's text + "Table"
        QTest::newRow("frame, portrait") << 1 << 0 << "" << QList<int>{4} << QStringList{"20,5,185,287"} << "";
        QTest::newRow("frame, landscape") << 1 << 1 << "" << QList<int>{4} << QStringList{"20,5,272,200"} << "";
        QTest::newRow("title and frame") << 0 << 0 << "" << QList<int>{1, 4}
                                         << QStringList{"20,5,185,20", "20,25,185,267"} << "{kind}";
        QTest::newRow("template's own title") << 0 << 1 << "Quotation" << QList<int>{1, 4}
                                              << QStringList{"20,5,272,20", "20,25,272,180"} << "Quotation";
        QTest::newRow("unknown layout") << 2 << 0 << "" << QList<int>{} << QStringList{} << "";
    }

    void defaultLayouts()
    {
        QFETCH(int, layout);
        QFETCH(int, direction);
        QFETCH(QString, printTitle);
        QFETCH(QList<int>, types);
        QFETCH(QStringList, geometries);
        QFETCH(QString, titleText);
        XPrintTemplateEntity printTemplate(QStringLiteral("e1"), QStringLiteral("T"));
        printTemplate.SetPrintDirection(direction);
        printTemplate.SetPrintTitle(printTitle);
        XBaseEntity entity;
        entity.GetDefPrintPropertyList(&printTemplate, layout);
        const QList<XPrintWidgetEntity*>& items = printTemplate.GetItemList();
        QCOMPARE(items.size(), types.size());
        for (int i = 0; i < items.size(); ++i) {
            QCOMPARE(items.at(i)->GetType(), types.at(i));
            QCOMPARE(items.at(i)->GetPrintTemplateId(), printTemplate.GetId());
            QCOMPARE(Geometry(items.at(i)), geometries.at(i));
        }
        if (types.value(0) != 1)
            return;
        const XPrintWidgetEntity* title = items.first();
        titleText.replace(QStringLiteral("{kind}"), XLanguage::Tr(1032) + XLanguage::Tr(931));
        QCOMPARE(title->GetContent(), titleText);
        QCOMPARE(title->GetEntityPropertyTitle(), XLanguage::Tr(254));
        QVERIFY(title->GetEntityPropertyName().isEmpty());
        const QJsonObject properties = Properties(title);
        const QJsonObject font = properties.value(QStringLiteral("font")).toObject().value(QStringLiteral("value")).toObject();
        QCOMPARE(font.value(QStringLiteral("family")).toString(), QStringLiteral("黑体"));
        QCOMPARE(font.value(QStringLiteral("pointSize")).toInt(), 26);
        QCOMPARE(Value(properties, "borderWidth"), 0.0);
        QCOMPARE(properties.value(QStringLiteral("backgroundColor")).toObject().value(QStringLiteral("value")).toString(),
                 QStringLiteral("#00000000"));
        QCOMPARE(properties.value(QStringLiteral("zOrder")).toObject().value(QStringLiteral("sort")).toInt(), 0);
        QCOMPARE(properties.value(QStringLiteral("pageNumber")).toObject().value(QStringLiteral("sort")).toInt(), 17);
    }

    // Off the GUI thread the text box of layout 0 cannot be built: nothing is added, nothing crashes.
    void titleLayoutOnlyOnTheGuiThread()
    {
        XPrintTemplateEntity printTemplate;
        QThread* worker = QThread::create([&printTemplate] { XBaseEntity().GetDefPrintPropertyList(&printTemplate, 0); });
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("默认打印布局只能在界面线程中创建")));
        worker->start();
        QVERIFY(worker->wait(10000));
        delete worker;
        QVERIFY(printTemplate.GetItemList().isEmpty());
    }

    void templatePaperAndCopies()
    {
        XPrintTemplateEntity printTemplate;
        QCOMPARE(printTemplate.GetEnterpriseId(), qav::core::NULL_STRING);
        QCOMPARE(printTemplate.GetName(), qav::core::NULL_STRING);
        QCOMPARE(printTemplate.GetRectByPaper(), QRectF(0, 0, 210, 297));
        printTemplate.SetPaperType(2);
        QCOMPARE(printTemplate.GetRectByPaper(), QRectF(0, 0, 297, 420));
        printTemplate.SetPaperType(0);
        QCOMPARE(printTemplate.GetPaperWidth(), 297.0);
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("未处理的页面类型")));
        printTemplate.SetPaperType(9);
        QCOMPARE(printTemplate.GetPaperType(), 9);
        QCOMPARE(printTemplate.GetTableName(), QStringLiteral("tb_print_template"));
        QCOMPARE(printTemplate.GetParentNamespaceName(), QStringLiteral("print"));
        printTemplate.AppendItem(nullptr);
        printTemplate.SetPrintTitle(QStringLiteral("kept?"));
        XBaseEntity().GetDefPrintPropertyList(&printTemplate, 1);
        const std::unique_ptr<XPrintTemplateEntity> copy(printTemplate.Clone());
        QCOMPARE(copy->GetItemList().size(), 1);
        QVERIFY(copy->GetItemList().first() != printTemplate.GetItemList().first());
        QCOMPARE(copy->GetItemList().first()->GetPropertyText(), printTemplate.GetItemList().first()->GetPropertyText());
        QVERIFY(copy->GetPrintTitle().isEmpty());
        QCOMPARE(XPrintWidgetEntity().GetTableName(), QStringLiteral("tb_print_widget"));
    }
};

int RunXBaseEntityPrintTests(int argc, char** argv)
{
    TestXBaseEntityPrint test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x_base_entity_print.moc"
