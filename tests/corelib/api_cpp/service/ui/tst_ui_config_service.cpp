// The settings service: its catalogue, the typed reads and writes of the cached rows, and how the
// rows reach the database (shutdown save, Flush, a second InitData, duplicate rows).
#include "api_cpp/repository/x_hand_query.h"
#include "api_cpp/service/ui/x_ui_config_catalogue.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/ui/opengl/x_opengl_param.h"
#include "tst_ui_services.h"
#include <QtTest>

using qav::core::XUiConfigType;
using qav::entity::ui::XUiConfigEntity;
using qav::service::ui::XUiConfigCatalogue;
using qav::service::ui::XUiConfigService;

namespace {

// Lets the tests name settings by number, including numbers such as 5, 703 or -1 that the
// catalogue does not have.
XUiConfigType T(int n) { return XUiConfigType(n); }

// The service caches the rows of one enterprise and user. A read creates a missing row from the
// catalogue, a single SetVal changes only the cache, and SaveAndClearData, Flush or a change of
// user brings the rows to the database. State 0 marks a row not yet stored, state 2 a stored one.
class TestUiConfigService : public QObject
{
    Q_OBJECT

    qav::test::XTestDatabase& db_;
    XUiConfigService& svc_ = XUiConfigService::GetService();

    // Counts rows in the table itself, past the service's cache and across all users. The
    // condition goes into the SQL as it is, so callers pass complete SQL text.
    int Count(const QString& where)
    {
        return db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_ui_config WHERE ") + where).toInt();
    }
    // Reads the value from the table and not from the cache, so it shows whether a write has
    // really been stored.
    QString StoredValue(const QString& user, int type)
    {
        return db_.Scalar(QStringLiteral("SELECT value FROM tb_ui_config WHERE users_id=")
                          + qav::core::XHandQuery::Quote(user) + QStringLiteral(" AND type=") + QString::number(type))
            .toString();
    }
    // A stored row of `type` for (e1, u1) with the given value and creation time.
    void StoreRow(int type, const QString& value, const QDateTime& created)
    {
        // Only the owner, type, value and time are filled in; tests call InitData afterwards to
        // load the row into the cache.
        XUiConfigEntity row;
        row.SetEnterpriseId(QStringLiteral("e1"));
        row.SetUsersId(QStringLiteral("u1"));
        row.SetType(type);
        row.SetValue(value);
        row.SetCreatetime(created);
        qav::core::XInfo info;
        QVERIFY2(svc_.Save(&row, false, info), qPrintable(info.GetInfo()));
    }

public:
    explicit TestUiConfigService(qav::test::XTestDatabase& db) : db_(db) {}

private slots:
    void init()
    {
        QString why;
        QVERIFY2(db_.Reset(&why), qPrintable(why));
        // Must follow the reset, because it loads the rows of this pair; on the fresh tables every
        // setting starts from its catalogue default.
        svc_.InitData(QStringLiteral("e1"), QStringLiteral("u1"));
    }
    // Rows of one test never reach the next one's tables.
    void cleanup() { svc_.SaveAndClearData(); }

    void catalogueHasEveryNumberOnce()
    {
        // Checked first, because the loop below compares each entry with its successor and so
        // needs at least one entry to stop correctly.
        QCOMPARE(XUiConfigCatalogue::Count(), 222);
        // Strictly rising numbers prove two things at once: the entries are sorted and no number
        // occurs twice. The loop ends at the last entry, which has no successor.
        for (const auto* e = XUiConfigCatalogue::Begin(); e + 1 != XUiConfigCatalogue::End(); ++e)
            QVERIFY2(e->number < (e + 1)->number, qPrintable(QString::number(e->number)));
        QCOMPARE(XUiConfigCatalogue::Begin()->number, 0);
        QCOMPARE((XUiConfigCatalogue::End() - 1)->number, 702);
    }

