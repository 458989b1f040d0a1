// The window types of a series: adding, tooltips of the instances using a type, deleting a used type
// (and everything it owns), opening, a stable drag order stored by the save, the refresh question,
// moving and copying (with their privilege, a refused copy and a move to another series), names
// renamed in place or copied held to their form's length, a long stored name that leaves every type
// in view, on SQLite and MariaDB. The main of the door/window list view tests is here.
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_series_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/customer/x_engineering_service.h"
#include "api_cpp/service/customer/x_project_service.h"
#include "api_cpp/service/doorwindow/x_door_window_service.h"
#include "api_cpp/service/doorwindow/x_series_service.h"
#include "api_cpp/service/doorwindow/x_window_type_service.h"
#include "api_cpp/ui/widget/x_enhance_image_list_widget.h"
#include "api_cpp/ui/widget/x_image_list_item_model.h"
#include "api_cpp/ui/widget/x_image_list_view.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_cpp/ui/widget/x_combo_box.h"
#include "ui/dialog/x_select_series_dialog.h"
#include "ui/view/doorwindow/x_window_type_view.h"
#include "x_application.h"
#include "x_door_window_view_probe.h"
#include "x_image_list_probe.h"
#include "x_window_type_fixture.h"
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QtTest>
#include <memory>

using qav::core::XDataSourceType;
using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::doorwindow::XSeriesEntity;
using qav::entity::doorwindow::XWindowTypeEntity;
using qav::service::doorwindow::XWindowTypeService;
using qav::test::Store;
using qav::ui::custom::XModalHook;
using qav::ui::view::XWindowTypeView;

namespace {

QString NewType(const QString& enterpriseId, const QString& seriesId, const QString& name, int sort,
                const QString& remark = QString())
{
    auto* type = new XWindowTypeEntity(enterpriseId, seriesId, name, QStringLiteral("C"));
    type->SetSort(sort);
    type->SetRemark(remark);
    return Store(XWindowTypeService::GetService(), type);
}

// A thumbnail as the editor would leave it: a coloured panel with the type's name.
void WriteThumbnail(const QString& id, const QColor& color, const QString& text)
{
    XWindowTypeEntity probe;
    probe.SetId(id);
    QDir().mkpath(XWindowTypeEntity::GetDir());
    QImage image(400, 320, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QPen(color, 12));
    painter.drawRect(30, 30, 340, 260);
    painter.drawLine(200, 30, 200, 290);
    painter.setFont(QFont(QStringLiteral("Noto Sans CJK SC"), 40));
    painter.drawText(image.rect(), Qt::AlignCenter, text);
    painter.end();
    image.save(probe.GetPath());
}

// The list of one series, hosted by the probe; the view owns its copy of the series.
struct ShownTypes
{
    std::unique_ptr<XWindowTypeView> view;
    qav::test::XViewHost host;
    ShownTypes(const QString& enterpriseId, const QString& seriesId)
    {
        view = std::make_unique<XWindowTypeView>(Series().Get(seriesId), nullptr);
        host.Attach(view.get(), enterpriseId);
        XInfo info;
        view->InitUiAndData(info);
    }
    static qav::service::doorwindow::XSeriesService& Series()
    {
        return qav::service::doorwindow::XSeriesService::GetService();
    }
    QVector<qav::core::XILIM_Data> Items() const
    {
        return view->GetImageListWidget()->GetImageListView()->GetModel()->GetDataVector();
    }
    QStringList Names() const
    {
        QStringList names;
        for (const auto& item : Items())
            names << item.text;
        return names;
    }
    XWindowTypeEntity* Held(const QString& name) const
    {
        for (XWindowTypeEntity* type : view->GetWindowTypeList())
            if (type->GetName() == name)
                return type;
        return nullptr;
    }
};

// Answers message boxes by the text of a button and counts what was asked.
struct Answers
{
    QStringList asked;
    QString button;
    XModalHook::Scope scope{[this](const XModalHook::Request& request) {
        if (auto* box = qobject_cast<QMessageBox*>(request.object)) {
            asked << box->text();
            for (QAbstractButton* one : box->buttons())
                if (one->text() == button)
                    one->click();
        } else {
            asked << request.object->metaObject()->className();
        }
        return QVariant();
    }};
};

} // namespace

