// The basic tab of the option dialog's environment page.
#pragma once
#include "api_cpp/ui/dialog/x_option_base_tab.h"
#include <QVariant>

class QComboBox;
class QGridLayout;
class QLabel;
class QPushButton;

namespace qav::ui::custom {
class XBoolEditWidget;
class XComboBox;
class XLineEdit;
class XNumberEditWidget;
} // namespace qav::ui::custom

namespace qav::ui::dialog {

// General behaviour of the program: recent list, area decimals, paging buttons, thumbnails,
// plug-in folder, case sensitivity, default layout, and the enterprise's name for its creator.
// Every setting is written at once; only the enterprise name waits for Save.
class XOptionBasicTab : public XOptionBaseTab
{
    Q_OBJECT
public:
    explicit XOptionBasicTab(QWidget* parent);
    ~XOptionBasicTab() override;

    void Save() override;

    qav::ui::custom::XLineEdit* GetEnterpriseNameEdit() const { return nameEdit; }
    qav::ui::custom::XLineEdit* GetPluginPathEdit() const { return pluginEdit; }

public slots:
    void WidgetChanged();
    void CBoxChanged(int index);
    void OnTextEdited(const QVariant& value);
    void OnPluginPathBtnClicked(bool checked = false);

private:
    qav::ui::custom::XNumberEditWidget* AddNumber(int row, const QString& title, int setting, double maximum,
                                                  double minimum, double step);
    qav::ui::custom::XComboBox* AddCombo(int row, const QString& title, int setting,
                                         const QList<QPair<QString, int>>& items);

    QGridLayout* layout = nullptr;
    QLabel* nameLabel = nullptr;
    qav::ui::custom::XLineEdit* nameEdit = nullptr;
    qav::ui::custom::XNumberEditWidget* recentEdit = nullptr;
    qav::ui::custom::XNumberEditWidget* subtotalAreaEdit = nullptr;
    qav::ui::custom::XNumberEditWidget* totalAreaEdit = nullptr;
    qav::ui::custom::XNumberEditWidget* thumbnailWidthEdit = nullptr;
    qav::ui::custom::XNumberEditWidget* thumbnailHeightEdit = nullptr;
    qav::ui::custom::XComboBox* pagingStyleBox = nullptr;
    qav::ui::custom::XComboBox* pagingGroupBox = nullptr;
    qav::ui::custom::XLineEdit* pluginEdit = nullptr;
    QPushButton* pluginButton = nullptr;
    qav::ui::custom::XBoolEditWidget* caseSensitiveEdit = nullptr;
    qav::ui::custom::XBoolEditWidget* defaultLayoutEdit = nullptr;
};

} // namespace qav::ui::dialog