    void newRowTakesCatalogueEntry_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("remark");
        QTest::addColumn<int>("valueType");
        QTest::addColumn<QString>("value");
        // In these rows value type 0 goes with text, 1 with whole numbers, 2 with decimals and 3
        // with flags. The value itself is text for all of them.
        QTest::newRow("0") << 0 << QStringLiteral("是否恢复默认布局") << QString() << 3 << QStringLiteral("0");
        QTest::newRow("25") << 25 << QStringLiteral("创建模型视图滚轮缩放比例因子") << QString() << 2 << QStringLiteral("0.1");
        QTest::newRow("37") << 37 << QStringLiteral("模型标注箭头大小") << QStringLiteral("默认25.0") << 2
                            << QStringLiteral("25");
        QTest::newRow("41") << 41 << QStringLiteral("模型标注字体名称") << QStringLiteral("默认微软雅黑") << 0
                            << QStringLiteral("微软雅黑");
        QTest::newRow("88") << 88 << QStringLiteral("光源坐标") << QStringLiteral("x,y,z") << 0
                            << QStringLiteral("1000,1000,1000");
        QTest::newRow("339") << 339 << QStringLiteral("打印板材标签行数") << QStringLiteral("默认5列") << 1
                             << QStringLiteral("5");
        QTest::newRow("359") << 359 << QStringLiteral("一星会员折扣率，0.98") << QString() << 2 << QStringLiteral("0.98");
        QTest::newRow("337 margin") << 337 << QStringLiteral("打印板材标签下边距") << QStringLiteral("默认51mm") << 1
                                    << QStringLiteral("5");
        QTest::newRow("346 margin") << 346 << QStringLiteral("打印应收账款分析左边距") << QStringLiteral("默认3mm") << 1
                                    << QStringLiteral("20");
        QTest::newRow("18 full-width colon") << 18 << QStringLiteral("创建模型视图窗口背景色：红") << QString() << 1
                                             << QStringLiteral("255");
        // 5, 75, 76 and 249 are gaps inside the number range, while -1 and 703 lie just outside 0
        // to 702. All of them must give a row with empty name, remark and value.
        for (int n : {75, 76, 249, 703, -1, 5})
            QTest::newRow(qPrintable(QStringLiteral("not catalogued %1").arg(n))) << n << QString() << QString() << 0
                                                                                 << QString();
    }
    void newRowTakesCatalogueEntry()
    {
        QFETCH(int, number);
        QFETCH(QString, name);
        QFETCH(QString, remark);
        QFETCH(int, valueType);
        QFETCH(QString, value);
        // The first read creates the row in the cache, since the table is empty at this point.
        XUiConfigEntity* row = svc_.GetEntity(T(number));
        QCOMPARE(row->GetName(), name);
        QCOMPARE(row->GetRemark(), remark);
        QCOMPARE(row->GetValue(), value);
        // For numbers outside the catalogue the value type column is only a filler, so it is not
        // compared.
        if (!name.isEmpty())
            QCOMPARE(row->GetValueType(), valueType);
        QCOMPARE(row->GetUsersId(), QStringLiteral("u1"));
        QCOMPARE(row->GetEnterpriseId(), QStringLiteral("e1"));
        // State 0: the row exists in the cache only and will be inserted by the next save.
        QCOMPARE(row->GetEntityState(), 0);
        // A second read must return the same object; a new one each time would lead to several
        // rows for one setting.
        QCOMPARE(svc_.GetEntity(T(number)), row);
    }