class TestWindowTypeView : public QObject
{
    Q_OBJECT
public:
    explicit TestWindowTypeView(XDataSourceType type) : type_(type) {}

private slots:
    void initTestCase()
    {
        XLanguage::LANGUAGE_TYPE = 0;
        QString why;
        QVERIFY2(db_.Open(type_, QStringLiteral("window_type_list"),
                          qav::test::XWindowTypeFixture::Classes() + QStringList{"XUsersLogEntity"}, &why),
                 qPrintable(why));
    }
    void init()
    {
        QString why;
        QVERIFY2(db_.Reset(&why), qPrintable(why));
        enterprise_ = std::make_unique<qav::entity::customer::XEnterpriseEntity>(QStringLiteral("u1"), QStringLiteral("门窗厂"));
        qav::X_APPLICATION.enterprise = enterprise_.get();
        e_ = enterprise_->GetId();
        series_ = Store(ShownTypes::Series(), new XSeriesEntity(e_, qav::core::NULL_STRING, QStringLiteral("S60")));
    }
    void cleanup()
    {
        qav::X_APPLICATION.enterprise = nullptr;
        enterprise_.reset();
    }
    void cleanupTestCase() { db_.Close(); }

    void addNamesTheNextAndShowsItFirst();
    void tooltipsNameTheInstancesUsingAType();
    void aUsedTypeIsDeletedOnlyWhenConfirmedAndTakesItsRows();
    void openDragOrderAndRefresh();
    void moveAndCopy();
    void renameInPlaceKeepsTheFormsBound_data();
    void renameInPlaceKeepsTheFormsBound();
    void aCopyOfANameAtItsBoundStaysWithinIt();
    void aLongStoredNameLeavesEveryTypeInView_data();
    void aLongStoredNameLeavesEveryTypeInView();

private:
    // The view at a readable size on screen, so that its list lays out and opens editors.
    static bool Show(ShownTypes& shown)
    {
        shown.view->resize(1100, 600);
        shown.view->show();
        return QTest::qWaitForWindowExposed(shown.view.get());
    }

    int TypeRows() const
    {
        int rows = 0;
        for (const QString& table : qav::test::XWindowTypeFixture::Tables())
            rows += db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt();
        return rows;
    }

    XDataSourceType type_;
    qav::test::XTestDatabase db_;
    std::unique_ptr<qav::entity::customer::XEnterpriseEntity> enterprise_;
    QString e_;
    QString series_;
};

// A series of three: the new one is "新模型4" with sort 3, "NEW_CODE" and the open sides, stored
// at once and shown first until the list is read again; without the privilege nothing is made.
// An empty series reads its window types alone.
void TestWindowTypeView::addNamesTheNextAndShowsItFirst()
{
    {
        qav::test::XStatementCounter statements;
        ShownTypes empty(e_, series_);
        QVERIFY(empty.Items().isEmpty());
        QCOMPARE(statements.GetCount(), 2); // the series (by the caller), its window types
    }
    for (int i = 0; i < 3; ++i)
        NewType(e_, series_, QStringLiteral("T%1").arg(i), i);
    ShownTypes shown(e_, series_);
    QCOMPARE(shown.Names(), (QStringList{"T0", "T1", "T2"}));
    shown.host.privileged = false;
    shown.view->Add();
    QCOMPARE(shown.host.messages.last(), XLanguage::Tr(507));
    QCOMPARE(shown.Names().size(), 3);
    shown.host.privileged = true;
    shown.view->Add();
    QCOMPARE(shown.Names(), (QStringList{"新模型4", "T0", "T1", "T2"}));
    QVERIFY(!shown.view->GetIsChanged());
    const QString where = QStringLiteral(" FROM tb_window_type WHERE name = '新模型4'");
    QCOMPARE(db_.Scalar("SELECT sort" + where).toInt(), 3);
    QCOMPARE(db_.Scalar("SELECT code" + where).toString(), QStringLiteral("NEW_CODE"));
    QCOMPARE(db_.Scalar("SELECT left_symmetric_title" + where).toString(), QStringLiteral("左开"));
    QCOMPARE(db_.Scalar("SELECT right_symmetric_title" + where).toString(), QStringLiteral("右开"));
    QCOMPARE(db_.Scalar("SELECT series_id" + where).toString(), series_);
    ShownTypes reloaded(e_, series_);
    QCOMPARE(reloaded.Names(), (QStringList{"T0", "T1", "T2", "新模型4"}));
}

