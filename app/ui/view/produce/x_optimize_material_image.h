// The picture of a bar cutting job's material, shared by the job's views and its printed form.
#pragma once
#include <QPixmap>

namespace qav::entity::produce {
class XOptimizeEntity;
}

namespace qav::ui::view {

// The default picture of the job's material: the material of the job's material plan when the job
// has one loaded, else the job's own material, looked up among the current enterprise's materials.
// A material without images has them loaded first ("mi", and "min" for the cloud client). A null
// pixmap when there is no such material or it has no picture.
QPixmap OptimizeMaterialPixmap(const qav::entity::produce::XOptimizeEntity* job);

} // namespace qav::ui::view
