// Print templates: filling a template whose table (30 rows a page) is bound to 10,000 entities, and
// opening the designer on a template of 500 items. Prints times; the target is under a second each.
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/print/x_print_template_entity.h"
#include "api_cpp/entity/print/x_print_widget_entity.h"
#include "api_cpp/ui/print/x_graphics_view.h"
#include "x_bench_quick.h"
#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>

using namespace qav::core;
using qav::entity::customer::XEnterpriseEntity;
using qav::entity::print::XPrintTemplateEntity;
using qav::entity::print::XPrintWidgetEntity;

namespace {

// With 10,000 entities and 30 table rows a page, the list takes at least 334 pages: 333 full ones
// and 10 rows left over.
const int ENTITY_COUNT = qav::bench::Sized(10000, 100);
const int DESIGNER_ITEMS = qav::bench::Sized(500, 12);

// A printed record whose "rows" property is a list of entities.
class XBenchPrintedEntity : public XBaseEntity
{
public:
    XBenchPrintedEntity()
    {
        for (int i = 0; i < ENTITY_COUNT; ++i)
            rows_.append(new XBaseEntity(QString::number(i)));
    }
    // The entities belong to this object, while GetProperty hands out bare pointers to them, so it
    // must outlive a template bound to it.
    ~XBenchPrintedEntity() override { qDeleteAll(rows_); }
    // Answers "rows" from the list and leaves every other name to the base class. The result
    // travels back in `info`: the flag marks the call as answered and the parameter "value"
    // carries the list.
    void GetProperty(const QString& name, XInfo& info) override
    {
        if (name != QLatin1String("rows")) {
            XBaseEntity::GetProperty(name, info);
            return;
        }
        info.SetIsFunResult(true);
        info.AppendParam(QStringLiteral("value"), QVariant::fromValue(rows_));
    }

private:
    QList<XBaseEntity*> rows_;
};

// The caller owns the returned item; both benches pass it straight to AppendItem.
XPrintWidgetEntity* Item(int type, const QString& property, const QString& json)
{
    auto* item = new XPrintWidgetEntity(property, QStringLiteral("field"), QStringLiteral("text"), type);
    item->SetPropertyText(json);
    return item;
}

void BenchFill()
{
    XBenchPrintedEntity printed;
    XEnterpriseEntity enterprise;
    auto* paging = new XPrintTemplateEntity(enterprise.GetId(), QStringLiteral("P"));
    // The table names its own template as the paging template, so the id has to come from `paging`
    // itself and the JSON can be built only after it exists.
    const QString table = QStringLiteral("{\"rows\":{\"value\":30},\"pagingPtId\":{\"value\":\"%1\"}}").arg(paging->GetId());
    paging->AppendItem(Item(2, QStringLiteral("rows"), table));
    for (int i = 0; i < 10; ++i)
        paging->AppendItem(Item(1, QStringLiteral("name"), QStringLiteral("{\"x\":{\"value\":1}}")));
    enterprise.GetPrintTemplateList().append(paging);
    // A clone is bound and filled, and `paging` stays in the enterprise's list. Being declared
    // after `printed` and `enterprise`, the clone is destroyed before both.
    std::unique_ptr<XPrintTemplateEntity> first(paging->Clone());
    first->SetBaseEntity(&printed);
    XInfo info;
    info.AppendParam(QStringLiteral("enterprise"), QVariant::fromValue<QObject*>(&enterprise));
    QElapsedTimer timer;
    // Building, cloning and binding stay outside the time, which covers InitData alone.
    timer.start();
    first->InitData(info);
    const double seconds = timer.nsecsElapsed() / 1e9;
    std::printf("fill: %d entities, %d pages in %.3f s (target < 1 s)\n", ENTITY_COUNT, first->GetTotalPages(), seconds);
}

void BenchDesigner()
{
    XPrintTemplateEntity printTemplate(XBaseEntity::GetNewId(), QStringLiteral("designer"));
    const int types[] = {0, 1, 4, 1, 2, 6};
    for (int i = 0; i < DESIGNER_ITEMS; ++i) {
        const int type = types[i % 6];
        // Items stand seven to a row, and %2 is used twice, so endY equals y. For i = 10, x is 3 *
        // 28 = 84, y is 1 * 4 = 4 and endX is 104.
        const QString geometry = QStringLiteral("{\"x\":{\"value\":%1},\"y\":{\"value\":%2},\"width\":{\"value\":30},"
                                                "\"height\":{\"value\":8},\"endX\":{\"value\":%3},\"endY\":{\"value\":%2}}")
                                     .arg(i % 7 * 28).arg(i / 7 * 4).arg(i % 7 * 28 + 20);
        printTemplate.AppendItem(Item(type, QString(), geometry));
    }
    QElapsedTimer timer;
    timer.start();
    auto view = std::make_unique<qav::ui::print::XGraphicsView>(&printTemplate, QList<XPrintWidgetEntity*>{},
                                                                QList<XPrintTemplateEntity*>{});
    view->resize(1200, 900);
    view->show();
    // Handles the events that show() left pending, so that the first layout and paint count as
    // part of opening.
    QApplication::processEvents();
    const double open = timer.nsecsElapsed() / 1e9;
    timer.restart();
    view->UpdateGraphicsItemPropertyToJsonData();
    const double writeBack = timer.nsecsElapsed() / 1e9;
    std::printf("designer: %d items opened and shown in %.3f s (target < 1 s); written back in %.3f s\n",
                DESIGNER_ITEMS, open, writeBack);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    BenchFill();
    BenchDesigner();
    return 0;
}