// The tooltip: the remark, then "已使用" and a line per instance (project, job, instance), with
// "已删除" where the job is gone; empty for a type without remark and users. Types, instances, jobs
// and projects are read with one statement each.
void TestWindowTypeView::tooltipsNameTheInstancesUsingAType()
{
    const QString a = NewType(e_, series_, QStringLiteral("A"), 0, QStringLiteral("平开窗"));
    NewType(e_, series_, QStringLiteral("B"), 1);
    auto* project = new qav::entity::customer::XProjectEntity(e_, QStringLiteral("滨江花园"));
    const QString projectId = Store(qav::service::customer::XProjectService::GetService(), project);
    const QString job = Store(qav::service::customer::XEngineeringService::GetService(),
                              new qav::entity::customer::XEngineeringEntity(e_, projectId, QStringLiteral("一号楼")));
    auto& instances = qav::service::doorwindow::XDoorWindowService::GetService();
    Store(instances, new qav::entity::doorwindow::XDoorWindowEntity(e_, job, a, QStringLiteral("C1")));
    // C2's job is deleted after C2 was stored under it (an instance is stored only under a stored job).
    auto* goneJob = new qav::entity::customer::XEngineeringEntity(e_, projectId, QStringLiteral("二号楼"));
    const QString gone = Store(qav::service::customer::XEngineeringService::GetService(), goneJob);
    Store(instances, new qav::entity::doorwindow::XDoorWindowEntity(e_, gone, a, QStringLiteral("C2")));
    QVERIFY(db_.Exec(QStringLiteral("DELETE FROM tb_engineering WHERE id = '%1'").arg(gone)));
    qav::test::XStatementCounter statements;
    ShownTypes shown(e_, series_);
    QCOMPARE(statements.GetCount(), 5); // series, types, instances, jobs, projects
    const auto items = shown.Items();
    QCOMPARE(items.size(), 2);
    QVERIFY(items.at(0).toolTip.endsWith(QLatin1Char('\n')));
    QStringList lines = items.at(0).toolTip.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.mid(0, 3), (QStringList{"备注", "平开窗", "已使用"}));
    // The two instances were stored in the same second: the store may list them either way.
    lines = lines.mid(3);
    lines.sort();
    QCOMPARE(lines, (QStringList{"项目:已删除->工程:已删除->实例:C2", "项目:滨江花园->工程:一号楼->实例:C1"}));
    QCOMPARE(items.at(1).toolTip, QString());
}

// Deleting a type that instances use asks 10420 after the list's own question: "取消" keeps it.
// Confirmed, it disappears; the save removes its rows of every table and its thumbnail, not those
// of the models it nests.
void TestWindowTypeView::aUsedTypeIsDeletedOnlyWhenConfirmedAndTakesItsRows()
{
    qav::test::XWindowTypeFixture fixture;
    QString why;
    QVERIFY2(fixture.Write(e_, series_, &why), qPrintable(why));
    const QString project = Store(qav::service::customer::XProjectService::GetService(),
                                  new qav::entity::customer::XProjectEntity(e_, QStringLiteral("P")));
    const QString job = Store(qav::service::customer::XEngineeringService::GetService(),
                              new qav::entity::customer::XEngineeringEntity(e_, project, QStringLiteral("J")));
    Store(qav::service::doorwindow::XDoorWindowService::GetService(),
          new qav::entity::doorwindow::XDoorWindowEntity(e_, job, fixture.a, QStringLiteral("C1")));
    WriteThumbnail(fixture.a, Qt::darkBlue, QStringLiteral("A"));
    XWindowTypeEntity probe;
    probe.SetId(fixture.a);
    QVERIFY(QFile::exists(probe.GetPath()));
    ShownTypes shown(e_, series_);
    const int shownBefore = shown.Items().size();
    Answers answers;
    answers.button = XLanguage::Tr(16);
    shown.view->Del(fixture.a);
    QCOMPARE(answers.asked, QStringList{XLanguage::Tr(10420)});
    QCOMPARE(shown.Items().size(), shownBefore);
    QVERIFY(!shown.view->GetIsChanged());
    answers.button = XLanguage::Tr(15);
    shown.view->Del(fixture.a);
    QCOMPARE(shown.Items().size(), shownBefore - 1);
    QVERIFY(shown.view->GetIsChanged());
    const int before = TypeRows();
    QCOMPARE(db_.Scalar("SELECT COUNT(*) FROM tb_window_type WHERE id = '" + fixture.a + "'").toInt(), 1);
    shown.view->Save();
    QVERIFY2(!shown.view->GetIsChanged(), qPrintable(shown.host.All()));
    QCOMPARE(db_.Scalar("SELECT COUNT(*) FROM tb_window_type WHERE id = '" + fixture.a + "'").toInt(), 0);
    // B, C, C's parameter and B's sub window type are not A's.
    QCOMPARE(TypeRows(), before - (fixture.rows - 4));
    QVERIFY(!QFile::exists(probe.GetPath()));

    // A type that no instance uses goes after the list's question alone.
    answers.asked.clear();
    shown.view->Del(fixture.b);
    QVERIFY(answers.asked.isEmpty());
    QCOMPARE(shown.Items().size(), shownBefore - 2);
}

