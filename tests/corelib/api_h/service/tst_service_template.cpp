// The generic service and repository for an entity type that declares no compiled copy of its own:
// the library's types instantiate the templates once in their sources, a new type (a test's or a
// plug-in's) includes the definition headers and gets a working service where it is used.
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/repository/x_entity_registry.h"
#include "api_h/service/x_base_service.h"
#include "x_test_database.h"
#include <QtTest>
#include <memory>

using namespace qav::core;

namespace qav::test {

// Columns: id, createtime, name (inherited), remark, pages. No extern template and no explicit
// instantiation anywhere: this file alone instantiates its service and repository.
class XTemplateNoteEntity : public XBaseEntity
{
    Q_OBJECT
    Q_PROPERTY(QString remark READ GetRemark WRITE SetRemark)
    Q_PROPERTY(int pages READ GetPages WRITE SetPages)

public:
    XTemplateNoteEntity() = default;
    XTemplateNoteEntity(const XTemplateNoteEntity& other) = default;
    XTemplateNoteEntity* Clone() override { return new XTemplateNoteEntity(*this); }

    const QString& GetRemark() const { return remark_; }
    XTemplateNoteEntity& SetRemark(const QString& value)
    {
        SetColumnValue(remark_, "remark", value);
        return *this;
    }
    int GetPages() const { return pages_; }
    XTemplateNoteEntity& SetPages(int value)
    {
        SetColumnValue(pages_, "pages", value);
        return *this;
    }

private:
    QString remark_;
    int pages_ = 0;
};

class XTemplateNoteRepository : public XBaseRepository<XTemplateNoteEntity>
{
};

class XTemplateNoteService : public XBaseService<XTemplateNoteEntity>
{
public:
    explicit XTemplateNoteService(XTemplateNoteRepository& repository) : XBaseService(repository) {}
};

XTemplateNoteEntity* NewNote(const QString& name, const QString& remark, int pages)
{
    auto* note = new XTemplateNoteEntity();
    note->SetName(name);
    note->SetRemark(remark).SetPages(pages);
    return note;
}

} // namespace qav::test

X_REGISTER_ENTITY(qav::test::XTemplateNoteEntity)

using qav::test::NewNote;
using qav::test::XTemplateNoteEntity;
using qav::test::XTemplateNoteRepository;
using qav::test::XTemplateNoteService;

class TestServiceTemplate : public QObject
{
    Q_OBJECT

    qav::test::XTestDatabase db_;
    std::unique_ptr<XTemplateNoteRepository> repository_;
    std::unique_ptr<XTemplateNoteService> service_;

private slots:
    void initTestCase()
    {
        QString why;
        QVERIFY2(db_.Open(XDST_SQLITE, QStringLiteral("service_template"), {"XTemplateNoteEntity"}, &why),
                 qPrintable(why));
        repository_ = std::make_unique<XTemplateNoteRepository>();
        service_ = std::make_unique<XTemplateNoteService>(*repository_);
    }

    void cleanupTestCase()
    {
        service_.reset();
        repository_.reset();
        db_.Close();
    }

    // Writes, reads, updates, counts and removes through the service's specified forms; every
    // answer is checked against the rows in the database.
    void roundTripsThroughTheGenericService()
    {
        XInfo info;
        QList<XTemplateNoteEntity*> notes{NewNote("a", "first's \"note\"; --", 3), NewNote("b", "second", 5)};
        QVERIFY2(service_->SaveList(notes, false, info), qPrintable(info.GetInfo()));
        const QString id = notes.first()->GetId();
        qDeleteAll(notes);
        const QString table = service_->GetTableName();
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).toInt(), 2);

        std::unique_ptr<XTemplateNoteEntity> loaded(service_->Get(id));
        QVERIFY(loaded);
        QCOMPARE(loaded->GetName(), QStringLiteral("a"));
        QCOMPARE(loaded->GetRemark(), QStringLiteral("first's \"note\"; --"));
        QCOMPARE(loaded->GetPages(), 3);

        service_->Update(QStringLiteral("pages"), 7, id, false);
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT pages FROM %1 WHERE id = '%2'").arg(table, id)).toInt(), 7);
        QCOMPARE(service_->FindSum(QStringLiteral("pages")).toInt(), 12);
        QCOMPARE(service_->FindNum(), 2);

        XResult<XTemplateNoteEntity> result;
        service_->GetAll(QStringLiteral("name"), QVariant(QStringLiteral("b")), result);
        QVERIFY(result.isResult);
        QCOMPARE(result.list.size(), 1);
        QCOMPARE(result.list.first()->GetRemark(), QStringLiteral("second"));

        service_->Remove(id, false);
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).toInt(), 1);
        QVERIFY(!std::unique_ptr<XTemplateNoteEntity>(service_->Get(id)));
    }

    // The column check of the repository holds for the new type: an unknown property is a failure
    // with its reason, never a statement.
    void refusesANameThatIsNoColumn()
    {
        XQueryObject query;
        query.AppendParam(XQueryParam(QStringLiteral("pages; DROP TABLE x"), XQPO_EQUAL, 1, true));
        XInfo info;
        const QList<XTemplateNoteEntity*> found = service_->GetAll(query, info);
        QVERIFY(found.isEmpty());
        QCOMPARE(info.GetType(), 1);
        QVERIFY(info.GetInfo().contains(QStringLiteral("pages; DROP TABLE x")));
    }
};

QTEST_GUILESS_MAIN(TestServiceTemplate)
#include "tst_service_template.moc"
