// The semi-finished goods types: add saves at once at the top, search, the in-use question, a
// failed read of the goods, deletion by the next save and the enterprise's catalogue after it.
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/doorwindow/x_series_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/produce/x_semi_finished_entity.h"
#include "api_cpp/entity/produce/x_semi_finished_type_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/doorwindow/x_series_service.h"
#include "api_cpp/service/doorwindow/x_window_type_service.h"
#include "api_cpp/service/produce/x_semi_finished_service.h"
#include "api_cpp/service/produce/x_semi_finished_type_service.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "ui/view/produce/x_semi_finished_type_view.h"
#include "x_test_database.h"
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

using qav::core::XDataSourceType;
using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::produce::XSemiFinishedEntity;
using qav::entity::produce::XSemiFinishedTypeEntity;
using qav::ui::custom::XModalHook;
using qav::ui::view::XSemiFinishedTypeView;

namespace {

// Takes over the entity: it is deleted here whether or not the save worked, so the id is read
// first. A failed save gives an empty id.
template <typename Service, typename Entity>
QString Store(Service& service, Entity* entity)
{
    XInfo info;
    const bool ok = service.Save(entity, false, info);
    const QString id = ok ? entity->GetId() : QString();
    delete entity;
    return id;
}

// The view with a host around it: one slot answers privilege questions, one collects messages.
// Both capture `this`, so the object has to stay where it was built.
struct ShownTypes {
    XSemiFinishedTypeView view;
    QStringList messages;
    bool privileged = true; // the host's answer for privilege 501
    ShownTypes()
    {
        // `result` becomes true just for the exact list {501}. `privileged` is read at the moment
        // of the question, so a test can flip it between two calls.
        QObject::connect(&view, &XSemiFinishedTypeView::SendGetIsPrivileges, &view,
                         [this](const QList<qav::core::XPT_TYPE>& list, bool& result) {
                             result = privileged && list == QList<qav::core::XPT_TYPE>{501};
                         });
        view.SetEnterpriseId(QStringLiteral("e1"));
        QObject::connect(&view, &XSemiFinishedTypeView::SendCommandMsg, &view,
                         [this](XInfo& info) { messages << info.GetInfo(); });
        XInfo info;
        // Runs last, since the enterprise id decides whose types are loaded and the slots have to
        // catch what is asked or reported meanwhile. The result is not kept; a failed load shows
        // as missing names.
        view.InitUiAndData(info);
    }
    QStringList Names() const
    {
        QStringList names;
        // Follows the table's row order and looks up each row's type by id. A type the view holds
        // without a row is left out, which is how a search or a deletion becomes visible here.
        for (const auto* row : view.GetTable()->GetTableWidget()->GetRowList()) {
            for (const auto* type : view.GetTypes())
                if (type->GetId() == row->GetEntityId())
                    names << type->GetName();
        }
        return names;
    }
};

} // namespace

class TestSemiFinishedTypeView : public QObject
{
    Q_OBJECT
public:
    explicit TestSemiFinishedTypeView(XDataSourceType type) : type_(type) {}

private slots:
    void initTestCase()
    {
        XLanguage::LANGUAGE_TYPE = 0;
        QString why;
        // Series and window types need tables too, because the in-use question names them for each
        // good.
        QVERIFY2(db_.Open(type_, QStringLiteral("semi_types"),
                          {"XSemiFinishedTypeEntity", "XSemiFinishedEntity", "XWindowTypeEntity", "XSeriesEntity"}, &why),
                 qPrintable(why));
    }
    void init()
    {
        QString why;
        QVERIFY2(db_.Reset(&why), qPrintable(why));
    }
    void cleanupTestCase() { db_.Close(); }

    void addSearchDeleteAndSave();
    void typesInUseAskFirst();
    void aFailedReadOfTheGoodsMarksNothing();

private:
    XDataSourceType type_;
    qav::test::XTestDatabase db_;
};

// Add puts an empty-named, stored row at the top; the search matches with letter case; an unused
// type leaves the table at once, the database at the save; the enterprise then holds the new list.
void TestSemiFinishedTypeView::addSearchDeleteAndSave()
{
    auto& types = qav::service::produce::XSemiFinishedTypeService::GetService();
    Store(types, new XSemiFinishedTypeEntity("e1", "Frame", ""));
    const QString sash = Store(types, new XSemiFinishedTypeEntity("e1", "sash", ""));
    Store(types, new XSemiFinishedTypeEntity("e2", "other", ""));
    ShownTypes shown;
    qav::entity::customer::XEnterpriseEntity enterprise;
    shown.view.SetCurrentEnterprise(&enterprise);
    QCOMPARE(shown.Names().size(), 2);
    // Refused first: message 507 comes and the count stays 2, so the row seen later stems from the
    // second Add.
    shown.privileged = false;
    shown.view.Add();
    QCOMPARE(shown.messages.last(), XLanguage::Tr(507));
    QCOMPARE(shown.view.GetTypes().size(), 2);
    shown.privileged = true;
    shown.view.Add();
    QVERIFY(shown.messages.join(';').contains(XLanguage::Tr(175)));
    QCOMPARE(shown.Names().first(), QString());
    // 3 is Frame, sash and the new unnamed type, counted before Save() is called, so Add itself
    // wrote the record. The type of e2 is outside the count.
    QCOMPARE(db_.Scalar("SELECT COUNT(*) FROM tb_semi_finished_type WHERE enterprise_id = 'e1'").toInt(), 3);

    // "ash" is in "sash" but neither in "Frame" nor in the empty name, so one row remains. The
    // filter is removed by its field name before the next one on that field is added.
    shown.view.GetTable()->GetQueryObject().AppendParam(
        qav::core::XQueryParam(QStringLiteral("name"), qav::core::XQPO_LIKE, QStringLiteral("ash"), true));
    shown.view.Paging();
    QCOMPARE(shown.Names(), QStringList{"sash"});
    shown.view.GetTable()->GetQueryObject().RemoveParam(QStringLiteral("name"));
    shown.view.GetTable()->GetQueryObject().AppendParam(
        qav::core::XQueryParam(QStringLiteral("name"), qav::core::XQPO_LIKE, QStringLiteral("SASH"), true));
    shown.view.Paging();
    QVERIFY(shown.Names().isEmpty());
    shown.view.GetTable()->GetQueryObject().RemoveParam(QStringLiteral("name"));

    // Between Del and Save the row is gone from the table while the stored record still counts 1;
    // Save brings it to 0.
    shown.view.Del({sash});
    QVERIFY(!shown.Names().contains("sash"));
    QCOMPARE(db_.Scalar("SELECT COUNT(*) FROM tb_semi_finished_type WHERE id = '" + sash + "'").toInt(), 1);
    shown.view.Save();
    QCOMPARE(db_.Scalar("SELECT COUNT(*) FROM tb_semi_finished_type WHERE id = '" + sash + "'").toInt(), 0);
    QStringList held;
    for (const auto* type : enterprise.GetSemiFinishedTypeList())
        held << type->GetName();
    held.sort();
    QCOMPARE(held, (QStringList{"", "Frame"}));
}

