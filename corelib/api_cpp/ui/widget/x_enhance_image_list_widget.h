// The ready-made picture panel: an image list with an optional group box and "Add" button.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QWidget>

class QGroupBox;
class QHBoxLayout;
class QPushButton;
class QVBoxLayout;

namespace qav::ui::custom {

class XImageListView;

// An image list view, optionally inside a titled group box and headed by an "Add" button whose
// click the owner answers.
class QAV_CORE_API XEnhanceImageListWidget : public QWidget
{
    Q_OBJECT
public:
    XEnhanceImageListWidget(QWidget* parent, const QString& title, bool hasAddButton, bool isMenu, bool isEdit,
                            bool isMultiSelect, bool hasGroupBox, bool isDragSort);

    XImageListView* GetImageListView() const { return imageListView; }
    QGroupBox* GetGroupBox() const { return groupBox; }
    QPushButton* GetAddButton() const { return addButton; }

signals:
    void AddBtnClicked();

private slots:
    void OnAddClicked(bool checked = false);

private:
    QVBoxLayout* mainLayout = nullptr;
    QGroupBox* groupBox = nullptr;
    QVBoxLayout* groupBoxLayout = nullptr;
    QHBoxLayout* buttonLayout = nullptr;
    QPushButton* addButton = nullptr;
    XImageListView* imageListView = nullptr;
};

} // namespace qav::ui::custom