    void typedReadsOfDefaults()
    {
        QCOMPARE(svc_.GetIntVal(T(300)), 6000);
        QCOMPARE(svc_.GetDoubleVal(T(359)), 0.98);
        QCOMPARE(svc_.GetBoolVal(T(13)), true);
        QCOMPARE(svc_.GetColorVal(T(43)), QColor(0, 255, 0, 255));
        QCOMPARE(svc_.GetColorVal(T(67)), QColor(0, 255, 0, 255));
        // This colour has its own alpha setting, 50 by default; the two above read as opaque.
        QCOMPARE(svc_.GetColorVal(T(93)), QColor(0, 0, 0, 50));
        // 18, 30 and 33 are white by default. 5 is not in the catalogue, so it shows the fallback
        // for a number without a colour: opaque white.
        for (int n : {18, 30, 33, 5})
            QCOMPARE(svc_.GetColorVal(T(n)), QColor(255, 255, 255, 255));
        // Two settings make up one font, 41 the family and 40 the size, and either number gives
        // the whole font. 42 is not part of it and yields a default QFont.
        QCOMPARE(svc_.GetFontVal(T(41)), svc_.GetFontVal(T(40)));
        QCOMPARE(svc_.GetFontVal(T(41)).family(), QStringLiteral("微软雅黑"));
        QCOMPARE(svc_.GetFontVal(T(41)).pointSize(), 50);
        QCOMPARE(svc_.GetFontVal(T(42)), QFont());
        // A size is simply two whole-number settings, the width first and then the height.
        QCOMPARE(svc_.GetSize(T(501), T(502)), QSize(svc_.GetIntVal(T(501)), svc_.GetIntVal(T(502))));
        QCOMPARE(svc_.GetSize(T(700), T(701)), QSize(1200, 1200));
    }

