// PREC_BD_MOD: connections and sub-entities of the cable records.
#include "Prec/PREC_BD_MOD.hpp"

#include <algorithm>

#include "Veld/VLD_COM_MOD.hpp"
#include "Veld/VLD_PARAMETRES_MOD.hpp"
#include "autres/QOR_PARAMETRES_MOD.hpp"

namespace PREC_BD_MOD {

namespace {

bool LOC_OUVRIR(std::string_view nom, int& slot) {
  slot = QOR_PARAMETRES_MOD::BD_NIVEAU_CONNEXION + 1;
  int iv = 0;
  VLD_MODULE::VELD_OUVRIR_CONNEXION(QOR_PARAMETRES_MOD::BD_NUM_BASE, slot, nom, iv);
  return iv == 0;
}

// Closes the sub-entity, then the connection.
bool LOC_FERMER(VLD_MODULE::GardeSousEntite& gs, VLD_MODULE::GardeConnexion& gc) {
  int iv = 0;
  gs.valider(iv);
  if (iv != 0) return false;
  gc.fermer(iv);
  return iv == 0;
}

}  // namespace

Ecriture::Ecriture(std::string_view nom, std::int32_t cle) {
  if (!LOC_OUVRIR(nom, slot_)) return;
  gc_.emplace(slot_);
  int iv = 0;
  VLD_OUVERTURE_S_ENTITE(slot_, cle, VLD_COM_MOD::ACCES_MISE_A_JOUR, iv);
  if (iv != 0) return;
  gs_.emplace();
  ouverte_ = true;
}

bool Ecriture::terminer() { return ouverte_ && LOC_FERMER(*gs_, *gc_); }

Lecture::Lecture(std::string_view nom, std::int32_t cle, bool refus_absent) {
  // A number no record can have is absent, as one never stored.
  statut_ = refus_absent || !VLD_MODULE::NUMERO_POSSIBLE(cle) ? 0 : 2;
  if (!VLD_MODULE::NUMERO_POSSIBLE(cle) || !LOC_OUVRIR(nom, slot_)) return;
  gc_.emplace(slot_);
  int iv = 0;
  bool existe = false;
  VLD_EXISTENCE_S_ENTITE(slot_, cle, existe, iv);
  if (iv != 0 || !existe) {
    if (iv == 0 || refus_absent) {
      statut_ = 0;
      int ivf = 0;
      gc_->fermer(ivf);
      if (ivf != 0) statut_ = 2;
    }
    return;
  }
  VLD_OUVERTURE_S_ENTITE(slot_, cle, VLD_COM_MOD::ACCES_LECTURE, iv);
  if (iv != 0) return;
  gs_.emplace();
  ouverte_ = true;
  statut_ = 0;
}

bool Lecture::terminer() { return ouverte_ && LOC_FERMER(*gs_, *gc_); }

void RECHERCHER(std::string_view nom, std::int32_t& trouve, int direction, std::int32_t cle, int& ier) {
  ier = 0;
  int slot = 0;
  if (!LOC_OUVRIR(nom, slot)) return void(ier = 2);
  VLD_MODULE::GardeConnexion gc(slot);
  int iv = 0;
  VLD_RECHERCHE_S_ENTITE(slot, cle, direction, trouve, iv);
  if (iv != 0) ier = 1;
  int ivf = 0;
  gc.fermer(ivf);
  if (ivf != 0) ier = 2;
}

void LISTER(std::string_view nom, std::int32_t capacite, std::int32_t& nb, std::span<std::int32_t> cles, int& ier) {
  ier = 0;
  nb = 0;
  int slot = 0;
  if (!LOC_OUVRIR(nom, slot)) return void(ier = 2);
  VLD_MODULE::GardeConnexion gc(slot);
  int iv = 0;
  // The caller's list bounds the capacity as much as the capacity given.
  const std::int32_t L = std::clamp<std::int64_t>(capacite, -1, std::int64_t(cles.size()));
  VLD_LISTAGE_S_ENTITES(slot, 1, VLD_PARAMETRES_MOD::VLD_PAR_MAX_S_ENTITE, L, nb,
                        cles.first(std::size_t(std::max(L, 0))), iv);
  if (iv != 0) ier = 1;
  int ivf = 0;
  gc.fermer(ivf);
  if (ivf != 0) ier = 2;
}

}  // namespace PREC_BD_MOD