// Only a stored, unchanged type opens (306); a renamed one tells 10310. A drag order is kept in
// memory (ties in the order shown) until the save. A refresh request with unsaved edits asks:
// "取消" keeps them, "继续" shows the stored list.
void TestWindowTypeView::openDragOrderAndRefresh()
{
    const QString x = NewType(e_, series_, QStringLiteral("X"), 0);
    const QString y = NewType(e_, series_, QStringLiteral("Y"), 1);
    const QString z = NewType(e_, series_, QStringLiteral("Z"), 2);
    ShownTypes shown(e_, series_);
    shown.view->Open(y);
    QCOMPARE(shown.host.commands, (QList<QVariantList>{{6, 306, QVariant(y)}}));
    shown.view->NameChanged(y, QStringLiteral("Y2"));
    QVERIFY(shown.view->GetIsChanged());
    shown.host.messages.clear();
    shown.view->Open(y);
    QCOMPARE(shown.host.commands.size(), 1);
    QCOMPARE(shown.host.messages, QStringList{XLanguage::Tr(10310)});

    shown.view->Sort({{z, 0}, {x, 1}, {y, 1}});
    QCOMPARE(shown.Names(), (QStringList{"Z", "X", "Y2"}));
    QCOMPARE(db_.Scalar("SELECT sort FROM tb_window_type WHERE id = '" + z + "'").toInt(), 2);

    Answers answers;
    answers.button = XLanguage::Tr(16);
    shown.view->SubViewAskRefresh({});
    QCOMPARE(answers.asked, QStringList{XLanguage::Tr(10310)});
    QCOMPARE(shown.Names(), (QStringList{"Z", "X", "Y2"}));
    QVERIFY(shown.view->GetIsChanged());
    answers.button = XLanguage::Tr(41);
    shown.view->SubViewAskRefresh({});
    QVERIFY(!shown.view->GetIsChanged());
    QCOMPARE(db_.Scalar("SELECT sort FROM tb_window_type WHERE id = '" + z + "'").toInt(), 0);
    QCOMPARE(db_.Scalar("SELECT name FROM tb_window_type WHERE id = '" + y + "'").toString(), QStringLiteral("Y2"));
    QCOMPARE(shown.Names().first(), QStringLiteral("Z"));
    QVERIFY(shown.view->GetIsClose());

    shown.view->NameChanged(x, QStringLiteral("dropped"));
    answers.button = XLanguage::Tr(947);
    shown.view->SubViewAskRefresh({});
    QVERIFY(!shown.Names().contains(QStringLiteral("dropped")));
    QCOMPARE(db_.Scalar("SELECT name FROM tb_window_type WHERE id = '" + x + "'").toString(), QStringLiteral("X"));
}

