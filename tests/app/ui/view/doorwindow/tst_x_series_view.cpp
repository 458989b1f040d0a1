// The series list: a new series stored at once, edits and deletions by the next save, the
// enterprise's cached series equal to the stored rows after every save (a refused save included),
// series that window types use kept, the refresh question and the row button that opens the types.
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_brand_entity.h"
#include "api_cpp/entity/doorwindow/x_series_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_table_changes.h"
#include "api_cpp/service/doorwindow/x_door_window_brand_service.h"
#include "api_cpp/service/doorwindow/x_series_service.h"
#include "api_cpp/service/doorwindow/x_window_type_service.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include "api_cpp/ui/widget/x_line_edit.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "ui/view/doorwindow/x_series_view.h"
#include "x_application.h"
#include "x_door_window_view_probe.h"
#include <QClipboard>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>
#include <memory>

using qav::core::XDataSourceType;
using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::doorwindow::XDoorWindowBrandEntity;
using qav::entity::doorwindow::XSeriesEntity;
using qav::entity::doorwindow::XWindowTypeEntity;
using qav::service::doorwindow::XSeriesService;
using qav::test::Store;
using qav::ui::custom::XModalHook;
using qav::ui::view::XSeriesView;

namespace {

// A series view on the enterprise, hosted by the probe.
struct ShownSeries
{
    XSeriesView view{nullptr};
    qav::test::XViewHost host;
    explicit ShownSeries(const QString& enterpriseId)
    {
        host.Attach(&view, enterpriseId);
        XInfo info;
        view.InitUiAndData(info);
    }
    const QList<qav::ui::custom::XTableRow*>& Rows() const
    {
        return view.GetSeriesTable()->GetTableWidget()->GetRowList();
    }
    QString Cell(int row, int column) const
    {
        const qav::ui::custom::XTableUnit* unit = Rows().at(row)->GetUnitList().at(column);
        return unit->GetEnumParam().isEmpty() ? unit->GetValue().toString()
                                              : unit->GetEnumParam().value(unit->GetValue());
    }
    QStringList Numbers() const
    {
        QStringList numbers;
        for (const auto* row : Rows())
            numbers << row->GetNum();
        return numbers;
    }
};

// id|name|brand_id|unit_price of each series, sorted, for comparing lists.
template <typename List>
QStringList Lines(const List& series)
{
    QStringList lines;
    for (const XSeriesEntity* one : series)
        lines << one->GetId() + '|' + one->GetName() + '|' + one->GetBrandId() + '|' + QString::number(one->GetUnitPrice());
    lines.sort();
    return lines;
}

} // namespace

