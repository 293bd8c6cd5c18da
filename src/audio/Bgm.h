#pragma once

#include "audio/Creator.h"

namespace outgrow {

/// The catalogue of music. Its rows never change, so they are kept by pointer.
struct Bgm {
    NAMED_MEMBER_ENUM(E_NAME, None, INV00, GNU00, CBX00, BTL00 = 16, BTL01, BTL03, BTL04, BTL05, BTL06, BTL07, BTL08,
                      BSS00 = 64, BSS01, BSS02, BTL09);

    struct Data {
        E_NAME enumName = E_NAME::None;
        std::string_view fileName;
        std::string_view songName;
        /// The tempo it is written and credited at.
        float orgBPM = 0;
        /// The tempo the game runs at while it plays: the same, or double for a slow song.
        float BPM = 0;
        Creator::NAME nameEnum = Creator::NAME::unknown;
        float vlmValue = 1;
    };

    /// A universe picks its tracks by their place in these lists.
    static const std::array<Data, 9> battle;
    static const std::array<Data, 3> boss;
    static const Data inventoty;
    static const Data genUniv;
    static const Data coinBox;
};

} // namespace outgrow
