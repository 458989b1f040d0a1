// How a region's picture is laid over the region.
#pragma once

namespace qav::core {

// 0 stretched over the region's bounding box, 1 at its own size (scaled) centred on the region.
enum XPolylineRegionShowType { XPRST_TILE = 0, XPRST_CENTER = 1 };

} // namespace qav::core
