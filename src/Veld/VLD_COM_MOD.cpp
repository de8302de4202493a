// Engine state: allocation and release of the directory and dictionary tables,
// and the save and restore of the error state.
#include "Veld/VLD_COM_MOD.hpp"

#include <cstdlib>
#include <string>
#include <type_traits>

#include "Base/TEXTE_MOD.hpp"
#include "Veld/VLD_PARAMETRES_MOD.hpp"

namespace VLD_COM_MOD {

EtatErreur VLD_COM_SAUVER_ERREUR() {
  return EtatErreur{VLD_CODE_LOCAL, VLD_PRIMITIVE_ERREUR, VLD_CAUSE, VLD_ERRNO, VLD_CONTEXTE};
}

void VLD_COM_RESTAURER_ERREUR(const EtatErreur& e) {
  VLD_CODE_LOCAL = e.code;
  VLD_PRIMITIVE_ERREUR = e.primitive;
  VLD_CAUSE = e.cause;
  VLD_ERRNO = e.errno_systeme;
  VLD_CONTEXTE = e.contexte;
}

bool VLD_COM_TABLES_ALLOUEES() { return VLD903_VPOINT != nullptr; }

void VLD_COM_ALLOUER_VELD_INI() {
  using namespace VLD_PARAMETRES_MOD;
  if (VLD903_VPOINT || VLD903_VNEDIC || VLD903_VNSENT || VLD903_VNBLOC || VLD903_PILDIC ||
      VLD908_DICTIO) {
    TEXTE_MOD::ECRIRE_CONSOLE(" erreur d'allocation : tables de la base de donnees deja allouees");
    throw TEXTE_MOD::ArretProgramme(2, "tables de la base de donnees allouees deux fois");
  }
  const std::size_t nc = std::size_t(VLD_PAR_MAX_CLES) + 1;
  const std::size_t nd = std::size_t(VLD_PAR_MAX_DICO) + 1;
  auto zeros = [](auto& t, std::size_t n) {
    using T = typename std::remove_reference_t<decltype(t)>::element_type;
    t.reset(static_cast<T*>(std::calloc(n, sizeof(T))));
    return t != nullptr;
  };
  if (!zeros(VLD903_VPOINT, nc) || !zeros(VLD903_VNEDIC, nc) || !zeros(VLD903_VNSENT, nc) ||
      !zeros(VLD903_VNBLOC, nc) || !zeros(VLD903_PILDIC, nd) || !zeros(VLD908_DICTIO, nd)) {
    VLD_COM_DESALLOUER_VELD_INI();
    throw TEXTE_MOD::MemoireEpuisee("tables de la base de donnees (" + std::to_string(VLD_PAR_MAX_CLES) + " cles)");
  }
  VLD_TABLES_MAX_CLES = VLD_PAR_MAX_CLES;
  VLD_TABLES_MAX_DICO = VLD_PAR_MAX_DICO;
  VLD_DICO_NOMS_HAUT = 0;
  VLD_TABLES_VIERGES = true;
}

void VLD_COM_DESALLOUER_VELD_INI() {
  VLD903_VPOINT.reset();
  VLD903_VNEDIC.reset();
  VLD903_VNSENT.reset();
  VLD903_VNBLOC.reset();
  VLD903_PILDIC.reset();
  VLD908_DICTIO.reset();
  VLD_TABLES_MAX_CLES = 0;
  VLD_TABLES_MAX_DICO = 0;
}

}  // namespace VLD_COM_MOD
