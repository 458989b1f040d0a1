// Pop-up list of earlier input under a typed field.
#include "api_cpp/ui/widget/x_history_list_widget.h"

namespace qav::ui::custom {

QJsonObject XHistoryListWidget::FILE_OBJECT;

XHistoryListWidget::XHistoryListWidget(QWidget* parent) : QListWidget(parent) {}

XHistoryListWidget::~XHistoryListWidget() = default;

} // namespace qav::ui::custom
