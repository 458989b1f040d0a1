// The test view: a chart demonstration in the workspace.
#include "ui/view/x_view_test.h"
#include "api_cpp/ui/widget/x_template_chart.h"
#include <QVBoxLayout>

namespace qav::test {

XViewTest::XViewTest(QWidget* parent) : XBaseView(15, parent)
{
    SetTitle(qav::core::XLanguage::Tr(269));
    SetHelpType(48);
}

XViewTest::~XViewTest() = default;

bool XViewTest::InitUiAndData(qav::core::XInfo&)
{
    layout = new QVBoxLayout(this);
    layout->addWidget(new XTemplateChart(this));
    return true;
}

} // namespace qav::test
