// One page of the option dialog.
#include "api_cpp/ui/dialog/x_option_base_view.h"
#include "api_cpp/ui/dialog/x_option_base_tab.h"
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qav::ui::dialog {

XOptionBaseView::XOptionBaseView(QWidget* parent) : QWidget(parent)
{
    QSizePolicy policy = sizePolicy();
    // sizePolicy() returns a copy, so the stretch takes effect only through setSizePolicy. In a
    // shared row, a stretch of 5 claims five times the share of a neighbour with 1.
    policy.setHorizontalStretch(5);
    setSizePolicy(policy);
    layout_ = new QVBoxLayout(this);
    titleLabel_ = new QLabel(this);
    QFont font = titleLabel_->font();
    font.setPointSize(16);
    font.setWeight(75);
    titleLabel_->setFont(font);
    layout_->addWidget(titleLabel_);
    tabWidget_ = new QTabWidget(this);
    layout_->addWidget(tabWidget_);
}

XOptionBaseView::~XOptionBaseView() = default;

QString XOptionBaseView::GetTitle() const
{
    return titleLabel_->text();
}

void XOptionBaseView::SetTitle(const QString& title)
{
    titleLabel_->setText(title);
}

void XOptionBaseView::Save()
{
    for (int i = 0; i < tabWidget_->count(); ++i) {
        // Other widgets can enter through GetTabWidget(); the cast gives null for them and they
        // are skipped.
        if (auto* tab = qobject_cast<XOptionBaseTab*>(tabWidget_->widget(i)))
            tab->Save();
    }
}

void XOptionBaseView::AddTab(XOptionBaseTab* tab)
{
    if (!tab)
        return;
    // addTab takes the tab into the tab widget, which becomes its owner. The title is copied into
    // the tab bar here, so a later SetTitle on the tab does not change the caption.
    tab->SetTabIndex(tabWidget_->addTab(tab, tab->GetTitle()));
    connect(tab, &XOptionBaseTab::Restart, this, &XOptionBaseView::TabRestart);
    connect(tab, &XOptionBaseTab::RefreshEnterprise, this, &XOptionBaseView::TabRefreshEnterprise);
    // The info passes by non-const reference through both signals, so what a receiver writes
    // reaches the tab that sent it.
    connect(tab, &XOptionBaseTab::SendInfo, this, &XOptionBaseView::SendInfo);
}

void XOptionBaseView::TabRestart()
{
    emit Restart();
}

void XOptionBaseView::TabRefreshEnterprise()
{
    emit RefreshEnterprise();
}

} // namespace qav::ui::dialog
