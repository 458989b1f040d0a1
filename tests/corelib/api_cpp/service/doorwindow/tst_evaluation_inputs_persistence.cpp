// The value records a window type's evaluation reads (general parameters, project values,
// recommended machining values, process-drawing values) on a real database: each saves through its
// service, reads back unchanged, hostile text included, on SQLite and on the MariaDB test server;
// the owning records free their lists.
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_alone_material_select_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_param_value_entity.h"
#include "api_cpp/service/doorwindow/x_door_window_propose_param_value_service.h"
#include "api_cpp/service/produce/x_currency_param_service.h"
#include "api_cpp/service/produce/x_process_draw_param_value_service.h"
#include "api_cpp/service/produce/x_project_param_service.h"
#include "x_test_database.h"
#include "x_test_seed.h"
#include <QtTest>
#include <memory>

using namespace qav::core;
using namespace qav::entity::produce;
using qav::entity::doorwindow::XDoorWindowProposeParamValueEntity;
using namespace qav::service::produce;
using qav::service::doorwindow::XDoorWindowProposeParamValueService;

namespace {

// The first four classes are the value records under test. The project, the process drawing and
// the door or window are there for the owners that RoundTrip() stores before a value.
const QStringList CLASSES{"XCurrencyParamEntity", "XProjectParamEntity", "XProcessDrawParamValueEntity",
                          "XDoorWindowProposeParamValueEntity", "XProjectEntity", "XProcessDrawEntity",
                          "XDoorWindowEntity"};
// The quote would end an SQL string, the dashes and the slash-star would open comments, and the
// backslash is an escape character in MariaDB by default. The Chinese characters are lost if the
// text passes through a narrower encoding than Unicode on its way.
const QString HOSTILE = QStringLiteral("it's \"x\"; -- \\ /* 中文 */ GO");

// Returns one "name=saved read loaded" entry for each mapped property that differs, or an empty
// string if none does, so a failing QCOMPARE names the columns itself.
QString ColumnDifferences(const XBaseEntity& saved, const XBaseEntity& loaded)
{
    QStringList differences;
    for (const QString& name : saved.GetMappingProperties()) {
        const QVariant a = saved.property(name.toUtf8().constData());
        const QVariant b = loaded.property(name.toUtf8().constData());
        // Only doubles get a tolerance. Text is compared exactly, so a single character of HOSTILE
        // lost or changed is reported.
        const bool same = a.userType() == QMetaType::Double ? qAbs(a.toDouble() - b.toDouble()) < 1e-9 : a == b;
        if (!same)
            differences << name + QLatin1Char('=') + a.toString() + QStringLiteral(" read ") + b.toString();
    }
    return differences.join(QStringLiteral("; "));
}

// Stores the owners, saves the value and compares it with a freshly loaded object. The service is
// named by the caller because it cannot be deduced from the entity; the entity type can.
template <typename Service, typename Entity>
void RoundTrip(Entity& entity)
{
    // The record it belongs to is stored: a value is written only under it.
    QVERIFY(qav::test::StoreOwnersOf(entity));
    XInfo info;
    QVERIFY2(entity.Save(info), qPrintable(info.GetInfo()));
    // State 2 means saved and unchanged: Save() must update the object as well as the table.
    QCOMPARE(entity.GetEntityState(), 2);
    std::unique_ptr<Entity> loaded(Service::GetService().Get(entity.GetId()));
    QVERIFY(loaded);
    QCOMPARE(ColumnDifferences(entity, *loaded), QString());
}

// One object serves one database, chosen by type_. db_ stays open across the slots and is not
// reset between them, so the round trips look records up by id instead of counting rows.
class TestEvaluationInputsPersistence : public QObject
{
    Q_OBJECT
public:
    explicit TestEvaluationInputsPersistence(XDataSourceType type) : type_(type) {}

private slots:
    void initTestCase()
    {
        // If Open() fails, its reason is printed and QtTest skips the test slots.
        QString why;
        QVERIFY2(db_.Open(type_, QStringLiteral("evalinputs"), CLASSES, &why), qPrintable(why));
    }
    void cleanupTestCase() { db_.Close(); }

