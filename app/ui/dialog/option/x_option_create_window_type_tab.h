// The design view tab of the option dialog's view page.
#pragma once
#include "api_cpp/ui/dialog/x_option_base_tab.h"
#include <QList>
#include <QString>

class QLayout;

namespace qav::ui::custom {
class XComboBox;
class XComboBoxWidget;
class XStringEditWidget;
} // namespace qav::ui::custom

namespace qav::ui::dialog {

// The look and behaviour of the window design view: line widths, zoom, origin, horizon, section
// size, colours, lighting, selection feedback, polar snapping and dimension tags. Every change is
// written at once; the additional polar angles block OK while they do not read as numbers.
class XOptionCreateWindowTypeTab : public XOptionBaseTab
{
    Q_OBJECT
public:
    enum class Kind { Number, Check, Color, AlphaColor, Font };
    struct EDITOR
    {
        Kind kind;
        QString title;
        int setting; // the first setting of a colour or font group
        double maximum = 0, minimum = 0;
        int decimals = 0;
        double step = 1;
    };

    explicit XOptionCreateWindowTypeTab(QWidget* parent);
    ~XOptionCreateWindowTypeTab() override;

    // The editor of a setting (the first setting of its group), or nullptr.
    QWidget* GetEditor(int setting) const;
    qav::ui::custom::XComboBoxWidget* GetPolarIncrementBox() const { return polarBox; }
    qav::ui::custom::XStringEditWidget* GetLightPositionEdit() const { return lightEdit; }
    qav::ui::custom::XStringEditWidget* GetPolarAnglesEdit() const { return anglesEdit; }

    // True when a polar increment typed or chosen can be used by the design view.
    static bool IsUsablePolarIncrement(const QString& text);

public slots:
    void WidgetChanged();
    void WTCBoxChanged(int index);
    void OnTextChanged(const QString& text);

private:
    QWidget* AddEditor(QWidget* group, const EDITOR& editor);

    QList<QPair<QWidget*, EDITOR>> editors;
    qav::ui::custom::XComboBoxWidget* polarBox = nullptr;
    qav::ui::custom::XComboBox* arrowStyleBox = nullptr;
    qav::ui::custom::XStringEditWidget* lightEdit = nullptr;
    qav::ui::custom::XStringEditWidget* anglesEdit = nullptr;
};

} // namespace qav::ui::dialog
