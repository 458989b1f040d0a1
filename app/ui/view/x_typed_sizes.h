// The sizes of a door/window typed since they were last stored, and whether they may be stored.
#pragma once
#include "api_cpp/other/x_info.h"
#include <QMap>
#include <QString>

namespace qav::entity::doorwindow {
class XWindowTypeEntity;
}

namespace qav::ui::view {

// A size the window type cannot be computed for is kept off the picture while it is typed: the
// picture and the areas stay those of the last size that could be. The same holds for what is
// stored: a save of sizes typed since the last save that the window type cannot be computed for is
// refused with the evaluation's word, before anything is written, so that no record is stored
// that the next opening could not draw. A model that was not computed for any size while the view
// was open (one that fails whatever the size) stores as before: the refusal would keep its other
// fields from being stored and mend nothing.
//
// The instance view and the process drawing view hold one each and ask it at the top of their
// save, which every way of saving reaches (保存, Ctrl+S, 全部保存, the question on closing).
class XTypedSizes
{
public:
    // Window-type parameter id -> value.
    using Values = QMap<QString, double>;

    // The values of a parameter value list (an instance's or a process drawing's).
    template <typename List>
    static Values Of(const List& list)
    {
        Values values;
        for (const auto* value : list)
            if (value)
                values.insert(value->GetWindowTypeParamId(), value->GetValue());
        return values;
    }

    // The values as they are stored: on opening and after each save that went through.
    void Stored(const Values& values) { stored_ = values; }
    // An evaluation of the window type for the view's sizes: one that went through shows that the
    // model can be computed.
    void Evaluated(const qav::core::XInfo& evaluation);
    // Asked by the save before anything is written. True when `values` (the sizes now) are the
    // stored ones, when the window type is computed for them, or when it was never computed while
    // the view was open; otherwise false with the refusal in `info`: the typed sizes that differ
    // from the stored ones and the evaluation's message.
    bool MayStore(qav::entity::doorwindow::XWindowTypeEntity* windowType, const Values& values,
                  qav::core::XInfo& info);

private:
    Values stored_;
    bool computed_ = false;
};

} // namespace qav::ui::view
