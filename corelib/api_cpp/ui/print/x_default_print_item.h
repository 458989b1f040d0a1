// Building one item of a default print layout through a temporary designer item.
#pragma once
#include "api_cpp/entity/print/x_print_template_entity.h"
#include "api_cpp/entity/print/x_print_widget_entity.h"
#include "api_cpp/other/x_log.h"
#include <QApplication>
#include <QList>
#include <QPair>
#include <QRectF>
#include <QThread>
#include <QVariant>

namespace qav::ui::print {

typedef QList<QPair<QString, QVariant>> XDefaultPrintProperties;

// Dresses the item entity through a temporary designer item of kind `Item`, stores the resulting
// properties as its JSON text and hands it to the template, which owns it from then on.
template <typename Item>
void AppendDefaultPrintItem(qav::entity::print::XPrintTemplateEntity* printTemplate,
                            qav::entity::print::XPrintWidgetEntity* widget, const XDefaultPrintProperties& properties)
{
    widget->SetPrintTemplateId(printTemplate->GetId());
    Item item(widget, nullptr);
    for (const auto& property : properties)
        item.SetProperty(property.first, property.second);
    widget->SetPropertyText(item.GetProPertyToJsonStr());
    printTemplate->AppendItem(widget);
}

// Designer items are widgets: only the GUI thread of an application with widgets can build them.
inline bool GetCanBuildPrintItems()
{
    return qobject_cast<QApplication*>(QCoreApplication::instance())
        && QThread::currentThread() == QCoreApplication::instance()->thread();
}

// Whether a default layout of template type `type` can be built on `printTemplate` now: the
// template exists and has that type (else an info line), and this is the GUI thread of an
// application with widgets (else a warning).
inline bool GetCanBuildDefaultLayout(const qav::entity::print::XPrintTemplateEntity* printTemplate, int type)
{
    if (!printTemplate || printTemplate->GetType() != type) {
        X_LOG_INFO << QStringLiteral("未处理的打印模板类型");
        return false;
    }
    if (!GetCanBuildPrintItems()) {
        X_LOG_WARNING << "默认打印布局只能在界面线程中创建";
        return false;
    }
    return true;
}

// The frame of a default layout under construction: places in millimetres from the top-left corner
// of the printable area, and new items named by their place in the layout ("0", "1", …).
class XDefaultLayoutFrame
{
public:
    explicit XDefaultLayoutFrame(const QRectF& area) : area_(area) {}
    // The template's paper less the default margins: 20 left, `top`, 5 right and bottom.
    explicit XDefaultLayoutFrame(const qav::entity::print::XPrintTemplateEntity* printTemplate, double top = 25)
        : area_(printTemplate->GetRectByPaper().adjusted(20, top, -5, -5))
    {
    }

    const QRectF& Area() const { return area_; }
    QRectF Rect(double x, double y, double width, double height) const
    {
        return QRectF(area_.left() + x, area_.top() + y, width, height);
    }
    QVariant At(double x, double y, double width, double height) const { return QVariant(Rect(x, y, width, height)); }
    qav::entity::print::XPrintWidgetEntity* Widget(const QString& key, const QString& title, const QString& content,
                                                   int type)
    {
        return Named(new qav::entity::print::XPrintWidgetEntity(key, title, content, type));
    }
    // Names an item by its place in the layout.
    qav::entity::print::XPrintWidgetEntity* Named(qav::entity::print::XPrintWidgetEntity* item)
    {
        item->SetName(QString::number(index_++));
        return item;
    }

private:
    QRectF area_;
    int index_ = 0;
};

} // namespace qav::ui::print
