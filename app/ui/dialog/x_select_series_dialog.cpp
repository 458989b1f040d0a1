// A modal choice of one of the enterprise's series.
#include "ui/dialog/x_select_series_dialog.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_brand_entity.h"
#include "api_cpp/entity/doorwindow/x_series_entity.h"
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/doorwindow/x_series_service.h"
#include "api_cpp/ui/widget/x_combo_box.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "ui/dialog/x_series_add_dialog.h"
#include "x_application.h"
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using qav::core::XLanguage;

namespace qav::ui::dialog {

namespace {
// Lets the user pick one of the enterprise's series from a combo box, or add a new one from the
// same box. This text is the item data that marks the add entry; SeriesChanged recognises it and
// runs the add dialog. The choice is not stored anywhere else: GetSeriesId reads it from the
// current entry, and the marker, being shorter than the 36 characters required there, counts as no
// choice.
const QString ADD_ENTRY = QStringLiteral("addBtn");
}

XSelectSeriesDialog::XSelectSeriesDialog(const QString& title, const QString& seriesId, QWidget* parent)
    : XBaseDialog(parent), currentSeriesId_(seriesId.isEmpty() ? qav::core::NULL_STRING : seriesId)
{
    setWindowTitle(title.isEmpty() ? XLanguage::Tr(675) : title);
    resize(300, 100);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout();
    comboBox_ = new qav::ui::custom::XComboBox(this);
    form->addRow(XLanguage::Tr(557), comboBox_);
    layout->addLayout(form);
    auto* bottom = new QHBoxLayout();
    bottom->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // The buttons are connected one by one to the dialog's own slots, not through accepted and
    // rejected, so YesBtnClicked can refuse to close.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(XLanguage::Tr(15));
    buttons->button(QDialogButtonBox::Cancel)->setText(XLanguage::Tr(16));
    connect(buttons->button(QDialogButtonBox::Ok), &QPushButton::clicked, this, &XSelectSeriesDialog::YesBtnClicked);
    connect(buttons->button(QDialogButtonBox::Cancel), &QPushButton::clicked, this, &XSelectSeriesDialog::NoBtnClicked);
    bottom->addWidget(buttons);
    layout->addLayout(bottom);

    const QString enterpriseId = qav::X_APPLICATION.enterprise ? qav::X_APPLICATION.enterprise->GetId() : QString();
    // Without a current enterprise nothing is read and series_ stays empty.
    if (!enterpriseId.isEmpty())
        series_ = qav::service::doorwindow::XSeriesService::GetService().GetAllEntity(enterpriseId, {}, false, true);
    // A series S1 of brand B1 is shown as "S1(B1)", and one without a brand entity as plain "S1".
    // The item data is the series id in both cases.
    for (const auto* one : series_) {
        const auto* brand = one->GetDoorWindowBrandEntity();
        comboBox_->addItem(brand ? one->GetName() + QStringLiteral("(") + brand->GetName() + QStringLiteral(")")
                                 : one->GetName(),
                           one->GetId());
    }
    // Users without this privilege do not get the add entry. It comes after the series, so it is
    // the starting entry only when there are none.
    if (qav::X_APPLICATION.users && qav::X_APPLICATION.users->GetIsPrivilegesByPrivileges(302))
        comboBox_->addItem(XLanguage::Tr(76), ADD_ENTRY);
    // An id that is not in the list gives -1 and falls back to entry 0.
    const int current = comboBox_->findData(currentSeriesId_);
    comboBox_->SetCurrentIndex(current >= 0 ? current : 0);
    // Connected after the starting index is set, so opening on a lone add entry cannot start the
    // add dialog.
    connect(comboBox_, &qav::ui::custom::XComboBox::SendActivated, this, &XSelectSeriesDialog::SeriesChanged);
}

XSelectSeriesDialog::~XSelectSeriesDialog()
{
    qDeleteAll(series_);
}

void XSelectSeriesDialog::SeriesChanged(int index)
{
    if (comboBox_->itemData(index).toString() != ADD_ENTRY)
        return;
    // The add dialog lives on the stack, so its name and id have to be taken over before this
    // method returns.
    XSeriesAddDialog add(nullptr);
    // Both a result of 1 and an id are needed. The new series goes into the combo box only, not
    // into series_, and moves the other entries down by one: an add entry at index 3 ends at 4.
    if (qav::ui::custom::XModalHook::Exec(&add) == 1 && !add.GetId().isEmpty()) {
        comboBox_->insertItem(0, add.GetName(), add.GetId());
        comboBox_->SetCurrentIndex(0);
        return;
    }
    // The choice is the entry shown: back on the first entry when there is another than the add entry.
    if (comboBox_->count() > 1)
        comboBox_->SetCurrentIndex(0);
}

// Goes through GetSeriesId, so with the add entry or an empty combo box current the dialog stays
// open.
void XSelectSeriesDialog::YesBtnClicked(bool checked)
{
    Q_UNUSED(checked);
    if (GetSeriesId() != qav::core::NULL_STRING)
        done(1);
}

void XSelectSeriesDialog::NoBtnClicked(bool checked)
{
    Q_UNUSED(checked);
    done(0);
}

// An empty combo box has no current data, which turns into an empty string of length 0 and so into
// the null marker.
QString XSelectSeriesDialog::GetSeriesId() const
{
    const QString chosen = comboBox_->currentData().toString();
    return chosen.size() == 36 ? chosen : qav::core::NULL_STRING;
}

} // namespace qav::ui::dialog
