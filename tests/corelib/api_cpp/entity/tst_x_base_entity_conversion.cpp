// Entity conversion: variant maps, JSON, texts for messages and the base property sheet.
#include "api_cpp/entity/x_base_entity.h"
#include "entity/x_test_account_entity.h"
#include "entity/x_test_order_entity.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>
#include <memory>

using qav::core::XBaseEntity;
using qav::core::XEntityProperty;
using qav::core::XInfo;
using qav::core::XLanguage;
using qav::test::XTestAccountEntity;
using qav::test::XTestOrderEntity;
using qav::test::XTestOrderLineEntity;

namespace {
const QDateTime SUBMITTED(QDate(2021, 3, 4), QTime(5, 6, 7));

std::unique_ptr<XTestOrderEntity> FilledOrder()
{
    auto order = std::make_unique<XTestOrderEntity>(QStringLiteral("North"));
    order->SetCreatetime(QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5, 678)));
    order->SetCode(QStringLiteral("O-1 'quoted' \\ ;"));
    order->SetAmount(12);
    order->SetPrice(2.25);
    order->SetIsPaid(true);
    order->SetOrderDate(QDate(2021, 3, 4));
    order->SetSubmitTime(SUBMITTED);
    return order;
}

QStringList Columns(const XBaseEntity& entity)
{
    QStringList columns;
    for (const QString& name : entity.GetMappingProperties())
        columns << name;
    return columns;
}
} // namespace

class TestXBaseEntityConversion : public QObject
{
    Q_OBJECT
private slots:
    void init() { XLanguage::LANGUAGE_TYPE = 0; }
    void cleanup() { XLanguage::LANGUAGE_TYPE = 0; }

    void variantMapKeys()
    {
        XBaseEntity base;
        QCOMPARE(base.ToVariantMap({}).keys(), (QStringList{"createtime", "id", "name"}));
        QCOMPARE(base.ToVariantMap({{"id", "uuid"}}).keys(), (QStringList{"createtime", "name", "uuid"}));
        // Computed properties are included, "m_" ones and objectName are not.
        XTestOrderEntity order;
        const QStringList keys = order.ToVariantMap({}).keys();
        QVERIFY(keys.contains(QStringLiteral("line_count")));
        QVERIFY(!keys.contains(QStringLiteral("m_total")));
        QVERIFY(!keys.contains(QStringLiteral("objectName")));
        // Renaming onto an existing key: the later property wins.
        const QMap<QString, QVariant> map = order.ToVariantMap({{"id", "code"}});
        QCOMPARE(map.value(QStringLiteral("code")).toString(), order.GetCode());
    }

    // entity -> JSON (through text) -> entity, and entity -> variant map -> entity: every column
    // comes back equal, including the null markers of unset columns.
    void roundTrips_data()
    {
        QTest::addColumn<bool>("filled");
        QTest::addColumn<bool>("throughJson");
        QTest::newRow("filled, JSON") << true << true;
        QTest::newRow("filled, variant map") << true << false;
        QTest::newRow("null markers, JSON") << false << true;
        QTest::newRow("null markers, variant map") << false << false;
    }

