// Titled button that names a font and edits it.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QFont>
#include <QMap>
#include <QWidget>

class QHBoxLayout;
class QLabel;
class QPushButton;

namespace qav::ui::custom {

// A button that shows the font's family and point size drawn in that family; a click opens the
// font dialog. Carries a free parameter map for its owner.
class QAV_CORE_API XFontEditWidget : public QWidget
{
    Q_OBJECT
public:
    XFontEditWidget(const QString& title, const QFont& font, QWidget* parent = nullptr);
    ~XFontEditWidget() override;

    QFont GetValue() const { return font_; }
    bool GetIsEdit() const;
    XFontEditWidget& SetIsEdit(bool isEdit);
    XFontEditWidget& AppendParam(const QString& key, const QVariant& value);
    QMap<QString, QVariant>& GetParamMap() { return paramMap_; }
    QPushButton* GetButton() const { return button_; }

signals:
    void Changed();

private slots:
    void ButtonClicked(bool checked = false);

private:
    void UpdateBtnFont();

    QHBoxLayout* layout_;
    QLabel* titleLabel_ = nullptr;
    QPushButton* button_;
    QFont font_;
    QMap<QString, QVariant> paramMap_;
};

} // namespace qav::ui::custom
