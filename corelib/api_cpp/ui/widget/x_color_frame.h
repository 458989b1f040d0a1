// Small framed swatch that shows a colour.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QColor>
#include <QFrame>

namespace qav::ui::custom {

// The colour lives only in the style sheet's background-color part; other rules stay.
class QAV_CORE_API XColorFrame : public QFrame
{
    Q_OBJECT
public:
    explicit XColorFrame(QWidget* parent = nullptr);
    ~XColorFrame() override;

    void SetColor(const QColor& color);
    // The colour read back from the style sheet; opaque black when it holds none.
    QColor GetColor() const;
};

} // namespace qav::ui::custom