// Two types used by three goods: the question lists series->window type->good per good; "取消"
// marks nothing, "确定" deletes both.
void TestSemiFinishedTypeView::typesInUseAskFirst()
{
    auto& types = qav::service::produce::XSemiFinishedTypeService::GetService();
    const QString a = Store(types, new XSemiFinishedTypeEntity("e1", "A", ""));
    const QString b = Store(types, new XSemiFinishedTypeEntity("e1", "B", ""));
    // A good refers to its type and its window type, and the window type to its series, so the
    // series is stored first. The question shows "casement", not "C1".
    const QString series = Store(qav::service::doorwindow::XSeriesService::GetService(),
                                 new qav::entity::doorwindow::XSeriesEntity("e1", "", "S60"));
    const QString model = Store(qav::service::doorwindow::XWindowTypeService::GetService(),
                                new qav::entity::doorwindow::XWindowTypeEntity("e1", series, "casement", "C1"));
    auto& goods = qav::service::produce::XSemiFinishedService::GetService();
    Store(goods, new XSemiFinishedEntity(a, model, "sash left"));
    Store(goods, new XSemiFinishedEntity(a, model, "sash right"));
    Store(goods, new XSemiFinishedEntity(b, model, "frame"));
    ShownTypes shown;
    QString question;
    bool confirm = false;
    // Plays the user: notes the box's text and clicks the button with the wanted caption.
    // `confirm` is captured by reference, so one hook answers 取消 (text 16) in the first Del and 确定
    // (text 15) in the second.
    XModalHook::Scope hook([&](const XModalHook::Request& request) {
        auto* box = qobject_cast<QMessageBox*>(request.object);
        question = box->text();
        for (QAbstractButton* button : box->buttons())
            if (button->text() == XLanguage::Tr(confirm ? 15 : 16))
                button->click();
        return QVariant();
    });
    shown.view.Del({a, b});
    QStringList lines = question.split('\n', Qt::SkipEmptyParts);
    // One line for the question and one for each of the three goods. These are sorted below, as
    // their order is left open.
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines.first(), QStringLiteral("半成品类型正在使用，是否继续删除?"));
    lines.removeFirst();
    lines.sort();
    QCOMPARE(lines, (QStringList{"S60->casement->frame", "S60->casement->sash left", "S60->casement->sash right"}));
    QCOMPARE(shown.Names().size(), 2);
    QVERIFY(!shown.view.GetIsChanged());
    confirm = true;
    shown.view.Del({a, b});
    QVERIFY(shown.Names().isEmpty());
    // Confirming takes the rows away and sets the flag; the records would go with the next Save(),
    // which is not called here.
    QVERIFY(shown.view.GetIsChanged());
}

// When the goods of the types cannot be read, the deletion is refused with the error: nothing is
// marked and no question comes.
void TestSemiFinishedTypeView::aFailedReadOfTheGoodsMarksNothing()
{
    auto& types = qav::service::produce::XSemiFinishedTypeService::GetService();
    const QString a = Store(types, new XSemiFinishedTypeEntity("e1", "A", ""));
    ShownTypes shown;
    // Dropped after the view has loaded, so the types are in place and the read of the goods
    // inside Del is what fails.
    QVERIFY(db_.Exec(QStringLiteral("DROP TABLE tb_semi_finished")));
    int asked = 0;
    XModalHook::Scope hook([&asked](const XModalHook::Request&) {
        ++asked;
        return QVariant();
    });
    shown.view.Del({a});
    QCOMPARE(asked, 0);
    QCOMPARE(shown.messages.size(), 1);
    QCOMPARE(shown.Names(), QStringList{"A"});
    QVERIFY(!shown.view.GetIsChanged());
    QString why;
    // Puts back the table dropped above, so the schema is again the one initTestCase opened.
    QVERIFY2(db_.CreateSchema({"XSemiFinishedEntity"}, &why), qPrintable(why));
}

int RunSemiFinishedTypeViewTests(XDataSourceType type, int argc, char** argv)
{
    // One run of the class on the given kind of database; the result is the failure count of
    // QTest::qExec, 0 when everything passed.
    TestSemiFinishedTypeView test(type);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x_semi_finished_type_view.moc"