    void valueTextConversions_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("whole");
        QTest::addColumn<double>("decimal");
        QTest::addColumn<bool>("flag");
        QTest::newRow("1") << "1" << 1 << 1.0 << true;
        QTest::newRow("0") << "0" << 0 << 0.0 << false;
        // The word counts as a set flag but is not a number, so the whole and decimal reads give
        // 0.
        QTest::newRow("true") << "true" << 0 << 0.0 << true;
        QTest::newRow("FALSE") << "FALSE" << 0 << 0.0 << false;
        QTest::newRow("empty") << "" << 0 << 0.0 << false;
        // Reading a whole number does not cut off decimals: the text 1.5 is no valid integer and
        // gives 0, not 1.
        QTest::newRow("1.5") << "1.5" << 0 << 1.5 << true;
        QTest::newRow("-200") << "-200" << -200 << -200.0 << true;
        // Group separators are not accepted, so 1,000 is no number and reads as 0. As a flag it is
        // true, because only empty text, 0 and false (in any case) count as false.
        QTest::newRow("group sep") << "1,000" << 0 << 0.0 << true;
        QTest::newRow("letters") << "abc" << 0 << 0.0 << true;
    }
    void valueTextConversions()
    {
        QFETCH(QString, text);
        // The text is kept unchanged whatever the setting's value type is; conversion happens only
        // in the typed reads.
        svc_.SetVal(T(300), text);
        QCOMPARE(svc_.GetStrVal(T(300)), text);
        QTEST(svc_.GetIntVal(T(300)), "whole");
        QTEST(svc_.GetDoubleVal(T(300)), "decimal");
        QTEST(svc_.GetBoolVal(T(300)), "flag");
    }

    // Flags are written in the catalogue's form, so both readers agree; decimals keep their value.
    void setValWritesStoredForms_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("false") << QVariant(false) << "0";
        QTest::newRow("true") << QVariant(true) << "1";
        QTest::newRow("int") << QVariant(6500) << "6500";
        QTest::newRow("0.1") << QVariant(0.1) << "0.1";
        // A whole decimal is written without a fraction, which is also how the catalogue writes
        // its 25.
        QTest::newRow("25.0") << QVariant(25.0) << "25";
        // Sixteen digits are needed here: with fewer, reading the text back would give a different
        // number.
        QTest::newRow("third") << QVariant(1.0 / 3.0) << "0.3333333333333333";
        QTest::newRow("text") << QVariant(QStringLiteral("微软雅黑")) << "微软雅黑";
    }
    void setValWritesStoredForms()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, text);
        svc_.SetVal(T(13), value);
        QCOMPARE(svc_.GetStrVal(T(13)), text);
        if (value.userType() == QMetaType::Bool) {
            QCOMPARE(svc_.GetBoolVal(T(13)), value.toBool());
            // This is why flags are written as 1 and 0: the word true would read as 0 through
            // GetIntVal, and the two readers would disagree.
            QCOMPARE(svc_.GetIntVal(T(13)), value.toBool() ? 1 : 0);
        }
        if (value.userType() == QMetaType::Double)
            QCOMPARE(svc_.GetDoubleVal(T(13)), value.toDouble());
    }

    void pointsAndLists_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QVector3D>("point");
        QTest::addColumn<QVector<double>>("list");
        // The point takes missing parts from the default (0, 0, 500), so 10,20 becomes (10, 20,
        // 500). The list has no default and gets just the parts present.
        QTest::newRow("two numbers") << "10,20" << QVector3D(10, 20, 500) << QVector<double>{7, 10, 20};
        // A part that is present but not a number, or empty, counts as 0 and does not fall back to
        // the default.
        QTest::newRow("letters, gap") << "a,,3" << QVector3D(0, 0, 3) << QVector<double>{7, 0, 0, 3};
        // The point ignores a fourth part, while the list keeps it.
        QTest::newRow("four parts") << "1,2,3,4" << QVector3D(1, 2, 3) << QVector<double>{7, 1, 2, 3, 4};
        // Splitting an empty text still gives one empty part, so x is 0, z comes from the default,
        // and the list gains a single 0.
        QTest::newRow("empty") << "" << QVector3D(0, 0, 500) << QVector<double>{7, 0};
    }
    void pointsAndLists()
    {
        QFETCH(QString, text);
        svc_.SetVal(T(88), text);
        svc_.SetVal(T(2), text);
        QTEST(svc_.GetCoordinate(T(88), QVector3D(0, 0, 500)), "point");
        // The 7 is there to show that GetDoubleVector appends to the list it is given and does not
        // clear it.
        QVector<double> list{7};
        svc_.GetDoubleVector(T(2), list);
        QTEST(list, "list");
    }

    void setColorValWritesItsGroup()
    {
        // Any number of a colour group stands for the whole group: written through 73, red goes to
        // 72, green to 73 and blue to 74. The group has no alpha setting, so the 4 is lost and the
        // colour reads back with 255.
        svc_.SetColorVal(T(73), QColor(1, 2, 3, 4));
        QCOMPARE(svc_.GetStrVal(T(72)), QStringLiteral("1"));
        QCOMPARE(svc_.GetStrVal(T(73)), QStringLiteral("2"));
        QCOMPARE(svc_.GetStrVal(T(74)), QStringLiteral("3"));
        QCOMPARE(svc_.GetColorVal(T(72)), QColor(1, 2, 3, 255));

        svc_.SetColorVal(T(93), QColor(10, 20, 30, 40));
        QCOMPARE(svc_.GetColorVal(T(92)), QColor(10, 20, 30, 40));
        // This group does not begin with red: its red value, 10, is in 95. It also has an alpha
        // setting, so the 40 survives.
        QCOMPARE(svc_.GetStrVal(T(95)), QStringLiteral("10"));

        svc_.SetColorVal(T(19), QColor(5, 6, 7, 8));
        QCOMPARE(svc_.GetCreateWindowTypeClearColor(), QColor(5, 6, 7, 8));

        // Writing a colour through 42, which is not one of the highlight colour's numbers, must
        // leave that colour as it was.
        const QColor before = svc_.GetCreateWindowHighlightColor();
        svc_.SetColorVal(T(42), QColor(9, 9, 9, 9));
        QCOMPARE(svc_.GetCreateWindowHighlightColor(), before);
        for (int n : {42, 43, 44, 67})
            QCOMPARE(svc_.GetEntity(T(n))->GetEntityState(), 0);
    }

    void viewParametersFromSettings()
    {
        // Only these five settings are changed; the other values expected below are catalogue
        // defaults.
        svc_.SetVal(T(58), 3.5);
        svc_.SetVal(T(40), 12);
        svc_.SetVal(T(2), QStringLiteral("30,60"));
        svc_.SetVal(T(88), QStringLiteral("10,20"));
        svc_.SetVal(T(87), false);
        qav::ui::custom::XOpenglParam param;
        // An angle already in the structure must stay: InitOpenglParam appends the 30 and 60 of
        // setting 2, giving 15, 30, 60.
        param.polarAdditionalAngles = {15};
        svc_.InitOpenglParam(&param);
        QCOMPARE(param.clearColor, QColor(255, 255, 255, 255));
        QCOMPARE(param.borderColor, QColor(0, 0, 0, 255));
        QCOMPARE(param.lineWidth, 3.5);
        QCOMPARE(param.highlightColor, QColor(0, 255, 0, 255));
        QCOMPARE(param.highlightEntityColor, svc_.GetCreateWindowHighlightEntityColor());
        QCOMPARE(param.highlightLineWidth, 2.0);
        QCOMPARE(param.wheelZoomFactor, 0.1);
        QCOMPARE(param.horizonColor, QColor(0, 0, 0, 50));
        QCOMPARE(param.polarAdditionalAngles, (QVector<double>{15, 30, 60}));
        // Setting 88 holds only 10,20, so the height of 500 is the default that InitOpenglParam
        // supplies.
        QCOMPARE(param.lightPosition, QVector3D(10, 20, 500));
        // The structure holds the light switch as a float, so the false written to 87 arrives as
        // 0.
        QCOMPARE(param.lightOn, 0.0f);
        QCOMPARE(param.ambientStrength, 0.5f);
        QCOMPARE(param.tagArrowSize, 25.0);
        QCOMPARE(param.tagExtendLength, 25.0);
        QCOMPARE(param.tagStartOffset, 20.0);
        QCOMPARE(param.tagDefaultOffset, 150.0);
        QCOMPARE(param.animationFrameCount, 30);
        QCOMPARE(param.sectionDashLength, 2.0);
        QCOMPARE(param.tagFont.pointSize(), 12);
        // Only the size was changed through 40; the family is still the default of 41.
        QCOMPARE(param.tagFont.family(), QStringLiteral("微软雅黑"));
    }

    // The shutdown sequence: one insert of a read default, and the values read back after a restart.
    void shutdownSaveRoundTrip()
    {
        // Reading is enough to create the row, so the save below inserts setting 300 although
        // nobody wrote it.
        QCOMPARE(svc_.GetIntVal(T(300)), 6000);
        svc_.SetVal(T(25), 0.25);
        svc_.SetVal(T(13), false);
        // The caller opens and commits the transaction around the save, so all cached rows are
        // written as one unit.
        QVERIFY(svc_.Transaction());
        svc_.SaveAndClearData();
        QVERIFY(svc_.Commit());
        QCOMPARE(Count(QStringLiteral("type=300")), 1);
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT name FROM tb_ui_config WHERE type=300")).toString(),
                 QStringLiteral("原料长度"));
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT value_type FROM tb_ui_config WHERE type=300")).toInt(), 1);

        // The save has emptied the cache, so this stands for a restart: the values now come from
        // the table.
        svc_.InitData(QStringLiteral("e1"), QStringLiteral("u1"));
        // State 2 marks the row as loaded from the table, so the next save must update it. If it
        // were still 0, a second row would be inserted and the count below would be 2.
        QCOMPARE(svc_.GetEntity(T(300))->GetEntityState(), 2);
        QCOMPARE(svc_.GetIntVal(T(300)), 6000);
        QCOMPARE(svc_.GetDoubleVal(T(25)), 0.25);
        QCOMPARE(svc_.GetBoolVal(T(13)), false);
        svc_.SetVal(T(300), 5800);
        QVERIFY(svc_.Transaction());
        svc_.SaveAndClearData();
        QVERIFY(svc_.Commit());
        QCOMPARE(Count(QStringLiteral("type=300")), 1);
        QCOMPARE(StoredValue(QStringLiteral("u1"), 300), QStringLiteral("5800"));
    }

    void duplicateRowsUseTheFirst()
    {
        const QDateTime base(QDate(2024, 3, 1), QTime(8, 0));
        // Inserted first but created 60 seconds later than the other row, so the test can tell
        // creation order from insertion order.
        StoreRow(57, QStringLiteral("3"), base.addSecs(60));
        StoreRow(57, QStringLiteral("7"), base);
        svc_.InitData(QStringLiteral("e1"), QStringLiteral("u1"));
        // The row created first wins, so the value is 7 and not 3.
        QCOMPARE(svc_.GetIntVal(T(57)), 7);
        svc_.SetVal(T(57), 9);
        svc_.SaveAndClearData();
        // The write went into the row that was read, 7 becoming 9, and the later duplicate keeps
        // its 3.
        QCOMPARE(Count(QStringLiteral("type=57 AND value='9'")), 1);
        QCOMPARE(Count(QStringLiteral("type=57 AND value='3'")), 1);
    }

    // The option dialog's write stores at once and keeps the cache.
    void mapWriteFlushes()
    {
        // Kept to show further down that the map write leaves the cached object in place, so
        // pointers held by callers stay usable.
        XUiConfigEntity* row = svc_.GetEntity(T(300));
        QMap<XUiConfigType, QVariant> values{{T(300), 6100}, {T(13), false}};
        svc_.SetVal(values);
        QCOMPARE(StoredValue(QStringLiteral("u1"), 300), QStringLiteral("6100"));
        QCOMPARE(StoredValue(QStringLiteral("u1"), 13), QStringLiteral("0"));
        QCOMPARE(svc_.GetEntity(T(300)), row);
        // The row was inserted by the map write and is now marked as stored.
        QCOMPARE(row->GetEntityState(), 2);
        // Unlike the map form, a single SetVal changes only the cache; Flush then updates the
        // stored row, so the count stays at 1.
        svc_.SetVal(T(300), 6200);
        QVERIFY(svc_.Flush());
        QCOMPARE(Count(QStringLiteral("type=300")), 1);
        QCOMPARE(StoredValue(QStringLiteral("u1"), 300), QStringLiteral("6200"));
    }

    void flushReportsRefusal()
    {
        svc_.SetVal(T(300), 6100);
        // The value is still only in the cache, so dropping the table makes the insert in Flush
        // fail.
        QVERIFY(db_.Exec(QStringLiteral("DROP TABLE tb_ui_config")));
        QVERIFY(!svc_.Flush());
        // After a failed insert the row must remain new and keep its value, so that a later save
        // tries the insert again. Marked as 2 it would be updated, and there is no row to update.
        QCOMPARE(svc_.GetEntity(T(300))->GetEntityState(), 0);
        QCOMPARE(svc_.GetIntVal(T(300)), 6100);
    }

    void initDataForAnotherPairStoresHeldRows()
    {
        svc_.SetVal(T(300), 7000);
        // Changing the user stores the held rows under u1 before the cache is filled for u2;
        // otherwise the 7000 would be lost.
        svc_.InitData(QStringLiteral("e1"), QStringLiteral("u2"));
        QCOMPARE(StoredValue(QStringLiteral("u1"), 300), QStringLiteral("7000"));
        // u2 has no stored row, so the catalogue default applies and not the value of u1.
        QCOMPARE(svc_.GetIntVal(T(300)), 6000);
        QCOMPARE(svc_.GetEntity(T(300))->GetUsersId(), QStringLiteral("u2"));
        // Going back loads what the first switch stored, so u1 sees 7000 again and not the default
        // 6000 that u2 read.
        svc_.InitData(QStringLiteral("e1"), QStringLiteral("u1"));
        QCOMPARE(svc_.GetIntVal(T(300)), 7000);
    }
};

} // namespace

// Runs the class on the given database and returns the result of qExec, 0 when all tests passed.
// The test object lives only for this call, while the service it refers to stays.
int RunUiConfigTests(qav::test::XTestDatabase& db, int argc, char** argv)
{
    TestUiConfigService test(db);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ui_config_service.moc"