    void roundTrips()
    {
        QFETCH(bool, filled);
        QFETCH(bool, throughJson);
        std::unique_ptr<XTestOrderEntity> source = filled ? FilledOrder() : std::make_unique<XTestOrderEntity>();
        XTestOrderEntity target;
        target.SetEntityState(2);
        if (throughJson) {
            const QByteArray text = QJsonDocument(source->ToJsonObject({})).toJson();
            target.InitByJson(QJsonDocument::fromJson(text).object(), {});
        } else {
            const QMap<QString, QVariant> map = source->ToVariantMap({});
            target.InitByJson(QJsonObject::fromVariantMap(map), {});
            for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
                XInfo info;
                target.SetPropertyVal(it.key(), it.value(), info);
            }
        }
        for (const QString& column : Columns(*source)) {
            const QByteArray name = column.toLatin1();
            QCOMPARE(target.property(name.constData()), source->property(name.constData()));
        }
        QCOMPARE(target.GetSubmitTime(), filled ? SUBMITTED : qav::core::NULL_DATETIME);
        QCOMPARE(target.GetOrderDate(), filled ? QDate(2021, 3, 4) : qav::core::NULL_DATE);
        // Only the columns that really changed count as updated.
        QVERIFY(!target.GetUpdatePropertyNameVector().contains(QStringLiteral("line_count")));
        QCOMPARE(target.GetUpdatePropertyNameVector().contains(QStringLiteral("code")), filled);
    }

    void jsonValueForms()
    {
        const QJsonObject json = FilledOrder()->ToJsonObject({{"code", "number"}});
        QCOMPARE(json.value(QStringLiteral("number")).toString(), QStringLiteral("O-1 'quoted' \\ ;"));
        QVERIFY(!json.contains(QStringLiteral("code")));
        QVERIFY(json.value(QStringLiteral("amount")).isDouble());
        QCOMPARE(json.value(QStringLiteral("amount")).toInt(), 12);
        QVERIFY(json.value(QStringLiteral("is_paid")).isBool());
        QVERIFY(json.value(QStringLiteral("submit_time")).toString().startsWith(QStringLiteral("2021-03-04T05:06:07")));
        QCOMPARE(json.value(QStringLiteral("order_date")).toString(), QStringLiteral("2021-03-04"));
    }

    void initByJson_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("property");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("number into int") << R"({"amount": 42})" << "amount" << QVariant(42);
        QTest::newRow("digits into int") << R"({"amount": "17"})" << "amount" << QVariant(17);
        QTest::newRow("ISO date-time") << R"({"createtime": "2021-03-04T05:06:07"})" << "createtime" << QVariant(SUBMITTED);
        QTest::newRow("date-time with a blank") << R"({"submit_time": "2021-03-04 05:06:07"})" << "submit_time" << QVariant(SUBMITTED);
        QTest::newRow("date") << R"({"order_date": "2021-03-04"})" << "order_date" << QVariant(QDate(2021, 3, 4));
        QTest::newRow("null marker text") << R"({"code": "Null|*&Null"})" << "code" << QVariant(qav::core::NULL_STRING);
        QTest::newRow("unknown key is skipped") << R"({"nothing": 1, "name": "N"})" << "name" << QVariant(QStringLiteral("N"));
        QTest::newRow("bad value skipped, rest applied") << R"({"amount": "x", "price": 1.5})" << "price" << QVariant(1.5);
        QTest::newRow("read-only skipped") << R"({"m_total": 9, "code": "c"})" << "m_total" << QVariant(0.0);
        QTest::newRow("renamed key") << R"({"uuid": "abc"})" << "id" << QVariant(QStringLiteral("abc"));
    }

    void initByJson()
    {
        QFETCH(QString, json);
        QFETCH(QString, property);
        QFETCH(QVariant, expected);
        XTestOrderEntity order;
        order.InitByJson(QJsonDocument::fromJson(json.toUtf8()).object(), {{"uuid", "id"}});
        QCOMPARE(order.property(property.toLatin1().constData()), expected);
    }

    void titleAndText_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("prepend");
        QTest::addColumn<QString>("title"); // "{kind}" stands for the text of the kind id
        QTest::newRow("kind only") << 0 << "" << "" << "{kind}";
        QTest::newRow("with name") << 1 << "North" << "" << "{kind}:North";
        QTest::newRow("with name and more") << 1 << "North" << "VIP" << "{kind}:North,VIP";
        QTest::newRow("more without name") << 0 << "" << "VIP" << "{kind},VIP";
    }

    void titleAndText()
    {
        QFETCH(int, language);
        QFETCH(QString, name);
        QFETCH(QString, prepend);
        QFETCH(QString, title);
        XLanguage::LANGUAGE_TYPE = language;
        XBaseEntity entity(name, SUBMITTED);
        entity.SetPrependToString(prepend);
        title.replace(QStringLiteral("{kind}"), XLanguage::Tr(1032));
        XInfo titleInfo;
        entity.ToTitle(titleInfo);
        QVERIFY(titleInfo.GetIsFunResult());
        QCOMPARE(titleInfo.GetInfo(), title);
        XInfo text;
        text.Append(QStringLiteral(">"));
        entity.ToString(text);
        QVERIFY(text.GetIsFunResult());
        QCOMPARE(text.GetInfo(), QStringLiteral(">") + title + QStringLiteral("[") + XLanguage::Tr(42)
                     + QStringLiteral("=2021-03-04 05:06:07]"));
        // A class without the creation time column leaves the bracket out.
        XTestOrderLineEntity line;
        XInfo lineText;
        line.ToString(lineText);
        QCOMPARE(lineText.GetInfo(), XLanguage::Tr(1032));
    }

    void basePropertySheet()
    {
        XBaseEntity entity(QStringLiteral("North"), SUBMITTED);
        QVector<XEntityProperty> rows;
        entity.GetEntityProperty(rows);
        QCOMPARE(rows.size(), 3);
        QVERIFY(rows.at(0).isTitle);
        QVERIFY(rows.at(0).isReadOnly);
        QCOMPARE(rows.at(0).value, QVariant(1032));
        QCOMPARE(rows.at(0).title.GetInfo(), XLanguage::Tr(47));
        QCOMPARE(rows.at(1).propertyName, QStringLiteral("name"));
        QCOMPARE(rows.at(1).value.toString(), QStringLiteral("North"));
        QVERIFY(!rows.at(1).isReadOnly);
        QCOMPARE(rows.at(1).top, QVariant(50));
        QCOMPARE(rows.at(2).propertyName, QStringLiteral("createtime"));
        QCOMPARE(rows.at(2).value, QVariant(SUBMITTED));
        QVERIFY(rows.at(2).isReadOnly);
        for (const XEntityProperty& row : rows)
            QCOMPARE(row.sort, -1);
        QCOMPARE(XBaseEntity::GetEntityPropertyByName(rows, QStringLiteral("createtime")), &rows[2]);
        QCOMPARE(XBaseEntity::GetEntityPropertyByName(rows, QStringLiteral("Createtime")), nullptr);

        QVector<XEntityProperty> lineRows; // "name" and "createtime" are no columns: the kind row only
        XTestOrderLineEntity().GetEntityProperty(lineRows);
        QCOMPARE(lineRows.size(), 1);
        QVERIFY(lineRows.at(0).isTitle);
    }

    void entityPropertyConstructors()
    {
        const XEntityProperty full({42, QStringLiteral(" x")}, QStringLiteral("amount"), 3, {45}, false, 0, 9,
                                   QStringLiteral("a.png"));
        QCOMPARE(full.title.GetInfo(), XLanguage::Tr(42) + QStringLiteral(" x"));
        QCOMPARE(full.info.GetInfo(), XLanguage::Tr(45));
        QCOMPARE(full.info.GetImagePath(), QStringLiteral("a.png"));
        QCOMPARE(full.info.GetImageSize(), QSize(300, 300));
        QCOMPARE(full.top, QVariant(9));
        const XEntityProperty shortForm({QStringLiteral("T")}, 5);
        QVERIFY(shortForm.isReadOnly);
        QVERIFY(shortForm.propertyName.isEmpty());
        QCOMPARE(shortForm.bottom, QVariant(QString()));
        QCOMPARE(shortForm.top, QVariant(QString()));
        QCOMPARE(shortForm.sort, -1);
        const XEntityProperty plain;
        QCOMPARE(plain.info.GetImageSize(), QSize(480, 480));
        QVERIFY(!plain.isReadOnly);
    }

    void secretColumnsStayOffTheSheet()
    {
        XTestAccountEntity account;
        account.SetPassword(QStringLiteral("hunter2"));
        QVector<XEntityProperty> rows;
        account.GetEntityProperty(rows);
        for (const XEntityProperty& row : rows) {
            QVERIFY(row.propertyName != QLatin1String("password"));
            QVERIFY(row.value.toString() != QLatin1String("hunter2"));
        }
    }
};

int RunXBaseEntityConversionTests(int argc, char** argv)
{
    TestXBaseEntityConversion test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x_base_entity_conversion.moc"
