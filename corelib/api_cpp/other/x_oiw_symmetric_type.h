// How a picture of a symmetric window type shows its two variants.
#pragma once

namespace qav::core {

// Symmetric: the mirrored variant in the left half and the plain one in the right half of one
// picture; LeftSymmetric: the mirrored variant only; RightSymmetric: the plain variant only.
enum XOIW_SymmetricType : int { Symmetric = 0, LeftSymmetric = 1, RightSymmetric = 2 };

} // namespace qav::core
