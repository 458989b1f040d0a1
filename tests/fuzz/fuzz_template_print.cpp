// libFuzzer target of the print template renderer: the first byte chooses the item type (7 and up:
// one item of every type), the rest is the item's JSON text. The template is bound to a record
// with three rows, filled and every page drawn on a small image. The fill and the drawing must end
// (counts are bounded) and must never touch memory they do not own.
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/print/x_print_template_entity.h"
#include "api_cpp/entity/print/x_print_widget_entity.h"
#include "ui/print/x_template_print.h"
#include <QGuiApplication>
#include <QImage>
#include <QLoggingCategory>
#include <QPainter>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace qav::core;
using qav::entity::print::XPrintTemplateEntity;
using qav::entity::print::XPrintWidgetEntity;

namespace {

// A record with three rows: tables and image tables have a list to place.
class XFuzzRecord : public XBaseEntity
{
public:
    XFuzzRecord() : XBaseEntity(QStringLiteral("record"))
    {
        for (int i = 0; i < 3; ++i)
            rows_.append(new XBaseEntity(QString::number(i)));
    }
    ~XFuzzRecord() override { qDeleteAll(rows_); }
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

QGuiApplication* Application()
{
    static int argc = 1;
    static char name[] = "fuzz_template_print";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication* application = new QGuiApplication(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false\n*.warning=false"));
    return application;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Application();
    if (size < 1)
        return 0;
    const int choice = data[0];
    const QString json = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), int(size - 1));

    qav::entity::customer::XEnterpriseEntity enterprise;
    auto* printTemplate = new XPrintTemplateEntity(enterprise.GetId(), QStringLiteral("fuzz"));
    for (int type = 0; type <= 7; ++type) {
        if (choice < 7 && type != choice)
            continue;
        auto* item = new XPrintWidgetEntity(QStringLiteral("rows"), QString(), QStringLiteral("x"), type);
        item->SetPropertyText(json);
        printTemplate->AppendItem(item);
    }
    // A template that continues on itself, as "pagingPtId" may name it.
    enterprise.GetPrintTemplateList().append(printTemplate->Clone());
    XFuzzRecord record;
    printTemplate->SetBaseEntity(&record);
    qav::ui::print::XTemplatePrint print(printTemplate);
    print.SetEnterprise(&enterprise);
    XInfo info;
    print.InitData(info);
    if (print.GetSumPage() > 4) // each page places at least one of the three rows
        std::abort();
    QImage image(64, 64, QImage::Format_ARGB32);
    for (int page = 0; page <= print.GetSumPage() + 1; ++page) {
        QPainter painter(&image);
        print.Draw(nullptr, painter, page);
    }
    return 0;
}
