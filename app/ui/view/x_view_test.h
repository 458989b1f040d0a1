// The test view: a chart demonstration in the workspace.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"

class QVBoxLayout;

namespace qav::test {

// Opened by command 15; shows the chart demonstration widget.
class XViewTest : public qav::ui::view::XBaseView
{
    Q_OBJECT
public:
    explicit XViewTest(QWidget* parent);
    ~XViewTest() override;

    bool InitUiAndData(qav::core::XInfo& info) override;

private:
    QVBoxLayout* layout = nullptr;
};

} // namespace qav::test
