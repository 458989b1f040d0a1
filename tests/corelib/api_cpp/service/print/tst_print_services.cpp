// Print templates loaded with their widgets (and the widgets' property JSON) on SQLite and MariaDB.
#include "api_cpp/entity/print/x_print_template_entity.h"
#include "api_cpp/entity/print/x_print_widget_entity.h"
#include "api_cpp/service/print/x_print_template_service.h"
#include "api_cpp/service/print/x_print_widget_service.h"
#include "x_test_database.h"
#include <QtTest>

using namespace qav::core;
using namespace qav::entity::print;
using namespace qav::service::print;

namespace {

// Stores one template with three widgets and then lets XPrintTemplateService load it back,
// checking both which widgets arrive and whether their property text is parsed. The test body runs
// once per data row, and the codes in the load map are what varies. The suite object holds its own
// database, opened before the test and closed after it, and main runs one suite per data source,
// so both must give the same results.
class TestPrintServices : public QObject
{
    Q_OBJECT
public:
    explicit TestPrintServices(XDataSourceType type) : type_(type) {}

private slots:
    void initTestCase()
    {
        QString why;
        QVERIFY2(db_.Open(type_, QStringLiteral("print_services"), {"XPrintTemplateEntity", "XPrintWidgetEntity"}, &why),
                 qPrintable(why));
    }
    void cleanupTestCase() { db_.Close(); }

    // "pw" gives each template its widgets oldest first, a template without widgets an empty list;
    // "initJson" parses the property text, without it the text stays unparsed.
    void widgets_data()
    {
        QTest::addColumn<bool>("parse");
        QTest::newRow("pw") << false;
        QTest::newRow("pw and initJson") << true;
    }
    void widgets()
    {
        QFETCH(bool, parse);
        XPrintTemplateEntity full(QStringLiteral("e1"), QStringLiteral("full"));
        XPrintTemplateEntity empty(QStringLiteral("e1"), QStringLiteral("empty"));
        // This unsaved widget gives the final emptiness check its meaning: the load has to remove
        // it, not just add nothing.
        empty.SetItemList({new XPrintWidgetEntity});
        // The template is stored: its widgets are written only under it.
        XInfo stored;
        QVERIFY2(XPrintTemplateService::GetService().Save(&full, false, stored), qPrintable(stored.GetInfo()));
        const QDateTime start(QDate(2024, 1, 1), QTime(8, 0));
        for (int i = 0; i < 3; ++i) {
            XPrintWidgetEntity widget;
            widget.SetPrintTemplateId(full.GetId());
            widget.SetName(QStringLiteral("w%1").arg(i));
            widget.SetPropertyText(QStringLiteral("{\"n\":%1}").arg(i));
            // Creation times one minute apart, 08:00 to 08:02, give the load an order to follow;
            // w0 is the oldest.
            widget.SetCreatetime(start.addSecs(60 * i));
            XInfo info;
            QVERIFY2(XPrintWidgetService::GetService().Save(&widget, false, info), qPrintable(info.GetInfo()));
        }
        QStringList codes{QStringLiteral("pw")};
        if (parse)
            codes << QStringLiteral("initJson");
        XPrintTemplateService::GetService().QueryParam({&full, &empty}, XBeanTool::InitLoadMap(codes));
        QStringList names;
        QList<int> values;
        for (const XPrintWidgetEntity* widget : full.GetItemList()) {
            names << widget->GetName();
            // The fallback of -1 separates unparsed text from a parsed value: w0 parses to 0,
            // which toInt() without an argument would also return for a missing key.
            values << widget->GetJsonObject().value(QStringLiteral("n")).toInt(-1);
        }
        QCOMPARE(names, (QStringList{"w0", "w1", "w2"}));
        QCOMPARE(values, parse ? (QList<int>{0, 1, 2}) : (QList<int>{-1, -1, -1}));
        QVERIFY(empty.GetItemList().isEmpty());

        // Without "pw" the templates keep their widgets.
        XPrintTemplateService::GetService().QueryParam({&full}, XBeanTool::InitLoadMap({QStringLiteral("initJson")}));
        QCOMPARE(full.GetItemList().size(), 3);
        QVERIFY(db_.Exec(QStringLiteral("DELETE FROM tb_print_widget")));
    }

private:
    XDataSourceType type_;
    qav::test::XTestDatabase db_;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int failed = 0;
    {
        // Each suite lives in its own block, so the first is destroyed before the second is built.
        // The summed failures make the exit code 0 only when both pass.
        TestPrintServices sqlite(XDST_SQLITE);
        failed += QTest::qExec(&sqlite, argc, argv);
    }
    {
        TestPrintServices mysql(XDST_MYSQL);
        failed += QTest::qExec(&mysql, argc, argv);
    }
    return failed;
}

#include "tst_print_services.moc"
