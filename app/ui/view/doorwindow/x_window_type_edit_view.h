// The window-type editor view.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"

namespace qav::ui::view {

// Designs a window type. This form answers the ribbon's and the property dock's questions; the
// editor itself is built by the window-type editor work.
class XWindowTypeEditView : public XBaseView
{
    Q_OBJECT
public:
    explicit XWindowTypeEditView(QWidget* parent);
    XWindowTypeEditView(const QString& entityId, QWidget* parent);
    ~XWindowTypeEditView() override;

    // The view dock closes the tab: the window-type list of the series is asked to refresh.
    void Close() override;

    bool GetIsShowPelName() const { return isShowPelName; }
    bool GetIsEditMaterial() const { return isEditMaterial; }
    // The property being edited in the property dock.
    void SetCurPropertyName(const QString& name) { curPropertyName = name; }
    const QString& GetCurPropertyName() const { return curPropertyName; }

protected:
    // The series of the window type, whose window-type list is asked to refresh when the editor goes.
    QString seriesId;
    bool isShowPelName = false;
    bool isEditMaterial = false;
    QString curPropertyName;
};

} // namespace qav::ui::view
