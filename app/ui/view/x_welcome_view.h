// The start page of the workspace.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"

class QAction;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;

namespace qav::ui::view {

// The first view of the view dock: the product logo, the start commands, the recent items and the
// cloud service's help and news lists. This form shows the logo and the four areas' labels and
// reports its progress; the areas' contents are built by the welcome-view work.
class XWelcomeView : public XBaseView
{
    Q_OBJECT
public:
    explicit XWelcomeView(QWidget* parent);
    ~XWelcomeView() override;

    bool InitUiAndData(qav::core::XInfo& info) override;

public slots:
    void OnCreateBtn(bool checked = false);
    void TrigerMenu(QAction* action);

protected:
    void InitUi();

    QVBoxLayout* mainLayout = nullptr;
    QLabel* logoLabel = nullptr;
    QHBoxLayout* centreLayout = nullptr;
    QVBoxLayout* leftLayout = nullptr;
    QVBoxLayout* startLayout = nullptr;
    QLabel* startLabel = nullptr;
    QVBoxLayout* latelyLayout = nullptr;
    QLabel* latelyLabel = nullptr;
    QVBoxLayout* rightLayout = nullptr;
    QVBoxLayout* helpLayout = nullptr;
    QLabel* helpLabel = nullptr;
    QVBoxLayout* newsLayout = nullptr;
    QLabel* newsLabel = nullptr;
};

} // namespace qav::ui::view
