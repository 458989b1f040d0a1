// The door/window brand list: a new brand stored at once (first until reloaded, last after),
// renames and deletions by the save, brands that series use kept, the name's length limit in the
// cell, and the enterprise's cached brands replaced by the stored ones after a save.
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_brand_entity.h"
#include "api_cpp/entity/doorwindow/x_series_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_table_changes.h"
#include "api_cpp/service/doorwindow/x_door_window_brand_service.h"
#include "api_cpp/service/doorwindow/x_series_service.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include "ui/view/doorwindow/x_door_window_brand_view.h"
#include "x_application.h"
#include "x_door_window_view_probe.h"
#include <QLineEdit>
#include <QtTest>
#include <memory>

using qav::core::XDataSourceType;
using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::doorwindow::XDoorWindowBrandEntity;
using qav::service::doorwindow::XDoorWindowBrandService;
using qav::test::Store;
using qav::ui::view::XDoorWindowBrandView;

namespace {

struct ShownBrands
{
    XDoorWindowBrandView view{nullptr};
    qav::test::XViewHost host;
    explicit ShownBrands(const QString& enterpriseId)
    {
        host.Attach(&view, enterpriseId);
        XInfo info;
        view.InitUiAndData(info);
    }
    const QList<qav::ui::custom::XTableRow*>& Rows() const
    {
        return view.GetBrandTable()->GetTableWidget()->GetRowList();
    }
    QStringList Names() const
    {
        QStringList names;
        for (auto* row : Rows())
            names << row->GetUnitList().at(0)->GetValue().toString();
        return names;
    }
};

QString NewBrand(const QString& enterpriseId, const QString& name)
{
    auto* brand = new XDoorWindowBrandEntity(enterpriseId);
    brand->SetName(name);
    return Store(XDoorWindowBrandService::GetService(), brand);
}

QStringList CachedNames(qav::entity::customer::XEnterpriseEntity& enterprise)
{
    QStringList names;
    for (const auto* brand : enterprise.GetDoorWindowBrandList())
        names << brand->GetName();
    names.sort();
    return names;
}

} // namespace

class TestDoorWindowBrandView : public QObject
{
    Q_OBJECT
public:
    explicit TestDoorWindowBrandView(XDataSourceType type) : type_(type) {}

private slots:
    void initTestCase()
    {
        XLanguage::LANGUAGE_TYPE = 0;
        QString why;
        QVERIFY2(db_.Open(type_, QStringLiteral("brand_list"), {"XDoorWindowBrandEntity", "XSeriesEntity", "XUsersLogEntity"}, &why),
                 qPrintable(why));
    }
    void init()
    {
        QString why;
        QVERIFY2(db_.Reset(&why), qPrintable(why));
        enterprise_ = std::make_unique<qav::entity::customer::XEnterpriseEntity>(QStringLiteral("u1"), QStringLiteral("门窗厂"));
        qav::X_APPLICATION.enterprise = enterprise_.get();
    }
    void cleanup()
    {
        qav::X_APPLICATION.enterprise = nullptr;
        enterprise_.reset();
    }
    void cleanupTestCase() { db_.Close(); }

    void addRenameDeleteAndCache();
    void brandsThatSeriesUseAreKept();
    void anEmptyEnterpriseStillReplacesTheCache();
    void openingReadsTheCountedSeries_data();
    void openingReadsTheCountedSeries();

private:
    XDataSourceType type_;
    qav::test::XTestDatabase db_;
    std::unique_ptr<qav::entity::customer::XEnterpriseEntity> enterprise_;
};