class TestSeriesView : public QObject
{
    Q_OBJECT
public:
    explicit TestSeriesView(XDataSourceType type) : type_(type) {}

private slots:
    void initTestCase()
    {
        XLanguage::LANGUAGE_TYPE = 0;
        QString why;
        QVERIFY2(db_.Open(type_, QStringLiteral("series_list"),
                          {"XSeriesEntity", "XDoorWindowBrandEntity", "XWindowTypeEntity", "XUsersLogEntity"}, &why),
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

    void addEditAndSaveReachTheCache();
    void aRefusedSaveStopsAndTheCacheFollowsTheStore();
    void seriesWithWindowTypesAreKept();
    void refreshAsksAboutUnsavedEdits();
    void aPastedNameIsStoredOnOneLine();
    void openingReadsTheCountedWindowTypes_data();
    void openingReadsTheCountedWindowTypes();

private:
    QStringList Stored() const
    {
        const QList<XSeriesEntity*> stored =
            XSeriesService::GetService().GetAll(QStringLiteral("enterprise_id"), QVariant(enterprise_->GetId()));
        const QStringList lines = Lines(stored);
        qDeleteAll(stored);
        return lines;
    }

    XDataSourceType type_;
    qav::test::XTestDatabase db_;
    std::unique_ptr<qav::entity::customer::XEnterpriseEntity> enterprise_;
};

// A new series is stored at once at the top ("新系列", no brand, 600); without the privilege nothing
// is made. A rename and a brand choice typed into the table are stored by the save and read back;
// the cache then equals the stored rows; deleting the first of three leaves rows 2 and 3.
void TestSeriesView::addEditAndSaveReachTheCache()
{
    const QString e = enterprise_->GetId();
    auto& brands = qav::service::doorwindow::XDoorWindowBrandService::GetService();
    auto* brand = new XDoorWindowBrandEntity(e);
    brand->SetName(QStringLiteral("金刚"));
    const QString brandId = Store(brands, brand);
    Store(XSeriesService::GetService(), new XSeriesEntity(e, qav::core::NULL_STRING, QStringLiteral("S50")));
    QTest::qWait(1100); // creation times one second apart: the newest is listed first
    ShownSeries shown(e);
    QCOMPARE(shown.Rows().size(), 1);

    shown.host.privileged = false;
    shown.view.Add();
    QCOMPARE(shown.host.messages.last(), XLanguage::Tr(507));
    QCOMPARE(shown.Rows().size(), 1);
    QVERIFY(!shown.view.GetIsChanged());

    shown.host.privileged = true;
    shown.view.Add();
    QCOMPARE(shown.Rows().size(), 2);
    QCOMPARE(shown.Cell(0, 0), QStringLiteral("新系列"));
    QCOMPARE(shown.Cell(0, 1), QStringLiteral("请选择"));
    QCOMPARE(shown.Cell(0, 2), QStringLiteral("0"));
    QCOMPARE(shown.Cell(0, 3).toDouble(), 600.0);
    QCOMPARE(shown.Rows().at(0)->GetUnitList().at(1)->GetEnumParam().value(QVariant(brandId)), QStringLiteral("金刚"));
    QCOMPARE(db_.Scalar("SELECT COUNT(*) FROM tb_series WHERE name = '新系列' AND unit_price = 600").toInt(), 1);
    QVERIFY(!shown.view.GetIsChanged());

    const QString newId = shown.Rows().at(0)->GetEntityId();
    auto* table = shown.view.GetSeriesTable();
    emit table->SendChange(newId, QStringLiteral("name"), QVariant(QStringLiteral("S70")));
    emit table->SendChange(newId, QStringLiteral("brand_id"), QVariant(brandId));
    QVERIFY(shown.view.GetIsChanged());
    QCOMPARE(db_.Scalar("SELECT name FROM tb_series WHERE id = '" + newId + "'").toString(), QStringLiteral("新系列"));
    shown.view.Save();
    QVERIFY(shown.host.All().contains(XLanguage::Tr(175)));
    QVERIFY(!shown.view.GetIsChanged());
    QCOMPARE(Lines(enterprise_->GetSeriesList()), Stored());

    ShownSeries again(e);
    QCOMPARE(again.Cell(0, 0), QStringLiteral("S70"));
    QCOMPARE(again.Cell(0, 1), QStringLiteral("金刚"));
    QCOMPARE(again.Cell(1, 0), QStringLiteral("S50"));
    again.view.Add();
    QCOMPARE(again.Numbers(), (QStringList{"1", "2", "3"}));
    again.view.Del({QVariant(again.Rows().at(0)->GetEntityId())});
    QCOMPARE(again.Numbers(), (QStringList{"2", "3"}));
    again.view.Save();
    QCOMPARE(Lines(enterprise_->GetSeriesList()), Stored());
    QCOMPARE(Stored().size(), 2);
}

// Three renamed series, the second refused by the database: its message, no "保存成功", the view
// still changed; none of the three is stored (the list is one unit) and the cache equals the stored
// rows. A save whose reload fails keeps the cache as it was and says so.
void TestSeriesView::aRefusedSaveStopsAndTheCacheFollowsTheStore()
{
    const QString e = enterprise_->GetId();
    for (const char* name : {"A", "B", "C"})
        Store(XSeriesService::GetService(), new XSeriesEntity(e, qav::core::NULL_STRING, QString::fromLatin1(name)));
    ShownSeries shown(e);
    const auto& held = shown.view.GetSeriesList();
    QCOMPARE(held.size(), 3);
    QStringList ids;
    const QString first = held.at(0)->GetName();
    for (int i = 0; i < 3; ++i) {
        ids << held.at(i)->GetId();
        shown.view.PropertyChange(ids.last(), QStringLiteral("name"), i == 1 ? QStringLiteral("bad") : QStringLiteral("new%1").arg(i));
    }
    QVERIFY(qav::test::Refuse(db_, QStringLiteral("tb_series"), QStringLiteral("UPDATE"), QStringLiteral("NEW.name = 'bad'")));
    shown.host.messages.clear();
    QVERIFY(!shown.view.BeginSave());
    QVERIFY2(shown.host.All().contains(QStringLiteral("refused")), qPrintable(shown.host.All()));
    QVERIFY(!shown.host.All().contains(XLanguage::Tr(175)));
    QVERIFY(shown.view.GetIsChanged());
    QCOMPARE(db_.Scalar("SELECT name FROM tb_series WHERE id = '" + ids.at(0) + "'").toString(), first);
    QCOMPARE(db_.Scalar("SELECT COUNT(*) FROM tb_series WHERE name LIKE 'new%'").toInt(), 0);
    QCOMPARE(Lines(enterprise_->GetSeriesList()), Stored());
    QVERIFY(qav::test::DropRefusal(db_, QStringLiteral("tb_series")));

    // The store answers no more: the cache stays and the failure is told.
    const QStringList cached = Lines(enterprise_->GetSeriesList());
    QVERIFY(db_.Exec(QStringLiteral("ALTER TABLE tb_series RENAME TO tb_series_away")));
    ShownSeries idle(e);
    idle.host.messages.clear();
    idle.view.Save();
    QVERIFY(db_.Exec(QStringLiteral("ALTER TABLE tb_series_away RENAME TO tb_series")));
    QCOMPARE(Lines(enterprise_->GetSeriesList()), cached);
    QCOMPARE(idle.host.messages.size(), 1);
}

// A series with two window types is kept when deleted, with the count in the message; an unused one
// goes at the save.
void TestSeriesView::seriesWithWindowTypesAreKept()
{
    const QString e = enterprise_->GetId();
    const QString used = Store(XSeriesService::GetService(), new XSeriesEntity(e, qav::core::NULL_STRING, QStringLiteral("used")));
    const QString free = Store(XSeriesService::GetService(), new XSeriesEntity(e, qav::core::NULL_STRING, QStringLiteral("free")));
    for (const char* name : {"A", "B"})
        Store(qav::service::doorwindow::XWindowTypeService::GetService(),
              new XWindowTypeEntity(e, used, QString::fromLatin1(name), QStringLiteral("C")));
    ShownSeries shown(e);
    QCOMPARE(shown.Rows().size(), 2);
    shown.host.messages.clear();
    shown.view.Del({QVariant(used)});
    QCOMPARE(shown.host.messages.size(), 1);
    QVERIFY2(shown.host.messages.first().contains(QLatin1Char('2')), qPrintable(shown.host.messages.first()));
    QCOMPARE(shown.Rows().size(), 2);
    QVERIFY(!shown.view.GetIsChanged());
    // Both at once: still refused, nothing marked.
    shown.view.Del({QVariant(used), QVariant(free)});
    QCOMPARE(shown.Rows().size(), 2);
    QVERIFY(!shown.view.GetIsChanged());
    shown.view.Del({QVariant(free)});
    QCOMPARE(shown.Rows().size(), 1);
    shown.view.Save();
    QCOMPARE(Stored().size(), 1);
    QCOMPARE(db_.Scalar("SELECT COUNT(*) FROM tb_window_type WHERE series_id = '" + used + "'").toInt(), 2);
}

// A refresh request (a window-type list closing) with unsaved edits asks first: "取消" keeps the
// edits, "继续" drops them and shows the stored rows with fresh counts; the row button 模型 asks for
// the window types of its series.
void TestSeriesView::refreshAsksAboutUnsavedEdits()
{
    const QString e = enterprise_->GetId();
    const QString id = Store(XSeriesService::GetService(), new XSeriesEntity(e, qav::core::NULL_STRING, QStringLiteral("S60")));
    ShownSeries shown(e);
    shown.view.PropertyChange(id, QStringLiteral("name"), QStringLiteral("edited"));
    Store(qav::service::doorwindow::XWindowTypeService::GetService(), new XWindowTypeEntity(e, id, QStringLiteral("A"), QStringLiteral("C")));
    QString answer;
    QString asked;
    XModalHook::Scope hook([&](const XModalHook::Request& request) {
        auto* box = qobject_cast<QMessageBox*>(request.object);
        asked = box->text();
        for (QAbstractButton* button : box->buttons())
            if (button->text() == answer)
                button->click();
        return QVariant();
    });
    answer = XLanguage::Tr(16);
    shown.view.SubViewAskRefresh({});
    QCOMPARE(asked, XLanguage::Tr(10310));
    QCOMPARE(shown.view.GetSeriesList().first()->GetName(), QStringLiteral("edited"));
    QCOMPARE(shown.Cell(0, 2), QStringLiteral("0"));
    QVERIFY(shown.view.GetIsChanged());
    answer = XLanguage::Tr(947);
    shown.view.SubViewAskRefresh({});
    QCOMPARE(shown.view.GetSeriesList().first()->GetName(), QStringLiteral("S60"));
    QCOMPARE(shown.Cell(0, 0), QStringLiteral("S60"));
    QCOMPARE(shown.Cell(0, 2), QStringLiteral("1"));
    QVERIFY(shown.view.GetIsClose());

    QPushButton* open = nullptr;
    for (QPushButton* button : shown.view.findChildren<QPushButton*>())
        if (button->text() == XLanguage::Tr(20))
            open = button;
    QVERIFY(open);
    open->click();
    QCOMPARE(shown.host.commands, (QList<QVariantList>{{6, 305, QVariant(id)}}));
    qav::test::Screenshot(&shown.view, QStringLiteral("series_view.png"));
}

// A name copied from a spreadsheet cell comes with a line break: pasted into the name cell and
// saved, the stored series is named without it, and the cell shows what was stored.
void TestSeriesView::aPastedNameIsStoredOnOneLine()
{
    const QString e = enterprise_->GetId();
    const QString id = Store(XSeriesService::GetService(), new XSeriesEntity(e, qav::core::NULL_STRING, QStringLiteral("S60")));
    ShownSeries shown(e);
    auto* cell = qobject_cast<qav::ui::custom::XLineEdit*>(shown.Rows().at(0)->GetUnitList().at(0)->GetWidget());
    QVERIFY(cell);
    cell->selectAll();
    QGuiApplication::clipboard()->setText(QStringLiteral("S70\n"));
    QTest::keyClick(cell, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(cell, Qt::Key_Return);
    shown.view.Save();
    QVERIFY2(shown.host.All().contains(XLanguage::Tr(175)), qPrintable(shown.host.All()));
    QCOMPARE(db_.Scalar("SELECT name FROM tb_series WHERE id = '" + id + "'").toString(), QStringLiteral("S70"));
    QCOMPARE(cell->text(), QStringLiteral("S70"));
}

// The list's opening as the view dock watches it reads the window types it counts, with no series
// stored as with one: a window type stored afterwards finds the list out of date either way.
void TestSeriesView::openingReadsTheCountedWindowTypes_data()
{
    QTest::addColumn<int>("stored");
    QTest::newRow("no series stored") << 0;
    QTest::newRow("one series stored") << 1;
}

void TestSeriesView::openingReadsTheCountedWindowTypes()
{
    QFETCH(int, stored);
    const QString e = enterprise_->GetId();
    for (int i = 0; i < stored; ++i)
        QVERIFY(!Store(XSeriesService::GetService(), new XSeriesEntity(e, qav::core::NULL_STRING, QStringLiteral("S60"))).isEmpty());
    const int reader = qav::core::XTableChanges::NewReader();
    std::unique_ptr<ShownSeries> shown;
    {
        const qav::core::XTableChanges::XReaderScope scope(reader);
        shown = std::make_unique<ShownSeries>(e);
    }
    QStringList read = qav::core::XTableChanges::GetReadTables(reader).values();
    qav::core::XTableChanges::RemoveReader(reader);
    read.sort();
    QCOMPARE(shown->Rows().size(), stored);
    QVERIFY2(read.contains(QStringLiteral("tb_series")) && read.contains(QStringLiteral("tb_window_type")),
             qPrintable(read.join(QLatin1Char(','))));
}

int RunSeriesViewTests(XDataSourceType type, int argc, char** argv)
{
    TestSeriesView test(type);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x_series_view.moc"
