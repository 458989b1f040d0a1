// The ready-made picture panel: an image list with an optional group box and "Add" button.
#include "api_cpp/ui/widget/x_enhance_image_list_widget.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/ui/widget/x_image_list_view.h"
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace qav::ui::custom {

// Assembles an XImageListView with two optional parts, a titled group box around it and a button
// row above it. Each option only decides which widgets are built; a click on the button is passed
// on as AddBtnClicked and changes nothing here. The getter of a part left out returns null.
XEnhanceImageListWidget::XEnhanceImageListWidget(QWidget* parent, const QString& title, bool hasAddButton,
                                                 bool isMenu, bool isEdit, bool isMultiSelect, bool hasGroupBox,
                                                 bool isDragSort)
    : QWidget(parent)
{
    mainLayout = new QVBoxLayout(this);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    // Points to the layout that receives the content: the group box's own if there is one,
    // otherwise the outer one. The title is used only with a group box.
    QVBoxLayout* target = mainLayout;
    if (hasGroupBox) {
        groupBox = new QGroupBox(title, this);
        mainLayout->addWidget(groupBox);
        groupBoxLayout = new QVBoxLayout(groupBox);
        target = groupBoxLayout;
    }
    if (hasAddButton) {
        buttonLayout = new QHBoxLayout;
        target->addLayout(buttonLayout);
        addButton = new QPushButton(qav::core::XLanguage::Tr(76), this);
        connect(addButton, &QPushButton::clicked, this, &XEnhanceImageListWidget::OnAddClicked);
        buttonLayout->addWidget(addButton);
        // Takes up the spare width, so the button stays at the left.
        buttonLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    }
    imageListView = new XImageListView(isMenu, isEdit, isMultiSelect, isDragSort, this);
    target->addWidget(imageListView);
}

void XEnhanceImageListWidget::OnAddClicked(bool) { emit AddBtnClicked(); }

} // namespace qav::ui::custom