    // The columns are exactly those of the tables the rest of the system joins.
    void columns()
    {
        // Names, number and order are all compared, so adding, renaming or reordering a mapped
        // property fails here. The parentheses around each braced list keep its commas from
        // splitting the macro's arguments.
        QCOMPARE(XCurrencyParamEntity().GetMappingProperties(),
                 (QVector<QString>{"id", "name", "enterprise_id", "title", "remark", "value"}));
        QCOMPARE(XProjectParamEntity().GetMappingProperties(),
                 (QVector<QString>{"id", "currency_param_id", "project_id", "value"}));
        QCOMPARE(XProcessDrawParamValueEntity().GetMappingProperties(),
                 (QVector<QString>{"id", "process_draw_id", "window_type_param_id", "value"}));
        QCOMPARE(XDoorWindowProposeParamValueEntity().GetMappingProperties(),
                 (QVector<QString>{"id", "door_window_id", "window_type_param_id", "value"}));
    }

    void roundTrips()
    {
        // The general parameter comes first because the project value below refers to it by id.
        XCurrencyParamEntity general(QStringLiteral("ent-1"), QStringLiteral("GAP"), HOSTILE, HOSTILE, 12.5);
        RoundTrip<XCurrencyParamService>(general);
        XProjectParamEntity project(general.GetId(), QStringLiteral("prj-1"), -3.25);
        RoundTrip<XProjectParamService>(project);
        XProcessDrawParamValueEntity drawing(QStringLiteral("pd-1"), QStringLiteral("wtp-1"), 1400);
        RoundTrip<XProcessDrawParamValueService>(drawing);
        // Here the hostile text serves as the owner's id, so it passes through the storing of the
        // owner and the reference to it, not just through a plain text column.
        XDoorWindowProposeParamValueEntity proposal(HOSTILE, QStringLiteral("wtp-1"), 1300);
        RoundTrip<XDoorWindowProposeParamValueService>(proposal);
    }

    // The owners free what they hold (LeakSanitizer checks); single selections filter by kind.
    void owners()
    {
        qav::entity::customer::XEnterpriseEntity enterprise;
        enterprise.AppendCurrencyParam(new XCurrencyParamEntity);
        // A null pointer is ignored: the list still holds one element afterwards.
        enterprise.AppendCurrencyParam(nullptr);
        QCOMPARE(enterprise.GetCurrencyParamList().size(), 1);
        qav::entity::customer::XProjectEntity project;
        project.AppendProjectParam(new XProjectParamEntity);
        QCOMPARE(project.GetProjectParamList().size(), 1);
        qav::entity::doorwindow::XDoorWindowEntity doorWindow;
        doorWindow.AppendDoorWindowParamValue(new qav::entity::doorwindow::XDoorWindowParamValueEntity);
        doorWindow.AppendDoorWindowProposeParamValue(new XDoorWindowProposeParamValueEntity);
        // The kinds 1, 0, 1 land at positions 0, 1 and 2. Filtering by 1 must find two of them,
        // and filtering by 0 only the one at position 1.
        for (int type : {1, 0, 1}) {
            auto* select = new qav::entity::doorwindow::XAloneMaterialSelectEntity;
            select->SetType(type);
            doorWindow.AppendAloneMaterialSelect(select);
        }
        QCOMPARE(doorWindow.GetAloneMaterialSelectListByType(1).size(), 2);
        // Compares pointers: the filtered list hands out the very objects the owner holds, not
        // copies, so a caller must not delete them.
        QCOMPARE(doorWindow.GetAloneMaterialSelectListByType(0).first(), doorWindow.GetAloneMaterialSelectList().at(1));
    }

private:
    XDataSourceType type_;
    qav::test::XTestDatabase db_;
};

} // namespace

// The blocks end the first test object before the second is built. The exit code adds up both
// runs, so a failure on either database makes it nonzero.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int failed = 0;
    {
        TestEvaluationInputsPersistence sqlite(XDST_SQLITE);
        failed += QTest::qExec(&sqlite, argc, argv);
    }
    {
        TestEvaluationInputsPersistence mysql(XDST_MYSQL);
        failed += QTest::qExec(&mysql, argc, argv);
    }
    return failed;
}
#include "tst_evaluation_inputs_persistence.moc"
