// The enumerations that the material records share (stored as plain integers).
#pragma once

namespace qav::entity::material {

// Kind of a material type: 0 line (bar), 1 sheet, 2 counted, 3 liquid.
enum XMaterialType { XMT_LINE = 0, XMT_SLAB = 1, XMT_COUNT = 2, XMT_LIQUID = 3 };
// Kind of a per-instance material choice: 0 alone material, 1 formula material.
enum XAMS_TYPE { XAMS_ALONE = 0, XAMS_FORMULA = 1 };
// Value type of a material parameter: number, text, colour, single choice, multiple choice.
enum XMPValueType { XMPVT_NUMBER = 0, XMPVT_STRING = 1, XMPVT_COLOR = 2, XMPVT_RADIO = 3, XMPVT_MULTIPLE = 4 };
// Kind of a material parameter: fixed per material, or chosen per use.
enum XMPParamType { XMPPT_FIXED = 0, XMPPT_CHANGE = 1 };
// How a hardware part is pictured in drawings.
enum XMaterialAccessoriesImageType { XMAIT_NONE = 0, XMAIT_CUSTOM = 1, XMAIT_SEMICIRCULAR_LOCK = 2, XMAIT_HANDLE = 3 };

} // namespace qav::entity::material