// A new brand is stored at once and shown first; after a reload it is last (oldest first). The name
// cell takes no more than 50 characters. A rename and a deletion reach the store and the cache at
// the save, and the deleted first row leaves its number behind.
void TestDoorWindowBrandView::addRenameDeleteAndCache()
{
    const QString e = enterprise_->GetId();
    NewBrand(e, QStringLiteral("甲"));
    QTest::qWait(1100); // creation times one second apart
    NewBrand(e, QStringLiteral("乙"));
    QTest::qWait(1100);
    ShownBrands shown(e);
    QCOMPARE(shown.Names(), (QStringList{"甲", "乙"}));
    shown.view.Add();
    QCOMPARE(shown.Names(), (QStringList{"", "甲", "乙"}));
    QCOMPARE(shown.Rows().at(0)->GetUnitList().at(1)->GetValue().toInt(), 0);
    QCOMPARE(db_.Scalar("SELECT COUNT(*) FROM tb_door_window_brand").toInt(), 3);
    QCOMPARE(CachedNames(*enterprise_), (QStringList{"", "乙", "甲"}));
    ShownBrands reloaded(e);
    QCOMPARE(reloaded.Names(), (QStringList{"甲", "乙", ""}));

    // Typing 51 characters into the name cell keeps 50.
    shown.view.resize(900, 400);
    shown.view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shown.view));
    auto* editor = qobject_cast<QLineEdit*>(shown.Rows().at(1)->GetUnitList().at(0)->GetWidget());
    QVERIFY(editor);
    editor->setFocus();
    editor->selectAll();
    QTest::keyClicks(editor, QString(51, QLatin1Char('x')));
    QCOMPARE(editor->text().size(), 50);

    const QString first = shown.Rows().at(1)->GetEntityId();
    shown.view.PropertyChange(first, QStringLiteral("name"), QStringLiteral("丙"));
    shown.view.Del({QVariant(shown.Rows().at(0)->GetEntityId())});
    QCOMPARE(shown.Rows().at(0)->GetNum(), QStringLiteral("2"));
    QVERIFY(shown.view.GetIsChanged());
    shown.host.messages.clear();
    shown.view.Save();
    QVERIFY(shown.host.All().contains(XLanguage::Tr(175)));
    QCOMPARE(CachedNames(*enterprise_), (QStringList{"丙", "乙"}));
    QCOMPARE(db_.Scalar("SELECT COUNT(*) FROM tb_door_window_brand").toInt(), 2);
    qav::test::Screenshot(&shown.view, QStringLiteral("door_window_brand_view.png"));
}

// A brand that a series names is kept when deleted, with the count in the message.
void TestDoorWindowBrandView::brandsThatSeriesUseAreKept()
{
    const QString e = enterprise_->GetId();
    const QString used = NewBrand(e, QStringLiteral("金刚"));
    Store(qav::service::doorwindow::XSeriesService::GetService(),
          new qav::entity::doorwindow::XSeriesEntity(e, used, QStringLiteral("S60")));
    ShownBrands shown(e);
    QCOMPARE(shown.Rows().at(0)->GetUnitList().at(1)->GetValue().toInt(), 1);
    shown.view.Del({QVariant(used)});
    QCOMPARE(shown.host.messages.size(), 1);
    QVERIFY2(shown.host.messages.first().contains(QLatin1Char('1')), qPrintable(shown.host.messages.first()));
    QCOMPARE(shown.Names(), QStringList{"金刚"});
    QVERIFY(!shown.view.GetIsChanged());
    shown.view.Save();
    QCOMPARE(db_.Scalar("SELECT COUNT(*) FROM tb_door_window_brand").toInt(), 1);
}

// Without brands the table is empty and a save still hands the enterprise an empty list.
void TestDoorWindowBrandView::anEmptyEnterpriseStillReplacesTheCache()
{
    enterprise_->SetDoorWindowBrandList({new XDoorWindowBrandEntity(enterprise_->GetId())});
    ShownBrands shown(enterprise_->GetId());
    QVERIFY(shown.Rows().isEmpty());
    shown.view.Save();
    QVERIFY(enterprise_->GetDoorWindowBrandList().isEmpty());
    QVERIFY(shown.host.messages.isEmpty());
}

// The list's opening as the view dock watches it reads the series it counts, with no brand stored
// as with one: a series stored afterwards finds the list out of date either way.
void TestDoorWindowBrandView::openingReadsTheCountedSeries_data()
{
    QTest::addColumn<int>("stored");
    QTest::newRow("no brand stored") << 0;
    QTest::newRow("one brand stored") << 1;
}

void TestDoorWindowBrandView::openingReadsTheCountedSeries()
{
    QFETCH(int, stored);
    const QString e = enterprise_->GetId();
    for (int i = 0; i < stored; ++i)
        QVERIFY(!NewBrand(e, QStringLiteral("品牌%1").arg(i)).isEmpty());
    const int reader = qav::core::XTableChanges::NewReader();
    std::unique_ptr<ShownBrands> shown;
    {
        const qav::core::XTableChanges::XReaderScope scope(reader);
        shown = std::make_unique<ShownBrands>(e);
    }
    QStringList read = qav::core::XTableChanges::GetReadTables(reader).values();
    qav::core::XTableChanges::RemoveReader(reader);
    read.sort();
    QCOMPARE(shown->Rows().size(), stored);
    QVERIFY2(read.contains(QStringLiteral("tb_door_window_brand")) && read.contains(QStringLiteral("tb_series")),
             qPrintable(read.join(QLatin1Char(','))));
}

int RunDoorWindowBrandViewTests(XDataSourceType type, int argc, char** argv)
{
    TestDoorWindowBrandView test(type);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x_door_window_brand_view.moc"
