// The profile-coin dialog.
#include "ui/dialog/x_xcb_dialog.h"
#include <QLabel>
#include <QVBoxLayout>

namespace qav::ui::dialog {

XXcbDialog::XXcbDialog(const QString& rootUrl, int mainVersion, int minorVersion, const QString& phone, int xcb,
                       QWidget* parent)
    : QDialog(parent), rootUrl(rootUrl), mainVersion(mainVersion), minorVersion(minorVersion), phone(phone), xcb(xcb)
{
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QString::number(xcb), this));
}

XXcbDialog::~XXcbDialog() = default;

} // namespace qav::ui::dialog