// Move and copy write at once, so without privilege 305 they ask nothing and write nothing. A copy
// of "N" is stored as "N[拷贝]" at the end; a refused copy tells why and leaves the list. A move to
// the same series tells 10237; to another series the type leaves the list.
void TestWindowTypeView::moveAndCopy()
{
    const QString n = NewType(e_, series_, QStringLiteral("N"), 0);
    NewType(e_, series_, QStringLiteral("M"), 1);
    const QString other = Store(ShownTypes::Series(), new XSeriesEntity(e_, qav::core::NULL_STRING, QStringLiteral("S70")));
    enterprise_->SetSeriesList(ShownTypes::Series().GetAll(QStringLiteral("enterprise_id"), QVariant(e_)));
    WriteThumbnail(n, Qt::darkGreen, QStringLiteral("N"));
    ShownTypes shown(e_, series_);
    const QString move = XLanguage::Tr(568) + QStringLiteral("...");
    const QString copy = XLanguage::Tr(391);
    const int rows = TypeRows();
    {
        Answers answers;
        answers.button = XLanguage::Tr(15);
        shown.host.privileged = false;
        shown.view->MenuClicked(move, n);
        shown.view->MenuClicked(copy, n);
        QVERIFY(answers.asked.isEmpty());
        QCOMPARE(shown.host.messages, (QStringList{XLanguage::Tr(507), XLanguage::Tr(507)}));
        QCOMPARE(TypeRows(), rows);
        shown.host.privileged = true;

        shown.view->MenuClicked(copy, n);
        QCOMPARE(answers.asked, QStringList{XLanguage::Tr(10017) + QStringLiteral(":N")});
        QCOMPARE(shown.Names(), (QStringList{"N", "M", "N[拷贝]"}));
        QCOMPARE(db_.Scalar("SELECT COUNT(*) FROM tb_window_type WHERE name = 'N[拷贝]' AND series_id = '" + series_ + "'").toInt(), 1);
        QVERIFY(!shown.view->GetIsChanged());

        QVERIFY(qav::test::Refuse(db_, QStringLiteral("tb_window_type"), QStringLiteral("INSERT"), QStringLiteral("1 = 1")));
        shown.host.messages.clear();
        shown.view->MenuClicked(copy, n);
        QVERIFY(qav::test::DropRefusal(db_, QStringLiteral("tb_window_type")));
        QCOMPARE(shown.host.messages.size(), 1);
        QVERIFY2(shown.host.messages.first().contains(QStringLiteral("refused")), qPrintable(shown.host.messages.first()));
        QCOMPARE(shown.Names(), (QStringList{"N", "M", "N[拷贝]"}));
    }

    // The move dialog lists the enterprise's series; choosing one and confirming moves the type.
    QString target;
    XModalHook::Scope pick([&](const XModalHook::Request& request) {
        auto* dialog = qobject_cast<qav::ui::dialog::XSelectSeriesDialog*>(request.object);
        if (!dialog)
            return QVariant();
        dialog->GetComboBox()->setCurrentIndex(dialog->GetComboBox()->findData(target));
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        return QVariant();
    });
    target = series_;
    shown.host.messages.clear();
    shown.view->MenuClicked(move, n);
    QCOMPARE(shown.host.messages, QStringList{XLanguage::Tr(10237)});
    target = other;
    shown.view->MenuClicked(move, n);
    QCOMPARE(shown.Names(), (QStringList{"M", "N[拷贝]"}));
    QCOMPARE(db_.Scalar("SELECT series_id FROM tb_window_type WHERE id = '" + n + "'").toString(), other);
    ShownTypes moved(e_, other);
    QCOMPARE(moved.Names(), QStringList{"N"});
    WriteThumbnail(moved.view->GetWindowTypeList().first()->GetId(), Qt::darkGreen, QStringLiteral("N"));
    NewType(e_, other, QStringLiteral("新模型"), 1, QStringLiteral("备用"));
    Answers keep;
    moved.view->SubViewAskRefresh({});
    qav::test::Screenshot(moved.view.get(), QStringLiteral("window_type_view.png"));
    QCOMPARE(moved.Names(), (QStringList{"N", "新模型"}));
}

// F2 on a thumbnail, a text pasted over the name, Enter, 保存: the name keeps the 50 characters of
// the type's own form, cut with a word, and no line break around it; an emptied name is refused
// with a word and the stored name stays.
void TestWindowTypeView::renameInPlaceKeepsTheFormsBound_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("word");
    const QString long5000 = QString(5000, QChar(0x7a97));
    QTest::newRow("5000 characters") << long5000 << long5000.left(50)
                                     << XLanguage::Tr(30008).arg(50);
    QTest::newRow("empty") << QString() << QStringLiteral("T1") << XLanguage::Tr(785) + QStringLiteral("->1~50");
    QTest::newRow("within the bound") << QStringLiteral("T1 平开") << QStringLiteral("T1 平开") << QString();
    // A name copied from a spreadsheet cell brings a line break, which no stored name keeps.
    QTest::newRow("spreadsheet cell") << QStringLiteral("T2 平开\r\n") << QStringLiteral("T2 平开") << QString();
}

