// Helpers of the print form tests: a printed record with any values and templates built from JSON.
#pragma once
#include "api_cpp/entity/print/x_print_template_entity.h"
#include "api_cpp/entity/print/x_print_widget_entity.h"
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/ui/print/x_base_print.h"
#include "core/x_command_analyzing.h"
#include "paint/x_recording_paint_device.h"
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <memory>

namespace qav::test {

// A printed record: named rows for tables, and whatever values a test gives it by property name.
class XTestPrintedEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
public:
    explicit XTestPrintedEntity(int rowCount = 0, const QString& name = QStringLiteral("printed"))
        : qav::core::XBaseEntity(name)
    {
        for (int i = 1; i <= rowCount; ++i)
            AddRow(new XTestPrintedEntity(0, QString::number(i)));
    }
    ~XTestPrintedEntity() override { qDeleteAll(rows); }

    void AddRow(XTestPrintedEntity* row)
    {
        rows.append(row);
        values.insert(QStringLiteral("rows"), QVariant::fromValue(rows));
    }

    void GetProperty(const QString& name, qav::core::XInfo& info) override
    {
        if (!values.contains(name)) {
            qav::core::XBaseEntity::GetProperty(name, info);
            return;
        }
        info.SetIsFunResult(true);
        info.AppendParam(QStringLiteral("value"), values.value(name));
    }

    QList<qav::core::XBaseEntity*> rows; // owned
    QMap<QString, QVariant> values;
};

// An item's JSON text: every property as {"value", "sort"}.
inline QString ItemJson(const QVariantMap& values)
{
    QJsonObject json;
    int sort = 0;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        json.insert(it.key(), QJsonObject{{"value", QJsonValue::fromVariant(it.value())}, {"sort", sort++}});
    return QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Compact));
}

inline qav::entity::print::XPrintWidgetEntity* AddItem(qav::entity::print::XPrintTemplateEntity& printTemplate,
                                                       int type, const QString& property, const QVariantMap& json,
                                                       const QString& content = QString())
{
    auto* item = new qav::entity::print::XPrintWidgetEntity(property, QString(), content, type);
    item->SetPropertyText(ItemJson(json));
    printTemplate.AppendItem(item);
    return item;
}

// Millimetres to pixels at 600 dots per inch, truncated as the forms do.
inline int Px(double mm) { return int(600.0 / 25.4 * mm); }

// The preview's printer: A4 landscape, full page, 600 dots per inch (no file is written).
inline std::unique_ptr<QPrinter> A4Landscape600()
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setFullPage(true);
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setPageOrientation(QPageLayout::Landscape);
    printer->setPageMargins(QMarginsF(0, 0, 0, 0));
    printer->setResolution(600);
    return printer;
}

// One page of a report form recorded on A4 at 600 dpi: the form's geometry comes from a printer
// of the same page, then `Draw` paints the page on a fresh recording device.
struct XRecordedPage
{
    explicit XRecordedPage(bool landscape) : device(landscape ? 7016 : 4961, landscape ? 4961 : 7016, 600) {}
    XRecordingPaintDevice device;
    QStringList texts;
};

inline std::unique_ptr<XRecordedPage> RecordPage(qav::core::XBasePrint& form, int page, bool landscape = true)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setResolution(600);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setFullPage(true);
    form.InitPageParam(&printer);
    auto out = std::make_unique<XRecordedPage>(landscape);
    QPainter painter(&out->device);
    form.Draw(&printer, painter, page);
    painter.end();
    out->texts = out->device.Texts();
    return out;
}

// What a poppler tool (pdftotext, pdfimages, ...) writes to its standard output; empty when it fails.
inline QString Poppler(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The page count pdfinfo reads from `file`; -1 when it cannot.
inline int PdfPageCount(const QString& file)
{
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {file});
    if (!info.waitForFinished(30000) || info.exitCode() != 0)
        return -1;
    for (const QString& line : QString::fromUtf8(info.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (line.startsWith(QStringLiteral("Pages:")))
            return line.mid(6).trimmed().toInt();
    return -1;
}

// Prints the whole form into the PDF `file` (A4) through the dispatcher's page loop, as the
// preview's print does; the pages pdfinfo finds in it. The form keeps the page geometry of the
// print (RecordPage sets it again).
inline int PrintToPdf(qav::core::XBasePrint& form, const QString& file, bool landscape = true)
{
    // A form the test gave no margins prints with the dispatcher's defaults.
    if (form.GetMargins().isNull())
        form.SetMargins(landscape ? QMarginsF(20, 5, 5, 5) : QMarginsF(5, 5, 5, 5));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setFullPage(true);
    qav::core::XCommandAnalyzing::PaintPages(form, &printer);
    return PdfPageCount(file);
}

} // namespace qav::test
