// The cloud resources dock: resources and adverts of the cloud service, and the base-data import.
#include "ui/dockwidget/x_resources_dockwidget.h"
#include "api_cpp/other/x_language.h"

namespace qav::ui::dockwidget {

XResourcesDockwidget::XResourcesDockwidget(QWidget* parent) : XBaseDockwidget(parent)
{
    setWindowTitle(qav::core::XLanguage::Tr(103));
}

XResourcesDockwidget::~XResourcesDockwidget() = default;

void XResourcesDockwidget::LocalBaseDataInit()
{
    // Nothing can be loaded yet: the user learns that the cloud service is not reached.
    qav::core::XInfo info(648);
    emit SendCommandMsg(info);
}

void XResourcesDockwidget::ResourcesClassifyChanged(int)
{
}

void XResourcesDockwidget::RsourcesTBoxChanged(int)
{
}

void XResourcesDockwidget::AdvertTWidgetChanged(int)
{
}

} // namespace qav::ui::dockwidget
