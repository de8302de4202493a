// TRQ_CHT: the loadings of the traffic engine.
//
// A loading joins a load code of the Eurocode or French load models to
// loadable zones of a deck, with its trucks, distributed loads, options and
// results; the effect computations act on the current loading of the list.
// Today the module holds the loading list's start-up only: the loadings and
// their effect computations are built on the engine's core (decks, surfaces,
// transverse functions, the catalogue, the standard parameters) and come with
// them. Until then the list is always empty.
#pragma once

namespace TRQ_CHT {

// Empties every loading of the list (tables freed, factors back to 1.0) and
// resets the loading counters and selection. Cannot fail.
void CHT_INITIALISER();

}  // namespace TRQ_CHT