void TestWindowTypeView::renameInPlaceKeepsTheFormsBound()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(QString, word);
    NewType(e_, series_, QStringLiteral("T0"), 0);
    const QString t1 = NewType(e_, series_, QStringLiteral("T1"), 1);
    ShownTypes shown(e_, series_);
    QVERIFY(Show(shown));
    qav::ui::custom::XImageListView* list = shown.view->GetImageListWidget()->GetImageListView();
    QVERIFY(qav::test::RenameInPlace(list, t1, typed));
    QTRY_VERIFY(list->viewport()->findChild<QLineEdit*>() == nullptr);
    if (word.isEmpty())
        QVERIFY2(shown.host.messages.isEmpty(), qPrintable(shown.host.All()));
    else
        QVERIFY2(shown.host.All().contains(word), qPrintable(shown.host.All()));
    QCOMPARE(shown.Names().at(1), stored);
    shown.host.messages.clear();
    shown.view->Save();
    QVERIFY2(!shown.view->GetIsChanged(), qPrintable(shown.host.All()));
    QCOMPARE(db_.Scalar("SELECT name FROM tb_window_type WHERE id = '" + t1 + "'").toString(), stored);
}

// A copy of a type whose name is at its bound keeps the mark "[拷贝]" whole and cuts the name before
// it, with a word.
void TestWindowTypeView::aCopyOfANameAtItsBoundStaysWithinIt()
{
    const QString name = QString(50, QLatin1Char('N'));
    const QString n = NewType(e_, series_, name, 0);
    ShownTypes shown(e_, series_);
    Answers answers;
    answers.button = XLanguage::Tr(15);
    shown.view->MenuClicked(XLanguage::Tr(391), n);
    const QString copy = name.left(46) + QStringLiteral("[拷贝]");
    QCOMPARE(shown.Names(), (QStringList{name, copy}));
    QVERIFY2(shown.host.All().contains(XLanguage::Tr(30008).arg(50)), qPrintable(shown.host.All()));
    QCOMPARE(db_.Scalar("SELECT COUNT(*) FROM tb_window_type WHERE name = '" + copy + "'").toInt(), 1);
    // The length in characters (MySQL's LENGTH counts bytes).
    const QString length = db_.GetIsMySql() ? QStringLiteral("CHAR_LENGTH") : QStringLiteral("LENGTH");
    QCOMPARE(db_.Scalar("SELECT MAX(" + length + "(name)) FROM tb_window_type").toInt(), 50);
}

void TestWindowTypeView::aLongStoredNameLeavesEveryTypeInView_data()
{
    QTest::addColumn<QString>("long5000");
    QTest::newRow("one word") << QString(5000, QLatin1Char('W'));
    QTest::newRow("words") << QStringLiteral("Fenster ").repeated(625);
    QTest::newRow("lines") << QStringLiteral("窗\n").repeated(2500);
    QTest::newRow("ideographs") << QString(5000, QChar(0x7a97));
}

// A name of 5,000 characters stored before names were bounded is laid out in two lines ending with
// an ellipsis: the four types stay in view, and the name is kept as stored.
void TestWindowTypeView::aLongStoredNameLeavesEveryTypeInView()
{
    QFETCH(QString, long5000);
    // Last: a list of items of one size takes the size of its last item.
    for (int i = 0; i < 3; ++i)
        NewType(e_, series_, QStringLiteral("T%1").arg(i), i);
    const QString id = NewType(e_, series_, long5000, 3);
    ShownTypes shown(e_, series_);
    QVERIFY(Show(shown));
    qav::ui::custom::XImageListView* list = shown.view->GetImageListWidget()->GetImageListView();
    QCOMPARE(list->GetModel()->GetCount(), 4);
    QString why;
    QTRY_VERIFY2(qav::test::AllItemsInView(list, &why), qPrintable(why));
    qav::test::Screenshot(shown.view.get(), QStringLiteral("window_type_view_long_name_%1.png").arg(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_')));
    QVERIFY2(qav::test::AllItemsInView(list, &why), qPrintable(why));
    QCOMPARE(shown.Names().last(), long5000);
    QCOMPARE(db_.Scalar("SELECT name FROM tb_window_type WHERE id = '" + id + "'").toString(), long5000);
}

int RunSeriesViewTests(XDataSourceType type, int argc, char** argv);
int RunDoorWindowBrandViewTests(XDataSourceType type, int argc, char** argv);

int main(int argc, char** argv)
{
    // The views paint without OpenGL: keeping the GL driver out keeps its allocations out of the
    // leak report.
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    QApplication app(argc, argv);
    int failed = 0;
    for (XDataSourceType type : {qav::core::XDST_SQLITE, qav::core::XDST_MYSQL}) {
        TestWindowTypeView windowTypes(type);
        failed += QTest::qExec(&windowTypes, argc, argv);
        failed += RunSeriesViewTests(type, argc, argv);
        failed += RunDoorWindowBrandViewTests(type, argc, argv);
    }
    return failed;
}

#include "tst_x_window_type_view.moc"
