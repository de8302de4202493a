// TRQ_INI_INITIALISER: start-up of the traffic-load effect engine.
//
// Brings every table of the engine to its initial state: the error register
// empty, no deck, an empty load catalogue, the standard parameters of the
// load models at their defaults, no loading. The host calls it once at
// program start, before any other engine routine; a later call has the same
// effect (every list emptied, the parameters back to their defaults).
#pragma once

namespace TRQ_INI_INITIALISER {

void TRQ_INI_INITIALISER_DORMEL();

}  // namespace TRQ_INI_INITIALISER
