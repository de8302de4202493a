// GKSASF_MOD: the thirteen aspect source flags.
//
// In the order of LASF: 1 line type, 2 polyline colour, 3 line width, 4 marker
// type, 5 polymarker colour, 6 marker size, 7 text font and precision,
// 8 character expansion, 9 character spacing, 10 text colour, 11 interior
// style, 12 style index, 13 fill-area colour. 0 means the bundle value
// applies, any other value the individual one. The flags are kept by their
// four attribute groups; this module hands them out and collects them back.
#pragma once

#include <array>

namespace GKSASF_MOD {

using Indicateurs = std::array<int, 13>;  // LASF(1..13) at [0..12]

// Procedure 41, GKS open (error 8); no value check.
void GKS_FX_INDICATEURS_ASPECT(const Indicateurs& LASF);
void GKS_QL_INDICATEURS_ASPECT(int& erreur, Indicateurs& LASF);

}  // namespace GKSASF_MOD
